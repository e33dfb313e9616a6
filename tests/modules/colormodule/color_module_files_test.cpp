/*
 * Checks how the colour module keeps its state on disk: the module file inside a project's data
 * folder, the layer sets a user saves and loads, and the keyboard configuration. The tests fill
 * the layers and save, then read the ini file directly or load it again, and they also feed in
 * damaged, huge or unwritable files. The window is not shown here. Message boxes are recorded and
 * answered through RunRecordingModals, and file dialogs are replaced through SetFileDialog, whose
 * function the fixture removes at the end.
 */
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

#include "modules/colormodule/display_controls.h"
#include "modules/settings_dialogs.h"
#include "modules/viewers/shortcut_settings.h"
#include "tests/modules/colormodule/color_module_fixture.h"
#include "tests/support/fixtures/full_disk.h"

namespace ColorModuleTest {
namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

class ColorModuleFiles : public ColorModuleWindow {
 protected:
  QString Data() const { return dir.path(); }
  QString ModuleFile() const { return Data() + QStringLiteral("/ColorModule/ColorModule.ini"); }

  // The two layers differ in what they set, so a load that swaps or merges them fails the
  // comparison: layer 0 is active with a source pick, layer 1 is inactive and inverted.
  void TwoLayers() {
    List()->AddLayer();
    List()->AddLayer();
    Layer(0)->Data().m_bActive = true;
    Layer(0)->Data().SetSourceFromColor(QColor::fromHsvF(0.6f, 0.7f, 0.8f), QPointF(0.25, 0.5));
    Layer(1)->Data().m_fDstValContrast = 0.75f;
    Layer(1)->Data().m_bInverted = true;
  }
  void Save() {
    QSettings project(dir.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
    window->SaveProject(project, Data());
  }
  void Load(CColorModule &into) {
    QSettings project(dir.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
    into.LoadProject(project, Data());
  }
  // Keys already in the file stay unless fill calls clear() first. The settings object is
  // destroyed on return, which writes the file out.
  static void WriteIni(const QString &path, const std::function<void(QSettings &)> &fill) {
    QDir().mkpath(QFileInfo(path).path());
    QSettings settings(path, QSettings::IniFormat);
    fill(settings);
  }
};

TEST_F(ColorModuleFiles, TheProjectFileHoldsVersionDisplaySettingsAndLayers) {
  TwoLayers();
  window->DisplayControls()->m_iMMColor = 3;
  window->DisplayControls()->m_bRealtimeUpdate = false;
  Save();
  EXPECT_TRUE(window->LastProjectSaveOk());
  ASSERT_TRUE(QFileInfo::exists(ModuleFile()));
  {
    QSettings file(ModuleFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("VersionMajor")).toInt(), 1);
    EXPECT_EQ(file.value(QStringLiteral("VersionMinor")).toInt(), 0);
    EXPECT_EQ(file.value(QStringLiteral("Layer")).toInt(), 2);
    EXPECT_EQ(file.value(QStringLiteral("DisplayControls/m_iMMColor")).toInt(), 3);
    EXPECT_EQ(file.value(QStringLiteral("DisplayControls/m_iPMColor")).toInt(), 0);
    EXPECT_FALSE(file.value(QStringLiteral("DisplayControls/m_bRealtimeUpdate")).toBool());
    file.beginGroup(QStringLiteral("Layer1"));
    EXPECT_EQ(file.childKeys().size(), 27);
  }
  CColorModule other(nullptr);
  Load(other);
  ASSERT_EQ(other.ColorControls()->LayerCount(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const SColorLayerData a = Layer(i)->Data(), b = other.ColorControls()->Layer(i)->Data();
    EXPECT_TRUE(a.EqualSettings(b));
    EXPECT_EQ(a.m_bActive, b.m_bActive);
    EXPECT_EQ(a.m_pntSrcImagePosRel, b.m_pntSrcImagePosRel);
    EXPECT_FALSE(other.ColorControls()->Layer(i)->IsOpened());
  }
  EXPECT_EQ(other.DisplayControls()->m_iMMColor, 3);
  EXPECT_FALSE(other.DisplayControls()->m_bRealtimeUpdate);
}

// DisplayControls' Load rounds a finite number and limits it to 0 .. 7 for m_iMMColor and 0 .. 1
// for m_iPMColor: 2.6 becomes 3, 8 becomes 7. The limit has to be applied before the conversion to
// int, as 1e300 does not fit into one. Text, nan and infinities keep the current value.
TEST_F(ColorModuleFiles, OverlayColoursFromTheFileAreClampedAndNonNumbersIgnored) {
  const struct {
    const char *name;
    QVariant mm, pm;
    int expectedMM, expectedPM;
  } cases[] = {
      {"in range", 5, 1, 5, 1},
      {"above the last choice", 8, 2, 7, 1},
      {"negative", -3, -1, 0, 0},
      {"huge", 1e300, 1e12, 7, 1},
      {"fractions round", 2.6, 0.4, 3, 0},
      {"not a number", QStringLiteral("nan"), QStringLiteral("nan"), 4, 1},
      {"infinite", QStringLiteral("inf"), QStringLiteral("-inf"), 4, 1},
      {"text", QStringLiteral("red"), QString(), 4, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case. With 4, a kept value can be told from the limits 0 and 7 and from a
    // new project's 0.
    window->DisplayControls()->m_iMMColor = 4;
    window->DisplayControls()->m_iPMColor = 1;
    WriteIni(ModuleFile(), [&](QSettings &s) {
      s.clear();
      s.setValue(QStringLiteral("VersionMajor"), 1);
      s.setValue(QStringLiteral("VersionMinor"), 0);
      s.setValue(QStringLiteral("Layer"), 0);
      s.setValue(QStringLiteral("DisplayControls/m_iMMColor"), c.mm);
      s.setValue(QStringLiteral("DisplayControls/m_iPMColor"), c.pm);
    });
    // Loading starts from a new project (both colours 0); read the group
    // into the current values as the project load does after its checks.
    QSettings file(ModuleFile(), QSettings::IniFormat);
    window->DisplayControls()->Load(file);
    EXPECT_EQ(window->DisplayControls()->m_iMMColor, c.expectedMM);
    EXPECT_EQ(window->DisplayControls()->m_iPMColor, c.expectedPM);
  }
}

// The layer count is limited to 0 .. 10, and another major version leaves the window as a new
// project. The second case shows that reset: m_iMMColor falls from the 7 left by the first case to
// 0, although the file says 42.
TEST_F(ColorModuleFiles, LoadingLimitsCountsVersionsAndValues) {
  const struct {
    const char *name;
    int major;
    int layers;
    int expected;
  } cases[] = {{"twelve layers load ten", 1, 12, 10}, {"another major version loads nothing", 2, 3, 0},
               {"a negative count loads nothing", 1, -4, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    List()->AddLayer();
    WriteIni(ModuleFile(), [&](QSettings &s) {
      s.clear();
      s.setValue(QStringLiteral("VersionMajor"), c.major);
      s.setValue(QStringLiteral("VersionMinor"), 0);
      s.setValue(QStringLiteral("Layer"), c.layers);
      s.setValue(QStringLiteral("DisplayControls/m_iMMColor"), 42);
      s.setValue(QStringLiteral("DisplayControls/m_iPMColor"), QStringLiteral("x"));
      s.setValue(QStringLiteral("Layer0/m_fSrcHueMin"), QStringLiteral("nan"));
      s.setValue(QStringLiteral("Layer0/m_fDstHue"), 3.0);
      s.setValue(QStringLiteral("Layer9/m_bActive"), true);
    });
    Load(*window);
    EXPECT_EQ(List()->LayerCount(), c.expected);
    // 42 is clamped to the last colour; only the known version is read.
    EXPECT_EQ(window->DisplayControls()->m_iMMColor, c.major == 1 ? 7 : 0);
    EXPECT_EQ(window->DisplayControls()->m_iPMColor, 0);
    if (c.expected == 10) {
      // Layer groups count from 0, so Layer9 is the tenth and last one read. Layer1 to Layer8 have
      // no keys in the file, yet they count as layers.
      EXPECT_TRUE(Layer(9)->Data().m_bActive);
      EXPECT_EQ(Layer(0)->Data().m_fSrcHueMin, SColorLayerData().m_fSrcHueMin);
      EXPECT_EQ(Layer(0)->Data().m_fDstHue, 1.0f);
    }
  }
}

TEST_F(ColorModuleFiles, SavingLeavesForeignFilesAndDoesNotFollowALinkedFolder) {
  // Files of others in the module's folder stay.
  QDir().mkpath(Data() + QStringLiteral("/ColorModule"));
  QFile foreign(Data() + QStringLiteral("/ColorModule/notes.txt"));
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  foreign.write("mine");
  foreign.close();
  TwoLayers();
  Save();
  Save();
  EXPECT_TRUE(window->LastProjectSaveOk());
  EXPECT_TRUE(QFileInfo::exists(foreign.fileName()));
  // These are notes.txt and ColorModule.ini; no third file may remain after two saves.
  EXPECT_EQ(QDir(Data() + QStringLiteral("/ColorModule")).entryList(QDir::Files).size(), 2);

  // A link in place of the folder: what it points to is left alone.
  QTemporaryDir elsewhere;
  QFile kept(elsewhere.filePath(QStringLiteral("keep.txt")));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();
  QDir(Data() + QStringLiteral("/ColorModule")).removeRecursively();
  ASSERT_TRUE(QFile::link(elsewhere.path(), Data() + QStringLiteral("/ColorModule")));
  // The save must put a real folder in place of the link. Writing through the link would place
  // ColorModule.ini in the other folder, and clearing through it would delete keep.txt.
  Save();
  EXPECT_TRUE(window->LastProjectSaveOk());
  EXPECT_FALSE(QFileInfo(Data() + QStringLiteral("/ColorModule")).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(ModuleFile()));
  EXPECT_TRUE(QFileInfo::exists(kept.fileName()));
  EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("ColorModule.ini"))));
}

// A plain file with the folder's name makes creating the folder fail. The failed save shows one
// message and turns LastProjectSaveOk false; the result belongs to the latest save, so the next
// good one turns it true again.
TEST_F(ColorModuleFiles, AModuleFolderThatCannotBeMadeIsReported) {
  QFile blocker(Data() + QStringLiteral("/ColorModule"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  TwoLayers();
  const auto records = RunRecordingModals([&] { Save(); });
  EXPECT_FALSE(window->LastProjectSaveOk());
  ASSERT_EQ(records.size(), 1);
  EXPECT_TRUE(records.first().text.contains(QStringLiteral("ColorModule")));
  // The next save that can write is fine again.
  QFile::remove(blocker.fileName());
  Save();
  EXPECT_TRUE(window->LastProjectSaveOk());
}

// During a project save the data folder carries the suffix .lmvSaving. The message has to show the
// final path, Trip.data/ColorModule/ColorModule.ini, because the staging name is not the one the
// user knows, and it ends with the system's own error text.
TEST_F(ColorModuleFiles, AFullDiskNamesTheProjectsFileAndTheSystemsReason) {
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  // A project save writes its data folder into a staging folder beside it.
  const QString staged = disk.folder() + QStringLiteral("/Trip.data.lmvSaving");
  // The folders must exist before the disk is filled, so that writing the file fails and not
  // creating its folder.
  ASSERT_TRUE(QDir().mkpath(staged + QStringLiteral("/ColorModule")));
  disk.fill();
  TwoLayers();
  QSettings project(dir.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
  const auto records = RunRecordingModals([&] { window->SaveProject(project, staged); });
  EXPECT_FALSE(window->LastProjectSaveOk());
  ASSERT_EQ(records.size(), 1);
  EXPECT_TRUE(records.first().text.endsWith(QStringLiteral("\n") + disk.folder() +
                                            QStringLiteral("/Trip.data/ColorModule/ColorModule.ini: No space left on "
                                                           "device")))
      << records.first().text.toStdString();
  EXPECT_FALSE(records.first().text.contains(QStringLiteral("lmvSaving")));
}

TEST_F(ColorModuleFiles, LayerSetsRoundTripAndOtherVersionsChangeNothing) {
  const QString set = dir.filePath(QStringLiteral("Meine Layer.cml"));
  QString start;
  // Answers in place of the file dialog and notes the proposed start path. It holds references to
  // locals of this test, so it must not be called once the test body has ended; the fixture's
  // destructor removes it.
  ColorModule::CColorControls::SetFileDialog([&](QWidget *, bool, const QString &, const QString &from, const QString &) {
    start = from;
    return set;
  });
  TwoLayers();
  RunRecordingModals([&] { List()->OnSaveLayerSettings(); });
  EXPECT_TRUE(start.endsWith(QStringLiteral("/Meine Layer")));
  ASSERT_TRUE(QFileInfo::exists(set));
  EXPECT_EQ(QFileInfo(set).permissions() & QFileDevice::ReadOwner, QFileDevice::ReadOwner);

  window->Clear();
  RunRecordingModals([&] { List()->OnLoadLayerSettings(); });
  ASSERT_EQ(List()->LayerCount(), 2);
  EXPECT_TRUE(Layer(1)->Data().m_bInverted);

  // Changes the version alone: WriteIni keeps the other keys, so the file still holds two complete
  // layers and the version is the one reason to refuse it.
  WriteIni(set, [](QSettings &s) { s.setValue(QStringLiteral("VersionMajor"), 2); });
  const auto records = RunRecordingModals([&] { List()->OnLoadLayerSettings(); }, ClickButton(QStringLiteral("Ja")));
  // The question before loading is the one box shown; another version is refused without a message
  // of its own.
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records.first().title, QStringLiteral("Layer laden"));
  EXPECT_EQ(List()->LayerCount(), 2);
  EXPECT_TRUE(Layer(1)->Data().m_bInverted);
}

TEST_F(ColorModuleFiles, UnreadableAndUnwritableLayerSetsAreReported) {
  TwoLayers();
  QString target = dir.filePath(QStringLiteral("no/such/folder/set.cml"));
  ColorModule::CColorControls::SetFileDialog(
      [&](QWidget *, bool, const QString &, const QString &, const QString &) { return target; });
  auto records = RunRecordingModals([&] { List()->OnSaveLayerSettings(); });
  ASSERT_EQ(records.size(), 1);
  EXPECT_TRUE(records.first().text.contains(QStringLiteral("set.cml")));

  // A huge file is refused before it is parsed; the layers stay.
  target = dir.filePath(QStringLiteral("huge.cml"));
  QFile huge(target);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // A valid first line, then padding up to 8 MiB, so the size and not the version leads to the
  // refusal.
  huge.write("VersionMajor=1\n");
  huge.resize(8 << 20);
  huge.close();
  records = RunRecordingModals([&] { List()->OnLoadLayerSettings(); }, ClickButton(QStringLiteral("Ja")));
  // First the question, then the message that names the file.
  ASSERT_EQ(records.size(), 2);
  EXPECT_TRUE(records.last().text.contains(QStringLiteral("huge.cml")));
  EXPECT_EQ(List()->LayerCount(), 2);
}

TEST_F(ColorModuleFiles, AnEmptyListWritesNoGroupsAndAnEmptyAnswerCancels) {
  const QString set = dir.filePath(QStringLiteral("empty.cml"));
  EXPECT_TRUE(List()->SaveLayerSet(set));
  QSettings file(set, QSettings::IniFormat);
  EXPECT_EQ(file.value(QStringLiteral("Layer")).toInt(), 0);
  EXPECT_TRUE(file.childGroups().isEmpty());
  ColorModule::CColorControls::SetFileDialog(
      [](QWidget *, bool, const QString &, const QString &, const QString &) { return QString(); });
  TwoLayers();
  // The question appears even though no file is chosen, so one box is expected; the layers must
  // stay although it was answered with Ja.
  EXPECT_TRUE(RunRecordingModals([&] { List()->OnLoadLayerSettings(); }, ClickButton(QStringLiteral("Ja"))).size() == 1);
  EXPECT_EQ(List()->LayerCount(), 2);
}

// A view with the three zoom slots, as the painter's and the colour module's views have.
class ZoomView : public QWidget {
  Q_OBJECT
 public:
  // These count the calls, so a test can see which slot a shortcut reached. As the class uses
  // Q_OBJECT in a .cpp file, the .moc include at the end is needed.
  int in = 0, out = 0, actual = 0;
 public slots:
  void OnZoomIn() { ++in; }
  void OnZoomOut() { ++out; }
  void OnZoom1To1() { ++actual; }
};

// The return value counts the shortcuts made, one for each zoom command with a key in the current
// group. SelectivePainter has two of the three; its missing zoomOut is not taken from ColorModule,
// which has just that one.
TEST_F(ColorModuleFiles, ZoomShortcutsComeFromTheCurrentGroup) {
  const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
  WriteIni(path, [](QSettings &s) {
    s.setValue(QStringLiteral("SelectivePainter/zoomIn"), QStringLiteral("Ctrl+I"));
    s.setValue(QStringLiteral("SelectivePainter/zoom1To1"), QStringLiteral("Ctrl+1"));
    s.setValue(QStringLiteral("ColorModule/zoomOut"), QStringLiteral("Ctrl+O"));
  });
  ShortcutSettings settings(path);
  ZoomView view;
  EXPECT_EQ(RegisterZoomShortcuts(&view, nullptr), 0);
  settings.setGroup(QStringLiteral("SelectivePainter"));
  EXPECT_EQ(RegisterZoomShortcuts(&view, &settings), 2);
  // Emitting activated runs the connected slot without a real key press or a focused window.
  for (QShortcut *s : view.findChildren<QShortcut *>()) emit s->activated();
  EXPECT_EQ(view.in, 1);
  EXPECT_EQ(view.out, 0);
  EXPECT_EQ(view.actual, 1);
  settings.setGroup(QStringLiteral("ColorModule"));
  ZoomView second;
  EXPECT_EQ(RegisterZoomShortcuts(&second, &settings), 1);
}

TEST_F(ColorModuleFiles, WithoutAMainWindowTheDialogsStartNowhere) {
  // Starts filled, so an empty result shows that the call cleared it.
  QString path = QStringLiteral("x");
  GetSettingsDialogPath(path);
  EXPECT_TRUE(path.isEmpty());
}

}  // namespace
}  // namespace ColorModuleTest

#include "color_module_files_test.moc"
