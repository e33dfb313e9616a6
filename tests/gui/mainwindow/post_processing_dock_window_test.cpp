// The post-processing dock in the main window: the stack the window shows
// is the one the dock edits, an operator added from the catalogue changes
// the result, and the window with the dock renders to PNG (into
// LMV_RENDER_DIR when set) so it can be looked at.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>

#include <vector>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/main_window_docks.h"
#include "kit/hdr_slider.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

using ProjectTest::ProjectFixture;

class DockInWindow : public ProjectFixture {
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
  static std::vector<unsigned short> result() {
    const QSize size = CPostProcessing::GetResultSize();
    const unsigned short *buffer = CPostProcessing::GetResultBuffer();
    if (!buffer) return {};
    return std::vector<unsigned short>(buffer, buffer + size.width() * size.height() * 3);
  }
  bool keptPreview = true, keptRealtime = true;
};

TEST_F(DockInWindow, AnOperatorAddedInTheDockChangesTheResultAndRendersToPng) {
  AddSeries(3, 320, 240);
  window->show();
  CPostProcessing stack;
  stack.setDisplayName(QStringLiteral("Natürlich"));
  window->updatePostProcessing(&stack, nullptr);
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  ASSERT_EQ(dock->currentPostProcessing(), &stack);
  EXPECT_EQ(dock->plainTitle(), QStringLiteral("Expertenmodus: Natürlich"));
  const std::vector<unsigned short> before = result();
  ASSERT_FALSE(before.empty());

  HDRPostProcessingDockPanel *panel = dock->panel();
  const int k = panel->m_kernelNames.indexOf(QStringLiteral("MP_calcPixelmanualbwpoint"));
  ASSERT_GE(k, 0);
  panel->addNewOperator(panel->m_catalogueItems[k]);
  ASSERT_EQ(stack.m_vOperators.size(), 1);
  EXPECT_EQ(panel->m_pStackList->count(), 1);
  // Moving the first slider far enough reruns the stack with the new value.
  const SOperatorPage &page = panel->operatorPage(k);
  ASSERT_FALSE(page.sliders.isEmpty());
  page.sliders[0]->setValueRel(page.sliders[0]->valueRel() > 0.5f ? 0.05f : 0.95f);
  emit page.sliders[0]->valueUpdated();
  EXPECT_NE(result(), before);

  window->resize(1600, 1000);
  dock->show();
  QTest::qWait(50);
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = dir.path();
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/main_window_post_processing_dock.png");
  EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
  // The dock's operator part: applied list and the page of the new operator.
  const QString stackPath = folder + QStringLiteral("/post_processing_dock_stack.png");
  EXPECT_TRUE(panel->m_pStackGroup->grab().save(stackPath)) << stackPath.toStdString();
}

}  // namespace
