// Buffer lists saved to and loaded from data files.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstring>
#include <functional>

#include "engine/core/settings.h"
#include "kit/data_buffer_set.h"
#include "kit/exceptions.h"
#include "tests/support/data_file_layout_host.h"

namespace {

// Round-trips lists of raw buffers through files in a temporary folder and checks that
// inconsistent lists and unwritable paths raise Helper::CExceptionIOFailure. The fixture installs
// its options host before a test body runs and clears it afterwards, so Save and Load run with
// that host in place. Add puts one entry into five parallel lists, and the tests then swap or
// damage single lists. The set is given plain pointers to arrays on the test's stack, so those
// arrays must stay alive until the last Save or Load.
class DataBufferSetTest : public ::testing::Test {
 protected:
  void SetUp() override { SetOptionsWindowHost(&options); }
  void TearDown() override { SetOptionsWindowHost(nullptr); }
  // Whole files, one per buffer: the option that splits a file into parts
  // for parallel compression is off, whatever thread count earlier tests left.
  TestSupport::DataFileLayoutHost options{false};
  QTemporaryDir dir;
  QString Path(const QString &name) const { return dir.filePath(name); }
  void Add(SDataBufferSet &set, const QString &name, uchar *buffer, int w, int h, int bpp) {
    set.m_FilePaths.append(Path(name));
    set.m_Buffers.append(buffer);
    set.m_Widths.append(w);
    set.m_Heights.append(h);
    set.m_BytesPerPixel.append(bpp);
  }
};

TEST_F(DataBufferSetTest, SavesAndLoadsEveryBuffer) {
  uchar a[2 * 3 * 2];
  uchar b[4 * 1 * 1];
  for (size_t i = 0; i < sizeof a; ++i) a[i] = static_cast<uchar>(i * 7);
  for (size_t i = 0; i < sizeof b; ++i) b[i] = static_cast<uchar>(200 + i);
  SDataBufferSet set;
  Add(set, "mask0.dat", a, 2, 3, 2);
  Add(set, "image0.dat", b, 4, 1, 1);
  // Without project compression a buffer is stored as it is.
  struct CompressionOff {
    // The initialiser of kept runs before the constructor body, so it reads the old setting before
    // 0 replaces it. The destructor puts it back even when a failed ASSERT leaves the test early.
    int kept = MP_UI_GetProjectCompression();
    CompressionOff() { MP_UI_SetProjectCompression(0); }
    ~CompressionOff() { MP_UI_SetProjectCompression(kept); }
  } off;
  ASSERT_NO_THROW(set.Save());
  // 2 * 3 pixels of 2 bytes make 12, so the file holds no header and nothing packed.
  EXPECT_EQ(QFile(Path("mask0.dat")).size(), 12);

  uchar a2[sizeof a] = {};
  uchar b2[sizeof b] = {};
  // The targets are zeroed arrays, so the comparison can succeed only if Load filled them.
  set.m_Buffers[0] = a2;
  set.m_Buffers[1] = b2;
  ASSERT_NO_THROW(set.Load());
  EXPECT_EQ(std::memcmp(a, a2, sizeof a), 0);
  EXPECT_EQ(std::memcmp(b, b2, sizeof b), 0);
}

TEST_F(DataBufferSetTest, BadListsThrowWithoutTouchingFiles) {
  uchar a[4] = {1, 2, 3, 4};
  const std::function<void(SDataBufferSet &)> breaks[] = {
      [](SDataBufferSet &s) { s.Clear(); },
      [](SDataBufferSet &s) { s.m_Widths.append(1); },
      [](SDataBufferSet &s) { s.m_Heights.resize(0); },
      [](SDataBufferSet &s) { s.m_Buffers.append(nullptr); },
      [](SDataBufferSet &s) { s.m_BytesPerPixel.resize(0); },
  };
  for (size_t i = 0; i < std::size(breaks); ++i) {
    SDataBufferSet set;
    Add(set, "never.dat", a, 2, 2, 1);
    // Each case starts from a valid one-entry set. Case 0 empties it; the others leave lists of
    // unequal length, such as two widths for one path.
    breaks[i](set);
    EXPECT_THROW(set.Save(), Helper::CExceptionIOFailure) << "case " << i;
    EXPECT_THROW(set.Load(), Helper::CExceptionIOFailure) << "case " << i;
    EXPECT_FALSE(QFile::exists(Path("never.dat"))) << "case " << i;
  }
}

TEST_F(DataBufferSetTest, AnUnwritableEntryFailsTheSave) {
  struct CompressionOff {
    int kept = MP_UI_GetProjectCompression();
    CompressionOff() { MP_UI_SetProjectCompression(0); }
    ~CompressionOff() { MP_UI_SetProjectCompression(kept); }
  } off;
  uchar a[4] = {1, 2, 3, 4};
  SDataBufferSet set;
  Add(set, "kept.dat", a, 4, 1, 1);
  ASSERT_NO_THROW(set.Save());
  uchar changed[4] = {9, 9, 9, 9};
  // Other bytes than the first save wrote, so the old file cannot pass for a new one.
  set.m_Buffers[0] = changed;
  Add(set, "missing-folder/x.dat", a, 4, 1, 1);
  EXPECT_THROW(set.Save(), Helper::CExceptionIOFailure);

  // The other entry is still written whole.
  QFile file(Path("kept.dat"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray(4, 9));
}

}  // namespace
