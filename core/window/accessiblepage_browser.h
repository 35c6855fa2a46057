// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <emscripten/val.h>

#include <vector>

class GraphDocument;
class QAbstractButton;
class QLineEdit;
class QMessageBox;
class QWidget;
struct PlotProgram;

/// What a screen reader finds of a window in the browser's page, where Qt's browser platform
/// shows the window as one canvas: elements of the page's own, out of sight, that stand for
/// the window's controls and say what they say to a screen reader on the desktop. Each text
/// box is an editable box named by its quantity that shows the box's text and gives the box
/// what is typed into it; each button a button by its caption, which clicks it; each label
/// its text; the result box a read-only box with the shown area and how it was found; the
/// canvas a graphic named «График» with the graph's description. A warning or a question
/// that the program opens is an alert dialog with its title, its text and its buttons, and
/// the window's elements are out of reach while it is open. A live region announces the
/// description of each new graph and each area shown.
class AccessiblePage : public QObject {
public:
    /// Stands for window, the window of program whose graphs document keeps, from its first
    /// showing until it is destroyed.
    AccessiblePage(QWidget *window, const PlotProgram &program, GraphDocument *document);
    ~AccessiblePage() override;

    // What the page's elements report, by the index of the control or the button they stand
    // for.
    void typed(int control, const QString &text);
    void clicked(int control);
    void focused(int control);
    void dialogButtonClicked(int button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        emscripten::val element = emscripten::val::undefined();
    };
    struct Dialog {
        QPointer<QMessageBox> box;
        emscripten::val element = emscripten::val::undefined();
        std::vector<QPointer<QAbstractButton>> buttons;
    };

    void build();
    void addControl(QWidget *widget, emscripten::val element);
    void describeCanvas();
    void announce(const QString &text);
    void announceLater(bool area);
    void openDialog(QMessageBox *box);
    void closeDialog();
    bool hasPageFocus() const;
    // The element that stands for widget, or undefined.
    emscripten::val elementOf(const QWidget *widget) const;

    QWidget *m_window;
    const PlotProgram &m_program;
    GraphDocument *m_document;
    bool m_built = false;
    bool m_graphPending = false;
    bool m_areaPending = false;
    QString m_lastAnnounced;
    std::vector<Control> m_controls;
    QPointer<QLineEdit> m_result;
    QPointer<QWidget> m_canvas;
    Dialog m_dialog;
    emscripten::val m_root = emscripten::val::undefined();
    emscripten::val m_windowGroup = emscripten::val::undefined();
    emscripten::val m_live = emscripten::val::undefined();
};
