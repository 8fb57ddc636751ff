"""The engine as an xboard or a UCI interface sees it."""

import re
import unittest

from driver import Engine


class Xboard(unittest.TestCase):
    def setUp(self):
        self.engine = self.enterContext(Engine())
        self.send, self.expect = self.engine.send, self.engine.expect
        self.send("xboard")

    def test_the_features_start_on_a_line_of_their_own(self):
        self.send("protover 2")
        self.expect("done=1\n")
        self.assertEqual(" ".join(re.findall(r"^feature (.*)$", self.engine.seen, re.MULTILINE)),
                         "ping=1 setboard=1 playother=0 san=1 usermove=0 time=1 draw=0 sigint=0 sigterm=0 reuse=1 "
                         'analyze=1 myname="VANTOR0.3.2451 RV" colors=0 ics=1 name=0 pause=0 done=1')

    def test_an_old_interface_is_turned_away(self):
        self.send("protover 1")
        self.assertEqual(self.engine.exit_status(), 1)
        self.assertIn("tellusererror Only protover > 2 supported.\n", self.engine.seen)

    def test_a_pong_waits_for_the_move_but_not_for_pondering(self):
        self.send("new", "st 1000", "e4", "ping 4", "ping 5")
        self.expect(r"^\d+ [-+]\d+ \d+ \d+ 1\.\.\. ")
        self.send("?")
        self.expect(r"^move \w+\npong 5\nHint: \S+\n")
        self.assertNotIn("pong 4", self.engine.seen)
        self.send("ping 6")
        self.expect("^pong 6\n")

    def test_move_now_is_obeyed_before_the_search_has_a_move(self):
        self.send("st 1000", "e4", "?", "ping 1")
        self.expect(r"\. \n(move (N[acfh]6|[a-h][56])|No move\.)\n")
        self.assertNotIn("No move.", self.engine.seen)
        self.expect(r"\Apong 1\n")
        # Nor is it lost when it comes with the reply that a fresh ponder search expects.
        self.send("new", "sd 3", "go")
        self.send("easy", "hard", self.expect(r"^Hint: (\S+)\n")[1], "?", "ping 2", "force", "ping 3")
        self.expect(r"^move \S+\npong 2\npong 3\n")

    def test_the_clock_comes_from_the_interface(self):
        self.send("easy", "level 0 1000 0", "time 100", "otim 6000000", "go")
        self.expect("^move ")

    def test_a_mate_after_a_ponder_hit_is_claimed_at_once(self):
        self.send("sd 5", "setboard 7k/8/5K2/8/8/8/8/R7 w - -", "go")
        self.send(self.expect(r"^Hint: (\S+)\n")[1])
        self.expect(r"^move R\w+#\n1-0 \{White mates\}\n")

    def test_result_ends_the_game_until_a_new_one(self):
        self.send("sd 1", "result 1/2-1/2 {agreed}", "go", "ping 1", "new", "ping 2", "go")
        self.expect(r"^pong 1\npong 2\nmove ")

    def test_analysis_has_its_own_commands(self):
        self.send("analyze", "ping 1", "hint", ".")
        self.expect(r"^Error\.\nstat01: ")
        self.send("exit", "ping 2")
        self.expect("^exit\npong 2\n")

    def test_a_server_is_greeted_and_told_of_each_search(self):
        self.send("ics -", "ics example.org", "sd 2", "go")
        self.expect(r"\. \ntellall Hello! This is VANTOR 0\.3\.2451 RV playing \(a computer program\)\.\n"
                    r"tellall depth=\d+/\d+ nodes=\d+\(q=[\d.]+%\) time=[\d.]+ nps=\d+ score=\S+ pv=1\. .*\nmove ")


class Uci(unittest.TestCase):
    def setUp(self):
        self.engine = self.enterContext(Engine())
        self.send, self.expect = self.engine.send, self.engine.expect
        self.send("uci")
        self.expect("^id name VANTOR0.3.2451 RV\nid author Marrowick\nuciok\n")

    def test_every_go_gets_one_bestmove(self):
        cases = [
            (["position startpos moves f2f3 e7e5 g2g4", "go depth 3"], "bestmove d8h4"),
            (["position fen 8/4P1k1/8/8/8/8/8/K7 w - - 0 1", "go depth 4"], r"bestmove e7e8q ponder \w+"),
            (["position startpos moves e2e4 e9e5 g1f3", "go btime 100 wtime 99999999"], r"bestmove .[78]..( .*)?"),
            (["position startpos", "go infinite", "stop"], r"bestmove .[12].."),
            (["position startpos", "go nodes 1000 movetime"], r"bestmove .... ponder ...."),
            (["position fen 7k/5Q2/6K1/8/8/8/8/8 b - -", "go depth"], r"No move\.\nbestmove 0000"),
            (["ponderhit", "junk", "position fen k7/8/8/8/8/8/7r/K7 w", "go depth 1"], "bestmove a1b1.*"),
        ]
        for lines, reply in cases:
            self.send(*lines)
            self.expect(rf"\A(info .*\n)*{reply}\n")
            self.send("isready")
            self.expect(r"\Areadyok\n")

    def test_pondering_ignores_the_clock_until_the_hit(self):
        self.send("position startpos", "go ponder wtime 1 btime 1")
        self.expect(r"^info depth 9 seldepth \d+ score cp -?\d+ time \d+ nodes \d+ pv( [a-h1-8]{4})+\n")
        self.send("isready")
        self.expect("^readyok\n")
        self.assertNotIn("bestmove", self.engine.seen)
        self.send("ponderhit")
        self.expect("^bestmove")

    def test_a_ponder_search_that_runs_out_of_depth_waits_for_the_hit_and_no_longer(self):
        self.send("position fen k7/8/8/8/8/8/8/K7 w", "go ponder nodes 99999999", *["isready"] * 1000, "ponderhit")
        self.expect(r"\A(readyok\n){1000}bestmove a1..\n")
