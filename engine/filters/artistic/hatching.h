#pragma once
// Hatching ("Schraffur"): the picture covered with many short, slanted,
// antialiased strokes, each in the colour of the picture at its middle,
// laid over it with a strength that rises along the first 80 % of its
// length and falls off over the last 20 %.
//
// Rows: 0 "Dichte" (N = (int)((height + width) * 250 * (p * 0.99 + 0.01))
// strokes, of which N - 1 are drawn), 1 "Länge" (base length
// height^0.6 * (p * 0.99 + 0.01) * sqrt(previewscalingfactor)), 2 "Richtung"
// (slope (p - 0.5) * 4 columns per row), 3 "Intensität" (stroke strength
// factor), 4 blend method and opacity, 5 geometry sets.
//
// Strokes come from the shared generator at a fixed seed in chunks of
// 65,536. Each chunk is drawn by four band jobs (whatever the thread count,
// so the picture is the same on every machine), each taking the strokes that
// lie wholly inside its band, then by one job for the strokes that cross a
// band border or leave the picture. They are drawn into a copy of the source
// in the engine scratch buffer (width x height x 6 bytes); the copy is then
// blended into, or copied to, the destination. The source is never changed;
// source and destination may be the same buffer. The last picture row is
// never drawn.
//
// Returns MP_SUCCESS, MP_ZEROPOINTER for a null buffer or record, or
// MP_OUTOFMEMORY with the destination untouched when the scratch buffer or
// the stroke table cannot be had.

struct MP_Params;

int MP_calcPixelHatching(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
