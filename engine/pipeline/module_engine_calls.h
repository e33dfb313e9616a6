#pragma once
// The module engines that the module stages (SelectivePainter, ColorModule)
// call: by default the selective painting engine's MP_UI_CalcSPEffects and
// the colour module's MP_UI_CalcCMEffects. Tests may put others in their
// place; null restores the default.

struct SSePa_EffectParams;
struct SColorModuleData;

using PP_SPEffectsFn = int (*)(SSePa_EffectParams *params, int parts);
using PP_CMEffectsFn = int (*)(SColorModuleData *params);
PP_SPEffectsFn PP_SetSPEffects(PP_SPEffectsFn fn);
PP_CMEffectsFn PP_SetCMEffects(PP_CMEffectsFn fn);
int PP_CalcSPEffects(SSePa_EffectParams *params, int parts);
int PP_CalcCMEffects(SColorModuleData *params);
