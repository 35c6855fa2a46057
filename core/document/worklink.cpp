// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A work file's bytes in a link's fragment and back: compressed, in URL-safe base64, behind
// the version of the link's own form.

#include "core/document/worklink.h"

#include <QtEndian>

#include <zlib.h>

namespace worklink {

namespace {

// The start of every fragment that holds a work, in the only form written so far.
constexpr QStringView prefix = u"w1.";

constexpr auto alphabet = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

workfile::Reading refused(const QString &reason)
{
    return {.work = std::nullopt, .refusal = reason};
}

QString cutShort()
{
    return QStringLiteral("ссылка оборвана или изменена по дороге (так бывает, когда почтовая "
                          "программа переносит длинную ссылку): скопируйте её целиком");
}

// Whether text is a link's fragment in a form that a later version writes: "w" followed by a
// version number greater than 1, then a dot.
bool laterForm(QStringView text)
{
    const qsizetype dot = text.indexOf(u'.');
    if (!text.startsWith(u'w') || dot < 2)
        return false;
    bool number = false;
    const int version = text.sliced(1, dot - 1).toInt(&number);
    return number && version > 1;
}

} // namespace

QString fragment(const QByteArray &workFile)
{
    return prefix.toString() + QString::fromLatin1(qCompress(workFile, 9).toBase64(alphabet));
}

workfile::Reading read(const workfile::Format &format, QStringView text)
{
    if (text.startsWith(u'#'))
        text = text.sliced(1);
    if (!text.startsWith(prefix)) {
        if (laterForm(text))
            return refused(QStringLiteral("ссылка сделана более новой версией программы: "
                                          "откройте её в новой версии"));
        return refused(QStringLiteral("в ссылке нет работы программы %1").arg(format.program));
    }
    text = text.sliced(prefix.size());
    // A fragment longer than the largest work file's, packed, is refused unread.
    if (text.size() > 2 * workfile::largestFileSize(format))
        return refused(QStringLiteral("в ссылке больше, чем в самом большом файле работы"));
    // Anything outside the URL-safe alphabet was added or changed on the way.
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < 4)
        return refused(cutShort());
    // The length it unpacks to comes first: a link larger than any work file is refused
    // before anything is unpacked.
    const quint32 unpacked = qFromBigEndian<quint32>(decoded.decoded.constData());
    if (qint64(unpacked) > workfile::largestFileSize(format))
        return refused(QStringLiteral("в ссылке больше, чем в самом большом файле работы"));
    // Unpacked into exactly that many bytes: a stream that holds more is refused as it
    // overflows them, where qUncompress() would grow its buffer until the stream ends.
    QByteArray data(qsizetype(unpacked), Qt::Uninitialized);
    uLongf length = unpacked;
    const int status = uncompress(reinterpret_cast<Bytef *>(data.data()), &length,
                                  reinterpret_cast<const Bytef *>(decoded.decoded.constData()) + 4,
                                  uLong(decoded.decoded.size() - 4));
    if (status != Z_OK || length != unpacked || unpacked == 0)
        return refused(cutShort());
    return workfile::read(format, data);
}

} // namespace worklink
