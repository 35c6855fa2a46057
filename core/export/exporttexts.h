// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the save, print and copy commands say: the save dialog's title and question, the
// question about replacing a file, why a graph was not saved, printed or copied, and the
// caption of a page.

/// The title of the save dialog and, where a browser downloads the
/// file, the question which type to save.
QString saveDialogTitle();
QString saveTypeQuestion();

/// The titles of the warnings about saving and printing the graph.
QString saveProblemTitle();
QString printProblemTitle();

/// The title of the dialog that asks for the file a print goes into.
QString printToFileTitle();

/// The question whether to replace the file at path with the graph.
QString replaceFileTitle();
QString replaceFileQuestion(const QString &path);

/// Why the graph was not saved in the file at path.
QString saveProblemText(const QString &path, const QString &reason);

/// Why the graph was not printed.
QString printProblemText();

/// The title of the warning about copying the graph.
QString copyProblemTitle();

/// Why the graph was not copied onto a browser's clipboard: the browser refused the page
/// the clipboard (refused: no permission, or the page had not the focus), or it has no
/// clipboard that takes a picture.
QString copyProblemText(bool refused);

/// Why there is nothing to print on: the system has no printer.
QString noPrinterText();

/// Why the graph was not printed into the file at path.
QString printToFileProblemText(const QString &path, const QString &reason);

/// The line of a saved or printed page that gives the area, as Text6 shows it.
QString pageAreaText(const QString &area);

/// The caption under the graph on a saved or printed page: what the graph shows, then, on a
/// line of its own, the line about its area, if any.
QString pageCaption(const QString &description, const QString &areaLine);
