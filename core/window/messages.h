// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/numbers/numbertext.h"

#include <QString>

class QWidget;

/// Shows a modal warning with plain text (nothing in it is read as markup) and waits
/// until the user closes it.
void showWarning(QWidget *parent, const QString &title, const QString &text);

/// Asks a question that is answered «Да» or «Нет», with «Нет» the default; true for «Да».
bool askQuestion(QWidget *parent, const QString &title, const QString &text);

/// A text as a warning quotes it, between guillemets: characters a reader cannot see
/// (control and format characters such as zero-width spaces and direction marks, blanks
/// other than the plain one) show as codes such as ⟨U+200B⟩, and so does a combining mark
/// with no character shown before it to sit on (at the start, or after a code); a text of
/// more than 40 characters is cut after the 40th with an ellipsis.
QString quotedText(const QString &text);

/// The largest magnitude a text box accepts, as warnings quote it: 3.4028235e+38, the
/// shortest text that reads as the largest single.
QString largestAcceptedNumber();

/// The title of a warning about a text box.
QString inputProblemTitle();

/// What is wrong with the text of the box that holds the named quantity.
QString inputProblemText(const QString &quantity, const QString &text, ConversionError error);

/// Why an edit of the box that holds the named quantity was refused: the box would have
/// held length characters, more than the longest text it takes.
QString inputTooLongText(const QString &quantity, qsizetype length, qsizetype longest);

/// The title and text of the warning about an area beyond the single range.
QString areaProblemTitle();
QString areaOverflowText();

/// A number in a description of the graph: as the result box shows it, without the blank
/// before a positive one.
QString describedNumber(float value);

/// What the canvas tells a screen reader before the first graph.
QString emptyGraphDescription();

/// The start of every graph's description: the axes and the parabola with its coefficients.
QString parabolaDescription(float a, float b, float c);

/// Where a graph's description says a mark lies that the canvas cannot show: beyond the
/// x axis, with its range.
QString beyondGraphDescription();

/// The canvas's commands, as its context menu names them.
QString copyGraphCommand();
QString saveGraphCommand();
QString printGraphCommand();

/// The title of the save dialog and, where a browser downloads the
/// file, the question which type to save.
QString saveDialogTitle();
QString saveTypeQuestion();

/// The titles of the warnings about saving and printing the graph.
QString saveProblemTitle();
QString printProblemTitle();

/// The question whether to replace the file at path with the graph.
QString replaceFileTitle();
QString replaceFileQuestion(const QString &path);

/// Why the graph was not saved in the file at path.
QString saveProblemText(const QString &path, const QString &reason);

/// Why the graph was not printed.
QString printProblemText();

/// What the dialog says while the graphs are drawn for a file or a printer, and its button
/// that stops it.
QString drawingProgressText();
QString stopText();

/// Why the graph was not printed into the file at path.
QString printToFileProblemText(const QString &path, const QString &reason);

/// The line of a saved or printed page that gives the area, as Text6 shows it.
QString pageAreaText(const QString &area);

/// The caption under the graph on a saved or printed page: what the graph shows, then, on a
/// line of its own, the line about its area, if any.
QString pageCaption(const QString &description, const QString &areaLine);
