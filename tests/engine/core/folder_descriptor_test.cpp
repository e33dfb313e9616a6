// A folder reached by descriptor from "/" never through a link, and a tree
// removed through descriptors: links inside go as links, what they point
// to stays, and a folder other than the one looked at is never taken.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/folder_descriptor.h"
#include "tests/support/fixtures/staging_home.h"

namespace {

using TestSupport::TreeOf;

void put(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(FolderDescriptor, AFolderIsReachedOnlyWithoutALinkOnTheWay) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString r = QFileInfo(root.path()).canonicalFilePath();
  ASSERT_TRUE(QDir().mkpath(r + QStringLiteral("/real/inner")));
  put(r + QStringLiteral("/file"), "x");
  ASSERT_TRUE(QFile::link(r + QStringLiteral("/real"), r + QStringLiteral("/link")));
  struct Case {
    QString path;
    int error;  // 0: reached
  };
  const Case cases[] = {
      {QStringLiteral("/"), 0},
      {r + QStringLiteral("/real/inner"), 0},
      {r + QStringLiteral("/real/inner/"), 0},
      {r + QStringLiteral("/link"), ENOTDIR},
      {r + QStringLiteral("/link/inner"), ENOTDIR},
      {r + QStringLiteral("/file"), ENOTDIR},
      {r + QStringLiteral("/missing/inner"), ENOENT},
      {r + QStringLiteral("/real/../real/inner"), EINVAL},
      {r + QStringLiteral("/real//inner"), EINVAL},
      {QStringLiteral("real/inner"), EINVAL},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const CFolderDescriptor folder = CFolderDescriptor::Open(c.path);
    EXPECT_EQ(folder.isValid(), c.error == 0);
    if (c.error != 0) {
      EXPECT_TRUE(folder.error() == c.error || (c.error == ENOTDIR && folder.error() == ELOOP)) << folder.error();
    }
  }
  const CFolderDescriptor top = CFolderDescriptor::Open(r);
  EXPECT_TRUE(top.openFolder(QStringLiteral("real")).isValid());
  EXPECT_FALSE(top.openFolder(QStringLiteral("link")).isValid());
  EXPECT_FALSE(top.openFolder(QStringLiteral("..")).isValid());
  EXPECT_FALSE(top.openFolder(QStringLiteral("real/inner")).isValid());
}

TEST(FolderDescriptor, ATreeGoesWithItsLinksButNothingTheyPointTo) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString r = QFileInfo(root.path()).canonicalFilePath();
  put(r + QStringLiteral("/victim/keep.jpg"), "victim");
  put(r + QStringLiteral("/tree/a/b/c.dat"), "staged");
  put(r + QStringLiteral("/tree/.lmvStaged"), "mark");
  // A name that is no UTF-8 goes all the same.
  const QByteArray odd = QFile::encodeName(r) + "/tree/a/\xff name";
  const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);
  ASSERT_TRUE(QFile::link(r + QStringLiteral("/victim"), r + QStringLiteral("/tree/a/folder-link")));
  ASSERT_TRUE(QFile::link(r + QStringLiteral("/victim/keep.jpg"), r + QStringLiteral("/tree/file-link")));
  const CFolderDescriptor top = CFolderDescriptor::Open(r);
  ASSERT_TRUE(top.isValid());

  // Another folder than the one looked at is not taken.
  const std::optional<struct stat> victim = top.statusOf(QStringLiteral("victim"));
  ASSERT_TRUE(victim);
  EXPECT_FALSE(top.removeTree(QStringLiteral("tree"), QStringLiteral(".lmvStaged"), &*victim));
  EXPECT_TRUE(QFileInfo::exists(r + QStringLiteral("/tree/a/b/c.dat")));

  const std::optional<struct stat> tree = top.statusOf(QStringLiteral("tree"));
  ASSERT_TRUE(tree);
  EXPECT_TRUE(top.removeTree(QStringLiteral("tree"), QStringLiteral(".lmvStaged"), &*tree));
  EXPECT_EQ(TreeOf(r), (QStringList{QStringLiteral("victim/"), QStringLiteral("victim/keep.jpg")}));
  // Gone already: nothing of it is left.
  EXPECT_TRUE(top.removeTree(QStringLiteral("tree")));

  // A link in the tree's place goes as the link.
  ASSERT_TRUE(QFile::link(r + QStringLiteral("/victim"), r + QStringLiteral("/tree")));
  EXPECT_TRUE(top.removeTree(QStringLiteral("tree")));
  EXPECT_EQ(TreeOf(r), (QStringList{QStringLiteral("victim/"), QStringLiteral("victim/keep.jpg")}));
}

}  // namespace
