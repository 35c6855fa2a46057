// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/workfile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

/// The work in a link: the page's address with a work file's bytes in its fragment, so that
/// the link opens the page with the same graphs drawn. The fragment is "w1." followed by the
/// file's bytes compressed with zlib (qCompress: their length first, then the stream, whose
/// checksum tells a link cut short from a whole one), in the URL-safe base64 alphabet
/// without padding, so that nothing in it is escaped on the way. The "1" is the version of
/// this way of writing a work into a link; the work file inside carries its own version.
namespace worklink {

/// The fragment, without its "#", for a work file's bytes.
QString fragment(const QByteArray &workFile);

/// The work in a link's fragment (with or without its "#"), read as workfile::read() reads a
/// file's bytes, or why it holds none: not a link to a work, a later way of writing one, cut
/// short or changed on the way, larger than the largest work file.
workfile::Reading read(const workfile::Format &format, QStringView fragment);

} // namespace worklink
