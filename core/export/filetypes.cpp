// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/filetypes.h"

#include "core/export/graphexport.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace graphexport {

namespace {

// Maps each format a graph can be saved in to its extension, its dialog filter and the function
// that makes its bytes, and answers questions about file names from that one table. A format is
// found by its value, by a name's extension or by a filter's position, so row order matters:
// filters are listed in it and the first row is the fallback. For a name from a dialog,
// withoutAddedSuffix undoes an appended extension, savedFileName settles the final name, and
// formatOf reads the format back from it. The table is constant, so no call depends on an earlier
// one.
const std::array types{
    FileType{.format = Format::Png,
             .suffix = "png",
             .filter = "Рисунок PNG (*.png)",
             .data = [](const Page &page, const Progress &) { return pngData(page.scene); }},
    FileType{
        .format = Format::Svg,
        .suffix = "svg",
        .filter = "Векторный рисунок SVG (*.svg)",
        .data = [](const Page &page, const Progress &progress) { return svgData(page, progress); }},
    FileType{
        .format = Format::Pdf,
        .suffix = "pdf",
        .filter = "Документ PDF (*.pdf)",
        .data = [](const Page &page, const Progress &progress) { return pdfData(page, progress); }},
};

} // namespace

std::span<const FileType> fileTypes()
{
    return types;
}

// Each Format value needs a row in types: the search result is dereferenced without being compared
// with end().
const FileType &fileType(Format format)
{
    return *std::find_if(types.begin(), types.end(),
                         [format](const FileType &type) { return type.format == format; });
}

std::optional<Format> formatOf(const QString &fileName)
{
    // Only what follows the last period of the file name counts, so "a.png.svg" gives "svg";
    // lowering the case lets ".PNG" match the table's lower-case suffixes.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FileType &type : types) {
        if (suffix == QLatin1String(type.suffix))
            return type.format;
    }
    return std::nullopt;
}

QString suffixOf(Format format)
{
    return QString::fromLatin1(fileType(format).suffix);
}

bool namesAType(const QString &name)
{
    static const QStringList otherTypes{
        QStringLiteral("bmp"),  QStringLiteral("gif"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff"),
        QStringLiteral("webp"), QStringLiteral("eps"), QStringLiteral("ps"),
        QStringLiteral("emf"),  QStringLiteral("wmf"), QStringLiteral("ico")};
    // The optional is tested for holding a value, so Png counts although its enumerator is 0.
    return formatOf(name) || otherTypes.contains(QFileInfo(name).suffix().toLower());
}

QString savedFileName(const QString &typed, Format chosen)
{
    if (namesAType(typed))
        return typed;
    QString name = typed;
    if (!name.endsWith(QLatin1Char('.')))
        name += QLatin1Char('.');
    return name + suffixOf(chosen);
}

QString withoutAddedSuffix(const QString &returned, Format chosen)
{
    const QString added = QLatin1Char('.') + suffixOf(chosen);
    if (!returned.endsWith(added, Qt::CaseInsensitive))
        return returned;
    const QString typed = returned.chopped(added.size());
    // With PNG chosen, "graph.svg.png" becomes "graph.svg" and "graph.jpg.png" becomes
    // "graph.jpg", but "graph.png.png" stays whole, as does "graph.png", whose remainder "graph"
    // names no type.
    if (!namesAType(typed) || formatOf(typed) == chosen)
        return returned;
    return typed;
}

QStringList saveFilters()
{
    QStringList filters;
    for (const FileType &type : types)
        filters << QString::fromUtf8(type.filter);
    return filters;
}

Format formatOfFilter(const QString &filter)
{
    // An unknown filter gives index -1, which max raises to 0, the first row; the index fits types
    // because saveFilters keeps its order.
    return types[std::max<qsizetype>(saveFilters().indexOf(filter), 0)].format;
}

QString suggestedName(const QString &command, Format format)
{
    const QString name = command.isEmpty() ? QStringLiteral("graph") : command;
    return name + QLatin1Char('.') + suffixOf(format);
}

QString unknownExtensionReason(const QString &suffix)
{
    const QString named = suffix.isEmpty()
                              ? QStringLiteral("у имени файла нет расширения")
                              : QStringLiteral("расширение %1 не знакомо")
                                    .arg(QStringLiteral("«.") + suffix + QStringLiteral("»"));
    // The saved types' extensions, as a list in words: ".png, .svg и .pdf".
    QString suffixes;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i > 0)
            suffixes += i + 1 == types.size() ? QStringLiteral(" и ") : QStringLiteral(", ");
        suffixes += QLatin1Char('.') + QLatin1String(types[i].suffix);
    }
    return named + QStringLiteral(": график сохраняется в файлы ") + suffixes;
}

} // namespace graphexport
