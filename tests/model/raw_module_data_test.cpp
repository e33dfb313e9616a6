// The RAW module's parameter record: storage order and names of its values,
// the cleared and ruvazod records, comparison, the stored-fraction
// conversions, the settings-file form with its active-value lists and damaged
// entries, and the content lists themselves.

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "model/raw_content_lists.h"
#include "model/raw_module_data.h"

using V = SRawModuleData;

namespace {

// The storage slot (0-based) of a float id, computed by writing a marker
// into the record and finding it in the block.
int slotWritten(int id) {
  // The marker 0.75 is exact in binary, so the comparison with == is reliable. The search relies
  // on a new record holding that value nowhere else, and gives -1 if the write reached no slot.
  SRawModuleData d;
  d.SetValue(id, 0.75f);
  for (int s = 0; s < V::kValueSlots; ++s)
    if (d.Slots[s].f == 0.75f) return s;
  return -1;
}

// Makes every float and bool value active, as an activation pass over all
// controls would.
void activateAll() {
  // The lists are shared by the whole program, so ids left over from earlier code are dropped
  // first.
  RawContent::ClearActive();
  for (int id = 0; id < V::eVALUE_FLOAT_COUNT; ++id) RawContent::AddActiveFloatValue(id);
  for (int id = 0; id < V::eVALUE_BOOL_COUNT; ++id) RawContent::AddActiveBoolValue(id);
}

class RawRecordSettings : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Active ids would otherwise outlive the fixture and change what later tests read and write.
  void TearDown() override { RawContent::ClearActive(); }
  QString file() const { return dir.filePath(QStringLiteral("record.ini")); }
  QTemporaryDir dir;
};

}  // namespace

TEST(RawModuleRecord, StorageOrderFollowsTheTable) {
  // 1-based slots of the table, written as (first slot, ids in order).
  struct Stretch {
    int firstSlot;
    std::vector<int> ids;
  };
  std::vector<int> ids0to51;
  for (int id = 0; id <= 51; ++id) ids0to51.push_back(id);
  // Ids and slots agree up to id 51 and then part. Id 62 takes table slot 53, index 52, and pushes
  // id 52 to index 53. Table slot 93 is left out on purpose, as it belongs to a switch and not to
  // a float.
  const Stretch stretches[] = {
      {1, ids0to51},
      {53, {62}},
      {54, {52, 53, 54, 55, 56, 57, 58, 59, 60, 61}},
      {64, {63, 64, 65, 66, 67, 68, 69, 70}},
      {72, {97, 98, 99, 100, 101, 102, 103, 104}},
      {80, {71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}},
      {94, {84, 85, 86, 87}},
      {98, {90, 91, 92}},
      {101, {88, 89}},
      {103, {93, 94, 95, 96}},
      {107, {105, 107, 109, 110, 106, 108}},
      {113, {111, 112, 113, 114, 115, 116, 117, 118, 119}}};
  int covered = 0;
  for (const Stretch &stretch : stretches) {
    for (size_t i = 0; i < stretch.ids.size(); ++i) {
      const int id = stretch.ids[i];
      SCOPED_TRACE(id);
      // Table slots count from 1, the record from 0. Id 109 is the third of the stretch that
      // starts at 107, so it is expected at 107 - 1 + 2 = 108. The write and the lookup are
      // checked apart, so that they cannot drift from each other.
      EXPECT_EQ(slotWritten(id), stretch.firstSlot - 1 + static_cast<int>(i));
      EXPECT_EQ(V::SlotOfValue(id), stretch.firstSlot - 1 + static_cast<int>(i));
      ++covered;
    }
  }
  // An id listed twice would already fail above, since it cannot match two slots, so the right
  // total also means that none is missing.
  EXPECT_EQ(covered, V::eVALUE_FLOAT_COUNT);

  // Slot 93 holds the autofit switch, the panorama switch its own member.
  SRawModuleData d;
  // Switches are stored as whole numbers in 32-bit slots, which are read through the i member here
  // and through f for floats.
  d.SetBoolValue(V::eDISTORTION_AUTOFIT, true);
  EXPECT_EQ(d.Slots[92].i, 1);
  EXPECT_EQ(d.PanoramaSlot, 0);
  d.SetBoolValue(V::ePANORAMA_MODE, true);
  EXPECT_EQ(d.PanoramaSlot, 1);

  // The block is the leading 125 members of 32 bits, without gaps.
  const char *base = reinterpret_cast<const char *>(&d);
  // Three members of 4 bytes put the slots at byte 12. The 121 slots take 484 bytes and end at 496
  // = 4 * 124, where the panorama switch closes the block at 500. The memcmp calls in these tests
  // depend on this layout.
  EXPECT_EQ(reinterpret_cast<const char *>(&d.iProtectEffect) - base, 0);
  EXPECT_EQ(reinterpret_cast<const char *>(&d.fProtectSoften) - base, 8);
  EXPECT_EQ(reinterpret_cast<const char *>(&d.Slots[0]) - base, 12);
  EXPECT_EQ(reinterpret_cast<const char *>(&d.PanoramaSlot) - base, 4 * 124);
  // The name may begin later than the block ends, for instance because of alignment, so this is a
  // lower bound and not an equality.
  EXPECT_GE(static_cast<size_t>(reinterpret_cast<const char *>(&d.strName) - base), kRawModuleValueBlockSize);
}

TEST(RawModuleRecord, IdsWithoutASlotAreSkipped) {
  SRawModuleData d;
  const SRawModuleData before = d;
  // One id below the range, the first one past its end and one far beyond.
  for (int id : {-1, 120, 200}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(d.GetValue(id), nullptr);
    EXPECT_EQ(V::SlotOfValue(id), -1);
    d.SetValue(id, 0.9f);
    // Value() gives 0 for an id without a slot, which looks like a stored 0; the null pointer from
    // GetValue() is what tells the two apart.
    EXPECT_EQ(d.Value(id), 0.0f);
  }
  for (int id : {-1, 2}) {
    EXPECT_EQ(d.GetBoolValue(id), nullptr);
    d.SetBoolValue(id, true);
    EXPECT_FALSE(d.BoolValue(id));
  }
  // Comparing the whole block shows that the rejected writes changed no neighbouring slot either.
  EXPECT_EQ(std::memcmp(&d, &before, kRawModuleValueBlockSize), 0);
}

TEST(RawModuleRecord, Names) {
  struct Case {
    int id;
    const char *name;
  };
  // Id 60 is a valid value with a slot of its own, yet its name is the one also given to ids out
  // of range. The name alone therefore does not show whether an id is valid.
  const Case floats[] = {{0, "eWHITEBALANCE_TEMPERATURE"}, {11, "eDENOISE_SHARPEN"},
                         {22, "eCOLORBALANCE_BLACK_YB"},   {37, "eEXPOSE_HIGHLIGHTS"},
                         {59, "eCOLOR_GAMMA_BLUE"},        {60, "___UNKNOWN___"},
                         {61, "eCOLOR_RYBHUE"},            {62, "eCOLOR_DYNAMICADAPTIVE"},
                         {83, "eDISTORTION_SCROLLV"},      {100, "eCOLORFILTER_YELLOGREEN"},
                         {119, "eAI_LANDSCAPE_WINTER"},    {120, "___UNKNOWN___"},
                         {200, "___UNKNOWN___"},           {-1, "___UNKNOWN___"}};
  for (const Case &c : floats) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(V::GetValueName(c.id), c.name);
  }
  EXPECT_STREQ(V::GetBoolValueName(0), "eDISTORTION_AUTOFIT");
  EXPECT_STREQ(V::GetBoolValueName(1), "ePANORAMA_MODE");
  EXPECT_STREQ(V::GetBoolValueName(2), "___UNKNOWN___");
  // Every other name is unique: the settings file keys must not collide.
  for (int a = 0; a < V::eVALUE_FLOAT_COUNT; ++a)
    for (int b = a + 1; b < V::eVALUE_FLOAT_COUNT; ++b) {
      // Two ids with one name would share a settings key, and the later write would replace the
      // earlier. Id 60 is left out because its name is the placeholder.
      if (a != 60 && b != 60) {
        ASSERT_STRNE(V::GetValueName(a), V::GetValueName(b)) << a << " " << b;
      }
    }
}

TEST(RawModuleRecord, ClearedRecordAndCopies) {
  SRawModuleData d;
  d.strName = QStringLiteral("Profile");
  d.strHash = QStringLiteral("abc");
  d.iType = 1;
  d.iVersionMajor = 3;
  d.iVersionMinor = 7;
  d.iProtectEffect = 4;
  d.iProtectShow = 1;
  d.fProtectSoften = 0.5f;
  d.SetValue(V::eEXPOSE_EV, 0.9f);
  d.SetBoolValue(V::ePANORAMA_MODE, true);

  // Taken before Clear() so that the end of the test can show that clearing the original leaves
  // the copy alone.
  const SRawModuleData copy = d;
  // The block comparison covers the numbers only; strings and version lie outside the block and
  // are compared by themselves.
  EXPECT_EQ(std::memcmp(&copy, &d, kRawModuleValueBlockSize), 0);
  EXPECT_EQ(copy.strName, QStringLiteral("Profile"));
  EXPECT_EQ(copy.iVersionMinor, 7);

  d.Clear();
  // A cleared record has version 1.0, unlike a profile loaded from a file without a header, which
  // gets 0.0.
  EXPECT_EQ(d.iVersionMajor, 1);
  EXPECT_EQ(d.iVersionMinor, 0);
  EXPECT_TRUE(d.strName.isEmpty());
  EXPECT_TRUE(d.strHash.isEmpty());
  EXPECT_EQ(d.iType, 0);
  EXPECT_EQ(d.iProtectEffect, 0);
  EXPECT_EQ(d.iProtectShow, 0);
  // Clearing is more than filling with zeros: the softening goes back to 0.05.
  EXPECT_FLOAT_EQ(d.fProtectSoften, 0.05f);
  for (int id = 0; id < V::eVALUE_FLOAT_COUNT; ++id) ASSERT_EQ(d.Value(id), 0.0f) << id;
  EXPECT_FALSE(d.BoolValue(0));
  EXPECT_FALSE(d.BoolValue(1));
  EXPECT_TRUE(d.HasEqualValues(SRawModuleData()));
  // The copy is deep in effect.
  EXPECT_EQ(copy.strName, QStringLiteral("Profile"));
}

TEST(RawModuleRecord, EqualValuesWithinTheTolerance) {
  const SRawModuleData base = SRawModuleData::Neutral();
  struct Case {
    const char *what;
    void (*change)(SRawModuleData &);
    bool equal;
  };
  // The limit lies between 1e-6 and 2e-6. The last float, id 119, is in the highest slot and would
  // catch a loop that stops early. Any nonzero switch counts as on, so 2 equals the neutral 1.
  // Protection, softening, name and type do not take part in the comparison.
  const Case cases[] = {
      {"1e-6 apart", [](SRawModuleData &d) { d.SetValue(V::eEXPOSE_EV, d.Value(V::eEXPOSE_EV) + 1e-6f); }, true},
      {"2e-6 apart", [](SRawModuleData &d) { d.SetValue(V::eEXPOSE_EV, d.Value(V::eEXPOSE_EV) + 2e-6f); }, false},
      {"last float", [](SRawModuleData &d) { d.SetValue(V::eAI_LANDSCAPE_WINTER, 0.1f); }, false},
      {"panorama", [](SRawModuleData &d) { d.SetBoolValue(V::ePANORAMA_MODE, true); }, false},
      {"autofit", [](SRawModuleData &d) { d.SetBoolValue(V::eDISTORTION_AUTOFIT, false); }, false},
      {"bool as 2", [](SRawModuleData &d) { d.Slots[92].i = 2; }, true},
      {"softening", [](SRawModuleData &d) { d.fProtectSoften = 0.7f; }, true},
      {"protection", [](SRawModuleData &d) { d.iProtectEffect = 3, d.iProtectShow = 1; }, true},
      {"name and type", [](SRawModuleData &d) { d.strName = QStringLiteral("x"), d.iType = 1; }, true},
      // Limited before comparing: 1.5 and 1 are the same stored value.
      {"above 1", [](SRawModuleData &d) { d.SetValue(V::eEXPOSE_WHITEPOINT, 1.5f); }, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one change from leaking into the next.
    SRawModuleData other = base;
    c.change(other);
    EXPECT_EQ(base.HasEqualValues(other), c.equal);
    // Checked both ways, because limiting or rounding just one side would make the result depend
    // on the order.
    EXPECT_EQ(other.HasEqualValues(base), c.equal);
  }
}

TEST(RawModuleRecord, StoredFractionsAndPositions) {
  struct Case {
    int position, min, max;
    float stored;
  };
  // The fraction is (position - min) / (max - min), so 5700 on 1000..14500 gives 4700 / 13500 =
  // 0.348148. Positions outside are limited to 0 or 1, as with -200 and 500 on -100..100. An empty
  // range such as 7..7 or a reversed one such as 9..3 gives 0 instead of a division by zero or a
  // negative span.
  const Case toStored[] = {
      {5700, 1000, 14500, 0.348148f}, {1000, 1000, 14500, 0.0f}, {14500, 1000, 14500, 1.0f},
      {3, 1, 10, 0.222222f},          {0, -100, 300, 0.25f},     {100, 50, 100, 1.0f},
      {0, -100, 100, 0.5f},           {128, 0, 255, 0.501961f},  {247, 0, 255, 0.968627f},
      {240, 0, 255, 0.941176f},       {8000, 1000, 14500, 0.518519f}, {800, 500, 1500, 0.3f},
      {-200, -100, 100, 0.0f},        {500, -100, 100, 1.0f},    {5, 7, 7, 0.0f},
      {5, 9, 3, 0.0f}};
  for (const Case &c : toStored) {
    SCOPED_TRACE(testing::Message() << c.position << " of " << c.min << ".." << c.max);
    // The table has six decimals, so an entry can be off by half a unit of the last one, 5e-7.
    EXPECT_NEAR(V::StoredFromPosition(c.position, c.min, c.max), c.stored, 5e-7f);
  }
  // Here stored is the input and position the expected result. The product is rounded, not cut:
  // 0.222222 * 9 = 1.999998 becomes 2 and gives 3 on 1..10, and 0.5 * 255 = 127.5 becomes 128.
  // Fractions outside 0..1 are limited first, and NaN gives the minimum.
  const Case toPosition[] = {{7750, 1000, 14500, 0.5f}, {0, -10, 10, 0.52f},  {1, -10, 10, 0.55f},
                             {-1, -10, 10, 0.45f},      {128, 0, 255, 0.5f},   {3, 1, 10, 0.222222f},
                             {255, 0, 255, 1.7f},       {0, 0, 255, -0.3f},    {50, 0, 50, 1.0f},
                             {50, 50, 100, 0.0f},       {-100, -100, 100, std::numeric_limits<float>::quiet_NaN()}};
  for (const Case &c : toPosition) {
    SCOPED_TRACE(testing::Message() << c.stored << " on " << c.min << ".." << c.max);
    EXPECT_EQ(V::PositionFromStored(c.stored, c.min, c.max), c.position);
  }
  // Every position of the widest range survives the way there and back.
  for (int p = 1000; p <= 14500; ++p)
    ASSERT_EQ(V::PositionFromStored(V::StoredFromPosition(p, 1000, 14500), 1000, 14500), p);
  // The same for a range around zero. One position is 1/2400 of the range, far more than the
  // rounding error of a float, so rounding finds the same position again.
  for (int p = -1200; p <= 1200; ++p)
    ASSERT_EQ(V::PositionFromStored(V::StoredFromPosition(p, -1200, 1200), -1200, 1200), p);
}

TEST_F(RawRecordSettings, NothingActiveWritesNothingAndLogsEveryValue) {
  RawContent::ClearActive();
  SRawModuleData d = SRawModuleData::Neutral();
  // The messages about skipped values go to standard output, so the capture has to start before
  // the write and end after it.
  testing::internal::CaptureStdout();
  {
    // The inner scope destroys the settings object, which writes out its pending changes before
    // the file is opened again below.
    QSettings settings(file(), QSettings::IniFormat);
    d.WriteToSettings(settings);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  size_t lines = 0;
  for (size_t at = out.find("Skipping unused value"); at != std::string::npos;
       at = out.find("Skipping unused value", at + 1))
    ++lines;
  // 120 float values and 2 switches, one message for each.
  EXPECT_EQ(lines, 122u);
  EXPECT_NE(out.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eWHITEBALANCE_TEMPERATURE'."),
            std::string::npos);
  EXPECT_NE(out.find("Skipping unused value 'ePANORAMA_MODE'."), std::string::npos);
  QSettings settings(file(), QSettings::IniFormat);
  settings.beginGroup(QStringLiteral("Param"));
  EXPECT_TRUE(settings.allKeys().isEmpty());
  // Leaves the group again, since the record is given the settings at their root and a group left
  // open would be put in front of its keys.
  settings.endGroup();

  // Reading with nothing active takes every value from the defaults.
  SRawModuleData read;
  read.ReadFromSettings(settings, d);
  EXPECT_TRUE(read.HasEqualValues(d));
}

TEST_F(RawRecordSettings, RoundTripOfActiveValuesThroughAProfile) {
  // Without this, the record would skip its values when writing and take them from the defaults
  // when reading.
  activateAll();
  SRawModuleData d = SRawModuleData::Neutral();
  d.SetValue(V::eEXPOSE_EV, 0.75f);
  // This value is saved under the placeholder name, so the round trip depends on no other active
  // value using that name. Like 0.75, 0.125 is exact in binary and can be compared with == after
  // loading.
  d.SetValue(V::kHueValue, 0.125f);
  d.SetValue(V::eAI_DAYTONIGHT, 1.5f);  // written limited
  d.SetBoolValue(V::ePANORAMA_MODE, true);
  d.strName = QStringLiteral("Meine Kamera");
  d.strHash = QStringLiteral("0123abcd");
  d.iType = 1;
  d.iVersionMajor = 2;
  d.iVersionMinor = 5;
  d.iProtectEffect = 3;
  testing::internal::CaptureStdout();
  {
    QSettings settings(file(), QSettings::IniFormat);
    d.Store(settings);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("SRawModuleData::Store() -> File: " + file().toStdString()), std::string::npos);
  EXPECT_EQ(out.find("Skipping"), std::string::npos);

  QSettings settings(file(), QSettings::IniFormat);
  EXPECT_EQ(settings.value(QStringLiteral("Header/strName")).toString(), QStringLiteral("Meine Kamera"));
  EXPECT_EQ(settings.value(QStringLiteral("Param/___UNKNOWN___")).toFloat(), 0.125f);
  EXPECT_EQ(settings.value(QStringLiteral("Param/eAI_DAYTONIGHT")).toFloat(), 1.0f);
  // A float value, not a double or a string.
  EXPECT_EQ(settings.value(QStringLiteral("Param/eEXPOSE_EV")).metaType(), QMetaType::fromType<float>());

  SRawModuleData loaded;
  // The defaults are a cleared record, so a key that was lost would come back as 0 instead of its
  // neutral value and show up in the comparison.
  loaded.Load(settings, SRawModuleData());
  // Holds although d still has the 1.5 it was given and the file has 1, because the comparison
  // limits both sides.
  EXPECT_TRUE(loaded.HasEqualValues(d));
  EXPECT_FLOAT_EQ(loaded.Value(V::eAI_DAYTONIGHT), 1.0f);
  EXPECT_EQ(loaded.strName, d.strName);
  EXPECT_EQ(loaded.strHash, d.strHash);
  EXPECT_EQ(loaded.iType, 1);
  EXPECT_EQ(loaded.iVersionMajor, 2);
  EXPECT_EQ(loaded.iVersionMinor, 5);
  // The protection is not part of a profile.
  EXPECT_EQ(loaded.iProtectEffect, 0);

  // A file without a header gives version 0.0.
  QSettings empty(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
  // The record still has version 2.5 from the profile, so this also shows that loading overwrites
  // the version instead of keeping it when the header is missing.
  loaded.Load(empty, d);
  EXPECT_EQ(loaded.iVersionMajor, 0);
  EXPECT_EQ(loaded.iVersionMinor, 0);
  EXPECT_TRUE(loaded.HasEqualValues(d));
  // A record that is its own defaults keeps its values for missing keys.
  SRawModuleData self = d;
  // The record is target and defaults at once. Load() must not clear the values before it has
  // taken the defaults from them, or they would be lost here.
  self.Load(empty, self);
  EXPECT_TRUE(self.HasEqualValues(d));
}

TEST_F(RawRecordSettings, DamagedEntriesAreLimitedOrTakeTheDefault) {
  activateAll();
  {
    // The block closes the file, so its contents are written before the settings object reads
    // them.
    QFile ini(file());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Numbers out of range are limited, 1.8 to 1 and -0.2 to 0. An entry that is no usable number,
    // nan or a word, takes the default instead. The values are plain text here, so reading must
    // accept that as well as the float type that Store() writes.
    ini.write("[Param]\n"
              "eEXPOSE_EV=1.8\n"
              "eEXPOSE_GAMMA=-0.2\n"
              "eEXPOSE_CONTRAST=nan\n"
              "eEXPOSE_SHADOWS=hell\n"
              "eEXPOSE_LIGHTS=0.3\n"
              "eNOT_A_VALUE=0.9\n"
              "ePANORAMA_MODE=true\n");
  }
  const SRawModuleData defaults = SRawModuleData::Neutral();
  QSettings settings(file(), QSettings::IniFormat);
  SRawModuleData read;
  read.ReadFromSettings(settings, defaults);
  EXPECT_FLOAT_EQ(read.Value(V::eEXPOSE_EV), 1.0f);
  EXPECT_FLOAT_EQ(read.Value(V::eEXPOSE_GAMMA), 0.0f);
  EXPECT_FLOAT_EQ(read.Value(V::eEXPOSE_CONTRAST), defaults.Value(V::eEXPOSE_CONTRAST));
  EXPECT_FLOAT_EQ(read.Value(V::eEXPOSE_SHADOWS), defaults.Value(V::eEXPOSE_SHADOWS));
  EXPECT_FLOAT_EQ(read.Value(V::eEXPOSE_LIGHTS), 0.3f);
  // Missing keys take the defaults; the unknown key lands nowhere.
  EXPECT_FLOAT_EQ(read.Value(V::eWHITEBALANCE_TEMPERATURE), defaults.Value(V::eWHITEBALANCE_TEMPERATURE));
  // The file has no key for this switch, so the true comes from the neutral defaults, while the
  // panorama switch below gets it from the file.
  EXPECT_TRUE(read.BoolValue(V::eDISTORTION_AUTOFIT));
  EXPECT_TRUE(read.BoolValue(V::ePANORAMA_MODE));
  for (int id = 0; id < V::eVALUE_FLOAT_COUNT; ++id) {
    const float v = read.Value(id);
    // NaN fails both comparisons, so this catches it as well as values out of range.
    ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << id;
  }

  // An inactive value ignores its key.
  RawContent::ClearActive();
  RawContent::AddActiveFloatValue(V::eEXPOSE_LIGHTS);
  // The same record is read again on purpose. Its exposure is 1 from the first pass and must go
  // back to the default, so an inactive value is reset and not merely left as it was. The same
  // goes for the panorama switch.
  read.ReadFromSettings(settings, defaults);
  EXPECT_FLOAT_EQ(read.Value(V::eEXPOSE_EV), defaults.Value(V::eEXPOSE_EV));
  EXPECT_FLOAT_EQ(read.Value(V::eEXPOSE_LIGHTS), 0.3f);
  EXPECT_FALSE(read.BoolValue(V::ePANORAMA_MODE));

  // A damaged defaults record is limited as well.
  SRawModuleData wild;
  // Neither of these two values is active now, so both are taken from the defaults record. NaN has
  // no nearest limit and becomes 0, as does -3.
  wild.SetValue(V::eFX_FOG, std::numeric_limits<float>::quiet_NaN());
  wild.SetValue(V::eFX_AURA, -3.0f);
  read.ReadFromSettings(settings, wild);
  EXPECT_EQ(read.Value(V::eFX_FOG), 0.0f);
  EXPECT_EQ(read.Value(V::eFX_AURA), 0.0f);
}

TEST(RawContentLists, AppendUniqueInInsertionOrder) {
  using namespace RawContent;
  // The available lists are not emptied by ClearActive(), so the test counts from whatever is
  // there already and looks only at the ids added after it.
  const int before = Count(eAVAILABLE_ITEMS);
  AddAvailableItem(9001);
  AddAvailableItem(9002);
  AddAvailableItem(9003);
  // Two other ids lie between, so a check against the last entry alone would let this one in
  // twice.
  AddAvailableItem(9001);  // long after it was added
  AddAvailableItem(9003);
  ASSERT_EQ(Count(eAVAILABLE_ITEMS), before + 3);
  EXPECT_EQ(Ids(eAVAILABLE_ITEMS).mid(before), (QVector<int>{9001, 9002, 9003}));
  EXPECT_TRUE(Contains(eAVAILABLE_ITEMS, 9002));
  EXPECT_FALSE(Contains(eACTIVE_ITEMS, 9002));

  // One id in each active list, so that the counts of 0 below show the work of ClearActive() and
  // not lists that were empty before.
  AddActiveItem(5);
  AddActiveFloatValue(6);
  AddActiveBoolValue(1);
  AddActiveGroup(3);
  ClearActive();
  for (EList list : {eACTIVE_ITEMS, eACTIVE_FLOAT_VALUES, eACTIVE_BOOL_VALUES, eACTIVE_GROUPS}) {
    SCOPED_TRACE(ListName(list));
    EXPECT_EQ(Count(list), 0);
  }
  // Emptying the active lists leaves the available ones.
  EXPECT_TRUE(Contains(eAVAILABLE_ITEMS, 9001));
  EXPECT_STREQ(ListName(eACTIVE_FLOAT_VALUES), "Active float-values");
  EXPECT_STREQ(ListName(eAVAILABLE_GROUPS), "Available groups");
}
