#pragma once
// Network maps: the depth map (network slot 100, "Mask/Depthmap.ai") and
// the sky map (slot 101, "Mask/Sky.ai") turn an RGB48 picture into a Grey16
// plane, and the two weight kernels of the "(AI)" HDR merge operators
// (slot 80 "HDR/FusionBalanced.ai", slot 81 "HDR/FusionSoft.ai") turn an
// exposure into its Grey16 weight plane.
//
// The maps evaluate the network into a buffer of their own, then write
// destination = table[(R + G + B) / 3] of the network's result, the table
// being trunc((i / 65535)^power x 65535) in MP_IntLUT. The depth map first
// smooths the picture with the edge-preserving image smoothing ("Radius"
// 0.1, "Schärfe" = smoothing) and evaluates the network on that.
//
// Results of the maps: MP_SUCCESS; MP_ZEROPOINTER for a missing source or
// destination; MP_NORESOLUTION for an empty size; MP_OUTOFMEMORY when their
// buffers cannot be had; MP_NONETWORK when the slot holds no network or its
// network cannot be evaluated, with one line on stderr naming the slot and
// its file. In every case but MP_SUCCESS the destination is left as it was.
// The parameter record is not read; progress goes to the given step key
// from `progressStart` over `progressSpan`.

#include <cstdint>

#include "engine/core/params.h"

#define MP_AI_DEPTH_SLOT 100
#define MP_AI_SKY_SLOT 101
#define MP_AI_HDR_BALANCED_SLOT 80
#define MP_AI_HDR_SOFT_SLOT 81

// Power of the depth map's curve: (1 - softness) x 1.9 + 0.05 (0.2 -> 1.57).
float MP_AIDepthPower(float softness);
// Power of the sky map's curve: (1 - contour) x 1.96 + 0.02 (0.5 -> 1).
float MP_AISkyPower(float contour);
// Fills MP_IntLUT with trunc((i / 65535)^power x 65535), in table bands.
void MP_AIFillPowerCurve(float power);
// Fills MP_IntLUT with the weight curve of the HDR kernels, shape A and gain
// B: trunc(clamp(2 B (i / 65535)^(2 A + 0.5), 0, 1) x 65534 + 1), never 0.
void MP_AIFillHDRCurve(float shape, float gain);

int MP_calcAIDepthmap(float softness, float smoothing, int width, int height, const uint16_t* source,
                      uint16_t* destination, const MP_Params* params, int progressStep, float progressStart,
                      float progressSpan);
int MP_calcAISkyMap(float contour, int width, int height, const uint16_t* source, uint16_t* destination,
                    const MP_Params* params, int progressStep, float progressStart, float progressSpan);

// HDR weights of one exposure (RGB48 source, Grey16 destination; the byte
// counts are not read): shape A = p[3][0] ("Halo-Anpassung" of the merge
// operator), gain B = p[2][0] ("Nacht-Tag"). The network's one-value output
// is read through the curve above. MP_SUCCESS; MP_ZEROPOINTER for a missing
// buffer or record; MP_NONETWORK when the slot holds no usable network: the
// plane then gets the weights of MP_calcPixelHDRaverage (or keeps what it
// held when those fail) and one line on stderr names the slot and its file.
int MP_calcPixelAIHDR01(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAIHDR02(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The network slot a merge weight kernel needs (80 for
// "MP_calcPixelAIHDR01", 81 for "MP_calcPixelAIHDR02"), -1 for any other
// name or null.
int MP_AIKernelSlot(const char* kernelName);

// The model file that belongs in slot 80, 81, 100 or 101 ("" otherwise).
const char* MP_AIMapFile(int slot);
