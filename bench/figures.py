#!/usr/bin/env python3
"""The figures behind bench/run.sh: one table, this build beside another.

Frame, panel, simulation, level start, heap and launch figures come from
build/bench/bench_level (Google Benchmark, medians of the repetitions); peak
memory from running the game itself headless at 1280x720 with every frame
drawn: a tour of the garage and 5 s of level 73. Python 3 standard library only.
"""
import argparse
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAME_LEVELS = ["44", "45", "72", "73", "89", "98"]
# The benchmarks behind the table; the others of bench_level print figures of their own.
TABLE_BENCHMARKS = "BM_LevelStart|BM_LevelFrame|BM_PanelFrame|BM_LevelSimulate|BM_LaunchToMenu"


def run_benchmarks(build, repetitions):
    program = os.path.join(build, "bench", "bench_level")
    if not os.access(program, os.X_OK):
        return None
    out = subprocess.run([program, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
                          "--benchmark_report_aggregates_only=true", f"--benchmark_filter={TABLE_BENCHMARKS}"],
                         check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b
    return medians


def milliseconds(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale


def peak_kb(command, cwd):
    """The peak resident memory of one run, in kB (children's figure, reset by a fresh interpreter)."""
    probe = ("import resource,subprocess,sys;"
             "subprocess.run(sys.argv[1:],check=True,stdout=subprocess.DEVNULL,stderr=subprocess.DEVNULL);"
             "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    out = subprocess.run([sys.executable, "-c", probe] + command, cwd=cwd, check=True, capture_output=True, text=True)
    return int(out.stdout.strip())


def memory(build):
    game = os.path.join(build, "helihaul")
    if not os.access(game, os.X_OK):
        return None
    help_text = subprocess.run([game, "--help"], capture_output=True, text=True).stdout
    every = ["--render-every", "1"] if "--render-every" in help_text else []
    with tempfile.TemporaryDirectory(prefix="helihaul-figures-") as tmp:
        data = os.path.join(tmp, "data")
        subprocess.run([game, "save", "import", os.path.join(ROOT, "tests/scripts/garage_buy.save.json"),
                        "--data-dir", data], check=True, capture_output=True)
        base = [game, "--headless", "--size", "1280x720", "--today", "100", "--data-dir", data] + every
        garage = peak_kb(base + ["--script", os.path.join(ROOT, "bench/scripts/garage_tour.script")], tmp)
        level = peak_kb(base + ["--level", "73", "--seconds", "5"], tmp)
    return {"garage": garage / 1024.0, "level": level / 1024.0}


def figures(build, repetitions):
    b = run_benchmarks(build, repetitions) or {}
    m = memory(build) or {}

    def find(name):
        # Runs with fixed iterations or manual time carry those in their names.
        return next((v for k, v in b.items() if k == name or k.startswith(name + "/")), None)

    def worst(prefix, levels, key=milliseconds, pick=max):
        values = [key(find(f"{prefix}/{l}")) for l in levels if find(f"{prefix}/{l}")]
        return pick(values) if values else None

    f = {}
    f["frame"] = worst("BM_LevelFrame", FRAME_LEVELS)
    f["frame0"] = worst("BM_LevelFrame", ["0"])
    f["panel"] = worst("BM_PanelFrame", ["0"])
    f["simulate"] = worst("BM_LevelSimulate", ["44", "73", "98"], key=lambda x: x["x real time"], pick=min)
    f["start"] = worst("BM_LevelStart", ["0"] + FRAME_LEVELS)
    f["mallocs"] = worst("BM_LevelFrame", ["0"] + FRAME_LEVELS, key=lambda x: x.get("mallocs/frame", float("nan")))
    launch = find("BM_LaunchToMenu")
    f["launch"] = milliseconds(launch) if launch else None
    f["pause"] = launch.get("slowest pause frame ms") if launch else None
    f["rss_garage"] = m.get("garage")
    f["rss_level"] = m.get("level")
    return f


ROWS = [
    ("frame", "frame of play, busiest of levels 44/45/72/73/89/98 (ms)", "{:.2f}"),
    ("frame0", "frame of play, level 0 without its panel (ms)", "{:.2f}"),
    ("panel", "frame of play under a full-screen panel, level 0's tip (ms)", "{:.2f}"),
    ("simulate", "headless run without screenshots, slowest of 44/73/98 (x real time)", "{:.1f}"),
    ("start", "level start or restart with its layout, slowest of those and 0 (ms)", "{:.2f}"),
    ("mallocs", "heap allocations in a steady frame, whole process, most of the levels", "{:.1f}"),
    ("launch", "launch to an interactive menu beyond the 2.5 s pause (ms)", "{:.0f}"),
    ("pause", "slowest frame during the launch's pause (ms)", "{:.1f}"),
    ("rss_garage", "peak memory, garage tour at 1280x720 (MB)", "{:.0f}"),
    ("rss_level", "peak memory, level 73 at 1280x720 (MB)", "{:.0f}"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--against", help="another build folder to measure beside this one")
    parser.add_argument("--repetitions", type=int, default=3)
    args = parser.parse_args()
    for folder in [args.build] + ([args.against] if args.against else []):
        if not os.access(os.path.join(folder, "bench", "bench_level"), os.X_OK):
            print(f"figures: no bench/bench_level in {folder}; build it first (./test.sh)", file=sys.stderr)
            return 2
    now = figures(args.build, args.repetitions)
    before = figures(args.against, args.repetitions) if args.against else None
    width = max(len(r[1]) for r in ROWS)
    head = f"{'figure':<{width}}  {'this build':>10}"
    if before is not None:
        head += f"  {'other':>10}  {'ratio':>6}"
    print(head)
    for key, label, form in ROWS:
        value = now.get(key)
        line = f"{label:<{width}}  {form.format(value) if value is not None else 'n/a':>10}"
        if before is not None:
            old = before.get(key)
            line += f"  {form.format(old) if old is not None else 'n/a':>10}"
            ratio = f"{value / old:.2f}" if value is not None and old else "n/a"
            line += f"  {ratio:>6}"
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
