// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/application.h"

#include "core/export/filewriting.h"
#include "core/startup/platform.h"
#include "core/window/fonts.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

void prepareApplication(QApplication &app, const ProgramInfo &program)
{
    const QString desktopId = QString::fromLatin1(program.desktopId);
    // The menu entry's id is the Wayland app id and, as the application name, the class
    // in the X window's WM_CLASS: docks and task bars tie the window to the entry by it.
    QGuiApplication::setDesktopFileName(desktopId);
    QCoreApplication::setApplicationName(desktopId);
    QCoreApplication::setApplicationVersion(QStringLiteral(CALCULUSPLOTS_VERSION));

    // The window's own icon, built in up to 64 pixels: desktops that tie the window to its
    // menu entry show the entry's icon from the theme at larger sizes. A theme lookup or
    // larger sizes here would add a quarter to the start-up time.
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons/") + desktopId);
    for (const QString &file : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(file));
    QApplication::setWindowIcon(icon);

    endWhenQuitting(app);
    installFontSubstitutes();
    graphexport::prepareFileWriting();
    // The windows speak Russian whatever the user's locale, so Qt's texts do too. On
    // Windows they are built into the program.
    auto *translator = new QTranslator(&app);
    // Debian's copy, or the one built into the program on Windows and in the browser.
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->load(QStringLiteral("qtbase_ru"), QStringLiteral(":/translations")))
        QApplication::installTranslator(translator);
}

void nameApplication(const ProgramInfo &program)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(program.name));
}
