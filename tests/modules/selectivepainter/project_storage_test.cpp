#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/staging_mark.h"
#include "model/data_file.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_display_controls.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"
#include "tests/support/fixtures/folder_swap.h"
#include "tests/support/fixtures/full_disk.h"

namespace SePaWindowTest {
namespace {

using D = CSePa_MaskDescription;

QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

D Slot(int type, int slot) { return D(type, D::sSubTypeAt(type, slot)); }

// A 64 x 48 painter with a painted standard, composite and texture mask, a
// composite picture, reordered and renamed composite masks.
class PainterProject : public PainterWindow {
 protected:
  PainterProject() : PainterWindow(64, 48) {
    window->SetStorageMessage([this](const QString &, const QString &text) { messages << text; });
    // One file per buffer unless a test asks for the parallel writer.
    window->SetDataFileWriter([](const void *data, std::uint64_t bytes, const QString &path) {
      return WriteDataFileWith(data, bytes, path, false);
    });
    compression = MP_UI_GetProjectCompression();
    MP_UI_SetProjectCompression(0);
  }
  ~PainterProject() override { MP_UI_SetProjectCompression(compression); }

  void Paint() {
    ASSERT_TRUE(window->Show(15, D()));
    ASSERT_TRUE(Masks()->IsCreated());
    auto fill = [&](const D &d, int seed) {
      TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(d);
      quint16 *p = mask.Pixels();
      for (size_t i = 0; i < mask.ElementCount(); ++i) p[i] = static_cast<quint16>(i * seed + 7);
      mask.Param().bOccupied = true;
      mask.Param().bActive = true;
      mask.Param().fIntensityRel = 0.625f;
      mask.Param().iLayerFX = 3;
    };
    fill(Slot(D::eSTANDARD, 3), 11);
    fill(Slot(D::eCOMPOSITE, 2), 13);
    fill(Slot(D::eTEXTURE, 5), 17);
    TSePa_ImageBuffer &image = window->Images()->GetImageBuffer(2);
    quint16 *p = image.Pixels();
    for (size_t i = 0; i < image.ElementCount(); ++i) p[i] = static_cast<quint16>(i * 29 + 1);
    image.Param().bOccupied = true;
    SSePa_MaskTypeParam &composite = Masks()->GetTypeParam(Slot(D::eCOMPOSITE, 2));
    composite.strCOM_ImagePath = QStringLiteral("/pictures/sky.jpg");
    composite.iCOM_OriginalWidth = 4000;
    composite.iCOM_OriginalHeight = 3000;
    composite.fCOM_ZoomRel = 0.25f;
    composite.bCOM_Tiling = true;
    SSePa_MaskTypeParam &texture = Masks()->GetTypeParam(Slot(D::eTEXTURE, 5));
    texture.iTXT_TextureIdx = 812;
    texture.iTXT_TextureQuality = 3;
    texture.fTXT_ScaleRel = 0.75f;
    window->MaskControls()->PerformMenuAction(D::eCOMPOSITE, 2, CSePa_MaskControls::eMENU_FIRST);
    window->MaskControls()->SetRenameQuery([](const QString &, const QString &, const QString &) {
      return QStringLiteral("Abendhimmel");
    });
    window->MaskControls()->RenameSubItem(D::eCOMPOSITE, 0);
  }

  QString Folder(const QString &data) const { return data + QStringLiteral("/SelectivePainter"); }
  void Save(const QString &data) {
    QSettings unused;
    window->SaveProject(unused, data);
  }
  void Load(const QString &data) {
    QSettings unused;
    window->LoadProject(unused, data);
  }
  QString Data(const char *name) {
    const QString path = dir.path() + QStringLiteral("/") + QLatin1String(name);
    QDir().mkpath(path);
    return path;
  }

  QStringList messages;
  int compression = 0;
};

TEST_F(PainterProject, ASavedPainterComesBackByteForByte) {
  Paint();
  const QString a = Data("a"), b = Data("b");
  Save(a);
  EXPECT_TRUE(window->LastProjectSaveOk());
  const QStringList files = QDir(Folder(a)).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(files, (QStringList{"CompositeImage02.dat", "CompositeMask02.dat", "SelectivePainter.ini",
                                "StandardMask03.dat", "TextureMask05.dat"}));
  // Raw little-endian values, no header.
  const QByteArray standard = ReadAll(Folder(a) + QStringLiteral("/StandardMask03.dat"));
  ASSERT_EQ(standard.size(), 64 * 48 * 2);
  EXPECT_EQ(qFromLittleEndian<quint16>(standard.constData() + 2 * 100), static_cast<quint16>(100 * 11 + 7));
  EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral("/CompositeImage02.dat")).size(), 64 * 48 * 6);
  {
    QSettings ini(Folder(a) + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 2);
    EXPECT_EQ(ini.value("VersionMinor").toInt(), 1);
    EXPECT_EQ(ini.value("MaskResolution").toSize(), QSize(64, 48));
    const QStringList groups = ini.childGroups();
    for (const char *absent : {"Type_Standard_05", "Type_Standard_07", "Type_Standard_14", "Mask_Standard_05",
                               "Type_3D", "Mask_3D_00", "Type_Colorize_00", "Mask_Colorize_03"})
      EXPECT_FALSE(groups.contains(QLatin1String(absent))) << absent;
    for (const char *present : {"Type_Standard_04", "Mask_Colorfilter_09", "Image_Composite_07", "SubTypes",
                                "MaskDisplayControls"})
      EXPECT_TRUE(groups.contains(QLatin1String(present))) << present;
  }

  Load(a);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(Masks()->GetMaskBuffer(Slot(D::eTEXTURE, 5)).IsOccupied());
  EXPECT_FLOAT_EQ(Masks()->GetMaskBuffer(Slot(D::eTEXTURE, 5)).Param().fIntensityRel, 0.625f);
  EXPECT_FALSE(Masks()->GetMaskBuffer(Slot(D::eTEXTURE, 4)).IsOccupied());
  EXPECT_EQ(Masks()->GetTypeParam(Slot(D::eCOMPOSITE, 2)).strCOM_ImagePath, QStringLiteral("/pictures/sky.jpg"));
  EXPECT_EQ(Masks()->GetTypeParam(Slot(D::eTEXTURE, 5)).iTXT_TextureQuality, 3);
  EXPECT_EQ(window->MaskControls()->SubTypeAt(D::eCOMPOSITE, 0), 2);
  EXPECT_EQ(window->MaskControls()->GetSubTypeName(D::eCOMPOSITE, 2), QStringLiteral("Abendhimmel"));
  EXPECT_EQ(window->Images()->GetImageBuffer(2).Pixels()[5], static_cast<quint16>(5 * 29 + 1));
  Save(b);
  for (const QString &name : files) {
    SCOPED_TRACE(name.toStdString());
    if (name.endsWith(QStringLiteral(".dat"))) {
      EXPECT_EQ(ReadAll(Folder(a) + "/" + name), ReadAll(Folder(b) + "/" + name));
    }
  }
  QSettings first(Folder(a) + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat);
  QSettings second(Folder(b) + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat);
  const QStringList keys = first.allKeys();
  EXPECT_EQ(keys.join(' ').toStdString(), second.allKeys().join(' ').toStdString());
  for (const QString &key : keys) {
    EXPECT_EQ(first.value(key).toString().toStdString(), second.value(key).toString().toStdString()) << key.toStdString();
  }
}

TEST_F(PainterProject, CompressedAndParallelFilesReadBack) {
  Paint();
  MP_UI_SetProjectCompression(1);
  const QString a = Data("a");
  Save(a);
  const QByteArray stored = ReadAll(Folder(a) + QStringLiteral("/StandardMask03.dat"));
  ASSERT_GE(stored.size(), 4);
  EXPECT_EQ(qFromBigEndian<quint32>(stored.constData()), 64u * 48u * 2u);
  EXPECT_EQ(qUncompress(stored).size(), 64 * 48 * 2);
  Load(a);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(Masks()->GetMaskBuffer(Slot(D::eSTANDARD, 3)).Pixels()[100], static_cast<quint16>(100 * 11 + 7));

  // The parallel writer cuts each buffer into parts "…dat", "…dat1", …
  MP_UI_SetProjectCompression(0);
  window->SetDataFileWriter([](const void *data, std::uint64_t bytes, const QString &path) {
    return WriteDataFileWith(data, bytes, path, true);
  });
  const QString b = Data("b");
  Save(b);
  const QStringList parts = QDir(Folder(b)).entryList({QStringLiteral("StandardMask03.dat*")}, QDir::Files);
  EXPECT_GE(parts.size(), 1);
  EXPECT_LE(parts.size(), kDataFileMaxParallelParts);
  qint64 total = 0;
  for (const QString &part : parts) total += QFileInfo(Folder(b) + "/" + part).size();
  EXPECT_EQ(total, 64 * 48 * 2);
  Load(b);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(Masks()->GetMaskBuffer(Slot(D::eSTANDARD, 3)).Pixels()[3000], static_cast<quint16>(3000 * 11 + 7));
}

TEST_F(PainterProject, SavingKeepsOtherFilesNeverFollowsALinkAndKeepsTheOldDataOnFailure) {
  Paint();
  const QString a = Data("a");
  // A foreign file and a stale buffer file of a mask that is no longer painted.
  QDir().mkpath(Folder(a));
  WriteAll(Folder(a) + QStringLiteral("/notes.txt"), "mine");
  WriteAll(Folder(a) + QStringLiteral("/ColorfilterMask04.dat"), QByteArray(10, 'x'));
  Save(a);
  EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral("/notes.txt")), QByteArray("mine"));
  EXPECT_FALSE(QFileInfo::exists(Folder(a) + QStringLiteral("/ColorfilterMask04.dat")));
  EXPECT_EQ(QDir(a).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"SelectivePainter"});

  // A link in place of the folder: replaced, its target untouched.
  const QString b = Data("b"), elsewhere = Data("elsewhere");
  WriteAll(elsewhere + QStringLiteral("/SelectivePainter.ini"), "theirs");
  ASSERT_TRUE(QFile::link(elsewhere, Folder(b)));
  Save(b);
  EXPECT_TRUE(window->LastProjectSaveOk());
  EXPECT_FALSE(QFileInfo(Folder(b)).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(Folder(b) + QStringLiteral("/StandardMask03.dat")));
  EXPECT_EQ(ReadAll(elsewhere + QStringLiteral("/SelectivePainter.ini")), QByteArray("theirs"));
  EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList{"SelectivePainter.ini"});

  // A buffer file that cannot be written: the previous data stay, the user
  // and the project writer hear of it.
  const QByteArray before = ReadAll(Folder(a) + QStringLiteral("/StandardMask03.dat"));
  const QByteArray iniBefore = ReadAll(Folder(a) + QStringLiteral("/SelectivePainter.ini"));
  Masks()->GetMaskBuffer(Slot(D::eSTANDARD, 3)).Pixels()[0] = 4242;
  window->SetDataFileWriter([](const void *, std::uint64_t, const QString &path) {
    return path.endsWith(QStringLiteral("TextureMask05.dat")) ? 1 : 0;
  });
  // The writer runs for every file of the one buffer list.
  testing::internal::CaptureStdout();
  Save(a);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("MT_SaveDataBuffer - Error:1 - Time: "), std::string::npos) << log;
  EXPECT_FALSE(window->LastProjectSaveOk());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.first().contains(QStringLiteral("TextureMask05.dat")));
  EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral("/StandardMask03.dat")), before);
  EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral("/SelectivePainter.ini")), iniBefore);
  EXPECT_EQ(QDir(a).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"SelectivePainter"});

  // No data folder at all: reported, nothing written.
  window->SetDataFileWriter(nullptr);
  messages.clear();
  Save(dir.path() + QStringLiteral("/missing"));
  EXPECT_FALSE(window->LastProjectSaveOk());
  EXPECT_EQ(messages.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/missing")));
}

TEST_F(PainterProject, AFullDiskNamesTheProjectsFileAndTheSystemsReason) {
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  Paint();
  // A project save writes its data folder into a staging folder beside it;
  // the painter stages its own folder inside that.
  const QString staged = disk.folder() + QStringLiteral("/Trip.data.lmvSaving");
  ASSERT_TRUE(QDir().mkpath(staged));
  disk.fill();
  Save(staged);
  EXPECT_FALSE(window->LastProjectSaveOk());
  ASSERT_EQ(messages.size(), 1);
  // The painter's folder cannot even be made (its mark takes the last
  // room): named where the project keeps it, with the system's reason.
  EXPECT_TRUE(messages.first().endsWith(QStringLiteral("\n") + disk.folder() +
                                        QStringLiteral("/Trip.data/SelectivePainter: No space left on device")))
      << messages.first().toStdString();
  EXPECT_FALSE(messages.first().contains(QStringLiteral(".saving-")));
  EXPECT_FALSE(messages.first().contains(QStringLiteral("lmvSaving")));
}

// A disk that runs full at any step of the painter's save, seen in the
// painter's own box: every refusal names where the project keeps what
// failed and the system's reason, and the previous painter data stay byte
// for byte. The room grows a page at a time up to the point where the
// fresh folder is complete and only the mark that sets the old folder
// aside finds none: that last refusal names the painter's folder itself
// (it said "the new folder could not be put in its place", without a
// reason).
TEST_F(PainterProject, ADiskRunningFullAtAnyStepNamesTheSystemsReasonAndKeepsThePreviousData) {
  TestSupport::FullDisk disk(1024);
  LMV_NEED_FULL_DISK(disk);
  // The window as the program builds it: its own writer and message box.
  window = std::make_unique<CSelectivePainter>(nullptr);
  Paint();
  const QString data = disk.folder() + QStringLiteral("/Trip.data");
  ASSERT_TRUE(QDir().mkpath(data));
  Save(data);
  ASSERT_TRUE(window->LastProjectSaveOk());
  const auto contents = [&] {
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(Folder(data)).entryList(QDir::Files | QDir::Hidden))
      files.insert(name, ReadAll(Folder(data) + QLatin1Char('/') + name));
    return files;
  };
  const QMap<QString, QByteArray> before = contents();
  // The pages the save writes: its files and the fresh folder's mark.
  qint64 pages = 1;
  for (const QByteArray &bytes : before) pages += (bytes.size() + 4095) / 4096;

  const QString refused = QStringLiteral(
      "Die Daten des Selective Painters konnten nicht gespeichert werden; die zuvor gespeicherten Daten bleiben "
      "erhalten.\n");
  QString last;  // the refusal with the most room
  qint64 lastLeave = 0;
  bool saved = false;
  for (qint64 leave = 0; leave <= pages + 2 && !saved; ++leave) {
    SCOPED_TRACE(leave);
    disk.fill(leave * 4096);
    const QString render = qEnvironmentVariableIsSet("LMV_RENDER_DIR")
                               ? qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/painter_full_disk_de.png")
                               : QString();
    const QList<MainWindowTest::ModalRecord> boxes = MainWindowTest::RunRecordingModals(
        [&] { Save(data); }, [&](QWidget *box) {
          if (!render.isEmpty()) box->grab().save(render);
          MainWindowTest::ClickButton(QStringLiteral("OK"))(box);
        });
    disk.release();
    EXPECT_EQ(contents(), before);
    if (window->LastProjectSaveOk()) {
      saved = true;
      EXPECT_TRUE(boxes.isEmpty());
      break;
    }
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Selective Painter"));
    const QString text = boxes[0].text;
    EXPECT_TRUE(text.startsWith(refused + data + QStringLiteral("/SelectivePainter"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(": No space left on device"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 1) << text.toStdString();
    last = text;
    lastLeave = leave;
  }
  EXPECT_TRUE(saved) << "with room for all of it the save goes through";
  EXPECT_EQ(last, refused + data + QStringLiteral("/SelectivePainter: No space left on device"));
  EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"SelectivePainter"});

  // The last refusal in English, for a look at the box.
  QTranslator english;
  if (qEnvironmentVariableIsSet("LMV_RENDER_DIR") &&
      english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/../translations/translation_en_GB.qm"))) {
    QCoreApplication::installTranslator(&english);
    disk.fill(lastLeave * 4096);
    MainWindowTest::RunRecordingModals([&] { Save(data); }, [](QWidget *box) {
      box->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/painter_full_disk_en.png"));
    });
    disk.release();
    QCoreApplication::removeTranslator(&english);
  }
}

TEST_F(PainterProject, StoredValuesAndSizesAreChecked) {
  Paint();
  const QString a = Data("a");
  Save(a);
  const QString ini = Folder(a) + QStringLiteral("/SelectivePainter.ini");
  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue("Type_Texture_05/iTXT_TextureQuality", 9);
    s.setValue("Type_Texture_05/fTXT_ScaleRel", "nan");
    s.setValue("Mask_Texture_05/iLayerFX", 4000);
    s.setValue("Mask_Texture_05/fIntensityRel", 7.5);
  }
  Load(a);
  const SSePa_MaskTypeParam &texture = Masks()->GetTypeParam(Slot(D::eTEXTURE, 5));
  EXPECT_EQ(texture.iTXT_TextureQuality, 4);
  EXPECT_FLOAT_EQ(texture.fTXT_ScaleRel, 0.0f);
  EXPECT_EQ(Masks()->GetMaskBuffer(Slot(D::eTEXTURE, 5)).Param().iLayerFX, 0);
  EXPECT_FLOAT_EQ(Masks()->GetMaskBuffer(Slot(D::eTEXTURE, 5)).Param().fIntensityRel, 1.0f);

  // Sizes no painter could hold are refused before anything is allocated;
  // the painter stays reset.
  for (const QSize &size : {QSize(70000, 2), QSize(65535, 65535), QSize(-5, 48)}) {
    SCOPED_TRACE(size.width());
    {
      QSettings s(ini, QSettings::IniFormat);
      s.setValue("MaskResolution", size);
    }
    QList<MainWindowTest::ModalRecord> boxes = MainWindowTest::RunRecordingModals([&] { Load(a); });
    EXPECT_FALSE(Masks()->IsCreated());
    EXPECT_EQ(boxes.size(), size.width() > 0 ? 1 : 0);
  }
  // Another major version loads nothing.
  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue("MaskResolution", QSize(64, 48));
    s.setValue("VersionMajor", 3);
  }
  Load(a);
  EXPECT_FALSE(Masks()->IsCreated());
  EXPECT_FALSE(window->Images()->IsCreated());
}

TEST_F(PainterProject, MissingOrShortBufferFilesLeaveTheRestEmptyAndSaySo) {
  Paint();
  const QString a = Data("a");
  Save(a);
  QFile::remove(Folder(a) + QStringLiteral("/TextureMask05.dat"));
  const QByteArray standard = ReadAll(Folder(a) + QStringLiteral("/StandardMask03.dat"));
  WriteAll(Folder(a) + QStringLiteral("/StandardMask03.dat"), standard.left(1000));
  WriteAll(Folder(a) + QStringLiteral("/CompositeMask02.dat"), standard + standard);
  Load(a);
  ASSERT_EQ(messages.size(), 1);
  for (const char *name : {"TextureMask05.dat", "StandardMask03.dat", "CompositeMask02.dat"})
    EXPECT_TRUE(messages.first().contains(QLatin1String(name))) << name;
  const quint16 *p = Masks()->GetMaskBuffer(Slot(D::eSTANDARD, 3)).Pixels();
  EXPECT_EQ(p[100], static_cast<quint16>(100 * 11 + 7));
  EXPECT_EQ(p[600], 0);
  const TSePa_MaskBuffer &texture = Masks()->GetMaskBuffer(Slot(D::eTEXTURE, 5));
  const quint16 *t = const_cast<TSePa_MaskBuffer &>(texture).Pixels();
  EXPECT_TRUE(std::all_of(t, t + 64 * 48, [](quint16 v) { return v == 0; }));
  // The image and the other masks arrived.
  EXPECT_EQ(window->Images()->GetImageBuffer(2).Pixels()[5], static_cast<quint16>(5 * 29 + 1));
}

TEST_F(PainterProject, AProjectWithoutPainterDataAndAVersionOneProject) {
  // Saved before the painter ever opened: nothing to load, no message.
  const QString empty = Data("empty");
  Save(empty);
  EXPECT_TRUE(window->LastProjectSaveOk());
  {
    QSettings ini(Folder(empty) + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat);
    EXPECT_FALSE(ini.contains("MaskResolution"));
    EXPECT_FALSE(ini.contains("CompositeImageResolution"));
  }
  QList<MainWindowTest::ModalRecord> boxes = MainWindowTest::RunRecordingModals([&] { Load(empty); });
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_FALSE(Masks()->IsCreated());

  // Version 1 kept the mask values in the type group.
  const QString old = Data("old");
  QDir().mkpath(Folder(old));
  ASSERT_TRUE(QFile::copy(QStringLiteral(LMV_SOURCE_DIR "/tests/modules/selectivepainter/data/version1/"
                                         "SelectivePainter/SelectivePainter.ini"),
                          Folder(old) + QStringLiteral("/SelectivePainter.ini")));
  QByteArray mask(64 * 48 * 2, '\0');
  qToLittleEndian<quint16>(40000, mask.data() + 2 * 10);
  WriteAll(Folder(old) + QStringLiteral("/StandardMask04.dat"), mask);
  Load(old);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  const SSePa_MaskBufferParam &p = Masks()->GetMaskBuffer(Slot(D::eSTANDARD, 4)).Param();
  EXPECT_TRUE(p.bOccupied);
  EXPECT_TRUE(p.bActive);
  EXPECT_FLOAT_EQ(p.fIntensityRel, 0.25f);
  EXPECT_EQ(p.iLayerFX, 3);
  EXPECT_EQ(Masks()->GetMaskBuffer(Slot(D::eSTANDARD, 4)).Pixels()[10], 40000);
  EXPECT_EQ(Masks()->GetTypeParam(Slot(D::eTEXTURE, 2)).iTXT_TextureQuality, 4);
  EXPECT_EQ(Masks()->GetMaskBuffer(Slot(D::eTEXTURE, 2)).Param().iLayerFX, 0);
  EXPECT_FLOAT_EQ(Masks()->GetMaskBuffer(Slot(D::eTEXTURE, 2)).Param().fIntensityRel, 0.5f);
}

// A save cut short leaves "SelectivePainter.saving-*" and
// "SelectivePainter.previous-*" beside the folder, each marked as the
// painter's: the next save or open removes them, keeps files of others and
// puts a previous folder back when the cut came between the two renames.
// Folders of those names without the mark are the user's and stay.
TEST_F(PainterProject, LeftoversOfACutSaveAreRemovedByTheNextSaveOrOpen) {
  Paint();
  const QString a = Data("a");
  Save(a);
  ASSERT_TRUE(window->LastProjectSaveOk());
  const QByteArray ini = ReadAll(Folder(a) + QStringLiteral("/SelectivePainter.ini"));
  const auto leftovers = [&a] {
    return QDir(a).entryList({QStringLiteral("SelectivePainter.*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
  };
  // The marks the painter's save writes into its fresh and its set-aside folder.
  const auto mark = [this, &a](const QString &folder, const char *kind) {
    ASSERT_TRUE(MP_WriteStagingMark(folder, {QLatin1String(kind), Folder(a), folder}));
  };
  const auto cut = [&] {
    QDir().mkpath(Folder(a) + QStringLiteral(".saving-x1"));
    QDir().mkpath(Folder(a) + QStringLiteral(".previous-y2"));
    mark(Folder(a) + QStringLiteral(".saving-x1"), "painter");
    mark(Folder(a) + QStringLiteral(".previous-y2"), "painter-previous");
    WriteAll(Folder(a) + QStringLiteral(".saving-x1/StandardMask03.dat"), "half");
    WriteAll(Folder(a) + QStringLiteral(".previous-y2/StandardMask03.dat"), "old");
    WriteAll(Folder(a) + QStringLiteral(".previous-y2/notes.txt"), "mine");
  };
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "save");
    QFile::remove(Folder(a) + QStringLiteral("/notes.txt"));
    cut();
    if (open)
      Load(a);
    else
      Save(a);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral("/notes.txt")), QByteArray("mine"));
    EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral("/SelectivePainter.ini")), ini);
    EXPECT_FALSE(QFileInfo::exists(Folder(a) + QStringLiteral("/") + QLatin1String(kStagingMarkName)));
  }
  // Cut between the renames: the painter folder is gone, the previous one
  // holds the last save and comes back.
  mark(Folder(a), "painter-previous");
  ASSERT_TRUE(QDir().rename(Folder(a), Folder(a) + QStringLiteral(".previous-z3")));
  Load(a);
  EXPECT_TRUE(leftovers().isEmpty());
  EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral("/SelectivePainter.ini")), ini);
  EXPECT_FALSE(QFileInfo::exists(Folder(a) + QStringLiteral("/") + QLatin1String(kStagingMarkName)));
  EXPECT_TRUE(Masks()->GetMaskBuffer(Slot(D::eSTANDARD, 3)).Param().bOccupied);

  // Without the marks: nothing is removed, merged or put back.
  QDir().mkpath(Folder(a) + QStringLiteral(".saving-x1"));
  WriteAll(Folder(a) + QStringLiteral(".saving-x1/StandardMask03.dat"), "mine 1");
  QDir().mkpath(Folder(a) + QStringLiteral(".previous-y2"));
  WriteAll(Folder(a) + QStringLiteral(".previous-y2/StandardMask03.dat"), "mine 2");
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open, unmarked" : "save, unmarked");
    if (open)
      Load(a);
    else
      Save(a);
    EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral(".saving-x1/StandardMask03.dat")), QByteArray("mine 1"));
    EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral(".previous-y2/StandardMask03.dat")), QByteArray("mine 2"));
    EXPECT_EQ(ReadAll(Folder(a) + QStringLiteral("/SelectivePainter.ini")), ini);
  }
}

// The project's folder swapped again and again with a link to another
// folder whose data folder holds a folder of the painter's fresh name
// without the mark, with a file of the photographer's in it, while a
// project is opened or saved over a painter save cut short: the mark is
// read and the fresh folder removed through one descriptor of the data
// folder, so the other folder's stays whole in every round. Without the
// swap the cut save's own folder goes.
TEST_F(PainterProject, AnOpenOrSaveRemovesNothingThroughTheProjectFolderSwappedWithALink) {
  Paint();
  const QString work = Data("proj"), link = dir.path() + QStringLiteral("/lnk");
  const QString victim = Data("victim");
  const QString data = work + QStringLiteral("/p.data");
  const QString precious = victim + QStringLiteral("/p.data/SelectivePainter.saving-x1/precious.txt");
  ASSERT_TRUE(QDir().mkpath(data));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(precious).path()));
  WriteAll(precious, "the user's");
  ASSERT_TRUE(QFile::link(victim, link));
  const int real = ::open(QFile::encodeName(data).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(real, 0);
  const QString own = QStringLiteral("/proc/self/fd/%1/SelectivePainter.saving-x1").arg(real);
  const auto leaveCutSave = [&] {
    ASSERT_TRUE(QDir().mkpath(own));
    MP_WriteStagingMark(own, {QStringLiteral("painter"), Folder(data), own});  // there already when not removed
    WriteAll(own + QStringLiteral("/StandardMask03.dat"), "half");
  };
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "open" : "save");
    int lost = 0;
    for (int round = 0; round < 40; ++round) {
      leaveCutSave();
      {
        const TestSupport::FolderSwap swap(work, link);
        ASSERT_TRUE(swap.running()) << "the folders could not be swapped";
        if (open)
          Load(data);
        else
          Save(data);
      }
      if (!QFileInfo::exists(precious)) {
        ++lost;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(precious).path()));
        WriteAll(precious, "the user's");
      }
    }
    EXPECT_EQ(lost, 0);
    leaveCutSave();
    if (open)
      Load(data);
    else
      Save(data);
    EXPECT_FALSE(QFileInfo::exists(own));
  }
  EXPECT_EQ(ReadAll(precious), QByteArray("the user's"));
  ::close(real);
}

}  // namespace
}  // namespace SePaWindowTest
