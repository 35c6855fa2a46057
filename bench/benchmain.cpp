// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/benchmain.h"

#include "core/window/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Both variables must be set before QApplication is constructed, because it reads them while
    // starting up; one that is set but empty counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    installFontSubstitutes();
    QApplication::setCursorFlashTime(0);

    benchmark::BenchmarkReporter *reporter = registerBenchmarks();
    // QApplication has already removed its own options from argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}
