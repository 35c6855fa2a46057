// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <vector>

class GraphDocument;
class Picture;
class QAction;
class QByteArray;
class QLineEdit;
class QMimeData;
class QWidget;
class Solution;
struct ProgramInfo;

namespace graphexport {
enum class Format;
struct Page;
} // namespace graphexport

namespace workfile {
struct Format;
struct Reading;
struct Writing;
} // namespace workfile

/// The canvas's commands, which take the graph out of the window or change what the canvas
/// shows: copy the picture (Ctrl+C on the canvas) and the last graph's worked solution, save
/// the picture as PNG, SVG or PDF (Ctrl+S) and print it (Ctrl+P), both from anywhere in the
/// window, take the last graph back (Ctrl+Z on the canvas) or every graph, and choose whether
/// the area command shades the figure it measures. They also save the work, every kept graph
/// and the input boxes' texts, in a work file (Ctrl+Shift+S) and open one (Ctrl+O, or a
/// file dropped on the window). They stand in the canvas's context menu, and the solution's
/// copy in the result box's too. Every command reads the window's document;
/// updateActions() offers each one as the document stands.
class CanvasCommands : public QObject {
    Q_OBJECT

public:
    /// The commands of the window of the program, over its canvas, its input boxes (in the
    /// layout's order, each with its quantity), its result box and the document it shows.
    CanvasCommands(const ProgramInfo &program, QWidget *window, Picture *picture,
                   std::vector<QLineEdit *> inputs, QLineEdit *result, GraphDocument *document);

    /// Whether the area command shades the figure it measures, as the user last chose.
    bool shadesFigures() const;

    /// The area command has shown the last graph's area, or its warning: the solution
    /// copied now ends in what the user was shown.
    void offerSolution();

    /// What a saved, copied or printed picture is made of: the picture, its title, what it
    /// says of the last graph and its area, and the worked solution of that area.
    graphexport::Page page() const;

    /// The work as its file holds it: every kept graph, oldest first, and the input boxes'
    /// texts as they stand; or why it cannot be saved.
    workfile::Writing workData() const;

    /// Writes the work into the file at path, as a graph's picture is written, or warns why
    /// it could not.
    void saveWorkAs(const QString &path);

    /// Opens the work that data holds, read from the file (or the page, or the link) that
    /// name names to the user: after asking where the canvas holds more than one graph, its
    /// graphs are drawn as they were saved, the boxes hold the texts saved and the result box
    /// is as at the start. A work that cannot be opened changes nothing and gets a warning
    /// that names name and says why.
    void openWork(const QByteArray &data, const QString &name);

    /// Opens the work file at path, as openWork() opens its bytes; a file that cannot be
    /// read is refused the same way.
    void openWorkFile(const QString &path);

    /// The file a work is saved in, for a name typed: one that ends in the program's
    /// extension, in any case, is kept; one that ends in the extension of another type
    /// (another program's work, a picture, a document) is kept as typed, for the save to
    /// refuse; any other gets the program's extension.
    QString savedWorkName(const QString &typed) const;

signals:
    /// A work was opened: the result box is to show nothing, as at the start.
    void workOpened();

protected:
    // Takes a file dropped on the window as a work to open.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Makes every action, with its keys, in the canvas's menu and the result box's.
    void createActions();
    // Offers the commands that need a graph, and the solution's copy, as the document and
    // the area command stand.
    void updateActions();
    // Opens the canvas's context menu of its commands, as the platform opens menus.
    void offerMenu();

    // Copies the picture onto the clipboard, as the platform's clipboard takes a picture.
    void copyGraph();
    void copySolution();
    void saveGraph();
    // «Сохранить работу…» and «Открыть работу…»: ask for the file as the platform asks.
    void saveWork();
    void openWorkCommand();
    void printGraph();
    void undoGraph();
    void clearGraph();
    void setShading(bool on);

    // Writes the picture into the file at path in the format its extension names, or warns
    // why it could not.
    void saveGraphAs(const QString &path);
    // The picture in the given format, as a saved file holds it; empty when the user
    // stopped the drawing of many graphs.
    QByteArray graphData(graphexport::Format format);
    // The solution for the clipboard, in the formats the platform's clipboard takes.
    static QMimeData *solutionData(const Solution &solution);
    // What the program's work files are.
    workfile::Format workFormat() const;
    // Opens the work read, or warns that the file named name cannot be opened and why.
    void openReading(const workfile::Reading &reading, const QString &name);
    // The save and open dialogs' filter of the program's work files.
    QString workFilter() const;
    // Whether the platform offers printing.
    static bool printingOffered();
    // The PDF file that a print into a file goes to, asked of the user where the print
    // dialog named none; empty when the user cancelled.
    QString printFileName();

    const ProgramInfo &m_program;
    QWidget *m_window = nullptr;
    Picture *m_picture = nullptr;
    std::vector<QLineEdit *> m_inputs;
    QLineEdit *m_result = nullptr;
    GraphDocument *m_document = nullptr;
    // Whether the area command has run since the last graph was kept or taken back.
    bool m_solutionShown = false;
    // Where the last file was saved; empty before the first.
    QString m_saveFolder;
    // Where the last work was saved or opened from; empty before the first.
    QString m_workFolder;
    QAction *m_copySolution = nullptr;
    QAction *m_undoGraph = nullptr;
    QAction *m_clearGraph = nullptr;
    QAction *m_shadeFigure = nullptr;
    // Whether the user was told that the shading choice cannot be kept: once a run, as a
    // program runs one window.
    bool m_toldUnsaved = false;
};
