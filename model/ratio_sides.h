#pragma once
// The aspect preset kept in the crop data: the identifier of one of the 72
// presets (free, the image's own ratio, a user-defined ratio and 69 fixed
// formats) and the two sides of its ratio. The item texts and the list of the
// crop window live with the window (modules/crop/crop_ratios.h).

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class CAspectRatio {
 public:
  // 0 free ratio, 1 the image's own ratio, 2 a user-defined ratio, 3 to 71
  // fixed formats.
  enum ERatios : qint32 {
    eFREE = 0,
    eIMAGE = 1,
    eUSER = 2,
    eFIRST_FIXED = 3,
    eLAST = 71,
  };
  static constexpr int kCount = 72;
  static constexpr float kMinSide = 1.0f;
  static constexpr float kMaxSide = 999.99f;

  ERatios eRatio = eFREE;
  // The image's width / height and height / width, the one below 1 replaced
  // by 1; the preset for the image's own ratio reads them.
  float fImageAspectX = 1.0f;
  float fImageAspectY = 1.0f;
  // The two sides of the ratio, each in [1, 999.99].
  float fValueA = 1.0f;
  float fValueB = 1.0f;

  // Stores the two sides, each clamped to [1, 999.99] (NaN: 1), and the ratio.
  void Set(float valueA, float valueB, ERatios ratio);
  // Fills the sides of a preset. An identifier outside 0..71 leaves both
  // sides at -1 and the ratio unchanged.
  void SetRatio(ERatios ratio);
  // Records the image's own ratio from its pixel size; 1 : 1 without an image
  // (a size that is not positive).
  void SetImageSize(int width, int height);
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)

// The fixed sides of an identifier as the preset table gives them (2 is the
// user-defined ratio's start, 1 : 1); false for 0, 1 and identifiers outside
// the table.
bool AspectTableSides(int id, float *valueA, float *valueB);
