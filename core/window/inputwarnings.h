// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/numbers/numbertext.h"

#include <QString>

// What the warnings about the input boxes and the area say.

/// A text as a warning quotes it, between guillemets: characters a reader cannot see
/// (control and format characters such as zero-width spaces and direction marks, blanks
/// other than the plain one) show as codes such as ⟨U+200B⟩, and so does a combining mark
/// with no character shown before it to sit on (at the start, or after a code); a text of
/// more than 40 characters is cut after the 40th with an ellipsis.
QString quotedText(const QString &text);

/// The title of a warning about a text box.
QString inputProblemTitle();

/// What is wrong with the text of the box that holds the named quantity.
QString inputProblemText(const QString &quantity, const QString &text, ConversionError error);

/// Why an edit of the box that holds the named quantity was refused: the box would have
/// held length characters, more than the longest text it takes.
QString inputTooLongText(const QString &quantity, qsizetype length, qsizetype longest);

/// The title of the warning about an area that is not shown.
QString areaProblemTitle();
