// The light effect of tone mapping (mode buttons, detail protection) and
// the smart colour space (modes, options window, display button): what
// reaches the engine, when the result and the previews are recomputed, the
// repeat count a run makes, and a saved project that renders the same after
// loading, with damaged values read as the nearest sound ones; the four new
// areas rendered in German and English.

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMainWindow>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "tests/gui/panels/assistants/assistant_area_fixture.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/fixtures/test_pictures.h"
#include "tests/support/recording_executor.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

constexpr const char *kToneMapping = "MP_calcPixelTMmeanlog";

class LightAndColourSpace : public AssistantAreaTest {
 protected:
  ~LightAndColourSpace() override {
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTMEdgeProtect(0.0f);
    MP_UI_SetLuminanceAutoPerPixel(0);
    CPostProcessing::ReleaseBuffers();
  }
  QPushButton *light(int mode) const { return dock->m_pTonemappingMultipleButtons[mode]; }
  bool checkedOnly(int mode) const {
    for (int k = 0; k < 3; ++k)
      if (light(k)->isChecked() != (k == mode)) return false;
    return true;
  }
  // One tone-mapping operator in the dock's stack.
  void addToneMapping() {
    SPostProcessingOperator op;
    op.Kernel = QString::fromLatin1(kToneMapping);
    op.uiKernelHash = CPostProcessing::kernelHash(op.Kernel);
    op.name = op.Kernel.mid(12);
    op.pfValues.resize(8);
    const float values[5] = {0.5f, 0.5f, 0.0f, 0.3f, 0.3f};
    for (int k = 0; k < 5; ++k) op.pfValues[k].fValues[0] = values[k];
    stack.m_vOperators = {op};
  }
  // A main run of a stack over a fixed picture: the result, and the names
  // of the kernels it ran.
  std::vector<unsigned short> runStack(CPostProcessing &run, std::vector<std::string> *kernels = nullptr) {
    // A bright disc on a dark ramp, with a little noise.
    constexpr int w = 160, h = 120;
    std::vector<unsigned short> image = TestPictures::Noise(w, h, 5, 0, 2000);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool disc = (x - 100) * (x - 100) + (y - 60) * (y - 60) < 900;
        for (int c = 0; c < 3; ++c) image[(y * w + x) * 3 + c] += static_cast<unsigned short>(disc ? 50000 + c * 3000 : 1000 + x * 60);
      }
    EXPECT_TRUE(CPostProcessing::SetSourceImage(image.data(), w, h, 0, 0, false));
    LmvTest::RecordingExecutor executor;
    ::testing::internal::CaptureStdout();
    run.Process(w, h, false);
    ::testing::internal::GetCapturedStdout();
    if (kernels != nullptr) *kernels = executor.names();
    const unsigned short *result = CPostProcessing::GetResultBuffer();
    if (result == nullptr) return {};
    return std::vector<unsigned short>(result, result + static_cast<size_t>(w) * h * 3);
  }
  QString save(const QString &name) {
    const QString path = m_folder.filePath(name);
    QSettings settings(path, QSettings::IniFormat);
    dock->SaveProject(settings, m_folder.path());
    settings.sync();
    return path;
  }
};

TEST_F(LightAndColourSpace, LightButtonsSetTheModeAndRecomputeOnlyOnAChange) {
  attach();
  EXPECT_TRUE(dock->m_pMultipleTonemappingGroup->isHidden());
  EXPECT_TRUE(checkedOnly(0));
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
  struct Step {
    int click;
    int recomputes;  // after the click, in total
  };
  const Step steps[] = {{1, 1}, {1, 1}, {2, 2}, {1, 3}, {0, 4}, {0, 4}};
  clear();
  for (const Step &step : steps) {
    SCOPED_TRACE(step.click);
    light(step.click)->click();
    EXPECT_TRUE(checkedOnly(step.click));
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), step.click);
    EXPECT_EQ(recomputes(), step.recomputes);
    EXPECT_EQ(stops(), step.recomputes);
    EXPECT_EQ(restarts(), step.recomputes);
  }
  // The buttons show the engine's mode; any other mode shows daylight.
  for (const auto &[mode, shown] : {std::pair{2, 2}, std::pair{1, 1}, std::pair{7, 0}, std::pair{-1, 0}}) {
    MP_UI_SetTonemappingMultipleMode(mode);
    dock->updateLightEffectButtons();
    EXPECT_TRUE(checkedOnly(shown)) << mode;
  }
}

TEST_F(LightAndColourSpace, DetailProtectionDrivesTheEdgeProtection) {
  EXPECT_NEAR(MP_UI_SetTMEdgeProtect(1.0f), 0.7f, 1e-6f);
  EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), 0.3f, 1e-6f);
  EXPECT_NEAR(MP_UI_SetTMEdgeProtect(0.5f), 0.5305f, 1e-4f);
  attach();
  clear();
  move(dock->m_pTonemappingEdgeProtectSlider, 1.0f);
  EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
  EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), 0.3f, 1e-6f);
  EXPECT_EQ(recomputes(), 1);
  EXPECT_EQ(stops(), 0);  // an engine setting of every run: the previews go on
  EXPECT_TRUE(codes.isEmpty());
  EXPECT_FLOAT_EQ(dock->m_pTonemappingEdgeProtectSlider->defaultValueRel(), 0.0f);
  EXPECT_EQ(dock->m_pTonemappingEdgeProtectSlider->slider()->keyInterval, 400.0);
}

// Daylight, dusk and night run each tone-mapping kernel once, twice and
// three times.
TEST_F(LightAndColourSpace, TheRepeatCountIsObservableInARun) {
  addToneMapping();
  attach();
  for (int mode : {2, 0, 1}) {
    SCOPED_TRACE(mode);
    light(mode)->click();
    std::vector<std::string> kernels;
    ASSERT_FALSE(runStack(stack, &kernels).empty());
    EXPECT_EQ(std::count(kernels.begin(), kernels.end(), std::string(kToneMapping)), mode + 1);
  }
}

TEST_F(LightAndColourSpace, ColourSpaceModesSetTheEngineAndTheOptions) {
  EXPECT_EQ(dock->m_pSCAComboBox->count(), 4);
  EXPECT_EQ(dock->m_pSCAComboBox->currentIndex(), 1);
  EXPECT_TRUE(dock->m_pSCAActiveButton->isHidden());
  struct Case {
    int index;
    int flags;
    bool automatic;
    bool perPixel;
  };
  const Case cases[] = {{2, 8737, true, true}, {3, 139809, true, true}, {0, 0, false, false}, {1, 0, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.index);
    clear();
    dock->m_pSCAComboBox->setCurrentIndex(c.index);
    EXPECT_EQ(MP_UI_GetLuminanceAutoPerPixel(), c.flags);
    EXPECT_EQ(options->m_pLuminanceAutoCheckBox->isChecked(), c.automatic);
    EXPECT_EQ(options->m_pLuminanceAutoPerPixelCheckBox->isChecked(), c.perPixel);
    // The options page follows: the per-pixel box only with automatic luminance.
    EXPECT_EQ(options->m_pLuminanceAutoPerPixelCheckBox->isEnabled(), c.automatic);
    // The code is recorded even without a stack to recompute.
    EXPECT_EQ(codes, QStringList{QStringLiteral("0409_SCAChanged")});
    EXPECT_EQ(recomputes(), 0);
  }
  Dock::SSCAMode mode;
  EXPECT_FALSE(Dock::scaMode(4, &mode));
  EXPECT_FALSE(Dock::scaMode(-1, &mode));
  // The display button: a recompute, no code, the previews left alone.
  attach();
  clear();
  dock->m_pSCAActiveButton->click();
  EXPECT_TRUE(dock->scaViewOn());
  EXPECT_EQ(recomputes(), 1);
  EXPECT_TRUE(codes.isEmpty());
  EXPECT_EQ(stops(), 0);
  dock->m_pSCAComboBox->setCurrentIndex(2);
  EXPECT_EQ(recomputes(), 2);
}

// A project saved with night, detail protection, supersampling, a colour
// filter and a structure type loads into a fresh panel that runs the same
// kernels and renders the same picture (with the colour-space view on, the
// picture shows the supersampling); the panel at its start values differs.
TEST_F(LightAndColourSpace, AReloadedProjectRendersTheSamePicture) {
  addToneMapping();
  attach();
  light(2)->click();
  move(dock->m_pTonemappingEdgeProtectSlider, 0.7f);
  dock->m_pSCAComboBox->setCurrentIndex(2);
  dock->m_pFarbfilterButtons[1]->click();
  dock->m_pStructureTypButtons[4]->click();
  move(dock->m_pStructureSliders[1], 0.4f);
  dock->m_pStructureShowButton->click();
  dock->m_pSCAActiveButton->click();
  std::vector<std::string> kernelsBefore, kernels;
  const std::vector<unsigned short> before = runStack(stack, &kernelsBefore);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(std::count(kernelsBefore.begin(), kernelsBefore.end(), std::string(kToneMapping)), 3);
  const QString project = save(QStringLiteral("night.ini"));

  // A fresh panel at its start values, the same operators in its stack.
  dock->setPostProcessing(nullptr);
  ::testing::internal::CaptureStdout();
  dock = std::make_unique<RecordingDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
  ::testing::internal::GetCapturedStdout();
  int recomputed = 0;
  QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing, [&recomputed] { ++recomputed; });
  CPostProcessing fresh;
  fresh.m_vOperators = stack.m_vOperators;
  dock->setPostProcessing(&fresh);
  dock->m_pSCAActiveButton->setChecked(true);
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
  EXPECT_NE(runStack(fresh, &kernels), before);
  EXPECT_NE(kernels, kernelsBefore);
  {
    QSettings settings(project, QSettings::IniFormat);
    dock->LoadProject(settings, m_folder.path());
  }
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
  EXPECT_TRUE(checkedOnly(2));
  EXPECT_NEAR(MP_UI_GetTMEdgeProtectMul(), 0.7f, 1e-6f);
  EXPECT_EQ(MP_UI_GetLuminanceAutoPerPixel(), 8737);
  EXPECT_EQ(dock->m_pSCAComboBox->currentIndex(), 2);
  EXPECT_EQ(fresh.m_iStructureType, 4);
  EXPECT_FALSE(fresh.m_bShowStructure);  // a view, not kept in the project
  EXPECT_FLOAT_EQ(fresh.m_fGreyScaleSaturation, 100.0f / 300.0f);
  for (const CPostProcessing *target : presetStacks()) EXPECT_FLOAT_EQ(target->m_fStructureValues[2], 0.4f);
  EXPECT_EQ(runStack(fresh, &kernels), before);
  EXPECT_EQ(kernels, kernelsBefore);
  EXPECT_EQ(recomputed, 0);  // loading computes nothing
  dock->setPostProcessing(nullptr);
}

// Stored values out of range, not numbers or missing: the nearest sound
// value or the start value, never a mode the engine does not have.
TEST_F(LightAndColourSpace, DamagedProjectValuesAreHeldToTheirRanges) {
  struct Case {
    const char *name;
    QList<QPair<QString, QVariant>> values;
    int mode;
    float edge;
    int structure;
    float smooth;
    float strength1;
    float memory;  // type 3, first strength
    int sca;
    float hue;
  };
  const QList<Case> cases = {
      {"sound values",
       {{"TonemappingMultipleMode", 1}, {"TonemappingEdgeProtectExponent", 0.3}, {"StructureDetectionTyp", 3},
        {"StructureDetectionValueSmooth", 0.6}, {"StructureDetectionValue1", 0.2},
        {"StructureDetectionRecoverTyp3/Value1", 0.4}, {"ScaSelectIndex", 3}, {"GreyScaleColor", 0.25},
        {"GreyScaleSaturation", 0.1}},
       1, 0.3f, 3, 0.6f, 0.2f, 0.4f, 3, 0.25f},
      {"beyond the ranges",
       {{"TonemappingMultipleMode", 3}, {"TonemappingEdgeProtectExponent", 4.0}, {"StructureDetectionTyp", 11},
        {"StructureDetectionValueSmooth", -2.0}, {"StructureDetectionValue1", 1.5},
        {"StructureDetectionRecoverTyp3/Value1", -0.5}, {"ScaSelectIndex", 4}, {"GreyScaleColor", 7.0},
        {"GreyScaleSaturation", 0.1}},
       0, 1.0f, 0, 0.0f, 1.0f, 0.0f, 0, 1.0f},
      {"not numbers",
       {{"TonemappingMultipleMode", "night"}, {"TonemappingEdgeProtectExponent", "nan"}, {"StructureDetectionTyp", -1},
        {"StructureDetectionValueSmooth", "x"}, {"StructureDetectionValue1", "inf"},
        {"StructureDetectionRecoverTyp3/Value1", "nan"}, {"ScaSelectIndex", -3}, {"GreyScaleColor", "nan"},
        {"GreyScaleSaturation", 0.1}},
       0, 0.0f, 0, 0.25f, 1.0f, 1.0f, 0, 0.5f},
      {"missing", {}, 0, 0.0f, 0, 0.25f, 1.0f, 1.0f, 1, 0.5f},
  };
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Away from every start value first.
    light(2)->click();
    move(dock->m_pTonemappingEdgeProtectSlider, 0.9f);
    dock->m_pStructureTypButtons[6]->click();
    dock->m_fStructureRecover[3][0] = 0.77f;
    dock->m_pSCAComboBox->setCurrentIndex(1);
    const QString path = m_folder.filePath(QStringLiteral("damaged%1.ini").arg(++n));
    {
      QSettings file(path, QSettings::IniFormat);
      file.setValue(QStringLiteral("Series/Name"), QStringLiteral("x"));
      for (const auto &value : c.values) file.setValue(QStringLiteral("PostProcessingDock/") + value.first, value.second);
    }
    QSettings file(path, QSettings::IniFormat);
    dock->LoadProject(file, m_folder.path());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), c.mode);
    EXPECT_TRUE(checkedOnly(c.mode));
    EXPECT_FLOAT_EQ(dock->m_pTonemappingEdgeProtectSlider->valueRel(), c.edge);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), c.edge);
    EXPECT_EQ(dock->structureType(), c.structure);
    EXPECT_FLOAT_EQ(dock->m_pStructureSmoothSlider->valueRel(), c.smooth);
    EXPECT_FLOAT_EQ(dock->m_pStructureSliders[0]->valueRel(), c.strength1);
    EXPECT_FLOAT_EQ(dock->m_fStructureRecover[3][0], c.memory);
    EXPECT_EQ(dock->m_pSCAComboBox->currentIndex(), c.sca);
    EXPECT_NEAR(dock->greyScaleColor(), c.hue, 0.003f);
  }
}

}  // namespace

namespace {

// The structure, grey-conversion, light-effect and colour-space areas with
// choices made, one above the other in one PNG file per language (into
// LMV_RENDER_DIR when set) in German and English.
class AssistantAreasRender : public ::testing::TestWithParam<const char *> {};

TEST_P(AssistantAreasRender, AreasToPng) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  QCoreApplication::installTranslator(&translator);
  {
    ScreenWidthScope screen(1920);
    GUI::InitKitResources();
    QMainWindow host;
    ::testing::internal::CaptureStdout();
    Dock dock(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    dock.m_pStructureTypButtons[1]->click();
    for (int i = 0; i < 4; ++i) dock.m_pStructureSliders[i]->setValueRel(0.3f + 0.1f * i);
    emit dock.m_pStructureSliders[0]->valueUpdated();
    dock.m_pStructureShowButton->click();
    dock.m_pFarbfilterButtons[1]->click();
    dock.m_pTonemappingMultipleButtons[1]->click();
    dock.m_pTonemappingEdgeProtectSlider->setValueRel(0.4f);
    dock.m_pSCAComboBox->setCurrentIndex(3);
    host.setCentralWidget(&dock);
    host.resize(dock.panel()->sizeHint().width() + 40, 2600);
    host.show();
    QGroupBox *groups[] = {dock.m_pStructureGroup, dock.m_pGreyConversionGroup, dock.m_pMultipleTonemappingGroup,
                           dock.m_pSCAGroup};
    for (QGroupBox *group : groups) group->show();
    QTest::qWait(50);
    QList<QImage> parts;
    int width = 0, height = 0;
    for (QGroupBox *group : groups) {
      ASSERT_TRUE(group->isVisible());
      parts << group->grab().toImage();
      width = std::max(width, parts.last().width());
      height += parts.last().height() + 8;
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage &part : parts) {
      painter.drawImage(0, y, part);
      y += part.height() + 8;
    }
    painter.end();
    const QString path = folder + QStringLiteral("/assistant_areas_%1.png").arg(locale);
    EXPECT_TRUE(sheet.save(path)) << path.toStdString();
    host.takeCentralWidget();
  }
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, AssistantAreasRender, ::testing::Values("de_DE", "en_GB"));

}  // namespace
