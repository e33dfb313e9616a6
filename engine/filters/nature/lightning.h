#pragma once
// Lightning ("Blitz"): a random walk grows a glowing trunk from the start
// towards the end of a line and splits on the way into thinner, weaker
// branches. The bolt is stamped as soft discs into a float streak image (the
// scratch buffer, three floats a pixel, cleared at every call), added to the
// picture, then blurred into a wide aura that is added on top.
//
// Rows: 0 "Breite" (trunk radius previewscalingfactor x (15p + 1) pixels),
// 1 "Energie" (start energy; 0 draws nothing), 2 "Teilung" (split increment
// p^1.5 x 0.00007 a step; 0: one unbranched trunk), 3 "Aura" (blur radius
// 0.45 p x the shorter side x previewscalingfactor, aura strength 16p),
// 4 "Dynamik" (jitter 2p), 5 "Variation" (reseeding rounds (int)(1000p):
// each value gives its own repeatable bolt), 6 line "Position" (x1, y1, x2,
// y2; the ends may lie 2 % outside the picture), 7 colour "Farbton"
// (columns 2, 3, 4), 8 layer method and opacity, 9 geometry (weights the
// bolt's thickness only). A line whose two ends coincide draws nothing.
//
// The bolt is drawn on the calling thread with the engine generator (seed
// 305419896) depth first, with an explicit stack of at most 300 branches, so
// it needs no deep call stack on a batch thread. Each step's time goes to
// standard output: "%8.2f ms Clear Buffer", "... Calc Streaks", "... Add
// Streaks to Image", "... gauss-soften Aura", "... Add Aura to Image", each
// ended by "\r\n".
//
// The kernel sees the whole picture in one call. Source and destination may
// be the same buffer. Returns MP_SUCCESS; MP_ZEROPOINTER for a null buffer
// or record; MP_OUTOFMEMORY when the streak image (12 bytes a pixel), the
// working picture or the geometry tables cannot be had (destination
// untouched; the last progress report is still made).

struct MP_Params;

// Branch calls active at most (a split is tried only below this depth).
#define MP_FLASH_MAX_DEPTH 300

int MP_calcPixelFlash(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
