// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a file safely through Qt alone, where the system's errors are not POSIX ones
// (Windows) or where the programs write no file (a browser downloads instead).

#include "core/export/filewriting.h"

#include <QSaveFile>

namespace graphexport {

void prepareFileWriting() {}

std::optional<QString> writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // Unbuffered, so that a write the file system cuts short is seen here: a buffered one
    // would be flushed on commit, where a short write is not an error, and the cut file
    // would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("файл нельзя создать (%1)").arg(file.errorString());
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("файл не записан до конца (%1)").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("файл не записан (%1)").arg(file.errorString());
    return std::nullopt;
}

} // namespace graphexport
