#pragma once
// Lookup tables, only read once built, and the two built-in pictures made at
// start-up, all built by MP_UI_Init (the tables no kernel reads at present
// once per process).

#include <cstdint>

#define MP_LUT_SIZE 65536
#define MP_LUT_INVLENGTH_SIZE 196608
#define MP_LUT_SOFTPOW_SIZE 262144
#define MP_LUT_SINCOS_SIZE 16384

extern float (&MP_LUTExp)[MP_LUT_SIZE];        // exp(-i / 65535)
extern float (&MP_LUTSqrt)[MP_LUT_SIZE];       // sqrt(i / 65535)
extern int (&MP_LUTSqrtInt)[MP_LUT_SIZE];      // trunc(sqrt(i / 65535) * 65535)
extern float (&MP_LUTCubeRoot)[MP_LUT_SIZE];   // (i / 65535)^0.33333
extern float (&MP_LUTFourthRoot)[MP_LUT_SIZE]; // sqrt(sqrt(i / 65535))
extern float (&MP_LUTLog2)[MP_LUT_SIZE];       // log2(1 + i / 65535); entry 0 is 0.001
// 1 / max(sqrt(3 i / 196607), 1e-8): the inverse length of an RGB vector
// whose squared components sum to 3 i / 196607.
extern float (&MP_LUTInvLength)[MP_LUT_INVLENGTH_SIZE];
// min(2 (i / 262143)^0.2, 1) * 65535.
extern float (&MP_LUTSoftPow)[MP_LUT_SOFTPOW_SIZE];
extern float MP_LUTSin[MP_LUT_SINCOS_SIZE];  // sin(i 2 pi / 16384)
extern float MP_LUTCos[MP_LUT_SINCOS_SIZE];  // cos(i 2 pi / 16384)

// 80 x 80 RGB48 rendering of the colour wheel: pixel (row r, column c) is
// MP_UI_ColorWheelToRGB(c / 80, r / 80) with each channel * 65535.
#define MP_COLORWHEEL_SIZE 80
extern unsigned short MP_ColorWheelPicture[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];

// 250 x 250 RGB48 fractal picture that the position picker shows behind
// its marker, made by MP_calcPixelMandelbrot at start-up.
#define MP_POSITIONPICKER_SIZE 250
extern unsigned short (&MP_PositionPickerPicture)[MP_POSITIONPICKER_SIZE * MP_POSITIONPICKER_SIZE * 3];

// Fills MP_LUTExp, MP_LUTSqrt, MP_LUTFourthRoot and MP_LUTLog2.
void MP_BuildLookupTables();
// Fills MP_LUTSqrtInt, MP_LUTCubeRoot, MP_LUTInvLength, MP_LUTSoftPow,
// MP_LUTSin and MP_LUTCos on the first call in the process; later calls
// (from any thread) return once they are filled.
void MP_BuildRareLookupTables();
// Renders the colour-wheel picture.
void MP_BuildColorWheelPicture();
// Renders the position-picker picture; returns the kernel's result code.
int MP_BuildPositionPickerPicture();
