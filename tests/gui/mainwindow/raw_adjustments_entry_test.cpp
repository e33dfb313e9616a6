// The RAW adjustment window from the Extras menu: the entry waits for a
// loaded series, has its line in the shortcut reference (its key in the
// shipped shortcut file is checked with the others there), and opens the window over the series with the preset
// previews paused meanwhile. With LMV_RENDER_DIR set the window is saved as
// a picture there:
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='RawAdjustmentsEntry.*'

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/panels/presets/presets_dock.h"
#include "modules/raw/raw_module.h"
#include "modules/viewers/shortcut_window.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

class RawAdjustmentsEntry : public ProjectTest::ProjectFixture {};

TEST_F(RawAdjustmentsEntry, TheExtrasEntryOpensTheRawWindowOverALoadedSeries) {
  QAction *entry = window->rawModuleAct;
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(window->extrasMenu->actions().contains(entry));
  EXPECT_EQ(entry->text(), QStringLiteral("RAW-Anpassungen..."));
  int count = 0;
  const HDRShortcutWindow::SCategoryEntry *entries = HDRShortcutWindow::categoryEntries(&count);
  bool listed = false;
  for (int i = 0; i < count; ++i)
    listed |= QLatin1String(entries[i].group) == QLatin1String("Menu") &&
              QLatin1String(entries[i].action) == QLatin1String("rawModuleAct");
  EXPECT_TRUE(listed);
  // Nothing to adjust yet.
  EXPECT_FALSE(entry->isEnabled());

  AddSeries(3, 160, 120);
  ASSERT_TRUE(entry->isEnabled());
  window->m_pOptionsWindow->m_pAutoUndoRAWCheckBox->setChecked(true);
  window->show();
  window->postProcessingAct->trigger();
  ASSERT_TRUE(window->postProcessingAct->isChecked());
  HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
  const int stops = presets->stopPreviewsCalls, restarts = presets->restartPreviewsCalls;
  const int undoBefore = window->undoLevel();
  const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  const QList<ModalRecord> shown = RunRecordingModals([&] { entry->trigger(); }, [&](QWidget *modal) {
    if (folder.isEmpty() || modal != window->m_pRawModule) return;
    QDir().mkpath(folder);
    QTest::qWait(50);
    modal->grab().save(folder + QStringLiteral("/raw_adjustments_from_menu.png"));
  });
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.first().dialog, window->m_pRawModule);
  // An undo point first, the previews paused while the window was open and started again.
  EXPECT_EQ(window->undoLevel(), undoBefore + 1);
  EXPECT_GT(presets->stopPreviewsCalls, stops);
  EXPECT_EQ(presets->restartPreviewsCalls, restarts + 1);
  window->m_pOptionsWindow->m_pAutoUndoRAWCheckBox->setChecked(false);
  window->hide();
}

}  // namespace
