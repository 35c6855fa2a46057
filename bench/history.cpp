// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a number of graph commands in each window, then one more graph command and one
// repaint in the functions that history.sh has callgrind count, so that the instructions
// of a command after 1 and after 1,000 earlier ones can be compared exactly.
// usage: history EARLIER

#include "core/drawing/picture.h"
#include "core/window/fonts.h"
#include "core/window/formulawindow.h"
#include "plotprograms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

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

void run(const char *program, const QStringList &texts, int earlier)
{
    FormulaWindow form(*plotProgramNamed(QLatin1String(program)));
    form.show();
    QCoreApplication::processEvents();
    for (int i = 0; i < texts.size(); ++i)
        form.findChild<QLineEdit *>(QString("Text%1").arg(i + 1))->setText(texts[i]);
    for (int i = 0; i < earlier; ++i)
        graph(&form);
    QCoreApplication::processEvents();
    measuredRepaint(&form); // once before, so that both counts see a warm painter
    measuredGraphCommand(&form);
    QCoreApplication::processEvents();
    measuredRepaint(&form);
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
    const int earlier = argc > 1 ? std::atoi(argv[1]) : 0;
    run("areaplot", {"1", "0", "0", "-1", "2"}, earlier);
    run("crossplot", {"1", "0", "0", "0", "4"}, earlier);
    return 0;
}
