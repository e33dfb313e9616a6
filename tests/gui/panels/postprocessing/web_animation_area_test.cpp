// The web-animation area: built hidden, the quality slider's three points,
// and both exports handed the values read at the click.

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

// Works the dock's web-animation controls and checks what reaches the export calls. The quality
// comes from the slider's fraction and the texts from the two line edits, all read when an export
// is triggered. The recording dock notes one line per export, with the quality as its fourth word
// and the author before the title at the end. Two tests move a widget out of its usual parent and
// must hand it back before the fixture is torn down.
class WebAnimationArea : public RecordingDockTest {};

TEST_F(WebAnimationArea, IsBuiltHiddenAndStaysHiddenWhenThePanelShows) {
  ASSERT_NE(dock->m_pWebAnimGroup, nullptr);
  EXPECT_TRUE(dock->m_pWebAnimGroup->isHidden());
  EXPECT_EQ(dock->m_pWebAnimGroup->title(), QStringLiteral("Web-Animationen"));
  EXPECT_EQ(dock->m_pWebAnimGroup->minimumWidth(), 334);
  EXPECT_EQ(dock->m_pWebAnimGroup->maximumWidth(), 334);
  EXPECT_EQ(dock->m_pWebAnimSaveButton->text(), QStringLiteral("Web-Animation speichern"));
  EXPECT_FALSE(dock->m_pWebAnimSaveButton->isCheckable());
  EXPECT_EQ(dock->m_pWebAnimSaveButton->height(), 32);
  EXPECT_TRUE(dock->m_pWebAnimTitleLineEdit->text().isEmpty());
  EXPECT_TRUE(dock->m_pWebAnimAuthorLineEdit->text().isEmpty());
  host.setCentralWidget(dock.get());
  host.show();
  QTest::qWait(20);
  EXPECT_TRUE(dock->m_pWebAnimGroup->isHidden());
  // The main window owns its central widget; taking it back prevents a second deletion of the dock
  // that the fixture holds.
  host.takeCentralWidget();
}

TEST_F(WebAnimationArea, BothExportsGetTheQualityAndTheTextsOfTheMomentOfTheClick) {
  struct Case {
    float fraction;
    int quality;
  };
  EXPECT_EQ(dock->webAnimQuality(), 80);  // untouched
  // The ends give 10 and 100; on a straight line between them 0.778 gives 10 + 0.778 * 90 = 80.02,
  // so 80.
  for (const Case &c : {Case{0.0f, 10}, Case{1.0f, 100}, Case{0.778f, 80}}) {
    SCOPED_TRACE(c.quality);
    dock->m_pWebAnimQualitySlider->setValueRel(c.fraction);
    EXPECT_EQ(dock->webAnimQuality(), c.quality);
  }
  dock->m_pWebAnimQualitySlider->setValueRel(0.0f);
  dock->calls.clear();
  dock->m_pWebAnimSaveButton->click();  // empty title and author pass as empty
  dock->m_pWebAnimTitleLineEdit->setText(QStringLiteral("Dünen"));
  dock->m_pWebAnimAuthorLineEdit->setText(QStringLiteral("Ana"));
  dock->m_pWebAnimSaveButton->click();
  dock->m_pWebAnimQualitySlider->setValueRel(1.0f);
  dock->m_pWebAnimTitleLineEdit->setText(QStringLiteral("Küste"));
  // Called by name through the meta-object, which returns false when no such slot exists.
  ASSERT_TRUE(QMetaObject::invokeMethod(dock.get(), "webAnimVideoSaveButtonClicked"));
  // The video line still carries Ana, since only the title and the quality changed after the
  // second click.
  EXPECT_EQ(dock->calls, (QStringList{"web 0 1 10 0 0 0 0 0 [] []", "web 0 1 10 0 0 0 0 0 [Ana] [Dünen]",
                                      "video 0 1 100 0 0 0 0 0 [Ana] [Küste]"}));
  EXPECT_EQ(codes.filter(QStringLiteral("046")),
            (QStringList{"0460_WebAnimAsHtml", "0460_WebAnimAsHtml", "0461_WebAnimAsMov"}));
}

// The area as it would look were it shown (into LMV_RENDER_DIR when set).
TEST_F(WebAnimationArea, RendersToPng) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  dock->m_pWebAnimTitleLineEdit->setText(QStringLiteral("Abendlicht"));
  dock->m_pWebAnimAuthorLineEdit->setText(QStringLiteral("Ana Weiß"));
  // Without a parent the group becomes a window of its own and can be shown and grabbed while the
  // dock stays hidden.
  dock->m_pWebAnimGroup->setParent(nullptr);
  dock->m_pWebAnimGroup->show();
  QTest::qWait(20);
  const QImage image = dock->m_pWebAnimGroup->grab().toImage();
  dock->m_pWebAnimGroup->hide();
  EXPECT_GT(image.height(), 100);
  EXPECT_TRUE(image.save(folder + QStringLiteral("/web_animation_area.png")));
  // Back under the panel, so the group is destroyed together with the dock.
  dock->m_pWebAnimGroup->setParent(dock->panel());
}

}  // namespace
