// Every module opens from where a photographer looks for it: the selective
// painter from an exposure box and from the post-processing panel (its own
// button and its transfer window), the colour module from its launcher. Each entry
// point is clicked like a user does and the window that comes up is noted.

#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/exposure_group_box.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/push_buttons.h"
#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/color_layer.h"
#include "modules/colormodule/color_module.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/transfer_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

using ProjectTest::ProjectFixture;

class ModuleEntryPoints : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreview = CGlobalOptions::instance()->previewMode.load();
    keptRealtime = CGlobalOptions::instance()->realtimeMode.load();
    CGlobalOptions::instance()->previewMode = true;
    CGlobalOptions::instance()->realtimeMode = true;
  }
  void TearDown() override {
    window->m_pCurrentPostProcessing = nullptr;
    CGlobalOptions::instance()->previewMode = keptPreview;
    CGlobalOptions::instance()->realtimeMode = keptRealtime;
    ProjectFixture::TearDown();
  }
  // Clicks and returns the first window that came up (closed again; the
  // painter behind a transfer window does not open then).
  // The class of the window is kept too, since a message box that came up
  // instead is gone afterwards.
  QWidget *windowOpenedBy(QPushButton *button, QString *className) {
    auto shown = std::make_shared<std::pair<QWidget *, QString>>(nullptr, QString());
    MainWindowTest::AnswerNextModal([shown](QWidget *modal) {
      if (!modal->isVisible()) return;
      shown->first = modal;
      shown->second = QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(" \"") +
                      modal->windowTitle() + QStringLiteral("\"");
      if (auto *box = qobject_cast<QMessageBox *>(modal)) shown->second += QStringLiteral(": ") + box->text();
    });
    button->click();
    MainWindowTest::DropPendingAnswers();
    *className = shown->second;
    return shown->first;
  }
  bool keptPreview = true, keptRealtime = true;
};

TEST_F(ModuleEntryPoints, EachEntryPointShowsItsWindow) {
  AddSeries(3, 160, 120);
  window->show();
  CPostProcessing stack;
  window->updatePostProcessing(&stack, nullptr);
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  dock->show();
  QWidget *transfer = window->m_pSelectivePainter->Transfer();
  QWidget *colour = window->m_pColorModule;

  struct Case {
    const char *name;
    QPushButton *button;
    QWidget *expected;
  };
  HDRExposureGroupBox *box = window->m_pExposureSeriesDock->groupBox(0);
  const Case cases[] = {
      {"post-processing panel: open the painter", dock->m_pSelectivePainterOpenButton, window->m_pSelectivePainter},
      {"post-processing panel: hand the image over", dock->m_pSelectivePainterTransferImageButton, transfer},
      {"exposure box: hand the image over", box->m_pTransferImageButton, transfer},
      {"exposure box: hand the mask over", box->m_pTransferMaskButton, transfer},
      {"colour module launcher", dock->m_pColorModuleOpenButton, colour},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.button, nullptr);
    EXPECT_TRUE(c.button->isEnabled());
    QString className;
    QWidget *shown = windowOpenedBy(c.button, &className);
    ASSERT_NE(shown, nullptr) << "nothing opened";
    EXPECT_EQ(shown, c.expected) << className.toStdString();
  }
}

// Each module window comes up active over the main window, also Local
// Adjustments, which opens after the full-size recompute it starts with (its
// progress window closing just before it shows).
TEST_F(ModuleEntryPoints, ModuleWindowsComeUpActiveAfterTheirRecompute) {
  AddSeries(3, 160, 120);
  window->show();
  window->operatorUpdatedForced();
  CPostProcessing stack;
  window->updatePostProcessing(&stack, nullptr);
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  dock->show();
  window->m_pExposureSeriesDock->hide();
  window->activateWindow();
  QCoreApplication::processEvents();

  struct Case {
    const char *name;
    QPushButton *button;
    QWidget *module;
  };
  const Case cases[] = {
      {"colour module", dock->m_pColorModuleOpenButton, window->m_pColorModule},
      {"Local Adjustments", dock->m_pSelectivePainterOpenButton, window->m_pSelectivePainter},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    bool opened = false, active = false;
    QString activeName;
    MainWindowTest::AnswerNextModal([&](QWidget *modal) {
      if (modal != c.module) return;
      opened = true;
      active = QTest::qWaitFor([&] { return modal->isActiveWindow(); }, 2000);
      QWidget *now = QApplication::activeWindow();
      activeName = now != nullptr ? QString::fromLatin1(now->metaObject()->className()) : QStringLiteral("none");
      const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
      if (!folder.isEmpty())
        modal->grab().save(folder + QStringLiteral("/module_") + QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')) +
                           QStringLiteral(".png"));
    });
    c.button->click();
    MainWindowTest::DropPendingAnswers();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(active) << "came up behind; active: " << activeName.toStdString();
  }
}

// What the colour module changed is in the main picture as soon as it
// closes, and stays there when Local Adjustments opens and closes after it
// (which switches the colour module off for its own full-size picture).
TEST_F(ModuleEntryPoints, TheColourModulesResultStaysInTheMainPicture) {
  AddSeries(3, 160, 120);
  window->show();
  window->operatorUpdatedForced();
  // The stack shown is the selected preset's, as after every merge.
  window->m_pPresetsDockWidget->restartPreviews();
  ASSERT_NE(window->m_pCurrentPostProcessing, nullptr);
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  dock->show();
  window->m_pExposureSeriesDock->hide();
  QCoreApplication::processEvents();
  auto picture = [&] {
    int width = 0, height = 0;
    const unsigned short *image = window->getPostProcessingResult(width, height);
    if (image == nullptr) return std::string();
    const QByteArray bytes(reinterpret_cast<const char *>(image), static_cast<qsizetype>(width) * height * 6);
    return std::to_string(width) + "x" + std::to_string(height) + " " +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
  };
  // What the photographer sees: the preview's picture.
  auto shown = [&] {
    QTest::qWait(50);
    const QImage image = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    return QCryptographicHash::hash(
               QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()),
               QCryptographicHash::Sha1)
        .toHex()
        .toStdString();
  };
  const std::string plain = picture(), plainShown = shown();
  ASSERT_FALSE(plain.empty());

  // One layer turns the picture's own colour (taken from its middle) to
  // the opposite hue.
  CColorModule *module = window->m_pColorModule;
  bool opened = false;
  MainWindowTest::AnswerNextModal([&](QWidget *modal) {
    if (modal != module) return;
    opened = true;
    ColorModule::CColorControls *layers = module->ColorControls();
    layers->OnAddLayer();
    ColorModule::CColorLayer *layer = layers->Layer(0);
    int width = 0, height = 0;
    const unsigned short *image = window->getPostProcessingResult(width, height);
    ASSERT_NE(image, nullptr);
    const unsigned short *middle = image + (static_cast<size_t>(height / 2) * width + width / 2) * 3;
    const QColor colour = QColor::fromRgba64(middle[0], middle[1], middle[2]);
    layer->OnPickSrcColor(true);
    layers->OnSetSrcColor(colour, QPointF(0.5, 0.5));
    layer->Data().m_fDstHue = static_cast<float>(std::fmod(colour.hueF() + 0.5, 1.0));
    layer->Data().m_fDstSat = 1.0f;
    layer->Send(115);
  });
  dock->m_pColorModuleOpenButton->click();
  MainWindowTest::DropPendingAnswers();
  ASSERT_TRUE(opened);
  const std::string coloured = picture(), colouredShown = shown();
  EXPECT_NE(coloured, plain) << "the colour module's change is not in the main picture after it closed";
  EXPECT_NE(colouredShown, plainShown) << "the colour module's change is not shown after it closed";

  bool painted = false;
  MainWindowTest::AnswerNextModal([&](QWidget *modal) { painted = modal == window->m_pSelectivePainter; });
  dock->m_pSelectivePainterOpenButton->click();
  MainWindowTest::DropPendingAnswers();
  ASSERT_TRUE(painted);
  EXPECT_EQ(picture(), coloured) << "Local Adjustments took the colour module's change away";
  EXPECT_EQ(shown(), colouredShown) << "Local Adjustments took the colour module's change off the screen";
  EXPECT_TRUE(dock->m_pColorModuleActiveButton->isChecked());
}

}  // namespace
