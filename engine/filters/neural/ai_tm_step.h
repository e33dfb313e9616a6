#pragma once
// The neural step of the AI iterative tone mapping ("Iter Tonemapping AI01"
// .. "AI04", slots 60..63, and "AIU01" .. "AIU04", slots 70..73): a light
// compression curve applied to the step's source, then the slot's network
// evaluated on the result and mixed into it by the operator's intensity.
//
// Rows read: 1 intensity k (held to 0..1), 2 light compression c (held to
// 0..1), 5 the network's strength curve (y0, y1, y4, y5 damped by 0.7, 0.93,
// 0.93, 0.7), 6 layer method and opacity in percent, 7 geometry sets.
//
// With c' = (c - 0.25) / 0.75 the gradation curve runs through (0, 0),
// (0.2, 0.2 - 0.03 c'), (0.4, 0.4 - 0.06 c'), (0.6, 0.6 - 0.09 c'),
// (0.8, 0.8 - 0.12 c'), (1, 1): on the diagonal at c = 0.25, lower above it,
// higher below it. The curve-adjusted picture C lies in a buffer of the
// step's own (the caller's source is never written unless it is also the
// destination); the network image N starts as a copy of C. Without layer
// method, opacity below 100 % or geometry, every channel becomes
// trunc((k N / 65535 + (1 - k) C / 65535) x 65535) (MP_AIMixBand); else C and
// N go through the AI filters' blend (MP_AIBlendBand, geometry row 7).
// One pass of MP_AIStepBandCount bands.
//
// Results: MP_ZEROPOINTER for a null picture or record; MP_SUCCESS for an
// empty picture; MP_OUTOFMEMORY, destination untouched, when the step's two
// buffers, the evaluation's memory or the geometry tables cannot be had;
// MP_NONETWORK when the slot (0 or above) holds no network the evaluator can
// take: the destination then holds the curve-adjusted picture (through the
// blend); a negative slot skips the network and gives MP_SUCCESS.

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

int MP_calcTMiterAIStep(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int slot);

// The steps of the eight operators, each MP_calcTMiterAIStep with its slot.
#define MP_AI_TM_STEP(name)                                                                                 \
  int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBytesPerPixel, \
           int destinationBytesPerPixel, MP_Params* params)
MP_AI_TM_STEP(MP_calcTMiterAI01Step);
MP_AI_TM_STEP(MP_calcTMiterAI02Step);
MP_AI_TM_STEP(MP_calcTMiterAI03Step);
MP_AI_TM_STEP(MP_calcTMiterAI04Step);
MP_AI_TM_STEP(MP_calcTMiterAIU01Step);
MP_AI_TM_STEP(MP_calcTMiterAIU02Step);
MP_AI_TM_STEP(MP_calcTMiterAIU03Step);
MP_AI_TM_STEP(MP_calcTMiterAIU04Step);
#undef MP_AI_TM_STEP

// The network slot of a pipeline main-stage type (3..6 give 60..63, 23..26
// give 70..73), -1 for any other type.
int MP_TMiterAISlot(int mainStageType);

// The number of bands of the step for a picture of `pixels` pixels and
// `threads` engine threads: the thread count, cut to 4 below 125,000 pixels,
// to 8 below 250,000, 12 below 500,000, 16 below 1,000,000 and 32 below
// 1,500,000.
int MP_AIStepBandCount(int64_t pixels, int threads);

// Mix of rows firstRow .. endRow-1 (context: an SAIFilterJob whose source is
// the curve-adjusted picture): trunc((k N / 65535 + (1 - k) C / 65535) x
// 65535) per channel, no layer method, no geometry, no clamp.
void MP_AIMixBand(TaskFuncParams tp);
