#pragma once
// Conversion of a decoded FreeImage bitmap of any supported pixel type into
// the engine's RGB48 layout (interleaved unsigned 16-bit R, G, B, top row
// first), used by the exposures, single-image and mask loading, stacking and
// the loader threads.

struct FIBITMAP;

// Writes the bitmap's pixels into `destination`, which holds width x height
// RGB48 pixels. Accepted FreeImage types: FIT_BITMAP (24/32-bit RGB read
// directly, every other standard bitmap through a 24-bit copy), FIT_UINT16,
// FIT_RGB16, FIT_RGBA16, FIT_FLOAT, FIT_RGBF and FIT_RGBAF. 8-bit samples are
// shifted up by 8; float samples are normalised to the picture's own range
// (FIT_RGBF without `parallel`: v^(1/gamma) * 65535 instead). With `parallel`
// the 8-bit, 16-bit RGB and float RGB cases run in row bands on the worker pool.
//
// Returns false and writes nothing (the destination and the engine state stay
// as they were) for a null bitmap or destination, a bitmap without pixels, an
// unsupported type or a failed 24-bit conversion.
//
// On the GUI thread the conversion finally sets the engine's float-source
// flag and its luminance weights (estimated from the image when the options'
// automatic luminance weights are on, else the options' sliders). Loader
// threads convert only for measurements and leave that process-wide state to
// the GUI thread, which converts the exposure itself afterwards.
bool ConvertBitmapToRGB48(FIBITMAP *bitmap, unsigned short *destination, bool parallel);

// The pixels alone, without the closing step: the engine's float-source flag
// and luminance weights stay as they are (pictures that are not the series,
// such as textures and masks).
bool ConvertBitmapPixelsToRGB48(FIBITMAP *bitmap, unsigned short *destination, bool parallel);

// Whether the conversion takes the bitmap's pixel type at all (the types
// listed above). False also for a null bitmap. A bitmap of a type it takes
// can still fail, when its 24-bit copy cannot be made.
bool RGB48ConversionTakes(FIBITMAP *bitmap);
