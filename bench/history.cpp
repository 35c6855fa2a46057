// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a number of graph commands in each window, then one more graph command and one
// repaint, an undo of a graph of other inputs drawn over them, and an area command that
// shades the figure, in the functions that history.sh has callgrind count, so that the
// instructions of a command after 1 and after 1,000 earlier ones can be compared exactly.
// usage: history EARLIER

#include "core/window/fonts.h"
#include "core/window/formulawindow.h"
#include "core/window/picture.h"
#include "plotprograms.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void graph(QWidget *form)
{
    form->findChild<QPushButton *>("Command1")->click();
}

// Kept out of line under these names: history.sh counts the instructions inside them.
[[gnu::noinline]] void measuredGraphCommand(QWidget *form)
{
    graph(form);
}

[[gnu::noinline]] void measuredRepaint(QWidget *form)
{
    form->findChild<Picture *>("Picture1")->repaint();
}

[[gnu::noinline]] void measuredUndo(QWidget *form)
{
    form->findChild<QAction *>("undoGraph")->trigger();
}

[[gnu::noinline]] void measuredShadedArea(QWidget *form)
{
    form->findChild<QPushButton *>("Command4")->click();
}

void type(QWidget *form, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        form->findChild<QLineEdit *>(QString("Text%1").arg(i + 1))->setText(texts[i]);
}

void run(const char *program, const QStringList &texts, const QStringList &other, int earlier)
{
    FormulaWindow form(*plotProgramNamed(QLatin1String(program)));
    form.show();
    QCoreApplication::processEvents();
    type(&form, texts);
    for (int i = 0; i < earlier; ++i)
        graph(&form);
    QCoreApplication::processEvents();
    measuredRepaint(&form); // once before, so that both counts see a warm painter
    measuredGraphCommand(&form);
    QCoreApplication::processEvents();
    measuredRepaint(&form);
    // A graph that draws over the earlier ones, taken back.
    type(&form, other);
    graph(&form);
    QCoreApplication::processEvents();
    measuredUndo(&form);
    QCoreApplication::processEvents();
    // The graph now last, shaded by the area command.
    type(&form, texts);
    form.findChild<QAction *>("shadeFigure")->setChecked(true);
    measuredShadedArea(&form);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    installFontSubstitutes();
    // A blinking caret would repaint its text box at times that depend on how long the
    // earlier commands took, and so count in one run but not in the other.
    QApplication::setCursorFlashTime(0);
    // The shading option is set here, in settings of the run's own.
    QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    const int earlier = argc > 1 ? std::atoi(argv[1]) : 0;
    run("areaplot", {"1", "0", "0", "-1", "2"}, {"-0.5", "1", "3", "-4", "0.5"}, earlier);
    run("crossplot", {"1", "0", "0", "0", "4"}, {"-1", "2", "3", "0", "1"}, earlier);
    return 0;
}
