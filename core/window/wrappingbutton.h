// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

/// A push button whose caption breaks into lines at blanks when it is wider than the
/// button, as a caption laid out for a wider font must do; text() stays the caption itself.
/// Enter and keypad Enter press it when it has the focus, as Space does, without making it
/// a default button: Enter elsewhere in the window presses nothing.
class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    explicit WrappingButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
