// The loading options dialog as the source of the series model's snapshot.

#include "tests/modules/raw/raw_development_fixture.h"

#include "model/loading_options.h"

namespace {

TEST_F(RawDevelopmentTest, SnapshotIsTheSourceOfTheLoadingOptions) {
  Build();
  dialog->m_pRAWjpgprvlumCheckBox->setChecked(false);
  dialog->m_pColorspaceComboBox->setCurrentIndex(5);
  dialog->whiteBalanceSelected(3);
  LoadingOptions o = CurrentLoadingOptions();
  EXPECT_FALSE(o.RAWjpgprvlumCheckBox);
  EXPECT_EQ(o.ColorspaceComboBox, 5);
  EXPECT_FLOAT_EQ(o.WhiteBalanceKelvin, 2800.0f);
  // The resolved qualities and the gradient mask, not raw button states.
  dialog->m_pAlignmentQualityButtons[2]->setChecked(false);
  dialog->m_pDeGhostGradientButtons[7]->setChecked(true);
  dialog->m_pDeGhostBlendSlider->setValue(150);
  o = CurrentLoadingOptions();
  EXPECT_EQ(o.AlignmentQuality, 1);
  EXPECT_EQ(o.DenoiseQuality, 1);
  EXPECT_EQ(o.DeGhostGradientFlags, 128);
  EXPECT_FLOAT_EQ(o.DeGhostBlendSlider, 0.75f);
  EXPECT_EQ(g_pRAWDevelopmentWindow, dialog.get());
  // Once the dialog is gone the defaults stand again.
  dialog.reset();
  EXPECT_EQ(g_pRAWDevelopmentWindow, nullptr);
  o = CurrentLoadingOptions();
  EXPECT_TRUE(o.RAWjpgprvlumCheckBox);
  EXPECT_EQ(o.ColorspaceComboBox, 1);
}

}  // namespace
