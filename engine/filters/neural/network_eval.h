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
// prepared, or when the description does not fit its weights: a layer size
// that is not positive, a missing weight matrix, s1 different from the
// number of inputs the description assembles, or fewer than block x block x
// destchannel outputs for a destchannel of 1 or 3.

#include <cstdint>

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
