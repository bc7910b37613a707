#!/usr/bin/env python3
"""Kills the built game with SIGKILL in the middle of its saves and checks
that nothing it reported saved is lost.

Each trial starts the game (or `save import`) against a throw-away data
folder, kills it at a random moment, then launches the game once more, as the
player would, and reads the record it plays with from its report. A trial
fails when that record is older than the last one reported saved (or when the
next launch does not start at all).

Storms:
  import     save import of ever newer records into one folder; a finished
             import reported its record saved, a killed one may or may not have
  options    the options panel opened and closed a hundred times, a save each
  recovery   a corrupt save beside a good backup: the launch restores it
  migration  the older key-value store, with and without a newer save beside it
  win        level 0 won by its script; the win saves the reward
  pair       two imports into one folder at once, one of them killed: the
             folder's lock lets one write and refuses the other

  tools/killstorm/killstorm.py [--kills N] [--workers N] [--storms a,b] [--seed N]
                               [--binary PATH] [--keep DIR]

Exit code 0 when nothing was lost, 1 when something was, 2 for bad arguments.
Python 3 standard library only.
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPTS = os.path.join(ROOT, "tests", "scripts")
SEED_RECORD = os.path.join(SCRIPTS, "garage_buy.save.json")
TODAY = "100"  # the seed record's last reward day: no reward prompt in the way
SMALL = ["--headless", "--size", "64x36"]
ALL_STORMS = ["import", "options", "recovery", "migration", "win", "pair"]
# The win storm is by far the slowest (a level played to its end per kill),
# so it gets fewer trials than the quick ones.
WEIGHTS = {"import": 4, "options": 3, "recovery": 3, "migration": 3, "win": 1, "pair": 2}
OPTIONS_SCRIPT = "wait 2.6\n" + "press OptionsButton\nframes 2\npress OptionsCloseButton\nframes 2\n" * 100
TIMEOUT = 120


def seed_record():
    with open(SEED_RECORD) as f:
        return json.load(f)


class Trials:
    """Counts, shared by the workers."""

    def __init__(self):
        self.lock = threading.Lock()
        self.kills = {s: 0 for s in ALL_STORMS}
        self.finished = {s: 0 for s in ALL_STORMS}
        self.lost = []
        self.done = 0

    def add(self, storm, killed, problem):
        with self.lock:
            (self.kills if killed else self.finished)[storm] += 1
            if problem:
                self.lost.append((storm, problem))
            self.done += 1 if killed else 0
            return self.done


class Worker:
    def __init__(self, args, trials, index, rng):
        self.args = args
        self.trials = trials
        self.rng = rng
        self.base = tempfile.mkdtemp(prefix="helihaul-killstorm-%d-" % index)
        self.count = 0
        self.timings = {}
        self.import_dir = None
        self.import_gold = 0  # the gold of the last import reported saved

    # ---- processes ---------------------------------------------------------

    def game(self, data, *args, report=None):
        command = [self.args.binary] + SMALL + ["--today", TODAY, "--data-dir", data] + list(args)
        if report:
            command += ["--report", report]
        return command

    def run_and_kill(self, command, delay):
        """True when the process was killed before it finished."""
        process = subprocess.Popen(command, cwd=self.base, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            process.wait(timeout=delay)
            return False
        except subprocess.TimeoutExpired:
            process.send_signal(signal.SIGKILL)
            process.wait()
            return True

    def timing(self, key, command):
        """Median wall time of a few whole runs of command; measured once."""
        if key not in self.timings:
            times = []
            for _ in range(3):
                start = time.monotonic()
                subprocess.run(command(), cwd=self.base, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               timeout=TIMEOUT)
                times.append(time.monotonic() - start)
            self.timings[key] = sorted(times)[1]
        return self.timings[key]

    def delay(self, total, save_from=0.0):
        # Half the kills anywhere in the run, half in its saving stretch.
        if self.rng.random() < 0.5:
            return self.rng.uniform(0.0, total * 1.05)
        return self.rng.uniform(save_from * total, total * 1.05)

    def read_back(self, data):
        """The record the next launch plays with, or a problem."""
        report = os.path.join(self.base, "readback.json")
        if os.path.exists(report):
            os.remove(report)
        done = subprocess.run(self.game(data, "--frames", "1", report=report), cwd=self.base,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=TIMEOUT, text=True)
        if done.returncode != 0 or not os.path.exists(report):
            return None, "the next launch failed (exit %d): %s" % (done.returncode, done.stderr.strip()[:200])
        with open(report) as f:
            return json.load(f)["save"], None

    def launch_killed(self, data):
        """A launch (the recovery or migration is its first frame) killed at random, then the next one."""
        total = self.timing("launch", lambda: self.game(self.fresh("launch-timing"), "--frames", "10"))
        killed = self.run_and_kill(self.game(data, "--frames", "10"), self.delay(total))
        return (killed,) + self.read_back(data)

    def fresh(self, name):
        self.count += 1
        data = os.path.join(self.base, "%s-%d" % (name, self.count))
        os.makedirs(data)
        return data

    def import_record(self, data, record):
        path = os.path.join(self.base, "record.json")
        with open(path, "w") as f:
            json.dump(record, f)
        subprocess.run([self.args.binary, "save", "import", path, "--data-dir", data], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT)

    def keep(self, data, storm):
        if self.args.keep:
            target = os.path.join(self.args.keep, os.path.basename(data))
            shutil.copytree(data, target, dirs_exist_ok=True)
            return " (kept in %s)" % target
        return ""

    # ---- storms: each returns (killed, problem or None) ----------------------

    def storm_import(self):
        if self.import_dir is None or self.rng.random() < 0.02:
            self.import_dir = self.fresh("import")
            self.import_gold = 0
        record = seed_record()
        record["gold"] = self.import_gold + 1
        path = os.path.join(self.base, "next.json")
        with open(path, "w") as f:
            json.dump(record, f)
        command = lambda: [self.args.binary, "save", "import", path, "--data-dir", self.import_dir]
        total = self.timing("import", command)
        killed = self.run_and_kill(command(), self.delay(total, 0.5))
        saved, problem = self.read_back(self.import_dir)
        if problem:
            return killed, problem + self.keep(self.import_dir, "import")
        gold = saved["gold"]
        if not killed and gold != record["gold"]:
            return killed, "import reported gold %d saved, the next launch has %d" % (record["gold"], gold)
        if gold not in (self.import_gold, record["gold"]):
            return killed, "gold %d after an import of %d over %d" % (gold, record["gold"], self.import_gold)
        self.import_gold = gold
        return killed, None

    def storm_options(self):
        data = self.fresh("options")
        record = seed_record()
        record["gold"] = self.rng.randint(1, 10 ** 6)
        self.import_record(data, record)
        script = os.path.join(self.base, "options.txt")
        if not os.path.exists(script):
            with open(script, "w") as f:
                f.write(OPTIONS_SCRIPT)
        total = self.timing("options", lambda: self.game(self.fresh("options-timing"), "--script", script))
        killed = self.run_and_kill(self.game(data, "--script", script), self.delay(total, 0.3))
        saved, problem = self.read_back(data)
        if not problem and (saved["gold"] != record["gold"] or saved["language"] != record["language"]):
            problem = "gold %d language %d after options closes over gold %d language %d" % (
                saved["gold"], saved["language"], record["gold"], record["language"])
        return killed, problem and problem + self.keep(data, "options")

    def storm_recovery(self):
        data = self.fresh("recovery")
        record = seed_record()
        good = self.rng.randint(1, 10 ** 6)
        record["gold"] = good
        self.import_record(data, record)
        record["gold"] = good + 1
        self.import_record(data, record)  # the backup now holds `good`
        main = os.path.join(data, "serialDat.gd")
        with open(main, "r+b") as f:
            size = os.path.getsize(main)
            f.truncate(self.rng.randint(0, size - 1))
        killed, saved, problem = self.launch_killed(data)
        if not problem and saved["gold"] != good:
            problem = "gold %d after recovering a backup of gold %d" % (saved["gold"], good)
        return killed, problem and problem + self.keep(data, "recovery")

    def storm_migration(self):
        data = self.fresh("migration")
        old_gold = self.rng.randint(1, 10 ** 6)
        with open(os.path.join(data, "prefs.txt"), "w") as f:
            f.write("GameStart=5\nGold=%d\nLevel1=3\nActiveHelicopter0=1\nLanguage=1\nUnlockedLvl=2\n" % old_gold)
        expected = old_gold
        if self.rng.random() < 0.5:  # a newer save beside the old store: the save wins
            record = seed_record()
            record["gold"] = expected = old_gold + 7
            self.import_record(data, record)
        killed, saved, problem = self.launch_killed(data)
        if not problem and saved["gold"] != expected:
            problem = "gold %d after migrating gold %d (expected %d)" % (saved["gold"], old_gold, expected)
        # And the launch after that one still has it: the store is not carried over twice.
        if not problem:
            again, problem = self.read_back(data)
            if not problem and again["gold"] != expected:
                problem = "gold %d at the second launch after a migration (expected %d)" % (again["gold"], expected)
        return killed, problem and problem + self.keep(data, "migration")

    def storm_win(self):
        data = self.fresh("win")
        record = seed_record()
        record["gold"] = before = self.rng.randint(1, 10 ** 6)
        self.import_record(data, record)
        script = os.path.join(SCRIPTS, "level0_win.script")
        if "win-reward" not in self.timings:
            timing = self.fresh("win-timing")
            self.import_record(timing, record)
            report = os.path.join(self.base, "win.json")
            start = time.monotonic()
            subprocess.run(self.game(timing, "--level", "0", "--script", script, report=report), cwd=self.base,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT, check=True)
            self.timings["win"] = time.monotonic() - start
            with open(report) as f:
                self.timings["win-reward"] = json.load(f)["reward"]
        total = self.timings["win"]
        killed = self.run_and_kill(self.game(data, "--level", "0", "--script", script), self.delay(total, 0.8))
        saved, problem = self.read_back(data)
        after = before + self.timings["win-reward"]
        if not problem and saved["gold"] not in ((after,) if not killed else (before, after)):
            problem = "gold %d after a win paying %d over %d" % (saved["gold"], self.timings["win-reward"], before)
        return killed, problem and problem + self.keep(data, "win")

    def storm_pair(self):
        data = self.fresh("pair")
        record = seed_record()
        record["gold"] = before = self.rng.randint(1, 10 ** 6)
        self.import_record(data, record)
        paths = []
        for n in (1, 2):
            record["gold"] = before + n
            paths.append(os.path.join(self.base, "pair%d.json" % n))
            with open(paths[-1], "w") as f:
                json.dump(record, f)
        command = lambda p: [self.args.binary, "save", "import", p, "--data-dir", data]
        total = self.timing("import", lambda: command(paths[0]))
        both = [subprocess.Popen(command(p), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) for p in paths]
        victim = self.rng.randrange(2)
        killed = False
        try:
            both[victim].wait(timeout=self.delay(total, 0.5))
        except subprocess.TimeoutExpired:
            both[victim].send_signal(signal.SIGKILL)
            killed = True
        codes = [p.wait() for p in both]
        saved, problem = self.read_back(data)
        if not problem:
            reported = [before + n for n, code in zip((1, 2), codes) if code == 0]
            allowed = {before, before + 1, before + 2} if killed else set(reported)
            if saved["gold"] not in allowed:
                problem = "gold %d after two imports of %d and %d over %d (exit codes %s)" % (
                    saved["gold"], before + 1, before + 2, before, codes)
        return killed, problem and problem + self.keep(data, "pair")

    # ---- the loop ------------------------------------------------------------

    def work(self, storms, stop_at):
        weights = [WEIGHTS[s] for s in storms]
        try:
            while True:
                with self.trials.lock:
                    if self.trials.done >= stop_at:
                        return
                storm = self.rng.choices(storms, weights)[0]
                try:
                    killed, problem = getattr(self, "storm_" + storm)()
                except (subprocess.SubprocessError, OSError, ValueError, KeyError) as e:
                    # A storm that cannot even be set up proves nothing: it fails the run and ends it.
                    self.trials.add(storm, False, "the storm broke down: %r" % e)
                    print("killstorm: %s broke down: %r" % (storm, e), file=sys.stderr, flush=True)
                    with self.trials.lock:
                        self.trials.done = stop_at
                    return
                done = self.trials.add(storm, killed, problem)
                if problem:
                    print("killstorm: LOST in %s: %s" % (storm, problem), file=sys.stderr, flush=True)
                if killed and not self.args.quiet and done % 500 == 0:
                    print("killstorm: %d kills" % done, file=sys.stderr, flush=True)
        finally:
            shutil.rmtree(self.base, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "helihaul"))
    parser.add_argument("--kills", type=int, default=5000)
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--storms", default=",".join(ALL_STORMS))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="copy the data folder of every loss here")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()
    storms = [s for s in args.storms.split(",") if s]
    unknown = [s for s in storms if s not in ALL_STORMS]
    if unknown or not storms or args.kills < 1 or args.workers < 1:
        print("killstorm: storms are %s; --kills and --workers at least 1" % ", ".join(ALL_STORMS), file=sys.stderr)
        return 2
    if not os.access(args.binary, os.X_OK):
        print("killstorm: no game at %s (build it first)" % args.binary, file=sys.stderr)
        return 2

    trials = Trials()
    start = time.monotonic()
    workers = [Worker(args, trials, i, random.Random(args.seed * 1000 + i)) for i in range(args.workers)]
    threads = [threading.Thread(target=w.work, args=(storms, args.kills)) for w in workers]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    seconds = time.monotonic() - start

    kills = sum(trials.kills.values())
    print("killstorm: %d kills and %d runs that finished first, in %.0f s; lost: %d" % (
        kills, sum(trials.finished.values()), seconds, len(trials.lost)))
    for s in storms:
        print("  %-10s %5d kills %5d finished" % (s, trials.kills[s], trials.finished[s]))
    return 1 if trials.lost else 0


if __name__ == "__main__":
    sys.exit(main())
