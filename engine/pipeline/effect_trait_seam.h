#pragma once
// Stand-in for the engine's has-effect kernel trait (MP_kernelHasEffect of
// the filter framework's kernel traits), which is not in the engine yet.
//
// The operator stack asks whether a kernel would change the picture through
// PP_KernelHasEffect only. Until the traits exist the answer is the trait's
// default for a kernel without an effect test: 1. When the traits land,
// replace the default in effect_trait_seam.cpp by MP_kernelHasEffect and
// delete this file's setter if nothing else needs it.

#include "engine/core/params.h"

// (kernel name, parameter record) -> 1 the kernel changes the picture, 0 its
// parameters leave it unchanged. The record is only read.
using PP_KernelHasEffectFn = int (*)(const char *kernel, const MP_Params *record);

int PP_KernelHasEffect(const char *kernel, const MP_Params *record);

// Replaces the trait (tests, or the traits until they are linked in); null
// restores the default. Returns the previous function.
PP_KernelHasEffectFn PP_SetKernelHasEffect(PP_KernelHasEffectFn fn);
