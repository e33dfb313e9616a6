#pragma once
// The photo-style looks that are a chain of other filter kernels
// ("Fotostil: ..."), run by the chain runner of style_chain.h. Each entry
// takes (width, height, source, destination, source bytes per pixel,
// destination bytes per pixel, params) and returns MP_SUCCESS,
// MP_ZEROPOINTER (null picture or record), MP_OUTOFMEMORY (no working image;
// destination untouched) or the result of the first chained kernel that
// fails (destination untouched). Source and destination may be one buffer.
//
// Rows (sliders hold fractions in p[k][0]; a colour red, green, blue in
// columns 2..4; a position x, y in columns 0 and 1; combo = layer method and
// opacity percent):
// - MP_calcPixelStyleButtercream: 0 "Intensität" I, 1 "Helligkeit" H,
//   2 "Körnung" K, 3 colour "Farbton", combo 4, geometry 5. Light and
//   shadow, colour mix, sepia in the shadows, softer local contrast, gamma,
//   brightness, grain.
// - MP_calcPixelStyleOrton: 0 I, 1 H, 2 K, combo 3, geometry 4. Gamma,
//   edge-preserving smoothing, local contrast, intensive glow, brightness,
//   grain.
// - MP_calcPixelStyleHolga: 0 I, 1 H, 2 K, 3 position "Zentrum", combo 4,
//   geometry 5. Chromatic shift, focus, light and shadow, centre light, and
//   brightness (only when |H - 0.5| >= 0.001) and grain (only for
//   K >= 0.001).
// - MP_calcPixelStyleLomo: 0 I, 1 H, 2 K, 3 position "Zentrum", combo 4,
//   geometry 5. Centre light, contrast, focus, channel gamma, tone curve,
//   brightness and grain under the same conditions as Holga.
// - MP_calcPixelStyleDragan: 0 I, 1 H, 2 "Detail" D, 3 "Farbe" F, combo 4,
//   geometry 5. Bleach bypass, local contrast at 50 pixels, edge enhancer,
//   local contrast at 150 and 500 pixels, sharpen, denoise, sharpen,
//   brightness.
// - MP_calcPixelStyleLithPrint: 0 I, 1 H, 2 K, 3 colour "Farbton", combo 4,
//   geometry 5. Tone curve, local contrast at 50 and 500 pixels, sepia in the
//   look's colour, bloom, brightness, grain.
// - MP_calcPixelStyleInfrared: 0 I, 1 H, 2 K, combo 3, geometry 4. Local
//   contrast, brightness, two colour filters, bloom, grain.
// - MP_calcPixelStyleCross: 0 "Rot", 1 "Grün", 2 "Blau", 3 H, 4 K,
//   5 "Vignette", combo 6, geometry 7. One tone curve per channel (all
//   straight at 0.5, 0.5, 0.5), brightness, grain, border light.
// - MP_calcPixelStyleHighKey: 0 I, 1 "Details" D, 2 "Farbe" F, 3 "Glättung"
//   G, 4 "Bleichen" B, combo 5, geometry 6; MP_calcPixelStyleLowKey: 0 I,
//   1 D, 2 F, 3 G, combo 4, geometry 5. Colour intensity, smoothing local
//   contrast, three rounds of detail local contrast (50, 100, 150 pixels)
//   each followed by the look's tone curve, smoothing local contrast,
//   weighted black and white point, and for high key a bleaching step.

#include "engine/core/params.h"
#include "engine/filters/artistic/style_chain.h"

enum class MP_StyleLook { Buttercream, Orton, Holga, Lomo, Dragan, LithPrint, Infrared, Cross, HighKey, LowKey };

// The look's chain for the controls of `received`.
MP_StyleChain MP_styleChain(MP_StyleLook look, const MP_Params& received);

// The look run through the chain runner (the entries pass no hook).
int MP_runStyleLook(MP_StyleLook look, int width, int height, unsigned short* source, unsigned short* destination,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                    const MP_StyleStepHook& hook = {});

int MP_calcPixelStyleButtercream(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleOrton(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleHolga(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleLomo(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleDragan(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleLithPrint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleInfrared(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleCross(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleHighKey(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleLowKey(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
