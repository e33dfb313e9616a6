/*
 * Checks three parts of the selective painter through return values and object state: the static
 * tables that link mask types, slots and ids, the settings group names built from a data key, and
 * the painter's reaction to tool changes. Most checks are rows of input and expected result, run
 * in a loop under a trace that names the failing row. The tests share no objects, so they can run
 * in any order. Within the painter test the order of calls matters, because each step starts from
 * the tool and block state left by the one before.
 */
#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include "modules/selectivepainter/buffer_params.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_description.h"
#include "modules/selectivepainter/painter.h"

namespace {

using D = CSePa_MaskDescription;

TEST(SePaMaskDescription, TablesMapIdsSlotsAndEnabledMasks) {
  struct Case {
    const char *what;
    int actual;
    int expected;
  };
  // sSubTypeAt turns a slot into an id and sIndexOf does the reverse, both giving -1 when there is
  // no match: texture id 215 sits in slot 15. Valid is wider than enabled, as standard 14 shows.
  // IsValid takes an id, not a slot, so composite 3 fails while 100 passes. Bool results are
  // compared as 0 or 1.
  const std::vector<Case> cases = {
      {"composite slot 7", D::sSubTypeAt(1, 7), 107},
      {"composite slot 8", D::sSubTypeAt(1, 8), -1},
      {"standard slot 14", D::sSubTypeAt(0, 14), 14},
      {"standard slot 15", D::sSubTypeAt(0, 15), -1},
      {"texture id 215", D::sIndexOf(2, 215), 15},
      {"colour filter id 100", D::sIndexOf(4, 100), -1},
      {"colour filter id 409", D::sIndexOf(4, 409), 9},
      {"3D slot 0", D::sSubTypeAt(3, 0), -1},
      {"colourize slot 0", D::sSubTypeAt(5, 0), -1},
      {"type 6 slot 0", D::sSubTypeAt(6, 0), -1},
      {"slots of standard", D::sNumSubTypes(0), 15},
      {"slots of 3D", D::sNumSubTypes(3), 1},
      {"slots of colourize", D::sNumSubTypes(5), 8},
      {"slots of type -1", D::sNumSubTypes(-1), 0},
      {"ids of standard", D::sNumSubTypeIds(0), 12},
      {"ids of colourize", D::sNumSubTypeIds(5), 0},
      {"enabled standard 13", D::sIsEnabled(0, 13), 1},
      {"enabled standard 5", D::sIsEnabled(0, 5), 0},
      {"enabled standard 7", D::sIsEnabled(0, 7), 0},
      {"enabled standard 14", D::sIsEnabled(0, 14), 0},
      {"enabled type 6 id 100", D::sIsEnabled(6, 100), 0},
      {"enabled type -1 id 0", D::sIsEnabled(-1, 0), 0},
      {"valid standard 14", D(0, 14).IsValid(), 1},
      {"valid standard 15", D(0, 15).IsValid(), 0},
      {"valid composite 3", D(1, 3).IsValid(), 0},
      {"valid composite 100", D(1, 100).IsValid(), 1},
      {"valid 3D 0", D(3, 0).IsValid(), 0},
      {"valid default", D().IsValid(), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, c.expected);
  }

  // Ids in slot order, and the count of enabled masks over all types.
  auto ids = [](int type) {
    std::vector<int> out;
    // Slots can be empty (-1) or hold a disabled id, so both are filtered out before collecting.
    for (int i = 0; i < D::sNumSubTypes(type); ++i)
      if (D::sSubTypeAt(type, i) >= 0 && D::sIsEnabled(type, D::sSubTypeAt(type, i))) out.push_back(D::sSubTypeAt(type, i));
    return out;
  };
  // Of the 15 standard slots, 5, 7 and 14 drop out, which leaves the 12 ids counted above.
  EXPECT_EQ(ids(0), (std::vector<int>{0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(ids(1), (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107}));
  EXPECT_EQ(ids(2).size(), 16u);
  EXPECT_EQ(ids(2).front(), 200);
  EXPECT_EQ(ids(4), (std::vector<int>{400, 401, 402, 403, 404, 405, 406, 407, 408, 409}));
  size_t enabled = 0;
  for (int type = 0; type < D::TypeCount; ++type) enabled += ids(type).size();
  // 12 standard, 8 composite, 16 texture and 10 colour filter masks make 46, so the remaining
  // types must add none.
  EXPECT_EQ(enabled, 46u);
  EXPECT_EQ(D::sTypeWord(4), "Colorfilter");
  EXPECT_EQ(D::sTypeWord(7), "___UNKNOWN___");
}

TEST(SePaDataKey, GroupNamesFollowDataIdAndIndex) {
  struct Case {
    int dataId, index;
    const char *group;
  };
  // Index -1 leaves the number off. Others are padded to two digits but not cut, so 3 gives 03 and
  // 123 stays 123.
  for (const Case &c : std::vector<Case>{{4, -1, "Type_3D"},
                                         {16, 0, "Mask_3D_00"},
                                         {1, 12, "Type_Standard_12"},
                                         {3, 3, "Type_Texture_03"},
                                         {7, 3, "PaintParam_Standard_03"},
                                         {18, 3, "Mask_Colorize_03"},
                                         {17, 123, "Mask_Colorfilter_123"},
                                         {19, 3, "Image_Composite_03"},
                                         {19, -1, "Image_Composite"}}) {
    SCOPED_TRACE(c.group);
    SSePa_DataKey key{c.dataId, c.index};
    EXPECT_EQ(key.GroupName(), QString::fromLatin1(c.group));
  }
  // Another data id than the key's own, and ids that name no group.
  EXPECT_EQ((SSePa_DataKey{13, 5}.GroupName(1)), "Type_Standard_05");
  QTemporaryDir dir;
  // Declared after the directory, so the settings are destroyed first, while their file's folder
  // still exists.
  QSettings settings(dir.filePath("groups.ini"), QSettings::IniFormat);
  // A refused BeginGroup must leave the settings at the root, otherwise the group opened after
  // this loop would be nested and its name would not match.
  for (int id : {0, 20, -3}) {
    SCOPED_TRACE(id);
    SSePa_DataKey key{id, 2};
    EXPECT_FALSE(key.BeginGroup(&settings));
    EXPECT_TRUE(settings.group().isEmpty());
  }
  // The extra parentheses keep the comma inside the braces from splitting the macro argument.
  ASSERT_TRUE((SSePa_DataKey{14, 1}.BeginGroup(&settings)));
  EXPECT_EQ(settings.group(), "Mask_Composite_01");
}

TEST(SePaPainter, CopyModesAndToolState) {
  // Copy modes outside 0 to 3 fall back to engine mode 0.
  for (const auto &[copyMode, engineMode] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}}) {
    SCOPED_TRACE(copyMode);
    EXPECT_EQ(CSePa_MaskContainer::TranslateCopyMode(copyMode), engineMode);
  }
  CSePa_Painter painter;
  painter.SetActive(1, 5);
  EXPECT_EQ(painter.Mode(), 1);
  EXPECT_EQ(painter.DataId(), 5);
  // Mode 0 discards the data id passed with it, so 5 becomes -1.
  painter.SetActive(0, 5);
  EXPECT_EQ(painter.Mode(), 0);
  EXPECT_EQ(painter.DataId(), -1);
  // The pick-mask block exists only for tool 7.
  int stops = 0;
  QObject::connect(&painter, &CSePa_Painter::SigStopPainting, [&] { ++stops; });
  // The mode is still 0 here, so this begins nothing and the following end returns false.
  painter.BeginPickMaskBlock();
  EXPECT_FALSE(painter.EndPickMaskBlock());
  painter.SetActive(7, -1);
  painter.BeginPickMaskBlock();
  EXPECT_EQ(painter.BlockState(), 3);
  EXPECT_TRUE(painter.EndPickMaskBlock());
  EXPECT_FALSE(painter.EndPickMaskBlock());
  // The signal was connected before the first refused end, so a count of 1 shows that neither
  // refused end emitted it.
  EXPECT_EQ(stops, 1);
}

}  // namespace
