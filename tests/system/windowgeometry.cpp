// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where a program's window puts its controls, for the tests that drive the real
// program from outside and so must know where to type and click and where to look:
//
//   windowgeometry PROGRAM [X Y]...   (PROGRAM: areaplot, crossplot, ...)
//
// One line per named control, "NAME LEFT TOP WIDTH HEIGHT" in logical pixels of the window's
// client area; then "Picture1.area LEFT TOP WIDTH HEIGHT", the canvas's drawing area inside
// its frame; then for each world point X Y the pixel a graph command draws it at,
// "point X Y LEFT TOP". The window is built offscreen and never seen.

#include "core/document/graphdocument.h"
#include "core/window/fonts.h"
#include "core/window/formulawindow.h"
#include "core/window/picture.h"
#include "plotprograms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

void printRect(const char *name, const QRect &r)
{
    std::printf("%s %d %d %d %d\n", name, r.x(), r.y(), r.width(), r.height());
}

std::optional<double> number(const char *text)
{
    bool ok = false;
    const double value = QString::fromLatin1(text).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString program = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    const PlotProgram *description = plotProgramNamed(program);
    if (!description || argc % 2 != 0) {
        std::fprintf(stderr, "usage: windowgeometry PROGRAM [X Y]...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();

    auto form = std::make_unique<FormulaWindow>(*description);
    form->show();

    for (const QWidget *control : form->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QRect geometry(control->mapTo(form.get(), QPoint(0, 0)), control->size());
        printRect(qPrintable(name), geometry);
    }

    auto *picture = form->findChild<Picture *>(QStringLiteral("Picture1"));
    const QRect area = picture->contentsRect().translated(picture->mapTo(form.get(), QPoint(0, 0)));
    printRect("Picture1.area", area);

    // The world window is the one every graph command sets, so any figure will do: 0 in
    // every input box, then the graph button, as the layout's roles name them.
    QPushButton *graphButton = nullptr;
    for (const ControlSpec &spec : description->layout) {
        const QString name = QString::fromLatin1(spec.name);
        if (spec.role == ControlSpec::Input)
            form->findChild<QLineEdit *>(name)->setText(QStringLiteral("0"));
        else if (spec.role == ControlSpec::GraphCommand)
            graphButton = form->findChild<QPushButton *>(name);
    }
    graphButton->click();
    const WorldMap map = picture->document()->scene().worldMap();
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::optional<double> x = number(argv[i]);
        const std::optional<double> y = number(argv[i + 1]);
        const std::optional<QPoint> pixel = x && y ? map.toPixel(*x, *y) : std::nullopt;
        if (!pixel) {
            std::fprintf(stderr, "windowgeometry: no pixel for the point %s %s\n", argv[i],
                         argv[i + 1]);
            return 1;
        }
        std::printf("point %s %s %d %d\n", argv[i], argv[i + 1], area.x() + pixel->x(),
                    area.y() + pixel->y());
    }
    return 0;
}
