#pragma once
// The operator mask kernels. Each computes a Grey16 mask from the picture (or
// from positions in it) in the engine's mask work plane (MP_UI_GetGrey16Buffer2)
// and narrows the operator mask plane (MP_UI_GetGrey16Buffer1) with it by the
// pointwise minimum, so that the operators after it act only where the mask
// is high (MP_blendMaskPlane). A kernel writes the picture only to show the
// operator mask ("Maske anzeigen"); a separate destination first receives the
// source.
//
// Arguments: width, height, source, destination (RGB48), the bytes per pixel
// of both (handed to the colour map only) and the record. Results:
// MP_SUCCESS; MP_ZEROPOINTER when the source, destination or record is null
// or either mask plane is missing (nothing written); MP_OUTOFMEMORY when the
// luminance plane of a measured mask cannot be allocated (nothing written);
// MP_NONETWORK for the neural masks when their network slot (100 depth,
// 101 sky) is empty: the operator mask is then emptied (a mask without its
// map selects nothing, so the operators after it change nothing) and the
// picture is left as it is; a map that fails otherwise empties it too and
// its result is returned.
// The planes must have been made for this size (MP_UI_AllocBuffers).
//
// Common rows, at the places listed per kernel: "Maske glätten" (blur radius
// row x 50 x previewscalingfactor pixels), "Luminanz addieren" (amount
// a = sign(f - 0.5) ((f - 0.5) 2)^2, nothing at 0.5), "Maske invertieren"
// (inverts the new mask when trunc(row + 0.4) is not 0), "Maske anzeigen"
// (display strength trunc(row x 16384)).
//
// Measured masks, rows s (strength), r (smoothing), a (amount), i (invert),
// d (display):
//   Detail, NonDetail, Saturation, Color, ChannelR/G/B, Artifacts: 0 s, 1 r,
//     2 a, 3 i, 4 d (Color: 5 the colour in entries 2..4; Artifacts ignores r);
//   Luminance, Highlights, Midtones, Shadows: the same rows;
//   MinMax: 0 black point, 1 white point, 2 r, 3 a, 4 i, 5 d;
//   Gradation: 0 r, 1 a, 2 i, 3 d, 4 the curve;
//   PresetDetail: as Detail, 5 coverage (the mask is lifted towards 65535).
// They measure, stretch and blur the new mask, invert it, take the minimum
// with the operator mask and stretch the combined mask again (NonDetail then
// erodes it once).
//
// Geometric masks (no blur, no stretch): Gradient 0 extent, 1 i, 2 d, 3 line;
// Vignette 0 radius, 1 i, 2 d, 3 position; ExpVignette 0 radius, 1 form, 2 i,
// 3 d, 4 position; PresetExpVignette as ExpVignette, 5 coverage.
// Colour classes: Skin, ProtectSkin, Sky, Grass 0 tolerance, 1 r, 2 i, 3 d
// (Sky: 4 the horizon position); median and blur, no stretch.
// Neural masks: AIDepthmap 0 strength, 1 smoothing (at most 5 pixels), 2 i,
// 3 d; AISky 0 strength, 1 r, 2 i, 3 d; median, blur and stretch.

struct MP_Params;

#define MP_MASK_KERNEL(name)                                                                              \
  int name(int width, int height, unsigned short *source, unsigned short *destination, int sourceBytesPerPixel, \
           int destinationBytesPerPixel, MP_Params *params)

MP_MASK_KERNEL(MP_calcPixelMaskDetail);
MP_MASK_KERNEL(MP_calcPixelMaskNonDetail);
MP_MASK_KERNEL(MP_calcPixelMaskLuminance);
MP_MASK_KERNEL(MP_calcPixelMaskSaturation);
MP_MASK_KERNEL(MP_calcPixelMaskColor);
MP_MASK_KERNEL(MP_calcPixelMaskHighlights);
MP_MASK_KERNEL(MP_calcPixelMaskMidtones);
MP_MASK_KERNEL(MP_calcPixelMaskShadows);
MP_MASK_KERNEL(MP_calcPixelMaskChannelR);
MP_MASK_KERNEL(MP_calcPixelMaskChannelG);
MP_MASK_KERNEL(MP_calcPixelMaskChannelB);
MP_MASK_KERNEL(MP_calcPixelMaskMinMax);
MP_MASK_KERNEL(MP_calcPixelMaskGradation);
MP_MASK_KERNEL(MP_calcPixelMaskArtifacts);
MP_MASK_KERNEL(MP_calcPresetMaskDetail);

MP_MASK_KERNEL(MP_calcPixelMaskGradient);
MP_MASK_KERNEL(MP_calcPixelMaskVignette);
MP_MASK_KERNEL(MP_calcPixelMaskExpVignette);
MP_MASK_KERNEL(MP_calcPresetMaskExpVignette);
MP_MASK_KERNEL(MP_calcPixelMaskSkin);
MP_MASK_KERNEL(MP_calcPixelMaskProtectSkin);
MP_MASK_KERNEL(MP_calcPixelMaskSky);
MP_MASK_KERNEL(MP_calcPixelMaskGrass);
MP_MASK_KERNEL(MP_calcPixelMaskAIDepthmap);
MP_MASK_KERNEL(MP_calcPixelMaskAISky);

#undef MP_MASK_KERNEL
