// The virtual detail area of the post-processing dock: the preset combo and
// its table, the categories and sliders, the enabling rule, the reset, what
// the run reads and the project keys.

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>

#include <memory>

#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

class VirtualDetailArea : public RecordingDockTest {
 protected:
  VirtualDetailArea() {
    QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing, [this] { ++recomputes; });
    attach();
  }
  HDRSlider *slider(int i) const {
    HDRSlider *all[8] = {dock->m_pVirtualDetailStrengthSlider, dock->m_pVirtualDetailGreySlider,
                         dock->m_pVirtualDetailRedSlider,      dock->m_pVirtualDetailYellowSlider,
                         dock->m_pVirtualDetailGreenSlider,    dock->m_pVirtualDetailCyanSlider,
                         dock->m_pVirtualDetailBlueSlider,     dock->m_pVirtualDetailPurpleSlider};
    return all[i];
  }
  int rowOf(int preset) const { return dock->m_pVirtualDetailComboBox->findData(preset, Qt::UserRole); }
  void choose(int preset) { dock->m_pVirtualDetailComboBox->setCurrentIndex(rowOf(preset)); }
  std::vector<QWidget *> hiddenWhileOff() const {
    std::vector<QWidget *> w = {dock->m_pVirtualDetailProtectSpacer, dock->m_pVirtualDetailProtectLabel,
                                dock->m_pVirtualDetailProtectComboBox, dock->m_pVirtualDetailColorSpacer,
                                dock->m_pVirtualDetailColorLabel};
    for (int i = 0; i < 8; ++i) w.push_back(slider(i));
    return w;
  }

  int recomputes = 0;
};

TEST_F(VirtualDetailArea, StartsWithTheUserSettingAndOnlyTheCategoriesShowing) {
  EXPECT_EQ(dock->m_pVirtualDetailComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->m_pVirtualDetailComboBox->currentText(), QStringLiteral("VD Preset: Benutzer"));
  EXPECT_FALSE(dock->m_pVirtualDetailResetButton->isEnabled());
  for (int n = 1; n <= 8; ++n) {
    EXPECT_FALSE(dock->virtualDetailCategoryButton(n)->isChecked());
    EXPECT_FALSE(dock->virtualDetailCategoryButton(n)->isHidden());
  }
  for (QWidget *w : hiddenWhileOff()) EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(slider(0)->value(), 100);
  EXPECT_EQ(slider(0)->maximum(), 200);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(slider(i)->value(), 50) << i;
  // Category buttons in their two rows: 2, 6, 7, 4 and 5, 3, 1, 8.
  QGroupBox *group = dock->m_pVirtualDetailGroupBox;
  group->resize(group->sizeHint());
  group->layout()->activate();
  const int rows[2][4] = {{2, 6, 7, 4}, {5, 3, 1, 8}};
  for (int r = 0; r < 2; ++r)
    for (int k = 1; k < 4; ++k) {
      SCOPED_TRACE(rows[r][k]);
      const QRect left = dock->virtualDetailCategoryButton(rows[r][k - 1])->geometry();
      const QRect right = dock->virtualDetailCategoryButton(rows[r][k])->geometry();
      EXPECT_EQ(left.y(), right.y());
      EXPECT_LT(left.x(), right.x());
    }
  EXPECT_LT(dock->virtualDetailCategoryButton(2)->geometry().y(), dock->virtualDetailCategoryButton(5)->geometry().y());
  EXPECT_TRUE(dock->virtualDetailCategoryButton(0) == nullptr && dock->virtualDetailCategoryButton(9) == nullptr);
}

TEST_F(VirtualDetailArea, ThePresetComboHasThirtyRowsWithSeparatorsBetweenFamilies) {
  QComboBox *combo = dock->m_pVirtualDetailComboBox;
  ASSERT_EQ(combo->count(), 30);
  const struct {
    int preset, row;
    const char *text;
  } rows[] = {{0, 0, "VD Preset: Benutzer"},
              {1, 2, "VD Preset: Landschaft - Gering"},
              {6, 7, "VD Preset: Landschaft - Tropisch"},
              {7, 9, "VD Preset: Architektur - Gering"},
              {12, 15, "VD Preset: Portrait - Gering"},
              {17, 21, "VD Preset: Technologie - Gering"},
              {20, 25, "VD Preset: Dokumente - Gering"},
              {24, 29, "VD Preset: Dokumente - altes Dokument"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.preset);
    EXPECT_EQ(rowOf(r.preset), r.row);
    EXPECT_EQ(combo->itemText(r.row), QString::fromUtf8(r.text));
  }
  for (int separator : {1, 8, 14, 20, 24}) {
    SCOPED_TRACE(separator);
    EXPECT_TRUE(combo->itemText(separator).isEmpty());
    EXPECT_FALSE(combo->itemData(separator, Qt::UserRole).isValid());
  }
}

TEST_F(VirtualDetailArea, APresetSetsCategoriesAndSlidersAndTouchingOneReturnsToTheUserSetting) {
  // "Landschaft - Tropisch": categories 2 and 6, strength 0.45 -> 90.
  dock->calls.clear();
  choose(6);
  EXPECT_EQ(dock->virtualDetailCategoryMask(), 34);
  EXPECT_EQ(slider(0)->value(), 90);
  const int tropic[8] = {90, 20, 40, 60, 60, 10, 10, 25};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(slider(i)->value(), tropic[i]) << i;
  EXPECT_EQ(recomputes, 1);
  EXPECT_TRUE(dock->m_pVirtualDetailResetButton->isEnabled());
  for (QWidget *w : hiddenWhileOff()) EXPECT_FALSE(w->isHidden());
  // Its previews were stopped and restarted around the rerun.
  EXPECT_EQ(dock->calls.filter(QStringLiteral("previews")),
            (QStringList{"stop previews", "restart previews"}));

  // More presets: exactly the listed category, the table's fractions.
  const struct {
    int preset, mask, values[8];
  } presets[] = {{4, 1 << 6, {120, 50, 50, 40, 35, 25, 25, 50}},
                 {11, 1 << 4, {100, 20, 60, 60, 10, 10, 10, 10}},
                 {15, 1 << 3, {100, 25, 50, 40, 35, 0, 0, 10}},
                 {23, 1 << 7, {100, 65, 15, 90, 0, 10, 10, 15}},
                 {24, 1 << 7, {100, 85, 75, 70, 0, 0, 0, 0}}};
  for (const auto &p : presets) {
    SCOPED_TRACE(p.preset);
    choose(p.preset);
    EXPECT_EQ(dock->virtualDetailCategoryMask(), p.mask);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(slider(i)->value(), p.values[i]) << i;
  }

  // A slider moved by the user: the combo shows the user setting, the rest stays.
  recomputes = 0;
  slider(3)->setValueSilently(33);
  emit slider(3)->valueUpdated();
  EXPECT_EQ(dock->m_pVirtualDetailComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->virtualDetailCategoryMask(), 1 << 7);
  EXPECT_EQ(slider(1)->value(), 85);
  EXPECT_EQ(recomputes, 1);
  // The user setting itself changes nothing but still reruns.
  choose(9);
  const int before = dock->virtualDetailCategoryMask();
  dock->virtualDetailCategoryButton(2)->click();
  EXPECT_EQ(dock->m_pVirtualDetailComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->virtualDetailCategoryMask(), before | 2);
  recomputes = 0;
  dock->m_pVirtualDetailComboBox->setCurrentIndex(2);
  dock->m_pVirtualDetailComboBox->setCurrentIndex(0);
  EXPECT_EQ(dock->virtualDetailCategoryMask(), 1 << 1);
  EXPECT_EQ(recomputes, 2);
}

TEST_F(VirtualDetailArea, WithoutACategoryTheRunAddsNothingWhateverTheHiddenControlsHold) {
  dock->virtualDetailCategoryButton(5)->click();
  dock->m_pVirtualDetailProtectComboBox->setCurrentIndex(3);
  SVirtualDetailSettings on = dock->virtualDetailSettings();
  EXPECT_TRUE(on.materials[4]);
  EXPECT_EQ(on.protectType, Dock::protectMaskNumber(dock->m_pVirtualDetailProtectComboBox));
  EXPECT_GT(on.protectType, 0);
  EXPECT_FLOAT_EQ(on.sliders[0], 0.5f);

  // The last category off: controls hide (values kept), reset disabled.
  dock->virtualDetailCategoryButton(5)->click();
  for (QWidget *w : hiddenWhileOff()) EXPECT_TRUE(w->isHidden());
  EXPECT_FALSE(dock->m_pVirtualDetailResetButton->isEnabled());
  EXPECT_EQ(dock->m_pVirtualDetailProtectComboBox->currentIndex(), 3);
  slider(0)->setValueSilently(190);
  emit slider(0)->valueUpdated();
  const SVirtualDetailSettings off = dock->virtualDetailSettings();
  for (bool m : off.materials) EXPECT_FALSE(m);
  EXPECT_EQ(off.protectType, 0);
  EXPECT_FALSE(dock->isVirtualDetailActive());

  // The real stage on a picture leaves it as it was.
  const int w = 32, h = 24;
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned short>(i * 37 % 65536);
  const std::vector<unsigned short> original = image;
  CPostProcessing finishing;
  ::testing::internal::CaptureStdout();
  finishing.VirtualDetail(w, h, false, image.data(), w, h);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(image, original);
}

TEST_F(VirtualDetailArea, TheResetRestoresTheDefaultsWithOneRerunAndNoComboSignals) {
  choose(14);
  dock->m_pVirtualDetailProtectComboBox->setCurrentIndex(4);
  int comboSignals = 0;
  QObject::connect(dock->m_pVirtualDetailComboBox, &QComboBox::currentIndexChanged, [&] { ++comboSignals; });
  QObject::connect(dock->m_pVirtualDetailProtectComboBox, &QComboBox::currentIndexChanged, [&] { ++comboSignals; });
  recomputes = 0;
  dock->calls.clear();
  dock->m_pVirtualDetailResetButton->click();
  EXPECT_EQ(comboSignals, 0);
  EXPECT_EQ(recomputes, 1);
  EXPECT_EQ(dock->calls.filter(QStringLiteral("previews")), (QStringList{"stop previews", "restart previews"}));
  EXPECT_EQ(dock->m_pVirtualDetailComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->m_pVirtualDetailProtectComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->virtualDetailCategoryMask(), 0);
  EXPECT_EQ(slider(0)->value(), 100);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(slider(i)->value(), 50) << i;
  EXPECT_FALSE(dock->m_pVirtualDetailResetButton->isEnabled());
  float strength = -1.0f, purple = -1.0f;
  dock->virtualDetailValues(&strength, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &purple);
  EXPECT_FLOAT_EQ(strength, 0.5f);
  EXPECT_FLOAT_EQ(purple, 0.5f);
}

TEST_F(VirtualDetailArea, EveryKeyRoundTripsAndDamagedValuesAreHeld) {
  choose(7);
  dock->virtualDetailCategoryButton(8)->click();
  choose(7);  // the combo shows preset 7 again, with category 5 only
  dock->virtualDetailCategoryButton(3)->setChecked(true);
  dock->m_pVirtualDetailProtectComboBox->setCurrentIndex(6);
  slider(7)->setValueSilently(77);
  const QString path = m_folder.filePath(QStringLiteral("vd.ini"));
  {
    QSettings file(path, QSettings::IniFormat);
    dock->SaveProject(file, m_folder.path());
    EXPECT_EQ(file.value(QStringLiteral("PostProcessingDock/m_pVirtualDetailComboBox")).toInt(), 9);
  }
  ::testing::internal::CaptureStdout();
  auto fresh = std::make_unique<RecordingDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
  ::testing::internal::GetCapturedStdout();
  {
    QSettings file(path, QSettings::IniFormat);
    fresh->LoadProject(file, m_folder.path());
  }
  // The combo shows the stored row without applying its preset.
  EXPECT_EQ(fresh->m_pVirtualDetailComboBox->currentIndex(), 9);
  EXPECT_EQ(fresh->virtualDetailCategoryMask(), (1 << 4) | (1 << 2));
  EXPECT_EQ(fresh->m_pVirtualDetailProtectComboBox->currentIndex(), 6);
  EXPECT_EQ(fresh->m_pVirtualDetailPurpleSlider->value(), 77);
  EXPECT_EQ(fresh->m_pVirtualDetailStrengthSlider->value(), 100);
  EXPECT_FALSE(fresh->m_pVirtualDetailPurpleSlider->isHidden());
  EXPECT_TRUE(fresh->m_pVirtualDetailResetButton->isEnabled());

  const QString damaged = m_folder.filePath(QStringLiteral("damaged.ini"));
  {
    QSettings file(damaged, QSettings::IniFormat);
    file.setValue(QStringLiteral("PostProcessingDock/m_pVirtualDetailComboBox"), 8);  // a separator
    file.setValue(QStringLiteral("PostProcessingDock/m_pVirtualDetailProtectComboBox"), -4);
    file.setValue(QStringLiteral("PostProcessingDock/m_pVirtualDetailStrengthSlider"), QStringLiteral("nan"));
    file.setValue(QStringLiteral("PostProcessingDock/m_pVirtualDetailRedSlider"), 3.0);
    file.setValue(QStringLiteral("PostProcessingDock/m_pVirtualDetailGreenSlider"), -1.0);
  }
  ::testing::internal::CaptureStdout();
  auto hurt = std::make_unique<RecordingDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
  ::testing::internal::GetCapturedStdout();
  {
    QSettings file(damaged, QSettings::IniFormat);
    hurt->LoadProject(file, m_folder.path());
  }
  EXPECT_EQ(hurt->m_pVirtualDetailComboBox->currentIndex(), 0);
  EXPECT_EQ(hurt->m_pVirtualDetailProtectComboBox->currentIndex(), 0);
  EXPECT_EQ(hurt->m_pVirtualDetailStrengthSlider->value(), 100);
  EXPECT_EQ(hurt->m_pVirtualDetailRedSlider->value(), 100);
  EXPECT_EQ(hurt->m_pVirtualDetailGreenSlider->value(), 0);
}

}  // namespace
