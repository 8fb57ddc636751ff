"""The multiprocessor build: its pool, its statistics and its results."""

import re
import unittest

from driver import BUILD, MIDDLEGAME, PROMPT, Engine, searched_nodes

PROGRAM = "vantor-x64-mp8"

# Forced mates, and a depth at which the search has seen the shortest.
MATES = [
    ("r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq -", 8, "+#3"),
    ("r1bk3r/pppq1ppp/5n2/4N1N1/2Bp4/Bn6/P4PPP/4R1K1 w - -", 9, "+#4"),
    ("r5rk/5p1p/5R2/4B3/8/8/7P/7K w - -", 9, "+#3"),
    ("7k/8/8/8/8/8/R7/KR6 w - -", 9, "+#2"),
]


class Threads(unittest.TestCase):
    def setUp(self):
        self.engine = self.enterContext(Engine(PROGRAM))
        self.engine.expect(PROMPT)

    def test_mp_rebuilds_the_pool_and_exit_ends_it(self):
        self.assertEqual(self.engine.seen.count("VANTOR Version"), 8)
        self.assertEqual(self.engine.run("mp", "mp 0", "mp 9"),
                         "Usage: mp number_of_processors\n" + "Invalid number of processors. Must be 1-8.\n" * 2)
        killed = "".join(rf"Killing process {index}\(pid=-?\d+\)\.\.\.\n" for index in range(1, 8))
        self.assertRegex(self.engine.run("st 1", "mp 2abc"), rf"\A{killed}VANTOR Version .*\n\n\Z")
        self.assertEqual(len(self.engine.run("help").splitlines()), 41)
        # The new worker has put the time control back to its default.
        self.engine.send("go")
        self.engine.expect(r"Time: \(us=5:00 them=5:00\)(.*\n)+\[")
        self.engine.send("exit")
        self.assertEqual(self.engine.exit_status(), 0)
        self.assertEqual(self.engine.seen.count("Killing process"), 1)

    def test_the_threads_share_the_work_and_their_counts_add_up(self):
        output = self.engine.run("mp 4", f"setboard {MIDDLEGAME}", "sd 9", "go")
        splits, counts = re.search(r"smp:    splits=(\d+) stops=\d+/[\d.]+% nodes: \((.*)\) idle=\S+ \([\d.]+%\)\n", output).groups()
        nodes = [int(count) for count in counts.split(", ")]
        self.assertGreater(int(splits), 0)
        self.assertEqual((len(nodes), [sum(nodes)]), (4, searched_nodes(output)))
        self.assertGreater(sum(nodes[1:]), 0)

    def test_forced_mates_have_the_same_score_on_any_number_of_threads(self):
        for threads in 1, 2, 4, 8:
            self.engine.run(f"mp {threads}", "omin 0", "hash main 4M")
            for fen, depth, score in MATES:
                output = self.engine.run("new", f"setboard {fen}", f"sd {depth}", "go", "force")
                self.assertEqual(re.findall(r"^\[.*? ([-+]\S+)", output, re.MULTILINE)[-1], score, f"{fen} on {threads}")

    def test_workers_probe_the_bitbases_without_garbling_the_output(self):
        output = self.engine.run(f"egbbpath {BUILD}/bitbases/", "evalparam 24 11", "nopost",
                                 "setboard 4k3/p6p/2n5/8/8/2N5/P6P/4K3 w", "sd 10", "go")
        boards = re.findall(r"NOTFOUND!  \+-{17}\+.*\n(?:\d \|.{17}\|\n){8}", output)
        self.assertEqual(len(boards), output.count("NOTFOUND!"))
        self.assertGreater(len(boards), 0)


class Exit(unittest.TestCase):
    def test_the_workers_have_ended_before_the_bitbase_library_is_destroyed(self):
        for last_line, status in ("quit", 0), ("protover 1", 1), (None, 0):
            with self.subTest(last_line), Engine(PROGRAM) as engine:
                engine.send(f"egbbpath {BUILD}/bitbases/", "xboard", "setboard 8/5pk1/8/3q4/8/2Q5/4PK2/8 w", "st 1000", "go")
                engine.expect(r"NOTFOUND!")
                engine.expect(r"^7 [-+]\d+ \d+ \d+ ")
                if last_line:
                    engine.send(last_line)
                else:
                    engine.process.stdin.close()
                self.assertEqual(engine.exit_status(), status)
                self.assertEqual(re.findall(r"Killing|destroyed", engine.seen), ["Killing"] * 7 + ["destroyed"])
