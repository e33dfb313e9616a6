#pragma once
// Descriptors of the RAW module's controls and the containers that hold them.
//
// A descriptor ties a control to the value of SRawModuleData it edits, names
// it by an item id (the key by which group layouts and group presets refer to
// it), gives the smallest image for which it becomes active, its range and
// default in display units (the integers the control shows) and its texts.
// Item ids: 0..124 controls, 126 a separator and 127 a headline in a layout;
// see RawItemKindOf for the whole map.
//
// Descriptors are plain values copied into containers and into the controls
// built from them. The containers build their descriptors once, translated,
// when the module window is constructed. GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVarLengthArray>

#include <cstdint>

#include "model/raw_module_data.h"

struct SRawModuleValueDescBase {
  int32_t iItemId = -1;
  // Smallest shorter image side, in pixels, for which the control becomes
  // active; 0 or less: always.
  int32_t iMinImageSize = -1;

  // Adds the described value to the module's active value list (none for
  // separators, headlines and custom controls).
  virtual void MarkActive() {}

  // True when the control may be active for images of this size (the
  // shorter side; a negative size stands for "no series").
  bool PassesMinImageSize(int shorterSide) const {
    return iMinImageSize <= 0 || (shorterSide >= 0 && shorterSide >= iMinImageSize);
  }

 protected:
  SRawModuleValueDescBase() = default;
  SRawModuleValueDescBase(const SRawModuleValueDescBase &) = default;
  SRawModuleValueDescBase &operator=(const SRawModuleValueDescBase &) = default;
  ~SRawModuleValueDescBase() = default;
};

template <class E>
struct SRawModuleValueDesc : SRawModuleValueDescBase {
  E eValue = static_cast<E>(-1);
  void MarkActive() override;
};

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
  int32_t iMin = 0;
  int32_t iMax = 0;
  int32_t iDefault = 0;

  // The stored fraction of a position and the position of a stored fraction
  // (SRawModuleData::StoredFromPosition / PositionFromStored on this range).
  float ToStored(int position) const { return SRawModuleData::StoredFromPosition(position, iMin, iMax); }
  int ToPosition(float stored) const { return SRawModuleData::PositionFromStored(stored, iMin, iMax); }
  float StoredDefault() const { return ToStored(iDefault); }
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
  QString strGradient;  // colour stops of the groove ("stop:0 #..., stop:1 #...")
  QString strCaption;
  QString strMinText;
  QString strMaxText;
  QString strUnit;
  QString strToolTip;

  SRawModuleSliderDesc() = default;
  SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &ids, int min, int max,
                       int defaultPosition, const QString &caption, const QString &minText,
                       const QString &maxText, const QString &unit, const QString &gradient,
                       const QString &toolTip);
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
  QString strStyleSheet;
  QString strToolTip;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
  bool bDefault = false;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
  QString strCaption;
  QString strToolTip;
};

// The colour picker (4), the grid control (72) and the rotation picker (76).
struct SRawModuleCustomControlDesc : SRawModuleValueDescBase {};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase {
  SRawModuleSeperatorDesc() { iItemId = 126; }
  int32_t iHeight = 0;
  bool bLine = false;
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase {
  SRawModuleHeadlineDesc() { iItemId = 127; }
  QString strText;
};

// What an item id stands for.
enum class ERawItemKind { None, Slider, SpinBox, CheckBox, ColorPicker, GridControl, RotatePicker, Separator, Headline };
ERawItemKind RawItemKindOf(int itemId);

inline constexpr int kRawItemColorPicker = 4;
inline constexpr int kRawItemGridControl = 72;
inline constexpr int kRawItemRotatePicker = 76;
inline constexpr int kRawItemSeparator = 126;
inline constexpr int kRawItemHeadline = 127;

// Descriptors in the order of appending; room for 256 inside the object.
template <class D>
class CRawModuleDescContainer : public QObject {
 public:
  int Count() const { return static_cast<int>(m_Descs.size()); }
  // The descriptor at `index`; the empty descriptor (ids -1) outside.
  const D &At(int index) const { return index >= 0 && index < Count() ? m_Descs[index] : m_Empty; }
  void Append(const D &desc) { m_Descs.append(desc); }
  // The first descriptor with the item id; null when none has it.
  const D *FindByItemId(int itemId) const {
    for (const D &desc : m_Descs)
      if (desc.iItemId == itemId) return &desc;
    return nullptr;
  }

 private:
  D m_Empty;
  QVarLengthArray<D, 256> m_Descs;
};

// The 94 sliders.
class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc> {
  Q_OBJECT
 public:
  CRawModuleSliderDescContainer();
};

// The three white-balance colour spin boxes.
class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc> {
  Q_OBJECT
 public:
  CRawModuleSpinBoxDescContainer();
};

// The autofit and panorama check boxes.
class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc> {
  Q_OBJECT
 public:
  CRawModuleCheckBoxDescContainer();
};

class CRawModuleValueContainer : public QObject {
  Q_OBJECT
 public:
  explicit CRawModuleValueContainer(QObject *parent = nullptr);

  const CRawModuleSliderDescContainer &Sliders() const { return m_Sliders; }
  const CRawModuleSpinBoxDescContainer &SpinBoxes() const { return m_SpinBoxes; }
  const CRawModuleCheckBoxDescContainer &CheckBoxes() const { return m_CheckBoxes; }

  // The float descriptor (slider first, then spin box) with the item id.
  const SRawModuleValueFloatDesc *FindFloatByItemId(int itemId) const;

  // The module's default record: a cleared record with every described
  // value at the stored form of its descriptor's default; values that no
  // descriptor names keep 0.
  SRawModuleData DefaultData() const;

 private:
  CRawModuleSliderDescContainer m_Sliders;
  CRawModuleSpinBoxDescContainer m_SpinBoxes;
  CRawModuleCheckBoxDescContainer m_CheckBoxes;
};
