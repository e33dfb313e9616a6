#pragma once
// A fully constructed main window at a chosen screen width, with the start-up
// log it wrote, and a helper that answers the next modal dialog.

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <functional>
#include <memory>
#include <string>

#include <QtWidgets/QCheckBox>

#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/style_sheets.h"
#include "tests/kit/screen_width_fixture.h"

namespace MainWindowTest {

class MainWindowFixture : public ::testing::Test {
 protected:
  explicit MainWindowFixture(int screenWidth = 1920) : m_screenWidth(screenWidth) {}
  void SetUp() override {
    screen = std::make_unique<ScreenWidthScope>(m_screenWidth);
    GUI::InitKitResources();
  }
  void TearDown() override {
    dropPendingAnswers();
    window.reset();
    screen.reset();
  }
  static void dropPendingAnswers();
  // Builds the window; the start-up log goes to startupLog.
  void Build(const QString &arguments = QString()) {
    ::testing::internal::CaptureStdout();
    window = std::make_unique<HDRMainWindow>(true, arguments, QStringLiteral("Debian 12"));
    startupLog = ::testing::internal::GetCapturedStdout();
    UseManualOptions(window->m_pOptionsWindow);
    // The colour-space area says the same: "inaktiv", without a usage code.
    if (HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget) {
      {
        const QSignalBlocker block(dock->m_pSCAComboBox);
        dock->m_pSCAComboBox->setCurrentIndex(0);
      }
      dock->applySCAMode();
    }
  }
  // The scenarios of these tests drive every step themselves: one image is
  // opened as it is (no automatic series), a loaded series stays in the HDR
  // view, saving from the preview mode asks, no crop window, image
  // preparation or reset of the HDR settings joins in unasked, and the
  // luminance weights are the options' sliders rather than an estimate from
  // whichever image was converted last. Tests of those automatics switch
  // them on again.
  static void UseManualOptions(HDROptionsWindow *options) {
    if (options == nullptr) return;
    options->m_phdrsingleSyntheticCheckBox->setChecked(true);
    options->m_phdrsingleCreateSeriesCheckBox->setChecked(false);
    options->m_pAutoFirstImageComboBox->setCurrentIndex(0);
    options->m_pAutoSaveImagePreviewModeCheckBox->setChecked(false);
    options->m_pAutoSaveImageCropWindowCheckBox->setChecked(false);
    options->m_pAutoRawDevOnImportCheckBox->setChecked(false);
    options->m_pResetHDRAlgorithmCheckBox->setChecked(false);
    options->setLuminanceAutoMode(false, false);
  }
  int m_screenWidth;
  std::unique_ptr<ScreenWidthScope> screen;
  std::unique_ptr<HDRMainWindow> window;
  std::string startupLog;
};

// A main window built without the style question its constructor schedules
// for one second later, with the event codes it records collected in codes.
class EventCodeFixture : public MainWindowFixture {
 protected:
  void Build() {
    MainWindowFixture::Build();
    window->setDefaultTonemappingStyleMode();
  }
  void SetUp() override {
    MainWindowFixture::SetUp();
    HDRMainWindow::eventCodeObserver() = [this](const QString &code) { codes << code; };
  }
  void TearDown() override {
    HDRMainWindow::eventCodeObserver() = nullptr;
    MainWindowFixture::TearDown();
  }
  QStringList codes;
};

// The answers still waiting for their dialog; a test that ends before its
// dialog came drops them, so that they never answer a dialog of a later test.
inline QList<QTimer *> &PendingAnswers() {
  static QList<QTimer *> pending;
  return pending;
}
inline void DropPendingAnswers() {
  for (QTimer *timer : PendingAnswers()) delete timer;
  PendingAnswers().clear();
}

// Runs act() on the next modal dialog once it is shown (then closes it if act
// left it open); records the dialog's text through act.
inline void AnswerNextModal(std::function<void(QWidget *)> act) {
  auto *timer = new QTimer();
  timer->setInterval(20);
  PendingAnswers().append(timer);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    timer->stop();
    PendingAnswers().removeOne(timer);
    timer->deleteLater();
    act(modal);
    if (modal->isVisible()) modal->close();
  });
  timer->start();
}

inline void MainWindowFixture::dropPendingAnswers() { DropPendingAnswers(); }

}  // namespace MainWindowTest
