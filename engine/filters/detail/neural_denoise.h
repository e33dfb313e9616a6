#pragma once
// Neural denoise by strength bands: MP_calcPixelDeNoiseAIQ1 .. Q4, one kernel
// per quality. Each quality has four trained networks for the noise levels
// 012, 025, 050 and 100, loaded at start-up into the network slots
// 6 x level index + (quality - 1) ("Denoise/Denoise_025_q2.ai" into slot 7).
// A kernel picks the two networks that bracket the strength s = p[0][0]
// (half-open bands: below 0.25 none and 012, then 012 and 025, 025 and 050,
// from 0.75 on 050 and 100), runs both over the source and mixes their
// results as (1 - g) lower + g upper, g = 4 (s - band start).
//
// Rows: p[0][0] the strength, row 1 a six-point curve handed to the network
// evaluator, row 2 layer method (p[2][0]) and opacity in percent (p[2][1]),
// row 3 the geometry.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS; MP_ZEROPOINTER for a missing buffer or
// record; MP_OUTOFMEMORY, nothing written, when the two result images cannot
// be had; MP_NONETWORK when a network the band needs (one with a share of
// the mix above 0, and below 0.25 the band's only network) is not loaded: its result is then a copy of the source, the output is written as
// usual, and one line on stderr names the slot and the file that belongs
// there. The two result images are the kernel's own heap memory, not the
// engine scratch buffer, which the network's feature planes use. Source and
// destination may be the same image.

#include "engine/core/params.h"

#define MP_NN_DENOISE_LEVELS 4

// The band of strength s (held to 0..1; a non-number counts as 0) for
// quality 1..4: the lower slot (-1 for none), the upper slot and the mix
// factor g.
struct MP_NeuralDenoiseBand {
  int lowerSlot;
  int upperSlot;
  float g;
};
MP_NeuralDenoiseBand MP_calcNeuralDenoiseBand(int quality, float strength);

// The network file that belongs in a denoise slot, e.g.
// "Denoise/Denoise_025_q2.ai" for slot 7; empty for a slot no denoise
// network uses.
const char* MP_neuralDenoiseFile(int slot);

int MP_calcPixelDeNoiseAIQ1(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseAIQ2(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseAIQ3(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseAIQ4(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
