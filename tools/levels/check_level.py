#!/usr/bin/env python3
"""Checks laid-out levels the way the suite will: the running level against
its row of tests/runner/level_table.json, and the autopilot's flight of it
under a few seeds, with the stars, the game seconds and the wall seconds.

Usage: tools/levels/check_level.py [--binary PATH] [--seeds 1,2,3] [--markdown] N [N...] | all

--markdown prints one table row a level instead (its templates, index ×count, and the first
seed's stars, game seconds, margin on the level's three-star time and wall seconds), for
notes and reviews.

The game binary is build/helihaul unless --binary (or HELIHAUL_BINARY) names
another; it reads this checkout's data/ whichever binary it is. Exit 1 when a
level differs from its row or is not won.
"""
import argparse
import collections
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]


def counts_of(shown):
    loads, constructions = collections.Counter(), collections.Counter()
    adjustments = collections.defaultdict(collections.Counter)
    for p in shown["placements"]:
        index = str(p["index"])
        (loads if p["template"] == "load" else constructions)[index] += 1
        for a in p["adjustments"]:
            if a != "jeepTrigger":
                adjustments[a][index] += 1
    return {"loads": dict(loads), "constructions": dict(constructions),
            "adjustments": {k: dict(v) for k, v in adjustments.items()},
            "jeepTriggers": [t["speedArea"] for t in shown["jeepTriggers"]]}


def table_faults(binary, env, level, row):
    out = subprocess.run([binary, "level", "show", str(level)], env=env, capture_output=True, text=True)
    if out.returncode != 0:
        return [f"level show failed: {out.stderr.strip()}"]
    shown = json.loads(out.stdout)
    faults = []
    have = counts_of(shown)
    for key in ("loads", "constructions", "adjustments", "jeepTriggers"):
        if have[key] != row[key]:
            faults.append(f"{key}: has {have[key]}, the table says {row[key]}")
    flag = shown["flag"]
    want = [row["flag"]["childX"], 3.23] if "childX" in row["flag"] else row["flag"]["at"]
    if flag["at"] != want or flag["child"] != ("childX" in row["flag"]):
        faults.append(f"flag: at {flag['at']}, the table says {want}")
    return faults


def fly(binary, env, level, seed):
    with tempfile.TemporaryDirectory() as data:
        report = pathlib.Path(data) / "report.json"
        began = time.monotonic()
        out = subprocess.run([binary, "--headless", "--size", "320x180", "--level", str(level), "--seed", str(seed),
                              "--autopilot", "--data-dir", data, "--report", str(report)],
                             env=env, capture_output=True, text=True)
        wall = time.monotonic() - began
        if not report.exists():
            return None, wall, out.stderr.strip()
        return json.loads(report.read_text()), wall, out.stderr.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default=os.environ.get("HELIHAUL_BINARY", str(ROOT / "build" / "helihaul")))
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("levels", nargs="+")
    args = parser.parse_args()
    args.levels = list(range(100)) if args.levels == ["all"] else [int(n) for n in args.levels]
    table = json.loads((ROOT / "tests" / "runner" / "level_table.json").read_text())
    env = dict(os.environ, HELIHAUL_DATA_ROOT=str(ROOT / "data"))
    env.pop("HELIHAUL_AUTOPILOT_TRACE", None)
    ok = True
    if args.markdown:
        print("| level | loads | constructions | stars | game s | level time | margin s | wall s |")
        print("| --- | --- | --- | --- | --- | --- | --- | --- |")
    times = json.loads((ROOT / "data" / "levels" / "level_tables.json").read_text())["levels"]
    for level in args.levels:
        if args.markdown:
            row = table[level]
            names = lambda counts: ", ".join(f"{i} ×{n}" for i, n in counts.items()) or "–"
            report, wall, err = fly(args.binary, env, level, args.seeds.split(",")[0])
            won = report is not None and report["outcome"] == "win"
            ok = ok and won
            result = (f"{report['stars']} | {report['seconds']:.1f}" if won
                      else f"{report['outcome'] if report else 'no run'} | –")
            # The run's seconds include the take-off before the clock starts and
            # the second after the win, so the margin reads a little short.
            margin = f"{times[level]['levelTime'] - report['seconds']:+.1f}" if won else "–"
            print(f"| {level} | {names(row['loads'])} | {names(row['constructions'])} | {result} | "
                  f"{times[level]['levelTime']} | {margin} | {wall:.2f} |")
            continue
        faults = table_faults(args.binary, env, level, table[level])
        for fault in faults:
            print(f"level {level}: {fault}")
        ok = ok and not faults
        for seed in args.seeds.split(","):
            report, wall, err = fly(args.binary, env, level, seed)
            if report is None:
                print(f"level {level} seed {seed}: no report ({err})")
                ok = False
                continue
            won = report["outcome"] == "win"
            ok = ok and won
            print(f"level {level} seed {seed}: {report['outcome']}, {report['stars']} stars, "
                  f"{report['seconds']:.1f} s of game time, {wall:.2f} s wall" + ("" if won else f"  {err}"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
