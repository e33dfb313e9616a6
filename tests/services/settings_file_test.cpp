// Settings files the user picks or hands on: written whole or not at all.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSettings>
#include <QtCore/QSize>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantList>
#include <QtGui/QColor>

#include "services/settings_file.h"
#include "tests/support/fixtures/full_disk.h"

using TestSupport::FullDisk;

// A one-entry file is written while there is still room, its bytes are kept, and then the disk is
// filled before the same path is written again. The order matters: without the first write there
// would be no earlier content to compare, and with fill() any earlier that write would have no
// space.
TEST(SettingsFile, AFullDiskKeepsThePreviousFile) {
  FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  ASSERT_TRUE(SettingsFiles::WriteSettingsFile(disk.path(QStringLiteral("layers.ini")), [](QSettings &s) {
    s.setValue(QStringLiteral("Layer/Name"), QStringLiteral("Himmel"));
  }));
  QFile before(disk.path(QStringLiteral("layers.ini")));
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray previous = before.readAll();
  before.close();
  disk.fill();
  // A recognisable start value, so that the comparison below also shows that the failing call
  // really replaced the text.
  QString reason = QStringLiteral("not set");
  EXPECT_FALSE(SettingsFiles::WriteSettingsFile(
      disk.path(QStringLiteral("layers.ini")),
      [](QSettings &s) {
        // Each entry lands in a group of its own, so this text runs to many times the size of the
        // single-entry file written first.
        for (int i = 0; i < 500; ++i)
          s.setValue(QStringLiteral("Layer%1/Name").arg(i), QStringLiteral("Ebene %1").arg(i));
      },
      &reason));
  // The system's reason, without the name of a temporary file.
  EXPECT_EQ(reason, QStringLiteral("No space left on device"));
  QFile after(disk.path(QStringLiteral("layers.ini")));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), previous);
  // The exact listing also catches a leftover temporary file: a failed write has to remove
  // whatever it made beside the target.
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("layers.ini")});
  EXPECT_TRUE(SettingsFiles::IsReadableSettingsFile(disk.path(QStringLiteral("layers.ini"))));
}

namespace {

// gtest builds a new fixture object for each test, so each one works in its own temporary
// directory, which QTemporaryDir deletes when the fixture goes.
class SettingsFileCheck : public ::testing::Test {
 protected:
  QString path(const char *name = "check.ini") const { return dir.filePath(QString::fromLatin1(name)); }
  // WriteOnly truncates, so repeated calls with the default name replace the previous content,
  // which the case loops rely on. The QFile closes on return, so the bytes are on file before the
  // caller uses the path. EXPECT is used because ASSERT cannot return from a function with a
  // result.
  QString put(const QByteArray &bytes, const char *name = "check.ini") {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path(name);
  }
  QTemporaryDir dir;
};

using SettingsFiles::CheckSettingsFile;
using SettingsFiles::ESettingsFileCheck;

}  // namespace

// Every value QSettings writes for the types the program keeps passes the
// check, and the file then reads back as written.
TEST_F(SettingsFileCheck, FilesQSettingsWritesPass) {
  {
    // The writer lives in an inner block, so it is synced and destroyed before the check opens the
    // file. The status is read after sync() because that is when write errors show.
    QSettings s(path(), QSettings::IniFormat);
    s.setValue(QStringLiteral("a/point"), QPointF(0.12, 0.87));
    s.setValue(QStringLiteral("a/rect"), QRectF(1, 2, 3, 4));
    s.setValue(QStringLiteral("a/size"), QSize(5, 6));
    s.setValue(QStringLiteral("a/colour"), QColor(10, 20, 30));
    s.setValue(QStringLiteral("a/float"), 0.25f);
    // The length is given explicitly because the literal holds zero bytes; taken as a plain C
    // string it would end at its very first byte.
    s.setValue(QStringLiteral("a/bytes"), QByteArray("\x00\x01@Variant(\x00\x00\x00\x0b", 14));
    // These elements look like syntax but are data: QSettings doubles a leading @ when it writes a
    // string, and quotes an element that contains a comma. The check must not mistake the first
    // for a real variant.
    s.setValue(QStringLiteral("a/list"), QStringList{QStringLiteral("@Variant(x"), QStringLiteral("b, c")});
    s.setValue(QStringLiteral("a/text"), QStringLiteral("\"quoted\" \\ back, slash ; \n@Variant(\x0b)"));
    s.setValue(QStringLiteral("a/points"), QVariantList{QPointF(1, 2), QPointF(3, 4)});
    // The painter's mask orders.
    s.setValue(QStringLiteral("a/order"), QVariant::fromValue(QList<unsigned int>{3, 0, 2, 1}));
    // The empty list is the lower edge for the count test: zero entries announced and no bytes
    // following.
    s.setValue(QStringLiteral("a/empty"), QVariant::fromValue(QList<unsigned int>{}));
    s.sync();
    ASSERT_EQ(s.status(), QSettings::NoError);
  }
  QString subject;
  EXPECT_EQ(CheckSettingsFile(path(), 1 << 20, 4096, &subject), ESettingsFileCheck::eOk) << subject.toStdString();
  const QSettings back(path(), QSettings::IniFormat);
  EXPECT_EQ(back.value(QStringLiteral("a/point")).toPointF(), QPointF(0.12, 0.87));
  EXPECT_EQ(back.value(QStringLiteral("a/colour")).value<QColor>(), QColor(10, 20, 30));
  EXPECT_EQ(back.value(QStringLiteral("a/order")).value<QList<unsigned int>>(), (QList<unsigned int>{3, 0, 2, 1}));
}

// A value QSettings would hand to the data stream reader of a list or map
// type is refused, however the file spells it: the type's count would be
// taken as a size to reserve (2^31 entries here).
TEST_F(SettingsFileCheck, CountedVariantsAreRefusedInEverySpelling) {
  // QSettings decodes these escapes into big-endian numbers: the type id 0x0b = 11, then the count
  // 0x7fffffff = 2147483647, with no entries behind it. The doubled backslashes keep the escapes
  // as text in the file.
  const QByteArray list = "\\0\\0\\0\\xb\\x7f\\xff\\xff\\xff)";  // QStringList, 2^31 - 1 entries
  // In the number list case 0x7f marks a type given by name, and the length 0x14 = 20 covers the
  // 19 characters of QList<unsigned int> plus its zero byte. The count then claims 2147483647
  // entries, while the 8 bytes left hold two 32-bit numbers.
  struct Case {
    const char *what;
    QByteArray text;
    // The key expected in the subject, without its group: the first case sits in [g] and still
    // reports k.
    const char *key;
  } cases[] = {
      {"plain", "[g]\nk=@Variant(" + list + "\n", "k"},
      {"a map", "k=@Variant(\\0\\0\\0\\b\\x7f\\xff\\xff\\xff)\n", "k"},
      {"a user type", "k=@Variant(\\0\\0\\x4\\0\\0\\0\\0\\x10myType)\n", "k"},
      // A list of numbers whose count its bytes do not back (2^31 - 1
      // entries in two), and one of another element type.
      {"a number list claiming more than it holds",
       "k=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x14QList<unsigned int>\\0\\x7f\\xff\\xff\\xff\\0\\0\\0\\x1\\0\\0\\0\\x2)\n",
       "k"},
      {"a list of another type",
       "k=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xfQList<QString>\\0\\0\\0\\0\\0)\n", "k"},
      {"quoted", "k=\"@Variant(" + list + "\"\n", "k"},
      {"after spaces", "k =   @Variant(" + list + "\n", "k"},
      {"at in hex", "k=\\x40Variant(" + list + "\n", "k"},
      {"at in octal", "k=\\100Variant(" + list + "\n", "k"},
      {"second list element", "k=a, @Variant(" + list + "\n", "k"},
      {"carried over a line break", "k=a, \\\n@Variant(" + list + "\n", "k"},
      {"carried over CR LF", "k=a, \\\r\n@Variant(" + list + "\r\n", "k"},
      {"after a CR line end", "a=1\rk=@Variant(" + list + "\r", "k"},
      {"last line without a break", "a=1\nk=@Variant(" + list, "k"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QString subject;
    EXPECT_EQ(CheckSettingsFile(put(c.text), 1 << 20, 4096, &subject), ESettingsFileCheck::eUnsafeVariant);
    EXPECT_EQ(subject, QString::fromLatin1(c.key));
  }
  // An escaped backslash ends its line: the next line is a line of its own.
  EXPECT_EQ(CheckSettingsFile(put("a=x\\\\\nk=@Variant(" + list + "\n"), 1 << 20, 4096),
            ESettingsFileCheck::eUnsafeVariant);
  // The counterpart that must pass: type 0x1a = 26 is QPointF, followed by two 8-byte doubles,
  // 0x4014000000000000 = 5.0 and 0xc014000000000000 = -5.0. Its size is fixed, so there is no
  // count to distrust.
  EXPECT_EQ(CheckSettingsFile(put("a=x\\\\\nk=@Variant(\\0\\0\\0\\x1a@\\x14\\0\\0\\0\\0\\0\\0\\xc0\\x14\\0\\0\\0\\0\\0\\0)\n"),
                              1 << 20, 4096),
            ESettingsFileCheck::eOk);
}

TEST_F(SettingsFileCheck, FileAndLineBounds) {
  // "key=" is 4 bytes, so 4 + 96 = 100. The line limit leaves out the break and the file limit
  // includes it: two lines make 2 * 101 = 202 bytes.
  const QByteArray line = "key=" + QByteArray(96, 'v') + "\n";  // 100 bytes and the line break
  struct Case {
    const char *what;
    QByteArray text;
    qint64 maxFile, maxLine;
    ESettingsFileCheck expected;
  } cases[] = {
      {"within both", line + line, 202, 100, ESettingsFileCheck::eOk},
      {"file one byte over", line + line, 201, 100, ESettingsFileCheck::eFileTooLarge},
      {"line one byte over", line + line, 202, 99, ESettingsFileCheck::eValueTooLarge},
      {"a line longer than the read buffer", "[g]\nbig=" + QByteArray(200000, 'x') + "\n", 1 << 20, 100000,
       ESettingsFileCheck::eValueTooLarge},
      {"a line carried on", "k=" + QByteArray(60, 'x') + "\\\n" + QByteArray(60, 'y') + "\n", 1000, 100,
       ESettingsFileCheck::eValueTooLarge},
  };
  // Both limits are inclusive, as 202 and 100 pass. The carried-on case has physical lines of 63
  // and 60 bytes, each under 100, and fails because the parts are measured together.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckSettingsFile(put(c.text), c.maxFile, c.maxLine), c.expected);
  }
  // This line has no final break, so the end of the file must also trigger the length test, and
  // the key must still be known although its value is too long.
  QString subject;
  EXPECT_EQ(CheckSettingsFile(put("[g]\nbig=" + QByteArray(5000, 'x')), 1 << 20, 1000, &subject),
            ESettingsFileCheck::eValueTooLarge);
  EXPECT_EQ(subject, QStringLiteral("big"));
  EXPECT_EQ(CheckSettingsFile(path("missing.ini"), 1 << 20, 1000), ESettingsFileCheck::eUnreadable);
  // A directory exists but cannot be read as a file, so it has to give the same result as a
  // missing path.
  EXPECT_EQ(CheckSettingsFile(dir.path(), 1 << 20, 1000), ESettingsFileCheck::eUnreadable);
}
