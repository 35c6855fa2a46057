// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/export/filetypes.h"
#include "core/window/plotprogram.h"

#include <QWidget>

#include <optional>
#include <vector>

class Picture;
class QAction;
class QLineEdit;

/// The window of any program: the controls of its layout table, named "Form1", and its
/// commands. The graph command reads the input boxes as singles and draws the program's
/// graph over what is drawn; the area command shows the area of the last graph in the
/// result box, or a warning that says why there is none; the exit command ends the
/// program. The canvas's commands take the graph out of the window: copy it, save it as
/// PNG, SVG or PDF, and print it, from the canvas's context menu and by Ctrl+C on the
/// canvas, Ctrl+S and Ctrl+P anywhere in the window. The last graph's worked solution is
/// copied from the context menus of the canvas and of the result box, and saved and
/// printed pages carry it under their caption. Its other commands take the last graph
/// back (also Ctrl+Z on the canvas) or all of them, and choose whether the area command
/// shades the figure it measures.
class FormulaWindow : public QWidget {
    Q_OBJECT

public:
    /// Builds the window of program, laid out left to right whatever the application's
    /// direction. The layout table's order is the keyboard focus order; text boxes are drawn
    /// above the labels they sit in. The layout must hold a canvas, the result box and a
    /// button for each command.
    explicit FormulaWindow(const PlotProgram &program, QWidget *parent = nullptr);

private:
    // The program's commands, as their buttons give them.
    void graphCommand();
    void areaCommand();

    // The numbers in the input boxes, in the layout's order. The first box that does not
    // hold a number within the single range gets a warning naming its quantity, then the
    // focus with its text selected, and nothing is returned: no box's value is taken.
    std::optional<GraphInputs> readInputBoxes();
    // What the area command finds for the last graph: before the first, the area of no
    // figure, 0.
    AreaResult area() const;
    // What the graph now last on the canvas was drawn from; null while nothing is drawn.
    const GraphInputs *lastGraph() const;
    // Tells screen readers what the canvas now shows. The same figure drawn again is
    // announced again, as a user who pressed the button expects to hear something.
    void describeGraph(const QString &description);
    // Shows the area in the result box, or clears it, so that no stale number stands beside
    // a new figure, and shows a warning that says why there is no area.
    void showArea(const AreaResult &result);
    // Says on saved and printed pages what the area command finds for the graph just drawn,
    // in the words the result box or the warning would use; the box is left alone.
    void describePageArea(const AreaResult &result);

    // Where the window stands and how it is framed, as the platform shows windows.
    void frameWindow();
    // The canvas's commands, in its context menu with their keys.
    void addGraphCommands();
    // The result box's context menu: its own editing commands and the solution's copy.
    void addResultCommands();
    // The commands that take graphs back and the shading option, in that menu.
    void addCanvasCommands();
    // Opens the canvas's context menu of its commands, as the platform opens menus.
    void offerGraphMenu();

    // The canvas's commands that take graphs back: the last one, or every one after asking
    // when there is more than one. The boxes are left as they are.
    void undoGraph();
    void clearGraph();
    // Whether the area command shades the figure it measures, remembered for the next run.
    void setShading(bool on);
    // After a graph was drawn or graphs were taken back: the last graph drawn is the one
    // described, measured, solved and taken out, or none; the commands that need a graph
    // follow.
    void followLastGraph();
    // Offers the commands that take graphs back only while a graph is drawn.
    void enableCanvasCommands();
    // The canvas's commands: the picture onto the clipboard as PNG image and SVG drawing;
    // into a file the user picks; onto a printer's page.
    void copyGraph();
    // The last graph's worked solution onto the clipboard, as plain text and as HTML.
    void copySolution();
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
    // The last graph's worked solution as plain text; empty before a graph.
    QString solutionText() const;

    const PlotProgram &m_program;
    std::vector<QLineEdit *> m_inputs; // the input boxes, in the layout's order
    QLineEdit *m_result = nullptr;
    Picture *m_picture = nullptr;
    // Where the last file was saved; empty before the first.
    QString m_saveFolder;
    // The page's line about the last graph's area; empty before a graph.
    QString m_pageArea;
    // The worked solution of the last graph's area, as the area command finds it; nothing
    // before a graph.
    std::optional<Solution> m_solution;
    // Offered once the area command has shown the last graph's area, so that the solution
    // copied ends in the number the result box shows.
    QAction *m_copySolution = nullptr;
    // The result box's own description, which it holds until an area command shows a solution.
    QString m_resultDescription;
    // The canvas's commands that take graphs back, and the shading option.
    QAction *m_undoGraph = nullptr;
    QAction *m_clearGraph = nullptr;
    QAction *m_shadeFigure = nullptr;
};
