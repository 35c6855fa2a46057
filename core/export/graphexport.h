// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/export/page.h"

#include <QByteArray>
#include <QPageLayout>

class QMimeData;
class QPagedPaintDevice;

/// The picture on the canvas, taken out of the window: as the PNG image the canvas shows,
/// and as a vector drawing of the same graphs drawn again (SVG, and a PDF page that also
/// says in words what the graph shows).
namespace graphexport {

/// How a printer set to print into a file lays out its pages: the page, its resolution,
/// how many copies, and whether in greys.
struct PrintSetup {
    QPageLayout layout;
    int dotsPerInch = 1200;
    int copies = 1;
    bool grey = false;
};

/// The drawing area's device pixels as a PNG file.
QByteArray pngData(const Scene &scene);

/// Every graph of the page's picture drawn again as an SVG drawing of the drawing area's
/// size in pixels, with the page's title and its caption as the description; empty when
/// progress stopped it.
QByteArray svgData(const Page &page, const Progress &progress = {});

/// The picture for the clipboard: the PNG image, and the SVG drawing of the graphs drawn so
/// far, made only when a program pasting asks for it.
QMimeData *clipboardData(const Page &page);

/// Paints one page on device: the graph as a vector drawing, centred and as large as fits
/// with its proportions kept, and under it the caption, in the page's font at 12 points,
/// then the worked solution, if any, headed «Решение», at 10 points; as many pages as copies
/// asks, and with grey the graph in greys, for a device that does neither itself (a PDF
/// file). False when the device cannot be painted on, or progress stopped it before the
/// pages were painted.
bool paintPage(QPagedPaintDevice &device, const Page &page, const Progress &progress = {},
               int copies = 1, bool grey = false);

/// That page as a PDF file with the page's title: on A4 with margins of 15 mm, or as setup
/// lays it out, as a printer set to print into a file has it. Empty when progress stopped
/// it.
QByteArray pdfData(const Page &page, const Progress &progress = {});
QByteArray pdfData(const Page &page, const PrintSetup &setup, const Progress &progress = {});

} // namespace graphexport
