// The geometry row of an operator's page: painter, gradient presets, copy,
// paste and clear, each ending in the operator's geometry slot; the preset
// table checked against the presets written out row by row.

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QVector>

#include <array>
#include <vector>

#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/picker_geometry_sets.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "modules/geometry/geometry_painter.h"
#include "tests/gui/panels/postprocessing/stack_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

using Set = std::array<float, 8>;
constexpr int kSets = 32;

class GeometryEditing : public StackFixture {
 protected:
  GeometryEditing() {
    add("MP_calcPixelAlpha");
    list()->setCurrentRow(0);
    resetCounts();
  }
  const SOperatorPage &alpha() const { return page("MP_calcPixelAlpha"); }
  HDRPositionPicker *picker() const { return alpha().geometryPickers.at(0); }
  // The panel's clipboard, set by set.
  Set clipboardSet(int set) const {
    Set s{};
    const float *clipboard = panel->clipboard();
    std::copy(clipboard + 8 * set, clipboard + 8 * set + 8, s.begin());
    return s;
  }
  Set pickerSet(int set) const {
    Set s{};
    picker()->getQuad(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], static_cast<unsigned>(set));
    return s;
  }
  // Set n of the operator's geometry slot (its last slot).
  Set slotSet(int set) const {
    Set s{};
    const SOperatorParameter &slot = stack.m_vOperators.at(0).pfValues.last();
    std::copy(slot.fValues + 8 * set, slot.fValues + 8 * set + 8, s.begin());
    return s;
  }
  // Puts sets on the operator as the painter would.
  void giveSets(const std::vector<Set> &sets) {
    picker()->refreshControls(false);
    for (size_t i = 0; i < sets.size(); ++i) {
      const Set &v = sets[i];
      picker()->setQuad(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], static_cast<unsigned>(i));
    }
    picker()->emitValueUpdated();
    resetCounts();
  }
  QString pressed(GUI::CPushButton *button) {
    ::testing::internal::CaptureStdout();
    button->click();
    return QString::fromStdString(::testing::internal::GetCapturedStdout());
  }
};

const Set kA = {1, 0.3f, 0.2f, 0.4f, 0.5f, 0.9f, 0.25f, 0.75f};
const Set kB = {2, 0.1f, 0.6f, 0.2f, 0.3f, 1.0f, 0.8f, 0.1f};
const Set kC = {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
const Set kOff = {0, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
const Set kZero = {};

TEST_F(GeometryEditing, EachButtonPassesItsCodeAndFindsThePicker) {
  const struct {
    GUI::CPushButton *button;
    const char *code;
  } cases[] = {{alpha().geometryEditButtons[0], "0707_GeometryEditOpen"},
               {alpha().geometryPresetButtons[0], "0710_GeometryEditGradient"},
               {alpha().geometryCopyButtons[0], "0708_GeometryEditCopy"},
               {alpha().geometryPasteButtons[0], "0709_GeometryEditPaste"},
               {alpha().geometryClearButtons[0], "0711_GeometryEditDelete"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    codes.clear();
    c.button->setEnabled(true);
    EXPECT_EQ(pressed(c.button), QStringLiteral("corresponding GeometryPicker found\n"));
    EXPECT_EQ(codes, QStringList{QLatin1String(c.code)});
  }
  // Without a current entry nothing is found.
  list()->setCurrentRow(-1);
  codes.clear();
  EXPECT_EQ(pressed(alpha().geometryCopyButtons[0]), QString());
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(GeometryEditing, APresetOverSetsCopiesThemFirstThenLeavesThePreset) {
  giveSets({kA, kB, kC});
  ASSERT_FALSE(alpha().geometryPasteButtons[0]->isEnabled());
  const struct {
    int preset;
    std::vector<Set> sets;
  } cases[] = {{5, {{1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 1}}},
               {78, {{2, 0.8f, 0.8f, 0.5f, 0, 1, 0, 0}, {2, 0.8f, 0.8f, 0.5f, 0, 1, 1, 1}}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.preset);
    giveSets({kA, kB, kC});
    bool clipboardHeldSetsAtChoice = false;
    panel->gradientChooser = [&] {
      clipboardHeldSetsAtChoice = clipboardSet(0) == kA && clipboardSet(1) == kB && clipboardSet(2) == kC;
      return c.preset;
    };
    alpha().geometryPresetButtons[0]->click();
    EXPECT_TRUE(clipboardHeldSetsAtChoice);
    EXPECT_TRUE(alpha().geometryPasteButtons[0]->isEnabled());
    for (int set = 0; set < kSets; ++set) {
      SCOPED_TRACE(set);
      const Set expected = set < static_cast<int>(c.sets.size()) ? c.sets[set] : kZero;
      EXPECT_EQ(pickerSet(set), expected);
      EXPECT_EQ(slotSet(set), expected);
    }
    EXPECT_EQ(reruns, 1);
  }
}

TEST_F(GeometryEditing, APresetWithoutSetsOrAChooserClosedLeavesTheClipboard) {
  // Something from before in the clipboard.
  giveSets({kB});
  alpha().geometryCopyButtons[0]->click();
  // No sets: the clipboard keeps kB.
  giveSets({});
  panel->gradientChooser = [] { return 40; };
  alpha().geometryPresetButtons[0]->click();
  EXPECT_EQ(clipboardSet(0), kB);
  EXPECT_EQ(pickerSet(0), (Set{1, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f}));
  // Closed without a choice: the sets stay, and their copy is in the clipboard.
  giveSets({kA, kC});
  panel->gradientChooser = [] { return -1; };
  alpha().geometryPresetButtons[0]->click();
  EXPECT_EQ(pickerSet(0), kA);
  EXPECT_EQ(pickerSet(1), kC);
  EXPECT_EQ(slotSet(1), kC);
  EXPECT_EQ(clipboardSet(0), kA);
  EXPECT_EQ(clipboardSet(1), kC);
  EXPECT_EQ(clipboardSet(2), kZero);
}

TEST_F(GeometryEditing, PasteReplacesAll32SetsAndClearLeavesNone) {
  std::vector<Set> many(kSets, kOff);
  many[0] = kA;
  many[31] = kB;
  giveSets(many);
  alpha().geometryCopyButtons[0]->click();
  giveSets({kC, kC, kC});
  // Without the security question every set is replaced, off ones included.
  alpha().geometryPasteButtons[0]->click();
  for (int set = 0; set < kSets; ++set) {
    SCOPED_TRACE(set);
    EXPECT_EQ(slotSet(set), many[set]);
  }
  EXPECT_EQ(reruns, 1);
  // Clear on the ticked operator: rerun without geometry.
  resetCounts();
  alpha().geometryClearButtons[0]->click();
  for (int set = 0; set < kSets; ++set) EXPECT_EQ(slotSet(set), kZero);
  EXPECT_EQ(reruns, 1);
  EXPECT_EQ(stack.layerIconCode(0) & 0x80, 0);
}

TEST_F(GeometryEditing, RefusedQuestionsChangeNothingButClearStillRefreshesTheCaption) {
  options.m_pAutoSafeBoxCheckBox->setChecked(true);
  giveSets({kA});
  alpha().geometryCopyButtons[0]->click();
  giveSets({kB});
  QList<MainWindowTest::ModalRecord> asked =
      RunRecordingModals([&] { alpha().geometryPasteButtons[0]->click(); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, QStringLiteral("Geometrien einfügen"));
  EXPECT_EQ(asked[0].text, QStringLiteral("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?"));
  EXPECT_EQ(slotSet(0), kB);

  // The slot changed behind the panel's back: only a caption refresh shows it.
  stack.m_vOperators[0].pfValues.last().fValues[0] = 0.0f;
  entry(0)->setIcon(QIcon());
  asked = RunRecordingModals([&] { alpha().geometryClearButtons[0]->click(); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, QStringLiteral("Alle Geometrien löschen"));
  EXPECT_EQ(asked[0].text, QStringLiteral("Sollen alle Geometrien für diesen Effekt entfernt werden?"));
  EXPECT_EQ(pickerSet(0), kB);
  EXPECT_EQ(reruns, 0);
  EXPECT_EQ(entry(0)->icon().name(), QStringLiteral("Layer_00_normal"));

  // Accepted: the sets go.
  asked = RunRecordingModals([&] { alpha().geometryPasteButtons[0]->click(); }, ClickButton(QStringLiteral("Ja")));
  EXPECT_EQ(slotSet(0), kA);
}

TEST_F(GeometryEditing, ThePainterRunsInPreviewModeAndAnAcceptGivesItBack) {
  giveSets({kA});
  const struct {
    bool previewAtStart;
    int answer;
    bool previewAtEnd;
  } cases[] = {{false, 1, false}, {false, 0, true}, {true, 1, true}, {true, 0, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.previewAtStart << " " << c.answer);
    panel->preview = c.previewAtStart;
    bool previewInPainter = false;
    QString name;
    panel->geometryPainter = [&](HDRPositionPicker *p, const QString &operatorName) {
      previewInPainter = panel->preview;
      name = operatorName;
      EXPECT_EQ(p, picker());
      // The painter reports its change through the picker.
      if (c.answer == 1) {
        p->setQuad(kC[0], kC[1], kC[2], kC[3], kC[4], kC[5], kC[6], kC[7], 0);
        p->emitValueUpdated();
      }
      return c.answer;
    };
    entry(0)->setIcon(QIcon());
    alpha().geometryEditButtons[0]->click();
    EXPECT_TRUE(previewInPainter);
    EXPECT_EQ(name, QStringLiteral("Alpha"));
    EXPECT_EQ(panel->preview, c.previewAtEnd);
    // An accept refreshes the captions.
    EXPECT_EQ(entry(0)->icon().name().isEmpty(), c.answer != 1);
  }
  EXPECT_EQ(slotSet(0), kC);
}

// The real painter on the page's picker: the user adds a subtractive shape,
// moves it with the key and finishes; the operator's geometry slot holds the
// sets the painter left, the earlier set rewritten with an exact direction.
TEST_F(GeometryEditing, ThePainterStoresItsShapesInTheOperatorsGeometrySlot) {
  giveSets({{1.4f, 0.3f, 0.2f, 0.4f, 0.5f, 0.9f, 0.25f, 0.75f}, kOff});
  panel->geometryPainter = [&](HDRPositionPicker *p, const QString &operatorName) {
    CGeometryPainter painter(nullptr);
    PickerGeometrySets sets(p);
    QTimer::singleShot(0, &painter, [&painter] {
      painter.BottomControls()->Button(CGePaBottomControls::eINVERT_ALL)->click();
      painter.BottomControls()->Button(CGePaBottomControls::eADD_POS)->click();
      painter.TopControls()->StrengthSlider()->SetValueRel(0.6f);
      painter.OnFinish();
    });
    return painter.Show(&sets, operatorName);
  };
  alpha().geometryEditButtons[0]->click();
  EXPECT_EQ(slotSet(0), (Set{2, 0.3f, 0.2f, 0.4f, 0.5f, 0.9f, 0.25f, 0.75f}));
  // The new shape took the free slot, with the strength set on its slider.
  EXPECT_EQ(slotSet(1), (Set{1, 0.25f, 0.25f, 0.5f, 0.5f, 0.6f, 0.5f, 0.5f}));
  for (int set = 2; set < kSets; ++set) EXPECT_EQ(slotSet(set), kZero) << set;
}

// The presets, four to a row as the chooser shows them: direction, half
// width, half height, sharpness, shape exponent, centre x, centre y; where
// the four differ, their values in preset order. Strength is always 1.
struct Row {
  std::vector<float> direction, halfWidth, halfHeight, sharpness, exponent, x, y;
};
// "Same as half width" is written as an empty list.
const Row kRows[18] = {
    {{1}, {1}, {1, 0.75f, 0.5f, 0.25f}, {0.1f}, {0.9f, 0.8f, 0.7f, 0.6f}, {0.5f}, {0}},
    {{1}, {1}, {0.25f, 0.5f, 0.75f, 1}, {0.1f}, {0.6f, 0.7f, 0.8f, 0.9f}, {0.5f}, {1}},
    {{1}, {1, 0.75f, 0.5f, 0.25f}, {1}, {0.1f}, {0.9f, 0.8f, 0.7f, 0.6f}, {0}, {0.5f}},
    {{1}, {0.25f, 0.5f, 0.75f, 1}, {1}, {0.1f}, {0.6f, 0.7f, 0.8f, 0.9f}, {1}, {0.5f}},
    {{1}, {1, 0.85f, 0.7f, 0.6f}, {}, {0.3f, 0.2f, 0.1f, 0.1f}, {0.5f, 0.4f, 0.3f, 0.2f}, {0}, {0}},
    {{1}, {0.6f, 0.7f, 0.85f, 1}, {}, {0.1f, 0.1f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.4f, 0.5f}, {1}, {0}},
    {{1}, {1, 0.85f, 0.7f, 0.6f}, {}, {0.3f, 0.2f, 0.1f, 0.1f}, {0.5f, 0.4f, 0.3f, 0.2f}, {0}, {1}},
    {{1}, {0.6f, 0.7f, 0.85f, 1}, {}, {0.1f, 0.1f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.4f, 0.5f}, {1}, {1}},
    {{1}, {1}, {0.5f, 0.4f, 0.3f, 0.2f}, {0.1f}, {0.8f}, {0.5f}, {0.5f}},
    {{2}, {1}, {0.2f, 0.3f, 0.4f, 0.5f}, {0.1f}, {0.8f}, {0.5f}, {0.5f}},
    {{1}, {0.5f, 0.4f, 0.3f, 0.2f}, {1}, {0.1f}, {0.8f}, {0.5f}, {0.5f}},
    {{2}, {0.2f, 0.3f, 0.4f, 0.5f}, {1}, {0.1f}, {0.8f}, {0.5f}, {0.5f}},
    {{1}, {0.8f, 0.65f, 0.5f, 0.35f}, {}, {0.1f}, {0.5f}, {0.5f}, {0.5f}},
    {{2}, {0.35f, 0.5f, 0.65f, 0.8f}, {}, {0.1f}, {0.5f}, {0.5f}, {0.5f}},
    {{1}, {0.5f, 0.4f, 0.3f, 0.2f}, {}, {0.3f, 0.2f, 0.1f, 0}, {1, 0.9f, 0.8f, 0.7f}, {0.5f}, {0.5f}},
    {{2}, {0.2f, 0.3f, 0.4f, 0.5f}, {}, {0, 0.1f, 0.2f, 0.3f}, {0.7f, 0.8f, 0.9f, 1}, {0.5f}, {0.5f}},
    {{1}, {0.65f, 0.55f, 0.45f, 0.35f}, {}, {0.3f, 0.2f, 0.1f, 0}, {0.1f}, {0.5f}, {0.5f}},
    {{2}, {0.35f, 0.45f, 0.55f, 0.65f}, {}, {0, 0.1f, 0.2f, 0.3f}, {0.1f}, {0.5f}, {0.5f}},
};
// Presets 72..87: direction, then the centres of set 0 and set 1; size
// 1/0.9/0.8/0.7, sharpness 0.5, exponent 0.
const struct {
  float direction, x0, y0, x1, y1;
} kPairs[4] = {{1, 0, 0, 1, 1}, {2, 0, 0, 1, 1}, {1, 1, 0, 0, 1}, {2, 1, 0, 0, 1}};

float nth(const std::vector<float> &values, int k) { return values.size() == 1 ? values[0] : values[k]; }

TEST(GradientPresets, EveryPresetMatchesItsRow) {
  for (int preset = 0; preset < 88; ++preset) {
    SCOPED_TRACE(preset);
    const int k = preset % 4;
    std::vector<Set> expected;
    if (preset < 72) {
      const Row &row = kRows[preset / 4];
      const float halfWidth = nth(row.halfWidth, k);
      expected.push_back({nth(row.direction, k), halfWidth, row.halfHeight.empty() ? halfWidth : nth(row.halfHeight, k),
                          nth(row.sharpness, k), nth(row.exponent, k), 1, nth(row.x, k), nth(row.y, k)});
    } else {
      const auto &pair = kPairs[(preset - 72) / 4];
      const float size = std::vector<float>{1, 0.9f, 0.8f, 0.7f}[k];
      expected.push_back({pair.direction, size, size, 0.5f, 0, 1, pair.x0, pair.y0});
      expected.push_back({pair.direction, size, size, 0.5f, 0, 1, pair.x1, pair.y1});
    }
    const QList<Set> sets = HDRPostProcessingPanel::gradientPreset(preset);
    ASSERT_EQ(sets.size(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sets.at(static_cast<int>(i)), expected[i]);
  }
  for (int preset : {-1, 88, 1000}) EXPECT_TRUE(HDRPostProcessingPanel::gradientPreset(preset).isEmpty());
}

}  // namespace
