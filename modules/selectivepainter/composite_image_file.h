#pragma once
// Reading a photograph into a composite slot: any picture FreeImage reads
// (8-bit, 16-bit or float, grey or colour, turned upright by its EXIF
// orientation when the loading options say so), scaled by Catmull-Rom to the
// slot's size when its own size differs, as RGB48.
//
// The target is written only when the whole picture was read and scaled, so
// a failed load leaves the slot's pixels as they were. The engine's
// process-wide state (luminance weights, float-source flag) is not touched.

#include <QtCore/QString>

// Result: 0 loaded; MP_NOPATH (-8) empty path or no readable file;
// MP_NORESOLUTION (-7) not a picture FreeImage can decode, or refused by the
// header check; MP_ZEROPOINTER (-2) no target or a target side below 1;
// MP_OUTOFMEMORY (-1) the scaled copy could not be had. The file's own size
// is written to `originalWidth`/`originalHeight` (when given) only on
// success; `reason` gets a readable cause of a failure.
int SePa_LoadImageToRGB48(const QString &path, int width, int height, unsigned short *target, int *originalWidth,
                          int *originalHeight, QString *reason = nullptr);

// The name of a load result as the trace writes it ("MP_NOPATH", ...,
// "___UNKNOWN___").
QString SePa_LoadResultName(int result);
