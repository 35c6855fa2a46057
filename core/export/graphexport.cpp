// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/graphexport.h"

#include "core/drawing/scene.h"
#include "core/drawing/vectorcanvas.h"

#include <QBuffer>
#include <QFontInfo>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextOption>

#include <algorithm>

namespace graphexport {

namespace {

// The labels' font for a vector drawing: the family the canvas really draws with, so that
// an SVG renderer looks for it, at the size and in the style the scene asks for.
QFont vectorLabelFont(const Scene &scene)
{
    const QFont &labels = scene.labelFont();
    QFont font(QFontInfo(labels).family());
    font.setPointSizeF(labels.pointSizeF());
    font.setBold(labels.bold());
    font.setItalic(labels.italic());
    return font;
}

// Draws every graph of the scene into painter, in the drawing area's pixel coordinates,
// telling progress after each; false, with nothing drawn, when progress says to stop.
bool drawScene(QPainter &painter, const Scene &scene, const Progress &progress, bool grey = false)
{
    VectorCanvas canvas(painter, scene.areaSize(), vectorLabelFont(scene),
                        scene.labelDotsPerInch());
    canvas.setGrey(grey);
    std::size_t done = 0;
    for (const KeptDrawing &drawing : scene.drawings()) {
        drawing.drawInto(canvas);
        if (progress && !progress(++done, scene.drawings().size())) {
            canvas.drop();
            return false;
        }
    }
    return true;
}

QByteArray svgOf(const Scene &scene, const QString &title, const QString &description,
                 const Progress &progress)
{
    QByteArray data;
    QBuffer buffer(&data);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(scene.areaSize());
    generator.setViewBox(QRect(QPoint(0, 0), scene.areaSize()));
    generator.setResolution(scene.labelDotsPerInch());
    generator.setTitle(title);
    generator.setDescription(description);
    QPainter painter(&generator);
    if (!drawScene(painter, scene, progress))
        return {};
    painter.end();
    // The generator gives the size in millimetres, which renderers round to other pixels
    // and pad with a transparent edge: the drawing is as many pixels as the area.
    const qsizetype start = data.indexOf("<svg width=\"");
    const qsizetype viewBox = data.indexOf(" viewBox=\"", start);
    if (start >= 0 && viewBox > start)
        data.replace(start, viewBox - start,
                     QByteArray("<svg width=\"") + QByteArray::number(scene.areaSize().width()) +
                         "\" height=\"" + QByteArray::number(scene.areaSize().height()) + "\"\n");
    return data;
}

const QString svgType = QStringLiteral("image/svg+xml");

// Clipboard data that draws its SVG from the graphs as they were when copied, on demand:
// for a hundred graphs that takes a third of a second, which only a paste should cost.
class GraphMimeData : public QMimeData {
public:
    explicit GraphMimeData(const Page &page)
        : m_scene(page.scene), m_title(page.title), m_description(page.caption)
    {
        setImageData(m_scene.shownImage());
    }

    QStringList formats() const override { return QMimeData::formats() << svgType; }

    bool hasFormat(const QString &type) const override
    {
        return type == svgType || QMimeData::hasFormat(type);
    }

protected:
    QVariant retrieveData(const QString &type, QMetaType metaType) const override
    {
        if (type != svgType)
            return QMimeData::retrieveData(type, metaType);
        if (m_svg.isEmpty())
            m_svg = svgOf(m_scene, m_title, m_description, {});
        return m_svg;
    }

private:
    Scene m_scene;
    QString m_title;
    QString m_description;
    mutable QByteArray m_svg;
};

} // namespace

QByteArray pngData(const Scene &scene)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    scene.shownImage().save(&buffer, "PNG");
    return data;
}

QByteArray svgData(const Page &page, const Progress &progress)
{
    return svgOf(page.scene, page.title, page.caption, progress);
}

QMimeData *clipboardData(const Page &page)
{
    return new GraphMimeData(page);
}

bool paintPage(QPagedPaintDevice &device, const Page &page, const Progress &progress, int copies,
               bool grey)
{
    const Scene &scene = page.scene;
    const QString &caption = page.caption;
    const QString &solution = page.solution;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    copies = std::max(copies, 1);
    const int dpi = device.logicalDpiY();
    const QRectF paper(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(dpi).size()));
    // The caption at 12 points, wrapped to the page's width; the solution under it, its
    // heading in bold and its lines at 10 points, so that the graph keeps its size.
    const QFont font = pageFont(12.0);
    const QFont heading = pageFont(12.0, true);
    const QFont steps = pageFont(10.0);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QRectF bounds(0, 0, paper.width(), paper.height());
    const auto measure = [&](const QFont &with, const QString &text) {
        painter.setFont(with);
        return text.isEmpty() ? 0.0 : painter.boundingRect(bounds, text, wrapping).height();
    };
    const QString solutionHeading = solution.isEmpty() ? QString() : QStringLiteral("Решение");
    const double captionHeight = measure(font, caption);
    const double headingHeight = measure(heading, solutionHeading);
    const double stepsHeight = measure(steps, solution);
    const double solutionGap = solution.isEmpty() ? 0.0 : dpi / 8.0;
    const double textHeight = captionHeight + solutionGap + headingHeight + stepsHeight;
    const double gap = textHeight == 0.0 ? 0.0 : dpi / 4.0; // a quarter inch
    // The graph as large as fits above the text, the two together centred on the page.
    const QSizeF area(scene.areaSize());
    const double room = std::max(paper.height() - textHeight - gap, 1.0);
    const double scale = std::min(paper.width() / area.width(), room / area.height());
    const QSizeF graph = area * scale;
    const double top = paper.top() + (paper.height() - graph.height() - gap - textHeight) / 2.0;
    const QPointF corner(paper.left() + (paper.width() - graph.width()) / 2.0, top);
    const auto write = [&](const QFont &with, const QString &text, double height, double &y) {
        if (text.isEmpty())
            return;
        painter.setFont(with);
        painter.drawText(QRectF(paper.left(), y, paper.width(), height), text, wrapping);
        y += height;
    };
    // Each copy is a page of its own, told as one part of the whole work.
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !device.newPage())
            return false;
        const Progress part = [&](std::size_t done, std::size_t total) {
            return !progress || progress(copy * total + done, copies * total);
        };
        painter.save();
        painter.translate(corner);
        painter.scale(scale, scale);
        const bool drawn = drawScene(painter, scene, part, grey);
        painter.restore();
        if (!drawn)
            return false;
        painter.setPen(Qt::black);
        double y = top + graph.height() + gap;
        write(font, caption, captionHeight, y);
        y += solutionGap;
        write(heading, solutionHeading, headingHeight, y);
        write(steps, solution, stepsHeight, y);
    }
    return painter.end();
}

QByteArray pdfData(const Page &page, const Progress &progress)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);
    // At QPdfWriter's own resolution.
    return pdfData(page, {.layout = a4, .dotsPerInch = 1200}, progress);
}

QByteArray pdfData(const Page &page, const PrintSetup &setup, const Progress &progress)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(page.title);
    writer.setCreator(page.title);
    writer.setResolution(setup.dotsPerInch);
    writer.setPageLayout(setup.layout);
    if (!paintPage(writer, page, progress, setup.copies, setup.grey))
        return {};
    buffer.close();
    return data;
}

} // namespace graphexport
