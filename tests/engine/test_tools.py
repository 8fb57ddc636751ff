"""Test suites, the symmetry test, tuning and the bitbases."""

import re
import unittest

from driver import BUILD, GAMES, MIDDLEGAMES, PROMPT, START, Engine, run

MATE_IN_ONE = "7k/8/6K1/8/8/8/8/R7 w - -"


class Suites(unittest.TestCase):
    def test_records_are_scored_until_one_has_no_solution(self):
        suite = (f'{MATE_IN_ONE} bm Ra8# Zz9; id "first one";\n'
                 "too short\n"
                 f"{MATE_IN_ONE} bm Ra2; id {'x' * 5000};\n"
                 f"{MATE_IN_ONE} bm Ra8; am Ra2; am Ra3;\n"
                 f"{MATE_IN_ONE} id none;\n"
                 f"{MATE_IN_ONE} bm Ra8;\n")
        output = run("nopost", "test suite 50", files={"suite": suite})
        rule = "-" * 43
        self.assertRegex(output, rf"\AIllegal solution at position 1: Zz9\n{rule}\nid=first one bm=Ra8# fen={MATE_IN_ONE} \n"
                                 rf"Bad epd record at position 2: too short\n{rule}\nid=x+ bm=Ra2 fen=.*\n"
                                 rf"{rule}\nid= am=Ra2 Ra3 fen=.*\nNo solutions given at position 5\n"
                                 r"score=2/5 40\.0%\navg\.depth=[\d.]+ avg\.time=[\d.]+ avg\.time\^2=[\d.]+\n\Z")

    def test_a_solution_stops_the_search_but_a_move_to_avoid_does_not(self):
        with Engine(files={"bm": f"{MATE_IN_ONE} bm Ra8;", "am": f"{MATE_IN_ONE} am Ra8;", "empty": ""}) as engine:
            self.assertIn("score=1/1 100.0%\navg.depth=3.0 ", engine.run("test bm 100000"))
            self.assertGreater(float(re.search(r"score=0/1 0.0%\navg.depth=(\S+)", engine.run("test am 1000"))[1]), 3)
            self.assertEqual(engine.run("test empty 1", "testeval empty"),
                             "score=0/0 0.0%\navg.depth=0.0 avg.time=0.000 avg.time^2=0.00\nscore=0/0 0.0%\n")

    def test_a_book_move_is_judged_like_any_other(self):
        files = {"games.pgn": GAMES, "suite": f"{START} bm e4;\n{START} bm d4;\n{START} am d4;\n"}
        self.assertIn("score=2/3 66.7%\navg.depth=0.0 ", run("bookc games.pgn book 2 1 0", "bookl book", "test suite 1", files=files))

    def test_the_symmetry_test_passes_until_a_weight_is_lopsided(self):
        records = [f"{fen} id p{number}" for number, fen in enumerate(MIDDLEGAMES)]
        with Engine(files={"all": "\n".join(records + ["short"]), "one": "k7/p7/8/8/8/8/P7/7K w - - id odd"}) as engine:
            self.assertEqual(engine.run("evalparam 1 " + " ".join(map(str, range(384))), "testeval all"),
                             "Bad epd record at position 13: short\nscore=12/13 92.3%\n")
            self.assertRegex(engine.run("evalparam 23 " + " ".join(map(str, range(64))), "testeval one"),
                             r"\Aid odd failed, old=\S+ new=\S+\nfen=k7/p7/8/8/8/8/P7/7K w - - \n(.*\n){11}score=0/1 ")


class Tuning(unittest.TestCase):
    def printed_set(self, engine):
        engine.expect(r"^evalparam 24 -?\d+\n")
        return re.findall(r"^evalparam .*", engine.seen, re.MULTILINE)

    def test_the_best_set_is_printed_and_can_be_pasted_back(self):
        with Engine(files={"games.pgn": GAMES}) as engine:
            engine.send("hash main 1M", "tune games.pgn")
            passes = [tuple(map(int, engine.expect(r"^Score delta=(\d+) best=(\d+)\n").groups())) for _ in range(30)]
            deltas = [delta for delta, _ in passes]
            self.assertEqual([best for _, best in passes], [min(deltas[:count + 1]) for count in range(30)])
            self.assertGreater(min(deltas), 0)
            self.assertGreater(len(set(deltas)), 1)
            engine.send("e4", "exit")
            tuned = self.printed_set(engine)
            engine.expect(PROMPT)
        self.assertEqual(len(tuned), 25)

        # A pass that `exit` cuts short is not adopted, so this prints the set that it began with.
        with Engine(files={"games.pgn": GAMES * 100, "VANTOR.ini": "\n".join([*tuned, "tune games.pgn", "exit"])}) as engine:
            self.assertEqual(self.printed_set(engine), tuned)
            self.assertIn("best=2147483648\n", engine.seen)

    def test_a_file_without_scorable_positions_can_be_left_from_a_script(self):
        output = run("tune draws.pgn", "new", "exit", "omin 1", files={"draws.pgn": "1. e4 1/2-1/2"})
        self.assertRegex(output, r"Score delta=0 best=0\n(.*\n)+evalparam 0  (\d+ ){6}-?\d+\n(.*\n){24}Output minimum")


class Bitbases(unittest.TestCase):
    FOLDER = f"{BUILD}/bitbases/"

    def test_won_and_drawn_endings_are_scored_as_such(self):
        cases = {"8/4k3/8/4K3/4P3/8/8/8 b": "-50.00", "8/4k3/8/4K3/4P3/8/8/8 w": "+0.00",
                 "8/8/8/3p4/3k4/8/3K4/8 w": "-50.00", "k7/8/K7/P7/8/8/8/8 w": "+0.00"}
        with Engine() as engine:
            self.assertEqual(engine.run(f"egbbpath {self.FOLDER}"), "EgbbProbe loaded!\n")
            for fen, score in cases.items():
                output = engine.run("omin 0", "new", f"setboard {fen}", "sd 2", "go", "force")
                # A full-width node is a ply from the root, where a win has faded by 0.40.
                faded = score.replace("50.00", "49.60")
                self.assertEqual(re.findall(r"^\[.*? ([-+]\S+)", output, re.MULTILINE), [score, faded], fen)
            self.assertNotIn("50.00", engine.run("egbbpath -", "new", "setboard 8/4k3/8/4K3/4P3/8/8/8 b", "go"))

    def test_the_library_gets_its_arguments_in_order(self):
        with Engine() as engine:
            output = engine.run(f"egbbpath {self.FOLDER}", "setboard 7k/1p6/8/8/8/8/P6r/K7 w", "sd 1", "go", "force")
            self.assertIn("NOTFOUND!  +---", output)
            # After 1. a3: black to move, the kings, then the white pawn, the black pawn and the black rook.
            self.assertEqual((engine.folder / "egbb-calls.txt").read_text(),
                             f"load {self.FOLDER} 4194304 1\nprobe 1 0 63 6 16 12 49 9 15\n")

    def test_only_a_complete_library_in_the_given_folder_loads(self):
        with Engine(launcher=f"env LD_LIBRARY_PATH={self.FOLDER}") as engine:
            for folder in '""', self.FOLDER.rstrip("/"), self.FOLDER + "broken/", "x" * 5000:
                self.assertEqual(engine.run(f"egbbpath {folder}"), "EgbbProbe failed to load! egbbdll.dll\n")
