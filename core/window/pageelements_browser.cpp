// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/pageelements_browser.h"

using emscripten::val;

namespace pageelements {

QString readable(const QString &caption)
{
    QString text = caption;
    // A doubled ampersand stands for a real one, so it is parked as U+0001 while the single ones
    // are removed: "&Save && exit" becomes "Save & exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

val create(const char *tag)
{
    return val::global("document").call<val>("createElement", std::string(tag));
}

void setAttribute(val &element, const char *name, const QString &value)
{
    element.call<void>("setAttribute", std::string(name), utf8(value));
}

int indexOf(val event, const char *attribute)
{
    val target = event["target"];
    if (target.isUndefined() || target.isNull())
        return -1;
    val closest = target.call<val>("closest", std::string("[data-") + attribute + "]");
    if (closest.isNull())
        return -1;
    // The same name is the selector's suffix and the dataset key, so it must be lower case without
    // hyphens; std::stoi throws on a value that does not start with a number.
    return std::stoi(closest["dataset"][attribute].as<std::string>());
}

} // namespace pageelements
