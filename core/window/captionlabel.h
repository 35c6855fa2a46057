// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

/// A label whose plain-text caption starts at its top edge and breaks into lines at blanks
/// where it is wider than the label, and wherever the caption given has a line feed (the
/// label's text() has a blank there), each line as high as the font's ascent and descent
/// with no extra leading between lines. A formula caption's second line thus stands one
/// line below its first, where the boxes laid over it are placed. Only the horizontal part
/// of alignment() counts: a caption always starts at the top. The text runs in the label's
/// layout direction.
class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the caption breaks whatever the font: the line feeds of the caption given.
    QList<qsizetype> m_breaks;
};
