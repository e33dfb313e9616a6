#pragma once
// The size presets of the scale-and-save window: 49 identifiers, their
// translation keys in list order (context "CScaleAndSaveWindow"), the list
// order, and the per-window value lists (target widths, target heights,
// linear factors, target pixel counts).
//
// The keys are stored untranslated, as built before any translator exists;
// the list translates each key when it is filled.

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class CScalePresetValues {
 public:
  // The scale-and-save window takes this over as its EScalePreset: 0 no
  // scaling, 1 a user-entered size, 2..28 widths, 29..36 heights, 37..42
  // linear factors, 43..48 pixel counts.
  enum EScalePreset : qint32 {
    eSP_NONE = 0,
    eSP_USER = 1,
    eSP_FIRST_WIDTH = 2,
    eSP_LAST_WIDTH = 28,
    eSP_FIRST_HEIGHT = 29,
    eSP_LAST_HEIGHT = 36,
    eSP_FIRST_FACTOR = 37,
    eSP_LAST_FACTOR = 42,
    eSP_FIRST_PIXELCOUNT = 43,
    eSP_LAST_PIXELCOUNT = 48,
  };
  static constexpr int kCount = 49;

  enum EKind { eKIND_UNKNOWN = -1, eKIND_NONE = 0, eKIND_USER, eKIND_WIDTH, eKIND_HEIGHT, eKIND_FACTOR, eKIND_PIXELCOUNT };

  struct SEntry {
    EKind kind = eKIND_UNKNOWN;
    double value = 0.0;  // pixels, linear factor or pixel count; 0 for none, user and unknown
  };

  // Fills the four lists in the order widths, heights, factors, pixel counts.
  CScalePresetValues();

  const QList<QPair<EScalePreset, int>> &Widths() const { return m_Widths; }
  const QList<QPair<EScalePreset, int>> &Heights() const { return m_Heights; }
  const QList<QPair<EScalePreset, float>> &Factors() const { return m_Factors; }
  const QList<QPair<EScalePreset, qint64>> &PixelCounts() const { return m_PixelCounts; }

  // The kind and value of an identifier, searched in the lists in the order
  // widths, heights, factors, pixel counts (first match wins).
  SEntry Find(int id) const;

  // The linear factor that scales w x h pixels to the target pixel count:
  // sqrt(target / (w x h)); 0 when w x h is not positive.
  static float PixelCountFactor(qint64 targetCount, int width, int height);

 private:
  QList<QPair<EScalePreset, int>> m_Widths;
  QList<QPair<EScalePreset, int>> m_Heights;
  QList<QPair<EScalePreset, float>> m_Factors;
  QList<QPair<EScalePreset, qint64>> m_PixelCounts;
};

Q_DECLARE_METATYPE(CScalePresetValues::EScalePreset)

// Translation key of each list position.
extern const QString ScalePresetTexts[CScalePresetValues::kCount];
// Identifier of each list position.
extern const int ScalePresetOrder[CScalePresetValues::kCount];
// The list places a separator line before the first offered item from each of
// these identifiers on.
extern const int ScalePresetGroupStarts[12];

// The shown text of a list position: its key translated in
// "CScaleAndSaveWindow"; empty outside 0..48.
QString ScalePresetDisplayText(int position);
