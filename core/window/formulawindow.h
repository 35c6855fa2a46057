// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <optional>
#include <vector>

class CanvasCommands;
class GraphDocument;
class GraphInputs;
class Picture;
class QLineEdit;
struct AreaResult;
struct PlotProgram;

/// The window of any program: the controls of its layout table, named "Form1", the document
/// of its kept graphs that the canvas shows, and its commands. The graph command reads the
/// input boxes as singles and keeps the program's graph of them, drawn over what is drawn;
/// the area command shows the area of the last graph in the result box, or a warning that
/// says why there is none, and shades its figure when the user asked for that; the exit
/// command ends the program. The canvas's own commands (CanvasCommands) take the graph out
/// of the window and change what the canvas shows.
class FormulaWindow : public QWidget {
    Q_OBJECT

public:
    /// Builds the window of program, laid out left to right whatever the application's
    /// direction. The layout table's order is the keyboard focus order; text boxes are drawn
    /// above the labels they sit in. The layout must hold a canvas, the result box and a
    /// button for each command.
    explicit FormulaWindow(const PlotProgram &program, QWidget *parent = nullptr);
    ~FormulaWindow() override;

    /// Opens the work file at path, as «Открыть работу…» does (CanvasCommands::openWorkFile).
    void openWorkFile(const QString &path);

private:
    // The program's commands, as their buttons give them.
    void graphCommand();
    void areaCommand();

    // The numbers in the input boxes, each under its box's quantity. The first box that does
    // not hold a number within the single range gets a warning naming its quantity, then the
    // focus with its text selected, and nothing is returned: no box's value is taken.
    std::optional<GraphInputs> readInputBoxes();
    // Tells screen readers what the canvas now shows, once graphs were kept or taken back.
    // The same figure drawn again is announced again, as a user who pressed the button
    // expects to hear something.
    void describeGraph();
    // Shows the area in the result box, or clears it, so that no stale number stands beside
    // a new figure, and shows a warning that says why there is no area.
    void showArea(const AreaResult &result);
    // Where the window stands and how it is framed, as the platform shows windows.
    void frameWindow();

    const PlotProgram &m_program;
    GraphDocument *m_document = nullptr;
    std::vector<QLineEdit *> m_inputs; // the input boxes, in the layout's order
    QLineEdit *m_result = nullptr;
    // The result box's own description, which it holds until an area command shows a solution.
    QString m_resultDescription;
    Picture *m_picture = nullptr;
    CanvasCommands *m_commands = nullptr;
};
