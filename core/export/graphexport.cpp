// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/graphexport.h"

#include "core/drawing/picture.h"
#include "core/drawing/vectorcanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextOption>

#include <algorithm>

namespace graphexport {

namespace {

// The resolution the tick labels are drawn at on the canvas: the backing image's.
int labelDotsPerInch(const Picture &picture)
{
    const QImage &image = picture.image();
    return image.isNull() ? QImage(1, 1, QImage::Format_RGB32).logicalDpiY()
                          : image.logicalDpiY();
}

// Draws every graph on the canvas into painter, in the drawing area's pixel coordinates.
void drawPicture(QPainter &painter, const Picture &picture)
{
    VectorCanvas canvas(painter, picture.areaSize(), picture.font(), labelDotsPerInch(picture));
    picture.replay(canvas);
}

} // namespace

std::optional<Format> formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

QString suffixOf(Format format)
{
    switch (format) {
    case Format::Png:
        return QStringLiteral("png");
    case Format::Svg:
        return QStringLiteral("svg");
    case Format::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

QByteArray pngData(const Picture &picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.shownImage().save(&buffer, "PNG");
    return data;
}

QByteArray svgData(const Picture &picture, const QString &title, const QString &description)
{
    QByteArray data;
    QBuffer buffer(&data);
    const QSize area = picture.areaSize();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(area);
    generator.setViewBox(QRect(QPoint(0, 0), area));
    generator.setResolution(labelDotsPerInch(picture));
    generator.setTitle(title);
    generator.setDescription(description);
    QPainter painter(&generator);
    drawPicture(painter, picture);
    painter.end();
    return data;
}

bool paintPage(QPagedPaintDevice &device, const Picture &picture, const QString &caption)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int dpi = device.logicalDpiY();
    const QRectF page(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(dpi).size()));
    // The caption in the window's font at 12 points, wrapped to the page's width.
    QFont font = picture.window()->font();
    font.setPointSizeF(12.0);
    painter.setFont(font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QRectF captionSize =
        caption.isEmpty() ? QRectF()
                          : painter.boundingRect(QRectF(0, 0, page.width(), page.height()),
                                                 caption, wrapping);
    const double gap = caption.isEmpty() ? 0.0 : dpi / 4.0; // a quarter inch
    // The graph as large as fits above the caption, the two together centred on the page.
    const QSizeF area(picture.areaSize());
    const double room = std::max(page.height() - captionSize.height() - gap, 1.0);
    const double scale = std::min(page.width() / area.width(), room / area.height());
    const QSizeF graph = area * scale;
    const double top =
        page.top() + (page.height() - graph.height() - gap - captionSize.height()) / 2.0;
    const QPointF corner(page.left() + (page.width() - graph.width()) / 2.0, top);
    painter.save();
    painter.translate(corner);
    painter.scale(scale, scale);
    drawPicture(painter, picture);
    painter.restore();
    if (!caption.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(page.left(), top + graph.height() + gap, page.width(),
                                captionSize.height()),
                         caption, wrapping);
    }
    return painter.end();
}

QByteArray pdfData(const Picture &picture, const QString &title, const QString &caption)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    paintPage(writer, picture, caption);
    buffer.close();
    return data;
}

std::optional<QString> writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // Unbuffered, so that a write the file system cuts short (a full disk, a file size
    // limit) is seen here: a buffered one would be flushed on commit, where a short write
    // is not an error, and the cut file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("файл нельзя создать в этой папке (%1)").arg(file.errorString());
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("файл не записан до конца, возможно, на диске нет места (%1)")
            .arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("файл не записан, возможно, на диске нет места (%1)")
            .arg(file.errorString());
    return std::nullopt;
}

} // namespace graphexport
