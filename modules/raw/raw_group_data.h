#pragma once
// The twelve groups of the RAW module: names, layouts (the ordered entries
// from which the control panel builds a group's box) and group presets
// (ready-made settings of a group's controls). Owns no widgets; built once
// with the module window, the presets when the control panel is built.

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <cstdint>

#include "model/raw_module_data.h"

class CRawModuleValueContainer;
class QComboBox;

class CRawModuleGroupData : public QObject {
  Q_OBJECT
 public:
  enum EGroup {
    eGRP_WHITEBALANCE = 0,
    eGRP_DENOISE,
    eGRP_COLORBALANCE,
    eGRP_EXPOSE,
    eGRP_DETAIL,
    eGRP_COLORFILTER,
    eGRP_COLOR,
    eGRP_PALETTE,
    eGRP_DISTORTION,
    eGRP_FX,
    eGRP_AI,
    eGRP_GENERAL,
    eGRP_COUNT
  };

  // 0..31: the entry at this position of a group's preset list (separators
  // count); 32: the group is at the module's defaults; 33: values that match
  // no preset.
  enum EGroupPreset : int { eGROUPPRESET_DEFAULTS = 32, eGROUPPRESET_USER = 33 };
  static constexpr int kMaxPresetPositions = 32;

  struct SLayoutItem {
    int32_t iItemId = -1;  // 126 separator, 127 headline, else a control's item id
    int32_t iHeight = -1;  // separator height in pixels
    bool bLine = false;    // the separator draws a line
    QString strText;       // headline, translated
  };

  struct SPreset {
    SRawModuleData Data;
    QString strPresetName = QStringLiteral("Unnamed");
    bool bSeparator = false;
  };

  // `values` and `defaults` belong to the module window and outlive this
  // object; presets copy `defaults` when CreatePresets runs.
  CRawModuleGroupData(QObject *parent, const CRawModuleValueContainer &values, const SRawModuleData &defaults);
  ~CRawModuleGroupData() override;

  // The translated display name; "___UNKNOWN___" outside 0..11.
  static QString GetGroupName(int group);
  // The group's layout in display order; empty outside 0..11.
  const QVector<SLayoutItem> &GetLayout(int group) const;
  void AddLayoutItem(int group, const SLayoutItem &item);
  static void AddAvailableGroup(int group);

  // Presets.
  bool SetCurrentGroup(int group);
  int CurrentGroup() const { return m_iCurrentGroup; }
  SPreset CreatePreset(const QString &name) const;
  // Stores a display position into the float value of the slider (else
  // spin box) with the item id; false when neither exists.
  bool SetPresetValue(SPreset &preset, int itemId, int position) const;
  // Sets the bool value of the check box with the item id; false without one.
  bool SetPresetBool(SPreset &preset, int itemId, int state) const;
  void AddPreset(const SPreset &preset);
  void AddPresetSeparator();
  // Builds the preset lists of groups 0..9 from the catalogue.
  void CreatePresets();
  const QVector<SPreset> &GetPresets(int group) const;
  const QVector<int> &GetPresetIds() const { return m_PresetIds; }
  static QString GetDefaultsPresetName();
  static QString GetUserPresetName();

  const CRawModuleValueContainer &Values() const { return *m_pValues; }

 private:
  int m_iCurrentGroup = -1;
  const CRawModuleValueContainer *m_pValues;
  const SRawModuleData *m_pDefaults;
  QVector<QVector<SLayoutItem> *> m_Layouts;
  QVector<int> m_PresetIds;
  QVector<QVector<SPreset>> m_Presets;
  QVector<SPreset> m_NoPresets;
};

Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)

// A preset choice as combo-box item data, and back: any QVariant that does
// not hold the registered type (an integer, an invalid one) gives 0.
QVariant RawGroupPresetToVariant(CRawModuleGroupData::EGroupPreset preset);
CRawModuleGroupData::EGroupPreset RawGroupPresetFromVariant(const QVariant &value);

// Index of the first combo entry whose user-role data is valid and converts
// to `preset`; -1 when none (separator lines carry no data).
int FindGroupPresetIndex(const QComboBox *box, CRawModuleGroupData::EGroupPreset preset);
