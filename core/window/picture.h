// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/graphdocument.h"

#include <QFrame>
#include <QPointer>

#include <optional>
#include <utility>

/// The canvas control: a framed drawing area that shows a document's picture, repainting
/// when it changes. Covering, resizing or minimising the window loses nothing. It says the
/// size and device pixel ratio of its drawing area (areaChanged()) whenever they may have
/// changed and before the document changes, so that whoever owns the document keeps the
/// picture at them. With the keyboard focus its frame takes the highlight colour; the drawing
/// area is left as drawn. Screen readers meet it as a graphic, which AT-SPI shows as an
/// image.
class Picture : public QFrame {
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);

    /// Shows document; without one, or once it is deleted, the drawing area is blank.
    void setDocument(const GraphDocument *document);

    /// The document shown; null before one is given.
    const GraphDocument *document() const { return m_document; }

    /// The size of the drawing area inside the frame, in logical pixels.
    QSize areaSize() const { return contentsRect().size(); }

    /// Emits areaChanged() when the drawing area is not as last reported, or not reported to
    /// the document shown yet.
    void reportArea();

signals:
    /// The drawing area is area logical pixels at devicePixelRatio: the document's picture
    /// is to be kept at them.
    void areaChanged(QSize area, qreal devicePixelRatio);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<const GraphDocument> m_document;
    // The drawing area and device pixel ratio last reported; nothing before the first.
    std::optional<std::pair<QSize, qreal>> m_reported;
};
