// The user texture files and texture databases: where the files lie, what
// the engine slots hold after a load, the exact bytes of a saved database,
// a database read back, hostile databases refused without touching a
// user texture file, and new textures blended from the readable ones.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstring>

#include "engine/core/slots.h"
#include "model/texture_creation.h"
#include "model/user_textures.h"
#include "tests/model/user_texture_fixture.h"

using namespace UserTextureTest;

namespace {

class UserTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    data = dir.path() + QStringLiteral("/");
  }
  void TearDown() override {
    for (int i = 0; i < kUserTextureCount; ++i) MP_UI_ReleaseTexture(kUserTextureFirstSlot + i);
  }
  QString file(int slot) const { return UserTextureFilePath(data, slot); }
  // Contents of every user texture file, to prove that nothing changed.
  std::vector<QByteArray> snapshot() const {
    std::vector<QByteArray> all;
    for (int i = 0; i < kUserTextureCount; ++i) all.push_back(ReadBytes(file(kUserTextureFirstSlot + i)));
    return all;
  }

  QTemporaryDir dir;
  QString data;
};

TEST_F(UserTextures, SlotsAndFileNames) {
  EXPECT_EQ(file(800), data + QStringLiteral("textures/sp_000.dat"));
  EXPECT_EQ(file(863), data + QStringLiteral("textures/sp_063.dat"));
  EXPECT_TRUE(file(799).isEmpty());
  EXPECT_TRUE(file(864).isEmpty());
  // A missing file is no error; another slot is refused.
  EXPECT_EQ(RemoveUserTextureFile(data, 810), eUTX_OK);
  EXPECT_EQ(RemoveUserTextureFile(data, 864), eUTX_INVALID_SLOT);
  EXPECT_EQ(WriteUserTextureFile(data, 864, FlatTexture(1, 2, 3).data()), eUTX_INVALID_SLOT);
  // Only a file counts, not a folder of that name.
  ASSERT_TRUE(QDir().mkpath(file(801)));
  EXPECT_FALSE(HasUserTextureFile(data, 801));
  ASSERT_TRUE(WriteFixtureTexture(data, 802, 2));
  EXPECT_TRUE(HasUserTextureFile(data, 802));
  EXPECT_EQ(QFileInfo(file(802)).size(), kUserTextureFileBytes);
  EXPECT_FALSE(HasUserTextureFile(data, 864));
  RemoveAllUserTextureFiles(data);
  EXPECT_FALSE(HasUserTextureFile(data, 802));

  for (const auto &[given, wanted] : std::vector<std::pair<QString, QString>>{
           {"a", "a.tdb"}, {"b.TDB", "b.TDB"}, {"c.tdbx", "c.tdbx.tdb"}, {"d.Tdb", "d.Tdb"}, {"", ""}}) {
    SCOPED_TRACE(given.toStdString());
    EXPECT_EQ(TextureDatabasePath(given), wanted);
  }
}

TEST_F(UserTextures, AFileLoadsAsItsHighBytesAndADamagedOneLeavesItsSlotEmpty) {
  ASSERT_TRUE(WriteFixtureTexture(data, 800, 0));
  ASSERT_TRUE(WriteFixtureTexture(data, 805, 5));
  ASSERT_TRUE(WriteFixtureTexture(data, 806, 6));
  // 805 one byte short, 806 one byte too long.
  QByteArray bytes = ReadBytes(file(805));
  bytes.chop(1);
  ASSERT_TRUE(WriteBytes(file(805), bytes));
  bytes = ReadBytes(file(806));
  bytes.append('x');
  ASSERT_TRUE(WriteBytes(file(806), bytes));
  // A slot that held a picture before must not keep it.
  MP_UI_AllocTexture(805, 4, 4, 3, 1);
  ASSERT_NE(MP_UI_GetTextureData(805), nullptr);

  const QStringList unavailable = ReloadUserTextures(data);
  EXPECT_EQ(unavailable, QStringList({QStringLiteral("sp_005.dat"), QStringLiteral("sp_006.dat")}));
  EXPECT_EQ(MP_UI_GetTextureData(805), nullptr);
  EXPECT_EQ(MP_UI_GetTextureData(806), nullptr);
  EXPECT_EQ(MP_UI_GetTextureData(801), nullptr);
  const auto *pixels = static_cast<const unsigned char *>(MP_UI_GetTextureData(800));
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(MP_UI_GetTextureWidth(800), 1024);
  EXPECT_EQ(MP_UI_GetTextureHeight(800), 1024);
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(800), 3);
  // Pixel (x 1023, y 8): red 1023 / 4 = 255, green 2, blue seed 0.
  const unsigned char *p = pixels + (8 * 1024 + 1023) * 3;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 2);
  EXPECT_EQ(p[2], 0);
  // The file is little-endian: the low byte 0x37 first.
  const QByteArray raw = ReadBytes(file(800));
  EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0x37);
}

TEST_F(UserTextures, ASavedDatabaseHoldsExactlyTheReadableFilesInSlotOrder) {
  const QString empty = dir.path() + QStringLiteral("/empty.tdb");
  ASSERT_EQ(SaveTextureDatabase(data, empty), eUTX_OK);
  EXPECT_EQ(ReadBytes(empty), FixtureDatabase(64, std::vector<unsigned char>(64, 0)));

  ASSERT_TRUE(WriteFixtureTexture(data, 800, 0));
  ASSERT_TRUE(WriteFixtureTexture(data, 863, 63));
  // A damaged file is stored as an empty entry and named.
  ASSERT_TRUE(WriteBytes(file(830), QByteArray(100, 'x')));
  const QString two = dir.path() + QStringLiteral("/two.tdb");
  QStringList skipped;
  ASSERT_EQ(SaveTextureDatabase(data, two, nullptr, &skipped), eUTX_OK);
  EXPECT_EQ(skipped, QStringList(QStringLiteral("sp_030.dat")));
  std::vector<unsigned char> occupancy(64, 0);
  occupancy[0] = occupancy[63] = 1;
  const QByteArray expected = FixtureDatabase(64, occupancy);
  EXPECT_EQ(expected.size(), 68 + 2 * kTextureDatabaseEntryBytes);
  EXPECT_TRUE(ReadBytes(two) == expected);

  EXPECT_EQ(SaveTextureDatabase(data, QString()), eUTX_NO_PATH);
  // A file that cannot be created is reported, and nothing is left behind.
  ETextureFileError error = eTFE_NONE;
  EXPECT_EQ(SaveTextureDatabase(data, dir.path() + QStringLiteral("/missing/x.tdb"), &error), eUTX_FAILED);
  EXPECT_EQ(error, eTFE_WRITE_FAILED);
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/missing")));
}

TEST_F(UserTextures, ALoadedDatabaseReplacesTheWholeSetAndSavesToTheSameBytes) {
  // Files the database leaves empty go, also those of slots it does not store.
  ASSERT_TRUE(WriteFixtureTexture(data, 801, 9));
  ASSERT_TRUE(WriteFixtureTexture(data, 805, 9));
  std::vector<unsigned char> occupancy(64, 0);
  occupancy[5] = occupancy[17] = 1;
  const QString path = dir.path() + QStringLiteral("/set.tdb");
  ASSERT_TRUE(WriteBytes(path, FixtureDatabase(64, occupancy)));
  ASSERT_EQ(LoadTextureDatabase(data, path), eUTX_OK);
  EXPECT_EQ(PresentFiles(data), QStringList({QStringLiteral("sp_005.dat"), QStringLiteral("sp_017.dat")}));
  // Every 8-bit value v comes back as v x 257.
  std::vector<std::uint16_t> pixels;
  ASSERT_TRUE(ReadUserTextureFile(data, 805, &pixels));
  const std::vector<std::uint16_t> original = FixtureTexture(5);
  bool all = true;
  for (size_t i = 0; i < pixels.size() && all; ++i) all = pixels[i] == (original[i] >> 8) * 257;
  EXPECT_TRUE(all);
  // The user slots were reloaded.
  EXPECT_NE(MP_UI_GetTextureData(805), nullptr);
  EXPECT_EQ(MP_UI_GetTextureData(801), nullptr);
  // Saving again stores the same bytes.
  const QString again = dir.path() + QStringLiteral("/again.tdb");
  ASSERT_EQ(SaveTextureDatabase(data, again), eUTX_OK);
  EXPECT_TRUE(ReadBytes(again) == ReadBytes(path));

  // A shorter count is read as it is: entries 0 and 2 of 3.
  ASSERT_TRUE(WriteBytes(path, FixtureDatabase(3, {1, 0, 1})));
  ASSERT_EQ(LoadTextureDatabase(data, path), eUTX_OK);
  EXPECT_EQ(PresentFiles(data), QStringList({QStringLiteral("sp_000.dat"), QStringLiteral("sp_002.dat")}));
  // A count of 0 is an empty set.
  ASSERT_TRUE(WriteBytes(path, FixtureDatabase(0, {})));
  ASSERT_EQ(LoadTextureDatabase(data, path), eUTX_OK);
  EXPECT_TRUE(PresentFiles(data).isEmpty());
}

TEST_F(UserTextures, SaveAndLoadReportTheirShareDoneAfterEveryEntry) {
  ASSERT_TRUE(WriteFixtureTexture(data, 802, 2));
  std::vector<float> saved;
  const QString path = dir.path() + QStringLiteral("/progress.tdb");
  ASSERT_EQ(SaveTextureDatabase(data, path, nullptr, nullptr, [&](float v) { saved.push_back(v); }), eUTX_OK);
  std::vector<float> expected;
  for (int n = 1; n <= 64; ++n) expected.push_back(static_cast<float>(n) / 64.0f);
  EXPECT_EQ(saved, expected);

  // A database of three entries, one stored: a third after each.
  ASSERT_TRUE(WriteBytes(path, FixtureDatabase(3, {0, 1, 0})));
  std::vector<float> loaded;
  ASSERT_EQ(LoadTextureDatabase(data, path, nullptr, [&](float v) { loaded.push_back(v); }), eUTX_OK);
  EXPECT_EQ(loaded, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
  EXPECT_EQ(PresentFiles(data), QStringList{QStringLiteral("sp_001.dat")});
  // A refused database reports nothing.
  loaded.clear();
  ASSERT_TRUE(WriteBytes(path, QByteArray(2, 'x')));
  EXPECT_EQ(LoadTextureDatabase(data, path, nullptr, [&](float v) { loaded.push_back(v); }), eUTX_FAILED);
  EXPECT_TRUE(loaded.empty());
}

TEST_F(UserTextures, AnInconsistentDatabaseIsRefusedAndTouchesNoFile) {
  ASSERT_TRUE(WriteFixtureTexture(data, 800, 1));
  ASSERT_TRUE(WriteFixtureTexture(data, 840, 2));
  ReloadUserTextures(data);
  const std::vector<QByteArray> before = snapshot();

  const QByteArray good = FixtureDatabase(2, {1, 0});
  QByteArray huge(4, '\0');
  qToLittleEndian<qint32>(0x7FFFFFFF, huge.data());
  QByteArray flags = FixtureDatabase(4, {0, 0, 0, 0});
  flags[5] = 2;
  const struct {
    const char *name;
    QByteArray bytes;
    ETextureFileError error;
  } cases[] = {
      {"empty file", QByteArray(), eTFE_TOO_SHORT},
      {"three bytes", QByteArray(3, '\0'), eTFE_TOO_SHORT},
      {"count 65", FixtureDatabase(65, std::vector<unsigned char>(65, 0)), eTFE_BAD_COUNT},
      {"count -1", FixtureDatabase(-1, {}), eTFE_BAD_COUNT},
      {"count 2^31 - 1", huge, eTFE_BAD_COUNT},
      {"occupancy cut off", FixtureDatabase(64, std::vector<unsigned char>(64, 0)).left(40), eTFE_TOO_SHORT},
      {"occupancy byte 2", flags, eTFE_BAD_OCCUPANCY},
      {"entry one byte short", good.left(good.size() - 1), eTFE_BAD_LENGTH},
      {"one byte too many", good + QByteArray(1, '\0'), eTFE_BAD_LENGTH},
      {"entry announced, none stored", FixtureDatabase(2, {0, 0}).replace(4, 1, QByteArray(1, '\1')), eTFE_BAD_LENGTH},
      // A texture of another size: 512 x 512 pixels where 1024 x 1024 belong.
      {"a 512 x 512 entry", good.left(6 + 512 * 512 * 3), eTFE_BAD_LENGTH},
  };
  const QString path = dir.path() + QStringLiteral("/bad.tdb");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteBytes(path, c.bytes));
    ETextureFileError error = eTFE_NONE;
    EXPECT_EQ(LoadTextureDatabase(data, path, &error), eUTX_FAILED);
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_NE(MP_UI_GetTextureData(800), nullptr);
  }
  ETextureFileError error = eTFE_NONE;
  EXPECT_EQ(LoadTextureDatabase(data, dir.path() + QStringLiteral("/none.tdb"), &error), eUTX_FAILED);
  EXPECT_EQ(error, eTFE_UNREADABLE);
  EXPECT_EQ(LoadTextureDatabase(data, QString()), eUTX_NO_PATH);
  EXPECT_TRUE(snapshot() == before);
}

TEST_F(UserTextures, NewTexturesBlendTheReadableOnesByTheirGridDistance) {
  ETextureFileError error = eTFE_NONE;
  EXPECT_EQ(GenerateUserTextures(data, &error), 0);
  EXPECT_EQ(error, eTFE_NOTHING_TO_USE);
  EXPECT_TRUE(PresentFiles(data).isEmpty());

  // Slot 0 (row 0, column 0) black, slot 63 (row 7, column 7) at 51400; a
  // damaged file is neither a source nor replaced.
  ASSERT_EQ(WriteUserTextureFile(data, 800, FlatTexture(0, 0, 0).data()), eUTX_OK);
  ASSERT_EQ(WriteUserTextureFile(data, 863, FlatTexture(51400, 25700, 0).data()), eUTX_OK);
  ASSERT_TRUE(WriteBytes(file(820), QByteArray(10, 'x')));
  EXPECT_EQ(GenerateUserTextures(data, &error), 61);
  EXPECT_EQ(error, eTFE_NONE);
  EXPECT_EQ(PresentFiles(data).size(), 64);
  EXPECT_EQ(QFileInfo(file(820)).size(), 10);
  // Weights (1 - d / 7)^p with d the grid distance (at most 7 counted); the
  // two sources lie a whole grid side apart, so p = 1. Slot 7 (row 0,
  // column 7) lies 7 from both and takes their mean; slot 1 lies 1 from
  // slot 0 and more than 7 from slot 63; slot 27 (row 3, column 3) lies
  // sqrt(18) from slot 0 and sqrt(32) from slot 63.
  const double u0 = 1 - std::sqrt(18.0) / 7, u63 = 1 - std::sqrt(32.0) / 7;
  const struct {
    int slot;
    double red;
  } cases[] = {{807, 51400.0 / 2}, {801, 0.0}, {856, 51400.0 / 2}, {827, 51400.0 * u63 / (u0 + u63)}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.slot);
    std::vector<std::uint16_t> pixels;
    ASSERT_TRUE(ReadUserTextureFile(data, c.slot, &pixels));
    EXPECT_NEAR(pixels[0], c.red, 1.0);
    EXPECT_NEAR(pixels[1], c.red / 2, 1.0);
    EXPECT_EQ(pixels[2], 0);
    EXPECT_EQ(pixels[pixels.size() - 3], pixels[0]);
    // The new slots were loaded.
    EXPECT_NE(MP_UI_GetTextureData(c.slot), nullptr);
  }
}

TEST_F(UserTextures, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  // No folder where one belongs: "textures" is a file.
  ETextureFileError error = eTFE_NONE;
  QTemporaryDir other;
  const QString blocked = other.path() + QStringLiteral("/");
  ASSERT_TRUE(WriteBytes(blocked + QStringLiteral("textures"), QByteArray("x")));
  EXPECT_EQ(WriteUserTextureFile(blocked, 800, FlatTexture(1, 1, 1).data(), &error), eUTX_FAILED);
  EXPECT_EQ(error, eTFE_WRITE_FAILED);
  // Loading a database there fails as well and says so.
  const QString path = other.path() + QStringLiteral("/set.tdb");
  ASSERT_TRUE(WriteBytes(path, FixtureDatabase(2, {0, 1})));
  EXPECT_EQ(LoadTextureDatabase(blocked, path, &error), eUTX_FAILED);
  EXPECT_EQ(error, eTFE_WRITE_FAILED);

  // A read-only folder: the temporary file cannot be created, the old file stays.
  ASSERT_TRUE(WriteFixtureTexture(data, 800, 1));
  const QByteArray before = ReadBytes(file(800));
  QFile::setPermissions(UserTextureFolder(data), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QFile probe(UserTextureFolder(data) + QStringLiteral("probe"));
  const bool ignoresPermissions = probe.open(QIODevice::WriteOnly);
  probe.remove();
  const int result = WriteUserTextureFile(data, 800, FlatTexture(1, 1, 1).data(), &error);
  QFile::setPermissions(UserTextureFolder(data),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (ignoresPermissions) GTEST_SKIP() << "running with rights that ignore folder permissions";
  EXPECT_EQ(result, eUTX_FAILED);
  EXPECT_EQ(error, eTFE_WRITE_FAILED);
  EXPECT_TRUE(ReadBytes(file(800)) == before);
}

}  // namespace
