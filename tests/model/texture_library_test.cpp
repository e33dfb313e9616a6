// The system texture library: its table, the folder priority and the file
// kinds inside a folder, files that stay inside their folder, raw files of
// the wrong length, empty slots for missing files, the 24-bit storage and
// the groups that add-ons declare.

#include "model/texture_library.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <map>
#include <set>
#include <vector>

#include "engine/core/slots.h"
#include "tests/model/asset_picture_files.h"

using namespace AssetPictureTest;

namespace {

// Gives a test three empty texture folders in a temporary directory and a cleared slot table.
// Slots are reached by number alone, so their state is shared by the whole process; clearing it on
// both sides keeps one test's textures and needed marks out of the next. The usual course is to
// write files, mark a slot as needed, load, and read the slot back through the MP_UI_ getters.
class TextureLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
    // Tests append file names straight to these entries, so the paths have to end with a
    // separator. The data path goes in with a trailing slash and the program path without one.
    folders = TextureFolders(dir.path() + QStringLiteral("/data/"), dir.path() + QStringLiteral("/program"));
    for (const QString &folder : folders) ASSERT_TRUE(QDir().mkpath(folder));
  }
  void TearDown() override {
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
  }
  // A raw file of `pixels` RGB48 pixels, pixel i being (i, 2i, 3i) + base.
  static bool writeRaw(const QString &path, int pixels, int base = 0) {
    // Six bytes a pixel: three 16-bit channels, low byte first. With base 100, pixel 2 holds 102,
    // 104, 106. Zero pixels gives an empty file, which still counts as written.
    QByteArray bytes(pixels * 6, '\0');
    for (int i = 0; i < pixels; ++i)
      for (int k = 0; k < 3; ++k)
        qToLittleEndian<quint16>(static_cast<quint16>(base + i * (k + 1)), bytes.data() + i * 6 + k * 2);
    QFile f(path);
    // The file closes when f goes out of scope, so buffered bytes are on disk before the caller
    // loads them.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
  // Fits only slots stored at 6 bytes a pixel, where pixel i starts at word 3 * i. The pointer is
  // null for an empty slot and must not be kept across another load of that slot.
  static const unsigned short *words(int slot) {
    return static_cast<const unsigned short *>(MP_UI_GetTextureData(slot));
  }
  QTemporaryDir dir;
  QStringList folders;  // add-on, user, program
};

TEST(TextureTable, HoldsTheRowsOfEveryGroupWithTheirSlotsAndSizes) {
  const std::vector<STextureRow> &table = SystemTextureTable();
  ASSERT_EQ(table.size(), 639u);
  std::map<ETextureGroup, int> groups;
  std::set<int> distinct;
  for (const STextureRow &row : table) {
    ++groups[row.group];
    distinct.insert(row.slot);
  }
  // 639 rows share 622 slots, so 17 rows name a slot that another row names too. Which of them
  // wins is decided by load order, tested further down.
  EXPECT_EQ(distinct.size(), 622u);
  EXPECT_EQ(groups[eTEXGROUP_2D], 140);
  EXPECT_EQ(groups[eTEXGROUP_CD0], 42);
  EXPECT_EQ(groups[eTEXGROUP_CD2], 18);
  EXPECT_EQ(groups[eTEXGROUP_AN], 215);
  EXPECT_EQ(groups[eTEXGROUP_NAT], 10);
  EXPECT_EQ(groups[eTEXGROUP_LI], 140);
  EXPECT_EQ(groups[eTEXGROUP_ALWAYS], 74);
  const struct {
    const char *name;
    int slot, width, height, tag;
    bool convert;
  } rows[] = {
      {"2d_structure.dat", 2, 993, 993, 0, false},   {"2d_puzzle2.dat", 34, 768, 1024, 0, true},
      {"2d_puzzle4.dat", 36, 1024, 1024, 0, true},   {"2d_harmonic30.dat", 979, 50, 50, 1, false},
      {"cd0_motiv_10.dat", 429, 1024, 768, 1, true}, {"an_paper07.dat", 24, 512, 512, 0, true},
      {"an_double12.dat", 291, 768, 768, 2, true},   {"an_obscura06.dat", 345, 1024, 1024, 3, true},
      {"nat_snow.dat", 32, 576, 640, 1, false},      {"nat_moon.dat", 1, 1000, 1000, 0, true},
      {"li_laser12.dat", 941, 1000, 1000, 1, true},  {"gr_grain18.dat", 917, 64, 64, 0, false},
      {"st_port00.dat", 1000, 512, 512, 0, true},    {"st_paper06.dat", 1055, 512, 512, 0, true},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const STextureRow &row) { return row.fileName == QLatin1String(r.name); });
    // Must stop the test here, since the checks below dereference the iterator.
    ASSERT_NE(found, table.end());
    EXPECT_EQ(found->slot, r.slot);
    EXPECT_EQ(found->width, r.width);
    EXPECT_EQ(found->height, r.height);
    EXPECT_EQ(found->tag, r.tag);
    EXPECT_EQ(found->convertTo24Bit, r.convert);
  }
}

TEST_F(TextureLibrary, TheFirstFolderHoldingAnyCandidateHidesTheOthers) {
  const QString &addon = folders[0], &user = folders[1], &program = folders[2];
  ASSERT_TRUE(writeRaw(program + "a.dat", 1));
  ASSERT_TRUE(WriteFlatTiff16(program + "a.tif", 2, 2, 1, 1, 1));
  EXPECT_EQ(ResolveTextureFile(folders, "a.dat"), program + "a.tif");
  // A raw file in a higher folder beats the image of a lower one.
  ASSERT_TRUE(writeRaw(addon + "a.dat", 1));
  // The folder is settled before the file kind: program still holds a.tif, yet the add-on's raw
  // file is chosen.
  EXPECT_EQ(ResolveTextureFile(folders, "a.dat"), addon + "a.dat");
  // Inside one folder: .tif, then .jpg, then the raw file.
  ASSERT_TRUE(writeRaw(user + "b.dat", 1));
  EXPECT_EQ(ResolveTextureFile(folders, "b.dat"), user + "b.dat");
  // Only the returned path is compared, so a TIFF copied under a .jpg name will do. The b files
  // are added from lowest to highest priority, and each new one has to take over.
  ASSERT_TRUE(QFile::copy(program + "a.tif", user + "b.jpg"));
  EXPECT_EQ(ResolveTextureFile(folders, "b.dat"), user + "b.jpg");
  ASSERT_TRUE(QFile::copy(program + "a.tif", user + "b.tif"));
  EXPECT_EQ(ResolveTextureFile(folders, "b.dat"), user + "b.tif");
  EXPECT_EQ(ResolveTextureFile(folders, "none.dat"), QString());
}

TEST_F(TextureLibrary, NamesAndLinksNeverLeadOutOfTheirFolder) {
  ASSERT_TRUE(writeRaw(dir.path() + "/outside.dat", 1));
  // inner.dat lies directly in the user folder, so a lookup that merely dropped "sub/" from the
  // name would find it. The expected result is empty.
  ASSERT_TRUE(writeRaw(folders[1] + "inner.dat", 1));
  for (const char *name : {"../outside.dat", "../../outside.dat", "/etc/passwd.dat", "sub/inner.dat", ".dat"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ResolveTextureFile(folders, QString::fromLatin1(name)), QString());
  }
  // A link in the folder to a file outside it is not read, and hides nothing below.
  ASSERT_TRUE(QFile::link(dir.path() + "/outside.dat", folders[0] + "linked.dat"));
  ASSERT_TRUE(writeRaw(folders[2] + "linked.dat", 1));
  // Empty even though the program folder holds a regular linked.dat: the link in the add-on folder
  // ends the search there.
  EXPECT_EQ(ResolveTextureFile(folders, "linked.dat"), QString());
  // Without this mark the load would return eTEXLOAD_NOT_NEEDED and say nothing about the link.
  MP_UI_SetTextureNeeded(5, 1);
  EXPECT_EQ(LoadTextureFile(folders, "linked.dat", 5, 1, 1, 6, 0, false), eTEXLOAD_MISSING);
  EXPECT_EQ(MP_UI_GetTextureData(5), nullptr);
}

TEST_F(TextureLibrary, ARawFileFillsWhatItHasAndTheRestOfTheSlotIsZero) {
  MP_UI_SetTextureNeeded(7, 1);
  const struct {
    const char *name;
    int pixelsInFile;
  } cases[] = {{"short", 3}, {"exact", 8}, {"long", 20}, {"empty", 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = QStringLiteral("%1.dat").arg(QLatin1String(c.name));
    // Base 100 keeps pixel 0 from being black, so file data can be told from zero fill.
    ASSERT_TRUE(writeRaw(folders[2] + file, c.pixelsInFile, 100));
    // The slot takes 4 x 2 pixels of 6 bytes, 48 in all. All cases reuse slot 7, and "empty"
    // follows the full "long" load, so leftovers of an earlier case would show up. An empty file
    // still counts as loaded.
    ASSERT_EQ(LoadTextureFile(folders, file, 7, 4, 2, 6, 2, false), eTEXLOAD_LOADED);
    EXPECT_EQ(MP_UI_GetTextureWidth(7), 4);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(7), 6);
    EXPECT_EQ(MP_UI_GetTextureTag(7), 2);
    const unsigned short *p = words(7);
    // For "short", pixel 2 is 102, 104, 106 and pixels 3 to 7 are zero; for "long", pixels 8 to 19
    // are dropped.
    for (int i = 0; i < 8; ++i)
      for (int k = 0; k < 3; ++k) EXPECT_EQ(p[i * 3 + k], i < c.pixelsInFile ? 100 + i * (k + 1) : 0) << "pixel " << i;
  }
}

TEST_F(TextureLibrary, AnUnneededSlotIsNeverTouchedAndAMissingFileLeavesItsSlotEmpty) {
  ASSERT_TRUE(writeRaw(folders[2] + "t.dat", 4));
  // The file exists with the right length, so the missing needed mark alone explains this result.
  EXPECT_EQ(LoadTextureFile(folders, "t.dat", 9, 2, 2, 6, 0, false), eTEXLOAD_NOT_NEEDED);
  EXPECT_EQ(MP_UI_GetTextureData(9), nullptr);
  EXPECT_EQ(MP_UI_GetTextureTag(9), 0);
  MP_UI_SetTextureNeeded(9, 1);
  ASSERT_EQ(LoadTextureFile(folders, "t.dat", 9, 2, 2, 6, 0, false), eTEXLOAD_LOADED);
  // Loading again where the file is gone empties the slot instead of keeping stale or fresh memory.
  ASSERT_TRUE(QFile::remove(folders[2] + "t.dat"));
  EXPECT_EQ(LoadTextureFile(folders, "t.dat", 9, 2, 2, 6, 0, false), eTEXLOAD_MISSING);
  EXPECT_EQ(MP_UI_GetTextureData(9), nullptr);
  // A width of -1 is how an empty slot reports itself.
  EXPECT_EQ(MP_UI_GetTextureWidth(9), -1);
  // An image that cannot be decoded does the same.
  QFile bad(folders[1] + "t.jpg");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  bad.close();
  // Unreadable, unlike missing, means a file was found but gave no picture.
  EXPECT_EQ(LoadTextureFile(folders, "t.dat", 9, 2, 2, 6, 0, false), eTEXLOAD_UNREADABLE);
  EXPECT_EQ(MP_UI_GetTextureData(9), nullptr);
}

TEST_F(TextureLibrary, AnImageIsStretchedToTheSlotAndStoredAtThreeBytesWhenAsked) {
  MP_UI_SetTextureNeeded(18, 1);
  ASSERT_TRUE(WriteRgbTiff16(folders[0] + "2d_paper01.tif", 8, 4, [](int x, int, std::uint16_t rgb[3]) {
    rgb[0] = x < 4 ? 0x1234 : 0xABCD;
    rgb[1] = 0x5678;
    rgb[2] = 0xFFFF;
  }));
  // A raw file of exactly the slot's size in a lower folder. Its first pixel is 0, so the 0x12
  // below shows that the add-on's image was used.
  ASSERT_TRUE(writeRaw(folders[2] + "2d_paper01.dat", 16 * 16));
  ASSERT_EQ(LoadTextureFile(folders, "2d_paper01.dat", 18, 16, 16, 6, 0, true), eTEXLOAD_LOADED);
  EXPECT_EQ(MP_UI_GetTextureWidth(18), 16);
  EXPECT_EQ(MP_UI_GetTextureHeight(18), 16);
  ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(18), 3);
  EXPECT_EQ(MP_UI_GetTextureTag(18), 0);
  const auto *p = static_cast<const unsigned char *>(MP_UI_GetTextureData(18));
  // The 16-bit channels come down to their high byte, 0x1234 to 0x12. The samples are taken at the
  // far left and right, away from the colour edge that stretching may blend.
  EXPECT_EQ(p[0], 0x12);
  EXPECT_EQ(p[1], 0x56);
  EXPECT_EQ(p[2], 0xFF);
  EXPECT_EQ(p[15 * 3], 0xAB);
  // 768 bytes. The total covers all slots, and this is the only one filled since SetUp.
  EXPECT_EQ(MP_UI_GetTextureMemory(), 16.0 * 16 * 3);
}

TEST_F(TextureLibrary, OnlyTheGroupsOfLoadedAddOnsAreLoadedAndLaterGroupsWinSharedSlots) {
  // Without add-ons: the grain and structure rows only.
  ASSERT_TRUE(writeRaw(folders[2] + "gr_grain01.dat", 64 * 64, 9));
  ASSERT_TRUE(WriteFlatTiff16(folders[1] + "st_land03.tif", 4, 4, 0x8000, 0x4000, 0x2000));
  ASSERT_TRUE(WriteFlatTiff16(folders[2] + "2d_paper01.tif", 4, 4, 0x1000, 0x1000, 0x1000));
  ASSERT_TRUE(WriteFlatTiff16(folders[2] + "an_paper01.tif", 4, 4, 0x2200, 0x2200, 0x2200));
  MP_UI_SetTextureNeeded(18, 1);
  const STextureLibraryReport none = LoadSystemTextureLibrary(folders, STextureGroups());
  // Two of the 74 always-loaded rows have a file here, which leaves 72 missing.
  EXPECT_EQ(none.loaded, 2);
  EXPECT_EQ(none.missing.size(), 72);
  EXPECT_TRUE(none.missing.contains(QStringLiteral("slot 901: gr_grain02.dat")));
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(900), 6);
  // Word 3 is the first channel of pixel 1: base 9 + 1.
  EXPECT_EQ(words(900)[3], 10);
  ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(1010), 3);
  EXPECT_EQ(static_cast<const unsigned char *>(MP_UI_GetTextureData(1010))[1], 0x40);
  // Slot 18 is marked and has files, but its rows belong to groups that are not present.
  EXPECT_EQ(MP_UI_GetTextureData(18), nullptr);
  EXPECT_EQ(MP_UI_GetTextureNeeded(2), 0);
  // The load marks these slots itself, even where no file was found, as for 917, 1000 and 1055.
  for (int slot : {900, 917, 1000, 1055}) EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 1) << slot;

  // 2d alone marks its fixed slots and fills slot 18 from its paper.
  STextureGroups groups;
  groups.present[eTEXGROUP_2D] = true;
  LoadSystemTextureLibrary(folders, groups);
  for (int slot : {2, 3, 40, 45}) EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 1) << slot;
  // Slot 32 belongs to the nat group (nat_snow.dat), so it stays unmarked until that group is
  // added below.
  EXPECT_EQ(MP_UI_GetTextureNeeded(32), 0);
  ASSERT_NE(MP_UI_GetTextureData(18), nullptr);
  EXPECT_EQ(static_cast<const unsigned char *>(MP_UI_GetTextureData(18))[0], 0x10);
  // With an as well, an_paper01 replaces it.
  groups.present[eTEXGROUP_AN] = true;
  groups.present[eTEXGROUP_NAT] = true;
  LoadSystemTextureLibrary(folders, groups);
  ASSERT_NE(MP_UI_GetTextureData(18), nullptr);
  EXPECT_EQ(static_cast<const unsigned char *>(MP_UI_GetTextureData(18))[0], 0x22);
  EXPECT_EQ(MP_UI_GetTextureNeeded(32), 1);
  EXPECT_EQ(MP_UI_GetTextureNeeded(1), 1);
}

TEST_F(TextureLibrary, ProgressCountsLoadedAgainstNeededSlotsAfterEveryNeededSlot) {
  ASSERT_TRUE(writeRaw(folders[2] + "gr_grain01.dat", 64 * 64));
  std::vector<float> posted;
  LoadSystemTextureLibrary(folders, STextureGroups(), [&](float value) { posted.push_back(value); });
  // One value per needed slot, missing files included.
  ASSERT_EQ(posted.size(), 74u);
  // The divisor is the number of slots marked so far: first the 18 grain slots 900 to 917, and
  // with the 56 slots 1000 to 1055 it reaches 74. One file loads, so the value falls from 1/18 to
  // 1/74; callers cannot expect it to rise steadily or end at 1.
  EXPECT_FLOAT_EQ(posted.front(), 1.0f / 18.0f);
  EXPECT_FLOAT_EQ(posted.back(), 1.0f / 74.0f);
}

}  // namespace
