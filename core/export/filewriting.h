// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace graphexport {

/// Writes data to the file at path through a part file in the same folder that replaces it
/// only when all of it is written, so that a failure leaves whatever was there untouched and
/// nothing beside it. A file that no one may write is kept; a device (a printer's, /dev/full)
/// is written into. Returns why it failed, in Russian words for the user, or nothing when
/// the file is written.
std::optional<QString> writeFile(const QString &path, const QByteArray &data);

/// Called once at start-up: a write beyond the user's file size limit (ulimit -f) then fails
/// in writeFile, with its reason, instead of ending the program.
void prepareFileWriting();

} // namespace graphexport
