// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page folder's files, so that the index and every program open without a
// network after a first visit. One cache holds one version's files whole (web/publish.cmake
// names them): a new version is fetched whole while the old one still serves, then takes its
// place, and the old cache is deleted, so a page never mixes files of two versions. The
// pages name the module with its version, and are asked of the server first, so that an
// online visit finds a new version; without an answer the kept page is shown.
"use strict";

const version = "@version@";
const files = [@files@
];
// The cache's name tells this folder's from those of other folders on the same server.
const prefix = "calculusplots " + self.registration.scope + " ";
const cacheName = prefix + version;
// How long a page waits for the server before the kept one is shown.
const pageTimeout = 4000;

self.addEventListener("install", event => {
    event.waitUntil(caches.open(cacheName).then(cache => Promise.all(files.map(file => {
        // A file that names its version is the same wherever it comes from: the page that
        // loaded the module may have kept it here already, and the browser's own cache may
        // hold it. The others are asked of the server again.
        const versioned = file.includes("?v=");
        const request = new Request(file, { cache: versioned ? "default" : "no-cache" });
        const fetched = () => fetch(request).then(response => {
            if (!response.ok)
                throw new Error(file + ": " + response.status);
            return cache.put(request, response);
        });
        return versioned ? cache.match(request).then(kept => kept || fetched()) : fetched();
    }))).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys().then(names => Promise.all(names
        .filter(name => name.startsWith(prefix) && name !== cacheName)
        .map(name => caches.delete(name)))).then(() => self.clients.claim()));
});

// A page from the server when it answers in time, else the kept one; every other file from
// the cache, else from the server.
function page(request) {
    const fromServer = fetch(new Request(request.url, { cache: "no-cache", credentials: "same-origin" }));
    const kept = () => caches.open(cacheName).then(cache => cache.match(request, { ignoreSearch: true }));
    const late = new Promise(resolve => setTimeout(resolve, pageTimeout));
    return Promise.race([fromServer.then(response => response.ok ? response : kept().then(k => k || response)),
                         late.then(kept)])
        .then(response => response || fromServer)
        .catch(() => kept().then(k => k || Response.error()));
}

self.addEventListener("fetch", event => {
    const request = event.request;
    if (request.method !== "GET" || !request.url.startsWith(self.registration.scope))
        return;
    if (request.mode === "navigate") {
        event.respondWith(page(request));
        return;
    }
    event.respondWith(caches.open(cacheName)
        .then(cache => cache.match(request))
        .then(kept => kept || fetch(request)));
});
