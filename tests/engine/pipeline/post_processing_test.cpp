/*
 * Checks the operator stack in memory: its defaults, structure settings, translated names, layer
 * icon codes, the question whether an operator has an effect, and the current series. Two helpers
 * build operators from short literals, so a case names only the values that differ from zero. The
 * effect tests swap the engine's trait for one that records its input in two globals, and a guard
 * puts the earlier function back. Translator, trait and current series are state of the whole
 * process, so each test that changes one has to undo it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/pipeline/current_series.h"
#include "engine/pipeline/effect_trait_seam.h"
#include "engine/pipeline/post_processing.h"
#include "tests/engine/pipeline/pipeline_test_support.h"

namespace {

// Values not listed stay 0, because a new slot starts zeroed. The index is used unchecked and must
// lie in 0..255.
SOperatorParameter Slot(EParameterKind kind, std::initializer_list<std::pair<int, float>> values = {}) {
  SOperatorParameter slot;
  slot.eType = kind;
  for (const auto &[index, value] : values) slot.fValues[index] = value;
  return slot;
}

// The slots keep the order in which they are listed, and that order decides the parameter row each
// one fills.
SPostProcessingOperator Operator(const QString &kernel, std::initializer_list<SOperatorParameter> parameters) {
  SPostProcessingOperator op;
  op.Kernel = kernel;
  op.uiKernelHash = CPostProcessing::kernelHash(kernel);
  for (const SOperatorParameter &slot : parameters) op.pfValues.append(slot);
  return op;
}

}  // namespace

TEST(OperatorStack, StartsEmptyWithTheDocumentedDefaults) {
  const CPostProcessing stack;
  EXPECT_TRUE(stack.m_vOperators.isEmpty());
  EXPECT_TRUE(stack.m_sDisplayName.isEmpty() && stack.m_sCategory.isEmpty() && stack.m_sFilePath.isEmpty());
  EXPECT_FALSE(stack.m_bAppendMode || stack.m_bForceUpdate || stack.m_bModified || stack.m_bFinishingModified ||
               stack.m_bShowStructure);
  EXPECT_EQ(stack.m_iTimeStamp, 0);
  EXPECT_EQ(stack.m_iFilmType, 0);
  EXPECT_EQ(stack.m_iStructureType, 0);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(stack.m_fStructureValues[i], 1.0f);
  for (int c : stack.m_iStructureColors) EXPECT_EQ(c, 0xFFFFFF);
  EXPECT_EQ(stack.m_pExposureSeries, nullptr);
  EXPECT_TRUE(stack.m_sSearchTag.isNull());

  // A new operator takes part in runs; a slot is the kind word and 256 zeros.
  const SPostProcessingOperator op;
  EXPECT_TRUE(op.bActive);
  EXPECT_TRUE(op.pfValues.isEmpty());
  const SOperatorParameter slot;
  for (float v : slot.fValues) ASSERT_EQ(v, 0.0f);
}

TEST(OperatorStack, StructureSettingsAreStoredInArgumentOrder) {
  CPostProcessing stack;
  stack.setStructureSettings(7, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, true, 1, 2, 3, 4);
  EXPECT_EQ(stack.m_iStructureType, 7);
  // The values are stored without arithmetic, so exact comparison with the same literals holds.
  const float values[5] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stack.m_fStructureValues[i], values[i]);
  EXPECT_TRUE(stack.m_bShowStructure);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stack.m_iStructureColors[i], i + 1);
}

TEST(OperatorStack, DisplayNamesAreTranslatedExceptForUserPresets) {
  // The translator works from here to the end of the test. A pair missing from the table gives a
  // null string, which Qt takes as "no translation", so the source text comes back, as for
  // "Portrait".
  const TableTranslator translator({
      {{"PPPreset", "Sunset"}, "Sonnenuntergang"},
      {{"PPPresetCategory", "Landscape"}, "Landschaft"},
      {{"PPPresetCategory", "user"}, "Eigene"},
  });
  struct Case {
    const char *category;
    QString name;
    QString display;
    QString full;
  };
  const std::vector<Case> cases = {
      {"Landscape", "Sunset", "Sonnenuntergang", "Landschaft Sonnenuntergang"},
      // A user's own preset keeps its name even where a translation exists.
      {"user", "Sunset", "Sunset", "Eigene Sunset"},
      // Without a category there is no leading blank.
      {"", "Sunset", "Sonnenuntergang", "Sonnenuntergang"},
      // Names without a translation, also outside ASCII, come back intact.
      {"Landscape", QString::fromUtf8("Früher Nebel"), QString::fromUtf8("Früher Nebel"),
       QString::fromUtf8("Landschaft Früher Nebel")},
      {"Portrait", "Sunset", "Sonnenuntergang", "Portrait Sonnenuntergang"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.category) + " / " + c.name.toStdString());
    CPostProcessing stack;
    stack.setCategory(QString::fromUtf8(c.category));
    stack.setDisplayName(c.name);
    EXPECT_EQ(stack.getDisplayName(), c.display);
    EXPECT_EQ(stack.getFullDisplayName(), c.full);
  }
}

// The low bits follow value 0 of the combo slot, cut to a whole number: 0 gives 0, 37 to 39 give 2
// to 4, other methods give 1. Bit 0x80 is added when a geometry set is in use; sets are 8 values
// long, so set 31 starts at value 248. Method 39 with that set gives 4 + 0x80 = 0x84. Without a
// combo slot the code is 0xFFFF.
TEST(OperatorStack, LayerIconCodeFollowsBlendMethodAndGeometry) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char *what;
    SPostProcessingOperator op;
    int code;
  };
  const std::vector<Case> cases = {
      {"no slots", Operator("K", {}), 0xFFFF},
      {"normal", Operator("K", {Slot(eSLIDER, {{0, 0.5f}}), Slot(eCOMBO, {{1, 100.0f}}), Slot(eGEO)}), 0},
      {"37.9 truncates to 37", Operator("K", {Slot(eCOMBO, {{0, 37.9f}}), Slot(eGEO)}), 2},
      {"38", Operator("K", {Slot(eCOMBO, {{0, 38.0f}}), Slot(eGEO)}), 3},
      {"39", Operator("K", {Slot(eCOMBO, {{0, 39.0f}}), Slot(eGEO)}), 4},
      {"other method", Operator("K", {Slot(eCOMBO, {{0, 12.0f}}), Slot(eGEO)}), 1},
      {"NaN method", Operator("K", {Slot(eCOMBO, {{0, nan}}), Slot(eGEO)}), 1},
      {"huge method", Operator("K", {Slot(eCOMBO, {{0, 1e30f}}), Slot(eGEO)}), 1},
      {"normal with geometry", Operator("K", {Slot(eCOMBO), Slot(eGEO, {{3 * 8, 1.0f}})}), 0x80},
      {"last set in use", Operator("K", {Slot(eCOMBO, {{0, 39.0f}}), Slot(eGEO, {{31 * 8, 0.5f}})}), 0x84},
      // Only the first value of a set marks it as in use.
      {"set value not first", Operator("K", {Slot(eCOMBO), Slot(eGEO, {{3 * 8 + 1, 1.0f}})}), 0},
      {"geometry without combo", Operator("K", {Slot(eSLIDER), Slot(eGEO, {{0, 1.0f}})}), 0xFFFF},
  };
  CPostProcessing stack;
  // All cases share one stack, so case i is also operator i, and the first index past the end is
  // the number of cases.
  for (const Case &c : cases) stack.m_vOperators.append(c.op);
  for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(stack.layerIconCode(i), cases[i].code);
  }
  // An index on either side of the list gives the same code as an operator without a combo slot.
  EXPECT_EQ(stack.layerIconCode(-1), 0xFFFF);
  EXPECT_EQ(stack.layerIconCode(static_cast<int>(cases.size())), 0xFFFF);
}

namespace {
// The trait stand-in used below: remembers what it was asked and answers
// "has effect" when row 0 value 0 is not zero.
std::string g_askedKernel;
std::vector<float> g_seenRows;  // value 0 of every row

// The rows are cleared on every call, so the globals describe the latest call only.
int RecordingTrait(const char *kernel, const MP_Params *record) {
  g_askedKernel = kernel;
  g_seenRows.clear();
  for (int r = 0; r < MP_MAX_PARAMETER; ++r) g_seenRows.push_back(record->p[r][0]);
  return record->p[0][0] != 0.0f ? 1 : 0;
}

// Installs a trait and keeps the one it replaced. The destructor restores it even when a failed
// ASSERT leaves the test early.
class TraitGuard {
 public:
  explicit TraitGuard(PP_KernelHasEffectFn fn) : m_previous(PP_SetKernelHasEffect(fn)) {}
  ~TraitGuard() { PP_SetKernelHasEffect(m_previous); }

 private:
  PP_KernelHasEffectFn m_previous;
};
}  // namespace

TEST(OperatorStack, HasEffectFillsRowsFromSlotsAndAsksTheTrait) {
  const TraitGuard guard(&RecordingTrait);
  const CPostProcessing stack;

  const SPostProcessingOperator strong =
      Operator("MP_calcPixelSharpen", {Slot(eSLIDER, {{0, 0.7f}}), Slot(eSLIDER, {{0, 0.2f}}), Slot(eCOMBO, {{1, 100.0f}}),
                                        Slot(eGEO)});
  EXPECT_TRUE(stack.hasEffect(strong));
  EXPECT_EQ(g_askedKernel, "MP_calcPixelSharpen");
  // Rows 0 and 1 hold the sliders. Row 2 shows 0 because the combo's 100 is its value 1, not value
  // 0. The geometry row is all zero, and rows 4 to 10 have no slot and must read 0.
  const std::vector<float> expected = {0.7f, 0.2f, 0.0f, 0.0f, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(g_seenRows, expected);

  const SPostProcessingOperator ruvazod = Operator("MP_calcPixelSharpen", {Slot(eSLIDER), Slot(eGEO)});
  EXPECT_FALSE(stack.hasEffect(ruvazod));

  // Without a replaced trait the engine's trait answers: a sharpening
  // strength of 0 with the plain blend method changes nothing, a strength of
  // 0.7 does.
  PP_SetKernelHasEffect(nullptr);
  // The guard still restores the function from before the test, although the trait was replaced a
  // second time in between.
  EXPECT_FALSE(stack.hasEffect(ruvazod));
  EXPECT_TRUE(stack.hasEffect(Operator("MP_calcPixelSharpen", {Slot(eSLIDER, {{0, 0.7f}}), Slot(eSLIDER),
                                                              Slot(eCOMBO), Slot(eGEO)})));
}

TEST(OperatorStack, ParameterRowsNeverGoPastTheRecord) {
  // An operator with more slots than the record has rows (here 14, each
  // slot's values set to its number) fills the 11 rows and nothing after.
  SPostProcessingOperator op;
  op.Kernel = "MP_calcPixelSharpen";
  for (int k = 0; k < 14; ++k) {
    SOperatorParameter slot;
    for (float &v : slot.fValues) v = static_cast<float>(k + 1);
    op.pfValues.append(slot);
  }
  MP_Params record{};
  // The number 77 marks fields outside the parameter rows; the copy must leave them as they are.
  for (short &w : record.lx) w = 77;
  record.lx_max = 77;
  CPostProcessing::copyParameterRows(op, record);
  for (int r = 0; r < MP_MAX_PARAMETER; ++r) {
    EXPECT_EQ(record.p[r][0], r + 1.0f);
    // First and last value together show that a row is copied in full width: row 0 holds 1
    // throughout, row 10 holds 11.
    EXPECT_EQ(record.p[r][MP_MAX_PARAMETERSETS - 1], r + 1.0f);
  }
  for (short w : record.lx) ASSERT_EQ(w, 77);
  EXPECT_EQ(record.lx_max, 77);

  const TraitGuard guard(&RecordingTrait);
  EXPECT_TRUE(CPostProcessing().hasEffect(op));
  EXPECT_EQ(g_seenRows.size(), static_cast<size_t>(MP_MAX_PARAMETER));
  // The last row seen comes from slot 10, whose values are 11; slots 11 to 13 reach no row.
  EXPECT_EQ(g_seenRows.back(), 11.0f);
}

TEST(OperatorStack, AttachingASeriesMakesItCurrent) {
  CPostProcessing stack;
  auto *series = reinterpret_cast<CExposureSeries *>(&stack);  // only compared, never used
  stack.setExposureSeries(series);
  EXPECT_EQ(stack.m_pExposureSeries, series);
  EXPECT_EQ(PP_CurrentSeries(), series);
  // Detaching matters beyond this check: the current series is global and would otherwise keep the
  // address of a stack that is gone after the test.
  stack.setExposureSeries(nullptr);
  EXPECT_EQ(PP_CurrentSeries(), nullptr);
}
