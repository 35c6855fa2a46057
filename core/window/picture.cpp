// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/picture.h"

#include "core/document/graphdocument.h"
#include "core/drawing/canvas.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>

#include <algorithm>
#include <iterator>

namespace {

// Screen readers meet the canvas as a picture, not as a plain frame: it keeps the name and
// the focus state that it has as a widget, and its description, but for the readout while
// the keyboard traces a curve.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(Picture *picture) : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *picture = static_cast<const Picture *>(widget());
        if (t == QAccessible::Description && picture->tracing())
            return picture->readoutText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    if (className == QLatin1String("Picture") && object && object->isWidgetType())
        return new AccessiblePicture(static_cast<Picture *>(object));
    return nullptr;
}

} // namespace

Picture::Picture(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // Tab and a click give it the focus, for Ctrl+C and the Menu key.
    setFocusPolicy(Qt::StrongFocus);
    // The readout follows the pointer without a button held.
    setMouseTracking(true);
    m_readout = new QLabel(this);
    m_readout->setObjectName(QStringLiteral("Readout"));
    m_readout->setFont(QToolTip::font());
    m_readout->setPalette(QToolTip::palette());
    m_readout->setForegroundRole(QPalette::ToolTipText);
    m_readout->setBackgroundRole(QPalette::ToolTipBase);
    m_readout->setAutoFillBackground(true);
    m_readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_readout->setMargin(2);
    // The pointer stays over the canvas when it passes over the readout.
    m_readout->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_readout->hide();
    static const bool accessibleAsPicture = [] {
        QAccessible::installFactory(accessiblePicture);
        return true;
    }();
    Q_UNUSED(accessibleAsPicture);
}

void Picture::setDocument(const GraphDocument *document)
{
    if (m_document)
        disconnect(m_document.data(), nullptr, this, nullptr);
    m_document = document;
    m_reported.reset();
    if (m_document) {
        // The control's font is the one its tick labels are written in.
        setFont(m_document->scene().labelFont());
        connect(m_document, &GraphDocument::changed, this, qOverload<>(&QWidget::update));
        // The picture changes at the drawing area's size and ratio as they are now.
        connect(m_document, &GraphDocument::aboutToChange, this, &Picture::reportArea);
        // Undo, clear and a new graph move the marker to the last graph at once, or hide it.
        connect(m_document, &GraphDocument::graphsChanged, this, &Picture::readAgain);
    }
    update();
}

void Picture::reportArea()
{
    const std::pair<QSize, qreal> now(areaSize(), devicePixelRatioF());
    if (m_reported == now)
        return;
    m_reported = now;
    emit areaChanged(now.first, now.second);
}

void Picture::keyPressEvent(QKeyEvent *event)
{
    // Shift+F10 opens the context menu as the Menu key does, where the frame's centre is.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        const QPoint centre = rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
        QApplication::sendEvent(this, &menu);
        return;
    }
    // The trace takes its keys alone or with Shift; with Ctrl or Alt they are the window's.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    static constexpr int traceKeys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
                                        Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown,
                                        Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Escape};
    const bool traceKey =
        std::find(std::begin(traceKeys), std::end(traceKeys), event->key()) != std::end(traceKeys);
    const bool shifted = modifiers == Qt::ShiftModifier;
    if (traceKey && (modifiers == Qt::NoModifier || shifted) &&
        this->traceKey(event->key(), shifted)) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool Picture::event(QEvent *event)
{
    // The context menu stands where the readout would: it puts the readout away until the
    // pointer moves on.
    if (event->type() == QEvent::ContextMenu) {
        if (m_pointer)
            m_putAwayAt = contentsRect().topLeft() + *m_pointer;
        m_pointer.reset();
        if (!m_tracing)
            hideReadout();
    }
    return QFrame::event(event);
}

void Picture::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    reportArea();
}

void Picture::paintEvent(QPaintEvent *event)
{
    // The device pixel ratio may have changed with the screen, which no event tells.
    reportArea();
    // The keyboard focus shows as the frame in the highlight colour. The style's own focus
    // indicator would be laid over the drawing area and tint everything drawn. Without the
    // focus, the frame's ground is painted under the style's frame lines, which above a
    // scale factor of 1 cover fewer device pixels than the frame is wide.
    const bool focused = hasFocus();
    {
        QPainter painter(this);
        const QColor ground = palette().color(focused ? QPalette::Highlight : backgroundRole());
        for (const QRect &part : QRegion(rect()).subtracted(contentsRect()))
            painter.fillRect(part, ground);
    }
    if (!focused)
        QFrame::paintEvent(event);
    QPainter painter(this);
    // Only the part asked for is copied: a move of the marker repaints its own area.
    painter.setClipRegion(event->region() & contentsRect());
    if (m_document && !m_document->scene().image().isNull())
        painter.drawImage(contentsRect().topLeft(), m_document->scene().image());
    else
        painter.fillRect(contentsRect(), QColor::fromRgb(Canvas::background));
    if (m_place && m_place->marker)
        paintMarker(painter, *m_place->marker);
}
