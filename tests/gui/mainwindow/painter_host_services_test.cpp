// The selective painter inside the main window, with nothing standing in for
// its outside services: it works on the window's picture, its composite
// section loads a picture through the file dialog, remembers the folder in
// the window, tells why a picture could not be loaded and saves the slot's
// picture through the window's composing-image save; its AI mask commands
// reach the window's networks, and its brush file buttons ask through the
// window's folders and safety option.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <functional>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "model/exposure_series.h"
#include "gui/panels/options_window.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/paint_param.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using D = CSePa_MaskDescription;
using MainWindowTest::ClickButton;
using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

// Picks `path` in the next file dialog.
std::function<void(QWidget *)> ChooseFile(const QString &path) {
  return [path](QWidget *dialog) {
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
      files->selectFile(path);
      static_cast<QDialog *>(files)->accept();  // the file dialog checks the choice first
    }
  };
}

// Answers a message box with the button of that text and a file dialog with
// `path`; records the file dialog's title, folder and proposed file.
struct FileAnswer {
  QString button;
  QString path;
  QString title, folder, proposed;
  int fileDialogs = 0;
  void operator()(QWidget *dialog) {
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
      ++fileDialogs;
      title = files->windowTitle();
      folder = files->directory().absolutePath();
      proposed = files->selectedFiles().value(0);
      files->selectFile(path);
      static_cast<QDialog *>(files)->accept();
      return;
    }
    ClickButton(button)(dialog);
  }
};

class PainterHostServices : public ProjectTest::ProjectFixture {
 protected:
  void TearDown() override {
    MP_UI_ReleaseAIBuffer(100);
    MP_UI_ReleaseAIBuffer(101);
    CGlobalOptions::instance()->previewMode = true;
    ProjectFixture::TearDown();
  }
  CSelectivePainter *Painter() const { return window->m_pSelectivePainter; }
  // Opens the painter on the first composite mask; `during` acts on it.
  void OpenComposite(const std::function<void()> &during) { Open(D(D::eCOMPOSITE, 100), during); }
  void Open(const D &mask, const std::function<void()> &during) {
    bool shown = false;
    RunRecordingModals([&] { shown = Painter()->Show(-1, mask); },
                       [&](QWidget *dialog) {
                         if (dialog != Painter() || !dialog->isVisible()) return;
                         during();
                         Painter()->OnClose();
                       });
    EXPECT_TRUE(shown);
  }
};

TEST_F(PainterHostServices, TheCompositeSectionUsesTheWindowsDialogsAndSave) {
  AddSeries(3, 120, 80);
  // The window's current picture is the painter's.
  int width = 0, height = 0;
  const unsigned short *current = window->getCurrentImage(width, height);
  ASSERT_NE(current, nullptr);
  const SSePa_PainterImage picture = Painter()->CurrentImage();
  EXPECT_EQ(picture.pixels, current);
  EXPECT_EQ(picture.width, width);
  EXPECT_EQ(picture.height, height);

  QDir(dir.path()).mkdir(QStringLiteral("pictures"));
  const QString good = scratch(QStringLiteral("pictures/sky.png"));
  QImage sky(40, 30, QImage::Format_RGB32);
  sky.fill(qRgb(40, 90, 200));
  ASSERT_TRUE(sky.save(good));
  const QString broken = scratch(QStringLiteral("pictures/broken.jpg"));
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }

  bool loaded = true, loadedGood = false;
  QList<ModalRecord> failed, saved;
  OpenComposite([&] {
    CSePa_MaskControls *panel = Painter()->MaskControls();
    failed = RunRecordingModals([&] { loaded = panel->LoadImage(dir.path(), true); }, ChooseFile(broken));
    RunRecordingModals([&] { loadedGood = panel->LoadImage(dir.path(), true); }, ChooseFile(good));
    saved = RunRecordingModals([&] { panel->COM_OnImageSave(); }, ClickButton(QStringLiteral("Abbrechen")));
  });

  // The broken file: the file dialog first, and at the end the reason on
  // screen (the painter itself comes up again between them).
  EXPECT_FALSE(loaded);
  ASSERT_GE(failed.size(), 2);
  EXPECT_EQ(failed.front().title, QStringLiteral("Bild einladen"));
  EXPECT_EQ(failed.back().title, QStringLiteral("Composingbild laden"));
  EXPECT_TRUE(failed.back().text.contains(QStringLiteral("broken.jpg"))) << failed.back().text.toStdString();
  // The good one is loaded and its folder remembered by the window.
  EXPECT_TRUE(loadedGood);
  EXPECT_EQ(window->getLastDialogPath(QStringLiteral("lastDialogPath")), scratch(QStringLiteral("pictures")));
  // Saving goes through the window's composing-image save and its warning.
  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(saved[0].text, QStringLiteral("Composingbild speichern"));
}

// The sky and depth commands of the mask panel ask the window's own choice
// box; a cancel leaves the mask as it was, a choice fills it from the
// window's networks over the whole 16-bit range and marks it painted.
TEST_F(PainterHostServices, TheAIMaskCommandsReachTheWindowsNetworks) {
  NeuralTest::Load(101, NeuralTest::MakeTiny(0.4f));
  NeuralTest::Load(100, NeuralTest::MakeTiny(0.9f));
  CExposureSeries *series = AddSeries(3, 120, 80);
  CGlobalOptions::instance()->previewMode = false;
  // A ramp from dark to bright across the merged picture.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x)
      for (int c = 0; c < 3; ++c)
        series->Image[(static_cast<size_t>(y) * 120 + x) * 3 + c] = static_cast<unsigned short>(x * 60000 / 119);
  const struct {
    const char *name;
    void (CSePa_MaskControls::*command)();
    const char *question, *choice;
  } cases[] = {
      {"sky", &CSePa_MaskControls::OnAIMaskSky, "KI Himmel Konturenschärfe Auswahl", "Ausgewogen"},
      {"depth", &CSePa_MaskControls::OnAIMaskDepthmap, "KI Depthmap Weichheit Auswahl", "Weich"},
  };
  Open(D(D::eSTANDARD, 1), [&] {
    CSePa_MaskContainer *masks = Painter()->Masks();
    CSePa_MaskControls *panel = Painter()->MaskControls();
    for (const auto &c : cases) {
      SCOPED_TRACE(c.name);
      masks->OnSelectMask(D(D::eSTANDARD, c.command == &CSePa_MaskControls::OnAIMaskSky ? 1 : 2));
      TSePa_MaskBuffer &mask = masks->GetMaskBuffer(masks->Selected());
      ASSERT_EQ(mask.Size(), QSize(120, 80));
      const size_t n = 120 * 80;
      std::fill_n(mask.Pixels(), n, static_cast<unsigned short>(7));
      const auto cancelled =
          RunRecordingModals([&] { (panel->*c.command)(); }, ClickButton(QStringLiteral("Abbrechen")));
      ASSERT_EQ(cancelled.size(), 1);
      EXPECT_EQ(cancelled[0].text, QString::fromUtf8(c.question));
      EXPECT_TRUE(std::all_of(mask.Pixels(), mask.Pixels() + n, [](unsigned short v) { return v == 7; }));
      EXPECT_FALSE(mask.IsOccupied());

      const auto chosen = RunRecordingModals([&] { (panel->*c.command)(); }, ClickButton(QString::fromUtf8(c.choice)));
      ASSERT_GE(chosen.size(), 1);
      EXPECT_EQ(chosen[0].text, QString::fromUtf8(c.question));
      const auto [lo, hi] = std::minmax_element(mask.Pixels(), mask.Pixels() + n);
      EXPECT_LT(*lo, 2000);
      EXPECT_GE(*hi, 65000);
      EXPECT_TRUE(mask.IsOccupied());
      EXPECT_TRUE(mask.Param().bActive);
    }
  });
}

// The brush file buttons of the painter inside the window: saving proposes
// "Meine Pinsel Einstellungen" in the window's dialog folder and writes the
// selected slot's brush with its version; loading asks first (only while the
// options' safety question is on), reads the file into the now selected slot
// and leaves its folder with the window.
TEST_F(PainterHostServices, TheBrushFileButtonsSaveAndLoadThroughTheWindow) {
  AddSeries(3, 120, 80);
  QDir(dir.path()).mkdir(QStringLiteral("brushes"));
  const QString folder = scratch(QStringLiteral("brushes"));
  window->setLastDialogPath(folder + QStringLiteral("/any.tif"), QStringLiteral("lastDialogPath"), true);
  const QString file = folder + QStringLiteral("/soft.spb");
  QCheckBox *safety = g_pOptionsWindow->m_pAutoSafeBoxCheckBox;
  ASSERT_NE(safety, nullptr);
  const bool safetyBefore = safety->isChecked();

  FileAnswer save, load, loadUnasked;
  save.path = load.path = loadUnasked.path = file;
  load.button = QStringLiteral("Ja");
  QList<ModalRecord> saveRecords, loadRecords, unaskedRecords;
  float loadedSoftness = 0.0f, unaskedSoftness = 0.0f;
  int softnessSlider = -1;
  Open(D(D::eSTANDARD, 2), [&] {
    CSePa_PaintControls *controls = Painter()->PaintControls();
    const auto button = [&](const char *tooltip) -> GUI::CPushButton * {
      for (GUI::CPushButton *b : controls->findChildren<GUI::CPushButton *>())
        if (b->toolTip().contains(QLatin1String(tooltip))) return b;
      return nullptr;
    };
    GUI::CPushButton *saveButton = button("Save Brush Settings");
    GUI::CPushButton *loadButton = button("Load Brush Settings");
    ASSERT_NE(saveButton, nullptr);
    ASSERT_NE(loadButton, nullptr);
    controls->SelectedPaintParam()->current.m_fSoftnessRel = 0.125f;
    saveRecords = RunRecordingModals([&] { saveButton->click(); }, std::ref(save));

    // Another slot takes the file.
    Painter()->Masks()->OnSelectMask(D(D::eSTANDARD, 3));
    controls->UpdateControls();
    safety->setChecked(true);
    loadRecords = RunRecordingModals([&] { loadButton->click(); }, std::ref(load));
    loadedSoftness = controls->SelectedPaintParam()->current.m_fSoftnessRel;
    softnessSlider = controls->SoftnessSlider()->Value();

    Painter()->Masks()->OnSelectMask(D(D::eSTANDARD, 4));
    controls->UpdateControls();
    safety->setChecked(false);
    unaskedRecords = RunRecordingModals([&] { loadButton->click(); }, std::ref(loadUnasked));
    unaskedSoftness = controls->SelectedPaintParam()->current.m_fSoftnessRel;
  });
  safety->setChecked(safetyBefore);

  // Saving: one file dialog, no question.
  ASSERT_EQ(saveRecords.size(), 1);
  EXPECT_EQ(save.fileDialogs, 1);
  EXPECT_EQ(save.title, QStringLiteral("Pinsel Einstellungen speichern"));
  EXPECT_EQ(save.folder, folder);
  EXPECT_EQ(QFileInfo(save.proposed).fileName(), QStringLiteral("Meine Pinsel Einstellungen"));
  QSettings written(file, QSettings::IniFormat);
  EXPECT_EQ(written.value(QStringLiteral("VersionMajor")).toInt(), 2);
  EXPECT_EQ(written.value(QStringLiteral("VersionMinor")).toInt(), 1);
  EXPECT_FLOAT_EQ(written.value(QStringLiteral("PaintParam_User/m_fSoftnessRel")).toFloat(), 0.125f);

  // Loading: the question, then the file dialog in the same folder.
  ASSERT_EQ(loadRecords.size(), 2);
  EXPECT_EQ(loadRecords[0].title, QStringLiteral("Pinsel Einstellungen"));
  EXPECT_EQ(loadRecords[0].text, QStringLiteral("Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?"));
  EXPECT_EQ(loadRecords[1].title, QStringLiteral("Pinsel Einstellungen einladen"));
  EXPECT_EQ(load.folder, folder);
  EXPECT_FLOAT_EQ(loadedSoftness, 0.125f);
  EXPECT_EQ(softnessSlider, 13);
  EXPECT_EQ(window->getLastDialogPath(QStringLiteral("lastDialogPath")), folder);
  // Without the safety question only the file dialog comes.
  ASSERT_EQ(unaskedRecords.size(), 1);
  EXPECT_EQ(loadUnasked.fileDialogs, 1);
  EXPECT_FLOAT_EQ(unaskedSoftness, 0.125f);
}

}  // namespace
