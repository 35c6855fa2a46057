# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven through its DevTools protocol, and a static web server for the
browser build's folder, both on 127.0.0.1."""

import base64
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


class Server:
    """Serves a folder on 127.0.0.1 at a free port, as `python3 -m http.server` does, and
    sends a file's precompressed copy (FILE.br, FILE.gz) where the browser takes its
    encoding, as nginx's gzip_static does. It counts the bytes it sends; it can stop
    answering (offline), and refuse chosen files."""

    def __init__(self, folder, encodings=("br", "gzip")):
        self.folder = folder
        self.encodings = encodings
        self.offline = False
        self.refused = set()  # paths (as "/name") answered with 503
        self.sent = 0
        self.lock = threading.Lock()
        handler = functools.partial(QuietHandler, self, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def count(self, size):
        with self.lock:
            self.sent += size

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class CountingWriter:
    def __init__(self, stream, server):
        self.stream = stream
        self.server = server

    def write(self, data):
        self.server.count(len(data))
        return self.stream.write(data)

    def __getattr__(self, name):
        return getattr(self.stream, name)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    SUFFIXES = {"br": ".br", "gzip": ".gz"}
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm",
                             ".webmanifest": "application/manifest+json",
                             ".js": "text/javascript", ".svg": "image/svg+xml"})

    def __init__(self, server, *args, **kwargs):
        self.owner = server
        super().__init__(*args, **kwargs)

    def setup(self):
        super().setup()
        self.wfile = CountingWriter(self.wfile, self.owner)

    def handle_one_request(self):
        if self.owner.offline:
            # No answer at all, as when the network is gone.
            self.close_connection = True
            self.rfile.readline()
            return
        super().handle_one_request()

    def send_head(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path in self.owner.refused:
            self.send_error(503, "Refused by the test")
            return None
        local = self.translate_path(self.path)
        accepted = [e.strip().split(";")[0] for e in self.headers.get("Accept-Encoding", "").split(",")]
        if os.path.isfile(local):
            for encoding in self.owner.encodings:
                if encoding in accepted and os.path.isfile(local + self.SUFFIXES[encoding]):
                    body = open(local + self.SUFFIXES[encoding], "rb")
                    size = os.fstat(body.fileno()).st_size
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(local))
                    self.send_header("Content-Encoding", encoding)
                    self.send_header("Content-Length", str(size))
                    self.send_header("Vary", "Accept-Encoding")
                    self.send_header("Last-Modified",
                                     self.date_time_string(int(os.path.getmtime(local))))
                    self.end_headers()
                    return body
        return super().send_head()

    def log_message(self, format, *args):
        pass


class Chromium:
    """One headless Chromium with a fresh profile, and one page in it."""

    def __init__(self, language="en-US", width=1024, height=768):
        self.profile = tempfile.mkdtemp(prefix="calculusplots-chromium-")
        command = [
            shutil.which("chromium") or "/usr/bin/chromium",
            "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--user-data-dir=" + self.profile,
            "--remote-debugging-port=0", "--lang=" + language,
            "--accept-lang=" + language,
            # WebGL, which Qt paints with, on the processor.
            "--enable-unsafe-swiftshader",
            "--window-size=%d,%d" % (width, height),
            "about:blank",
        ]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        environment = dict(os.environ, LANGUAGE=language.replace("-", "_"),
                           LANG=language.replace("-", "_") + ".UTF-8")
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        env=environment)
        self.log = []
        port = None
        deadline = time.monotonic() + 30
        while port is None:
            line = self.process.stderr.readline().decode(errors="replace")
            if not line:
                raise RuntimeError("chromium ended: " + "".join(self.log))
            self.log.append(line)
            found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if found:
                port = int(found.group(1))
            if time.monotonic() > deadline:
                raise RuntimeError("chromium gave no DevTools address")
        threading.Thread(target=self._drain, daemon=True).start()
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as answer:
            pages = [t for t in json.load(answer) if t["type"] == "page"]
        self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"],
                                                  timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.console = []
        self.errors = []  # what the page threw and left uncaught, and its console's errors
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.send("Emulation.setFocusEmulationEnabled", enabled=True)

    def _drain(self):
        for line in self.process.stderr:
            self.log.append(line.decode(errors="replace"))

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._event(message)

    def _event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", "")))
                            for a in message["params"]["args"])
            self.console.append(text)
            if message["params"]["type"] in ("error", "assert"):
                self.errors.append("console error: " + text)
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + json.dumps(details))
            self.errors.append("exception: %s %s" % (
                details.get("text", ""),
                details.get("exception", {}).get("description", "").split("\n")[0]))
        else:
            self.events.append(message)

    def page_errors(self):
        """What the page threw and its console reported as errors, up to now: the events
        sent before a last, empty round trip are read first."""
        self.send("Runtime.evaluate", expression="0")
        return list(self.errors)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # the page is still loading
            if value:
                return value
            time.sleep(0.1)
        raise TimeoutError(expression)

    def screenshot(self, path, clip=None):
        params = {"format": "png"}
        if clip:
            params["clip"] = dict(zip(("x", "y", "width", "height"), clip), scale=1)
        data = self.send("Page.captureScreenshot", **params)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


# Keys that are not characters: DevTools key, code and Windows key code.
SPECIAL_KEYS = {
    "Tab": ("Tab", 9), "Enter": ("Enter", 13), "Backspace": ("Backspace", 8),
    "Escape": ("Escape", 27), " ": ("Space", 32), "Home": ("Home", 36), "End": ("End", 35),
    "ArrowDown": ("ArrowDown", 40), "ArrowUp": ("ArrowUp", 38),
    "ArrowLeft": ("ArrowLeft", 37), "ArrowRight": ("ArrowRight", 39),
    "PageUp": ("PageUp", 33), "PageDown": ("PageDown", 34),
}


class Page:
    """What a user does on the page: clicks at window coordinates, keys and typed text."""

    def __init__(self, chromium):
        self.chromium = chromium

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.chromium.send("Input.dispatchMouseEvent", type=kind, x=x, y=y,
                               button="left", clickCount=1)

    def key(self, key, modifiers=0):
        """A key press and release; modifiers as DevTools counts them (2 is Control)."""
        if key in SPECIAL_KEYS:
            code, number = SPECIAL_KEYS[key]
            text = "\r" if key == "Enter" else (" " if key == " " else "")
        elif len(key) == 1:
            upper = key.upper()
            code = ("Key" + upper) if "A" <= upper <= "Z" else ""
            number = ord(upper) if upper.isascii() and upper.isalnum() else 0
            text = "" if modifiers else key
        else:
            raise ValueError(key)
        down = dict(key=key, code=code, windowsVirtualKeyCode=number, modifiers=modifiers)
        if text:
            self.chromium.send("Input.dispatchKeyEvent", type="keyDown", text=text, **down)
        else:
            self.chromium.send("Input.dispatchKeyEvent", type="rawKeyDown", **down)
        self.chromium.send("Input.dispatchKeyEvent", type="keyUp", **down)

    def type(self, text):
        for character in text:
            self.key(character)
