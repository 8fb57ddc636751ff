"""The one-thread search, which is deterministic, and how it lives with input."""

import re
import unittest

from driver import MIDDLEGAME, PROMPT, START, Engine, run, searched_nodes


# Worked out apart from this program: the evaluation, score and nodes at depths 1, 4 and 9, and the move.
REFERENCE = [
    (START, 10, [(43, 26), (9, 1047), (26, 126600)], "e2e4"),
    ("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 86,
     [(165, 448), (130, 11887), (44, 1266940)], "e2a6"),
    (MIDDLEGAME, -43, [(-26, 49), (-13, 1117), (-38, 393129)], "d8b6"),
    ("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", -17, [(95, 23), (148, 583), (63, 37523)], "b4f4"),
    ("4q1kr/p6p/1prQPppB/4n3/4P3/2P5/PP2B2P/R5K1 w - -", 145, [(107, 117), (83, 6427), (14, 288831)], "d6a3"),
    ("5k2/1p4pP/p7/1p1p4/8/2r3K1/6PP/8 w - -", -706, [(-671, 32), (-211, 3337), (-76, 99628)], "g3f2"),
]


class Results(unittest.TestCase):
    def test_scores_and_node_counts_are_exactly_the_reference(self):
        for fen, static, iterations, best in REFERENCE:
            with self.subTest(fen):
                lines = run("omin 0", "notation coord", f"setboard {fen}", "eval", "sd 9", "go").splitlines()
                found = [re.match(r"\[ [149]/..\] +\S+ +(\S+) .*\((\d+)\)", line) for line in lines]
                self.assertEqual(lines[1], f"{static / 100:+.2f}")
                self.assertEqual([(round(float(m[1]) * 100), int(m[2])) for m in found if m], iterations)
                self.assertEqual(lines[-1], best)

    def test_a_console_search_reports_its_budget_lines_and_statistics(self):
        with Engine() as engine:
            self.assertRegex(engine.run("omin 0", "level 40 0:03 0", "go"), (
                r"Time: \(us=3\.000 them=3\.000\) soft=0\.037 hard=0\.148\n"
                r"Depth          Time     Score   PV \(nodes\)\n"
                r"  1/ 1        \d\.\d{3}     [-+]0\.\d\d   1\. a3 \(1\)\n(.*\n)+"
                r"search: nodes=\d+ q=[\d.]+% time=[\d.]+ nps=\d+\n"
                r"        fail highs=[\d ]{10} pv nodes=[\d ]{10} fail lows=[\d ]{10}\n"
                r"        fh first=[\d.]+%        pv first=[\d.]+%\n"
                r"ext:    check=\d+ one-rep=\d+ threat=\d+ passed-pawn=\d+\n"
                r"hash:   hits=[\d.]+% cutoffs=[\d.]+% full=[\d.]+% pawn=[\d.]+% eval=[\d.]+% qsearch=[\d.]+%\n\w+\n\Z"))
            self.assertRegex(engine.run("undo", "hashprobe", "new", "hashprobe"),
                             r"\Ahash hit: move=\w+ depth=\d+ age=0 type=3 threat=0 value=\S+\nhash miss.\n\Z")

    def test_long_lines_are_cut_at_a_move(self):
        output = run("omin 0", "notation lsan", "setboard 8/k7/3p4/p2P1p2/P2P1P2/8/8/K7 w - - 0 999999000", "sd 28", "go")
        self.assertNotIn("ERROR", output)
        lines = [line for line in output.splitlines() if line.startswith("[")]
        self.assertTrue(480 < max(map(len, lines)) <= 510)
        for line in lines:
            self.assertRegex(line, r"[a-h][1-8][QRBN]?H? \(\d+\)$")

    def test_odd_positions_weights_and_tiny_tables_do_no_harm(self):
        positions = ["r6q/1p6/8/8/8/8/1P6/R6Q w", "k3k2r/8/8/8/8/8/8/K3K2R w KQkq", "Pp2k1pP/8/8/8/8/8/8/pP2K1Pp b",
                     "r3k2r/4Q3/8/8/8/8/8/R3K2R w KQkq", "QQQQQQBk/Q6B/Q6Q/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w", "8 w"]
        absurd = ["evalparam 0 32767 -32768 20000 -9 31000 0 7", "evalparam 17 -32768 1 32767 32767 32767 0",
                  "hash main 64", "hash qsearch 64", "hash eval 24", "hash pawn 64"]
        with Engine() as engine:
            for setup in [], absurd:
                engine.run("sd 3", *setup)
                for fen in positions:
                    engine.run(f"setboard {fen}", "moves", "sort", "divide 2", "go", "force", "flip", "undo", "verify")


class DuringASearch(unittest.TestCase):
    def test_commands_do_not_disturb_it(self):
        noise = ["moves", "sort", "hashprobe", "history", "eval", "display", "verify", "save game.pgn", "e5"]
        results = []
        for lines in [], noise * 10:
            with Engine() as engine:
                engine.send("easy", "notation coord", f"setboard {MIDDLEGAME}", "sd 9", "go", *lines)
                line = engine.expect(r"^\[ 9/..\] +\S+(.*)")[1]
                self.assertEqual(engine.seen.count("Error.\n"), lines.count("e5"))
                results.append(line)
        self.assertEqual(results[0], results[1])

    def test_a_command_that_must_wait_stops_it_and_runs_afterwards(self):
        with Engine() as engine:
            engine.send("st 1000", "go")
            engine.expect(r"^\[")
            engine.send("perft 1")
            engine.expect(r"^\(vantor\)1\. \w+\n\(vantor\)1\.\.\. perft 1\nmoves=20")

    def test_exit_and_the_end_of_input_end_the_process(self):
        for leave in lambda engine: engine.send("exit"), lambda engine: engine.process.stdin.close():
            with Engine() as engine:
                engine.send("st 1000", "go")
                engine.expect(r"^\[")
                leave(engine)
                self.assertEqual(engine.exit_status(), 0)
                self.assertEqual(searched_nodes(engine.seen), [])

    def test_analysis_follows_the_moves_and_plays_none(self):
        with Engine() as engine:
            engine.send("analyze")
            engine.expect(r"^\[")
            engine.send(".")
            engine.expect(r"^stat01: \d+ \d+ \d+ \d+ 20 \w+$")
            engine.send("a3")
            engine.expect(r"^\(vantor\.analyze\)1\. a3\n(.*\n)*?\[.* 1\.\.\. ")
            engine.send("exit", "history")
            engine.expect(r"\(vantor\)1\.\.\. 1\. a3\n")

    def test_analysis_from_a_script_reads_the_script_and_then_standard_input(self):
        self.assertIn("at 3 nodes", run("analyze", "exit", "omin 3"))
        with Engine(files={"VANTOR.ini": "analyze\n"}) as engine:
            engine.expect(r"^\[")
            engine.send("exit")
            engine.expect(r"\(vantor\)1\. ")


class Pondering(unittest.TestCase):
    def setUp(self):
        self.engine = self.enterContext(Engine())
        self.engine.send("nopost", "sd 5", "e4")
        self.reply, self.expected = self.engine.expect(rf"1\.\.\. (\w+)\n{PROMPT}(\S+) \(pondering\)\n").groups()

    def history(self):
        self.engine.send("force", "history", "!echo done")
        self.engine.expect("done")
        return re.findall(r"(?:\d\. |\t)([^\s(]+)", self.engine.seen[self.engine.seen.index("1. e4"):])

    def test_a_hit_plays_on_from_the_same_search(self):
        self.engine.send(self.expected)
        answer = self.engine.expect(r"\A\(vantor\)2\.\.\. (\S+)\n")[1]
        self.assertEqual(self.history()[:4], ["e4", self.reply, self.expected, answer])

    def test_a_miss_is_played_instead_of_the_expected_move(self):
        self.engine.send("a3")
        answer = self.engine.expect(r"\A\(vantor\)2\. a3\n\(vantor\)2\.\.\. (\S+)\n")[1]
        self.assertEqual(self.history()[:4], ["e4", self.reply, "a3", answer])

    def test_a_script_ends_it(self):
        self.assertEqual(self.engine.run("history", "perft 1").count("pondering"), 0)
