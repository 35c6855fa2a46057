// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/captionlabel.h"

#include <QPainter>
#include <QTextLayout>

CaptionLabel::CaptionLabel(const QString &caption, QWidget *parent)
    : QLabel(QString(caption).replace(u'\n', u' '), parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Each line feed was replaced by exactly one blank, so a position in the given caption is also
    // valid in text().
    for (qsizetype i = caption.indexOf(u'\n'); i >= 0; i = caption.indexOf(u'\n', i + 1))
        m_breaks.append(i);
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    const QRect room = contentsRect();
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    // The option starts in the application's direction; the label's own decides.
    option.setTextDirection(layoutDirection());
    // The caption's own breaks stand whatever the font's metrics.
    QString shown = text();
    // One character replaces one, so the later positions still fit. They hold only for the
    // constructor's caption: a different text set afterwards would be broken in the wrong places.
    for (const qsizetype at : std::as_const(m_breaks))
        shown[at] = QChar::LineSeparator;
    QTextLayout layout(shown, font());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0.0;
    // createLine gives an invalid line once the text is used up. The width has to be set before
    // the height is read, as it decides what the line holds.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0.0, top));
        top += line.height();
    }
    layout.endLayout();

    QPainter painter(this);
    // A painter does not follow the label's state by itself, so the disabled colour is picked
    // here.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, room.topLeft());
}
