#pragma once
// The brushes of every mask slot: 59 records, grouped by mask type in the
// order standard 0..14, composite 15..22, texture 23..38, 3D 39, colour
// filter 40..49, colourize 50..57, and the fallback 58 for a description that
// names no slot. Holds their project storage and the brush-settings files.

#include <QtCore/QString>

#include <array>
#include <memory>

#include "modules/selectivepainter/paint_param.h"

class CSePa_MaskDescription;
class QSettings;

class CSePa_PaintParamTable {
 public:
  static constexpr int SlotCount = 58;
  static constexpr int Count = SlotCount + 1;
  static constexpr int FallbackIndex = SlotCount;
  // Version written into brush-settings files.
  static constexpr int FileVersionMajor = 2;
  static constexpr int FileVersionMinor = 1;

  CSePa_PaintParamTable();
  ~CSePa_PaintParamTable();

  // The record at a table position (0..58), nullptr outside.
  CSePa_PaintParam *At(int position);
  const CSePa_PaintParam *At(int position) const;

  // The record of a mask slot; for no slot the fallback, reset first.
  CSePa_PaintParam *GetPaintParam(const CSePa_MaskDescription &description);
  // Every record back to its factory state (not initialised).
  void ResetPaintParams();
  // Radius limit of every slot record for an image of the given size (a size
  // of 0 or less: no image): 1414 at 24 MP and above, shrinking with the
  // square root of the pixel count, 707 without an image.
  void InitBrushSizeLimits(int imageWidth, int imageHeight);
  static int MaxRadiusForImage(int imageWidth, int imageHeight);

  // The groups "PaintParam_<type>_NN" of the enabled slots in the current
  // group; saving skips records that are not initialised.
  void SaveToProject(QSettings *settings) const;
  void LoadFromProject(QSettings *settings, int versionMajor, int versionMinor);

  // Writes the two version keys and, when the record is initialised, its
  // current values in "PaintParam_User", atomically; throws
  // Helper::CExceptionIOFailure when the file cannot be written.
  static void SaveBrushFile(const QString &path, const CSePa_PaintParam &param);
  // Loads "PaintParam_User" into the record when the file's major version is
  // 2; false (record unchanged) for another or a missing version. Throws
  // Helper::CExceptionIOFailure for a file that cannot be read.
  static bool LoadBrushFile(const QString &path, CSePa_PaintParam &param);

 private:
  std::array<std::unique_ptr<CSePa_PaintParam>, Count> m_params;
};
