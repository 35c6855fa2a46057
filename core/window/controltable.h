// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/window/fonts.h"

#include <QRect>
#include <QSize>

class QWidget;

/// A rectangle of a window's layout in twips: 1/1440 inch, 15 to a logical pixel at 96 dpi.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// One row of a window's layout table: a control, where it stands and what it shows.
/// Texts are UTF-8.
struct ControlSpec {
    enum Kind { Label, TextBox, Button, Canvas };
    enum Alignment { Left, Centred };
    /// What a control is for in a program's window: an input box (read by the quantity it
    /// holds), the box that shows the area, or the button of a command.
    enum Role { Plain, Input, Result, GraphCommand, AreaCommand, ExitCommand };

    const char *name = "";
    Kind kind = Label;
    Role role = Plain;
    /// Labels and buttons: the caption.
    const char *caption = "";
    /// Text boxes: the quantity held, by which the program takes an input's value and
    /// warnings name the box.
    const char *quantity = "";
    Twips place{};
    FontSpec font{};
    Alignment alignment = Left;
    /// Text boxes: what a screen reader calls the box, and where its quantity stands.
    const char *accessibleName = "";
    const char *accessibleDescription = "";
};

/// A rectangle in twips as logical pixels, each edge rounded to the nearest pixel.
QRect twipsToPixels(const Twips &twips);

/// The size of a client area in twips as logical pixels.
QSize twipsToPixels(QSize twips);

/// Creates the control a row describes, named, placed and with its font, as a child of
/// parent. Labels start their caption at the top edge and break it at blanks; text boxes
/// take a paste whole, up to longestBoxText characters, and refuse with a warning any edit
/// that would leave them longer; buttons are never the window's default button; the canvas
/// is a Picture that screen readers call «График».
QWidget *createControl(const ControlSpec &spec, QWidget *parent);

/// The most characters a user may put into a text box: far more than any number needs, and
/// few enough that the box lays them out and draws them in a blink.
inline constexpr qsizetype longestBoxText = 100'000;

/// The property of a text box that holds its quantity, as warnings name it.
inline constexpr const char *quantityProperty = "quantity";
