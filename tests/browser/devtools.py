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
    """Serves a folder on 127.0.0.1 at a free port, as `python3 -m http.server` does."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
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
            self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                         for a in message["params"]["args"]))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"]))
        else:
            self.events.append(message)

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
