#pragma once

#include "fonts.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <optional>
#include <span>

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

/// The window the two programs share: controls placed from a layout table whose order is
/// the keyboard focus order, the graph, area and exit buttons wired up, and the reading of
/// text boxes and the showing of an area with a warning for every failure.
class FormulaWindow : public QWidget {
    Q_OBJECT

protected:
    /// Builds the controls of layout on a client area of clientTwips. The buttons must be
    /// named Command1 (graph), Command4 (area) and Command3 (exit); the canvas Picture1.
    FormulaWindow(std::span<const ControlSpec> layout, QSize clientTwips, QWidget *parent);

    virtual void graphCommand() = 0;
    virtual void areaCommand() = 0;

    /// The values of the five input boxes, Text1 to Text5, all converted before any is
    /// returned. The first box that does not hold a number within the single range gets a
    /// warning naming its quantity and then the focus with its text selected, and nullopt
    /// is returned, so the caller stores nothing.
    std::optional<std::array<float, 5>> readInputBoxes();

    /// Shows an area in Text6; an area beyond the single range gets a warning instead and
    /// Text6 is cleared, so no stale number stands beside a new figure.
    void showArea(std::optional<float> area);

    /// Shows a warning about the area and clears Text6.
    void refuseArea(const QString &text);

    QLineEdit *textBox(const char *name) const;
    Picture *picture() const { return m_picture; }

private:
    Picture *m_picture = nullptr;
    QLineEdit *m_result = nullptr;
};
