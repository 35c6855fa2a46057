// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/window/fonts.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <optional>
#include <span>

class Canvas;
class QLineEdit;
class Picture;

/// One control of a window's layout. Rectangles are in twips (15 to a logical pixel);
/// texts are UTF-8.
struct ControlSpec {
    enum Kind { Label, TextBox, Button, Canvas };
    enum Alignment { Left, Centred };

    Kind kind = Label;
    const char *name = "";
    QRect twips;
    const char *caption = ""; ///< labels and buttons; for text boxes the quantity held
    FontSpec font;
    Alignment alignment = Left;
    const char *accessibleName = "";        ///< text boxes: what a screen reader says
    const char *accessibleDescription = ""; ///< text boxes: where the quantity stands
};

/// Fonts and controls that both windows lay out alike.
namespace SharedLayout {
// clang-format off
inline constexpr FontSpec formulaFont{"Candara", 20.25, true, true};
inline constexpr FontSpec boxFont{"Arial", 14.25};
inline constexpr FontSpec resultFont{"MS Sans Serif", 12, true};
inline constexpr QSize clientTwips{12360, 10305};

inline constexpr ControlSpec graphButton{ControlSpec::Button, "Command1", {2040, 8760, 2055, 975},
                                         "Построить график", {"Candara", 14.25, true}};
inline constexpr ControlSpec exitButton{ControlSpec::Button, "Command3", {9360, 8760, 2055, 975},
                                        "ВЫХОД", {"Candara", 14.25, true}};
inline constexpr ControlSpec areaButton{ControlSpec::Button, "Command4", {5520, 8760, 2535, 975},
                                        "Вычислить площадь", {"Candara", 15.75, true}};
inline constexpr ControlSpec areaCaption{ControlSpec::Label, "Label2", {10080, 4320, 1935, 855},
                                         "Площадь фигуры", {"Cambria", 12, true, true}, ControlSpec::Centred};

inline constexpr const char *parabolaCaption =
    "График квадратичной функции: f(x)=          x^2 +            x +";
// The boxes of the parabola's coefficients; each window places them in its formula.
inline constexpr ControlSpec boxA{ControlSpec::TextBox, "Text1", {}, "a", boxFont, ControlSpec::Left,
                                  "коэффициент a", "коэффициент при x в квадрате в f(x) = a·x² + b·x + c"};
inline constexpr ControlSpec boxB{ControlSpec::TextBox, "Text2", {}, "b", boxFont, ControlSpec::Left,
                                  "коэффициент b", "коэффициент при x в f(x) = a·x² + b·x + c"};
inline constexpr ControlSpec boxC{ControlSpec::TextBox, "Text3", {}, "c", boxFont, ControlSpec::Left,
                                  "коэффициент c", "свободный член в f(x) = a·x² + b·x + c"};
// clang-format on

/// A control of the shared layout at the place a window gives it.
constexpr ControlSpec placed(ControlSpec spec, QRect twips)
{
    spec.twips = twips;
    return spec;
}
} // namespace SharedLayout

/// A rectangle in twips as logical pixels.
QRect twipsToPixels(const QRect &twips);

/// The coefficients of the parabola a·x² + b·x + c that the last graph command stored.
struct Parabola {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

/// The window the two programs share: controls placed from a layout table whose order is
/// the keyboard focus order, the exit button, and the graph command up to the parabola.
/// The graph command reads the five input boxes, all before anything is stored, with a
/// warning for a box that holds no number; stores the parabola and the two further values;
/// draws the grid and the parabola; and leaves the rest of the figure to the program. The
/// canvas's accessible description then says what the command drew.
class FormulaWindow : public QWidget {
    Q_OBJECT

protected:
    /// Builds the controls of layout on a client area of clientTwips. The buttons must be
    /// named Command1 (graph), Command4 (area) and Command3 (exit); the canvas Picture1;
    /// the input boxes Text1 to Text5, the parabola's coefficients first; the result Text6.
    FormulaWindow(std::span<const ControlSpec> layout, QSize clientTwips, QWidget *parent);

    /// Stores the values of Text4 and Text5 that a graph command read.
    virtual void storeValues(float fourth, float fifth) = 0;
    /// Draws the rest of the graph after the grid and the parabola, stores what it finds,
    /// and says in a sentence or two what it drew, for screen readers.
    virtual QString completeGraph(Canvas &canvas) = 0;
    /// Computes and shows the area, from the stored values alone.
    virtual void areaCommand() = 0;

    const Parabola &parabola() const { return m_parabola; }

    /// Shows an area in Text6; an area beyond the single range gets a warning instead and
    /// Text6 is cleared, so no stale number stands beside a new figure.
    void showArea(std::optional<float> area);

    /// Shows a warning about the area and clears Text6.
    void refuseArea(const QString &text);

private:
    void graphCommand();

    // The values of the five input boxes; the first box that does not hold a number
    // within the single range gets a warning naming its quantity and then the focus with
    // its text selected, and nothing is returned.
    std::optional<std::array<float, 5>> readInputBoxes();

    QLineEdit *textBox(const char *name) const;

    // Tells screen readers what the canvas now shows.
    void describeGraph(const QString &description);

    Picture *m_picture = nullptr;
    QLineEdit *m_result = nullptr;
    Parabola m_parabola;
};
