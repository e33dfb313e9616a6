// A file read through a window gives the same bytes as the file in memory,
// wherever the walk asks (inside one piece, across pieces, at the end, past
// it), and finds the same next byte of a value, also when the search starts
// again and again inside the piece at hand.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstring>

#include "model/file_window.h"

TEST(FileWindow, AFileAndItsBytesInMemoryAnswerAlike) {
  // 200 KB whose bytes count up, with 0xFF at a few places.
  QByteArray bytes(200000, '\0');
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  const int marks[] = {3, 4095, 4096, 70000, 199999};
  for (int at : marks) bytes[at] = '\xFF';
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bytes"));
  {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
  const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
  FileWindow onDisk(file, static_cast<std::uint64_t>(bytes.size()));
  FileWindow inMemory(data, static_cast<std::uint64_t>(bytes.size()));
  const struct {
    std::uint64_t at, count;
  } reads[] = {{0, 4}, {4094, 4}, {4096, 65536}, {10, 4}, {199996, 4}, {199999, 1}, {200000, 0}, {100000, 100000}};
  for (const auto &r : reads) {
    SCOPED_TRACE(r.at);
    const unsigned char *a = onDisk.at(r.at, r.count);
    const unsigned char *b = inMemory.at(r.at, r.count);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(b, data + r.at);
    EXPECT_EQ(std::memcmp(a, b, static_cast<size_t>(r.count)), 0);
  }
  for (const std::uint64_t past : {std::uint64_t(199997), std::uint64_t(200001)}) {
    EXPECT_EQ(onDisk.at(past, 4), nullptr);
    EXPECT_EQ(inMemory.at(past, 4), nullptr);
  }
  // Each search from just behind the last hit, as a scan's walk searches.
  std::uint64_t from = 0;
  for (int at : marks) {
    SCOPED_TRACE(at);
    EXPECT_EQ(onDisk.next(from, 0xFF), std::uint64_t(at));
    EXPECT_EQ(inMemory.next(from, 0xFF), std::uint64_t(at));
    from = std::uint64_t(at) + 1;
  }
  EXPECT_EQ(onDisk.next(from, 0xFF), 200000u);
  EXPECT_EQ(inMemory.next(from, 0xFF), 200000u);
  EXPECT_EQ(onDisk.next(5, 250), 250u);  // the first byte of value 250 behind 5
}
