#pragma once
// Stand-in for the neural-network filters' steps of the AI iterative tone
// mapping (network slots 60..63 for AI01..AI04, 70..73 for AIU01..AIU04).
// The neural-network family replaces this file.
//
// Least forms: without a network to evaluate, each passes the picture
// through unchanged (source copied to a differing destination) and returns
// MP_SUCCESS, or MP_ZEROPOINTER for a null picture.

struct MP_Params;

#define MP_NEURAL_STEP_ARGS                                                                                   \
  int width, int height, unsigned short *source, unsigned short *destination, int sourceBytesPerPixel, \
      int destinationBytesPerPixel, MP_Params *params

int MP_calcTMiterAI01Step(MP_NEURAL_STEP_ARGS);
int MP_calcTMiterAI02Step(MP_NEURAL_STEP_ARGS);
int MP_calcTMiterAI03Step(MP_NEURAL_STEP_ARGS);
int MP_calcTMiterAI04Step(MP_NEURAL_STEP_ARGS);
int MP_calcTMiterAIU01Step(MP_NEURAL_STEP_ARGS);
int MP_calcTMiterAIU02Step(MP_NEURAL_STEP_ARGS);
int MP_calcTMiterAIU03Step(MP_NEURAL_STEP_ARGS);
int MP_calcTMiterAIU04Step(MP_NEURAL_STEP_ARGS);

#undef MP_NEURAL_STEP_ARGS
