# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the browser build's page folder loads on a school's line: headless Chromium with
DevTools limiting the connection (20 Mbit/s, 40 ms by default), from a local server that
sends the folder's precompressed files (or none), cold and with the module cached.

For each run, in a fresh browser profile: areaplot's page cold, then crossplot's in the same
browser (its module already there), then areaplot's again (everything kept), and crossplot's
cold in another fresh profile. "Usable" is when the page says its program runs and the
browser has painted two frames since. The bytes are all that the server sent, the service
worker's keeping of the folder included. Several folders (a build before and after a
change) and several encodings are measured side by side: each run visits every folder with
every encoding in turn, so that the machine's load falls on all alike. Prints, for each
folder, the module's size as it is and compressed, and a Markdown table of the medians.

usage: python3 bench/web-load.py --folder build-web/web [--folder OTHER...]
           [--encoding gzip --encoding br|none] [--runs 3] [--megabits 20] [--latency 40]
"""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "browser"))
from devtools import Chromium, Server  # noqa: E402

# Records when the page's body first says that its program runs, and two frames later.
WATCH = """
new MutationObserver((changes, watcher) => {
    if (document.body && document.body.dataset.state === 'running' && !window.usableAt) {
        watcher.disconnect();
        window.runningAt = performance.now();
        requestAnimationFrame(() => requestAnimationFrame(() => {
            window.usableAt = performance.now();
        }));
    }
}).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state'] });
"""


def throttled_browser(options):
    chromium = Chromium()
    chromium.send("Page.addScriptToEvaluateOnNewDocument", source=WATCH)
    chromium.send("Network.enable")
    chromium.send("Network.emulateNetworkConditions", offline=False, latency=options.latency,
                  downloadThroughput=options.megabits * 1e6 / 8,
                  uploadThroughput=options.megabits * 1e6 / 8)
    return chromium


def visit(chromium, server, page):
    """Seconds from navigation to a usable window, and the bytes the server sent meanwhile."""
    before = server.sent
    chromium.send("Page.navigate", url=server.url + page)
    chromium.wait_for("window.usableAt", timeout=120)
    usable = chromium.evaluate("window.usableAt") / 1000
    return usable, server.sent - before


def kept(chromium):
    """Waits until a service worker, where the page has one, keeps the folder."""
    if chromium.evaluate("'serviceWorker' in navigator && "
                         "navigator.serviceWorker.getRegistration().then(r => !!r)"):
        chromium.wait_for("navigator.serviceWorker.ready.then(r => r.active.state === "
                          "'activated')", timeout=120)


def run_once(options, server):
    results = {}
    chromium = throttled_browser(options)
    try:
        results["areaplot, cold"] = visit(chromium, server, "areaplot.html")
        kept(chromium)
        time.sleep(1)
        results["crossplot after areaplot"] = visit(chromium, server, "crossplot.html")
        time.sleep(1)
        results["both pages, on the wire"] = (None, server.sent)
        results["areaplot again, cached"] = visit(chromium, server, "areaplot.html")
    finally:
        chromium.close()
    server.sent = 0
    chromium = throttled_browser(options)
    try:
        results["crossplot, cold"] = visit(chromium, server, "crossplot.html")
    finally:
        chromium.close()
    return results


ENCODINGS = {"br": ("br", "gzip"), "gzip": ("gzip",), "none": ()}


def module_sizes(folder):
    """The module's bytes as it is, and as its .gz and .br copies hold it."""
    module = os.path.join(folder, "calculusplots.wasm")
    return [os.path.getsize(module + suffix) if os.path.exists(module + suffix) else None
            for suffix in ("", ".gz", ".br")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", action="append", required=True)
    parser.add_argument("--encoding", action="append", choices=tuple(ENCODINGS))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--megabits", type=float, default=20)
    parser.add_argument("--latency", type=float, default=40)
    options = parser.parse_args()
    encodings = options.encoding or ["gzip"]
    runs = {(folder, encoding): [] for folder in options.folder for encoding in encodings}
    for _ in range(options.runs):
        for folder, encoding in runs:
            server = Server(folder, encodings=ENCODINGS[encoding])
            try:
                runs[folder, encoding].append(run_once(options, server))
            finally:
                server.close()
    print("%g Mbit/s and %g ms, median of %d runs side by side\n"
          % (options.megabits, options.latency, options.runs))
    for folder in options.folder:
        size, gzipped, brotli = module_sizes(folder)
        print("%s: module %.2f MB, %s gzip, %s brotli\n" % (
            folder, size / 1e6, "%.2f MB" % (gzipped / 1e6) if gzipped else "no",
            "%.2f MB" % (brotli / 1e6) if brotli else "no"))
        print("| visit | " + " | ".join("%s: usable after | on the wire" % e for e in encodings)
              + " |")
        print("| --- |" + " --- | --- |" * len(encodings))
        for name in runs[folder, encodings[0]][0]:
            cells = []
            for encoding in encodings:
                results = runs[folder, encoding]
                times = [r[name][0] for r in results if r[name][0] is not None]
                sizes = [r[name][1] for r in results]
                cells.append("%.2f s" % statistics.median(times) if times else "")
                cells.append("%.2f MB" % (statistics.median(sizes) / 1e6))
            print("| %s | %s |" % (name, " | ".join(cells)))
        print()


if __name__ == "__main__":
    main()
