#pragma once
// Scene light of the artwork group: water reflection, light glow and fog band.
//
// MP_calcPixelReflection "Spiegelung": rows 0 "Intensitaet" I, 1 "Winkel"
//   (a = 2p - 0.5: 0.25 mirrors exactly, smaller stretches, larger
//   compresses), 2 "Brechung" k (ripple), 3 position "Horizont" (only y is
//   used: the horizon row H x y), 4 layer method and opacity, 5 geometry.
//   Rows at or below the horizon show the picture mirrored about it with
//   ripples moving with the video time, faded by 1 - sqrt(distance / H).
//   Both workers use the same ripple (amplitude 0.1 with the video phase), so
//   an opacity just below 100 % changes only the blend. Work runs in column
//   bands through the scratch buffer; the plain worker keeps the rows above
//   the horizon sample for sample.
// MP_calcPixelLensGlow "Lichtschein": rows 0 "Intensitaet", 1 "Groesse",
//   2 "Form" (exponent 0.4 .. 3.6, 2 in the middle), 3 "Strahlen" (3..50
//   rays), 4 "Staerke" (ray strength), 5 position "Lichtquelle", 6 colour
//   "Farbton" (columns 2, 3, 4), 7 layer method and opacity, 8 geometry. A
//   glow of weight (c E)^2 + c^4 is added to the picture within the radius;
//   the masked path blends that picture with the source kept in the scratch
//   buffer.
// MP_calcPixelTiltFog "Nebel": rows 0 "Typ" (texture slots 520..527,
//   "nat_fog01.dat".."nat_fog08.dat", 8-bit RGB), 1 "Breite", 2 "Dichte",
//   3 "Struktur", 4 line "Position" (x1, y1, x2, y2 as fractions), 5 colour
//   "Farbton", 6 layer method and opacity, 7 geometry. The texture, stretched
//   over the picture, lays fog of the chosen colour along a band around the
//   line, less on bright pixels; written straight into the destination.
//
// Source and destination may be the same buffer. Each returns MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer or record; MP_OUTOFMEMORY when the
// scratch buffer, the glow's column table or the geometry tables cannot be
// had (the destination is then untouched). The fog returns MP_NOTEXTURE when
// its slot holds no 8-bit RGB texture: the source is written into the
// destination and one line names the slot and its file.

struct MP_Params;

#define MP_FOG_FIRST_SLOT 520

int MP_calcPixelReflection(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLensGlow(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTiltFog(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
