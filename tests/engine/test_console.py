"""The console: start-up, input, and the commands that need no search."""

import re
import subprocess
import tempfile
import unittest
from pathlib import Path

from driver import BUILD, PROMPT, START, Engine, run

BANNER = "VANTOR Version 0.3.2451 RV\n\n"


class Input(unittest.TestCase):
    def test_the_script_comes_first_and_only_typed_lines_are_logged(self):
        with Engine(files={"VANTOR.ini": "force\r\ne4 # the best by test\r\nomin 5"}) as engine:
            engine.process.stdin.write(b"\n# nothing\nHelp\0e5\r\nomin 6")
            engine.process.stdin.close()
            self.assertEqual(engine.exit_status(), 0)
            black, white = "(vantor)1... ", "(vantor)2. "
            self.assertEqual(engine.seen, f"{BANNER}Output minimum set at 5 nodes.\n{black * 3}"
                             f"Illegal move (unrecognizable): Help\n{black}{white}Output minimum set at 6 nodes.\n{white}")
            log = (engine.folder / "logfile.txt").read_text()
            self.assertIn(f"{black}e5\n{white}omin 6\nOutput minimum set at 6", log)
            self.assertNotIn("force", log)

    def test_a_source_line_ends_the_script_that_holds_it(self):
        for name, reply in ("inner", "at 2 nodes"), ("missing", "missing: No such file"), (".", ".: Is a directory"):
            with self.subTest(name), Engine(files={"VANTOR.ini": f"source {name}\nomin 1", "inner": "omin 2"}) as engine:
                engine.expect(PROMPT)
                self.assertIn(reply, engine.seen)
                self.assertNotIn("at 1 nodes", engine.seen)

    def test_no_log_is_fatal(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "logfile.txt").mkdir()
            result = subprocess.run(BUILD / "vantor-x64", cwd=folder, input="", capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn('fopen("logfile.txt"): ', result.stderr)

    def test_long_text_is_handled_or_refused_in_one_line(self):
        long = "x" * 1_000_000
        with Engine() as engine:
            for line in long, f"setboard 8 {long}", f"open {long}", f"setfen {long} 1", f"save {long}", f"hash main {long}":
                self.assertRegex(engine.run(line), r"\A(?!ERROR)[^\n]{1,510}\n\Z", line[:20])
            huge = "9" * 30
            output = engine.run(f"level {huge} {huge}:{huge} {huge}", f"st {huge}", "perf 0", "perf -5")
            self.assertEqual(output, "moves=0 rate=0.00\n" * 2)


class Commands(unittest.TestCase):
    def test_bad_arguments_get_one_line(self):
        cases = {
            "level 40 5": "Usage: level moves base increment",
            "setboard 8": "Usage: setboard board_position side_to_move [castle_status [ep_square [move_count "
                          "[fifty_move_count]]]]",
            "setboard 8 x": "FEN parse error: bad side to move char 'x'",
            "sd 64": "tellusererror Depth must be between 1 and 63.",
            "perft 0": "Depth must be between 1 and 63.",
            "omin -1": "Node count must be >= 0.",
            "testeval": "Usage: test file_name",
            "evalparam 25 1": "Invalid parameter number.",
            "evalparam 9 1": "Invalid parameter count.",
            "hash all 1M": 'Invalid table type. Valid parameters are "main", "qsearch", "eval", and "pawn".',
            "hash main 63": "Invalid hash size: 63",
            "hash pawn -1M": "Invalid hash size: -1M",
            "hash eval 999G": "Invalid hash size: 999G",
            "hash main 99999999999G": "Invalid hash size: 99999999999G",
            "load 1": "No database loaded.",
            "mp 2": "Illegal move (unrecognizable): mp",
        }
        with Engine() as engine:
            for line, reply in cases.items():
                self.assertEqual(engine.run(line), reply + "\n")

    def test_help_lists_the_commands(self):
        lines = run("help").splitlines()
        self.assertEqual((len(lines), lines[0]), (40, "analyze       enter analysis mode"))

    def test_moves_are_listed_and_counted_in_the_notation_in_force(self):
        with Engine(files={"list": "junk\nk7/P7/K7/8/8/8/8/1R6 b - - bm none;\n7k/4P3/8/8/8/8/8/K7 w - - id x\n"}) as engine:
            self.assertEqual(engine.run("setboard k7/8/8/8/8/8/7r/K7 w", "moves", "notation lsan", "moves"),
                             "1 move: Kb1 \n1 move: Ka1-b1 \n")
            self.assertRegex(engine.run("notation coord", "divide 2"), r"\A a1b1=17\nmoves=17 time=\d\.\d{3}\n\Z")
            self.assertEqual(engine.run("setfen list 3", "setfen list 4", "e7e8"), "Illegal move (ambiguous): e7e8\n")
            self.assertRegex(engine.run("new", "perft 3", "perf 1000"), r"moves=8902 time=.*\nmoves=20000 rate=")

    def test_the_result_repeats_until_the_position_changes(self):
        self.assertEqual(run("force", "f3", "e5", "g4", "Qh4#", "", "undo", ""), "0-1 {Black mates}\n" * 2)

    def test_history_follows_undo_and_flip(self):
        with Engine() as engine:
            self.assertEqual(engine.run("force", "e4", "e5", "Nf3", "history"), "1. e4\te5\n2. Nf3\n")
            self.assertEqual(engine.run("undo", "flip", "verify", "history"), "1. ...\te5\n2. e4\n")
            self.assertEqual(engine.run("new", "force", "e4", "flip", "history", "undo", "e5", "history"), "1. ...\te5\n" * 2)

    def test_the_prompt_history_and_save_number_the_moves_alike(self):
        cases = [(1, ["flip"], "3.", "1...e5 2.e4 Nf6"), (1, ["flip", "undo"], "2...", "1...e5 2.e4"),
                 (1, ["flip", "flip"], "2...", "1.e4 e5 2.Nf3"), (0, [], "1...", "0.e4 e5 1.Nf3"),
                 (0, ["flip", "undo", "undo"], "1.", "0...e5"), (0, ["flip", "flip", "undo", "undo"], "0...", "0.e4")]
        for first, lines, prompt, moves in cases:
            with self.subTest(first=first, lines=lines), Engine() as engine:
                history = engine.run(f"setboard {START} 0 {first}", "e4", "e5", "Nf3", *lines, "history", "save out")
                self.assertEqual(engine.expect(PROMPT)[0], f"(vantor){prompt} ")
                self.assertEqual(re.findall(r"\w+", history), re.findall(r"\w+", moves))
                self.assertIn(f"\n{moves} *\n", (engine.folder / "out").read_text())

    def test_a_game_of_3000_plies_is_played_listed_and_undone(self):
        with Engine() as engine:
            start = engine.run("force", "display")
            engine.run(*["Nf3", "Nf6", "Ng1", "Ng8"] * 750)
            self.assertEqual(len(re.findall(r"\d+\. N..\tN..\n", engine.run("verify", "history"))), 1500)
            engine.run(*["undo"] * 3001)
            self.assertEqual(engine.run("verify", "history", "display"), start)

    def test_new_weights_take_effect_at_once(self):
        with Engine() as engine:
            self.assertEqual(engine.run("eval", "evalparam 24 65551 99", "eval"), "+0.10\n+0.15\n")
            before, after = engine.run("setboard k7/8/8/8/8/P7/P7/K7 w", "eval", "evalparam 7 -125", "eval").split()
            self.assertAlmostEqual(float(before) - float(after), 1.0)

    def test_sort_shows_the_ordering_scores(self):
        lines = run("setboard k7/8/2p1P3/3n4/4P3/8/8/K7 w", "sort").splitlines()
        self.assertEqual(lines[:2], [" exd5:  5425", "   e5:  2000"])

    def test_failing_to_get_the_main_table_is_fatal(self):
        with Engine() as engine:
            engine.send("hash main 2000000000G")
            self.assertEqual(engine.exit_status(), 1)
            self.assertIn("calloc: ", engine.seen)
