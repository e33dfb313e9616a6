#pragma once
// Protect masks by preset number: the fixed table behind
// CExposureSeries::CreateMaskByType, the texts and icon names under which
// the protect choices offer the presets, and a hook through which tests see
// the mask kernels that a preset runs. The texts are translated in the
// context of the post-processing panel, which fills the protect combos.
//
// Preset numbers 1..121 (0 none). 109..114 are reached only by number.

#include <functional>

struct MP_Params;

struct SProtectMaskPreset {
  int number;
  const char *icon;  // icon name, e.g. "SharpenProtectMaskSkin1"
  const char *text;  // translation key of the protect choice, e.g. "ShProt: Hauttöne leicht schützen"
};

// The presets the protect choices offer, in number order (0 first; 109..114
// have no entry).
const SProtectMaskPreset *ProtectMaskPresets(int *count);
// The entry of a number; null when the number has none.
const SProtectMaskPreset *ProtectMaskPreset(int number);

// A mask kernel as CreateMaskByType calls it: (width, height, image, image,
// 6, 6, record).
using ProtectMaskKernel = int (*)(int width, int height, unsigned short *source, unsigned short *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// While set, every mask kernel call goes to the hook (kernel name, the
// kernel, width, height, image, record) instead, and the hook's result
// counts; null restores direct calls.
using ProtectMaskKernelHook = std::function<int(const char *name, ProtectMaskKernel kernel, int width,
                                                int height, unsigned short *image, MP_Params *params)>;
void SetProtectMaskKernelHook(ProtectMaskKernelHook hook);
