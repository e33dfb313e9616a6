// Saving a layer's modified area as a mask image through the main window's
// mask saver.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>
#include <vector>

#include "gui/mainwindow/result_dialogs.h"
#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/color_layer.h"
#include "modules/colormodule/color_module.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

// The width divides evenly by four, so each stripe is 12 columns wide: red 0 to 11, green 12 to
// 23, blue 24 to 35, grey 36 to 47. The columns checked in the saved mask rely on this.
constexpr int kW = 48;
constexpr int kH = 32;

// The colour module over four stripes (red, green, blue, grey), in a
// program with its main window.
class ModifiedMaskSave : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    static const quint16 stripes[4][3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}, {32768, 32768, 32768}};
    pixels.resize(static_cast<size_t>(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c) pixels[(static_cast<size_t>(y) * kW + x) * 3 + c] = stripes[(x * 4) / kW][c];
    // The module gets a bare pointer into `pixels`, so the vector is filled first and must not be
    // resized while the module can still read it.
    CColorModule::SetSourceProvider([this](int &w, int &h) -> quint16 * {
      w = kW;
      h = kH;
      return pixels.data();
    });
    module = std::make_unique<CColorModule>(nullptr);
    // Replaces the file dialog: it counts the calls and returns `answer` as it stands at that
    // moment, so a test may set the path after SetUp.
    SetResultFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      ++dialogs;
      return answer;
    });
  }
  void TearDown() override {
    // The module goes first, while its source and the main window still exist; both callbacks
    // capture `this` and are cleared before the fixture ends.
    module.reset();
    CColorModule::SetSourceProvider(nullptr);
    SetResultFileDialog(nullptr);
    ProjectFixture::TearDown();
  }
  ColorModule::CColorLayer *Layer(int i) const { return module->ColorControls()->Layer(i); }

  // Shows the module; `during` acts on it, then it is closed.
  void ShowAndRun(const std::function<void()> &during) {
    // Keeps `during` to a single run, and only for the module's own window.
    bool ran = false;
    MainWindowTest::RunRecordingModals([&] { module->Show(); },
                                       [&](QWidget *dialog) {
                                         if (dialog != module.get() || ran) return;
                                         ran = true;
                                         during();
                                       });
  }

  std::vector<quint16> pixels;
  std::unique_ptr<CColorModule> module;
  QString answer;
  int dialogs = 0;
};

TEST_F(ModifiedMaskSave, TheOpenActiveLayersMaskIsWrittenWhiteWhereItChanges) {
  answer = scratch(QStringLiteral("green.tiff"));
  ShowAndRun([&] {
    module->ColorControls()->OnAddLayer();
    // Not yet active: nothing to save, no dialog.
    Layer(0)->OnSaveModifiedMask();
    EXPECT_EQ(dialogs, 0);
    Layer(0)->OnPickSrcColor(true);
    module->ColorControls()->OnSetSrcColor(QColor(0, 255, 0), QPointF(0.4, 0.5));
    // A failed ASSERT leaves only this lambda; the save is then skipped and the dialog count below
    // fails too.
    ASSERT_TRUE(Layer(0)->Data().m_bActive);
    ASSERT_TRUE(Layer(0)->IsOpened());
    Layer(0)->OnSaveModifiedMask();
  });
  EXPECT_EQ(dialogs, 1);
  const QByteArray name = QFile::encodeName(answer);
  FIBITMAP *b = FreeImage_Load(FIF_TIFF, name.constData(), 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(b), static_cast<unsigned>(kW));
  EXPECT_EQ(FreeImage_GetHeight(b), static_cast<unsigned>(kH));
  ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
  // FreeImage stores rows bottom up, but the stripes are vertical, so any row serves. The type
  // check above must precede this cast. Column 18 gives 18 * 4 / 48 = 1, the green stripe.
  const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, kH / 2));
  EXPECT_EQ(row[2].red, 0);        // red stripe: untouched
  EXPECT_EQ(row[18].green, 65535);  // green stripe: changed
  EXPECT_EQ(row[18].red, 65535);
  EXPECT_EQ(row[42].blue, 0);       // grey
  FreeImage_Unload(b);
}

}  // namespace
