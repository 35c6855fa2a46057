// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/export/graphexport.h"
#include "core/window/messages.h"

#include <QGuiApplication>
#include <QStringList>

#include <array>

// What the save commands offer, on every platform.
namespace savechoices {

/// The types a graph is saved in, as the save dialog offers them, in this order.
inline constexpr std::array formats{graphexport::Format::Png, graphexport::Format::Svg,
                                    graphexport::Format::Pdf};

/// The dialog's choices of type, in the order of formats.
inline QStringList filters()
{
    return {pngFilter(), svgFilter(), pdfFilter()};
}

/// The type of the filter chosen, the first where it is none of them.
inline graphexport::Format formatOfFilter(const QString &filter)
{
    return formats[std::max<qsizetype>(filters().indexOf(filter), 0)];
}

/// The name a saved graph is offered under, with the extension of format: the program's
/// own, the last part of its menu entry's id.
inline QString suggestedName(graphexport::Format format)
{
    QString name = QGuiApplication::desktopFileName().section(QLatin1Char('.'), -1);
    if (name.isEmpty())
        name = QStringLiteral("graph");
    return name + QLatin1Char('.') + graphexport::suffixOf(format);
}

} // namespace savechoices
