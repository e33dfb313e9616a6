/*
 * Builds the window and preview under a screen scope that must already be in place and stay until
 * the window is gone, which SetUp and TearDown see to by their order. Tests that change the width
 * replace the scope and call Build again. The bar, preview, area and label pointers belong to the
 * current window and are stale after the next Build or TearDown.
 */
#pragma once
// A bare main window at a chosen screen width holding the image preview as
// its central widget, with the two tool bars the preview fills.

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolBar>

#include <memory>

#include "engine/core/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "kit/style_sheets.h"
#include "services/global_options.h"
#include "tests/kit/screen_width_fixture.h"

namespace PreviewTest {

class PreviewFixture : public ::testing::Test {
 protected:
  explicit PreviewFixture(int screenWidth = 1920) : m_screenWidth(screenWidth) {}
  void SetUp() override {
    screen = std::make_unique<ScreenWidthScope>(m_screenWidth);
    GUI::InitKitResources();
    GUI::InitIconTheme();
    CGlobalOptions::instance()->previewMode = true;
    CGlobalOptions::instance()->realtimeMode = true;
    Build();
  }
  void TearDown() override {
    window.reset();
    screen.reset();
  }
  // The window with its bars and the preview; the view gets the given size.
  void Build(QSize view = QSize(1000, 600)) {
    // Without this reset the assignment below would create the second window while the first still
    // exists.
    window.reset();
    window = std::make_unique<HDRMainWindow>();
    window->saveProjectAct = new QAction(window.get());
    // Starts disabled, so a test can see the preview enable it when the project counts as
    // modified.
    window->saveProjectAct->setEnabled(false);
    firstBar = window->addToolBar(QStringLiteral("image"));
    secondBar = window->addToolBar(QStringLiteral("paint"));
    preview = new HDRImagePreview(window.get(), firstBar, secondBar);
    window->setCentralWidget(preview);
    window->show();
    // A fixed view size keeps scroll ranges and pointer positions independent of the window's
    // layout.
    preview->m_pScrollArea->setFixedSize(view);
    QApplication::processEvents();
  }
  _QScrollArea *area() const { return preview->m_pScrollArea; }
  _QPreviewLabel *label() const { return preview->m_pPreviewLabel; }
  QScrollBar *hbar() const { return area()->horizontalScrollBar(); }
  QScrollBar *vbar() const { return area()->verticalScrollBar(); }
  static QPixmap picture(int w, int h, QColor colour = Qt::darkGray) {
    QPixmap p(w, h);
    p.fill(colour);
    return p;
  }

  int m_screenWidth;
  std::unique_ptr<ScreenWidthScope> screen;
  std::unique_ptr<HDRMainWindow> window;
  QToolBar *firstBar = nullptr;
  QToolBar *secondBar = nullptr;
  HDRImagePreview *preview = nullptr;
};

}  // namespace PreviewTest
