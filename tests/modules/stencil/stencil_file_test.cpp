// Stencil export files (".sec"): what is written, what an import accepts.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include "modules/stencil/stencil_file.h"
#include "modules/stencil/stencil_list.h"
#include "tests/support/fixtures/full_disk.h"

namespace {

// Checks StencilFile::Export and StencilFile::Import on real files in a temporary folder that is
// new for each test. The usual path fills a list, exports it and reads the file back through
// QSettings, as raw bytes or by an import into a second list. Damaged or unusual input is either a
// good export with one place altered or a file written by hand. A refused import must leave the
// list passed to it as it was.
class StencilFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  QString path(const char *name = "stencils.sec") const { return dir.filePath(QString::fromLatin1(name)); }

  // Three stencils with distinct values in slots 0..2.
  void fillThree(CStencilList &list) {
    // Slot 1 alone has the best-match flag off. The radii 0.04, 0.03 and 0.02 lie within the 0.009
    // to 0.05 that an import allows, so a round trip brings them back unclamped.
    for (unsigned i = 0; i < 3; ++i) {
      SStencil s;
      s.bFindBestMatch = i != 1;
      s.fRadiusRel = 0.04f - 0.01f * i;
      s.fOpacity = 0.5f + 0.1f * i;
      s.fPntDstPosRel = QPointF(0.1 + 0.2 * i, 0.3);
      s.fPntSrcPosRel = QPointF(0.7, 0.15 * (i + 1));
      list.SetStencil(i, s);
    }
  }

  QByteArray read(const QString &file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  void write(const QString &file, const QByteArray &bytes) const {
    QFile f(file);
    // A failed assertion leaves only this helper; the calling test goes on, marked as failed. The
    // QFile closes at the end of the scope, which flushes the bytes before an import opens the
    // file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  QTemporaryDir dir;
};

}  // namespace

TEST_F(StencilFileTest, ExportWritesVersionCapacityAndTheGroupsInOrder) {
  CStencilList list;
  fillThree(list);
  ASSERT_TRUE(StencilFile::Export(list, path()));
  QSettings settings(path(), QSettings::IniFormat);
  EXPECT_EQ(settings.value("VersionMajor").toInt(), 1);
  EXPECT_EQ(settings.value("VersionMinor").toInt(), 0);
  EXPECT_EQ(settings.value("Stencils/eMAX_STENCILS").toInt(), 500);
  settings.beginGroup("Stencils");
  EXPECT_EQ(settings.childGroups(), (QStringList{"Stencil0", "Stencil1", "Stencil2"}));
  settings.endGroup();
  EXPECT_FALSE(settings.value("Stencils/Stencil1/bFindBestMatch").toBool());
  EXPECT_EQ(settings.value("Stencils/Stencil2/fPntSrcPosRel").toPointF(), QPointF(0.7, 0.45));

  // The lines follow the written order: the version keys in General, the
  // capacity first in [Stencils], then each group's keys in record order.
  const QList<QByteArray> lines = read(path()).split('\n');
  QList<QByteArray> keys;
  for (const QByteArray &line : lines)
    if (line.contains('=')) keys.append(line.left(line.indexOf('=')));
  // QSettings writes the slash of a nested group as a backslash inside its section:
  // Stencils/Stencil0/fOpacity becomes the line Stencil0\fOpacity under [Stencils]. Just the text
  // before the first equals sign was collected, so the values play no part.
  QList<QByteArray> expected = {"VersionMajor", "VersionMinor", "eMAX_STENCILS"};
  for (int i = 0; i < 3; ++i)
    for (const char *field :
         {"m_bInUse", "bFindBestMatch", "fRadiusRel", "fOpacity", "fPntDstPosRel", "fPntSrcPosRel"})
      expected.append("Stencil" + QByteArray::number(i) + "\\" + field);
  EXPECT_EQ(keys, expected);
  // indexOf gives -1 for a missing line, and -1 would satisfy the order check below, so the
  // presence of [General] is checked first.
  EXPECT_TRUE(lines.contains("[General]"));
  EXPECT_LT(lines.indexOf("[General]"), lines.indexOf("[Stencils]"));
}

TEST_F(StencilFileTest, ExportClearImportGivesTheSameStencils) {
  CStencilList list;
  fillThree(list);
  // Twelve stencils: group 10 follows group 9, not group 1.
  for (unsigned i = 3; i < 12; ++i) list.SetStencil(i, SStencil());
  ASSERT_TRUE(StencilFile::Export(list, path()));
  CStencilList back;
  EXPECT_EQ(StencilFile::Import(back, path()), StencilFile::EImport::eImported);
  ASSERT_EQ(back.GetStencilCount(), 12u);
  for (unsigned i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const SStencil &a = list.GetStencil(i), &b = back.GetStencil(i);
    EXPECT_EQ(a.bFindBestMatch, b.bFindBestMatch);
    EXPECT_EQ(a.fRadiusRel, b.fRadiusRel);
    EXPECT_EQ(a.fOpacity, b.fOpacity);
    EXPECT_EQ(a.fPntDstPosRel, b.fPntDstPosRel);
    EXPECT_EQ(a.fPntSrcPosRel, b.fPntSrcPosRel);
  }
  // Sorted by name, Stencil10 would come before Stencil2 and so before Stencil9. The backslash in
  // the search text ends the group number.
  const QByteArray text = read(path());
  EXPECT_LT(text.indexOf("Stencil9\\"), text.indexOf("Stencil10\\"));
}

TEST_F(StencilFileTest, ExportReplacesAnOldFileWhole) {
  // OldKey and group 7 have no counterpart in the new list, so an export that merged into the
  // existing file would leave them behind.
  write(path(), "[General]\nVersionMajor=1\nOldKey=7\n[Stencils]\nStencil7\\m_bInUse=true\n");
  CStencilList list;
  fillThree(list);
  ASSERT_TRUE(StencilFile::Export(list, path()));
  const QByteArray text = read(path());
  EXPECT_FALSE(text.contains("OldKey"));
  EXPECT_FALSE(text.contains("Stencil7"));
  // A folder that does not exist: false with a reason, nothing written.
  QString error;
  EXPECT_FALSE(StencilFile::Export(list, dir.filePath("missing/x.sec"), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(StencilFileTest, AnExportToAFullDiskFailsAndKeepsThePreviousFile) {
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  const QByteArray previous = TestSupport::PreviousBytes(2000);
  ASSERT_TRUE(disk.put(QStringLiteral("stencils.sec"), previous));
  disk.fill();
  CStencilList list;
  fillThree(list);
  QString error;
  EXPECT_FALSE(StencilFile::Export(list, disk.path(QStringLiteral("stencils.sec")), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(read(disk.path(QStringLiteral("stencils.sec"))), previous);
  // The old name stands alone in the folder: a failed export leaves no partial or temporary file
  // beside it.
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("stencils.sec")});
}

TEST_F(StencilFileTest, ImportRefusesOtherVersionsAndCapacities) {
  CStencilList source;
  fillThree(source);
  ASSERT_TRUE(StencilFile::Export(source, path()));
  const QByteArray good = read(path());
  // Each replacement works on a copy, so good stays intact for the next case. The PNG bytes
  // contain zeros, hence the explicit length of 16. The size cases go just past their limits: 4 <<
  // 20 is 4194304 padding bytes on top of the export, and "x=" plus 65536 letters makes a line of
  // 65538 bytes.
  const struct {
    const char *what;
    QByteArray bytes;
    StencilFile::EImport result;
  } cases[] = {
      {"version 2", QByteArray(good).replace("VersionMajor=1", "VersionMajor=2"), StencilFile::EImport::eIgnored},
      {"no version", QByteArray(good).replace("VersionMajor=1", ""), StencilFile::EImport::eIgnored},
      {"capacity 600", QByteArray(good).replace("eMAX_STENCILS=500", "eMAX_STENCILS=600"),
       StencilFile::EImport::eOutOfRange},
      {"capacity 0", QByteArray(good).replace("eMAX_STENCILS=500", "eMAX_STENCILS=0"),
       StencilFile::EImport::eOutOfRange},
      {"capacity -3", QByteArray(good).replace("eMAX_STENCILS=500", "eMAX_STENCILS=-3"),
       StencilFile::EImport::eOutOfRange},
      {"not an INI file", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), StencilFile::EImport::eIgnored},
      {"empty", QByteArray(), StencilFile::EImport::eIgnored},
      // A point whose bytes claim a string list of 2^31 entries: Qt's
      // settings reader would reserve gigabytes for it while parsing.
      {"a counted type in a point's place",
       QByteArray(good).replace("fPntDstPosRel=@Variant(\\0\\0\\0\\x1a",
                                "fPntDstPosRel=@Variant(\\0\\0\\0\\xb\\x7f\\xff\\xff\\xff"),
       StencilFile::EImport::eIgnored},
      {"above 4 MB", good + "\n[Padding]\n" + QByteArray(4 << 20, ';'), StencilFile::EImport::eIgnored},
      {"a line above 64 KB", good + "\n[Padding]\nx=" + QByteArray(64 << 10, 'x') + "\n",
       StencilFile::EImport::eIgnored},
  };
  // replace does nothing when the text is absent, and the case would then feed a good file to the
  // import. This makes sure that a point really is written this way.
  ASSERT_TRUE(good.contains("fPntDstPosRel=@Variant(\\0\\0\\0\\x1a"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    write(path("case.sec"), c.bytes);
    CStencilList list;
    SStencil mine;
    // The radius 0.011 occurs in none of the exported stencils (0.04, 0.03, 0.02), so a partly
    // applied import would show in the count or in this value.
    mine.fRadiusRel = 0.011f;
    list.SetStencil(0, mine);
    EXPECT_EQ(StencilFile::Import(list, path("case.sec")), c.result);
    EXPECT_EQ(list.GetStencilCount(), 1u);
    EXPECT_EQ(list.GetStencil(0).fRadiusRel, 0.011f);
  }
  // A capacity of 2 still reads every group.
  write(path("case.sec"), QByteArray(good).replace("eMAX_STENCILS=500", "eMAX_STENCILS=2"));
  CStencilList list;
  EXPECT_EQ(StencilFile::Import(list, path("case.sec")), StencilFile::EImport::eImported);
  EXPECT_EQ(list.GetStencilCount(), 3u);
  EXPECT_EQ(StencilFile::Import(list, path("no such file.sec")), StencilFile::EImport::eIgnored);
  EXPECT_EQ(list.GetStencilCount(), 3u);
}

TEST_F(StencilFileTest, ImportClosesGapsFillsDefaultsAndClampsRadii) {
  // Minor version 9 is accepted, although an export writes 0; another major version is refused.
  write(path(),
        "[General]\nVersionMajor=1\nVersionMinor=9\n\n[Stencils]\neMAX_STENCILS=500\n"
        "Stencil0\\m_bInUse=true\nStencil0\\fRadiusRel=0.03\n"
        "Stencil1\\m_bInUse=false\nStencil1\\fRadiusRel=0.04\n"
        "Stencil2\\m_bInUse=true\nStencil2\\fRadiusRel=0.2\nStencil2\\bFindBestMatch=false\n"
        "Stencil7\\m_bInUse=true\nStencil7\\fRadiusRel=nonsense\nStencil7\\fOpacity=nan\n"
        "Stencil499\\m_bInUse=true\nStencil499\\fRadiusRel=0.001\n"
        "Stencil500\\m_bInUse=true\n");
  CStencilList list;
  // Four stencils are already present. The file yields four too, so an import that appended would
  // end with 8.
  list.SetStencil(0, SStencil());
  list.SetStencil(1, SStencil());
  list.SetStencil(2, SStencil());
  list.SetStencil(3, SStencil());
  ASSERT_EQ(StencilFile::Import(list, path()), StencilFile::EImport::eImported);
  // Groups 0, 2, 7 and 499 fill slots 0..3; group 500 lies past the list.
  ASSERT_EQ(list.GetStencilCount(), 4u);
  for (unsigned i = 0; i < 4; ++i) EXPECT_TRUE(list.Slot(i).m_bInUse) << i;
  EXPECT_EQ(list.GetStencil(0).fRadiusRel, 0.03f);
  EXPECT_EQ(list.GetStencil(1).fRadiusRel, 0.05f);  // 0.2 held at the largest radius
  EXPECT_FALSE(list.GetStencil(1).bFindBestMatch);
  // Slot 2 comes from group 7: the unreadable radius, the nan opacity and the fields the group
  // lacks all fall back to their defaults.
  const SStencil &defaults = list.GetStencil(2);
  EXPECT_EQ(defaults.fRadiusRel, 0.025f);
  EXPECT_EQ(defaults.fOpacity, 1.0f);
  EXPECT_TRUE(defaults.bFindBestMatch);
  EXPECT_EQ(defaults.fPntDstPosRel, QPointF(0.5, 0.5));
  EXPECT_EQ(defaults.fPntSrcPosRel, QPointF(0.5, 0.5));
  EXPECT_EQ(list.GetStencil(3).fRadiusRel, 0.009f);

  // With the image size known the positions are clamped into the image.
  write(path("far.sec"),
        "[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\n"
        "Stencil0\\fPntDstPosRel=@Variant(\\0\\0\\0\\x1a@\\x14\\0\\0\\0\\0\\0\\0\\xc0\\x14\\0\\0\\0\\0\\0\\0)\n");
  // The size has to be set before the import, which clamps against it: 0.99 is 99/100, the last
  // column of a picture 100 wide, and 0.0 is the top edge.
  list.SetImageSize(QSize(100, 50));
  ASSERT_EQ(StencilFile::Import(list, path("far.sec")), StencilFile::EImport::eImported);
  ASSERT_EQ(list.GetStencilCount(), 1u);
  EXPECT_EQ(list.GetStencil(0).fPntDstPosRel, QPointF(0.99, 0.0));
}
