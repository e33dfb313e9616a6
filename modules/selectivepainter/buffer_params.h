#pragma once
// The records attached to the selective painter's buffers and the names of
// their settings groups in the painter's project file.
//
// Data ids: 1..6 the type settings of a mask ("Type"), 7..12 its brush
// ("PaintParam"), 13..18 its buffer record ("Mask"), each in the type order
// Standard, Composite, Texture, 3D, Colorfilter, Colorize; 19 a composite
// image ("Image", always "Composite"); 0 a record that is never stored.
// Group names: "Prefix_Type" for index -1, "Prefix_Type_NN" otherwise (two
// digits at least).
//
// Stored values are read back checked: a relative value outside 0..1 is
// clamped, a non-number takes its default, an unknown layer effect becomes
// the plain one.

class QSettings;
class QString;

// The major and minor data version of the file being read.
struct SSePa_DataVersion {
  int major = 2;
  int minor = 1;
};

struct SSePa_DataKey {
  int iDataId = 0;
  int iIdx = -1;

  // The group name for a data id (0 = the key's own), empty when the data id
  // lies outside 1..19.
  QString GroupName(int dataId = 0) const;
  // Opens that group; false, and the settings untouched, for a data id
  // outside 1..19. The caller ends the group only after true.
  bool BeginGroup(QSettings *settings, int dataId = 0) const;
};

struct SSePa_ParamBase {
  SSePa_DataKey key;

  virtual ~SSePa_ParamBase() = default;
  // The values (not the key) back to their defaults.
  virtual void Reset() = 0;
  // Writes / reads the values in the current settings group; missing keys
  // leave the current values.
  virtual void SaveData(QSettings *settings) const = 0;
  virtual void LoadData(QSettings *settings, const SSePa_DataVersion &version) = 0;
};

struct SSePa_BufferParam : SSePa_ParamBase {
  bool bOccupied = false;  // painted, loaded or pasted data; only occupied buffers are saved

  void Reset() override;
  void SaveData(QSettings *settings) const override;
  void LoadData(QSettings *settings, const SSePa_DataVersion &version) override;
};

struct SSePa_MaskBufferParam : SSePa_BufferParam {
  static constexpr float kIntensityDefault = 1.0f;

  bool bActive = false;                     // takes part in the effect calculation
  float fIntensityRel = kIntensityDefault;  // 0..1
  int iLayerFX = 0;                         // the layer blend method of the mask

  void Reset() override;
  void SaveData(QSettings *settings) const override;
  // Files of major version 1 kept "bActive", "fIntensityRel" and "iLayerFX"
  // of standard, composite and texture masks in their Type group: those are
  // read from there, and the record's Mask group is open again afterwards.
  void LoadData(QSettings *settings, const SSePa_DataVersion &version) override;
};
