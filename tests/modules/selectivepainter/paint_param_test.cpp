/*
 * Checks the table of brush records from lookup to storage. A mask description leads to a position
 * in the table, the record there keeps fractions between 0 and 1, and these turn into pixel sizes
 * once the image size has set the radius limits. That initialisation comes first in the tests that
 * save real values, because an uninitialised record writes no values to a brush file or project.
 * Loading is tested against damaged, foreign and older files, where the rule is to clamp, to fall
 * back to the slot's defaults or to leave the record untouched.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <limits>

#include "kit/exceptions.h"
#include "kit/numeric_helpers.h"
#include "modules/selectivepainter/mask_description.h"
#include "modules/selectivepainter/paint_param_table.h"

namespace {

using Desc = CSePa_MaskDescription;

TEST(SePaPaintParamTable, SlotsMapToTheirBrushesAndTheRestToTheResetFallback) {
  CSePa_PaintParamTable table;
  struct Case {
    Desc description;
    int position;
  };
  // Positions run through the lists one after another: standard ids start at 0, composite ids 100
  // and up at 15, texture ids 200 and up at 23. Colour filter 403 lands on 43 and 409 on 49.
  // Whatever has no slot ends at 58.
  const Case cases[] = {
      {Desc(Desc::eSTANDARD, 0), 0},      {Desc(Desc::eSTANDARD, 14), 14},   {Desc(Desc::eCOMPOSITE, 100), 15},
      {Desc(Desc::eCOMPOSITE, 107), 22},  {Desc(Desc::eTEXTURE, 200), 23},   {Desc(Desc::eTEXTURE, 215), 38},
      {Desc(Desc::eCOLORFILTER, 403), 43}, {Desc(Desc::eCOLORFILTER, 409), 49},
      // No slot: the 3D and colourize lists are empty, ids outside a list,
      // no type, no subtype, an unknown type.
      {Desc(Desc::e3D, 0), 58},           {Desc(Desc::eCOLORIZE, 0), 58},    {Desc(Desc::eSTANDARD, 15), 58},
      {Desc(Desc::eCOMPOSITE, 108), 58},  {Desc(Desc::eNONE, 3), 58},        {Desc(Desc::eSTANDARD, -1), 58},
      {Desc(9, 0), 58},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.description.m_eType << " id " << c.description.m_iSubType);
    // Compares pointers, not contents: the lookup hands out the table's own record, so a change
    // made through it stays in the table.
    EXPECT_EQ(table.GetPaintParam(c.description), table.At(c.position));
  }

  // The fallback comes back reset however it was changed.
  table.InitBrushSizeLimits(6000, 4000);
  CSePa_PaintParam *fallback = table.GetPaintParam(Desc());
  fallback->SetRadiusLimit(900);
  fallback->SetBrushSizeRel(0.9f);
  fallback->current.m_iPickMode = 3;
  // The second lookup does the reset. A change to the fallback thus lasts only until someone asks
  // for it again, and even the radius limit of 900 drops back to 2.
  fallback = table.GetPaintParam(Desc());
  EXPECT_FALSE(fallback->bValid);
  EXPECT_EQ(fallback->iMaxRadius, 2);
  EXPECT_EQ(fallback->current, fallback->defaults);
  EXPECT_EQ(fallback->iDataId, 0);
  EXPECT_EQ(fallback->iIndex, -1);
  // Position 58 is the last one; a position on either side of the table gives null instead of a
  // record.
  EXPECT_EQ(table.At(59), nullptr);
  EXPECT_EQ(table.At(-1), nullptr);
}

TEST(SePaPaintParamTable, FactoryDefaultsPerSlot) {
  CSePa_PaintParamTable table;
  // The ids and indexes follow the table order.
  const int ids[] = {7, 7, 8, 9, 10, 11, 12, 0};
  // Chosen at the edges of the lists. The index counts within a list, so position 14 has index 14
  // while position 15 starts again at 0; the fallback at 58 has -1.
  const int positions[] = {0, 14, 15, 23, 39, 40, 57, 58};
  const int indexes[] = {0, 14, 0, 0, 0, 0, 7, -1};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(positions[i]);
    EXPECT_EQ(table.At(positions[i])->iDataId, ids[i]);
    EXPECT_EQ(table.At(positions[i])->iIndex, indexes[i]);
  }
  for (int p = 0; p < CSePa_PaintParamTable::Count; ++p) {
    SCOPED_TRACE(p);
    const CSePa_PaintParam &param = *table.At(p);
    EXPECT_FALSE(param.bValid);
    // With both limits at 2 there is no span to interpolate over, so every fraction gives the same
    // size until an image is known.
    EXPECT_EQ(param.iMinRadius, 2);
    EXPECT_EQ(param.iMaxRadius, 2);
    EXPECT_EQ(param.current, param.defaults);
    EXPECT_FALSE(param.defaults.m_bRayCastEnabled);
    EXPECT_EQ(param.defaults.m_iPickMode, 1);
    // These are the common defaults; the lines below override them for position 12, position 13
    // and the composite positions 15 to 22. The comparison is exact, so the literals must match
    // the table's digit for digit.
    float size = 0.49505049f, opacity = 0.5f, edge = 0.5f, softness = 0.5f;
    if (p == 12) size = 0.14151515f, opacity = 0.75f, edge = 0.0f;
    if (p == 13) size = 0.74757576f, edge = 0.65f, softness = 1.0f;
    if (p >= 15 && p <= 22) size = 1.0f, opacity = 1.0f, softness = 0.75f;
    EXPECT_EQ(param.defaults.m_fBrushSizeRel, size);
    EXPECT_EQ(param.defaults.m_fOpacityRel, opacity);
    EXPECT_EQ(param.defaults.m_fEdgeDetectRel, edge);
    EXPECT_EQ(param.defaults.m_fSoftnessRel, softness);
    EXPECT_EQ(param.defaults.m_fToleranceRel, 0.5f);
    // Before an image every brush is 2 pixels wide.
    EXPECT_EQ(param.GetBrushValues().iSize, 2);
  }
  // The three size fractions on the size slider's 10..1000 scale.
  EXPECT_EQ(Helper::Interpolate(10, 1000, 0.14151515f), 150);
  // Worked out: 10 + 990 x 0.49505049 = 500.1, which becomes 500.
  EXPECT_EQ(Helper::Interpolate(10, 1000, 0.49505049f), 500);
  EXPECT_EQ(Helper::Interpolate(10, 1000, 0.74757576f), 750);
}

TEST(SePaPaintParamTable, BrushRadiusFollowsTheImageSize) {
  struct Case {
    int width, height, radius;
  };
  // The radius is 1414 at 24 million pixels and shrinks with the square root of the pixel count:
  // 3000 x 2000 is a quarter of that, so half the radius, 707. Larger images stay at 1414. A size
  // that is not positive gives 707, and tiny images stop at 2: 1 x 1 would come to 0.29, while 10
  // x 10 gives 2.89, rounded to 3.
  const Case cases[] = {
      {6000, 4000, 1414}, {8000, 6000, 1414}, {4240, 2832, 1000}, {3000, 2000, 707},
      {0, 0, 707},        {-5, 10, 707},      {1, 1, 2},          {10, 10, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(CSePa_PaintParamTable::MaxRadiusForImage(c.width, c.height), c.radius);
    CSePa_PaintParamTable table;
    // A narrowed range set beforehand shows that the initialisation also puts the value ranges
    // back, not just the radius.
    table.At(5)->opacityRange = {0.2f, 0.4f};
    table.InitBrushSizeLimits(c.width, c.height);
    for (int p = 0; p < CSePa_PaintParamTable::SlotCount; ++p) {
      EXPECT_TRUE(table.At(p)->bValid);
      EXPECT_EQ(table.At(p)->iMaxRadius, c.radius);
    }
    EXPECT_EQ(table.At(5)->opacityRange.fLower, 0.0f);
    // The fallback is left out of the initialisation and stays invalid, which tells callers that
    // no real slot is behind it.
    EXPECT_FALSE(table.At(CSePa_PaintParamTable::FallbackIndex)->bValid);
  }
  EXPECT_EQ(Helper::RoundToInt(1414.0f * std::sqrt(12007680.0f / 24e6f)), 1000);
}

TEST(SePaPaintParam, BrushValuesMapTheCurrentValues) {
  CSePa_PaintParamTable table;
  table.InitBrushSizeLimits(3000, 2000);  // radius up to 707
  // Red eyes: 2 + 705 x 0.14151515 = 101.77 -> 102 pixels.
  const SSePa_BrushValues redEyes = table.At(12)->GetBrushValues();
  EXPECT_EQ(redEyes.iSize, 102);
  // The relative size is measured against the fixed 1414, not against this image's limit of 707.
  // The largest brush here therefore reads 0.5 further down, and 1.0 only after the limits are
  // raised for a large image.
  EXPECT_FLOAT_EQ(redEyes.fSizeRel, 102.0f / 1414.0f);
  EXPECT_FLOAT_EQ(redEyes.fOpacity, 0.75f);
  // The footprint type is 2 without ray casting and 1 with it, as the second record shows.
  EXPECT_EQ(redEyes.iFootprintType, 2);
  EXPECT_EQ(redEyes.iPickMode, 1);

  CSePa_PaintParam &p = *table.At(0);
  p.current.m_bRayCastEnabled = true;
  p.current.m_iPickMode = 3;
  p.edgeDetectRange = {0.2f, 0.6f};
  p.current.m_fEdgeDetectRel = 0.5f;
  p.softnessRange = {0.6f, 0.2f};  // reversed bounds still keep within them
  // Interpolated from the first bound to the second: 0.6 + (0.2 - 0.6) x 0.25 = 0.5. The edge
  // value above works the same way: 0.2 + 0.4 x 0.5 = 0.4.
  p.current.m_fSoftnessRel = 0.25f;
  p.SetBrushSizeRel(1.0f);
  SSePa_BrushValues b = p.GetBrushValues();
  EXPECT_EQ(b.iFootprintType, 1);
  EXPECT_EQ(b.iPickMode, 3);
  EXPECT_EQ(b.iSize, 707);
  EXPECT_FLOAT_EQ(b.fSizeRel, 0.5f);
  EXPECT_FLOAT_EQ(b.fEdgeDetect, 0.4f);
  EXPECT_FLOAT_EQ(b.fSoftness, 0.5f);

  // Fractions are clamped; a non-number changes nothing.
  const float sizes[][2] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}, {std::nanf(""), 0.3f}};
  // The rows build on each other: the last one expects 0.3 because the row before it left that
  // value, so the order must stay.
  for (const auto &s : sizes) {
    SCOPED_TRACE(s[0]);
    p.SetBrushSizeRel(s[0]);
    EXPECT_EQ(p.current.m_fBrushSizeRel, s[1]);
  }
  table.InitBrushSizeLimits(8000, 6000);
  p.SetBrushSizeRel(1.0f);
  EXPECT_EQ(p.GetBrushValues().iSize, 1414);
  EXPECT_FLOAT_EQ(p.GetBrushValues().fSizeRel, 1.0f);
}

class SePaBrushFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // The default name gives the same path on every call, so a test can save, load and inspect one
  // file without passing the path around.
  QString file(const char *name = "brush.spb") const { return dir.filePath(name); }
  void Write(const QString &path, const QString &text) const {
    QFile f(path);
    // ASSERT_TRUE needs a function returning void and leaves only this helper, not the calling
    // test. Opening for writing truncates an old file, and the destructor closes it, so the text
    // is on disk when the helper returns.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  }
};

TEST_F(SePaBrushFiles, RoundTripWritesVersionAndUserGroup) {
  CSePa_PaintParamTable table;
  CSePa_PaintParam &p = *table.At(3);
  // Before an image only the version keys are written.
  CSePa_PaintParamTable::SaveBrushFile(file("empty.spb"), p);
  {
    QSettings s(file("empty.spb"), QSettings::IniFormat);
    EXPECT_EQ(s.value("VersionMajor").toInt(), 2);
    EXPECT_EQ(s.value("VersionMinor").toInt(), 1);
    EXPECT_FALSE(s.childGroups().contains("PaintParam_User"));
  }

  table.InitBrushSizeLimits(6000, 4000);
  // The five fractions all differ, so two swapped keys would be noticed. They are also exact in
  // binary, which lets the comparison after the round trip be exact; 0 and 1 cover the ends of the
  // range.
  p.current = {true, 3, 0.25f, 0.125f, 0.875f, 0.0f, 1.0f};
  CSePa_PaintParamTable::SaveBrushFile(file(), p);
  // Loaded into a slot of another list, since a brush file is not tied to the slot it was saved
  // from.
  CSePa_PaintParam &q = *table.At(20);
  ASSERT_TRUE(CSePa_PaintParamTable::LoadBrushFile(file(), q));
  EXPECT_EQ(q.current, p.current);
  QSettings s(file(), QSettings::IniFormat);
  EXPECT_TRUE(s.childGroups().contains("PaintParam_User"));

  // Saving below a plain file fails; loading a missing file fails and keeps
  // the record.
  Write(file("blocker"), "x");
  // The parent of the path is a plain file, so the settings file cannot be created there, whatever
  // rights the test runs with.
  EXPECT_THROW(CSePa_PaintParamTable::SaveBrushFile(dir.filePath("blocker/x.spb"), p), Helper::CExceptionIOFailure);
  EXPECT_THROW(CSePa_PaintParamTable::LoadBrushFile(dir.filePath("missing.spb"), q), Helper::CExceptionIOFailure);
  EXPECT_EQ(q.current, p.current);
}

TEST_F(SePaBrushFiles, DamagedOrForeignFilesAreIgnoredOrClamped) {
  // The luminance key stands in every text built from this body, but it matters only for version
  // 2.0, where it replaces the stored pick mode 3 by 2.
  const QString body =
      "[PaintParam_User]\nm_bRayCastEnabled=%1\nm_iPickMode=%2\nm_fBrushSizeRel=%3\nm_fOpacityRel=%4\n"
      "m_fEdgeDetectRel=0.25\nm_fSoftnessRel=0.25\nm_fToleranceRel=0.25\nm_bPickLuminanceEnabled=true\n";
  struct Case {
    const char *name;
    QString text;
    bool loaded;
    SSePa_PaintValues expected;
  };
  // The 0.6 occurs neither in the files nor in the defaults, so the result tells whether a
  // fraction was loaded, defaulted or left alone.
  const SSePa_PaintValues start{false, 1, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f};
  const float defSize = 0.14151515f, defOpacity = 0.75f;  // red-eye defaults
  // Numbers outside the range are clamped: pick mode 7 becomes 3 and -4 becomes 1, 1.5 becomes 1
  // and -3 becomes 0. Unreadable values take the slot's defaults instead, not the values held
  // before. The major version must be 2, or nothing is loaded. A file with the right version but
  // no group still counts as loaded and changes nothing.
  const Case cases[] = {
      {"2.1 plain", "VersionMajor=2\nVersionMinor=1\n" + body.arg("true", "2", "0.5", "0.5"), true,
       {true, 2, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f}},
      {"2.0 luminance pick", "VersionMajor=2\nVersionMinor=0\n" + body.arg("false", "3", "0.5", "0.5"), true,
       {false, 2, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f}},
      {"out of range", "VersionMajor=2\nVersionMinor=1\n" + body.arg("true", "7", "1.5", "-3"), true,
       {true, 3, 1.0f, 0.0f, 0.25f, 0.25f, 0.25f}},
      {"negative mode", "VersionMajor=2\nVersionMinor=1\n" + body.arg("true", "-4", "0.5", "0.5"), true,
       {true, 1, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f}},
      {"garbage", "VersionMajor=2\nVersionMinor=1\n" + body.arg("maybe", "two", "nan", "abc"), true,
       {false, 1, defSize, defOpacity, 0.25f, 0.25f, 0.25f}},
      {"major 3", "VersionMajor=3\nVersionMinor=0\n" + body.arg("true", "2", "0.5", "0.5"), false, start},
      {"major 1", "VersionMajor=1\nVersionMinor=9\n" + body.arg("true", "2", "0.5", "0.5"), false, start},
      {"no version", body.arg("true", "2", "0.5", "0.5"), false, start},
      {"no group", "VersionMajor=2\nVersionMinor=1\n", true, start},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CSePa_PaintParamTable table;
    // The red-eye slot has its own size and opacity defaults, so the garbage case can tell them
    // from the common ones.
    CSePa_PaintParam &p = *table.At(12);
    p.current = start;
    Write(file(), c.text);
    EXPECT_EQ(CSePa_PaintParamTable::LoadBrushFile(file(), p), c.loaded);
    EXPECT_EQ(p.current, c.expected);
  }
}

TEST_F(SePaBrushFiles, ProjectGroupsOfEnabledInitialisedSlots) {
  CSePa_PaintParamTable table;
  {
    QSettings s(file("project.ini"), QSettings::IniFormat);
    table.SaveToProject(&s);  // nothing initialised: nothing written
    EXPECT_TRUE(s.childGroups().isEmpty());
  }
  table.InitBrushSizeLimits(6000, 4000);
  table.At(0)->current.m_fOpacityRel = 0.25f;
  // Position 43 is the fourth colour filter, counted from position 40, and so appears in the file
  // as number 03.
  table.At(43)->current.m_iPickMode = 3;
  {
    QSettings s(file("project.ini"), QSettings::IniFormat);
    s.beginGroup("SelectivePainter");
    table.SaveToProject(&s);
    s.endGroup();
    s.beginGroup("SelectivePainter");
    // childGroups lists the groups below the current one, so the group has to be opened again
    // before reading.
    const QStringList groups = s.childGroups();
    // 12 standard (ids 5, 7, 14 are off) + 8 composite + 16 texture + 10 colour filter.
    EXPECT_EQ(groups.size(), 46);
    EXPECT_TRUE(groups.contains("PaintParam_Standard_00"));
    EXPECT_FALSE(groups.contains("PaintParam_Standard_05"));
    EXPECT_TRUE(groups.contains("PaintParam_Colorfilter_03"));
    EXPECT_FALSE(groups.contains("PaintParam_3D_00"));
    EXPECT_EQ(s.value("PaintParam_Standard_00/m_fOpacityRel").toFloat(), 0.25f);
  }
  CSePa_PaintParamTable loaded;
  {
    QSettings s(file("project.ini"), QSettings::IniFormat);
    // Adds the key of the older format by hand. The texture list starts at position 23, so
    // Texture_02 is position 25, whose pick mode must become 2 when read as version 2.0.
    s.setValue("SelectivePainter/PaintParam_Texture_02/m_bPickLuminanceEnabled", true);
    s.beginGroup("SelectivePainter");
    loaded.LoadFromProject(&s, 2, 0);
    s.endGroup();
  }
  EXPECT_EQ(loaded.At(0)->current.m_fOpacityRel, 0.25f);
  EXPECT_EQ(loaded.At(43)->current.m_iPickMode, 3);
  EXPECT_EQ(loaded.At(25)->current.m_iPickMode, 2);
  // A slot saved with untouched values comes back equal to its defaults, and loading works on a
  // table that has not seen an image size.
  EXPECT_EQ(loaded.At(1)->current, loaded.At(1)->defaults);

  CSePa_PaintParamTable later;
  {
    QSettings s(file("project.ini"), QSettings::IniFormat);
    s.beginGroup("SelectivePainter");
    later.LoadFromProject(&s, 2, 1);  // the old key counts only in 2.0
  }
  EXPECT_EQ(later.At(25)->current.m_iPickMode, 1);
}

}  // namespace
