// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/graphdocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

/// The work file: the kept graphs of a window and the texts of its input boxes, kept to be
/// opened again (docs/workfile.md). UTF-8 JSON, written in a fixed order by data() and read
/// back only through Qt's QJsonDocument by read(); every single is written as the shortest
/// text that reads back to it, as a JSON string, and read with TextToSingle in the C
/// locale, so that it comes back bit for bit.
namespace workfile {

/// The version of the format written, and the newest read. A version reads the files of
/// every version up to its own; a file of a later version is refused as made by a newer
/// program.
inline constexpr int version = 1;

/// The most graphs a work file holds.
inline constexpr std::size_t largestGraphCount = 10'000;

/// What one program's work files are.
struct Format {
    /// The program's command: the name its files give in "format", and their extension.
    QString program;
    /// The commands of every program that writes work files, so that a file of another one
    /// is refused with that program's name.
    QStringList programs;
    /// The quantities of the program's input boxes, in the order its files list them.
    QStringList quantities;
    /// The longest text an input box takes.
    qsizetype longestBoxText = 0;
};

/// The work of a window: the texts of its input boxes, in the order of Format::quantities,
/// and its kept graphs, oldest first.
struct Work {
    QStringList boxes;
    std::vector<KeptGraph> graphs;

    friend bool operator==(const Work &, const Work &) = default;
};

/// The outcome of writing or reading: the file's bytes or the work, or why there are none,
/// in Russian words for the user.
struct Writing {
    QByteArray data;
    QString refusal;
};
struct Reading {
    std::optional<Work> work;
    QString refusal;
};

/// The extension of the program's work files, without the dot: its command.
QString suffixOf(const Format &format);

/// The size in bytes beyond which a file is refused before it is read: more than the
/// largest file of largestGraphCount graphs and input boxes full to the brim that data()
/// writes, with room for the same file indented otherwise.
qint64 largestFileSize(const Format &format);

/// The file's bytes for work; refused when it holds more than largestGraphCount graphs.
Writing data(const Format &format, const Work &work);

/// The work in a file's bytes, or why they hold none that the program can open: not JSON,
/// cut short, another program's file or a later version's, a box text or a value missing,
/// a value that the graph command would refuse (not a number, beyond the single range),
/// more graphs than a file holds. Nothing of a refused file is taken.
Reading read(const Format &format, const QByteArray &data);

/// The work in the file at path, as read() reads its bytes; refused when there is no such
/// file, it is a folder or may not be read, or it is larger than largestFileSize(), before
/// it is read whole.
Reading readFile(const Format &format, const QString &path);

} // namespace workfile
