// Which kernels need which model file, and the not-applied line of a run.

#include <gtest/gtest.h>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_filters.h"
#include "engine/filters/neural/ai_maps.h"
#include "engine/pipeline/post_processing.h"
#include "model/operator_availability.h"

using namespace OperatorAvailability;

namespace {

SPostProcessingOperator Op(const char *kernel, const char *name) {
  SPostProcessingOperator op;
  op.Kernel = QString::fromLatin1(kernel);
  op.name = QString::fromUtf8(name);
  return op;
}

}  // namespace

TEST(OperatorAvailability, KernelsNameTheSlotAndFileTheEngineReadsThem) {
  const struct {
    const char *kernel;
    int slot;
    const char *file;
  } cases[] = {
      {"MP_calcPixelAIJpgArtifacts", 30, "FX/JpgArtifacts.ai"},
      {"MP_calcPixelAIDenoise", 37, "FX/Denoise.ai"},
      {"MP_calcPixelAIMDSharpen", 50, "Sharpen/MD Sharpen Q1.ai"},
      {"MP_calcPixelTMiterAI01", 60, "Tonemapping/TM 01.ai"},
      {"MP_calcPixelTMiterAIU04", 73, "Tonemapping/TM U04.ai"},
      {"MP_calcPixelAIHDR01", 80, "HDR/FusionBalanced.ai"},
      {"MP_calcPixelAIHDR02", 81, "HDR/FusionSoft.ai"},
      {"MP_calcPixelAILandscapeIRPurple", 92, "FX/Landscape Infrared Purple.ai"},
      {"MP_calcPixelAILandscapeWinter", 94, "FX/Landscape Winter.ai"},
      {"MP_calcPixelMaskAIDepthmap", 100, "Mask/Depthmap.ai"},
      {"MP_calcPixelMaskAISky", 101, "Mask/Sky.ai"},
      {"MP_calcPixelDeNoiseAIQ3", 2, "Denoise/Denoise_012_q3.ai"},
      {"MP_calcPixelNegative", -1, ""},
      {"MP_calcPixelMaskSky", -1, ""},
      {"", -1, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kernel);
    EXPECT_EQ(NetworkSlot(QString::fromLatin1(c.kernel)), c.slot);
    EXPECT_EQ(ModelFile(c.slot), QString::fromUtf8(c.file));
  }
  // The table agrees with the files the engine's kernels name when their
  // slot is empty.
  for (int slot = 0; slot < 256; ++slot) {
    const QString engine = QString::fromUtf8(MP_AIModelFile(slot)) + QString::fromUtf8(MP_AIMapFile(slot));
    if (!engine.isEmpty()) {
      EXPECT_EQ(ModelFile(slot), engine) << slot;
    }
  }
  EXPECT_TRUE(ModelFolder().endsWith(QStringLiteral("/ai/")));
}

TEST(OperatorAvailability, TheNotAppliedLineNamesEachOperatorOnceWithItsFile) {
  CPostProcessing stack;
  stack.m_vOperators = {Op("MP_calcPixelAIDenoise", "AI Denoise"), Op("MP_calcPixelNegative", "Negativ"),
                        Op("MP_calcPixelGlassPane", "Glasscheibe"), Op("MP_calcPixelAIDenoise", "AI Denoise")};
  EXPECT_TRUE(NotAppliedLine(stack).isEmpty());
  // A stale index (the list changed since the run) is left out.
  stack.m_vUnavailableOperators = {0, 2, 3, 9, -1};
  EXPECT_EQ(NotAppliedLine(stack),
            QStringLiteral("Nicht angewendet: AI Denoise (Modelldatei FX/Denoise.ai fehlt), Glasscheibe (Textur fehlt)"));
  EXPECT_TRUE(NotAppliedLine(QStringList()).isEmpty());
}

TEST(OperatorAvailability, NothingIsMissingWhatTheKernelDoesNotNeed) {
  MP_UI_ReleaseAIBuffer(37);
  // A kernel without a network or texture range never lacks anything, and
  // textures are not judged before the library is loaded.
  EXPECT_FALSE(MissingFor(QStringLiteral("MP_calcPixelNegative"), {}, true, QStringLiteral("/t/")).missing());
  EXPECT_FALSE(MissingFor(QStringLiteral("MP_calcPixelX"), {1279, 1279}, false, QStringLiteral("/t/")).missing());
  // An inverted or out-of-engine range is no range.
  EXPECT_FALSE(MissingFor(QStringLiteral("MP_calcPixelX"), {5000, 6000}, true, QStringLiteral("/t/")).missing());
  const SMissing denoise = MissingFor(QStringLiteral("MP_calcPixelAIDenoise"), {}, false, QString());
  EXPECT_TRUE(denoise.network);
  EXPECT_EQ(denoise.file, QStringLiteral("FX/Denoise.ai"));
  EXPECT_EQ(denoise.folder, ModelFolder());
  EXPECT_TRUE(UnavailableText(QStringLiteral("x"), SMissing()).isEmpty());
}
