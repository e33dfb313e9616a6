/*
 * Exercises two kinds of settings record: the values of a mask type and the state of a single
 * mask. Records get their defaults from descriptors, are compared with a default record, and
 * travel through an INI file whose group names come from the record's key. The storage tests write
 * with one QSettings object in an inner scope and read with a second one after it, so the first
 * has flushed by then. Damaged or out-of-range text in the file has to come back as a usable
 * value.
 */
#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <limits>

#include "modules/selectivepainter/buffer_params.h"
#include "modules/selectivepainter/mask_type_param.h"

namespace {

// The temporary folder belongs to one test and goes away with it, so no test sees another's INI
// file. Each QSettings object gets the path from file(), which keeps writer and reader on the same
// file.
class SePaStoredRecords : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file() const { return dir.filePath("SelectivePainter.ini"); }
};

TEST(SePaMaskTypeParam, DefaultsComeFromTheDescriptors) {
  SSePa_MaskTypeParam p(3, 5);
  EXPECT_FALSE(p.DiffersFromDefaults(SSePa_MaskTypeParam()));
  EXPECT_FLOAT_EQ(p.fCOM_ZoomRel, 0.5f);
  EXPECT_FLOAT_EQ(p.fCOM_TemperaturRel, 0.35f);
  EXPECT_FLOAT_EQ(p.fTXT_ScaleRel, 0.0f);
  EXPECT_FLOAT_EQ(p.fTXT_SpecularityRel, 0.0f);
  EXPECT_FLOAT_EQ(p.fTXT_ImageStructureRel, 0.2f);
  EXPECT_FLOAT_EQ(p.fTXT_LuminanceRel, 0.5f);
  EXPECT_TRUE(p.bSTD_SmartMode);
  EXPECT_EQ(p.iTXT_TextureIdx, -1);
  EXPECT_EQ(p.key.iDataId, 3);
  EXPECT_EQ(p.key.iIdx, 5);
  // The relative default is the place of the default within its range: (0.4 - 0) / (2 - 0) = 0.2.
  EXPECT_FLOAT_EQ((SSePa_RelDescriptor{0.0f, 2.0f, 0.4f}.DefaultRel()), 0.2f);
  // An empty range, where minimum equals maximum, has to give 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ((SSePa_RelDescriptor{1.0f, 1.0f, 1.0f}.DefaultRel()), 0.0f);
  // A default above the maximum is clamped: 3 in the range 0 to 1 gives 1.
  EXPECT_FLOAT_EQ((SSePa_RelDescriptor{0.0f, 1.0f, 3.0f}.DefaultRel()), 1.0f);
  // The next check dereferences the result, so a null descriptor has to end the test here.
  ASSERT_NE(SSePa_MaskTypeParam::Descriptor(&SSePa_MaskTypeParam::fTXT_SpecularityRel), nullptr);
  EXPECT_FLOAT_EQ(SSePa_MaskTypeParam::Descriptor(&SSePa_MaskTypeParam::fTXT_SpecularityRel)->maximum, 256.0f);

  // SetDefaults keeps what the user chose as content; Clear forgets it too.
  p.strCOM_ImagePath = "/pictures/sky.tif";
  p.iTXT_TextureIdx = 5;
  p.bCOM_Tiling = true;
  p.iCOM_OriginalWidth = 640;
  p.fTXT_DistortHRel = 0.9f;
  p.iTXT_TextureQuality = 3;
  p.bSTD_SmartMode = false;
  p.SetDefaults();
  EXPECT_EQ(p.strCOM_ImagePath, "/pictures/sky.tif");
  EXPECT_EQ(p.iTXT_TextureIdx, 5);
  EXPECT_TRUE(p.bCOM_Tiling);
  EXPECT_EQ(p.iCOM_OriginalWidth, 640);
  EXPECT_FLOAT_EQ(p.fTXT_DistortHRel, 0.5f);
  EXPECT_EQ(p.iTXT_TextureQuality, 0);
  EXPECT_TRUE(p.bSTD_SmartMode);
  p.Clear();
  EXPECT_TRUE(p.strCOM_ImagePath.isEmpty());
  EXPECT_EQ(p.iTXT_TextureIdx, -1);
  EXPECT_FALSE(p.bCOM_Tiling);
  EXPECT_EQ(p.iCOM_OriginalWidth, 0);
  // The key is the record's identity in the file. Clear must leave it alone, or the next save
  // would land in another group.
  EXPECT_EQ(p.key.iDataId, 3);
}

TEST(SePaMaskTypeParam, ComparisonWithTheDefaultsSkipsContentFields) {
  const SSePa_MaskTypeParam defaults;
  using Change = std::function<void(SSePa_MaskTypeParam &)>;
  // Each row holds a label, one change to a fresh record and whether that change counts as a
  // difference. The two temperature rows bracket the tolerance between 1e-6 and 1e-5. The last row
  // matters because comparisons with NaN are false, so a plain "difference greater than tolerance"
  // test would take NaN for unchanged.
  const std::vector<std::tuple<const char *, Change, bool>> cases = {
      {"image path", [](auto &p) { p.strCOM_ImagePath = "x.jpg"; }, false},
      {"texture index", [](auto &p) { p.iTXT_TextureIdx = 12; }, false},
      {"tiling and size", [](auto &p) { p.bCOM_Tiling = true; p.iCOM_OriginalHeight = 9; }, false},
      {"temperature within tolerance", [](auto &p) { p.fCOM_TemperaturRel += 1e-6f; }, false},
      {"temperature beyond", [](auto &p) { p.fCOM_TemperaturRel += 1e-5f; }, true},
      {"balance 0.6", [](auto &p) { p.fCOM_BalanceGrnRel = 0.6f; }, true},
      {"smart mode", [](auto &p) { p.bSTD_SmartMode = false; }, true},
      {"quality", [](auto &p) { p.iTXT_TextureQuality = 1; }, true},
      {"last texture value", [](auto &p) { p.fTXT_ColorSourceRel = 0.25f; }, true},
      {"not a number", [](auto &p) { p.fCOM_ZoomRel = std::numeric_limits<float>::quiet_NaN(); }, true},
  };
  for (const auto &[what, change, differs] : cases) {
    SCOPED_TRACE(what);
    SSePa_MaskTypeParam p;
    change(p);
    EXPECT_EQ(p.DiffersFromDefaults(defaults), differs);
  }
}

TEST_F(SePaStoredRecords, TypeRecordsRoundTripTheirKindsKeysAndCheckWhatTheyRead) {
  {
    QSettings settings(file(), QSettings::IniFormat);
    // The first key number selects the type (1 standard, 2 composite, 3 texture) and the second
    // becomes the two-digit end of the group name, so (1, 2) is stored as Type_Standard_02.
    SSePa_MaskTypeParam standard(1, 2), composite(2, 4), texture(3, 15);
    standard.bSTD_SmartMode = false;
    composite.strCOM_ImagePath = "TransferedImage";
    composite.iCOM_OriginalWidth = 300;
    composite.fCOM_ZoomRel = 0.75f;
    composite.fCOM_BalanceRedRel = 0.9f;  // never stored
    texture.iTXT_TextureIdx = 803;
    texture.iTXT_TextureQuality = 2;
    texture.fTXT_GammaBRel = 0.125f;
    for (auto *p : {&standard, &composite, &texture}) p->tSave(&settings);
    // Damaged values of a hand-edited or broken file.
    settings.beginGroup("Type_Texture_07");
    settings.setValue("iTXT_TextureIdx", 99999);
    settings.setValue("iTXT_TextureQuality", 17);
    settings.setValue("fTXT_ScaleRel", "nan");
    settings.setValue("fTXT_OffsetHRel", 3.5);
    settings.setValue("fTXT_OffsetVRel", -2);
    settings.setValue("fTXT_ContrastRel", "garbage");
    settings.endGroup();
    settings.beginGroup("Type_Composite_01");
    settings.setValue("iCOM_OriginalWidth", -40);
    settings.setValue("fCOM_AspectRel", "inf");
    settings.endGroup();
  }
  QSettings settings(file(), QSettings::IniFormat);
  EXPECT_TRUE(settings.childGroups().contains("Type_Standard_02"));
  // The red balance was 0.9 when saved. As its key is absent, the loaded record must end at 0.5
  // instead.
  EXPECT_FALSE(settings.contains("Type_Composite_04/fCOM_BalanceRedRel"));

  // Fresh records under the same keys, so that a value equal to the saved one can have come from
  // the file alone. No group exists for (1, 9).
  SSePa_MaskTypeParam standard(1, 2), composite(2, 4), texture(3, 15), missing(1, 9);
  standard.tLoad(&settings);
  composite.tLoad(&settings);
  texture.tLoad(&settings);
  missing.tLoad(&settings);
  EXPECT_FALSE(standard.bSTD_SmartMode);
  EXPECT_FALSE(missing.bSTD_SmartMode);  // a missing smart-mode key reads as off
  EXPECT_EQ(composite.strCOM_ImagePath, "TransferedImage");
  EXPECT_EQ(composite.iCOM_OriginalWidth, 300);
  EXPECT_FLOAT_EQ(composite.fCOM_ZoomRel, 0.75f);
  EXPECT_FLOAT_EQ(composite.fCOM_BalanceRedRel, 0.5f);
  EXPECT_EQ(texture.iTXT_TextureIdx, 803);
  EXPECT_EQ(texture.iTXT_TextureQuality, 2);
  EXPECT_FLOAT_EQ(texture.fTXT_GammaBRel, 0.125f);

  SSePa_MaskTypeParam damaged(3, 7);
  damaged.tLoad(&settings);
  // An index outside the accepted values is dropped to -1, the default, while the quality 17 below
  // is clamped to the top value 4.
  EXPECT_EQ(damaged.iTXT_TextureIdx, -1);
  EXPECT_EQ(damaged.iTXT_TextureQuality, 4);
  // NaN cannot be clamped and falls back to the default 0. Finite numbers are clamped to 0..1, so
  // 3.5 gives 1 and -2 gives 0. Text that is no number gives 0.5, not the 0 that a failed
  // conversion returns.
  EXPECT_FLOAT_EQ(damaged.fTXT_ScaleRel, 0.0f);
  EXPECT_FLOAT_EQ(damaged.fTXT_OffsetHRel, 1.0f);
  EXPECT_FLOAT_EQ(damaged.fTXT_OffsetVRel, 0.0f);
  EXPECT_FLOAT_EQ(damaged.fTXT_ContrastRel, 0.5f);
  SSePa_MaskTypeParam composite1(2, 1);
  composite1.tLoad(&settings);
  EXPECT_EQ(composite1.iCOM_OriginalWidth, 0);
  // Infinity, unlike NaN, has a direction and ends at 1, the upper end of the relative range.
  EXPECT_FLOAT_EQ(composite1.fCOM_AspectRel, 1.0f);
}

TEST_F(SePaStoredRecords, MaskRecordsReadVersionOneFromTheTypeGroupAndCheckValues) {
  {
    QSettings settings(file(), QSettings::IniFormat);
    SSePa_MaskBufferParam stored;
    stored.key = {13, 4};
    stored.bOccupied = true;
    stored.bActive = true;
    stored.fIntensityRel = 0.25f;
    stored.iLayerFX = 12;
    // BeginGroup leaves the group open for SaveData, and the caller closes it. A group left open
    // would prefix the keys written afterwards.
    ASSERT_TRUE(stored.key.BeginGroup(&settings));
    stored.SaveData(&settings);
    settings.endGroup();
    // A version-1 file: standard mask 3 kept its values in Type_Standard_03,
    // colour-filter mask 3 in its own group.
    settings.setValue("Mask_Standard_03/bOccupied", true);
    settings.setValue("Type_Standard_03/bActive", true);
    settings.setValue("Type_Standard_03/fIntensityRel", 0.5);
    settings.setValue("Type_Standard_03/iLayerFX", 7);
    settings.setValue("Mask_Colorfilter_03/bActive", true);
    settings.setValue("Mask_Colorfilter_03/fIntensityRel", 0.75);
    // Damaged values.
    settings.setValue("Mask_Texture_01/fIntensityRel", "nan");
    settings.setValue("Mask_Texture_01/iLayerFX", 48);
    settings.setValue("Mask_Texture_02/fIntensityRel", 7.0);
    settings.setValue("Mask_Texture_02/iLayerFX", -3);
  }
  QSettings settings(file(), QSettings::IniFormat);
  // Loads one record the way a caller does: open the key's group, read, close. The version decides
  // where a standard mask's values are looked up.
  auto load = [&](int dataId, int index, SSePa_DataVersion version) {
    SSePa_MaskBufferParam p;
    p.key = {dataId, index};
    EXPECT_TRUE(p.key.BeginGroup(&settings));
    p.LoadData(&settings, version);
    // Reading version 1 has to visit a Type group as well. LoadData must come back to the group it
    // was called in, because the endGroup below closes whichever is open.
    EXPECT_EQ(settings.group(), p.key.GroupName());
    settings.endGroup();
    return p;
  };
  const SSePa_MaskBufferParam v2 = load(13, 4, {2, 1});
  EXPECT_TRUE(v2.bOccupied && v2.bActive);
  EXPECT_FLOAT_EQ(v2.fIntensityRel, 0.25f);
  EXPECT_EQ(v2.iLayerFX, 12);

  // Two groups feed this record: bOccupied comes from Mask_Standard_03, the other three values
  // from Type_Standard_03.
  const SSePa_MaskBufferParam v1 = load(13, 3, {1, 0});
  EXPECT_TRUE(v1.bOccupied && v1.bActive);
  EXPECT_FLOAT_EQ(v1.fIntensityRel, 0.5f);
  EXPECT_EQ(v1.iLayerFX, 7);
  // The same version with data id 17 must keep reading the mask's own group.
  const SSePa_MaskBufferParam filter = load(17, 3, {1, 0});
  EXPECT_TRUE(filter.bActive);
  EXPECT_FLOAT_EQ(filter.fIntensityRel, 0.75f);

  // An unreadable intensity gives full strength, 1.0, and the effect number 48 is refused and
  // becomes 0. The second damaged record reaches the same values from 7.0 and -3.
  const SSePa_MaskBufferParam nan = load(15, 1, {2, 1});
  EXPECT_FLOAT_EQ(nan.fIntensityRel, 1.0f);
  EXPECT_EQ(nan.iLayerFX, 0);
  const SSePa_MaskBufferParam big = load(15, 2, {2, 1});
  EXPECT_FLOAT_EQ(big.fIntensityRel, 1.0f);
  EXPECT_EQ(big.iLayerFX, 0);
  // An open group left by any of the loads would show here.
  EXPECT_TRUE(settings.group().isEmpty());
}

}  // namespace
