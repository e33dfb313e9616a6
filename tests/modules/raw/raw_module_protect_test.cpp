// The protect area of the RAW window: the catalogue in its box, the
// widgets that follow the settings at every update, the settings that reach
// the working record, and the reset.

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <memory>

#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "model/raw_content_lists.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_protect.h"
#include "tests/modules/raw/raw_test_dialogs.h"

namespace {

class RawModuleProtectArea : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<CRawModule>(nullptr);
    area = window->ProtectArea();
  }
  void TearDown() override {
    window.reset();
    RawContent::ClearActive();
  }
  int indexOfType(int type) const { return FindComboBoxIndexByData(area->EffectBox(), type); }

  std::unique_ptr<CRawModule> window;
  CRawModuleProtectAera *area = nullptr;
};

}  // namespace

TEST_F(RawModuleProtectArea, TheCatalogueAndTheDefaultsAfterAnUpdate) {
  int choices = 0;
  for (int i = 0; i < area->EffectBox()->count(); ++i)
    if (area->EffectBox()->itemData(i).isValid()) ++choices;
  EXPECT_EQ(choices, 116);
  window->OnUpdate(0);
  EXPECT_EQ(area->EffectBox()->currentData().toInt(), 0);
  EXPECT_FALSE(area->ShowButton()->isEnabled());
  EXPECT_FALSE(area->SoftenSlider()->IsEnabled());
  EXPECT_FALSE(area->ResetButton()->isEnabled());
  EXPECT_EQ(window->WorkingData().iProtectEffect, 0);
  EXPECT_EQ(window->WorkingData().iProtectShow, 0);
  EXPECT_FLOAT_EQ(window->WorkingData().fProtectSoften, 0.05f);
}

TEST_F(RawModuleProtectArea, ChosenSettingsReachTheWorkingRecordOnlyWithAnEffect) {
  window->OnUpdate(0);
  area->EffectBox()->setCurrentIndex(indexOfType(117));
  EXPECT_EQ(area->Settings().iType, 117);
  EXPECT_EQ(window->WorkingData().iProtectEffect, 117);
  EXPECT_TRUE(area->ShowButton()->isEnabled());
  EXPECT_TRUE(area->SoftenSlider()->IsEnabled());
  EXPECT_TRUE(area->ResetButton()->isEnabled());
  area->ShowButton()->click();
  area->SoftenSlider()->SetValueRel(0.5f);
  EXPECT_TRUE(area->Settings().bShow);
  EXPECT_EQ(window->WorkingData().iProtectShow, 1);
  EXPECT_NEAR(window->WorkingData().fProtectSoften, 0.5f, 1e-6f);

  // Back to none: the record gets show 0 and soften 0.05 whatever the
  // area holds; its widgets lock.
  area->EffectBox()->setCurrentIndex(indexOfType(0));
  EXPECT_EQ(window->WorkingData().iProtectEffect, 0);
  EXPECT_EQ(window->WorkingData().iProtectShow, 0);
  EXPECT_FLOAT_EQ(window->WorkingData().fProtectSoften, 0.05f);
  EXPECT_TRUE(area->Settings().bShow);
  EXPECT_FALSE(area->ShowButton()->isEnabled());
  EXPECT_FALSE(area->SoftenSlider()->IsEnabled());
  // Show and soften still differ from the defaults: reset stays possible.
  EXPECT_TRUE(area->ResetButton()->isEnabled());

  // A reset to the window's defaults keeps the protect settings.
  area->EffectBox()->setCurrentIndex(indexOfType(5));
  RawTest::answerNext(QStringLiteral("Ja"));
  window->OnResetToDefaults();
  EXPECT_EQ(window->WorkingData().iProtectEffect, 5);

  // The area's own reset, declined and then confirmed.
  RawTest::answerNext(QStringLiteral("Nein"));
  area->ResetButton()->click();
  EXPECT_EQ(area->Settings().iType, 5);
  QString title;
  RawTest::answerNext(QStringLiteral("Ja"), &title);
  area->ResetButton()->click();
  EXPECT_EQ(title, QStringLiteral("Bereichsschutz: Einstellungen zurücksetzen"));
  EXPECT_EQ(area->Settings().iType, 0);
  EXPECT_FALSE(area->Settings().bShow);
  EXPECT_FLOAT_EQ(area->Settings().fSoften, 0.05f);
  EXPECT_EQ(area->EffectBox()->currentData().toInt(), 0);
  EXPECT_FALSE(area->ResetButton()->isEnabled());
}

TEST_F(RawModuleProtectArea, ProjectValuesAndATypeWithoutAnEntry) {
  // After a project load with no effect and a stored soften of 0.3 the
  // reset button is enabled.
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath(QStringLiteral("RawModule")));
  {
    QSettings ini(dir.filePath(QStringLiteral("RawModule/RawModule.ini")), QSettings::IniFormat);
    ini.setValue("VersionMajor", 1);
    ini.setValue("ProtectAera/HDRCollapsible::IsOpened()", true);
    ini.setValue("ProtectAera/SData/iType", 0);
    ini.setValue("ProtectAera/SData/fSoften", 0.3f);
  }
  QSettings unused(dir.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
  window->LoadProject(unused, dir.path());
  window->OnUpdate(0);
  EXPECT_TRUE(area->IsOpened());
  EXPECT_FLOAT_EQ(area->Settings().fSoften, 0.3f);
  EXPECT_TRUE(area->ResetButton()->isEnabled());
  EXPECT_FALSE(area->SoftenSlider()->IsEnabled());

  // A type no entry carries leaves the box where it is; the type itself
  // stays in the settings and the working record.
  area->EffectBox()->setCurrentIndex(indexOfType(20));
  area->Settings().iType = 4711;
  window->OnUpdate(0);
  EXPECT_EQ(area->EffectBox()->currentData().toInt(), 20);
  EXPECT_EQ(area->Settings().iType, 4711);
  EXPECT_EQ(window->WorkingData().iProtectEffect, 4711);
}
