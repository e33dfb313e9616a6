// The temporary file "Anwenden" keeps the undeveloped pictures in.

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

#include <algorithm>
#include <vector>

#include "model/raw_apply_backup.h"

namespace {

// The odd step 7919, wrapped to 16 bits, gives 65536 different values before the pattern repeats,
// so shifted or mixed-up data shows in a comparison. Seed 3 starts 3, 7922, 15841.
std::vector<unsigned short> Pattern(size_t count, unsigned short seed) {
  std::vector<unsigned short> values(count);
  for (size_t i = 0; i < count; ++i) values[i] = static_cast<unsigned short>(seed + i * 7919u);
  return values;
}

}  // namespace

TEST(RawApplyBackup, EveryKeptBufferComesBackByteForByte) {
  std::vector<std::vector<unsigned short>> buffers = {Pattern(1, 3), Pattern(300, 11), Pattern(1u << 20, 17)};
  const std::vector<std::vector<unsigned short>> before = buffers;
  CRawApplyBackup backup;
  // keep() counts bytes, hence the times 2. restore() takes no arguments and writes to the
  // addresses given here, so the vectors must neither move nor shrink until then.
  for (auto &buffer : buffers) ASSERT_TRUE(backup.keep(buffer.data(), buffer.size() * 2));
  for (auto &buffer : buffers) std::fill(buffer.begin(), buffer.end(), 7);
  EXPECT_TRUE(backup.restore());
  EXPECT_EQ(buffers, before);
  // A second restore gives the same again.
  std::fill(buffers[1].begin(), buffers[1].end(), 9);
  EXPECT_TRUE(backup.restore());
  EXPECT_EQ(buffers, before);
}

TEST(RawApplyBackup, NothingToKeepOrNoFileKeepsNothing) {
  std::vector<unsigned short> buffer = Pattern(64, 5);
  CRawApplyBackup empty;
  EXPECT_FALSE(empty.keep(nullptr, 128));
  EXPECT_FALSE(empty.keep(buffer.data(), 0));
  EXPECT_TRUE(empty.restore());  // nothing kept, nothing to put back

  const QByteArray saved = qgetenv("TMPDIR");
  // A folder that does not exist makes creating the temporary file fail. The old value returns
  // right after keep(), and isNull() tells an unset variable from an empty one.
  qputenv("TMPDIR", "/nonexistent/lumivane-no-such-folder");
  CRawApplyBackup noFile;
  const bool kept = noFile.keep(buffer.data(), buffer.size() * 2);
  if (saved.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", saved);
  EXPECT_FALSE(kept);
  std::fill(buffer.begin(), buffer.end(), 1);
  EXPECT_TRUE(noFile.restore());
  EXPECT_EQ(buffer, std::vector<unsigned short>(64, 1));  // nothing written back
}
