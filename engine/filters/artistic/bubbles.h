#pragma once
// Air and soap bubbles: bubble sprites (texture slots 40..45,
// "2d_bubble1.dat" .. "2d_bubble6.dat", the size of slot 40 used for all)
// scattered from an emitter area and added to the picture as light.
// - MP_calcPixelAirBubbles ("Luftblasen"): white-lit bubbles rising from
//   the emitter in drifting paths; a sprite pixel lights only where its
//   brightness (R + 2G + B) / 4 is above 128. Seed 0x12345678.
// - MP_calcPixelSoapBubbles ("Seifenblasen"): coloured bubbles spread around
//   the emitter, the sprite upside down, every sprite channel added.
//   Seed 0x86315279.
//
// Rows (both): 0 "Dichte" (count (p * 0.99 + 0.01) * 1000), 1 "Größe"
// (p * 0.99 + 0.01 of the sprite size, times the preview scale; soap twice
// that), 2 "Intensität" (p * 16383, 14-bit), 3 "Emitter" (extent),
// 4 "Position" (emitter centre), 5 layer method and opacity, 6 geometry.
// In panorama mode bubbles wrap around the left and right edges.
//
// The bubbles are drawn on the calling thread into the destination (the
// source copied there first), never into a separate source. A blend needs
// the unchanged source: in place it is kept in the engine scratch buffer.
// Returns MP_SUCCESS; MP_ZEROPOINTER for a null picture or record;
// MP_NOTEXTURE when a sprite slot is empty (source copied, one line on
// stderr); MP_OUTOFMEMORY (destination untouched) when a blend in place has
// no scratch buffer.

struct MP_Params;

int MP_calcPixelAirBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoapBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
