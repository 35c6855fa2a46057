// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest program with the same window as areaplot: the same controls, fonts and
// places, no logic. Start-up time and memory of the real programs are measured against it.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One row of the table below; rect is in the window's own coordinates, and text goes unused for
// the kinds 'e' and 'c'.
struct Control {
    char kind; // l(abel), e(dit), b(utton), c(anvas)
    QRect rect;
    const char *text;
    const char *family;
    qreal points;
    bool bold;
    bool italic;
};

// clang-format off
const Control controls[] = {
    {'l', {216, 8, 441, 73}, "График квадратичной функции: f(x)=          x^2 +            x +", "Carlito", 20.25, true, true},
    {'e', {360, 40, 49, 33}, "", "Liberation Sans", 14.25, false, false},
    {'e', {480, 40, 57, 33}, "", "Liberation Sans", 14.25, false, false},
    {'e', {584, 40, 57, 33}, "", "Liberation Sans", 14.25, false, false},
    {'b', {136, 584, 137, 65}, "Построить график", "Carlito", 14.25, true, false},
    {'c', {216, 104, 441, 449}, "", "Liberation Sans", 8, false, false},
    {'b', {624, 584, 137, 65}, "ВЫХОД", "Carlito", 14.25, true, false},
    {'l', {24, 344, 41, 25}, "Х0", "PT Serif", 15.75, true, false},
    {'l', {24, 392, 41, 33}, "xn", "PT Serif", 18, true, false},
    {'e', {88, 344, 57, 33}, "", "Liberation Sans", 14.25, false, false},
    {'e', {88, 392, 57, 33}, "", "Liberation Sans", 14.25, false, false},
    {'b', {368, 584, 169, 65}, "Вычислить площадь", "Carlito", 15.75, true, false},
    {'l', {0, 288, 209, 25}, "Границы интегрирования", "Liberation Sans", 12, false, true},
    {'e', {672, 376, 145, 57}, "", "Liberation Sans", 12, true, false},
    {'l', {672, 288, 129, 57}, "Площадь фигуры", "PT Serif", 12, true, true},
};
// clang-format on

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Owns every control created below as its parent; declared after app, so it is destroyed
    // before it.
    QWidget window;
    window.setWindowTitle("Form1");
    // Leaves room around the table: the rightmost control ends at 672 + 145 = 817, the lowest
    // buttons at 584 + 65 = 649.
    window.resize(824, 687);
    // The table's order is also the order Tab follows, since Qt chains widgets as they are
    // created: first the three edits at y 40, then the button at x 136.
    for (const Control &c : controls) {
        QWidget *w = nullptr;
        // The labels hold Cyrillic text, so they are decoded as UTF-8; the family names are plain
        // ASCII, for which Latin-1 is enough.
        const QString text = QString::fromUtf8(c.text);
        switch (c.kind) {
        case 'l': {
            auto *label = new QLabel(text, &window);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            w = label;
            break;
        }
        case 'e':
            w = new QLineEdit(&window);
            break;
        case 'b':
            w = new QPushButton(text, &window);
            break;
        // Takes 'c' and whatever kind has no case of its own, so w is never null when the font and
        // place are set after the switch.
        default: {
            auto *canvas = new QFrame(&window);
            canvas->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            w = canvas;
        }
        }
        QFont font(QString::fromLatin1(c.family));
        // The floating-point setter keeps sizes such as 20.25 and 15.75, which setPointSize()
        // could take only as whole points.
        font.setPointSizeF(c.points);
        font.setBold(c.bold);
        font.setItalic(c.italic);
        w->setFont(font);
        // With no layout in the window, a control stays at this place when the window is resized.
        w->setGeometry(c.rect);
    }
    window.show();
    return app.exec();
}
