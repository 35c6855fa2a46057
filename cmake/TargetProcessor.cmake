# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the compiler builds for, asked of the compiler itself: the kernel's name for the
# machine (CMAKE_SYSTEM_PROCESSOR) says x86_64 in a 32-bit root on a 64-bit kernel, and
# says nothing of a cross compiler's target.
#   TARGET_X86_32   32-bit x86 (__i386__)
#   TARGET_X86_64   64-bit x86 (__x86_64__), where the tests build the arithmetic a second
#                   time for processors with fused multiply-add
# Then the flags every file is compiled with so that each double operation is rounded as it
# is written, checked once here for the whole build; and add_processor_check(TARGET), which
# gives a program the start-up check for what its processor must have.
include(CheckCXXSourceCompiles)

function(check_target_macro macro result)
    check_cxx_source_compiles("#ifndef ${macro}
#error not defined
#endif
int main() { return 0; }" ${result})
endfunction()
check_target_macro(__i386__ TARGET_X86_32)
check_target_macro(__x86_64__ TARGET_X86_64)

# Each double operation is rounded on its own, as the arithmetic is written, and never fused
# into a multiply-add where the processor has one (GCC fuses by default wherever FMA is
# available, as on arm64 or with -march=x86-64-v3); nor may fast-math reorder or narrow
# anything. On 32-bit x86 doubles would be computed on the x87 unit, with extended precision
# kept between operations; SSE2 rounds each one as it is written, so those programs need an
# SSE2 processor (add_processor_check).
set(exact_arithmetic_flags -ffp-contract=off -fno-fast-math)
if(TARGET_X86_32)
    list(APPEND exact_arithmetic_flags -msse2 -mfpmath=sse)
endif()
add_compile_options(${exact_arithmetic_flags})

# Every file gets these flags, so one check covers every file that computes a shown or drawn
# value: expressions must be evaluated in their own type.
list(JOIN exact_arithmetic_flags " " CMAKE_REQUIRED_FLAGS)
check_cxx_source_compiles("#include <cfloat>
static_assert(FLT_EVAL_METHOD == 0);
int main() { return 0; }" EVALUATES_IN_OWN_TYPE)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT EVALUATES_IN_OWN_TYPE)
    message(FATAL_ERROR "FLT_EVAL_METHOD is not 0: doubles would be computed wider than double")
endif()

# On 32-bit x86 the program checks before anything else runs that the processor has SSE2,
# and if not says so in one line and exits with status 1 (core/startup/processorcheck.cpp).
function(add_processor_check target)
    if(TARGET_X86_32)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/core/startup/processorcheck.cpp)
    endif()
endfunction()
