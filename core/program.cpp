// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "fonts.h"

#include <QLibraryInfo>
#include <QTranslator>

void prepareApplication(QApplication &app, const char *desktopId)
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopId));
    installFontSubstitutes();
    // The windows speak Russian whatever the user's locale, so Qt's texts do too.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
