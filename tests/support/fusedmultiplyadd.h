// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

/// In the build of the arithmetic for processors with fused multiply-add
/// (FUSED_MULTIPLY_ADD_BUILD, compiled for x86-64-v3), skips the whole test where this
/// processor cannot run it. Call it first in initTestCase, before any arithmetic.
#ifdef FUSED_MULTIPLY_ADD_BUILD
#define skipWithoutFusedMultiplyAdd()                                                              \
    do {                                                                                           \
        if (!__builtin_cpu_supports("x86-64-v3"))                                                  \
            QSKIP("no fused multiply-add (x86-64-v3: FMA, AVX2) on this processor");               \
    } while (false)
#else
// Other builds (some for processors where the compiler has no __builtin_cpu_supports)
// always run.
#define skipWithoutFusedMultiplyAdd()                                                              \
    do {                                                                                           \
    } while (false)
#endif

#ifdef FUSED_MULTIPLY_ADD_BUILD
inline constexpr bool fusedMultiplyAddBuild = true;
#else
inline constexpr bool fusedMultiplyAddBuild = false;
#endif
