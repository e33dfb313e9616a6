// The shipped definitions of the HD denoise and sharpen operators that stay
// out of the catalogue (version 14): each names its built kernel, lists its
// controls in the order of the kernel's parameter rows with their defaults,
// and runs at those defaults when made shown.

#include <QtWidgets/QMainWindow>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "tests/support/fixtures/test_pictures.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// One slider as the definition must declare it, and the value its parameter row must start with.
struct Slider {
  const char *name;
  int min, max;
  // A fraction of the range, not a slider position: 0.223 on 1 to 10 lies at 1 + 0.223 * 9 =
  // 3.007, close to step 3.
  float value;
  // Mirrors the visible attribute. A slider that is not shown still takes up a parameter row.
  bool shown;
};

// The order of the sliders matters: the index serves both as the position among the slider
// elements and as the row in pfValues.
struct Expected {
  const char *kernel;
  const char *name;
  std::vector<Slider> sliders;
};

// Both tests walk this table, so an entry added here is checked for its definition, its absence
// from the catalogue and its run.
const Expected kOperators[] = {
    {"MP_calcPixelDeNoiseHD", "Entrauschen Chrominance (HD)",
     {{"Schärfe", 0, 100, 0.3f, true}, {"Qualität", 1, 10, 0.223f, true}}},
    {"MP_calcPixelDeNoiseUHD", "Entrauschen Chrominance (UHD)",
     {{"Schärfe", 0, 100, 0.3f, true}, {"Qualität", 11, 20, 0.5f, true}}},
    {"MP_calcPixelDeNoiseU2HD", "Entrauschen Chrominance (U2HD)",
     {{"Schärfe", 0, 100, 0.3f, true}, {"Qualität", 1, 50, 0.195f, true}}},
    {"MP_calcPixelHDSharpen", "Schärfen Chrominance (HD)",
     {{"Stärke", 0, 100, 0.5f, true}, {"Qualität", 1, 10, 0.223f, true}}},
    {"MP_calcPixelUHDLumSharpen", "Schärfen Luminance (UHD)",
     {{"Stärke", 0, 100, 0.5f, true}, {"Qualität", 11, 20, 0.5f, true}}},
    {"MP_calcPixelU2HDLumSharpen", "Schärfen Luminance (U2HD)",
     {{"Stärke", 0, 100, 0.5f, true}, {"Qualität", 1, 50, 0.195f, true}}},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", "Mask Entrauschen Artifacts (HD)",
     {{"Schärfe", 0, 100, 0.3f, true},
      {"Qualität", 1, 10, 0.112f, true},
      {"Artefakte", 0, 100, 0.8f, true},
      {"Maske glätten", 0, 50, 0.0f, false},
      {"Luminanz addieren", -100, 100, 0.5f, true},
      {"Maske invertieren", 0, 1, 0.0f, true},
      {"Maske anzeigen", 0, 100, 0.0f, true}}},
};

// The returned element shares its node with the document, so setting an attribute on it changes
// the document itself.
QDomElement find(const QDomDocument &document, const char *kernel) {
  const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
  for (int i = 0; i < operators.size(); ++i) {
    const QDomElement op = operators.at(i).toElement();
    if (op.attribute(QStringLiteral("kernel")) == QLatin1String(kernel)) return op;
  }
  // A null element stands for an unknown kernel; callers can tell by isNull().
  return {};
}

}  // namespace

TEST(HDOperatorDefinitions, NameBuiltKernelsAndListTheirRowsWithDefaults) {
  const QDomDocument document = PPOperators::embeddedDocument([](const QString &) {});
  for (const Expected &e : kOperators) {
    SCOPED_TRACE(e.kernel);
    EXPECT_NE(MP_FindKernelCPU(e.kernel), nullptr);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(e.kernel));
    const QDomElement op = find(document, e.kernel);
    ASSERT_FALSE(op.isNull());
    EXPECT_EQ(op.attribute(QStringLiteral("name")), QString::fromUtf8(e.name));
    EXPECT_EQ(op.attribute(QStringLiteral("type")), QStringLiteral("enhance"));
    EXPECT_EQ(op.attribute(QStringLiteral("visible")), QStringLiteral("1"));
    EXPECT_EQ(op.attribute(QStringLiteral("version")), QStringLiteral("14"));

    // Collects the tags of all child elements in document order, while k counts the sliders alone.
    QStringList controls;
    size_t k = 0;
    for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
      controls.append(c.tagName());
      // Surplus sliders are skipped here to stay inside the table, but their tags are already in
      // controls, so the comparison after the loop still fails.
      if (c.tagName() != QLatin1String("slider") || k >= e.sliders.size()) continue;
      const Slider &s = e.sliders[k++];
      SCOPED_TRACE(s.name);
      EXPECT_EQ(c.attribute(QStringLiteral("name")), QString::fromUtf8(s.name));
      EXPECT_EQ(c.attribute(QStringLiteral("min")).toInt(), s.min);
      EXPECT_EQ(c.attribute(QStringLiteral("max")).toInt(), s.max);
      EXPECT_FLOAT_EQ(c.attribute(QStringLiteral("default")).toFloat(), s.value);
      EXPECT_EQ(c.attribute(QStringLiteral("visible")) == QLatin1String("1"), s.shown);
    }
    // The sliders come first, then one spline, one combo and one geometry: two sliders give a list
    // of five controls.
    QStringList expected(static_cast<int>(e.sliders.size()), QStringLiteral("slider"));
    expected << QStringLiteral("spline") << QStringLiteral("combo") << QStringLiteral("geometry");
    EXPECT_EQ(controls, expected);
  }
}

TEST(HDOperatorDefinitions, StayOutOfTheCatalogueAndRunAtTheirDefaultsWhenShown) {
  ScreenWidthScope screen(1920);
  QMainWindow host;
  auto *listed = new HDRPostProcessingPanel(&host);
  listed->setLogSink([](const QString &) {});
  listed->AddEffectsToStackedWidget(PPOperators::embeddedDocument(nullptr));
  EXPECT_EQ(listed->m_catalogueOperators.size(), 178);

  // The same definitions made shown, as the operator table runs them.
  QDomDocument document = PPOperators::embeddedDocument(nullptr);
  for (const Expected &e : kOperators) {
    EXPECT_EQ(listed->m_kernelNames.indexOf(QLatin1String(e.kernel)), -1) << e.kernel;
    // Writes through to document, so the panel filled from it below sees version 0 in place of 14.
    // The first panel was filled from a separate, unchanged document.
    QDomElement op = find(document, e.kernel);
    op.setAttribute(QStringLiteral("version"), QStringLiteral("0"));
  }
  auto *panel = new HDRPostProcessingPanel(&host);
  panel->setLogSink([](const QString &) {});
  panel->AddEffectsToStackedWidget(document);

  const int w = 64, h = 48;
  const std::vector<unsigned short> image = TestPictures::Noise(w, h, 5, 8000, 40000);
  for (const Expected &e : kOperators) {
    SCOPED_TRACE(e.kernel);
    const int k = panel->m_kernelNames.indexOf(QLatin1String(e.kernel));
    ASSERT_GE(k, 0);
    // A copy of the catalogue entry: activating it and giving it values leaves the panel's own
    // entry as it was.
    SPostProcessingOperator op = panel->m_catalogueOperators.at(k);
    op.bActive = true;
    op.pfValues = panel->templateSlots(k);
    // The three extra slots belong to the spline, combo and geometry controls, so seven sliders
    // make ten slots.
    ASSERT_EQ(op.pfValues.size(), static_cast<int>(e.sliders.size()) + 3);
    // The page's sliders hold whole steps of their range.
    for (size_t row = 0; row < e.sliders.size(); ++row) {
      const Slider &s = e.sliders[row];
      // Allows one step of rounding: on 1 to 10 a step is 1/9, and 0.223 may be held as 2/9 =
      // 0.2222. The small addend absorbs float error.
      EXPECT_NEAR(op.pfValues[static_cast<int>(row)].fValues[0], s.value, 1.0f / (s.max - s.min) + 1e-6f) << row;
    }
    CPostProcessing stack;
    // The operator runs alone, so a change in the picture can only come from it.
    stack.m_vOperators = {op};
    ASSERT_TRUE(CPostProcessing::SetSourceImage(image.data(), w, h, 0, 0, false));
    stack.Process(w, h, false);
    // Checked before the picture, so an operator reported as unavailable is told apart from one
    // that ran without effect.
    EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
    const unsigned short *result = CPostProcessing::GetSlotBuffer(false);
    ASSERT_NE(result, nullptr);
    // Denoised or sharpened: the noise is no longer the same.
    EXPECT_NE(std::vector<unsigned short>(result, result + image.size()), image);
  }
  // The buffers are reached through static functions rather than through a local stack, so they
  // are released once, after the last operator.
  CPostProcessing::ReleaseBuffers();
}
