// Neural-network models: which file goes into which engine slot, registration
// from the "ai" folder, and the sky mask and depth map commands.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "services/global_options.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "gui/panels/hdr_operator_dock.h"
#include "model/exposure_series.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

int SlotOf(const QString &name) {
  for (const auto &[file, slot] : HDRMainWindow::aiModelTable())
    if (file == name) return slot;
  return -1;
}

TEST(AIModelTable, FilesAndSlots) {
  const auto table = HDRMainWindow::aiModelTable();
  ASSERT_EQ(table.size(), 49);
  const struct {
    const char *file;
    int slot;
  } cases[] = {
      {"Denoise/Denoise_012_q1.ai", 0},   {"Denoise/Denoise_100_q1.ai", 18},  {"Denoise/Denoise_012_q2.ai", 1},
      {"Denoise/Denoise_050_q3.ai", 14},  {"Denoise/Denoise_100_q4.ai", 21}, {"FX/JpgArtifacts.ai", 30},
      {"FX/ColorAge.ai", 41},             {"Sharpen/MD Sharpen Q1.ai", 50},  {"Sharpen/MD Sharpen Q4.ai", 53},
      {"Tonemapping/TM 01.ai", 60},       {"Tonemapping/TM 04.ai", 63},      {"Tonemapping/TM U01.ai", 70},
      {"Tonemapping/TM U04.ai", 73},      {"HDR/FusionBalanced.ai", 80},     {"HDR/FusionSoft.ai", 81},
      {"FX/Landscape Autumn.ai", 90},     {"FX/Landscape Infrared Purple.ai", 92},
      {"FX/Landscape Winter.ai", 94},     {"Mask/Depthmap.ai", 100},         {"Mask/Sky.ai", 101},
  };
  for (const auto &c : cases) EXPECT_EQ(SlotOf(QString::fromUtf8(c.file)), c.slot) << c.file;
  // Registration order: the four denoise strengths of quality 1 first.
  EXPECT_EQ(table[0].first, QStringLiteral("Denoise/Denoise_012_q1.ai"));
  EXPECT_EQ(table[3].first, QStringLiteral("Denoise/Denoise_100_q1.ai"));
  EXPECT_EQ(table[3].second, 18);
  EXPECT_EQ(table[4].first, QStringLiteral("Denoise/Denoise_012_q2.ai"));
  EXPECT_EQ(table.last().first, QStringLiteral("Mask/Sky.ai"));
  // Every slot once; the gaps stay empty.
  QSet<int> used;
  for (const auto &entry : table) used.insert(entry.second);
  EXPECT_EQ(used.size(), 49);
  for (int empty : {4, 5, 22, 29, 42, 49, 54, 59, 64, 69, 74, 79, 82, 89, 95, 99, 102, 255})
    EXPECT_FALSE(used.contains(empty)) << empty;
}

class AIModelsTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreviewMode = CGlobalOptions::instance()->previewMode.load();
    keptFolder = QDir::currentPath();
    for (int slot = 0; slot < MP_AI_SLOTS; ++slot) MP_UI_ReleaseAIBuffer(slot);
  }
  void TearDown() override {
    QDir::setCurrent(keptFolder);
    for (int slot = 0; slot < MP_AI_SLOTS; ++slot) MP_UI_ReleaseAIBuffer(slot);
    CGlobalOptions::instance()->previewMode = keptPreviewMode;
    MP_UI_SetLogOutput(0);
    ProjectFixture::TearDown();
  }
  // A small network description with its weights file beside it.
  static void WriteModel(const QString &path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile description(path);
    ASSERT_TRUE(description.open(QIODevice::WriteOnly));
    description.write("s1=2\ns2=2\ns3=2\ns4=2\nse=2\nsx=3\nsy=3\ndx=1\ndy=1\nimagewidth=0\nimageheight=0\n");
    description.close();
    // Exactly the four matrices of (2 + 1) x 2 floats.
    QFile weights(path.left(path.size() - 3) + QStringLiteral(".dat"));
    ASSERT_TRUE(weights.open(QIODevice::WriteOnly));
    weights.write(QByteArray(4 * 6 * 4, '\0'));
  }
  static QList<int> LoadedSlots() {
    QList<int> loaded;
    for (int slot = 0; slot < MP_AI_SLOTS; ++slot)
      if (MP_UI_IsAIBufferLoaded(slot)) loaded << slot;
    return loaded;
  }
  bool keptPreviewMode = true;
  QString keptFolder;
};

TEST_F(AIModelsTest, RegistersEveryModelFileOfTheFolderIntoItsSlot) {
  QTemporaryDir program;
  ASSERT_TRUE(QDir::setCurrent(program.path()));
  // An empty "ai" folder: every slot stays empty.
  QDir().mkpath(program.path() + QStringLiteral("/ai"));
  window->LoadAllAIFilter();
  EXPECT_TRUE(LoadedSlots().isEmpty());

  // A few models, names with blanks among them; a missing file and an empty
  // one leave their slots empty.
  for (const char *name : {"Denoise/Denoise_050_q3.ai", "Denoise/Denoise_100_q4.ai", "Tonemapping/TM U02.ai",
                           "FX/Landscape Infrared Purple.ai", "Mask/Sky.ai"})
    WriteModel(program.path() + QStringLiteral("/ai/") + QString::fromUtf8(name));
  QFile empty(program.path() + QStringLiteral("/ai/HDR/FusionSoft.ai"));
  QDir().mkpath(program.path() + QStringLiteral("/ai/HDR"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  MP_UI_SetLogOutput(1);
  testing::internal::CaptureStdout();
  window->LoadAllAIFilter();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(LoadedSlots(), (QList<int>{14, 21, 71, 92, 101}));
  EXPECT_NE(log.find(" ms - LoadAllAIFilter"), std::string::npos) << log;
  // Without their models the "(AI)" merge operators are not offered.
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  ASSERT_NE(dock, nullptr);
  for (int row = 0; row < dock->getOperatorCount(); ++row) {
    const QString kernel = dock->m_pOperatorList->item(row)->data(Qt::UserRole).toString();
    EXPECT_EQ(dock->m_pOperatorList->item(row)->isHidden(), kernel.startsWith(QStringLiteral("MP_calcPixelAIHDR")))
        << kernel.toStdString();
  }
  EXPECT_FALSE(dock->m_pOperatorList->currentItem()->isHidden());
}

class AIMaskCommandTest : public AIModelsTest {
 protected:
  // Runs a command, answering its choice box with the button of that text.
  int Run(bool sky, const QString &answer, std::vector<unsigned short> &mask, int w, int h,
          QList<ModalRecord> *records = nullptr) {
    int result = 0;
    const auto modals = RunRecordingModals(
        [&] { result = sky ? window->calcAISkyMask(w, h, mask.data()) : window->calcAIDepthMap(w, h, mask.data()); },
        ClickButton(answer));
    if (records) *records = modals;
    return result;
  }
};

TEST_F(AIMaskCommandTest, ChoiceBoxesOfferTheirStrengths) {
  AddSeries(3, 80, 40);
  CGlobalOptions::instance()->previewMode = false;
  std::vector<unsigned short> mask(80 * 40, 7);
  QList<ModalRecord> records;
  Run(true, QStringLiteral("Abbrechen"), mask, 80, 40, &records);
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].text, QStringLiteral("KI Himmel Konturenschärfe Auswahl"));
  // The platform's layout puts the cancel button where it belongs.
  QStringList buttons = records[0].buttons;
  EXPECT_EQ(buttons.removeAll(QStringLiteral("Abbrechen")), 1);
  EXPECT_EQ(buttons, (QStringList{"Schwach", "Ausgewogen", "Intensiv"}));
  EXPECT_TRUE(records[0].styleSheet.contains(QStringLiteral("min-width:180px; min-height: 30px;")));
  EXPECT_FALSE(records[0].styleSheet.contains(QStringLiteral("STYLE_")));
  Run(false, QStringLiteral("Abbrechen"), mask, 80, 40, &records);
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].text, QStringLiteral("KI Depthmap Weichheit Auswahl"));
  buttons = records[0].buttons;
  EXPECT_EQ(buttons.removeAll(QStringLiteral("Abbrechen")), 1);
  EXPECT_EQ(buttons, (QStringList{"Konturiert", "Weich", "Sehr weich"}));
}

TEST_F(AIMaskCommandTest, CancelAndMissingSeriesLeaveTheMaskAlone) {
  std::vector<unsigned short> mask(80 * 40, 7);
  // No series: the dialog first, then MP_ZEROPOINTER.
  QList<ModalRecord> records;
  EXPECT_EQ(Run(true, QStringLiteral("Intensiv"), mask, 80, 40, &records), MP_ZEROPOINTER);
  EXPECT_EQ(records.size(), 1);
  EXPECT_EQ(mask, std::vector<unsigned short>(80 * 40, 7));
  AddSeries(3, 80, 40);
  CGlobalOptions::instance()->previewMode = false;
  posted.clear();
  for (bool sky : {true, false}) {
    EXPECT_EQ(Run(sky, QStringLiteral("Abbrechen"), mask, 80, 40), HDRMainWindow::kAICancelled);
    EXPECT_EQ(mask, std::vector<unsigned short>(80 * 40, 7));
  }
  // A mask of another size than the picture is refused.
  EXPECT_EQ(Run(false, QStringLiteral("Weich"), mask, 40, 80), MP_NORESOLUTION);
  EXPECT_EQ(mask, std::vector<unsigned short>(80 * 40, 7));
}

TEST_F(AIMaskCommandTest, WithoutTheirModelsTheCommandsLeaveTheMaskAlone) {
  AddSeries(3, 80, 40);
  CGlobalOptions::instance()->previewMode = false;
  for (bool sky : {true, false}) {
    SCOPED_TRACE(sky);
    std::vector<unsigned short> mask(80 * 40, 7);
    EXPECT_EQ(Run(sky, sky ? QStringLiteral("Intensiv") : QStringLiteral("Weich"), mask, 80, 40), MP_NONETWORK);
    EXPECT_EQ(mask, std::vector<unsigned short>(80 * 40, 7));
  }
}

TEST_F(AIMaskCommandTest, ResultsAreStretchedOverTheWholeRange) {
  // Tiny networks in the sky and depth slots.
  NeuralTest::Load(101, NeuralTest::MakeTiny(0.4f));
  NeuralTest::Load(100, NeuralTest::MakeTiny(0.9f));
  CExposureSeries *series = AddSeries(3, 80, 40);
  // A ramp from dark to bright across the picture.
  for (auto [image, w, h] : {std::tuple{series->Image, 80, 40}, std::tuple{series->ImagePrev, 20, 10}})
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) image[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(x * 60000 / (w - 1));
  for (bool preview : {false, true}) {
    CGlobalOptions::instance()->previewMode = preview;
    const int w = preview ? 20 : 80, h = preview ? 10 : 40;
    for (bool sky : {true, false}) {
      SCOPED_TRACE(testing::Message() << "preview " << preview << ", sky " << sky);
      std::vector<unsigned short> mask(static_cast<size_t>(w) * h, 7);
      ASSERT_EQ(Run(sky, sky ? QStringLiteral("Schwach") : QStringLiteral("Konturiert"), mask, w, h), MP_SUCCESS);
      const auto [lo, hi] = std::minmax_element(mask.begin(), mask.end());
      // The stretch runs from 0 to 65532; the sky's blend with its dilation
      // then lifts the darkest values a little.
      if (sky)
        EXPECT_LT(*lo, 1000);
      else
        EXPECT_EQ(*lo, 0);
      EXPECT_GE(*hi, 65000);
    }
  }
}

// The painter's one-step dilation is the soft one: a dark pixel beside a
// single bright one moves to the weighted mean of the brighter neighbours and
// itself, 16 x 65535 / 17 = 61680 beside it and 8 x 65535 / 9 = 58253 at a
// corner. "Intensiv" takes 95 % of that: 58596 and 55340; the bright pixel
// keeps 65535 exactly.
TEST(AISkyMaskBlend, DilatedNeighboursTakeTheStrengthOfTheDilation) {
  const int w = 9, h = 5;
  for (int x0 : {1, 7}) {  // the left and the right half of the rows
    SCOPED_TRACE(x0);
    std::vector<unsigned short> mask(w * h, 0);
    mask[2 * w + x0] = 65535;
    HDRMainWindow::blendSkyMaskWithDilation(w, h, mask.data(), 0.95f);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int dx = std::abs(x - x0), dy = std::abs(y - 2);
        const unsigned short expected = dx + dy == 0 ? 65535 : dx <= 1 && dy <= 1 ? (dx + dy == 1 ? 58596 : 55340) : 0;
        EXPECT_EQ(mask[y * w + x], expected) << x << "," << y;
      }
  }
  // "Schwach": the mask keeps 95 % of itself.
  std::vector<unsigned short> mask(w * h, 0);
  mask[2 * w + 4] = 65535;
  HDRMainWindow::blendSkyMaskWithDilation(w, h, mask.data(), 0.05f);
  EXPECT_EQ(mask[2 * w + 3], 3084);  // 61680 x 0.05
  EXPECT_EQ(mask[2 * w + 4], 65535);
}

}  // namespace
