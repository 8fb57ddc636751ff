"""What happens when the system runs out of disk or of threads."""

import resource
import signal
import unittest

from driver import GAMES, Engine

MIB = 1 << 20


def small_files():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))


class Limits(unittest.TestCase):
    def test_a_full_disk_loses_no_book(self):
        old = b"".join(key.to_bytes(8, "little") + bytes([1] * 8) for key in range(1, 1000))
        with Engine(files={"book": old, "games.pgn": GAMES}, preexec_fn=small_files) as engine:
            self.assertIn("Dumping positions to book... book: could not write.\n", engine.run("bookc games.pgn book 1 9 0"))
            self.assertEqual([file.read_bytes() for file in engine.folder.glob("book*")], [old])

    def test_a_full_disk_leaves_no_part_of_a_saved_game(self):
        old = GAMES.ljust(4050)
        with Engine(files={"games.pgn": old}, preexec_fn=small_files) as engine:
            self.assertEqual(engine.run("save games.pgn"), "games.pgn: could not write.\n")
            self.assertEqual((engine.folder / "games.pgn").read_text(), old)

    def test_the_engine_goes_on_with_the_threads_that_it_can_get(self):
        def no_room_for_stacks():
            resource.setrlimit(resource.RLIMIT_STACK, (1024 * MIB, 1024 * MIB))
            resource.setrlimit(resource.RLIMIT_AS, (512 * MIB, 512 * MIB))

        with Engine("vantor-x64-mp4", preexec_fn=no_room_for_stacks) as engine:
            engine.expect(r"Could not start another thread\. Processors in use: 1\.\n")
            self.assertIn("search: nodes=1047 ", engine.run("sd 4", "go"))
