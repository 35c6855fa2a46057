// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/captionlabel.h"

#include <QPainter>
#include <QTextLayout>

CaptionLabel::CaptionLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    const QRect room = contentsRect();
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    // The option starts in the application's direction; the label's own decides.
    option.setTextDirection(layoutDirection());
#ifdef Q_OS_WIN
    // Windows' font engine rounds each advance to whole pixels, which moves the formula's
    // line break: the font's own advances break it where it breaks on Linux.
    option.setUseDesignMetrics(true);
#endif
    QTextLayout layout(text(), font());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0.0, top));
        top += line.height();
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, room.topLeft());
}
