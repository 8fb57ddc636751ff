"""The benchmark's node count: any change to the search or the evaluation moves it."""

import unittest

from driver import Engine


class Benchmark(unittest.TestCase):
    def test_the_total_is_exact_whatever_limits_were_set(self):
        with Engine(files={"empty": ""}) as engine:
            self.assertRegex(engine.run("test empty 5", "bench", deadline=1000),
                             r"Running benchmark\.{7}\nTotal nodes=70707696\nTotal time=\S+\nNodes per second=\d+\n\Z")
            # The fixed time of 5 ms is back, so no budget is worked out; and so is the output.
            self.assertRegex(engine.run("go"), r"\ADepth ")

    def test_one_thread_of_a_multiprocessor_build_searches_the_same_tree(self):
        with Engine("vantor-x64-mp8") as engine:
            engine.send("mp 1", "bench", "st 1", "sd 1")
            self.assertEqual(engine.expect(r"Total nodes=(\d+)\n", deadline=1000)[1], "70707696")

    def test_a_command_that_must_wait_ends_it(self):
        with Engine() as engine:
            engine.send("bench", "perft 1")
            engine.expect(r"Running benchmark\.\nTotal nodes=(.*\n)+moves=20")
