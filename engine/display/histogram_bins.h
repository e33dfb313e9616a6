#pragma once
// The counting half of MP_UI_DrawHistogram (diagrams.h).

// Counts the samples of an RGB48 picture (every max(4, size / 150)-th row
// and column) into the red, green, blue and luminance arrays of bins[0..3]
// (width + 1 zeroed entries each), smooths them with a box of radius
// max(1, width / 150) from a width of 50 (bins then scaled by 64) and, with
// `cumulative`, sums them up. `temp` holds width entries of working space.
// Returns the smoothing radius (0: not smoothed).
int MP_UI_CalcHistogramBins(const unsigned short *source, int srcW, int srcH, int width, int cumulative,
                            long long *const bins[4], long long *temp);
