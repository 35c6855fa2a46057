// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <emscripten/val.h>

#include <string>

// Making the page's elements that stand for the window (AccessiblePage): texts go to the page
// as UTF-8, and into elements as text, never as markup.
namespace pageelements {

inline std::string utf8(const QString &text)
{
    return text.toStdString();
}

/// A caption as it reads: without the ampersands that mark its shortcut letter.
QString readable(const QString &caption);

/// A new element of the page, not yet in it.
emscripten::val create(const char *tag);

void setAttribute(emscripten::val &element, const char *name, const QString &value);

/// The index that the data attribute of an event's target, or of the element around it,
/// gives, or -1.
int indexOf(emscripten::val event, const char *attribute);

} // namespace pageelements
