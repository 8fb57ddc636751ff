"""Every program that can be run on a Linux x86-64 machine searches the same tree. `make test-deliverables` runs this."""

import os
import re
import subprocess
import unittest

from driver import BUILD, GAMES, MIDDLEGAME, Engine

WINE = f"wine {BUILD}/windows/pipe-launcher.exe"
X64 = ["vantor-x64", "vantor-x64-mp2", "vantor-x64-mp4", "vantor-x64-mp8"]
X86 = ["vantor-x86", "vantor-x86-mp2"]
RUNNABLE = ([(name, "") for name in X64] + [(name, "qemu-i386") for name in X86] +
            [(f"windows/{name}.exe", WINE) for name in X64])


def setUpModule():
    os.environ.update(WINEPREFIX=str(BUILD / "wine"), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    # Started apart, so that Wine's background processes do not hold the first engine's pipes open.
    quietly = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    (BUILD / "wine").mkdir(exist_ok=True)
    subprocess.run(["wineserver", "--persistent=60"], **quietly)
    subprocess.run(["wineboot", "--init"], check=True, **quietly)


def tearDownModule():
    subprocess.run(["wineserver", "--kill"])


class Deliverables(unittest.TestCase):
    def test_one_thread_gives_the_same_line_and_the_same_book_everywhere(self):
        results = set()
        for program, launcher in RUNNABLE:
            with self.subTest(program), Engine(program, {"games.pgn": GAMES}, launcher) as engine:
                # The second build replaces the first book.
                engine.run(*["mp 1"] * ("-mp" in program), *["bookc games.pgn book 1 30 0"] * 2)
                engine.send("uci", f"position fen {MIDDLEGAME}", "go depth 9")
                engine.expect("^uciok\n")
                engine.expect("^bestmove d8b6")
                line = re.findall(r"^info depth 9 seldepth \d+ score cp -38 time \d+ nodes 393129 pv (.*)", engine.seen, re.M)
                results.add((line[-1], (engine.folder / "book").read_bytes()))
                engine.send("quit")
                self.assertEqual(engine.exit_status(), 0)
        self.assertEqual(len(results), 1)

    def test_input_is_heard_during_a_search_on_all_threads(self):
        for program, launcher in RUNNABLE:
            with self.subTest(program), Engine(program, launcher=launcher) as engine:
                engine.send(f"setboard {MIDDLEGAME}", "analyze")
                engine.expect(r"^\[ 9/")
                engine.send("exit", "exit")
                self.assertEqual(engine.exit_status(), 0)
                if "-mp" in program:
                    nodes = re.search(r"splits=[1-9].* nodes: \((.*)\) idle", engine.seen)[1].split(", ")
                    self.assertEqual(len(nodes), int(re.search(r"-mp(\d)", program)[1]))
                    self.assertGreater(sum(map(int, nodes[1:])), 0)

    def test_windows_loads_a_bitbase_dll(self):
        with Engine("windows/vantor-x64-mp2.exe", launcher=WINE) as engine:
            folder = f"Z:{BUILD}/windows/bitbases/"
            output = engine.run(f"egbbpath {folder}broken/", f"egbbpath {folder}", "omin 0",
                                "setboard 8/4k3/8/4K3/4P3/8/8/8 b", "sd 1", "go")
            self.assertRegex(output, r"\AEgbbProbe failed to load! egbbdll\.dll\nEgbbProbe loaded!\n(.*\n)+\[.* -50\.00 ")
            engine.send("exit")
            engine.exit_status()

    def test_the_windows_programs_need_only_windows(self):
        for name in X64 + X86:
            headers = subprocess.check_output(["x86_64-w64-mingw32-objdump", "-p", BUILD / "windows" / f"{name}.exe"], text=True)
            self.assertEqual(set(re.findall(r"DLL Name: (\S+)", headers)), {"KERNEL32.dll", "msvcrt.dll"}, name)
