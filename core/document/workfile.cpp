// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a work file: its bytes in a fixed order.

#include "core/document/workfile.h"

#include "core/numbers/numbertext.h"

#include <QLocale>

namespace workfile {

namespace {

// A text as a JSON string, quotes included: the quote, the backslash and the control
// characters escaped, and a UTF-16 half of a pair standing alone as its code, so that
// whatever a box holds reads back the same; everything else as UTF-8.
void appendString(QByteArray &out, const QString &text)
{
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const char16_t code = ch.unicode();
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text.mid(i, 2).toUtf8();
            ++i;
        } else if (code == u'"' || code == u'\\') {
            out += '\\';
            out += char(code);
        } else if (code == u'\n') {
            out += "\\n";
        } else if (code == u'\t') {
            out += "\\t";
        } else if (code < 0x20 || ch.isSurrogate()) {
            out += "\\u" + QByteArray::number(code, 16).rightJustified(4, '0');
        } else {
            out += QString(ch).toUtf8();
        }
    }
    out += '"';
}

// The most bytes data() writes for one input box's text or one graph's value: every UTF-16
// code unit of a box's text as a six-byte escape, and a single's shortest text, at most 15
// characters ("-1.17549435e-38").
constexpr qint64 bytesPerBoxCharacter = 6;
constexpr qint64 longestValueText = 15;

// Russian numbers, grouped as a reader of Russian reads them: 10 000.
QString counted(qint64 number)
{
    return QLocale(QLocale::Russian, QLocale::Russia).toString(number);
}

} // namespace

QString suffixOf(const Format &format)
{
    return format.program;
}

qint64 largestFileSize(const Format &format)
{
    const qint64 quantities = format.quantities.size();
    // A box: its line, and its text with every character escaped.
    const qint64 boxes = quantities * (64 + bytesPerBoxCharacter * format.longestBoxText);
    // A graph: its line, each value with its name, and the shading; twice that, for the
    // same file indented with each value on a line of its own.
    const qint64 graph = 2 * (32 + quantities * (16 + longestValueText));
    return 4096 + boxes + qint64(largestGraphCount) * graph;
}

Writing data(const Format &format, const Work &work)
{
    if (work.graphs.size() > largestGraphCount)
        return {.data = {},
                .refusal = QStringLiteral("графиков на холсте: %1, а файл работы хранит не "
                                          "больше %2")
                               .arg(counted(qint64(work.graphs.size())),
                                    counted(qint64(largestGraphCount)))};
    QByteArray out;
    out.reserve(256 + qsizetype(work.graphs.size()) * (32 + format.quantities.size() * 24));
    // The first bytes are always the same for a program, so that the system knows the file
    // by them.
    out += "{\n    \"format\": ";
    appendString(out, format.program);
    out += ",\n    \"version\": " + QByteArray::number(version) + ",\n    \"boxes\": {";
    for (qsizetype i = 0; i < format.quantities.size(); ++i) {
        out += i == 0 ? "\n        " : ",\n        ";
        appendString(out, format.quantities[i]);
        out += ": ";
        appendString(out, work.boxes.value(i));
    }
    out += "\n    },\n    \"graphs\": [";
    for (std::size_t g = 0; g < work.graphs.size(); ++g) {
        out += g == 0 ? "\n        {" : ",\n        {";
        for (const QString &quantity : format.quantities) {
            appendString(out, quantity);
            out += ": ";
            appendString(out, ShortestText(work.graphs[g].inputs.value(quantity)));
            out += ", ";
        }
        out += work.graphs[g].shaded ? "\"shaded\": true}" : "\"shaded\": false}";
    }
    out += work.graphs.empty() ? "]\n}\n" : "\n    ]\n}\n";
    return {.data = out, .refusal = {}};
}

} // namespace workfile
