// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

/// Shows a modal warning with plain text (nothing in it is read as markup). On a desktop it
/// waits until the user closes it; in a browser, which has no nested event loop, it returns
/// at once and the warning stays modal until it is closed.
void showWarning(QWidget *parent, const QString &title, const QString &text);

/// Asks a question that is answered «Да» or «Нет», with «Нет» the default; true for «Да».
bool askQuestion(QWidget *parent, const QString &title, const QString &text);

/// Asks a question answered «Да» or «Нет», as askQuestion does, and calls onYes once the
/// user has answered «Да»; nothing happens on «Нет».
void askYesNo(QWidget *parent, const QString &title, const QString &text,
              const std::function<void()> &onYes);
