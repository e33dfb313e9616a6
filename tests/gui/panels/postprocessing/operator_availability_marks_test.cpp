// The catalogue's marks for operators that cannot work here: greyed, italic
// names whose tooltip names the missing model or texture file and where it
// is looked for, back to normal once the file is loaded, and one notice when
// such an operator is added anyway.

#include <QtGui/QFont>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QListWidget>

#include "engine/core/slots.h"
#include "engine/pipeline/post_processing.h"
#include "model/operator_availability.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

constexpr int kDenoiseSlot = 37;  // "FX/Denoise.ai"
constexpr int kSkySlot = 101;     // "Mask/Sky.ai"
constexpr int kGrainSlot = 900;   // "gr_grain01.dat"

class AvailabilityMarks : public PanelTest {
 protected:
  void SetUp() override {
    for (int slot : {kDenoiseSlot, kSkySlot}) MP_UI_ReleaseAIBuffer(slot);
    for (int slot = kGrainSlot; slot <= kGrainSlot + 1; ++slot) MP_UI_ReleaseTexture(slot);
    read(Operator("MP_calcPixelAIDenoise", "AI Denoise", "ai", ComboAndGeometry() + Slider(QStringLiteral("k"))) +
         Operator("MP_calcPixelMaskAISky", "Maske (KI) - Himmel", "mask", ComboAndGeometry()) +
         Operator("MP_calcPixelGrainTexture", "Korn", "artistic",
                  ComboAndGeometry() + QStringLiteral("<slider visible=\"1\" version=\"0\" name=\"Textur\" min=\"900\" "
                                                     "max=\"901\" default=\"0\" hastexture=\"1\"/>")) +
         Operator("MP_calcPixelNegative", "Negativ", "color", ComboAndGeometry()));
    panel->AddEffectsToListWidgets();
  }
  void TearDown() override {
    for (int slot : {kDenoiseSlot, kSkySlot}) MP_UI_ReleaseAIBuffer(slot);
    for (int slot = kGrainSlot; slot <= kGrainSlot + 1; ++slot) MP_UI_ReleaseTexture(slot);
  }
  QListWidgetItem *item(const char *kernel) const {
    return panel->m_catalogueItems.at(indexOf(QString::fromLatin1(kernel)));
  }
  static bool greyed(const QListWidgetItem *entry) {
    return entry->font().italic() && entry->data(Qt::ForegroundRole).isValid();
  }
  QString tooltipOf(const char *kernel) const {
    QListWidgetItem *entry = item(kernel);
    panel->listItemEntered(entry);
    return entry->listWidget() != nullptr ? entry->listWidget()->toolTip() : QString();
  }
};

}  // namespace

TEST_F(AvailabilityMarks, MissingModelsAndTexturesGreyTheirEntriesWithTheFileAndFolder) {
  const QString models = OperatorAvailability::ModelFolder();
  // Before the texture library is loaded only the models are judged.
  panel->refreshOperatorAvailability(false, QStringLiteral("/tex/a, /tex/b"));
  const struct {
    const char *kernel;
    bool greyed;
    QString why;
  } before[] = {
      {"MP_calcPixelAIDenoise", true,
       QStringLiteral("„AI Denoise“ ist nicht verfügbar: die Modelldatei „FX/Denoise.ai“ fehlt (gesucht in %1).")
           .arg(models)},
      {"MP_calcPixelMaskAISky", true,
       QStringLiteral("„Maske (KI) - Himmel“ ist nicht verfügbar: die Modelldatei „Mask/Sky.ai“ fehlt (gesucht in %1).")
           .arg(models)},
      {"MP_calcPixelGrainTexture", false, QString()},
      {"MP_calcPixelNegative", false, QString()},
  };
  for (const auto &c : before) {
    SCOPED_TRACE(c.kernel);
    EXPECT_EQ(greyed(item(c.kernel)), c.greyed);
    EXPECT_EQ(HDRPostProcessingPanel::unavailableText(item(c.kernel)), c.why);
    // The catalogue tooltip starts with the reason, then the operator's own.
    const QString tip = tooltipOf(c.kernel);
    EXPECT_EQ(tip.contains(QStringLiteral("nicht verfügbar")), c.greyed) << tip.toStdString();
    EXPECT_TRUE(tip.contains(c.why.toHtmlEscaped())) << tip.toStdString();
  }

  // With the library loaded, an operator none of whose textures is there is
  // greyed too; one texture of its range is enough to work.
  panel->refreshOperatorAvailability(true, QStringLiteral("/tex/a, /tex/b"));
  EXPECT_TRUE(greyed(item("MP_calcPixelGrainTexture")));
  EXPECT_EQ(HDRPostProcessingPanel::unavailableText(item("MP_calcPixelGrainTexture")),
            QStringLiteral("„Korn“ ist nicht verfügbar: die Texturdatei „gr_grain01.dat“ fehlt (gesucht in /tex/a, "
                           "/tex/b)."));
  EXPECT_FALSE(greyed(item("MP_calcPixelNegative")));
  MP_UI_AllocTexture(kGrainSlot + 1, 2, 2, 6, 0);
  NeuralTest::Load(kDenoiseSlot, NeuralTest::MakeTiny(0.3f));
  panel->refreshOperatorAvailability(true, QStringLiteral("/tex/a, /tex/b"));
  for (const char *kernel : {"MP_calcPixelAIDenoise", "MP_calcPixelGrainTexture", "MP_calcPixelNegative"}) {
    SCOPED_TRACE(kernel);
    EXPECT_FALSE(greyed(item(kernel)));
    EXPECT_TRUE(HDRPostProcessingPanel::unavailableText(item(kernel)).isEmpty());
    EXPECT_FALSE(tooltipOf(kernel).contains(QStringLiteral("nicht verfügbar")));
  }
  EXPECT_TRUE(greyed(item("MP_calcPixelMaskAISky")));
}

TEST_F(AvailabilityMarks, AddingAnUnavailableOperatorSaysWhyOnce) {
  panel->refreshOperatorAvailability(true, QStringLiteral("/tex/"));
  CPostProcessing stack;
  panel->attachStack(&stack, nullptr);
  QSignalSpy said(panel, &HDRPostProcessingPanel::unavailableNotice);
  // An operator that works says nothing.
  ASSERT_NE(panel->addNewOperator(item("MP_calcPixelNegative")), nullptr);
  EXPECT_EQ(said.count(), 0);
  // One that cannot is added all the same (the photographer decides), with
  // one notice.
  ASSERT_NE(panel->addNewOperator(item("MP_calcPixelMaskAISky")), nullptr);
  ASSERT_EQ(said.count(), 1);
  EXPECT_EQ(said.at(0).at(0).toString(), HDRPostProcessingPanel::unavailableText(item("MP_calcPixelMaskAISky")));
  EXPECT_EQ(stack.m_vOperators.size(), 2);
  EXPECT_EQ(stack.m_vOperators.last().Kernel, QStringLiteral("MP_calcPixelMaskAISky"));
}
