// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/graphdocument.h"
#include "core/document/graphreader.h"

#include <QFrame>
#include <QPointer>

class QLabel;

#include <optional>
#include <utility>

/// The canvas control: a framed drawing area that shows a document's picture, repainting
/// when it changes. Covering, resizing or minimising the window loses nothing. It says the
/// size and device pixel ratio of its drawing area (areaChanged()) whenever they may have
/// changed and before the document changes, so that whoever owns the document keeps the
/// picture at them. With the keyboard focus its frame takes the highlight colour; the drawing
/// area is left as drawn. Screen readers meet it as a graphic, which AT-SPI shows as an
/// image.
///
/// Over the drawing area a readout beside the pointer gives the world coordinates under it;
/// near the last graph's curve it follows the curve with a marker on it, and near a notable
/// point it snaps to the point and names it. With the focus, the arrow keys move the same
/// marker along the curve (a trace), and screen readers hear the readout as the canvas's
/// description. Neither the readout nor the marker is part of the picture: they are painted
/// over it, and nothing copied, saved or printed holds them.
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

    /// What the readout says now; empty while it is hidden.
    QString readoutText() const;

    /// Whether the keyboard trace is on: what screen readers hear of the canvas is then the
    /// readout.
    bool tracing() const { return m_tracing; }

signals:
    /// The drawing area is area logical pixels at devicePixelRatio: the document's picture
    /// is to be kept at them.
    void areaChanged(QSize area, qreal devicePixelRatio);
    /// Screen readers were told that the canvas now says text: the readout after a move
    /// of the trace, or its own description once the trace ends.
    void announced(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    // What reads the last graph's values off the drawing area as it is now.
    GraphReader reader() const;
    // Moves the keyboard trace as key asks; false for a key the trace does not take.
    bool traceKey(int key, bool shifted);
    // Shows place: the readout beside anchor, a point of the widget, and the marker.
    void showReadout(const ReadoutPlace &place, QPoint anchor);
    // Hides the readout and the marker.
    void hideReadout();
    // Reads the graph again where the pointer or the trace is, after the graphs changed.
    void readAgain();
    // Tells screen readers that what they hear of the canvas changed.
    void announce();
    // The rectangle, in the widget's logical pixels, that the marker at pixel paints in.
    QRect markerRect(QPoint pixel) const;
    // Paints the marker over the picture.
    void paintMarker(QPainter &painter, QPoint pixel) const;

    QPointer<const GraphDocument> m_document;
    // The readout beside the pointer or the trace; hidden while neither is shown.
    QLabel *m_readout = nullptr;
    // What is shown, while the readout is.
    std::optional<ReadoutPlace> m_place;
    // The pointer over the drawing area, in the area's pixels; nullopt while it is away.
    std::optional<QPoint> m_pointer;
    // Where the pointer stood when a context menu put the readout away: it shows again only
    // once the pointer moves from there.
    std::optional<QPoint> m_putAwayAt;
    // The keyboard trace: whether it is on, the curve it follows and its column.
    bool m_tracing = false;
    int m_traceCurve = 0;
    int m_traceColumn = 0;
    // The drawing area and device pixel ratio last reported; nothing before the first.
    std::optional<std::pair<QSize, qreal>> m_reported;
};
