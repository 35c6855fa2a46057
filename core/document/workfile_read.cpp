// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a work file: its bytes through Qt's QJsonDocument, every value as the graph command
// reads a box, and the file itself within the largest size a work file has.

#include "core/document/workfile.h"

#include "core/numbers/numbertext.h"
#include "core/text/rangetexts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace workfile {

namespace {

// Russian numbers, grouped as a reader of Russian reads them: 10 000.
QString counted(qint64 number)
{
    return QLocale(QLocale::Russian, QLocale::Russia).toString(number);
}

QString notAWorkFile(const Format &format)
{
    return QStringLiteral("это не файл работы программы %1").arg(format.program);
}

QString damaged(const QString &what)
{
    return QStringLiteral("файл повреждён: %1").arg(what);
}

Reading refused(const QString &reason)
{
    return {.work = std::nullopt, .refusal = reason};
}

Reading tooLarge(const Format &format)
{
    return refused(QStringLiteral("файл больше самого большого файла работы (%1 байт)")
                       .arg(counted(largestFileSize(format))));
}

// Whether a text that Qt's reader stopped in was cut short, as a file written in part ends:
// it stopped at its end, with nothing after but blanks, or at the start of a word of JSON
// (true, false, null) of which the text holds only the beginning.
bool cutShort(const QByteArray &data, const QJsonParseError &error)
{
    qsizetype end = data.size();
    while (end > 0 && QByteArrayView(" \t\r\n").contains(data[end - 1]))
        --end;
    if (error.offset >= end)
        return true;
    // An escape such as \u0001 cut within its digits.
    if (error.error == QJsonParseError::IllegalEscapeSequence)
        return data.lastIndexOf('\\', end - 1) >= end - 5;
    if (error.error != QJsonParseError::IllegalValue)
        return false;
    // Qt's reader names the word's first or second byte.
    for (qsizetype start : {qsizetype(error.offset) - 1, qsizetype(error.offset)}) {
        if (start < 0)
            continue;
        const QByteArray rest = data.mid(start, end - start);
        for (const char *word : {"true", "false", "null"})
            if (QByteArray(word).startsWith(rest))
                return true;
    }
    return false;
}

// The value of quantity in a graph, the graph command's way: a single that TextToSingle
// reads, as the box would hold it, or why the graph command would refuse it.
std::optional<QString> readValue(const QJsonObject &graph, const QString &quantity,
                                 std::size_t number, GraphInputs &inputs)
{
    const QJsonValue value = graph.value(quantity);
    const QString where = QStringLiteral("графика %1").arg(counted(qint64(number)));
    if (!value.isString())
        return damaged(QStringLiteral("у %1 нет значения %2").arg(where, quantity));
    const QString text = value.toString();
    const Conversion conversion = TextToSingle(text, QLocale::c());
    switch (conversion.error) {
    case ConversionError::None:
        inputs.set(quantity, conversion.value);
        return std::nullopt;
    case ConversionError::Empty:
        return damaged(QStringLiteral("у %1 пустое значение %2").arg(where, quantity));
    case ConversionError::NotANumber:
        return QStringLiteral("значение %1 %2 — не число: «%3»")
            .arg(quantity, where, text.left(40));
    case ConversionError::OutOfRange:
        return QStringLiteral("значение %1 %2 вне пределов допустимых чисел: «%3» (по модулю "
                              "число не больше %4)")
            .arg(quantity, where, text.left(40), largestAcceptedNumber());
    }
    return damaged(QStringLiteral("у %1 нет значения %2").arg(where, quantity));
}

} // namespace

Reading read(const Format &format, const QByteArray &data)
{
    if (data.size() > largestFileSize(format))
        return tooLarge(format);
    if (data.trimmed().isEmpty())
        return refused(QStringLiteral("файл пуст"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        if (!data.trimmed().startsWith('{'))
            return refused(notAWorkFile(format));
        if (cutShort(data, error))
            return refused(QStringLiteral("файл обрывается: он записан не до конца"));
        return refused(damaged(
            QStringLiteral("запись нарушена у байта %1").arg(counted(qint64(error.offset)))));
    }
    if (!document.isObject())
        return refused(notAWorkFile(format));
    const QJsonObject file = document.object();

    // Whose file it is, then which version, before anything the version may change.
    const QString program = file.value(QStringLiteral("format")).toString();
    if (program != format.program) {
        if (format.programs.contains(program))
            return refused(
                QStringLiteral("это работа программы %1: откройте её в %1").arg(program));
        return refused(notAWorkFile(format));
    }
    const QJsonValue versionValue = file.value(QStringLiteral("version"));
    const double written = versionValue.toDouble(-1.0);
    if (!versionValue.isDouble() || written < 1.0 || written != std::floor(written))
        return refused(damaged(QStringLiteral("нет номера версии формата")));
    if (written > version)
        return refused(QStringLiteral("файл записан более новой версией программы: в нём формат "
                                      "версии %1, а эта версия читает форматы до версии %2")
                           .arg(written, 0, 'f', 0)
                           .arg(version));

    const QJsonValue boxesValue = file.value(QStringLiteral("boxes"));
    if (!boxesValue.isObject())
        return refused(damaged(QStringLiteral("нет текстов полей (\"boxes\")")));
    const QJsonObject boxes = boxesValue.toObject();
    Work work;
    for (const QString &quantity : format.quantities) {
        const QJsonValue text = boxes.value(quantity);
        if (!text.isString())
            return refused(damaged(QStringLiteral("нет текста поля %1").arg(quantity)));
        if (text.toString().size() > format.longestBoxText)
            return refused(QStringLiteral("текст поля %1 длиннее %2 знаков: поле столько не "
                                          "вмещает")
                               .arg(quantity, counted(format.longestBoxText)));
        work.boxes << text.toString();
    }

    const QJsonValue graphsValue = file.value(QStringLiteral("graphs"));
    if (!graphsValue.isArray())
        return refused(damaged(QStringLiteral("нет списка графиков (\"graphs\")")));
    const QJsonArray graphs = graphsValue.toArray();
    if (std::size_t(graphs.size()) > largestGraphCount)
        return refused(QStringLiteral("графиков в файле: %1, а файл работы хранит не больше %2")
                           .arg(counted(graphs.size()), counted(qint64(largestGraphCount))));
    work.graphs.reserve(std::size_t(graphs.size()));
    for (qsizetype i = 0; i < graphs.size(); ++i) {
        const std::size_t number = std::size_t(i) + 1;
        if (!graphs[i].isObject())
            return refused(damaged(QStringLiteral("график %1 записан не как набор значений")
                                       .arg(counted(qint64(number)))));
        const QJsonObject graph = graphs[i].toObject();
        KeptGraph kept;
        for (const QString &quantity : format.quantities) {
            if (const std::optional<QString> problem =
                    readValue(graph, quantity, number, kept.inputs))
                return refused(*problem);
        }
        const QJsonValue shaded = graph.value(QStringLiteral("shaded"));
        if (!shaded.isBool())
            return refused(damaged(QStringLiteral("у графика %1 не сказано, закрашена ли фигура "
                                                  "(\"shaded\")")
                                       .arg(counted(qint64(number)))));
        kept.shaded = shaded.toBool();
        work.graphs.push_back(std::move(kept));
    }
    return {.work = std::move(work), .refusal = {}};
}

Reading readFile(const Format &format, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refused(QStringLiteral("такого файла нет"));
    if (info.isDir())
        return refused(QStringLiteral("это папка, а не файл"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!info.isReadable())
            return refused(QStringLiteral("нет права читать этот файл"));
        return refused(QStringLiteral("файл не открывается (%1)").arg(file.errorString()));
    }
    // A file larger than any work file is refused before it is read; one whose size the
    // system does not know (a pipe, a device) is read only as far as that.
    const qint64 largest = largestFileSize(format);
    if (!file.isSequential() && file.size() > largest)
        return tooLarge(format);
    const QByteArray data = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("файл не читается (%1)").arg(file.errorString()));
    return read(format, data);
}

} // namespace workfile
