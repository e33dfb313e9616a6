// The selective painter inside the main window, with nothing standing in for
// its outside services: it works on the window's picture, its composite
// section loads a picture through the file dialog, remembers the folder in
// the window, tells why a picture could not be loaded and saves the slot's
// picture through the window's composing-image save.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <functional>

#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/selective_painter.h"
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

class PainterHostServices : public ProjectTest::ProjectFixture {
 protected:
  CSelectivePainter *Painter() const { return window->m_pSelectivePainter; }
  // Opens the painter on the first composite mask; `during` acts on it.
  void OpenComposite(const std::function<void()> &during) {
    bool shown = false;
    RunRecordingModals([&] { shown = Painter()->Show(-1, D(D::eCOMPOSITE, 100)); },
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

}  // namespace
