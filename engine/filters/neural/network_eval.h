#pragma once
// The per-pixel evaluator of the small fully connected networks held in the
// engine's network slots. At every pixel an input vector is assembled
// (optional position, grid, image-average and feature-plane values, then the
// pixel's sx x sy neighbourhood), passed through three hidden layers and an
// output layer (each a dense layer followed by 1 / (1 + exp(-z / 2))), and
// the outputs are written as RGB48, mixed with the source by
// t = strength x curve[(R + G + B) / 3] (the six-point curve).
//
// A layer with `in` inputs and `out` outputs is stored as `out` rows of `in`
// weights followed by `out` biases.
//
// Block size 1 writes each pixel's own outputs; block size 2 or 3 (width and
// height alike) writes a block of cells around each evaluated pixel into a
// cleared destination, each cell's contribution divided by the number of
// contributions its pixel collects.
//
// The work is cut into 1 to 5 passes (by pixels times weights) of two row
// bands per engine thread, with a progress report start + span x (i + 1) / n
// after pass i.
//
// Returns true when the network was evaluated. False, with the destination
// untouched and no progress reported, when the feature planes cannot be
// prepared, or when the description is not usable (MP_NN_DescriptionIsUsable,
// s1 other than MP_NN_InputCount, a missing buffer or weight matrix, block
// width and height that differ) or has fewer than block x block x destchannel outputs for a destchannel of 1
// or 3.
//
// The feature planes (engine/filters/neural/feature_layers.h) are built at
// the start of a call and freed at its end; they and the layer vectors are
// the evaluator's own memory. Source and destination must not lie in the
// engine scratch buffer: the detail kernels behind some planes may replace
// it while the call runs.

#include <cstdint>

// Largest neighbourhood width and height.
#define MP_NN_MAX_WINDOW 64
// Limits of the band count and pass count a caller of the grey form passes.
#define MP_NN_MAX_BANDS 4096
#define MP_NN_MAX_PASSES 64

bool MP_NN_CalcNetworkRGB(const uint16_t* source, uint16_t* destination, int width, int height, float strength,
                          float x0, float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2,
                          float y3, float y4, float y5, const float* weights1, const float* weights2,
                          const float* weights3, const float* weights4, int sx, int sy, int sourcechannel,
                          int blockWidth, int blockHeight, int destchannel, int s1, int s2, int s3, int s4, int se,
                          int position, int gridsize, int averages, int extended, int convolutionblur,
                          int convolutionblurchannel, int progressStep, float progressStart, float progressSpan);

// The number of inputs a description assembles per pixel.
int MP_NN_InputCount(int sx, int sy, int sourcechannel, int position, int gridsize, int averages,
                     int convolutionblur, int convolutionblurchannel);

// The number of passes for a picture and the layer sizes: trunc(pixels /
// 1e7 x weights / 2000), held to 1..5.
int MP_NN_PassCount(int width, int height, int s1, int s2, int s3, int s4, int se);

// One value per pixel: the Grey16 destination (width x height values) gets
// the low 16 bits of MP_IntLUT at trunc(clamp(o0, 0, 1) x 65535)
// (destchannel 1) or at trunc(clamp(o0 + o1 + o2, 0, 3) x 0.33333 x 65535)
// (destchannel 3, so never above 65534); any other destchannel writes
// nothing. The caller fills MP_IntLUT just before. Whatever the block size,
// each pixel is evaluated once; the strength is not used. The rows are cut
// into `passes` passes (1..64) of `bandsPerPass` bands (1..4096) with a
// progress report after each pass. Descriptions without position, grid and
// averages, three source and three output channels take shorter paths with
// the same results (12-input networks of three neurons per layer on a 2 x 2
// window two pixels at a time; 13-input ones with one plane value). Results
// and refusals as MP_NN_CalcNetworkRGB, with se >= destchannel.
bool MP_NN_CalcNetworkGrey(const uint16_t* source, uint16_t* destination, int width, int height, float strength,
                           const float* weights1, const float* weights2, const float* weights3,
                           const float* weights4, int sx, int sy, int sourcechannel, int blockWidth,
                           int blockHeight, int destchannel, int s1, int s2, int s3, int s4, int se, int position,
                           int gridsize, int averages, int extended, int convolutionblur, int convolutionblurchannel,
                           int progressStep, float progressStart, float progressSpan, int bandsPerPass, int passes);

// The bounds every description must keep for either form: sx and sy 1..64,
// block size (the slot's dy) 1..3, layer sizes 1..MP_AI_MAX_LAYER_SIZE.
// The network import refuses a description outside them; the evaluators
// also need s1 to equal MP_NN_InputCount and enough outputs.
bool MP_NN_DescriptionIsUsable(int sx, int sy, int block, int s1, int s2, int s3, int s4, int se);

// The evaluator's part of the engine shutdown: frees feature planes left by
// an evaluation that did not finish.
void MP_NN_ReleaseBuffers();
