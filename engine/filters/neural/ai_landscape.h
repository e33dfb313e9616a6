#pragma once
// The AI landscape looks: autumn, black-and-white to colour, infrared purple,
// sunset and winter. Each runs the network of its slot (90..94) over the
// picture, corrects the network result with three colour filters driven by
// the operator's sliders (dynamic brightness, contrast, vibrance) and blends
// it into the picture as the AI filters do (MP_AIBlendBand, geometry row 6).
//
// Rows: 0 intensity k (exponent 1), 1 brightness ("Intensität" of the dynamic
// brightness step), 2 colour ("Dynamik" of the vibrance step), 3 contrast
// ("Kontrast" of the contrast step), 4 the network's strength curve
// (undamped), 5 layer method and opacity in percent, 6 geometry sets.
//
// The colour steps run on a private copy of the record with their own rows
// rewritten: brightness with compression off; contrast with brightness and
// gamma at their middle and the fixed mask curve (0, 0), (0.2, 0.8),
// (0.4, 1), (0.6, 1), (0.8, 0.8), (1, 0); vibrance with a flat mask; all at
// 100 % without geometry. Their result codes are not used.
//
// MP_calcPixelAILandscapeBW2Col first makes a grey copy of the source
// ((R + G + B) / 3, truncated) in a buffer of its own: the network reads it
// and the final blend takes it as the unfiltered picture. The caller's
// source is never written unless it is also the destination.
//
// Results as the AI filters (ai_filters.h): MP_NONETWORK with the source
// copied to the destination and one line on stderr when the slot holds no
// network the evaluator can take; MP_OUTOFMEMORY, destination untouched,
// when the kernel's own buffers, the evaluation's memory or the geometry
// tables cannot be had.

#define MP_AI_LANDSCAPE_KERNEL(name)                                                                        \
  int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBytesPerPixel, \
           int destinationBytesPerPixel, MP_Params* params)

struct MP_Params;

MP_AI_LANDSCAPE_KERNEL(MP_calcPixelAILandscapeAutumn);
MP_AI_LANDSCAPE_KERNEL(MP_calcPixelAILandscapeBW2Col);
MP_AI_LANDSCAPE_KERNEL(MP_calcPixelAILandscapeIRPurple);
MP_AI_LANDSCAPE_KERNEL(MP_calcPixelAILandscapeSunset);
MP_AI_LANDSCAPE_KERNEL(MP_calcPixelAILandscapeWinter);
#undef MP_AI_LANDSCAPE_KERNEL
