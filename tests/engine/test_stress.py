"""Many short searches on several threads, interrupted in every way. It is meant for builds with assertions.

VANTOR_STRESS_SEARCHES sets the length of each run, and VANTOR_STRESS_SEED varies it.
"""

import os
import random
import re
import time
import unittest

from driver import MIDDLEGAMES, Engine

SEARCHES = int(os.environ.get("VANTOR_STRESS_SEARCHES", 30))
SEED = os.environ.get("VANTOR_STRESS_SEED", "0")
POSITIONS = MIDDLEGAMES + [
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
    "2Q2bk1/5pp1/p3p2p/q1p1P2P/1pP5/1P2B1P1/P4PK1/8 w - -",
    "r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq -",
]
SEARCHES_PER_PROCESS = 15

# The threads start to split at depth 4 or 5.
DEEP_LINE = r"^\[ [6-9]/"
MOVE_PLAYED = r"^\(vantor\)\d+\.(?:\.\.)? (\S+)\n"


class Workout:
    """One process. Lines are printed in SAN, where a move that cannot be played shows as ILL."""

    def __init__(self, engine, threads, generator):
        self.engine, self.threads, self.random = engine, threads, generator
        self.splits = 0

    def expect(self, pattern):
        match = self.engine.expect(pattern)
        assert "ILL(" not in self.engine.seen and "No move" not in self.engine.seen, self.engine.seen
        self.splits += sum(map(int, re.findall(r"splits=(\d+)", self.engine.seen)))
        return match

    def start(self, *lines):
        self.engine.send(f"setboard {self.random.choice(POSITIONS)}", *lines)

    def at_a_random_moment(self, *lines):
        self.expect(DEEP_LINE)
        time.sleep(self.random.random() * 0.02)
        self.engine.send(*lines)

    def settle(self):
        self.engine.send("force", "verify", "!echo settled")
        self.expect("settled\n")

    def search_to_depth(self):
        self.start("easy", f"sd {self.random.randint(6, 8)}", "go")
        self.expect(MOVE_PLAYED)

    def search_until_interrupted(self):
        self.start("easy", "sd 63", "go")
        self.at_a_random_moment("moves", self.random.choice(
            ["force", "force", "undo", "hash main 1M", "hash pawn 1K", "evalparam 24 12", f"mp {self.threads}"]))
        self.expect(MOVE_PLAYED)

    def ponder(self):
        self.engine.send(f"setboard {self.random.choice(POSITIONS[:12])}", "hard", "sd 6", "go")
        expected = self.expect(r"(\S+) \(pondering\)\n")[1]
        self.at_a_random_moment(expected)
        self.expect(MOVE_PLAYED)
        self.engine.send("easy")

    def exit_inside_a_search(self):
        self.start("sd 63", "go")
        self.at_a_random_moment("exit")
        assert self.engine.exit_status() == 0, self.engine.seen

    def run(self):
        self.engine.send(f"mp {self.threads}", "hash main 4M", "omin 0")
        for _ in range(SEARCHES_PER_PROCESS - 1):
            self.random.choice([self.search_to_depth, self.search_until_interrupted, self.ponder])()
            self.settle()
        self.exit_inside_a_search()
        return self.splits


class Stress(unittest.TestCase):
    def test_no_hang_crash_or_illegal_line(self):
        two_cores = "taskset -c " + ",".join(map(str, sorted(os.sched_getaffinity(0))[:2]))
        for threads, launcher in (2, ""), (4, ""), (8, ""), (8, two_cores):
            with self.subTest(threads=threads, launcher=launcher):
                generator = random.Random(f"{SEED} {threads} {launcher}")
                splits = 0
                for _ in range(SEARCHES // SEARCHES_PER_PROCESS):
                    with Engine("vantor-x64-mp8", launcher=launcher) as engine:
                        splits += Workout(engine, threads, generator).run()
                self.assertGreater(splits, 0)
