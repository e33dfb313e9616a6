#pragma once
// A loading options dialog on a 1920-pixel screen, with HOME pointing at the
// test's own folder, and helpers for the settings file.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <memory>

#include "engine/engine.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "modules/raw/raw_development_window.h"
#include "tests/kit/screen_width_fixture.h"

class RawDevelopmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = std::make_unique<ScreenWidthScope>(1920);
    GUI::InitKitResources();
    rawDevelopmentLinks() = RawDevelopmentLinks();
  }
  void TearDown() override {
    dialog.reset();
    rawDevelopmentLinks() = RawDevelopmentLinks();
    screen.reset();
  }
  // Writes the settings file as a user's own INI text.
  static void WriteIni(const QByteArray &text) {
    QDir().mkpath(QDir::homePath() + QStringLiteral("/Lumivane 10"));
    QFile file(HDRRAWDevelopmentWindow::settingsPath(QStringLiteral("rawdev")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  void Build() { dialog = std::make_unique<HDRRAWDevelopmentWindow>(nullptr); }

  std::unique_ptr<ScreenWidthScope> screen;
  std::unique_ptr<HDRRAWDevelopmentWindow> dialog;
};
