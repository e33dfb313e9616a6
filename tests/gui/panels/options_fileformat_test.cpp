// The file-format page of the options dialog: what its widgets give the
// result writer, and the WebP quality slider that lossless switches off.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>

#include <memory>

#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "model/result_writer.h"
#include "services/helper_services.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

// Sets the widgets of the file-format page and checks the flag words that the result writer's
// functions make from fileFormatOptions(). That struct is the one link between the two sides: it
// is read afresh from the widgets at each call, so no apply is needed before the flags change.
// Each test starts without an options file and therefore with the defaults, and the file is
// removed again once the window is gone.
class FileFormatPageTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    QFile::remove(HDROptionsWindow::optionsFilePath());
    MainWindowTest::RunRecordingModals([&] { window = std::make_unique<HDROptionsWindow>(); });
  }
  void TearDown() override {
    window.reset();
    QFile::remove(HDROptionsWindow::optionsFilePath());
    EngineFixture::TearDown();
  }
  std::unique_ptr<HDROptionsWindow> window;
};

}  // namespace

TEST_F(FileFormatPageTest, WidgetsBecomeTheSaveFlags) {
  HDROptionsWindow &w = *window;
  // The caller's quality wins for 98 and 99, while 0 and 100 leave the choice to the slider:
  // slider 10 with caller 100 gives 10, but with caller 98 it gives 98.
  struct Case {
    int jpegSlider, caller;
    int expected;
  } jpeg[] = {{10, 100, 10}, {100, 100, 100}, {10, 98, 98}, {95, 0, 95}, {37, 99, 99}};
  for (const Case &c : jpeg) {
    SCOPED_TRACE(testing::Message() << "slider " << c.jpegSlider << ", caller " << c.caller);
    w.m_pFFjpgQualitySlider->setValue(c.jpegSlider);
    EXPECT_EQ(ResultJpegFlags(c.caller, w.fileFormatOptions()), c.expected);
  }
  w.m_pFFjpgOptimizeCheckBox->setChecked(true);
  w.m_pFFjpgProgressiveCheckBox->setChecked(true);
  w.m_pFFjpgQualitySlider->setValue(50);
  // The quality stays in the low bits and each of the two check boxes adds one bit of its own, so
  // the three can be joined without disturbing each other.
  EXPECT_EQ(ResultJpegFlags(100, w.fileFormatOptions()), 50 | 0x20000 | 0x2000);

  w.m_pFFtifCompressionComboBox->setCurrentIndex(0);
  EXPECT_EQ(ResultTiffFlags(w.fileFormatOptions().tiffCompression), 0x0800);  // explicitly uncompressed
  w.m_pFFtifCompressionComboBox->setCurrentIndex(3);
  EXPECT_EQ(ResultTiffFlags(w.fileFormatOptions().tiffCompression), 0x4000);

  w.m_pFFpngCompressionComboBox->setCurrentIndex(0);
  w.m_pFFpngInterlaceCheckBox->setChecked(true);
  SResultWriteOptions o = w.fileFormatOptions();
  EXPECT_EQ(ResultPngFlags(o.pngCompression, o.pngInterlace), 0x0300);
  w.m_pFFpngCompressionComboBox->setCurrentIndex(3);
  w.m_pFFpngInterlaceCheckBox->setChecked(false);
  o = w.fileFormatOptions();
  EXPECT_EQ(ResultPngFlags(o.pngCompression, o.pngInterlace), 9);

  // Both ends of the range and the default pass through unchanged while lossless is off.
  for (int v : {1, 75, 100}) {
    w.m_pFFwebpQualitySlider->setValue(v);
    EXPECT_EQ(ResultWebpFlags(w.fileFormatOptions()), v);
  }
}

TEST_F(FileFormatPageTest, LosslessWebpDisablesTheQualitySliderAlsoAfterALoadAndAReset) {
  HDROptionsWindow &w = *window;
  EXPECT_TRUE(w.m_pFFwebpQualitySlider->isEnabled());
  w.m_pFFwebpQualitySlider->setValue(30);
  w.m_pFFwebpLosslessCheckBox->setChecked(true);
  EXPECT_FALSE(w.m_pFFwebpQualitySlider->isEnabled());
  EXPECT_EQ(ResultWebpFlags(w.fileFormatOptions()), 0x0100);  // the slider is not read
  // Stores lossless together with the 30 of the disabled slider, which the new window below has to
  // bring back.
  w.applyClicked();

  // The old window goes first, so two dialogs never exist at once and the new one has only the
  // file to learn from.
  window.reset();
  MainWindowTest::RunRecordingModals([&] { window = std::make_unique<HDROptionsWindow>(); });
  EXPECT_TRUE(window->m_pFFwebpLosslessCheckBox->isChecked());
  EXPECT_FALSE(window->m_pFFwebpQualitySlider->isEnabled());
  // Being disabled must not cost the slider its value, or switching lossless off later would start
  // from a wrong quality.
  EXPECT_EQ(window->m_pFFwebpQualitySlider->value(), 30);

  // Only the fourth flag is set, the one for this page. The reset has to enable the slider again
  // as well as clear the box.
  window->setDefaultOptions(false, false, false, true, false);
  EXPECT_FALSE(window->m_pFFwebpLosslessCheckBox->isChecked());
  EXPECT_TRUE(window->m_pFFwebpQualitySlider->isEnabled());
  EXPECT_EQ(window->m_pFFwebpQualitySlider->value(), 75);
}
