// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

/// A label's glyphs as the raster canvas blends them: text in font, in the foreground colour
/// on the background, in an image of size device pixels at devicePixelRatio, its baseline's
/// start at baseline device pixels from the image's corner. Each label is drawn once and
/// kept, so that the tick labels every graph writes again cost a look-up.
const QImage &labelGlyphs(const QString &text, const QFont &font, qreal devicePixelRatio,
                          QPointF baseline, QSize size);
