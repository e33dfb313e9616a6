// The program's own content: the shipped add-on descriptor declares the six
// texture groups, a wrong or missing one declares none, and the program's
// textures lose against the user's folders of the same name without any
// file of the user's being written.

#include "model/base_content.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include "engine/core/slots.h"

namespace {

// Builds a throwaway program folder and user folder, writes descriptors and textures into them,
// and follows the content from descriptor to loaded texture. ReadBaseContent turns the descriptor
// into an AddonRecord, PresentTextureGroups merges that record with the add-on table, and
// LoadSystemTextureLibrary fills the texture slots from the folders. The slots are shared by the
// whole process, so the fixture empties them before and after each test. File listings taken
// before and after loading show whether anything was written.
bool WriteBytes(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A raw 64 x 64 RGB48 grain texture of one grey value.
QByteArray FlatGrain(quint16 value) {
  // Three 16-bit samples a pixel make 6 bytes, 24576 in all. The samples are stored little-endian
  // whatever the host's byte order.
  QByteArray bytes(64 * 64 * 6, '\0');
  for (int i = 0; i < 64 * 64 * 3; ++i) qToLittleEndian<quint16>(value, bytes.data() + i * 2);
  return bytes;
}

QStringList Files(const QString &folder) {
  QStringList files;
  // Hidden files are listed too, so a stray hidden file left by the loader would also be noticed.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  // QDirIterator promises no order, so the list is sorted to make two listings comparable.
  files.sort();
  return files;
}

// The accepted descriptor from which the failing cases are made by replacing one key each. It
// declares only the 2d and an groups, so the others must stay absent.
const QByteArray kGoodKeys =
    "[Addon]\nname=Own\ntextures_2d=1\ntextures_an=1\nfamily=0\nhash=1280136769\nmajorversion=10\n"
    "minorversion=31\nbuildversion=3926\n";

class BaseContent : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The program and the user's data get separate roots, so each can be listed on its own.
    program = dir.path() + QStringLiteral("/program");
    data = dir.path() + QStringLiteral("/home/Lumivane 10/");
    ASSERT_TRUE(QDir().mkpath(program));
    // Textures are released before the slots are initialised again; this gives every test an empty
    // library.
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
  }
  void TearDown() override {
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
  }
  QTemporaryDir dir;
  QString program, data;
  QStringList log;
  // The callback appends to this fixture's log through a captured pointer, so it must not be kept
  // beyond the test.
  AddonLog logger() {
    return [this](const QString &line) { log << line; };
  }
};

TEST_F(BaseContent, TheShippedDescriptorDeclaresTheSixGroups) {
  ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/addons")));
  // The real descriptor from the source tree is used, so an edit to that file which drops a group
  // or breaks a key fails here.
  ASSERT_TRUE(QFile::copy(QStringLiteral(LMV_SOURCE_DIR "/resources/addons/base.praddon"),
                          BaseContentDescriptorPath(program)));
  AddonRecord record;
  ASSERT_TRUE(ReadBaseContent(program, &record, logger()));
  EXPECT_TRUE(record.loaded);
  EXPECT_EQ(record.status, eADDON_OK);
  EXPECT_FALSE(record.textures_3d);
  EXPECT_EQ(log, QStringList{QStringLiteral(" Base content 'Lumivane 10' accepted")});
  // With an empty add-on table, each group found can only come from the base record.
  const STextureGroups groups = PresentTextureGroups(AddonTable{}, record);
  for (int group = 0; group < eTEXGROUP_ALWAYS; ++group) EXPECT_TRUE(groups.present[group]) << group;
}

TEST_F(BaseContent, AWrongOrMissingDescriptorDeclaresNothing) {
  const struct {
    const char *what;
    QByteArray keys;  // empty: no file
    bool accepted;
  } cases[] = {
      {"good", kGoodKeys, true},
      {"missing", QByteArray(), false},
      {"other family", QByteArray(kGoodKeys).replace("family=0", "family=3"), false},
      {"other identification", QByteArray(kGoodKeys).replace("hash=1280136769", "hash=7"), false},
      {"newer program", QByteArray(kGoodKeys).replace("buildversion=3926", "buildversion=3927"), false},
      {"not an INI file", QByteArray("\x00\xff\x13garbage", 10), false},
  };
  int index = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case in a program folder of its own: the INI reader keeps what it
    // read of a path, and a rewrite of the same size within the same
    // millisecond would look unchanged to it.
    const QString folder = program + QStringLiteral("/case%1").arg(index++);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/addons")));
    if (!c.keys.isEmpty()) { ASSERT_TRUE(WriteBytes(BaseContentDescriptorPath(folder), c.keys)); }
    AddonRecord record;
    // The record starts out as loaded with the li group set, so the reader has to clear old
    // contents even when it finds no file.
    record.loaded = true;
    record.textures_li = true;
    EXPECT_EQ(ReadBaseContent(folder, &record, logger()), c.accepted);
    EXPECT_EQ(record.loaded, c.accepted);
    // A missing descriptor is not an error: the status stays eADDON_OK although loaded is false.
    // Only a file that is there but does not fit gives eADDON_INCOMPATIBLE.
    EXPECT_EQ(record.status, c.keys.isEmpty() || c.accepted ? eADDON_OK : eADDON_INCOMPATIBLE);
    const STextureGroups groups = PresentTextureGroups(AddonTable{}, record);
    EXPECT_EQ(groups.present[eTEXGROUP_2D], c.accepted);
    EXPECT_EQ(groups.present[eTEXGROUP_AN], c.accepted);
    EXPECT_FALSE(groups.present[eTEXGROUP_LI]);
  }
  // A folder in the descriptor's place is no descriptor.
  QDir(program + QStringLiteral("/addons")).removeRecursively();
  // mkpath creates a directory under the descriptor's own name, so a test for mere existence would
  // be fooled.
  ASSERT_TRUE(QDir().mkpath(BaseContentDescriptorPath(program)));
  AddonRecord record;
  EXPECT_FALSE(ReadBaseContent(program, &record, logger()));
}

TEST_F(BaseContent, GroupsJoinTheLoadedAddonsAndTheBaseContent) {
  AddonTable table{};
  table[3].loaded = true;
  table[3].textures_cd0 = true;
  table[4].textures_nat = true;  // not loaded: declares nothing
  table[5].loaded = true;
  table[5].textures_3d = true;  // no group of the library
  AddonRecord base;
  base.loaded = true;
  base.textures_li = true;
  const STextureGroups groups = PresentTextureGroups(table, base);
  // The two true entries come from textures_cd0 of add-on 3 and textures_li of the base record.
  // Add-on 4 has its flag set but is not loaded, and textures_3d has no entry here.
  const bool expected[eTEXGROUP_ALWAYS] = {false, true, false, false, false, true};
  for (int group = 0; group < eTEXGROUP_ALWAYS; ++group) EXPECT_EQ(groups.present[group], expected[group]) << group;
  // The flag textures_li is still set; clearing loaded alone must be enough to withdraw the group.
  base.loaded = false;
  EXPECT_FALSE(PresentTextureGroups(table, base).present[eTEXGROUP_LI]);
}

TEST_F(BaseContent, TheUsersTexturesWinAndNothingOfTheUsersIsWritten) {
  // The folders come in order of precedence: add-on textures, the user's own, then the program's.
  // The same file name in an earlier folder hides the later one.
  const QStringList folders = TextureFolders(data, program);
  ASSERT_TRUE(WriteBytes(folders[2] + QStringLiteral("gr_grain01.dat"), FlatGrain(1000)));
  ASSERT_TRUE(WriteBytes(folders[2] + QStringLiteral("gr_grain02.dat"), FlatGrain(2000)));
  ASSERT_TRUE(WriteBytes(folders[2] + QStringLiteral("gr_grain03.dat"), FlatGrain(3000)));
  ASSERT_TRUE(WriteBytes(folders[0] + QStringLiteral("gr_grain02.dat"), FlatGrain(22000)));  // an add-on's
  ASSERT_TRUE(WriteBytes(folders[1] + QStringLiteral("gr_grain03.dat"), FlatGrain(33000)));  // the user's own
  // Taken after the user's files are in place but before loading, so any difference afterwards
  // comes from the library.
  const QStringList before = Files(dir.path() + QStringLiteral("/home"));
  ASSERT_TRUE(WriteBytes(BaseContentDescriptorPath(program), kGoodKeys));
  AddonRecord base;
  ASSERT_TRUE(ReadBaseContent(program, &base, logger()));

  LoadSystemTextureLibrary(folders, PresentTextureGroups(AddonTable{}, base));
  // Texture 01 exists only in the program folder and keeps 1000; 02 is taken from the add-on
  // folder and 03 from the user's.
  const quint16 expected[] = {1000, 22000, 33000};
  for (int k = 0; k < 3; ++k) {
    const auto *pixels = static_cast<const quint16 *>(MP_UI_GetTextureData(900 + k));
    ASSERT_NE(pixels, nullptr) << k;
    EXPECT_EQ(pixels[0], expected[k]) << k;
    // Checking the last sample, index 12287, as well as the first shows that the whole texture
    // came from the same file.
    EXPECT_EQ(pixels[64 * 64 * 3 - 1], expected[k]) << k;
  }
  EXPECT_EQ(Files(dir.path() + QStringLiteral("/home")), before);
  // The program folder must hold exactly the four files written above, so loading adds nothing
  // there either.
  EXPECT_EQ(Files(program), QStringList({QStringLiteral("addons/base.praddon"), QStringLiteral("textures/gr_grain01.dat"),
                                         QStringLiteral("textures/gr_grain02.dat"),
                                         QStringLiteral("textures/gr_grain03.dat")}));
}

}  // namespace
