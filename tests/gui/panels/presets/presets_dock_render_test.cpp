// Renders the presets dock with the shipped presets and a synthetic scene
// previewed in every box, for a look at the result.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMainWindow>

#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"
#include "tests/kit/screen_width_fixture.h"
#include <cmath>

namespace {

TEST(PresetsDockLook, RendersTheShippedPresetsWithPreviews) {
  ScreenWidthScope screen(1920);
  GUI::InitKitResources();
  QMainWindow host;
  host.resize(1400, 1100);
  auto *dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), &host, Qt::WindowFlags());
  host.addDockWidget(Qt::LeftDockWidgetArea, dock);
  host.show();
  dock->show();
  dock->setFloating(true);
  dock->resize(1000, 1050);
  QCoreApplication::processEvents();
  // A scene of sky, sun and dark ground over a wide range of brightness.
  auto *series = new CExposureSeries();
  series->Width = 800;
  series->Height = 532;
  series->WidthPrev = 400;
  series->HeightPrev = 266;
  ASSERT_TRUE(series->Allocate());
  for (int y = 0; y < series->HeightPrev; ++y)
    for (int x = 0; x < series->WidthPrev; ++x) {
      const double sun = std::exp(-(std::pow(x - 300.0, 2) + std::pow(y - 70.0, 2)) / 600.0);
      const bool ground = y > 150 + 20 * std::sin(x / 40.0);
      double r = ground ? 0.05 + 0.02 * (x % 17) / 17.0 : 0.25 + 0.3 * y / 150.0;
      double g = ground ? 0.07 : 0.35 + 0.3 * y / 150.0;
      double b = ground ? 0.03 : 0.7;
      r += sun, g += 0.9 * sun, b += 0.6 * sun;
      unsigned short *p = series->ImagePrev + (static_cast<size_t>(y) * series->WidthPrev + x) * 3;
      p[0] = static_cast<unsigned short>(std::min(1.0, r) * 65535);
      p[1] = static_cast<unsigned short>(std::min(1.0, g) * 65535);
      p[2] = static_cast<unsigned short>(std::min(1.0, b) * 65535);
    }
  for (HDRPresetGroupBox *box : dock->m_PresetBoxes) box->renderPreview();
  dock->m_PresetBoxes.at(1)->setHighlighted(true);
  QCoreApplication::processEvents();
  const QString out = QDir::tempPath() + QStringLiteral("/presets_dock.png");
  EXPECT_TRUE(dock->grab().save(out));
  delete dock;
  delete series;
}

TEST(PresetsDockLook, EveryIconButtonOfTheDockAndItsBoxesHasItsIcon) {
  ScreenWidthScope screen(1920);
  GUI::InitKitResources();
  QMainWindow host;
  auto *dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), &host, Qt::WindowFlags());
  host.addDockWidget(Qt::LeftDockWidgetArea, dock);
  ASSERT_FALSE(dock->m_PresetBoxes.empty());
  int iconButtons = 0;
  for (QAbstractButton *button : dock->findChildren<QAbstractButton *>()) {
    if (!button->text().isEmpty() && button->icon().isNull()) continue;  // a text button
    SCOPED_TRACE(button->toolTip().toStdString());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_FALSE(button->icon().pixmap(16, 16).isNull());
    ++iconButtons;
  }
  // The dock's tool buttons and at least the buttons of one box.
  EXPECT_GE(iconButtons, 7);
  // Both states of the favourite star and the tag list's items.
  for (const char *name : {"PresetFavourite", "PresetFavouriteUnselected", "AddonItem", "AddonItemPart"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(name)));
  }
  delete dock;
}

}  // namespace
