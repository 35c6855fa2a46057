// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

class QFont;
class Scene;
class QMimeData;
class QPageLayout;
class QPagedPaintDevice;

/// The picture on the canvas, taken out of the window: as the PNG image the canvas shows,
/// and as a vector drawing of the same graphs drawn again (SVG, and a PDF page that also
/// says in words what the graph shows).
namespace graphexport {

/// Told, while a vector drawing is made, how many of the picture's graphs are drawn of how
/// many; returns false to stop, and then nothing is made.
using Progress = std::function<bool(std::size_t done, std::size_t total)>;

/// The drawing area's device pixels as a PNG file.
QByteArray pngData(const Scene &scene);

/// Every graph on the canvas drawn again as an SVG drawing of the drawing area's size in
/// pixels, with title and description; empty when progress stopped it.
QByteArray svgData(const Scene &scene, const QString &title, const QString &description,
                   const Progress &progress = {});

/// The picture for the clipboard: the PNG image, and the SVG drawing of the graphs drawn so
/// far, made only when a program pasting asks for it.
QMimeData *clipboardData(const Scene &scene, const QString &title, const QString &description);

/// Paints one page on device: the graph as a vector drawing, centred and as large as fits
/// with its proportions kept, and under it caption, in captionFont at 12 points, then the
/// worked solution, if any, headed «Решение», at 10 points; as many pages as copies asks,
/// and with grey the graph in greys, for a device that does neither itself (a PDF file).
/// False when the device cannot be painted on, or progress stopped it before the pages were
/// painted.
bool paintPage(QPagedPaintDevice &device, const Scene &scene, const QString &caption,
               const QFont &captionFont, const Progress &progress = {},
               const QString &solution = {}, int copies = 1, bool grey = false);

/// That page as a PDF file with the given title, once or as many times as copies, in colour
/// or in greys: on A4 with margins of 15 mm, or on the given page at the given resolution,
/// as a printer set to print into a file has it.
/// Empty when progress stopped it.
QByteArray pdfData(const Scene &scene, const QString &title, const QString &caption,
                   const QFont &captionFont, const Progress &progress = {},
                   const QString &solution = {});
QByteArray pdfData(const Scene &scene, const QString &title, const QString &caption,
                   const QFont &captionFont, const QPageLayout &page, int dotsPerInch,
                   const Progress &progress = {}, const QString &solution = {}, int copies = 1,
                   bool grey = false);

/// Writes data to the file at path through a part file in the same folder that replaces it
/// only when all of it is written, so that a failure leaves whatever was there untouched and
/// nothing beside it. A file that no one may write is kept; a device (a printer's, /dev/full)
/// is written into. Returns why it failed, in Russian words for the user, or nothing when
/// the file is written.
std::optional<QString> writeFile(const QString &path, const QByteArray &data);

/// Called once at start-up: a write beyond the user's file size limit (ulimit -f) then fails
/// in writeFile, with its reason, instead of ending the program.
void prepareFileWriting();

} // namespace graphexport
