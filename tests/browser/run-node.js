// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a test program of the browser build under node: node run-node.js PROGRAM.js [ARGS...].
// The program's output goes to the standard output and error, and its exit status is node's.
"use strict";
const fs = require("fs");
const path = require("path");

const [program, ...args] = process.argv.slice(2);
const create = require(path.resolve(program));
create({
    arguments: args,
    // The module itself, read here: the runtime would fetch it, which node does only by URL.
    wasmBinary: fs.readFileSync(path.resolve(program).replace(/\.js$/, ".wasm")),
    print: text => process.stdout.write(text + "\n"),
    printErr: text => process.stderr.write(text + "\n"),
    onExit: status => process.exit(status),
    onAbort: what => {
        process.stderr.write(program + " aborted: " + what + "\n");
        process.exit(134);
    },
}).catch(error => {
    process.stderr.write(program + ": " + error + "\n");
    process.exit(1);
});
