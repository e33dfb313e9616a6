#pragma once
// The SCA view of the per-pixel luminance option: every 16-bit value of the
// image becomes twice the colour map's value, saturated at 65535 (a map value
// above half scale would otherwise wrap to a dark one).

#include <cstddef>

void PP_SCAFromColourMap(const unsigned short *map, unsigned short *image, size_t values);
