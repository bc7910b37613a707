#!/usr/bin/env python3
"""Serves the browser build of the game: only the page's own files, gzip
compressed for browsers that take it, on 127.0.0.1 (or the local network with
--lan, for a phone). Prints the address on stdout once it listens.

Usage: tools/web/serve.py [--dir build-web] [--port 8716] [--lan]
A port of 0, or a busy one, makes the system pick a free port.
"""
import argparse
import gzip
import http.server
import os
import socket
import sys
import threading

# The page and what it loads; nothing else in the build folder is served.
PAGE_FILES = {
    "index.html": "text/html; charset=utf-8",
    "helihaul.js": "text/javascript",
    "helihaul.wasm": "application/wasm",
    "helihaul.data": "application/octet-stream",
    "helihaul-scripts.js": "text/javascript",
    "helihaul-scripts.data": "application/octet-stream",
}
DEFAULT_PORT = 8716
GZIP_LEVEL = 6


class PageHandler(http.server.BaseHTTPRequestHandler):
    page_dir = "."
    compressed = {}  # name -> (mtime, size, gzip bytes)
    lock = threading.Lock()
    quiet = False

    def do_GET(self):
        self.send_page(with_body=True)

    def do_HEAD(self):
        self.send_page(with_body=False)

    def send_page(self, with_body):
        name = self.path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "index.html"
        if name not in PAGE_FILES:
            self.send_error(404, "not part of the page")
            return
        path = os.path.join(self.page_dir, name)
        try:
            stat = os.stat(path)
            with open(path, "rb") as f:
                body = f.read()
        except OSError:
            self.send_error(404, "not built")
            return
        encoding = None
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            body = self.gzipped(name, stat, body)
            encoding = "gzip"
        self.send_response(200)
        self.send_header("Content-Type", PAGE_FILES[name])
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    @classmethod
    def gzipped(cls, name, stat, body):
        key = (stat.st_mtime_ns, stat.st_size)
        with cls.lock:
            cached = cls.compressed.get(name)
            if cached and cached[0] == key:
                return cached[1]
        packed = gzip.compress(body, GZIP_LEVEL, mtime=0)
        with cls.lock:
            cls.compressed[name] = (key, packed)
        return packed

    def log_message(self, fmt, *args):
        if not self.quiet:
            sys.stderr.write("web: %s %s\n" % (self.address_string(), fmt % args))


def lan_addresses():
    """The machine's addresses on the local network, best guess first."""
    found = []
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # no packet is sent; this picks the outgoing interface
            found.append(s.getsockname()[0])
    except OSError:
        pass
    try:
        for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
            if info[4][0] not in found and not info[4][0].startswith("127."):
                found.append(info[4][0])
    except OSError:
        pass
    return found


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build of the game.")
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "..", "build-web"))
    parser.add_argument("--port", type=int, default=DEFAULT_PORT)
    parser.add_argument("--lan", action="store_true", help="listen on the local network too (for a phone)")
    parser.add_argument("--quiet", action="store_true", help="do not log requests")
    args = parser.parse_args()

    page_dir = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(page_dir, "index.html")):
        sys.exit("web: no page in %s (build it with tools/web/build.sh)" % page_dir)
    PageHandler.page_dir = page_dir
    PageHandler.quiet = args.quiet
    host = "0.0.0.0" if args.lan else "127.0.0.1"
    try:
        server = http.server.ThreadingHTTPServer((host, args.port), PageHandler)
    except OSError:
        server = http.server.ThreadingHTTPServer((host, 0), PageHandler)
    # Compressed before the first visit, as a web server would keep them: the
    # first page load then does not wait for seven megabytes to be packed.
    for name in PAGE_FILES:
        path = os.path.join(page_dir, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                PageHandler.gzipped(name, os.stat(path), f.read())
    port = server.server_address[1]
    print("http://127.0.0.1:%d/" % port, flush=True)
    if args.lan:
        for address in lan_addresses():
            print("http://%s:%d/" % (address, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
