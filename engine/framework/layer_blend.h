#pragma once
// Layer blend methods: how a filter kernel combines the pixel as it entered
// the filter (the input colour) with what the filter computed (the filtered
// colour), followed by the fade against the input colour by the operator's
// opacity.
//
// The methods form one numbered catalogue (ELayerMethod) shared by this host
// implementation, the device twin of the same name in resources/kernels/
// MP_calc.cl, the operators' layer rows (slot 0 the method, slot 1 the
// opacity in percent) and the blend-mode combo box. 0 is the plain method;
// 1..91 are the blend methods, 48, 49 and 59 unassigned. Every number outside
// the catalogue (negative, 48, 49, 59, above 91) behaves like 0.
//
// Filtered colours may lie outside 0..1. Every square root takes a radicand
// clamped at 0, and the final clamp maps a non-number to 0, so the result is
// always a finite colour in 0..1 that converts safely to 16 bits.
//
// Both functions are pure; every worker thread of a kernel calls them.

// A colour of three floats, nominally 0..1 per channel (16-bit samples times
// the single-precision value of 1/65535).
struct MP_Color3 {
  float r;
  float g;
  float b;
};

// Method numbers span 0..91.
#define MP_LAYERMETHOD_COUNT 92

// The raw combination of the method (not faded, not clamped). Numbers outside
// the catalogue give the filtered colour. Kernels whose row workers inline
// the fade and the clamp call this core directly.
MP_Color3 MP_calcLayerMethodColor(const MP_Color3& color0, const MP_Color3& colore, int method);

// The final colour: for method > 0 the method's combination, then (opacity
// below 1) the fade (1 - opacity) * input + opacity * combination, then each
// channel clamped to 0..1 (a non-number becomes 0). The result is also left
// in colore.
MP_Color3 MP_calcLayerMethodOpacity(const MP_Color3& color0, MP_Color3& colore, int method,
                                    float opacity);

// Clamp of the final step: below 0 (and a non-number) 0, above 1 1.
inline float MP_clampUnitF(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

