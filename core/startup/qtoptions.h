// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

/// Qt's own command-line options that take a value, such as platform and style, by name.
const QStringList &qtOptionsWithValue();

/// Whether a platform plugin, as QT_QPA_PLATFORM or -platform names it ("xcb",
/// "wayland-egl:…"), needs a display server; Qt's default on Linux, xcb, does.
bool needsDisplayServer(const QString &platform);

/// Qt's own command-line options that take none, such as reverse, by name.
const QStringList &qtFlags();

/// The platform that Qt is asked for: the last -platform of the arguments, else
/// QT_QPA_PLATFORM.
QString requestedPlatform(const QStringList &arguments, const QProcessEnvironment &environment);

/// The settings that name the graphical session Qt tries, as one line shows them: those of
/// WAYLAND_DISPLAY, DISPLAY and QT_QPA_PLATFORM that are set, with the command line's
/// -display and -platform in place of the latter two.
QString describeSession(const QStringList &arguments, const QProcessEnvironment &environment);

/// Qt's options that take a value given with "=", as "-platform=offscreen", written as
/// two arguments, the way Qt reads them; all else as it is. Arguments after "--" stay.
QList<QByteArray> splitQtOptions(const QList<QByteArray> &arguments);
