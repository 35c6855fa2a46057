// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for reading work files, with oracles:
// - whatever the bytes, the reader returns a work or a refusal in words, never both;
// - a work read holds a text for every box, no longer than a box takes, at most the most
//   graphs a file holds, and every value a finite single;
// - what the writer makes of a work read reads back as the same work, bit for bit, and
//   is written again as the same bytes.
// The first byte picks the program; the rest is the file.

#include "core/document/workfile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

workfile::Format formatOf(bool crossplot)
{
    return {.program = crossplot ? QStringLiteral("crossplot") : QStringLiteral("areaplot"),
            .programs = {QStringLiteral("areaplot"), QStringLiteral("crossplot")},
            .quantities = crossplot ? QStringList{"a", "b", "c", "k", "m"}
                                    : QStringList{"a", "b", "c", "x0", "xn"},
            .longestBoxText = 100'000};
}

void check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "oracle failed: %s\n", what);
    std::abort();
}

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const workfile::Format format = formatOf(data[0] & 1);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const workfile::Reading reading = workfile::read(format, bytes);
    check(reading.work.has_value() == reading.refusal.isEmpty(), "a work and a refusal");
    if (!reading.work)
        return 0;
    const workfile::Work &work = *reading.work;
    check(work.boxes.size() == format.quantities.size(), "a box without its text");
    for (const QString &text : work.boxes)
        check(text.size() <= format.longestBoxText, "a box text longer than a box takes");
    check(work.graphs.size() <= workfile::largestGraphCount, "more graphs than a file holds");
    for (const KeptGraph &graph : work.graphs)
        for (const QString &quantity : format.quantities) {
            const std::optional<float> value = graph.inputs.find(quantity);
            check(value && std::isfinite(*value), "a value that is no finite single");
        }

    const workfile::Writing writing = workfile::data(format, work);
    check(writing.refusal.isEmpty(), "a work read that is not written");
    const workfile::Reading again = workfile::read(format, writing.data);
    check(again.work.has_value(), "a written work that is not read");
    check(again.work->boxes == work.boxes, "the boxes read back otherwise");
    check(again.work->graphs.size() == work.graphs.size(), "another number of graphs");
    for (std::size_t i = 0; i < work.graphs.size(); ++i) {
        check(again.work->graphs[i].shaded == work.graphs[i].shaded, "another shading");
        for (const QString &quantity : format.quantities)
            check(sameBits(*again.work->graphs[i].inputs.find(quantity),
                           *work.graphs[i].inputs.find(quantity)),
                  "a value read back as another single");
    }
    check(workfile::data(format, *again.work).data == writing.data, "written otherwise again");
    return 0;
}
