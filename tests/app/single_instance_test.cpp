// The single-instance channel: roles, messages, limits and the checked paths.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QUuid>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "services/single_instance.h"

using SingleInstance::Channel;

namespace {
// A random id per call gives each test a segment of its own, so parallel test runs and a program
// that is already running cannot meet on the same key.
QString uniqueKey() { return QStringLiteral("LMV_TEST_") + QUuid::createUuid().toString(QUuid::Id128); }
}  // namespace

TEST(SingleInstanceKey, IsPerUserAndPerHomeFolder) {
  const QString key = SingleInstance::key(QStringLiteral("/home/a"));
  EXPECT_TRUE(key.startsWith(QStringLiteral("LUMIVANE_10_2_")));
  EXPECT_TRUE(key.contains(QStringLiteral("_u") + QString::number(::getuid()) + QLatin1Char('_')));
  // A trailing slash must not change the key, or two starts with the same home folder would miss
  // each other.
  EXPECT_EQ(key, SingleInstance::key(QStringLiteral("/home/a/")));
  EXPECT_NE(key, SingleInstance::key(QStringLiteral("/home/b")));
}

TEST(SingleInstanceChannel, FirstCreatesLaterAttachesAndMessagesArriveOnceUnchanged) {
  const QString key = uniqueKey();
  Channel first(key);
  ASSERT_EQ(first.open(), Channel::Role::First);
  // An untouched channel yields no value. That differs from an empty message, which the loop below
  // posts and expects back as a present, empty string.
  EXPECT_FALSE(first.take().has_value());

  const QString texts[] = {QStringLiteral("/a/b c.tif d.tif"), QString(), QStringLiteral("Fotos/Ünïcødé 日本 ✓.tif")};
  for (const QString &text : texts) {
    // The sender lives for one round only. It detaches at the end of the body while `first` keeps
    // the segment alive, so the next round's sender attaches to the same one.
    Channel later(key);
    ASSERT_EQ(later.open(), Channel::Role::Running);
    ASSERT_TRUE(later.post(text, 500));
    const std::optional<QString> got = first.take();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, text);
    // Taken exactly once, though the old text still follows byte 0.
    EXPECT_FALSE(first.take().has_value());
  }
}

TEST(SingleInstanceChannel, AnOverlongMessageIsCutAtACharacterBoundary) {
  const QString key = uniqueKey();
  Channel first(key);
  ASSERT_EQ(first.open(), Channel::Role::First);
  Channel later(key);
  ASSERT_EQ(later.open(), Channel::Role::Running);
  // 4093 ASCII bytes and a two-byte character: the character does not fit.
  const QString text = QString(4093, QLatin1Char('a')) + QStringLiteral("é") + QStringLiteral("tail");
  ASSERT_TRUE(later.post(text, 500));
  const std::optional<QString> got = first.take();
  ASSERT_TRUE(got.has_value());
  // The kept part is 4093 bytes; with the two-byte character it would be 4095, which is over the
  // limit. The cut ends the message there: the ASCII tail is not moved up to use a byte that may
  // be left.
  EXPECT_EQ(*got, QString(4093, QLatin1Char('a')));
  EXPECT_EQ(SingleInstance::cutUtf8(QString(5000, QLatin1Char('x'))).size(), SingleInstance::kMaxMessageBytes);
}

TEST(SingleInstanceChannel, TwoQuickPostsBothArriveInOrder) {
  const QString key = uniqueKey();
  Channel first(key);
  ASSERT_EQ(first.open(), Channel::Role::First);
  Channel one(key), two(key);
  ASSERT_EQ(one.open(), Channel::Role::Running);
  ASSERT_EQ(two.open(), Channel::Role::Running);
  ASSERT_TRUE(one.post(QStringLiteral("first"), 500));

  std::atomic<bool> posted{false};
  // Posting blocks while the previous message is still waiting, so it needs its own thread; the
  // main thread has to be free to take the first message. The 5000 ms limit leaves ample room
  // after the 100 ms pause below.
  std::thread sender([&] { posted = two.post(QStringLiteral("second"), 5000); });
  QThread::msleep(100);
  EXPECT_FALSE(posted);  // waits while the first message is not taken
  EXPECT_EQ(first.take().value_or(QStringLiteral("<none>")), QStringLiteral("first"));
  // Joining before the second take guarantees that the message has been posted, so the take cannot
  // come too early.
  sender.join();
  EXPECT_TRUE(posted);
  EXPECT_EQ(first.take().value_or(QStringLiteral("<none>")), QStringLiteral("second"));

  // A running instance that never takes its message: the sender gives up.
  ASSERT_TRUE(one.post(QStringLiteral("waits"), 500));
  // The channel holds one message at a time. "waits" still occupies it when the 100 ms run out,
  // and the failed post must not overwrite it, as the next take shows.
  EXPECT_FALSE(two.post(QStringLiteral("dropped"), 100));
  EXPECT_EQ(first.take().value_or(QString()), QStringLiteral("waits"));
}

// A system that keys segments by a file's inode can give a start a segment
// of another name (or one a killed instance left): a segment under our key
// that does not carry our identity stands for that. The start runs on its
// own instead of handing its pictures to nobody, and leaves the segment be.
TEST(SingleInstanceChannel, ASegmentThatIsNotTheChannelsIsNoRunningInstance) {
  const QString key = uniqueKey();
  // The two sizes separate a segment of one bare page from one with 64 more bytes behind it, where
  // the identity is looked for. The cases therefore fail on size, on a different identity and on
  // an all-zero one.
  constexpr int kPage = 4096, kWithIdentity = 4096 + 64;
  const struct {
    const char *name;
    int size;
    QByteArray trailer;
  } cases[] = {
      {"a page without identity (an older build, another program)", kPage, QByteArray()},
      {"another channel's identity", kWithIdentity, QByteArrayLiteral("LMV10123456789abcdef0123456789abcdef01234567")},
      {"an identity never written", kWithIdentity, QByteArray()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QSharedMemory foreign(key);
    ASSERT_TRUE(foreign.create(c.size)) << foreign.errorString().toStdString();
    foreign.lock();
    char *data = static_cast<char *>(foreign.data());
    std::memset(data, 0, static_cast<size_t>(foreign.size()));
    data[0] = '0';
    // Seven bytes are the six letters and the terminator, so together with the leading '0' the
    // segment reads as the string "0theirs" further down.
    std::memcpy(data + 1, "theirs", 7);
    if (!c.trailer.isEmpty()) std::memcpy(data + kPage, c.trailer.constData(), static_cast<size_t>(c.trailer.size()));
    foreign.unlock();

    Channel start(key);
    EXPECT_EQ(start.open(), Channel::Role::Failed);
    EXPECT_FALSE(start.isAttached());
    EXPECT_FALSE(start.post(QStringLiteral("/fotos/a.tif"), 100));
    foreign.lock();
    // The unchanged text shows that neither the failed open nor the failed post wrote into the
    // foreign segment.
    EXPECT_STREQ(static_cast<const char *>(foreign.constData()), "0theirs");
    foreign.unlock();
  }
  // The channel's own segment is still found.
  Channel first(key);
  // The last `foreign` object was destroyed with its loop round, which frees the key, so this open
  // creates a new segment under it.
  ASSERT_EQ(first.open(), Channel::Role::First);
  Channel later(key);
  EXPECT_EQ(later.open(), Channel::Role::Running);
}

TEST(SingleInstanceChannel, TheLastOneToLeaveRemovesTheSegment) {
  const QString key = uniqueKey();
  {
    // The inner scope ends the only attachment. If the segment outlived it, the next open would
    // report a running instance that does not exist.
    Channel first(key);
    ASSERT_EQ(first.open(), Channel::Role::First);
  }
  Channel again(key);
  EXPECT_EQ(again.open(), Channel::Role::First);
}

TEST(SingleInstanceArguments, AListTravelsWhole) {
  // The lists hold what a simple separator would break: spaces, a line break, a tab, percent signs
  // that could be taken for an escape, and an empty last argument that must not vanish.
  const QStringList lists[] = {
      {QStringLiteral("/my photos/a b.tif"), QStringLiteral("c.lmvProject")},
      {QStringLiteral("-rawdevelopment"), QStringLiteral("/x/100% crop.jpg")},
      {QStringLiteral("Fotos/Ünïcødé 日本 ✓.tif"), QStringLiteral("line\nbreak.tif"), QStringLiteral("tab\t.png")},
      {QStringLiteral("%20 literally.tif"), QString()},
  };
  for (const QStringList &list : lists) {
    SCOPED_TRACE(list.join(QLatin1Char('|')).toStdString());
    const QString text = SingleInstance::encodeArguments(list);
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    const std::optional<QStringList> back = SingleInstance::decodeArguments(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, list);
  }
  // An empty list becomes an empty text, and an empty text decodes to no value instead of an empty
  // list. The round trip above therefore holds for lists with at least one argument.
  EXPECT_EQ(SingleInstance::encodeArguments({}), QString());
  // A plain text is not a list.
  EXPECT_FALSE(SingleInstance::decodeArguments(QStringLiteral("/a b.tif c.tif")).has_value());
  EXPECT_FALSE(SingleInstance::decodeArguments(QString()).has_value());

  // Arguments that would not fit are left off whole, from the end.
  const QString longPath = QStringLiteral("/") + QString(3000, QLatin1Char('a')) + QStringLiteral(".tif");
  // The paths take 6, 3005 and 1504 bytes, 4515 together and so over the limit. The first two fit
  // with 3011 bytes plus the encoding, so the third is dropped, not shortened into a path that
  // names another file. Below, two paths of 3005 bytes leave just the first.
  const QString text =
      SingleInstance::encodeArguments({QStringLiteral("/b.tif"), longPath, longPath.left(1500) + QStringLiteral(".tif")});
  EXPECT_LE(text.toUtf8().size(), SingleInstance::kMaxMessageBytes);
  EXPECT_EQ(SingleInstance::decodeArguments(text).value(), (QStringList{QStringLiteral("/b.tif"), longPath}));
  EXPECT_EQ(SingleInstance::decodeArguments(SingleInstance::encodeArguments({longPath, longPath})).value(),
            QStringList{longPath});
}

TEST(SingleInstanceArguments, OnlyTheRawSwitchAndExistingFilesOfAcceptedTypesAreAdmitted) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Creates an empty file and returns its full path. The file is closed when the lambda returns,
  // so the check sees a finished file on disk.
  const auto touch = [&](const QString &name) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
  };
  const QString image = touch(QStringLiteral("a b.TIF"));
  const QString handover = touch(QStringLiteral("h.lif"));
  const QString script = touch(QStringLiteral("run.sh"));
  // A folder with an accepted ending: the name alone would pass, so this entry shows that a
  // regular file is required.
  QDir(dir.path()).mkdir(QStringLiteral("folder.tif"));
  const QStringList accepted = {QStringLiteral("tif"), QStringLiteral("lif")};
  // The expected list keeps the order of the input. "a b.TIF" passes although the accepted type is
  // written in lower case, while the second, upper-case switch is left out.
  EXPECT_EQ(SingleInstance::checkedMessageArguments(
                {QStringLiteral("-rawdevelopment"), QStringLiteral("-InitializeAndExit"), image, script,
                 dir.filePath(QStringLiteral("folder.tif")), dir.filePath(QStringLiteral("missing.tif")), handover,
                 QStringLiteral("-RAWDEVELOPMENT")},
                accepted),
            (QStringList{QStringLiteral("-rawdevelopment"), image, handover}));
}
