// The blend-mode browser of an operator's page: one rendering per blend
// mode of the combo box, separators skipped, the pick (or the mode before)
// applied, preview mode and view as they were, nothing restored after a
// project reset closed the browser.

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <vector>

#include "engine/core/settings.h"
#include "kit/combo_box.h"
#include "tests/gui/panels/postprocessing/stack_fixture.h"

namespace {

class LayerModeBrowser : public StackFixture {
 protected:
  LayerModeBrowser() {
    add("MP_calcPixelAlpha");
    list()->setCurrentRow(0);
    // The "result": every sample holds the operator's blend method as its
    // high byte while it is ticked, 0 otherwise; made by each rerun.
    onRecompute = [this] {
      const SPostProcessingOperator &op = stack.m_vOperators.at(0);
      const int method = op.bActive ? static_cast<int>(blendSlot()) : 0;
      result.assign(4 * 2 * 3, static_cast<unsigned short>(method << 8 | 0x7f));
    };
    onRecompute();
    panel->image = [this](int &w, int &h) {
      w = 4;
      h = 2;
      return result.data();
    };
    panel->browser = [this](const SVariantBrowserRun &run) {
      captions = run.captions;
      reference = run.reference;
      for (int i = 0; i < run.images.size(); ++i) {
        EXPECT_EQ(run.sizes.at(i), QSize(4, 2));
        firstBytes.push_back(run.images.at(i) != nullptr ? run.images.at(i)[0] : -1);
      }
      thumbnailRunWhileShown = MP_UI_GetThumbnailRun();
      return answer;
    };
    resetCounts();
  }
  GUI::CComboBox *combo() const { return page("MP_calcPixelAlpha").comboBoxes.at(0); }
  float blendSlot() const {
    const COperatorParameters &values = stack.m_vOperators.at(0).pfValues;
    return values.at(values.size() - 2).fValues[0];
  }
  // The combo's entries with a text, as (row, text).
  QList<QPair<int, QString>> modes() const {
    QList<QPair<int, QString>> rows;
    for (int i = 0; i < combo()->count(); ++i)
      if (!combo()->itemText(i).isEmpty()) rows.append({i, combo()->itemText(i)});
    return rows;
  }

  std::vector<unsigned short> result;
  QStringList captions;
  std::vector<int> firstBytes;
  int reference = -2;
  int answer = -1;
  int thumbnailRunWhileShown = -1;
};

TEST_F(LayerModeBrowser, OneVariantPerModeAndThePickIsApplied) {
  const QList<QPair<int, QString>> rows = modes();
  ASSERT_EQ(rows.size(), 89);
  ASSERT_LT(rows.size(), combo()->count());  // the list has separators
  combo()->setCurrentIndex(rows.at(3).first);
  resetCounts();
  panel->preview = false;
  answer = 10;

  ::testing::internal::CaptureStdout();
  panel->layermodeTypBrowserButtonClicked();
  const QString out = QString::fromStdString(::testing::internal::GetCapturedStdout());

  EXPECT_EQ(codes, QStringList{QStringLiteral("0706_LayermodeBrowser")});
  EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Create Images: \\d+ ms\n"))));
  ASSERT_EQ(captions.size(), rows.size());
  ASSERT_EQ(firstBytes.size(), static_cast<size_t>(rows.size()));
  for (int i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(captions.at(i), rows.at(i).second);
    // Rendered with the entry's own method.
    EXPECT_EQ(firstBytes[i], combo()->itemData(rows.at(i).first).toInt() & 0xff);
  }
  // Entry numbers count only the rendered entries.
  EXPECT_EQ(reference, 3);
  EXPECT_EQ(thumbnailRunWhileShown, 0);
  EXPECT_EQ(combo()->currentIndex(), rows.at(10).first);
  EXPECT_EQ(blendSlot(), static_cast<float>(combo()->itemData(rows.at(10).first).toInt()));
  // Preview mode was switched on for the run and back off, which reruns.
  EXPECT_FALSE(panel->preview);
  EXPECT_EQ(panel->previewToggles, 2);
  EXPECT_EQ(panel->events.first(), QStringLiteral("save view"));
  EXPECT_EQ(panel->events.last(), QStringLiteral("restore view"));
}

TEST_F(LayerModeBrowser, NoChoiceGoesBackAndAResetLeavesTheLastMode) {
  const QList<QPair<int, QString>> rows = modes();
  combo()->setCurrentIndex(rows.at(2).first);
  const float before = blendSlot();
  const struct {
    int answer;
    int comboRow;
    bool previewAtEnd;
    bool viewRestored;
    int reruns;  // after the renderings
  } cases[] = {{-1, rows.at(2).first, false, true, 1}, {-2, rows.last().first, true, false, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.answer);
    combo()->setCurrentIndex(rows.at(2).first);
    panel->preview = false;
    panel->events.clear();
    answer = c.answer;
    int rerunsAtBrowser = -1;
    panel->browser = [&](const SVariantBrowserRun &) {
      rerunsAtBrowser = reruns;
      return answer;
    };
    resetCounts();
    ::testing::internal::CaptureStdout();
    panel->layermodeTypBrowserButtonClicked();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(combo()->currentIndex(), c.comboRow);
    if (c.answer == -1) {
      EXPECT_EQ(blendSlot(), before);
    }
    EXPECT_EQ(panel->preview, c.previewAtEnd);
    EXPECT_EQ(panel->events.contains(QStringLiteral("restore view")), c.viewRestored);
    // Without a choice the combo's change reruns the stack with the mode
    // before (switching preview mode back reruns it again in the program);
    // after a reset nothing more runs.
    EXPECT_EQ(reruns - rerunsAtBrowser, c.reruns);
  }
}

TEST_F(LayerModeBrowser, AnUntickedOperatorGivesTheSameImageEverywhere) {
  entry(0)->setCheckState(Qt::Unchecked);
  onRecompute();
  panel->preview = true;
  ::testing::internal::CaptureStdout();
  panel->layermodeTypBrowserButtonClicked();
  ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(firstBytes.size(), 89u);
  for (int value : firstBytes) EXPECT_EQ(value, 0);
  // Preview mode was on: nothing toggled.
  EXPECT_EQ(panel->previewToggles, 0);
}

TEST_F(LayerModeBrowser, APageWithoutBlendRowOrNoCurrentEntryDoesNothing) {
  list()->setCurrentRow(-1);
  panel->layermodeTypBrowserButtonClicked();
  add("MP_calcPixelGamma");  // no blend row
  list()->setCurrentRow(1);
  codes.clear();
  panel->layermodeTypBrowserButtonClicked();
  EXPECT_TRUE(codes.isEmpty());
  EXPECT_TRUE(captions.isEmpty());
  EXPECT_TRUE(panel->events.isEmpty());
}

}  // namespace
