// Every module opens from where a photographer looks for it: the selective
// painter from an exposure box (through its transfer window) and from the
// post-processing panel, the colour module from its launcher. Each entry
// point is clicked like a user does and the window that comes up is noted.

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <functional>

#include "services/global_options.h"
#include "engine/pipeline/post_processing.h"
#include "gui/kit/push_buttons.h"
#include "gui/panels/dock_standins.h"
#include "gui/panels/exposure_group_box.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "modules/colormodule/color_module.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/transfer_window.h"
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
  // Clicks and returns the windows that came up, in order; each is closed
  // again.
  QList<QWidget *> windowsOpenedBy(const std::function<void()> &click) {
    QList<QWidget *> shown;
    std::function<void(QWidget *)> note;
    note = [&shown, &note](QWidget *modal) {
      if (modal->isVisible()) shown << modal;
      // A window that leads on to the next (the transfer window to the
      // painter) is answered too.
      if (shown.size() < 3) MainWindowTest::AnswerNextModal(note);
    };
    MainWindowTest::AnswerNextModal(note);
    click();
    return shown;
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
  QWidget *painter = window->m_pSelectivePainter;
  QWidget *transfer = window->m_pSelectivePainter->Transfer();
  QWidget *colour = window->m_pColorModule;

  struct Case {
    const char *name;
    QPushButton *button;
    QWidget *expected;
  };
  HDRExposureGroupBox *box = window->m_pExposureSeriesDock->groupBox(0);
  const Case cases[] = {
      {"post-processing panel: open the painter", dock->m_pSelectivePainterOpenButton, painter},
      {"post-processing panel: hand the image over", dock->m_pSelectivePainterTransferImageButton, transfer},
      {"exposure box: hand the image over", box->m_pTransferImageButton, transfer},
      {"exposure box: hand the mask over", box->m_pTransferMaskButton, transfer},
      {"colour module launcher", dock->m_pColorModuleOpenButton, colour},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.button, nullptr);
    EXPECT_TRUE(c.button->isEnabled());
    const QList<QWidget *> shown = windowsOpenedBy([&] { c.button->click(); });
    ASSERT_FALSE(shown.isEmpty()) << "nothing opened";
    EXPECT_EQ(shown.first(), c.expected) << shown.first()->metaObject()->className();
  }
}

}  // namespace
