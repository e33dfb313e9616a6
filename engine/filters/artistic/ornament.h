#pragma once
// "Ornament" (MP_calcPixelOrnament): a symmetric ornament of glowing strands
// in a chosen colour. Strands are chains of soft discs running from the top
// left corner along the top edge with randomly tuned oscillations; each disc
// is stamped eight times (mirrored left-right and top-bottom, and again with
// x and y exchanged), and the strand mask mixes the colour into the picture.
//
// Rows: 0 "Länge", 1 "Radius" ((p * 49 + 1) * preview scale), 2
// "Ausdehnung" (p * 1.5; the strand length is p0 * 50000 * p2 * 1.5 + 1
// points), 3 "Strahlen" (p * 39 + 1.1 strands), 4 "Fluktuation"
// ((p * 2 + 0.05) * 2), 5 "Anziehung" (0..1), 6 "Zufall" (p * 10000
// reseedings of the fixed seed 0x87654321), 7 colour, 8 layer method and
// opacity, 9 geometry sets.
//
// The mask lives in the engine scratch buffer and ends as the pixel-wise
// maximum of all stamps whatever the job order (atomic maximum); whether a
// point is stamped depends only on the points before it in its quarter of
// the strand, so the picture is the same for every thread count. Source and
// destination may be the same buffer. Returns MP_SUCCESS, MP_ZEROPOINTER for
// a null picture or record, MP_OUTOFMEMORY (destination untouched) without
// the scratch buffer or the tables.

struct MP_Params;

int MP_calcPixelOrnament(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
