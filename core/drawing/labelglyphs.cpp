// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/labelglyphs.h"

#include "core/drawing/canvas.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>

namespace {

// What a label's image is drawn from.
struct Label {
    QString text;
    QFont font;
    qreal ratio = 1.0;
    QPointF baseline;
    QSize size;

    friend bool operator==(const Label &a, const Label &b)
    {
        return a.text == b.text && a.ratio == b.ratio && a.baseline == b.baseline &&
               a.size == b.size && a.font == b.font;
    }
    friend size_t qHash(const Label &label, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, label.text, label.font, label.ratio, label.baseline.x(),
                          label.baseline.y(), label.size.width(), label.size.height());
    }
};

// The labels drawn so far. They go with the application, before Qt's own font caches, which
// the fonts they hold refer to.
QHash<Label, QImage> *drawnLabels = nullptr;

void forgetLabels()
{
    delete drawnLabels;
    drawnLabels = nullptr;
}

QHash<Label, QImage> &labels()
{
    if (!drawnLabels) {
        drawnLabels = new QHash<Label, QImage>;
        qAddPostRoutine(forgetLabels);
    }
    return *drawnLabels;
}

} // namespace

const QImage &labelGlyphs(const QString &text, const QFont &font, qreal devicePixelRatio,
                          QPointF baseline, QSize size)
{
    // The grid's labels are a few dozen texts at a few places: far fewer than this, which
    // keeps the images a few hundred kilobytes at most.
    constexpr qsizetype kept = 512;
    QHash<Label, QImage> &images = labels();
    const Label label{text, font, devicePixelRatio, baseline, size};
    if (const auto found = images.constFind(label); found != images.constEnd())
        return *found;
    if (images.size() >= kept)
        images.clear();
    QImage glyphs(size, QImage::Format_RGB32);
    glyphs.setDevicePixelRatio(devicePixelRatio);
    glyphs.fill(Canvas::background);
    {
        QPainter painter(&glyphs);
        painter.setPen(QColor(Canvas::foreground));
        painter.setFont(font);
        painter.drawText(baseline / devicePixelRatio, text);
    }
    return *images.insert(label, std::move(glyphs));
}
