// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/exporttexts.h"

#include <QDir>

// Builds the Russian wording for saving, printing and copying a graph, and the caption of a page.
// The functions share no state and can be called in any order; each returns a new string. Those
// that take a path show it between « and » with the platform's separators, so on Windows
// C:/a/b.svg reads C:\a\b.svg.
QString saveDialogTitle()
{
    return QStringLiteral("Сохранить график");
}

QString saveTypeQuestion()
{
    return QStringLiteral("В каком виде сохранить график?");
}

QString saveProblemTitle()
{
    return QStringLiteral("График не сохранён");
}

QString printProblemTitle()
{
    return QStringLiteral("График не напечатан");
}

QString printToFileTitle()
{
    return QStringLiteral("Печать в файл");
}

QString replaceFileTitle()
{
    return QStringLiteral("Файл уже есть");
}

QString replaceFileQuestion(const QString &path)
{
    return QStringLiteral("Файл %1 уже есть. Заменить его графиком?")
        .arg(QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»"));
}

QString saveProblemText(const QString &path, const QString &reason)
{
    // Both values go into one arg() call, which replaces the markers in a single pass: a file
    // named a%2.svg keeps its %2, where chained calls would put the reason there.
    return QStringLiteral("Не удалось сохранить график в файл %1: %2. Построенные графики "
                          "остались на месте.")
        .arg(QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»"), reason);
}

QString printProblemText()
{
    return QStringLiteral("Не удалось напечатать график: принтер не принял задание.");
}

QString copyProblemTitle()
{
    return QStringLiteral("График не скопирован");
}

QString copyProblemText(bool refused)
{
    // Either reason continues the sentence below after its colon, so it starts in lower case and
    // has no full stop. Its pronouns stand for «буфер обмена» and must agree with it.
    const QString reason =
        refused ? QStringLiteral("браузер не дал странице доступа к нему (нет разрешения, или "
                                 "страница была не в фокусе)")
                : QStringLiteral("браузер не даёт странице положить в него картинку");
    return QStringLiteral("Не удалось скопировать график в буфер обмена: %1. Сохраните график "
                          "командой «Сохранить график…» и вставьте файл.")
        .arg(reason);
}

QString noPrinterText()
{
    return QStringLiteral("Не удалось напечатать график: в системе нет ни одного принтера. "
                          "Добавьте принтер в настройках Windows или сохраните график в PDF "
                          "командой «Сохранить график…».");
}

QString printToFileProblemText(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удалось напечатать график в файл %1: %2. Построенные графики "
                          "остались на месте.")
        .arg(QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»"), reason);
}

QString pageAreaText(const QString &area)
{
    // Blanks around the number are dropped: "  2.5 " gives "Площадь фигуры: 2.5". An empty area
    // still gives the label, which pageCaption() would not take as empty.
    return QStringLiteral("Площадь фигуры: ") + area.trimmed();
}

QString pageCaption(const QString &description, const QString &areaLine)
{
    // Without an area line the caption gets no trailing line break.
    if (areaLine.isEmpty())
        return description;
    return description + QLatin1Char('\n') + areaLine;
}
