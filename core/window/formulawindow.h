// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/export/graphexport.h"
#include "core/window/controltable.h"

#include <QWidget>

#include <array>
#include <optional>
#include <span>

class Picture;
class QLineEdit;
class QPushButton;

/// What an area command finds for the graph it computes from: the area, or why it shows
/// none.
struct AreaResult {
    /// The area; nullopt, or not finite, when it is beyond the single range.
    std::optional<float> area = std::nullopt;
    /// Why there is no area, when that is not the single range.
    QString refusal = {};
};

/// The pieces that both programs' windows are made of, for each window's commands to call
/// in its own order: the controls built from the window's layout table, the input boxes
/// read as singles, the area shown or refused in Text6, and the canvas's description for
/// screen readers. Of its own it offers only the canvas's commands, which take the graph out
/// of the window: copy it, save it as PNG, SVG or PDF, and print it, from the canvas's context
/// menu and by Ctrl+C on the canvas, Ctrl+S and Ctrl+P anywhere in the window.
class FormulaWindow : public QWidget {
    Q_OBJECT

protected:
    /// Builds the controls of layout on a client area of clientTwips, named "Form1", laid
    /// out left to right whatever the application's direction. The table's order is the
    /// keyboard focus order; text boxes are drawn above the labels they sit in. The layout
    /// must hold the input boxes Text1 to Text5, the result box Text6 and the canvas
    /// Picture1.
    FormulaWindow(std::span<const ControlSpec> layout, QSize clientTwips, QWidget *parent);

    QPushButton *button(const char *name) const;
    Picture &picture() const { return *m_picture; }

    /// The numbers in Text1 to Text5. The first box that does not hold a number within the
    /// single range gets a warning naming its quantity, then the focus with its text
    /// selected, and nothing is returned: no box's value is taken.
    std::optional<std::array<float, 5>> readInputBoxes();

    /// Tells screen readers what the canvas now shows. The same figure drawn again is
    /// announced again, as a user who pressed the button expects to hear something.
    void describeGraph(const QString &description);

    /// Shows the area in Text6, or clears it, so that no stale number stands beside a new
    /// figure, and shows a warning that says why there is no area (an area beyond the
    /// single range: the overflow text).
    void showArea(const AreaResult &result);

    /// Says on saved and printed pages what the area command finds for the graph just
    /// drawn, in the words Text6 or the warning would use; Text6 is left alone.
    void describePageArea(const AreaResult &result);

private:
    QLineEdit *textBox(const char *name) const;

    // The canvas's commands: the picture onto the clipboard as PNG image and SVG drawing;
    // into a file the user picks; onto a printer's page.
    void copyGraph();
    void saveGraph();
#ifdef GRAPH_PRINTING
    void printGraph();
#endif
    // Writes the picture into the file at path in the format its extension names, or warns
    // why it could not.
    void saveGraphAs(const QString &path);
    // The picture in the given format, as a saved file holds it; empty when the user
    // stopped the drawing of many graphs.
    QByteArray graphData(graphexport::Format format);
    // What a saved or printed page says under the graph.
    QString caption() const;
    // The title of saved drawings: the program's name and what they show.
    QString drawingTitle() const;

    Picture *m_picture = nullptr;
    QLineEdit *m_result = nullptr;
    QString m_saveFolder; // where the last file was saved; empty before the first
    QString m_pageArea;   // the page's line about the last graph's area; empty before a graph
};
