// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/formdriver.h"

#include "core/window/fonts.h"
#include "core/window/formulawindow.h"
#include "plotprograms.h"

#include <QAction>
#include <QImage>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

/// Every program, by the names the data tables give them: their commands.
inline const QStringList programs = [] {
    QStringList names;
    for (const PlotProgram *program : plotPrograms())
        names << QString::fromLatin1(program->info.command);
    return names;
}();

/// Starts a data table with the column "program" and a row named for each program.
inline void addProgramRows()
{
    QTest::addColumn<QString>("program");
    for (const QString &program : programs)
        QTest::newRow(qPrintable(program)) << program;
}

/// Starts a data table as addProgramRows() does, with rows only for the programs that
/// covered accepts: a test whose figures are worked out for particular programs covers
/// those, and a program added later brings figures of its own.
inline void addProgramRows(const std::function<bool(const QString &)> &covered)
{
    QTest::addColumn<QString>("program");
    for (const QString &program : programs)
        if (covered(program))
            QTest::newRow(qPrintable(program)) << program;
}

/// What a test of the windows sets up once, in initTestCase: the font substitutes the
/// programs install before their window opens, the C locale for reading numbers unless a
/// test chooses another, and the programs' settings in a folder of the test's own, never the
/// user's, that starts empty.
inline void prepareProgramWindows()
{
    installFontSubstitutes();
    QLocale::setDefault(QLocale::c());
    static QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

/// The window of one program, owned by the test and driven as a user drives it. It is
/// created hidden; show() brings it up and waits for it.
class ProgramWindow : public FormDriver {
public:
    /// How far show() waits: until the window is on the screen, or until it also holds
    /// the keyboard focus (needed for typing at the focused control and for Tab).
    enum Readiness { Exposed, Active };

    /// Creates the window of the program whose command is program.
    explicit ProgramWindow(const QString &program) : ProgramWindow(describe(program)) {}

    /// Shows the window and waits until it is as ready as asked; false when it does not
    /// come up in time.
    [[nodiscard]] bool show(Readiness readiness)
    {
        m_window->show();
        if (readiness == Exposed)
            return QTest::qWaitForWindowExposed(m_window.get());
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window.get());
    }

private:
    // The driver learns the boxes' roles from the description the window is built from.
    explicit ProgramWindow(const PlotProgram &description)
        : FormDriver(new FormulaWindow(description), description.layout), m_window(form())
    {
    }

    static const PlotProgram &describe(const QString &program)
    {
        if (const PlotProgram *description = plotProgramNamed(program))
            return *description;
        qFatal("no program is named %s", qPrintable(program));
    }

    std::unique_ptr<QWidget> m_window;
};

/// The canvas's command of the given name (copyGraph, saveGraph, printGraph, undoGraph,
/// clearGraph, shadeFigure).
inline QAction *command(const ProgramWindow &window, const char *name)
{
    return window.picture()->findChild<QAction *>(QString::fromLatin1(name));
}

/// What the canvas shows inside its frame, in device pixels.
inline QImage shown(const ProgramWindow &window)
{
    Picture *picture = window.picture();
    return picture->grab(picture->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}
