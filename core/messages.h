// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbertext.h"

#include <QString>

class QWidget;

/// Shows a modal warning with plain text (nothing in it is read as markup) and waits
/// until the user closes it.
void showWarning(QWidget *parent, const QString &title, const QString &text);

/// The title of a warning about a text box.
QString inputProblemTitle();

/// What is wrong with the text of the box that holds the named quantity.
QString inputProblemText(const QString &quantity, const QString &text, ConversionError error);

/// The title and text of the warning about an area beyond the single range.
QString areaProblemTitle();
QString areaOverflowText();
