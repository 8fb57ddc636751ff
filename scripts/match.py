#!/usr/bin/env python3
"""Plays the engine against itself under a headless xboard: one side speaks xboard, the other UCI through polyglot.
Fails unless every game ends by the rules of chess and pgn-extract accepts it."""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
PROPER_ENDING = re.compile(r"mates|checkmate|stalemate|(fifty|50).move|repetition|insufficient|trivial draw", re.I)


def play(arguments, folder):
    program = ROOT / "build" / arguments.program
    for side in "xboard", "uci":
        (folder / side).mkdir()
    (folder / "uci" / "polyglot.ini").write_text(f"[PolyGlot]\nEngineCommand = {program}\nCanPonder = true\n[Engine]\n")
    # Different openings keep the games apart.
    openings = (ROOT / "tests" / "data" / "middlegames.fen").read_text().splitlines()
    (folder / "openings.fen").write_text("".join(f"{fen} 0 1\n" for fen in openings))
    subprocess.run(
        ["xvfb-run", "-a", "xboard", "-noGUI", "-xexit", "-saveSettingsOnExit", "false",
         "-mg", str(arguments.games), "-tc", arguments.clock, "-mps", "40", "-inc", "-1", "-matchPause", "100",
         "-fcp", str(program), "-fd", "xboard", "-scp", "polyglot polyglot.ini", "-sd", "uci",
         "-ponderNextMove", str(arguments.ponder).lower(), "-autoCallFlag", "true", "-testClaims", "true",
         "-lpf", "openings.fen", "-lpi", "-2", "-rewindIndex", str(len(openings)), "-sgf", "games.pgn"],
        cwd=folder, env={**os.environ, "HOME": str(folder)}, stdin=subprocess.DEVNULL, capture_output=True,
        timeout=300 * arguments.games)


def problems(arguments, folder):
    games = (folder / "games.pgn").read_text()
    endings = re.findall(r"\{([^}]*)\}\s+(?:1-0|0-1|1/2-1/2|\*)", games)
    print(f"{len(endings)} games: {dict(collections.Counter(endings))}")
    if len(endings) != arguments.games:
        yield f"{arguments.games} games were to be played"
    yield from (f"a game ended with: {ending}" for ending in endings if not PROPER_ENDING.search(ending))
    if complaints := subprocess.run(["pgn-extract", "-s"], input=games, capture_output=True, text=True).stderr:
        yield complaints
    for side, pondering in ("xboard", "Hint: "), ("uci", "ponderhit"):
        log = (folder / side / "logfile.txt").read_text()
        yield from re.findall(r"^.*(?:ILL\(|ERROR|bestmove 0000).*", log, re.MULTILINE)
        if arguments.ponder and pondering not in log:
            yield f"the {side} side never pondered"


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default="vantor-x64-mp2", help="in build/")
    parser.add_argument("--games", type=int, default=2)
    parser.add_argument("--clock", default="0:05", help="minutes:seconds for every 40 moves")
    parser.add_argument("--ponder", action=argparse.BooleanOptionalAction, default=True)
    parser.add_argument("--keep", type=Path, help="a new folder in which to leave the games and the logs")
    chosen = parser.parse_args()
    os.environ["PATH"] += ":/usr/games"
    with tempfile.TemporaryDirectory(prefix="vantor-match-") as temporary:
        place = (chosen.keep or Path(temporary)).resolve()
        place.mkdir(exist_ok=True)
        play(chosen, place)
        sys.exit("\n".join(problems(chosen, place)) or 0)
