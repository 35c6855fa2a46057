// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/export/page.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

/// The types a graph is saved in, one row each: everything the save dialog, the detection of
/// a type by its extension, the writing and the warnings know of a type comes from it.
namespace graphexport {

enum class Format { Png, Svg, Pdf };

/// One type a graph is saved in.
struct FileType {
    Format format;
    /// The extension, in lower case and without the dot.
    const char *suffix;
    /// The save dialog's choice of this type, in UTF-8.
    const char *filter;
    /// The file's data; empty when progress stopped it.
    QByteArray (*data)(const Page &page, const Progress &progress);
};

/// Every type, in the order the save dialog offers them; the first is chosen at first.
std::span<const FileType> fileTypes();

/// The row of a format.
const FileType &fileType(Format format);

/// The format a file name asks for by its extension, in any case; nullopt for any other.
std::optional<Format> formatOf(const QString &fileName);

/// The extension of a format, without the dot.
QString suffixOf(Format format);

/// Whether a name's extension asks for a type: one of the saved types, or a picture or
/// document type a user may ask for by its extension that is not saved here (.jpg, .bmp,
/// …), which is refused rather than saved as, say, "graph.jpg.png".
bool namesAType(const QString &name);

/// The file a name typed in the save dialog stands for, with the given type chosen there.
/// A name that ends in the extension of a format keeps it, and that format is saved; one
/// that ends in the extension of another picture or document type (.jpg, .bmp, …) is kept
/// as typed, for the save to refuse. Any other name, one with a period in it too
/// ("парабола a=1.5", "g."), gets the chosen type's extension, after its last period if it
/// ends in one.
QString savedFileName(const QString &typed, Format chosen);

/// The name typed in a system's save dialog, from the name the dialog returns with the
/// given type chosen. Windows' dialog adds the chosen type's extension also to a name that
/// already ends in another type's ("graph.svg" with PNG chosen comes back as
/// "graph.svg.png"); that addition is taken off, so that the extension typed decides. Any
/// other name comes back as it is.
QString withoutAddedSuffix(const QString &returned, Format chosen);

/// The save dialog's choices of type, in the order of fileTypes().
QStringList saveFilters();

/// The type of the filter chosen, the first type where it is none of them.
Format formatOfFilter(const QString &filter);

/// The name a saved graph of the program with the given command is offered under: the
/// command, with the extension of format.
QString suggestedName(const QString &command, Format format);

/// The reason for a file name whose extension, suffix, names none of the formats.
QString unknownExtensionReason(const QString &suffix);

} // namespace graphexport
