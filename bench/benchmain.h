// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main() that every Google Benchmark program here shares (benchmain.cpp): it runs
// offscreen at a scale factor of 1 unless the environment names others, with the substitute
// fonts and no blinking caret, which would repaint its box inside the timed loops. Each
// program defines only registerBenchmarks().

#pragma once

#include <benchmark/benchmark.h>

/// Registers this program's benchmarks (benchmark::RegisterBenchmark), once the application
/// is set up; returns the reporter to run them with, or nullptr for Google Benchmark's own
/// console output.
benchmark::BenchmarkReporter *registerBenchmarks();
