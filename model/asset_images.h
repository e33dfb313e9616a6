#pragma once
// Pictures that are not exposures of the series: textures, masks, reference
// and replacement images. They are decoded through FreeImage at any size and
// stretched to the size the caller asks for with the Catmull-Rom filter
// (the aspect ratio is not kept). The caller owns every target buffer: these
// functions never allocate or free it, and write it only on success.
//
// A JPEG is turned upright by its EXIF orientation (its size as it then
// stands), as a camera shows it; other formats are taken as stored.
//
// The header of a file is read before its pixels are decoded: a picture that
// claims more than kAssetImageMaxPixels is refused without a decode. Unlike
// the series loading, nothing here touches the engine's float-source flag or
// luminance weights.
//
// Result codes are the engine's: MP_SUCCESS 0; MP_OUTOFMEMORY -1 the file
// cannot be decoded (missing, unreadable, refused) or a working buffer cannot
// be had; MP_ZEROPOINTER -2 no target; MP_NORESOLUTION -7 a size below 1;
// MP_NOPATH -8 an empty path. The checks run in that order (-2, -7, -8).

#include <QtCore/QString>
#include <QtGui/QImage>
#include <functional>

struct FIBITMAP;

// Largest picture (in pixels) decoded as an asset: 200 megapixels.
constexpr long long kAssetImageMaxPixels = 200LL * 1000 * 1000;

// Side of the gradient pictures "Gradient01".."Gradient88".
constexpr int kGradientPictureSide = 80;
constexpr int kGradientPictureCount = 88;

// Progress of a load as a fraction 0..1 (0.7 decoded, 0.9 rescaled, 0.99
// converted); may be empty.
using AssetProgress = std::function<void(float)>;

// Why the file may not be decoded as an asset, from its header alone (no
// pixel is decoded): no readable picture, more than kAssetImageMaxPixels, or
// what the picture check refuses (a damaged header, too little memory for
// the decoded bitmap, a file too short for its size). Empty when it may be.
QString AssetImageRefusal(const QString &path);

// The decoded bitmap (the caller frees it with FreeImage_Unload); null when
// the file is no readable picture, its header claims no size or more than
// kAssetImageMaxPixels, or the decoding fails. `refusal` (when given)
// receives why in words.
FIBITMAP *DecodeAssetImage(const QString &path, QString *refusal = nullptr);

// The size the file's picture has, read from its header where FreeImage can
// (else from a decode). False, with the outputs unchanged, for an empty path
// or a file that is no readable picture. Either output may be null.
bool ReadAssetImageSize(const QString &path, int *width, int *height);

// The picture stretched to width x height into an RGB48 target (unscaled
// when it already has that size). The decoded size goes to decodedWidth and
// decodedHeight (each may be null) once the file is decoded.
int LoadAssetImageToRGB48(const QString &path, int width, int height, unsigned short *target,
                          int *decodedWidth = nullptr, int *decodedHeight = nullptr,
                          const AssetProgress &progress = {});

// The picture always passed through the rescale to width x height, then
// every pixel's (R + G + B) / 3 (remainder dropped) into a Grey16 target.
int LoadAssetImageToGrey16(const QString &path, int width, int height, unsigned short *target,
                           const AssetProgress &progress = {});

// The blur radius of a gradient drawn into a width x height mask:
// max(width, height) / 20 + 1 (51 for 1000 x 400, 1 for 19 x 19).
int GradientBlurRadius(int width, int height);

// How a gradient meets the mask.
enum EGradientMode { eGRADIENT_REPLACE = 0, eGRADIENT_MAXIMUM = 1, eGRADIENT_MINIMUM = 2 };

// Draws a gradient picture (any size, normally 80 x 80) into a width x height
// Grey16 mask: its 8-bit channels shifted up by 8 (white is 65280), resampled
// over the whole mask, blurred twice with GradientBlurRadius, and its green
// channel combined with the mask by the mode (another mode leaves the mask
// as it is). False, with the mask unchanged, for a null mask or picture, an
// empty size or a working buffer that cannot be had.
bool AddGradientPictureToGrey16(const QImage &picture, unsigned short *mask, int width, int height, int mode);
