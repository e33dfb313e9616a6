/*
 * Carries a master picture's metadata over to a newly written bitmap and corrects what no longer
 * fits its pixels. CopyMasterMetadata drives the other helpers: it clones the tags, drops the
 * thumbnail, sets the orientation to upright in EXIF and XMP, then adds colour profile, resolution
 * and program tags. The order matters: the raw EXIF block is rebuilt from the parsed tags, so they
 * must be corrected before that. The state lives in the bitmaps passed in, and null bitmaps are
 * ignored.
 */
#include "model/image_metadata.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <cstring>

#include "model/exif_block.h"
#include "model/image_io.h"

namespace {

// EXIF tags of the master's embedded thumbnail: the written image has none.
const char *const kThumbnailTags[] = {"JPEGInterchangeFormat", "JPEGInterchangeFormatLength"};

// The XMP packet repeats the orientation as tiff:Orientation (attribute or
// element form); it must say upright too.
void setXmpOrientationUpright(FIBITMAP *bitmap) {
  FITAG *tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_XMP, bitmap, "XMLPacket", &tag) || !tag) return;
  const char *value = static_cast<const char *>(FreeImage_GetTagValue(tag));
  const DWORD length = FreeImage_GetTagLength(tag);
  if (!value || length == 0) return;
  // The tag length may count a terminating zero; strnlen stops there, or at the length when there
  // is none.
  QString packet = QString::fromUtf8(value, static_cast<qsizetype>(strnlen(value, length)));
  const QString before = packet;
  static const QRegularExpression forms[] = {
      QRegularExpression(QStringLiteral("tiff:Orientation\\s*=\\s*[\"']\\s*(\\d+)")),
      QRegularExpression(QStringLiteral("<tiff:Orientation>\\s*(\\d+)"))};
  for (const QRegularExpression &form : forms) {
    QList<QRegularExpressionMatch> matches;
    // Prepending puts the last match first, so replacing runs from back to front. A value such as
    // "10" shrinks to "1" and shifts the text after it, but the offsets of earlier matches stay
    // valid.
    for (auto it = form.globalMatch(packet); it.hasNext();) matches.prepend(it.next());
    for (const QRegularExpressionMatch &m : matches)
      packet.replace(m.capturedStart(1), m.capturedLength(1), QStringLiteral("1"));
  }
  if (packet == before) return;
  const QByteArray bytes = packet.toUtf8();
  FITAG *replacement = FreeImage_CreateTag();
  if (!replacement) return;
  // Counts the closing zero; for FIDT_ASCII one element is one byte, so length and count are
  // equal.
  const DWORD size = static_cast<DWORD>(bytes.size() + 1);
  if (FreeImage_SetTagKey(replacement, "XMLPacket") && FreeImage_SetTagType(replacement, FIDT_ASCII) &&
      FreeImage_SetTagLength(replacement, size) && FreeImage_SetTagCount(replacement, size) &&
      FreeImage_SetTagValue(replacement, bytes.constData()))
    FreeImage_SetMetadata(FIMD_XMP, bitmap, "XMLPacket", replacement);
  // FreeImage_SetMetadata stores its own copy, so this tag is released whether or not it was set.
  FreeImage_DeleteTag(replacement);
}

}  // namespace

// An inch is 0.0254 m and the fraction is cut off: 300 dpi gives 11811, 72 dpi gives 2834 (from
// 2834.6).
unsigned DotsPerMetre(int dpi) { return dpi > 0 ? static_cast<unsigned>(dpi / 0.0254) : 0u; }

void SetBitmapResolution(FIBITMAP *bitmap, int dpi) {
  if (!bitmap || dpi <= 0) return;
  FreeImage_SetDotsPerMeterX(bitmap, DotsPerMetre(dpi));
  FreeImage_SetDotsPerMeterY(bitmap, DotsPerMetre(dpi));
}

bool CloneIccProfile(FIBITMAP *source, FIBITMAP *target) {
  if (!source || !target) return false;
  // Done before the source is examined, so a source without a profile leaves the target with none
  // and the result is false. The two must be different bitmaps.
  FreeImage_DestroyICCProfile(target);
  const FIICCPROFILE *profile = FreeImage_GetICCProfile(source);
  if (!profile || !profile->data || profile->size == 0) return false;
  FIICCPROFILE *copy = FreeImage_CreateICCProfile(target, profile->data, static_cast<long>(profile->size));
  // FreeImage_CreateICCProfile takes only the data; the flags, which mark CMYK for example, have
  // to be copied separately.
  if (copy) copy->flags = profile->flags;
  return copy != nullptr;
}

void SetIptcTextTag(int model, FIBITMAP *bitmap, const char *key, const char *text) {
  if (!bitmap || !key || !text) return;
  FITAG *tag = FreeImage_CreateTag();
  if (!tag) return;
  const DWORD size = static_cast<DWORD>(std::strlen(text) + 1);
  if (FreeImage_SetTagKey(tag, key) && FreeImage_SetTagType(tag, FIDT_ASCII) && FreeImage_SetTagLength(tag, size) &&
      FreeImage_SetTagCount(tag, size) && FreeImage_SetTagValue(tag, text))
    FreeImage_SetMetadata(static_cast<FREE_IMAGE_MDMODEL>(model), bitmap, key, tag);
  FreeImage_DeleteTag(tag);
}

void WriteProgramTags(FIBITMAP *bitmap) {
  const QString name = QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD");
  const QString version = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"),
                                                      QCoreApplication::translate("Program", "V10.31.03926"));
  SetIptcTextTag(FIMD_IPTC, bitmap, "OriginatingProgram", name.toLatin1().constData());
  SetIptcTextTag(FIMD_IPTC, bitmap, "ProgramVersion", version.toLatin1().constData());
}

void CopyMasterMetadata(FIBITMAP *master, FIBITMAP *target, int masterDpi) {
  if (!master || !target) return;
  FreeImage_CloneMetadata(target, master);
  // A null tag deletes the key from the model.
  for (const char *key : kThumbnailTags) FreeImage_SetMetadata(FIMD_EXIF_MAIN, target, key, nullptr);
  FreeImage_SetThumbnail(target, nullptr);
  // The pixels are upright: a viewer must not turn them a second time.
  FITAG *orientation = nullptr;
  // A master without the tag does not gain one here.
  if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, target, "Orientation", &orientation) && orientation)
    setExifOrientation(target, 1);
  setXmpOrientationUpright(target);
  // The raw EXIF block still holds the master's orientation and thumbnail:
  // it is built again from the parsed models (a JPEG's EXIF comes from it).
  SetExifRawFromModels(target);
  CloneIccProfile(master, target);
  SetBitmapResolution(target, kDefaultImageDpi);
  // Overrides the default just set; a masterDpi of 0 or less keeps kDefaultImageDpi.
  if (masterDpi > 0) SetBitmapResolution(target, masterDpi);
  WriteProgramTags(target);
}
