#!/usr/bin/python3
"""Figures of the page in Debian's headless Chromium, printed, never judged:
the download (as the browser received it, compressed), the time from opening
the address to the interactive menu beyond the launch's 2.5 s pause, and the
frame times of level 0 while its win script plays.

Usage: tools/web/figures.py [--page build-web] [--runs 3]
The page must be built with the test scripts (tools/web/build.sh --with-scripts).
"""
import argparse
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402  (the same browser, server and waiting)

LAUNCH_PAUSE = 2.5
# Each frame of the game's loop, timed in the page from its very first one.
FRAME_CLOCK = """
(function () {
  var frames = window.helihaulFrames = [];
  var begun = 0;
  var hook = setInterval(function () {
    if (!window.Module) return;
    clearInterval(hook);
    Module.preMainLoop = function () { begun = performance.now(); };
    Module.postMainLoop = function () { frames.push([begun, performance.now() - begun]); };
  }, 0);
})();
"""


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def open_browser(workdir, name):
    b = browser_test.Browser(workdir, name)
    b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FRAME_CLOCK})
    return b


def menu_figures(url, workdir):
    """Download and time to the menu, from a fresh profile (nothing cached, nothing saved)."""
    b = open_browser(workdir, "figures-menu")
    try:
        b.run(url + "?sound=0&seconds=4", browser_test.PAGE_START_SECONDS)
        resources = b.driver.execute_script(
            "return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
            ".map(function (e) { return [e.name, e.transferSize, e.encodedBodySize, e.decodedBodySize]; });")
        frames = b.driver.execute_script("return window.helihaulFrames;")
    finally:
        b.close()
    first_start = frames[0][0]
    # The frame that builds the menu is the longest one of the run; the menu answers the frame after it.
    start, length = max(frames, key=lambda f: f[1])
    return resources, first_start, start + length, length


def level_figures(url, workdir, size):
    b = open_browser(workdir, "figures-level")
    try:
        state = b.run(url + "?fixed=1&sound=0&level=0&script=level0_win&size=" + size, browser_test.WIN_SECONDS)
        frames = b.driver.execute_script("return window.helihaulFrames;")
    finally:
        b.close()
    work = [f[1] for f in frames[1:]]
    starts = [f[0] for f in frames]
    periods = [b - a for a, b in zip(starts, starts[1:])]
    return state["report"].get("outcome"), work, periods


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", default=os.path.join(os.path.dirname(__file__), "..", "..", "build-web"))
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    workdir = tempfile.mkdtemp(prefix="helihaul-figures-")
    server, url = browser_test.serve(os.path.abspath(args.page), workdir)
    try:
        menus = [menu_figures(url, workdir) for _ in range(args.runs)]
        resources = menus[0][0]
        print("download (compressed as sent / as unpacked):")
        for name, transfer, encoded, decoded in resources:
            label = name.split("?", 1)[0].rsplit("/", 1)[-1] or "index.html"
            print("  %-28s %9.2f MB  %9.2f MB" % (label, encoded / 1e6, decoded / 1e6))
        print("  %-28s %9.2f MB  %9.2f MB" % ("total", sum(r[2] for r in resources) / 1e6,
                                              sum(r[3] for r in resources) / 1e6))
        firsts = [m[1] for m in menus]
        readies = [m[2] / 1000 - LAUNCH_PAUSE for m in menus]
        print("first frame after opening the address: median %.2f s (%s)"
              % (statistics.median(firsts) / 1000, ", ".join("%.2f" % (f / 1000) for f in firsts)))
        print("interactive menu beyond the 2.5 s launch pause: median %.2f s (%s); the frame that builds it %s ms"
              % (statistics.median(readies), ", ".join("%.2f" % r for r in readies),
                 ", ".join("%.0f" % m[3] for m in menus)))
        for size in ("1280x720", "640x360"):
            outcome, work, periods = level_figures(url, workdir, size)
            print("level 0 at %s (script outcome %s), %d frames: work per frame median %.1f ms, p95 %.1f ms; "
                  "frame period median %.1f ms, p95 %.1f ms"
                  % (size, outcome, len(work), statistics.median(work), percentile(work, 0.95),
                     statistics.median(periods), percentile(periods, 0.95)))
    finally:
        server.kill()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
