#include "engine/pipeline/effect_trait_seam.h"

#include <atomic>

namespace {
int DefaultHasEffect(const char *, const MP_Params *) { return 1; }

std::atomic<PP_KernelHasEffectFn> g_hasEffect{&DefaultHasEffect};
}  // namespace

int PP_KernelHasEffect(const char *kernel, const MP_Params *record) {
  return g_hasEffect.load()(kernel, record);
}

PP_KernelHasEffectFn PP_SetKernelHasEffect(PP_KernelHasEffectFn fn) {
  return g_hasEffect.exchange(fn ? fn : &DefaultHasEffect);
}
