#pragma once
// Stand-in for the neural-network filters' sky map and depth map (least
// forms) until those filters arrive and replace this file. The names and argument
// lists are theirs. Both smooth the picture with an edge-preserving filter of
// the strength their rules give and write its luminance into the mask; the
// network pass (slot 101 for the sky, 100 for the depth) is skipped, as it is
// for an empty slot.

#include <cstdint>

struct MP_Params;

// Pre-smoothing strength (1 - strength) 1.96 + 0.02. MP_SUCCESS;
// MP_ZEROPOINTER without source or mask (mask untouched); MP_NORESOLUTION
// for an empty size; MP_OUTOFMEMORY when the working plane cannot be had
// (mask untouched). The progress arguments are accepted and not used.
int MP_calcAISkyMap(float strength, int width, int height, const uint16_t* source, uint16_t* mask,
                    const MP_Params* params, int progressStep, float progressOffset, float progressScale);

// Pre-smoothing strength (1 - preSmoothing) 1.9 + 0.05; the softness acts
// only together with the network pass. Results as MP_calcAISkyMap.
int MP_calcAIDepthmap(float preSmoothing, float softness, int width, int height, const uint16_t* source,
                      uint16_t* mask, const MP_Params* params, int progressStep, float progressOffset,
                      float progressScale);

// The edge-preserving smoothing of both: the luminance plane of the picture
// (0.299, 0.587, 0.114), blurred with a box radius of 4 x strength pixels
// (at least 1), and every value moved towards the blurred one by
// exp(-(d / 4096)^2) of the difference d, so that edges keep their step.
// A strength below 0.01 leaves the luminance as it is.
void MP_calcAIPreSmoothedLuminance(float strength, int width, int height, const uint16_t* source, uint16_t* plane,
                                   uint16_t* scratch);
