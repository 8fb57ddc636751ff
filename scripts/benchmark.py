#!/usr/bin/env python3
"""Measures the engine. Build it first with `make`.

  instructions  instructions a node under callgrind, on one thread (needs valgrind)
  footprint     resident memory, allocations while searching, and reply times under UCI
  scaling       speed and time to depth on 2, 4 and 8 threads against one
  tools         `open`, `bookc` and book probes on large files
"""

import argparse
import os
import random
import re
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "engine"))
from driver import MIDDLEGAME, MIDDLEGAMES, Engine, searched_nodes

LONG_ENOUGH = 5.0  # seconds on one thread, for a position to say something about scaling


def timed(action):
    start = time.perf_counter()
    result = action()
    return time.perf_counter() - start, result


def search(engine, fen, depth):
    return engine.run(f"setboard {fen}", f"sd {depth}", "go", "force", deadline=3600)


def under_valgrind(tool, program, depth, *setup):
    """The nodes of one search, and the tool's report on the whole process."""
    with Engine(program, launcher=f"valgrind --fair-sched=yes --tool={tool}") as engine:
        engine.run(*setup, deadline=3600)
        nodes = searched_nodes(search(engine, MIDDLEGAME, depth))
        engine.send("exit")
        engine.exit_status()
        return nodes, engine.seen.replace(",", "")


def instructions(_):
    for program, setup in ("vantor-x64", []), ("vantor-x64-mp8", ["mp 1"]):
        (nodes,), report = under_valgrind("callgrind", program, 11, *setup)
        total = int(re.search(r"Collected : (\d+)", report)[1])
        print(f"{program}: {nodes} nodes, {total / nodes:.0f} instructions a node")


def footprint(_):
    for program in "vantor-x64", "vantor-x64-mp8":
        start = time.perf_counter()
        with Engine(program) as engine:
            engine.send("uci")
            engine.expect("uciok")
            hello = time.perf_counter() - start
            stops = []
            for fen in MIDDLEGAMES:
                engine.send(f"position fen {fen}", "go infinite")
                engine.expect("info depth 10" if stops else "info depth")
                stops.append(timed(lambda: (engine.send("stop"), engine.expect("bestmove")))[0])
            status = Path(f"/proc/{engine.process.pid}/status").read_text()
        peak = int(re.search(r"VmHWM:\s+(\d+)", status)[1]) / 1024
        print(f"{program}: {peak:.0f} MiB resident, uciok after {hello * 1000:.0f} ms, "
              f"bestmove at most {max(stops) * 1000:.1f} ms after stop")
    for depth in 1, 9:
        allocations = re.search(r"(\d+) allocs", under_valgrind("memcheck", "vantor-x64", depth, "nopost")[1])[1]
        print(f"allocations of a whole run to depth {depth}: {allocations}")


def timed_search(threads, fen, depth):
    """Seconds, nodes and the idle share of a search that starts with empty tables."""
    with Engine("vantor-x64-mp8") as engine:
        engine.run(f"mp {threads}", "new")
        seconds, output = timed(lambda: search(engine, fen, depth))
    return seconds, searched_nodes(output)[0], float(re.search(r"idle=\S+ \((\S+)%", output)[1])


def scaling(arguments):
    results = {threads: [] for threads in arguments.threads}
    for fen in MIDDLEGAMES:
        depth = 11
        while (alone := timed_search(1, fen, depth))[0] < LONG_ENOUGH:
            depth += 1
        row = f"depth {depth} {alone[0]:5.1f} s"
        for threads in list(results) * arguments.repeat:
            seconds, nodes, idle = timed_search(threads, fen, depth)
            results[threads].append((nodes / seconds / (alone[1] / alone[0]), alone[0] / seconds, idle))
            row += f" | {threads}: {results[threads][-1][0]:.1f} {results[threads][-1][1]:4.1f}"
        print(row, flush=True)
    for threads, rows in results.items():
        speed, to_depth, idle = zip(*rows)
        print(f"{threads} threads: nodes a second {statistics.geometric_mean(speed):.2f}x, "
              f"time to depth {statistics.geometric_mean(to_depth):.2f}x, idle {statistics.mean(idle):.1f}%")


def random_games(count):
    """Games of 40 legal plies that seldom meet: pawn steps on the wings, between knight moves out and back."""
    generator = random.Random(1)
    for _ in range(count):
        sides = []
        for ranks, knight in ("34", ["Nf3", "Ng1"]), ("65", ["Nf6", "Ng8"]):
            files = generator.sample("abcdeghabcdegh", 14)
            steps = [file + ranks[files[:i].count(file)] for i, file in enumerate(files)]
            sides.append(steps + knight * 3)
        moves = " ".join(f"{i + 1}. {white} {black}" for i, (white, black) in enumerate(zip(*sides)))
        result = generator.choice(["1-0", "0-1", "1/2-1/2"])
        yield f'[Event "Benchmark"]\n[Result "{result}"]\n\n{moves} {result}\n\n'


def tools(_):
    with Engine() as engine:
        for count in 25_000, 50_000, 100_000:
            engine.write("games.pgn", "".join(random_games(count)))
            opening = timed(lambda: engine.run("open games.pgn"))[0]
            building, output = timed(lambda: engine.run(f"bookc games.pgn {count}.book 1 30 0"))
            print(f"{count} games: open {opening:.2f} s, bookc {building:.2f} s, {output.split('... ')[-1]}", end="")
        engine.write("million.book", os.urandom(16 * 1_000_000))
        engine.run("bookl million.book")
        print(f"probe of a million entries: {timed(lambda: engine.run(*['bookp'] * 100))[0] * 10:.1f} ms")


if __name__ == "__main__":
    measurements = {job.__name__: job for job in (instructions, footprint, scaling, tools)}
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("measurement", choices=measurements)
    parser.add_argument("--threads", type=int, nargs="+", default=[2, 4, 8], help="for scaling")
    parser.add_argument("--repeat", type=int, default=1, help="for scaling: searches of each position")
    chosen = parser.parse_args()
    measurements[chosen.measurement](chosen)
