#pragma once
// The operator stack's access to the has-effect kernel trait.
//
// The operator stack asks whether a kernel would change the picture through
// PP_KernelHasEffect only; by default it answers with the engine's trait,
// MP_kernelHasEffect (engine/framework/kernel_traits.h). Tests may put
// another function in its place.

#include "engine/core/params.h"

// (kernel name, parameter record) -> 1 the kernel changes the picture, 0 its
// parameters leave it unchanged. The record is only read.
using PP_KernelHasEffectFn = int (*)(const char *kernel, const MP_Params *record);

int PP_KernelHasEffect(const char *kernel, const MP_Params *record);

// Replaces the trait (tests); null restores MP_kernelHasEffect. Returns the
// previous function.
PP_KernelHasEffectFn PP_SetKernelHasEffect(PP_KernelHasEffectFn fn);
