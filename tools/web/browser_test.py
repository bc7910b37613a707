#!/usr/bin/python3
"""The browser test: the page of build-web/ in Debian's headless Chromium.

1. The menu is drawn: the page's picture after 3.5 s of the first start is
   not blank and close to the native build's picture of the same frame.
2. Level 0's win script wins in the page (the page's report says "win").
3. After a reload the saved game still holds the gold that the win paid.

Each step waits generously and fails with one line naming what went wrong.
Usage: tools/web/browser_test.py --page build-web --native build/helihaul --out DIR
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1280, 720
MENU_SECONDS = "3.5"
# The frames are drawn by WebGL in the page and by SDL's software renderer
# natively: edges and scaled pictures differ a little, the picture must not.
MAX_MEAN_DIFFERENCE = 12.0
MIN_SPREAD = 12.0  # standard deviation of the grey levels: a blank page has none
PLAY_SIZE = (320, 180)
PAGE_START_SECONDS = 240
WIN_SECONDS = 900


class Failure(Exception):
    pass


def chromium_options(profile):
    from selenium import webdriver

    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", "--user-data-dir=" + profile,
                 "--window-size=%d,%d" % (WIDTH, HEIGHT), "--autoplay-policy=no-user-gesture-required",
                 # Without a GPU, WebGL runs in software; Chromium asks for this before it will
                 # keep doing so for a page of our own.
                 "--enable-unsafe-swiftshader"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root without it
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return options


class Browser:
    """One Chromium with a fresh profile, driven through Debian's chromedriver."""

    def __init__(self, workdir, name, width=WIDTH, height=HEIGHT):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.profile = tempfile.mkdtemp(prefix="profile-" + name + "-", dir=workdir)
        driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(executable_path=driver), options=chromium_options(self.profile))
        # The window's size leaves room for a toolbar even headless: the page gets exactly width x height.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.driver.set_page_load_timeout(PAGE_START_SECONDS)
        self.driver.set_script_timeout(60)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def console(self):
        try:
            return [e.get("message", "") for e in self.driver.get_log("browser")]
        except Exception:  # the log is only a help when something failed
            return []

    def run(self, url, limit):
        """Opens url and waits until the game's run has ended; returns window.helihaul."""
        self.driver.get(url)
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            state = self.driver.execute_script("return window.helihaul || null;")
            if state and state.get("state") == "ended":
                return state
            time.sleep(0.5)
        tail = " | ".join(self.console()[-3:])
        raise Failure("the page %s did not end its run within %d s (console: %s)" % (url, limit, tail or "empty"))

    def wait_for_storage(self, limit=60):
        """Until the saved game has been written out to IndexedDB."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            s = self.driver.execute_script(
                "var s = window.helihaulStorage; return s ? {busy: s.busy || s.queued || s.again, "
                "flushes: s.flushes, error: s.error} : null;")
            if s and s["error"]:
                raise Failure("the browser storage failed: " + s["error"])
            if s and not s["busy"] and s["flushes"] > 0:
                return
            time.sleep(0.2)
        raise Failure("the saved game was not written out to the browser storage within %d s" % limit)


def ended_well(state, what):
    if state.get("exitCode") != 0:
        raise Failure("%s ended with exit code %s: %s" % (what, state.get("exitCode"), state.get("problem")))
    if not state.get("report"):
        raise Failure("%s left no report" % what)
    return state["report"]


def compare_pictures(page_png, native_png):
    from PIL import Image, ImageChops, ImageStat

    page = Image.open(page_png).convert("RGB")
    native = Image.open(native_png).convert("RGB")
    if page.size != native.size:
        raise Failure("the page's picture is %dx%d, the native one %dx%d" % (page.size + native.size))
    spread = ImageStat.Stat(page.convert("L")).stddev[0]
    if spread < MIN_SPREAD:
        raise Failure("the page's menu picture is blank (grey spread %.1f)" % spread)
    difference = sum(ImageStat.Stat(ImageChops.difference(page, native)).mean) / 3
    if difference > MAX_MEAN_DIFFERENCE:
        raise Failure("the page's menu differs from the native one by %.1f grey levels on average (at most %.1f); "
                      "see %s and %s" % (difference, MAX_MEAN_DIFFERENCE, page_png, native_png))
    return spread, difference


def serve(page, workdir):
    server = subprocess.Popen(
        [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "serve.py"),
         "--dir", page, "--port", "0", "--quiet"],
        stdout=subprocess.PIPE, stderr=open(os.path.join(workdir, "server.log"), "w"), text=True)
    url = server.stdout.readline().strip()
    if not url.startswith("http://"):
        server.kill()
        raise Failure("the page server did not start (see %s)" % os.path.join(workdir, "server.log"))
    return server, url


def native_menu(native, workdir):
    shot = os.path.join(workdir, "menu-native.png")
    data = tempfile.mkdtemp(prefix="native-data-", dir=workdir)
    done = subprocess.run([native, "--headless", "--seconds", MENU_SECONDS, "--size", "%dx%d" % (WIDTH, HEIGHT),
                           "--data-dir", data, "--screenshot", shot], capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        raise Failure("the native build could not draw the menu: " + done.stderr.strip())
    return shot


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True, help="the built page (build-web)")
    parser.add_argument("--native", required=True, help="the native game binary, for the reference picture")
    parser.add_argument("--out", required=True, help="folder for pictures and logs")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    workdir = os.path.abspath(args.out)

    server, url = serve(os.path.abspath(args.page), workdir)
    browsers = []
    try:
        started = time.monotonic()
        # 1. The first start's menu, in a profile of its own, as the native build draws it; with
        # sound, which a page starts differently.
        native_shot = native_menu(args.native, workdir)
        first = Browser(workdir, "menu")
        browsers.append(first)
        state = first.run(url + "?fixed=1&size=%dx%d&seconds=%s" % (WIDTH, HEIGHT, MENU_SECONDS),
                          PAGE_START_SECONDS)
        report = ended_well(state, "the menu run")
        if report.get("scene") != "MenuScene":
            raise Failure("the page ended its menu run in %s, not MenuScene" % report.get("scene"))
        page_shot = os.path.join(workdir, "menu-page.png")
        first.driver.save_screenshot(page_shot)
        spread, difference = compare_pictures(page_shot, native_shot)
        print("browser test: menu drawn (grey spread %.1f, %.1f from the native frame) in %.0f s"
              % (spread, difference, time.monotonic() - started))

        # 2. Level 0 won by its script, from a fresh record; a small canvas, since the browser here
        # draws in software and the picture does not change how the level plays.
        started = time.monotonic()
        player = Browser(workdir, "play", *PLAY_SIZE)
        browsers.append(player)
        state = player.run(url + "?fixed=1&sound=0&level=0&script=level0_win", WIN_SECONDS)
        report = ended_well(state, "the level 0 script")
        if report.get("outcome") != "win":
            raise Failure("level 0's script did not win in the page: outcome %s, errors %s"
                          % (json.dumps(report.get("outcome")), report.get("errors")))
        gold = report["save"]["gold"]
        if gold <= 0:
            raise Failure("the win in the page paid no gold")
        player.wait_for_storage()
        print("browser test: level 0 won in the page, %s gold, in %.0f s" % (gold, time.monotonic() - started))

        # 3. A reload reads the record back from the browser's storage.
        started = time.monotonic()
        state = player.run(url + "?fixed=1&sound=0&seconds=1", PAGE_START_SECONDS)
        report = ended_well(state, "the run after the reload")
        if report["save"]["gold"] != gold:
            raise Failure("after a reload the save holds %s gold, not the %s the win paid"
                          % (report["save"]["gold"], gold))
        print("browser test: after a reload the save still holds the %s gold (%.0f s)"
              % (gold, time.monotonic() - started))
    except Failure as e:
        print("browser test: FAIL: %s" % e, file=sys.stderr)
        return 1
    finally:
        for b in browsers:
            b.close()
        server.kill()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
