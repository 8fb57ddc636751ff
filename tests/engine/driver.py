"""Drives the real program over pipes, as a user or an interface would."""

import itertools
import os
import re
import shlex
import subprocess
import tempfile
import threading
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("VANTOR_BUILD", ROOT / "build")).resolve()
DATA = ROOT / "tests" / "data"

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"
MIDDLEGAMES = (DATA / "middlegames.fen").read_text().splitlines()
MIDDLEGAME = MIDDLEGAMES[0]
GAMES = (DATA / "games.pgn").read_text()

# Only ever reached when something is wrong, so it can be generous.
DEADLINE = 120

PROMPT = r"\(vantor(?:\.analyze)?\)-?\d+\.(?:\.\.)? "


class Engine:
    """One process in a temporary folder of its own. `files` are written there before it starts."""

    def __init__(self, program="vantor-x64", files=None, launcher="", **popen_arguments):
        self._folder = tempfile.TemporaryDirectory(prefix="vantor-")
        self.folder = Path(self._folder.name)
        for name, content in (files or {}).items():
            self.write(name, content)
        self.process = subprocess.Popen(
            [*shlex.split(launcher), str(BUILD / program)], cwd=self.folder, bufsize=0, stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **popen_arguments)
        self._script_numbers = itertools.count()
        self._unread = ""
        self._ended = False
        self._changed = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self._reader.join(DEADLINE)
        self.process.stdin.close()
        self.process.stdout.close()
        self._folder.cleanup()

    def _read(self):
        while not self._ended:
            chunk = self.process.stdout.read(1 << 16)
            with self._changed:
                self._unread += chunk.decode("latin-1").replace("\r", "")
                self._ended = not chunk
                self._changed.notify_all()

    def write(self, name, content):
        (self.folder / name).write_bytes(content if isinstance(content, bytes) else content.encode())

    def send(self, *lines):
        self.process.stdin.write("".join(line + "\n" for line in lines).encode("latin-1"))

    def expect(self, pattern, deadline=DEADLINE):
        """Waits for the pattern and returns its match. All output up to its end is then in `self.seen`."""
        regex = re.compile(pattern, re.MULTILINE)
        with self._changed:
            self._changed.wait_for(lambda: self._ended or regex.search(self._unread), deadline)
            match = regex.search(self._unread)
            if not match:
                raise AssertionError(f"no {pattern!r} (exit status {self.process.poll()}) in:\n{self._unread[-4000:]}")
            self.seen, self._unread = self._unread[:match.end()], self._unread[match.end():]
        return match

    def run(self, *lines, deadline=DEADLINE):
        """Runs console lines as a script, so that each waits for the one before, and returns their output."""
        # A new file each time: the engine may not yet have seen the end of the last one.
        script = f"script{next(self._script_numbers)}"
        self.write(script, "\n".join(["!echo BEGIN", *lines, "!echo END"]) + "\n")
        self.send(f"source {script}")
        self.expect(r"BEGIN\n")
        self.expect(r"END\n", deadline)
        return self.seen.removesuffix("END\n")

    def exit_status(self):
        """Waits for the process to end. The rest of its output is then in `self.seen`."""
        status = self.process.wait(DEADLINE)
        self._reader.join(DEADLINE)
        self.seen = self._unread
        return status


def run(*lines, **engine_arguments):
    """The output of console lines in a new process."""
    with Engine(**engine_arguments) as engine:
        return engine.run(*lines)


def searched_nodes(output):
    return [int(nodes) for nodes in re.findall(r"^search: nodes=(\d+)", output, re.MULTILINE)]
