/*
 * Passes the has-effect question to a function pointer held in an atomic, which the setter keeps
 * non-null by putting MP_kernelHasEffect in place of null.
 */
#include "engine/pipeline/effect_trait_seam.h"

#include <atomic>

#include "engine/framework/kernel_traits.h"

namespace {
std::atomic<PP_KernelHasEffectFn> g_hasEffect{&MP_kernelHasEffect};
}  // namespace

int PP_KernelHasEffect(const char *kernel, const MP_Params *record) {
  return g_hasEffect.load()(kernel, record);
}

PP_KernelHasEffectFn PP_SetKernelHasEffect(PP_KernelHasEffectFn fn) {
  return g_hasEffect.exchange(fn ? fn : &MP_kernelHasEffect);
}
