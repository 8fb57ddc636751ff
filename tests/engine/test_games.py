"""Game files and the opening book."""

import gzip
import os
import re
import shutil
import struct
import subprocess
import unittest

from driver import GAMES, Engine

PGN_EXTRACT = shutil.which("pgn-extract", path="/usr/games:/usr/bin:/usr/local/bin")

FEN_TAG = '[FEN "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"]'

# The top of the key of the start position, and the rest of the key after 1. e4.
E4_KEY = 0xC7B0_5FF4753FF846


def book_entry(key, wins, losses, draws, spare=0):
    return struct.pack("<Q4H", key, wins, losses, draws, spare)


class Pgn(unittest.TestCase):
    def setUp(self):
        self.engine = self.enterContext(Engine(files={"games.pgn": GAMES}))
        self.run_lines = self.engine.run

    def saved(self):
        return (self.engine.folder / "out.pgn").read_text()

    def test_only_the_main_line_is_replayed_however_the_file_is_laid_out(self):
        self.engine.write("windows.pgn", b"\xef\xbb\xbf" + GAMES.replace("\n", "\r\n").encode())
        self.engine.write("wide.pgn", GAMES.replace("4. Ba4", " " * 5000 + "4. Ba4"))
        for name in "games.pgn", "windows.pgn", "wide.pgn":
            self.assertEqual(self.run_lines(f"open {name}"), "5 games loaded.\n")
            self.assertRegex(self.run_lines("load 1", "history"),
                             r"\A1\. e4\te5\n2\. Nf3\tNc6\n3\. Bb5\ta6\n4\. Ba4\tNf6\n(.*\n){9}14\. Nxe4\n\Z")
            self.assertEqual(self.run_lines("load 3", "history"), "23. ...\tKd7\n24. Kxe2\n")

    def games_in(self, text):
        """What loading each game and listing its moves prints, with single blanks."""
        self.engine.write("odd.pgn", text)
        count = int(self.run_lines("open odd.pgn").split()[0])
        return [" ".join(self.run_lines(f"load {number + 1}", "history").split()) for number in range(count)]

    def test_comments_nest_where_their_braces_balance_and_cost_no_other_game(self):
        whole = "1. e4 e5 2. Nf3"
        cases = [("1.e4 {see {note} c5 is better} e5 2.Nf3 1-0", whole),
                 ("1.e4 {a { b} e5 2.Nf3 1-0", whole),
                 ("1.e4 {a { b} e5 {see {note} 1-0. 1...c5, or\n[%clk 1:00] d4} 2.Nf3 1-0", whole),
                 ("1.e4 } e5 {" + " " * 5000 + "{ b} 2.Nf3" + " " * 5000 + "1-0", whole),
                 ('1.e4 {as in\n[Event "Quoted"]\n1.d4 1-0\n1.c4 0-1\n[Event "Too"]} e5 2.Nf3 1-0', whole),
                 ("1.e4 " + "{{} " * 200_000 + "e5 2.Nf3 1-0", whole),
                 ("1.e4 {never closed e5 1-0", "1. e4")]
        for text, moves in cases:
            for after in '[Event "b"]\n1.d4 {c} d5 *', '[Event "b"]\n1.d4 d5 *', "1.d4 {c} } d5 *":
                with self.subTest(text=text[:60], after=after):
                    self.assertEqual(self.games_in(f'[Event "a"]\n{text}\n\n{after}\n'), [moves, "1. d4 d5"])
        for text in '1.e4 { 1-0\n[Event "b"]\n1.d4 } d5 *', '1.e4 1-0 {White wi\n[Event "b"]\n1.d4 d5 *':
            self.assertEqual(self.games_in(text), ["1. e4", "1. d4 d5"], text)

    def test_a_game_is_replayed_from_its_own_tags_alone(self):
        usual, ending = "1. e4 e5", "1. e4 Kd7"
        cases = [(f'{FEN_TAG}\n\n{{White to play}}\n\n[Event "b"]', usual),
                 (f'[Event "a"]\n{FEN_TAG} {{White to play}}\n[Result "*"]', usual),
                 (f'{FEN_TAG}\r\n\r\n[Annotator "b"]\r\n[White "b"]', usual),
                 (f'[White "a"]\n{FEN_TAG}\n[White "b"]', usual),
                 (f'{FEN_TAG}\n[Event "a"]\n{{a remark}}\n[ECO "A00"]', ending),
                 (f'[Event "a"]\n\n{FEN_TAG}\n\n[PlyCount "2"]\n\n{{White to play}}', ending)]
        for tags, moves in cases:
            self.assertEqual(self.games_in(f"{tags}\n\n{moves} *"), [moves], tags)
        self.engine.write("out.pgn", FEN_TAG + " \r\n")
        self.assertEqual(self.run_lines("new", "force", "d4", "save out.pgn", "open out.pgn", "load 1", "history"),
                         "1 games loaded.\n1. d4\n")

    def test_a_null_move_ends_the_replay_and_a_marked_en_passant_capture_is_played(self):
        cut = "The game is loaded only up to its null move. 1. e4"
        cases = {"1.e4 -- 2.d4 d5 3.Nf3": cut, "1.e4 1...Z0 2.d4 d5": cut,
                 "1.e4 (1.-- e5) {--} e6e --- +-- --+ e5": "1. e4 e5",
                 "1.e4 a6 2.e5 d5 3.exd6e.p. cxd6": "1. e4 a6 2. e5 d5 3. exd6 cxd6"}
        for text, moves in cases.items():
            self.assertEqual(self.games_in(f"{text} 1-0 1.d4 *"), [moves, "1. d4"], text)
        self.engine.write("null.pgn", '[Result "1-0"] 1.e4 -- 2.d4 d5 3.Nf3 1-0')
        self.assertRegex(self.run_lines("bookc null.pgn book 1 30 0"), r"\nDumping.* 1 positions written\.\n\Z")

    def test_errors(self):
        self.assertEqual(self.run_lines("open games.pgn", "load 6", "open none", "load 1", "save no/dir", "save /dev/full"),
                         "5 games loaded.\nInvalid game number: 6. Valid numbers are 1-5\nnone: file not found.\n"
                         "No database loaded.\nno/dir: file not found.\n/dev/full: could not write.\n")

    def test_a_saved_game_has_its_tags_its_real_start_and_its_result(self):
        self.run_lines("open games.pgn", "load 3", "save out.pgn", "new", "force", "f3", "e5", "g4", "Qh4", "save out.pgn")
        tags = '[Event "Ending"]\n[Site ""]\n[Date ""]\n[Round ""]\n[White ""]\n[Black ""]\n'
        self.assertEqual(self.saved(),
                         f'{tags}[Result "*"]\n[FEN "4k3/8/8/8/8/8/4p3/R3K3 b Q - 3 23"]\n\n23...Kd7 24.Kxe2 *\n\n'
                         f'{tags}[Result "0-1"]\n\n1.f3 e5 2.g4 Qh4# 0-1 {{Black mates}}\n\n')

    def test_a_saved_game_loads_however_the_file_ended(self):
        for end in "1. e4 1-0 ; no newline", '[Event "Cut off"]\n\n1. c4':
            self.engine.write("out.pgn", end)
            self.assertEqual(self.run_lines("new", "force", "d4", "save out.pgn", "open out.pgn", "load 2", "history"),
                             "2 games loaded.\n1. d4\n", end)
            self.assertRegex(self.saved(), rf"\A{re.escape(end)}\n\n\[Event ")

    def test_whatever_is_saved_loads_to_the_same_position(self):
        setups = [["open games.pgn", "load 1", "Bf6"], ["open games.pgn", "load 1", "flip"],
                  ["setboard r3k3/1P6/8/8/3p4/8/4P3/4K2R w Kq -", "e4", "dxe3", "O-O", "Kd7", "bxa8=N"]]
        number = 0
        for notation in "san", "lsan", "coord":
            for setup in setups:
                number += 1
                self.run_lines("notation san", *setup)
                board = self.run_lines(f"notation {notation}", "save out.pgn", "display")
                self.run_lines("open out.pgn", f"load {number}")
                self.assertEqual(self.run_lines("display"), board)
        self.assertIn(r'[Event "The \"Quiet\" Open"]', self.saved())
        self.assertLess(max(map(len, self.saved().splitlines())), 90)
        if PGN_EXTRACT:
            check = subprocess.run([PGN_EXTRACT, "-s"], input=self.saved(), capture_output=True, text=True)
            self.assertEqual((check.stderr, check.stdout.count("[Event ")), ("", number))


class Book(unittest.TestCase):
    def setUp(self):
        self.engine = self.enterContext(Engine(files={"games.pgn": GAMES}))
        self.run_lines = self.engine.run
        self.book = self.engine.folder / "book"

    def test_building_counts_each_move_for_the_side_that_played_it(self):
        self.assertEqual(self.run_lines("bookc games.pgn book 1 2 0", "bookp", "bookl book", "new", "bookp"),
                         "5 games loaded.\nAllocating book buffer of 10 positions...\n"
                         "Dumping positions to book... 7 positions written.\nTrying opening book book... successful.\n"
                         "f3: games=1 winp=0.0%\ne4: games=2 winp=75.0%\n")

    def test_the_filters_decide_what_is_written(self):
        for rules, written in ("2 30 0", 1), ("1 1 50", 1), ("1 0 0", 0), ("1 -5 0", 0), ("0 2000000000 0", 27 + 4 + 2 + 1):
            self.assertIn(f" {written} positions written.", self.run_lines(f"bookc games.pgn book {rules}"), rules)
            self.book.unlink()

    def test_merging_adds_to_the_old_counts_byte_for_byte(self):
        self.book.write_bytes(book_entry(E4_KEY, 1, 1, 1) + book_entry(E4_KEY, 65535, 2, 3, 7) + book_entry(9, 0, 0, 0) + b"cut")
        self.run_lines("bookc games.pgn book 2 1 0")
        self.assertEqual(self.book.read_bytes(), book_entry(E4_KEY, 65535, 2, 4, 7))

    def test_a_file_that_is_no_book_is_refused_untouched(self):
        texts = [GAMES, "1. e4 1-0", "Ход\n", "象棋棋譜 1. e4 " * 9]
        contents = [text.encode(encoding) for text in texts
                    for encoding in ("utf-8", "utf-16", "utf-16-le", "utf-16-be", "utf-32-le", "utf-32-be")]
        contents += ["Ход".encode(), "Réti\0Grünfeld, Sämisch".encode("latin-1"), gzip.compress(GAMES.encode()), bytes(4096),
                     struct.pack("<2Q", 4096, 8) * 5000 + bytes(20_000)]
        for content in contents:
            self.book.write_bytes(content)
            self.assertEqual(self.run_lines("bookc games.pgn book 1 30 0"), "book: not an opening book.\n", content[:60])
            self.assertEqual(self.book.read_bytes(), content)

    def test_the_source_is_refused_as_the_target_under_any_name(self):
        content = book_entry(E4_KEY, 1, 0, 0) + b" 1-0"
        self.book.write_bytes(content)
        os.link(self.book, self.engine.folder / "twin")
        for name in "./book", "twin":
            self.assertEqual(self.run_lines(f"bookc book {name} 1 30 0"), f"{name}: is the file of games itself.\n")
        self.assertEqual(self.book.read_bytes(), content)

    def test_empty_cut_off_and_saturated_books_are_merged(self):
        entry = book_entry(E4_KEY, 65535, 65535, 65535)
        for content in b"", entry[:7], entry[:15], entry, (entry * 2)[:31], book_entry(E4_KEY, *b"abc"):
            self.book.write_bytes(content)
            self.assertIn(" 1 positions written.", self.run_lines("bookc games.pgn book 2 1 0"), content)

    def test_errors(self):
        self.engine.write("empty", "")
        output = self.run_lines("bookl none", "bookc empty book 1 1 1", "bookc games.pgn no/dir 1 1 1")
        self.assertRegex(output, r"\ATrying opening book none\.\.\. none: file not found\.\n0 games loaded\.\n"
                                 r"empty: no games found\.\n(.*\n){2}no/dir: could not open\.\n\Z")

    def test_the_engine_plays_from_the_book_in_every_language(self):
        crowd = b"".join(book_entry(0xC7B0 << 48 | other, 9, 0, 0) for other in range(1, 400))
        files = {"book": crowd + book_entry(E4_KEY, 3, 1, 0), "VANTOR.ini": "bookl book"}
        for lines, reply in [(["go"], r"e4: games=4 winp=75\.0%\n\(vantor\)1\. e4\n"),
                             (["xboard", "go"], r"^0 0 0 0 \(e4=4\)\nmove e4\n"),
                             (["uci", "go"], r"uciok\nbestmove e2e4\n")]:
            with Engine(files=files) as engine:
                engine.send(*lines)
                engine.expect(reply)

    def test_the_choice_follows_the_weights_and_differs_from_run_to_run(self):
        results = ["e4 1-0"] * 30 + ["d4 1-0"] * 10 + ["g4 0-1"]
        self.engine.write("games.pgn", "".join(f'[Result "{game[3:]}"]\n1. {game}\n' for game in results))
        self.run_lines("bookc games.pgn book 1 1 0")
        runs = []
        for _ in range(2):
            with Engine(files={"book": self.book.read_bytes()}) as engine:
                runs.append(re.findall(r"^(\w+)$", engine.run("bookl book", *["go", "undo"] * 200), re.MULTILINE))
        self.assertNotEqual(*runs)
        self.assertEqual(set(runs[0]), {"e4", "d4"})
        self.assertGreater(runs[0].count("e4"), 100)


class UnreadableFiles(unittest.TestCase):
    def setUp(self):
        self.engine = self.enterContext(Engine(files={"games.pgn": GAMES, "book": book_entry(E4_KEY, 1, 0, 0)}))
        (self.engine.folder / "folder").mkdir()
        os.mkfifo(self.engine.folder / "pipe")

    def test_they_are_reported_in_one_line_and_change_nothing(self):
        self.engine.run("open games.pgn", "bookl book", "new")
        seeking = ["open {}", "bookl {}", "bookc {} book 9 9 9", "tune {}"]
        for name, commands in [("pipe", seeking), ("folder", [*seeking, "setfen {} 1", "test {} 10", "testeval {}"])]:
            for command in commands:
                self.assertRegex(self.engine.run(command.format(name)),
                                 rf"\A.*{name}: (could not read\.|Is a directory)\n\Z", command)
        self.assertEqual(self.engine.run("bookp", "load 5", "history"), "e4: games=1 winp=100.0%\n1. d4\n")
        self.engine.send("go")
        self.engine.expect(r"Time: \(us=5:00 ")

    def test_a_database_that_has_shrunk_is_reported(self):
        self.assertEqual(self.engine.run("open games.pgn", "!: > games.pgn", "load 2"),
                         "5 games loaded.\ngames.pgn: could not read.\n")

    def test_scripts_and_suites_may_come_through_a_pipe(self):
        for command, text, reply in [("source script", "omin 7", "at 7 nodes"),
                                     ("test suite 1000", "7k/8/6K1/8/8/8/8/R7 w - - bm Ra8;", "score=1/1")]:
            # A pipe each: the engine may not yet have closed the last one.
            pipe = command.split()[1]
            os.mkfifo(self.engine.folder / pipe)
            self.engine.send(command)
            self.engine.write(pipe, text)
            self.engine.expect(reply)
