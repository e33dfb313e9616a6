#pragma once
// The selective effect stack: turns the selective painter's masks into
// pixels. Reads the record (effect_params.h) and writes into its destination
// the source changed by every active local effect, in a fixed order:
//   1. blur, effect blend (flag 1)
//   2. composite masks 0..7 (flag 4)
//   3. texture masks 0..15, all sharing the relief of the picture as it was
//      before the first of them (flag 8)
//   4. colour filters 0..9 (flag 2)
//   5. original blend, red-eye, skin smoothing, darken, brighten, detail up,
//      detail down, colour shift, saturation up, saturation down, contrast
//      up, contrast down, sharpen (flag 1)
// Each step reads the destination as the steps before left it.
//
// Region of work: the whole image while brush x or y is below 0, otherwise
// the square of half side trunc(brush scale x 707) mask pixels around the
// brush centre, cut at the mask borders and mapped to image pixels. Only
// the region is copied from the source and recomputed; the rest of the
// destination keeps its previous result. Source and destination may be the
// same buffer (the post-processing stage works in place).
//
// Loaded values are made safe on a copy of the record: a strength that is
// not a number counts as 0, one above 1 as 1; a texture quality outside 0..4
// as 0; other composite and texture values that are not numbers as 0.
//
// Holds the engine run lock for the whole call.

struct SSePa_EffectParams;

// The stack ran, but at least one painted step could not (a texture mask
// whose index lies outside 0..1279 or names an empty slot, or whose UV map,
// relief or profiles could not be had; a detail plane whose blur found no
// memory; painted masks the record gives no size). The other steps ran;
// MP_SPSkippedSteps names the skipped ones.
#define MP_SP_STEPSKIPPED 1

// flags: 1 standard effects, 2 colour filters, 4 composite masks, 8 texture
// masks (the post-processing stage passes 15). Results: MP_SUCCESS;
// MP_SP_STEPSKIPPED; MP_ZEROPOINTER (null record, reference, source or
// destination; nothing written); MP_OUTOFMEMORY (a work buffer could not be
// allocated; nothing written).
int MP_UI_CalcSPEffects(SSePa_EffectParams *params, int flags);

// True when the record has a step to run: a mask that is set, active (1)
// and of a strength above 0, of any kind. False for a null record.
bool MP_SPAnyPainted(const SSePa_EffectParams *params);

// The steps the calling thread's last MP_UI_CalcSPEffects skipped, one per
// line ("Texturemask: 3 - Index:1280 - no texture"); empty after a call
// that skipped nothing.
const char *MP_SPSkippedSteps();
