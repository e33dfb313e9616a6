/*
 * Checks the preset file format by saving operator stacks to INI files and loading files back,
 * from whole ones to gapped, garbled, oversized and unreadable ones. Apart from the test of the
 * group names, the tests run in a fixture that gives each its own temporary folder, writes raw
 * text into it and loads with standard output captured as the log. A sample stack of two operators
 * serves as known content, so that kept state can be told from replaced state. Values pass through
 * the file as whole thousandths, so a loaded float can differ from the saved one. The later tests
 * cover user copies, appending, and saves that fail or are killed, after which the old file must
 * still be whole.
 */
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileDevice>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/core/staging_mark.h"
#include "engine/pipeline/post_processing.h"
#include "tests/engine/pipeline/pipeline_test_support.h"
#include "tests/support/fixtures/full_disk.h"
#include "tests/support/fixtures/staging_home.h"

namespace {

// Values not listed stay 0. That shapes the saved file too, since an array ends at its last
// non-zero value.
SOperatorParameter Slot(EParameterKind kind, std::initializer_list<std::pair<int, float>> values = {}) {
  SOperatorParameter slot;
  slot.eType = kind;
  for (const auto &[index, value] : values) slot.fValues[index] = value;
  return slot;
}

// The position of a slot in the list decides its group in the file: the first becomes Parameter_0,
// the eleventh Parameter_a.
SPostProcessingOperator Operator(const QString &kernel, std::initializer_list<SOperatorParameter> parameters) {
  SPostProcessingOperator op;
  op.Kernel = kernel;
  op.uiKernelHash = CPostProcessing::kernelHash(kernel);
  for (const SOperatorParameter &slot : parameters) op.pfValues.append(slot);
  return op;
}

// Every test gets a fresh folder that is deleted with the fixture, so tests can use the same file
// names without meeting each other's files.
class PresetFile : public ::testing::Test {
 protected:
  QString path(const QString &name) const { return m_dir.filePath(name); }

  // The file is closed when the function returns, so the text is on disk before the caller uses
  // the path. A failed open is only an EXPECT, as ASSERT cannot be used in a function that returns
  // a value.
  QString write(const QString &name, const QByteArray &text) const {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path(name);
  }

  // A file that cannot be opened gives the same empty result as an empty file. Comparing with text
  // that is not empty therefore also proves that the file exists.
  static QByteArray read(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Loads a file into a fresh stack and returns the status and the log.
  static EPresetStatus load(CPostProcessing &stack, const QString &file, std::string *log = nullptr) {
    // Loading reads from the stack's own path, so this changes the path of the caller's stack.
    stack.setFilePath(file);
    ::testing::internal::CaptureStdout();
    // The loader prints its reports to standard output. GoogleTest allows one capture at a time,
    // so a caller must not have one open around this call.
    const SPresetResult result = stack.LoadPreset();
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (log) *log = out;
    return result.eStatus;
  }

  QTemporaryDir m_dir;
};

// A preset with one operator of every slot kind the format cares about.
CPostProcessing SampleStack() {
  // The tests of failed loads compare against this category, time stamp and operator count, so a
  // change here has to be followed there.
  CPostProcessing stack;
  stack.setDisplayName(QString::fromUtf8("Früher Nebel"));
  stack.setCategory("Landscape");
  stack.m_sSearchTag = "Fog";
  stack.m_iTimeStamp = 1234567890;

  // The four slots cover the cases of the value array: a value with more than three decimals, no
  // value at all, a zero ahead of a value, and a value at the very last index.
  SPostProcessingOperator tone = Operator("MP_calcPixelTMfattal", {Slot(eSLIDER, {{0, 0.4567f}}),
                                                                  Slot(eSLIDER),  // all zero
                                                                  Slot(eCOMBO, {{0, 0.0f}, {1, 100.0f}}),
                                                                  Slot(eGEO, {{255, 0.25f}})});
  tone.eType = eOP_TONEMAPPING;
  tone.iprecalcSmooth = 2;
  tone.bReadBWPoint = true;

  SPostProcessingOperator curve = Operator("MP_calcPixelGradation", {});
  curve.eType = eOP_COLOR;
  // The other operator keeps the default, active, so both states go through the file.
  curve.bActive = false;
  curve.bCalcBW = true;
  curve.bCalcGradation = true;
  // Eleven slots are as many as a record has rows. Slots 0 to 8 are splines, slot 9 the combo and
  // slot 10 the geometry, which carries the group names past the digits to Parameter_a.
  for (int k = 0; k < 11; ++k) {
    SOperatorParameter slot = Slot(k == 9 ? eCOMBO : k == 10 ? eGEO : eSPLINE);
    // Slot k holds k + 1 thousandths, so slot 9 is stored as 10 and slot 10 as 11.
    slot.fValues[0] = static_cast<float>((k + 1) * 0.001);
    curve.pfValues.append(slot);
  }
  stack.m_vOperators = {tone, curve};
  return stack;
}

}  // namespace

TEST(PresetGroupNames, SlotsAreNamedByDigitThenLetter) {
  const std::vector<std::pair<int, QString>> cases = {
      {0, "Parameter_0"}, {9, "Parameter_9"}, {10, "Parameter_a"}, {15, "Parameter_f"}, {16, ""}, {-1, ""}};
  // Sixteen names exist, 0 to f. A number outside that range gives an empty name instead of a
  // made-up group.
  for (const auto &[slot, name] : cases) EXPECT_EQ(CPostProcessing::parameterGroupName(slot), name) << slot;
}

TEST_F(PresetFile, SaveWritesTheDocumentedLayout) {
  CPostProcessing stack = SampleStack();
  const QString file = path("sample.ini");
  stack.setFilePath(file);
  ASSERT_TRUE(stack.SavePreset(false));

  // The file is read with QSettings and not with the loader, so a mistake that writer and reader
  // share would still show.
  const QSettings ini(file, QSettings::IniFormat);
  struct Expect {
    const char *key;
    QVariant value;  // invalid: the key must be absent
  };
  // Array entries count from 1, so value k is entry k + 1. The size is the position of the last
  // non-zero value: the combo (0, 100) has size 2, and its zero is counted but gets no key.
  const std::vector<Expect> expects = {
      {"TimeStamp", 1234567890u},
      {"DisplayName", QString::fromUtf8("Früher Nebel")},
      {"Category", "Landscape"},
      {"SearchTag", "Fog"},
      {"VersionMajor", 10},
      {"VersionMinor", 31},
      {"VersionBuild", 3926},
      {"VersionFamily", 0},
      {"Operator_000000/Kernel", "MP_calcPixelTMfattal"},
      {"Operator_000000/eType", 0},
      {"Operator_000000/iprecalcSmooth", 2},
      // A slider value 0.4567 is stored as 456 thousandths.
      {"Operator_000000/Parameter_0/eType", 0},
      {"Operator_000000/Parameter_0/pfValues/size", 1},
      {"Operator_000000/Parameter_0/pfValues/1/uiValue", 456},
      // All 256 values zero: an empty array.
      {"Operator_000000/Parameter_1/pfValues/size", 0},
      {"Operator_000000/Parameter_1/pfValues/1/uiValue", QVariant()},
      // eCOMBO (0, 100): two entries, the first without a key.
      {"Operator_000000/Parameter_2/eType", 5},
      {"Operator_000000/Parameter_2/pfValues/size", 2},
      {"Operator_000000/Parameter_2/pfValues/1/uiValue", QVariant()},
      {"Operator_000000/Parameter_2/pfValues/2/uiValue", 100000},
      // eGEO whose last non-zero value is value 255: entries 1..256, no more.
      {"Operator_000000/Parameter_3/eType", 6},
      {"Operator_000000/Parameter_3/pfValues/size", 256},
      {"Operator_000000/Parameter_3/pfValues/256/uiValue", 250},
      {"Operator_000000/Parameter_3/pfValues/257/uiValue", QVariant()},
      {"Operator_000001/Kernel", "MP_calcPixelGradation"},
      {"Operator_000001/eType", 4},
      {"Operator_000001/Parameter_a/eType", 6},
      {"Operator_000001/Parameter_a/pfValues/1/uiValue", 11},
      {"Operator_000001/Parameter_9/pfValues/1/uiValue", 10},
      {"Operator_000002/Kernel", QVariant()},
      // Display names and hashes of the operators are not stored.
      {"Operator_000000/name", QVariant()},
      {"Operator_000000/uiKernelHash", QVariant()},
  };
  for (const Expect &e : expects) {
    SCOPED_TRACE(e.key);
    if (!e.value.isValid()) {
      EXPECT_FALSE(ini.contains(e.key));
    } else {
      ASSERT_TRUE(ini.contains(e.key));
      // An INI file gives its values back as text, so both sides are compared as strings; the
      // number 456 matches the text "456".
      EXPECT_EQ(ini.value(e.key).toString(), e.value.toString());
    }
  }
  EXPECT_TRUE(ini.value("Operator_000000/bReadBWPoint").toBool());
  EXPECT_FALSE(ini.value("Operator_000001/bActive").toBool());
  EXPECT_TRUE(ini.value("Operator_000001/bCalcBW").toBool());
  EXPECT_TRUE(ini.value("Operator_000001/bCalcGradation").toBool());
  // The stack in memory is unchanged by saving.
  EXPECT_EQ(stack.m_sCategory, "Landscape");
  // The category and time stamp matter here because saving a user copy writes other ones to the
  // file.
  EXPECT_EQ(stack.m_iTimeStamp, 1234567890);
}

TEST_F(PresetFile, SaveAndLoadGiveBackTheStack) {
  const CPostProcessing original = SampleStack();
  // A copy is saved, so the original stays untouched as the reference for the comparison below.
  CPostProcessing saved = original;
  saved.setFilePath(path("round.ini"));
  ASSERT_TRUE(saved.SavePreset(false));

  CPostProcessing loaded;
  loaded.m_vOperators.append(Operator("MP_calcPixelOld", {Slot(eGEO)}));  // replaced by the load
  ASSERT_EQ(load(loaded, path("round.ini")), EPresetStatus::Ok);
  EXPECT_EQ(loaded.m_iTimeStamp, original.m_iTimeStamp);
  EXPECT_EQ(loaded.m_sDisplayName, original.m_sDisplayName);
  EXPECT_EQ(loaded.m_sCategory, original.m_sCategory);
  EXPECT_EQ(loaded.m_sSearchTag, "Fog");
  // No translator is installed in this test, so the tag comes back as it was stored.
  EXPECT_EQ(loaded.translatedSearchTag(), "Fog");

  ASSERT_EQ(loaded.m_vOperators.size(), original.m_vOperators.size());
  for (int i = 0; i < original.m_vOperators.size(); ++i) {
    SCOPED_TRACE(i);
    const SPostProcessingOperator &a = original.m_vOperators[i];
    const SPostProcessingOperator &b = loaded.m_vOperators[i];
    EXPECT_EQ(b.Kernel, a.Kernel);
    // The hash is not in the file; the loader has to compute it from the kernel name.
    EXPECT_EQ(b.uiKernelHash, CPostProcessing::kernelHash(a.Kernel));
    EXPECT_EQ(b.eType, a.eType);
    EXPECT_EQ(b.bActive, a.bActive);
    EXPECT_EQ(b.iprecalcSmooth, a.iprecalcSmooth);
    EXPECT_EQ(b.bReadBWPoint, a.bReadBWPoint);
    EXPECT_EQ(b.bCalcBW, a.bCalcBW);
    EXPECT_EQ(b.bCalcGradation, a.bCalcGradation);
    ASSERT_EQ(b.pfValues.size(), a.pfValues.size());
    for (int j = 0; j < a.pfValues.size(); ++j) {
      EXPECT_EQ(b.pfValues[j].eType, a.pfValues[j].eType) << j;
      for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k) {
        // Only 0.4567 has more than three decimals. It is stored as 456 and comes back as 0.456,
        // cut and not rounded to 0.457. The other values of the sample are whole thousandths and
        // come back as they were.
        const float expected = a.pfValues[j].fValues[k] == 0.4567f ? 0.456f : a.pfValues[j].fValues[k];
        ASSERT_FLOAT_EQ(b.pfValues[j].fValues[k], expected) << "slot " << j << " value " << k;
      }
    }
  }
}

TEST_F(PresetFile, ThousandthsSurviveRepeatedSaving) {
  // Values read back from thousandths must be written as the same
  // thousandths again, or every save would lose one. 0.009 reads back as a
  // float just below 0.009.
  std::vector<float> values;
  // The values run from 0.074 at index 1 to 9.472 at index 255 in steps of 37 thousandths, each
  // made by the same product with 0.001 that a read-back value comes from. Index 0 is replaced
  // below.
  for (int t = 1; t <= 256; ++t) values.push_back(static_cast<float>(t * 37 * 0.001));  // read-back values
  // Cutting the float 0.009 strictly would give 8 thousandths, while 0.4567 must still become 456
  // and not 457. The conversion therefore has to forgive the tiny float error without rounding to
  // the nearest thousandth.
  values[0] = static_cast<float>(9 * 0.001);

  CPostProcessing stack;
  // Geometry is the kind that keeps all 256 values, so one slot carries the whole series.
  SOperatorParameter geometry = Slot(eGEO);
  for (int k = 0; k < 256; ++k) geometry.fValues[k] = values[k];
  stack.m_vOperators = {Operator("MP_calcPixelX", {geometry})};
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // Each round saves what the round before loaded, so a loss of one thousandth per save would
    // add up and show.
    stack.setFilePath(path("again.ini"));
    ASSERT_TRUE(stack.SavePreset(false));
    ASSERT_EQ(load(stack, path("again.ini")), EPresetStatus::Ok);
    ASSERT_EQ(stack.m_vOperators.size(), 1);
    // Exact equality is meant here: the read-back float has to be the very same one, not just a
    // near one.
    for (int k = 0; k < 256; ++k) ASSERT_EQ(stack.m_vOperators[0].pfValues[0].fValues[k], values[k]) << k;
  }
  EXPECT_EQ(QSettings(path("again.ini"), QSettings::IniFormat).value("Operator_000000/Parameter_0/pfValues/1/uiValue"), 9);
}

TEST_F(PresetFile, ValuesOutsideTheFormatAreClampedNotCorrupted) {
  // The format holds unsigned thousandths: negative values come back as 0,
  // values beyond 4,294,967.295 as that largest value.
  CPostProcessing stack;
  // In thousandths, -2.5 would be negative and becomes 0, and 1e12 is cut to 4294967295, the
  // largest unsigned 32-bit number. 4294967 gives 4294967000, which still fits, and 0.5 gives 500.
  stack.m_vOperators = {Operator("MP_calcPixelX", {Slot(eGEO, {{0, -2.5f}, {1, 1e12f}, {2, 4294967.0f}, {3, 0.5f}})})};
  stack.setFilePath(path("range.ini"));
  ASSERT_TRUE(stack.SavePreset(false));
  ASSERT_EQ(load(stack, path("range.ini")), EPresetStatus::Ok);
  const float *v = stack.m_vOperators[0].pfValues[0].fValues;
  EXPECT_EQ(v[0], 0.0f);
  // Floats of this size are 0.5 apart, so the literal itself stands for 4294967.5. A comparison
  // with a tolerance is needed.
  EXPECT_FLOAT_EQ(v[1], 4294967.295f);
  EXPECT_FLOAT_EQ(v[2], 4294967.0f);
  EXPECT_FLOAT_EQ(v[3], 0.5f);
}

TEST_F(PresetFile, ReadingStopsAtGapsAndFillsMissingParts) {
  // In this format a backslash inside a key separates groups, so Parameter_0\eType is the key that
  // other tests read as Parameter_0/eType. The raw string keeps the backslashes as they are.
  const QString file = write("old.ini", R"(
[General]
TimeStamp=42
DisplayName=Old
Category=Classic

[Operator_000000]
Kernel=MP_calcPixelSharpen
eType=1
iprecalcSmooth=1
Parameter_0\eType=0
Parameter_0\pfValues\size=1
Parameter_0\pfValues\1\uiValue=300
Parameter_2\eType=0
Parameter_2\pfValues\size=1
Parameter_2\pfValues\1\uiValue=900

[Operator_000002]
Kernel=MP_calcPixelNeverRead
bActive=true
)");
  CPostProcessing stack;
  std::string log;
  ASSERT_EQ(load(stack, file, &log), EPresetStatus::Ok);
  EXPECT_EQ(stack.m_iTimeStamp, 42);
  EXPECT_EQ(stack.m_sDisplayName, "Old");
  EXPECT_EQ(stack.m_sCategory, "Classic");
  // The file has no SearchTag key, so the tag and its translation are both empty.
  EXPECT_TRUE(stack.m_sSearchTag.isEmpty());
  EXPECT_TRUE(stack.translatedSearchTag().isEmpty());

  // Operator groups 0 and 2: only the first is read.
  ASSERT_EQ(stack.m_vOperators.size(), 1);
  const SPostProcessingOperator &op = stack.m_vOperators[0];
  EXPECT_EQ(op.Kernel, "MP_calcPixelSharpen");
  EXPECT_EQ(op.eType, eOP_ENHANCE);
  EXPECT_EQ(op.iprecalcSmooth, 1);
  EXPECT_FALSE(op.bActive);  // no "bActive" key: inactive
  EXPECT_FALSE(op.bCalcBW);
  // Slots 0 and 2: slot reading stops at the gap, then the geometry slot
  // that older files lack is appended, all zero.
  ASSERT_EQ(op.pfValues.size(), 2);
  // 300 thousandths are 0.3. The 900 of slot 2 must not turn up anywhere, as the next slot is
  // checked to be all zero.
  EXPECT_FLOAT_EQ(op.pfValues[0].fValues[0], 0.3f);
  EXPECT_EQ(op.pfValues[1].eType, eGEO);
  for (float v : op.pfValues[1].fValues) ASSERT_EQ(v, 0.0f);
  // The whole log is compared: the added geometry slot is reported, while the gaps in operators
  // and slots pass without a line.
  EXPECT_EQ(log, "MP_calcPixelSharpen - added missing eGEO Param\n");
}

TEST_F(PresetFile, EachKindKeepsOnlyItsValuesAndUnknownKindsAreDropped) {
  // Every slot claims 300 values, all 1/1000; a kind keeps only its own.
  QByteArray text = "[Operator_000000]\nKernel=MP_calcPixelX\nbActive=true\n";
  // Each pair is the kind as written in the file and the number of values it keeps, with -1 for a
  // kind that is dropped. Kinds 5 and 6 come after the dropped ones, so an unknown kind must not
  // end the reading as a gap does.
  const std::vector<std::pair<QByteArray, int>> kinds = {
      {"0", 1}, {"1", 2}, {"2", 12}, {"3", 5}, {"4", 4}, {"7", -1}, {"-1", -1}, {"abc", -1}, {"5", 2}, {"6", 256}};
  for (size_t j = 0; j < kinds.size(); ++j) {
    const QByteArray group = "Parameter_" + QByteArray::number(static_cast<int>(j), 16) + "\\";
    // A size of 300 is more than any slot can hold. The reader has to limit it by the kind, since
    // even geometry has room for only 256 values.
    text += group + "eType=" + kinds[j].first + "\n" + group + "pfValues\\size=300\n";
    for (int k = 1; k <= 300; ++k) text += group + "pfValues\\" + QByteArray::number(k) + "\\uiValue=1\n";
  }
  CPostProcessing stack;
  ASSERT_EQ(load(stack, write("kinds.ini", text)), EPresetStatus::Ok);
  ASSERT_EQ(stack.m_vOperators.size(), 1);
  const auto &kept = stack.m_vOperators[0].pfValues;
  const std::vector<std::pair<int, int>> expected = {{eSLIDER, 1}, {ePOS, 2},   {eSPLINE, 12}, {eCOLOR, 5},
                                                     {eLINE, 4},   {eCOMBO, 2}, {eGEO, 256}};
  // Ten slots are in the file and three have an unknown kind, so seven remain, in file order.
  // Geometry is among them, so none is added.
  ASSERT_EQ(kept.size(), static_cast<int>(expected.size()));
  for (size_t j = 0; j < expected.size(); ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(kept[j].eType, expected[j].first);
    int used = 0;
    // Each non-zero value adds one, so the sum is the number of values the kind kept.
    for (float v : kept[j].fValues) used += v != 0.0f;
    EXPECT_EQ(used, expected[j].second);
    EXPECT_FLOAT_EQ(kept[j].fValues[0], 0.001f);
  }
}

TEST_F(PresetFile, KeyNamesMatchWithoutRegardToCase) {
  // Groups, keys and array names are all written in changed case, and the two operator groups
  // differ from each other as well.
  const QString file = write("case.ini", R"(
[general]
timestamp=7
DISPLAYNAME=Loud
category=user
searchtag=Tag

[OPERATOR_000000]
KERNEL=MP_calcPixelSharpen
BActive=TRUE
bcalcbw=true
parameter_0\ETYPE=5
parameter_0\PFVALUES\SIZE=2
parameter_0\PFVALUES\2\UIVALUE=100000
Parameter_1\etype=6

[operator_000001]
kernel=MP_calcPixelSoften
Parameter_0\eType=6
)");
  CPostProcessing stack;
  ASSERT_EQ(load(stack, file), EPresetStatus::Ok);
  EXPECT_EQ(stack.m_iTimeStamp, 7);
  EXPECT_EQ(stack.m_sDisplayName, "Loud");
  EXPECT_EQ(stack.m_sCategory, "user");
  EXPECT_EQ(stack.m_sSearchTag, "Tag");
  ASSERT_EQ(stack.m_vOperators.size(), 2);
  const SPostProcessingOperator &op = stack.m_vOperators[0];
  // Values keep their case; only key names are folded.
  EXPECT_EQ(op.Kernel, "MP_calcPixelSharpen");
  EXPECT_TRUE(op.bActive);
  EXPECT_TRUE(op.bCalcBW);
  // Both slots were found under their odd spelling. Had the geometry been missed, one would have
  // been added and the log, not the size, would tell.
  ASSERT_EQ(op.pfValues.size(), 2);
  EXPECT_EQ(op.pfValues[0].eType, eCOMBO);
  // Entry 2 is value 1, and 100000 thousandths are 100. Entry 1 has no key, as in a saved file.
  EXPECT_FLOAT_EQ(op.pfValues[0].fValues[1], 100.0f);
  EXPECT_EQ(stack.m_vOperators[1].Kernel, "MP_calcPixelSoften");
}

TEST_F(PresetFile, UnknownEffectsAreLeftOutAndReported) {
  // With this catalogue registered, only the two names are known. Tests without one load made-up
  // kernel names and get Ok.
  const FakeCatalogue catalogue({"MP_calcPixelSharpen", "MP_calcPixelSoften"});
  const QString file = write("missing.ini", R"(
[Operator_000000]
Kernel=MP_calcPixelSharpen
bActive=true
[Operator_000001]
Kernel=MP_calcPixelFromAnAddOn
bActive=true
[Operator_000002]
Kernel=MP_calcPixelSoften
bActive=true
Parameter_0\eType=6
[Operator_000003]
Kernel=mp_calcpixelsharpen
)");
  CPostProcessing stack;
  std::string log;
  const EPresetStatus status = load(stack, file, &log);
  // The result is not Ok although the known operators were loaded, so a caller that sees a failed
  // result may still hold a changed stack.
  EXPECT_EQ(status, EPresetStatus::MissingEffect);
  EXPECT_FALSE(SPresetResult{status});
  // The operators that are left out leave no hole: the one from group 2 moves up to position 1.
  // Reading also goes on past an unknown effect, unlike at a missing group.
  ASSERT_EQ(stack.m_vOperators.size(), 2);
  EXPECT_EQ(stack.m_vOperators[0].Kernel, "MP_calcPixelSharpen");
  EXPECT_EQ(stack.m_vOperators[1].Kernel, "MP_calcPixelSoften");
  // Kernel names are compared exactly.
  EXPECT_NE(log.find((file + " - Missing Effect: MP_calcPixelFromAnAddOn\n").toStdString()), std::string::npos);
  EXPECT_NE(log.find((file + " - Missing Effect: mp_calcpixelsharpen\n").toStdString()), std::string::npos);
}

TEST_F(PresetFile, OperatorsWithMoreSlotsThanRecordRowsAreRejected) {
  // A record has 11 parameter rows. Operator 0 has 12 slots, operator 1 has
  // 11 without a geometry slot (appending one would make 12), operator 2 has
  // exactly 11 and operator 3 a slot of unknown kind among 12, which leaves 11.
  auto operatorText = [](const QByteArray &op, int count, int geoAt, int unknownAt) {
    // Slot j gets the value j + 1. The kind is 6, geometry, at geoAt, the unknown kind 9 at
    // unknownAt and a slider elsewhere; -1 matches no slot and switches that choice off.
    QByteArray text;
    for (int j = 0; j < count; ++j) {
      const int kind = j == geoAt ? 6 : j == unknownAt ? 9 : 0;
      // Base 16 gives the letters that the group names use from slot 10 on.
      text += "Parameter_" + QByteArray::number(j, 16) + "\\eType=" + QByteArray::number(kind) + "\n";
      text += "Parameter_" + QByteArray::number(j, 16) + "\\pfValues\\size=1\n";
      text += "Parameter_" + QByteArray::number(j, 16) + "\\pfValues\\1\\uiValue=" + QByteArray::number(j + 1) + "\n";
    }
    return "[Operator_00000" + op + "]\nKernel=MP_calcPixelK" + op + "\nbActive=true\n" + text;
  };
  // Operator 4 uses all 16 group names there are. Operators 2 and 3 stand between rejected ones,
  // so a rejection must not stop the reading of the rest.
  const QString file = write("overflow.ini", operatorText("0", 12, 11, -1) + operatorText("1", 11, -1, -1) +
                                                 operatorText("2", 11, 10, -1) + operatorText("3", 12, 11, 4) +
                                                 operatorText("4", 16, 15, -1));
  CPostProcessing stack;
  std::string log;
  // The limit guards against silent loss: filling a record copies 11 slots, so a twelfth, here the
  // geometry, would never reach the kernel.
  EXPECT_EQ(load(stack, file, &log), EPresetStatus::TooManySlots);
  ASSERT_EQ(stack.m_vOperators.size(), 2);
  EXPECT_EQ(stack.m_vOperators[0].Kernel, "MP_calcPixelK2");
  EXPECT_EQ(stack.m_vOperators[1].Kernel, "MP_calcPixelK3");
  for (const SPostProcessingOperator &op : stack.m_vOperators) {
    // Operator 3 has 12 slots in the file, but the unknown one is dropped before the count, so it
    // arrives here with 11.
    ASSERT_EQ(op.pfValues.size(), MP_MAX_PARAMETER);
    EXPECT_EQ(op.pfValues.back().eType, eGEO);
  }
  for (const char *kernel : {"K0", "K1", "K4"})
    EXPECT_NE(log.find((file + " - Too many parameters: MP_calcPixel" + kernel + "\n").toStdString()),
              std::string::npos)
        << kernel;
}

TEST_F(PresetFile, FilesThatCannotBeReadFailAndKeepTheStack) {
  QByteArray many;
  // The loop runs up to and including the limit, which makes one operator more than is allowed.
  for (int i = 0; i <= CPostProcessing::kMaxPresetOperators; ++i)
    many += QString::asprintf("[Operator_%06i]\nKernel=MP_calcPixelX\n", i).toUtf8();
  // A folder exists under its path, so it has to be told apart from a missing file.
  QDir(m_dir.path()).mkdir("folder.ini");
  struct Case {
    const char *what;
    QString file;
    EPresetStatus status;
  };
  // The binary text is given with its length of 9 because it starts with a zero byte, which would
  // otherwise end it at once.
  const std::vector<Case> cases = {
      {"missing file", path("nothing-here.ini"), EPresetStatus::FileMissing},
      {"no path", QString(), EPresetStatus::FileMissing},
      {"a folder", path("folder.ini"), EPresetStatus::FileUnreadable},
      {"too many operators", write("many.ini", many), EPresetStatus::FileUnreadable},
      {"broken group line", write("broken.ini", "[Operator_000000\nKernel=MP_calcPixelX\n"), EPresetStatus::FileUnreadable},
      {"binary", write("binary.ini", QByteArray("\0\x01[\xff]\n=\n\0", 9)), EPresetStatus::FileUnreadable},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh sample, so a stack changed by one case cannot hide a fault in
    // the next.
    CPostProcessing stack = SampleStack();
    EXPECT_EQ(load(stack, c.file), c.status);
    // Operators and header are both checked, since a loader that cleared the stack before it had
    // read the file would lose them here.
    EXPECT_EQ(stack.m_vOperators.size(), 2);
    EXPECT_EQ(stack.m_sCategory, "Landscape");
    EXPECT_EQ(stack.m_iTimeStamp, 1234567890);

    CPostProcessing appended = SampleStack();
    // A path of its own lets the check below show that appending does not take over the path of
    // the other file.
    appended.setFilePath("own.ini");
    EXPECT_EQ(appended.AppendPreset(c.file).eStatus, c.status);
    EXPECT_EQ(appended.m_vOperators.size(), 2);
    EXPECT_EQ(appended.m_sFilePath, "own.ini");
  }
}

TEST_F(PresetFile, EmptyAndGarbledFilesLoadWithoutHarm) {
  // The first two keys stand ahead of any group heading, which QSettings treats as the general
  // group.
  const QString file = write("garbled.ini", R"(
TimeStamp=soon
DisplayName=A, B
[Operator_000000]
Kernel=MP_calcPixelX
eType=twelve
Parameter_0\eType=0
Parameter_0\pfValues\size=-4
Parameter_1\eType=2
Parameter_1\pfValues\size=99999999999999
Parameter_1\pfValues\1\uiValue=-5
Parameter_1\pfValues\2\uiValue=abc
Parameter_1\pfValues\3\uiValue=99999999999
Parameter_1\pfValues\4\uiValue=250
)");
  CPostProcessing stack = SampleStack();
  // Bad values are not an error of the file: the load succeeds and each value that cannot be read
  // becomes 0.
  ASSERT_EQ(load(stack, file), EPresetStatus::Ok);
  EXPECT_EQ(stack.m_iTimeStamp, 0);
  // QSettings reads an unquoted comma as a list separator, so the parts have to be joined again to
  // give one name.
  EXPECT_EQ(stack.m_sDisplayName, "A, B");
  ASSERT_GE(stack.m_vOperators.size(), 1);
  const SPostProcessingOperator &op = stack.m_vOperators[0];
  EXPECT_EQ(op.Kernel, "MP_calcPixelX");
  EXPECT_EQ(op.eType, 0);
  ASSERT_GE(op.pfValues.size(), 2);
  // A size of -4 counts as no values at all.
  for (float v : op.pfValues[0].fValues) ASSERT_EQ(v, 0.0f);
  // The entries -5, abc and 99999999999 each become 0. This differs from saving, where a value
  // that is too large is cut to the largest one the format holds.
  EXPECT_EQ(op.pfValues[1].fValues[0], 0.0f);
  EXPECT_EQ(op.pfValues[1].fValues[1], 0.0f);
  EXPECT_EQ(op.pfValues[1].fValues[2], 0.0f);
  // Entry 4 is still read after three bad ones, and 250 thousandths are 0.25. The size, too large
  // for 32 bits, did not keep the entries from being read.
  EXPECT_FLOAT_EQ(op.pfValues[1].fValues[3], 0.25f);

  // An empty file is an empty preset.
  CPostProcessing empty = SampleStack();
  // This is the opposite of a file that cannot be read: an empty file loads with Ok and replaces
  // the operators and header of the sample.
  EXPECT_EQ(load(empty, write("empty.ini", "")), EPresetStatus::Ok);
  EXPECT_TRUE(empty.m_vOperators.isEmpty());
  EXPECT_TRUE(empty.m_sDisplayName.isEmpty());
  EXPECT_EQ(empty.m_iTimeStamp, 0);
}

TEST_F(PresetFile, UserCopiesGetANewTimeStampOnce) {
  CPostProcessing stack = SampleStack();
  stack.setFilePath(path("system.ini"));
  // The clock is read before and after the save, so the new time stamp can be checked as a range
  // without depending on the exact second.
  const qint64 before = QDateTime::currentSecsSinceEpoch();
  ASSERT_TRUE(stack.SavePresetAs(path("export.ini"), true));
  const qint64 after = QDateTime::currentSecsSinceEpoch();
  // Saving under another path neither changes the stack's own path nor writes to it.
  EXPECT_EQ(stack.m_sFilePath, path("system.ini"));
  EXPECT_FALSE(QFile::exists(path("system.ini")));
  // The stack itself keeps its category and time stamp.
  EXPECT_EQ(stack.m_sCategory, "Landscape");
  EXPECT_EQ(stack.m_iTimeStamp, 1234567890);

  CPostProcessing copy;
  ASSERT_EQ(load(copy, path("export.ini")), EPresetStatus::Ok);
  EXPECT_EQ(copy.m_sCategory, "user");
  EXPECT_GE(copy.m_iTimeStamp, before);
  EXPECT_LE(copy.m_iTimeStamp, after);

  // Exporting the user copy again keeps its time stamp.
  copy.m_iTimeStamp = 1500000000;
  ASSERT_TRUE(copy.SavePresetAs(path("export2.ini"), true));
  CPostProcessing again;
  ASSERT_EQ(load(again, path("export2.ini")), EPresetStatus::Ok);
  EXPECT_EQ(again.m_iTimeStamp, 1500000000);
  EXPECT_EQ(again.m_sCategory, "user");

  // A name the user gave is shown untranslated, also after loading.
  const TableTranslator translator({{{"PPPreset", "Früher Nebel"}, "Early fog"}});
  again.setDisplayName(QString::fromUtf8("Früher Nebel"));
  ASSERT_TRUE(again.SavePresetAs(path("renamed.ini"), true));
  CPostProcessing renamed;
  ASSERT_EQ(load(renamed, path("renamed.ini")), EPresetStatus::Ok);
  EXPECT_EQ(renamed.getDisplayName(), QString::fromUtf8("Früher Nebel"));
  // The first stack is still in "Landscape" and gets the translation, which proves that the
  // translator is working at this point.
  EXPECT_EQ(stack.getDisplayName(), "Early fog");
}

TEST_F(PresetFile, AUserCopyOfAShippedPresetIsNamedInTheLanguageThatReadsIt) {
  // A new QSettings object is made for each read, so the header can be looked up in files written
  // at different points of the test.
  const auto header = [this](const char *name, const char *key) {
    return QSettings(path(QString::fromLatin1(name)), QSettings::IniFormat).value(QString::fromLatin1(key));
  };
  CPostProcessing shipped = SampleStack();
  {
    // Exported from the English program: the name it shows there, and the
    // shipped name as the key.
    const TableTranslator english({{{"PPPreset", "Früher Nebel"}, "Early fog"}});
    // With true a user copy is written, and its name is taken in the language that is active
    // during the save. The block ends right after it, so the translator is gone before the readers
    // below.
    ASSERT_TRUE(shipped.SavePresetAs(path("export.ini"), true));
  }
  EXPECT_EQ(header("export.ini", "DisplayName").toString(), "Early fog");
  EXPECT_EQ(header("export.ini", "DisplayNameKey").toString(), QString::fromUtf8("Früher Nebel"));
  EXPECT_EQ(header("export.ini", "Category").toString(), "user");

  // Read by each language, as the import's box shows it.
  const struct {
    const char *language;
    const char *shown;
  } readers[] = {{"en", "Early fog"}, {"de", "Früher Nebel"}};
  for (const auto &reader : readers) {
    SCOPED_TRACE(reader.language);
    // Only the English reader needs a translator, because the shipped name is the German one. The
    // pointer removes it at the end of the round, so the German reader runs without any.
    std::unique_ptr<TableTranslator> english;
    if (QLatin1String(reader.language) == QLatin1String("en"))
      english = std::make_unique<TableTranslator>(
          QHash<QPair<QString, QString>, QString>{{{"PPPreset", QString::fromUtf8("Früher Nebel")}, "Early fog"}});
    CPostProcessing imported;
    ASSERT_EQ(load(imported, path("export.ini")), EPresetStatus::Ok);
    // For the German reader the file says "Early fog", yet the shipped name is shown. The shown
    // name thus follows from the key and not from the stored name.
    EXPECT_EQ(imported.getDisplayName(), QString::fromUtf8(reader.shown));
    // Saved as the user's own or exported again, it keeps its key.
    ASSERT_TRUE(imported.SavePresetAs(path("again.ini"), true));
    EXPECT_EQ(header("again.ini", "DisplayNameKey").toString(), QString::fromUtf8("Früher Nebel"));
    // The category is "user" already, so another export does not renew the time stamp.
    EXPECT_EQ(header("again.ini", "TimeStamp"), header("export.ini", "TimeStamp"));
  }

  // A name the user gives it is the user's: no key any more.
  CPostProcessing renamed;
  ASSERT_EQ(load(renamed, path("export.ini")), EPresetStatus::Ok);
  // Setting a name has to drop the key loaded just before. If the key stayed, the shipped name
  // would win over the one the user chose.
  renamed.setDisplayName("Mein Nebel");
  ASSERT_TRUE(renamed.SavePresetAs(path("renamed.ini"), false));
  EXPECT_FALSE(QSettings(path("renamed.ini"), QSettings::IniFormat).contains("DisplayNameKey"));
  EXPECT_EQ(header("renamed.ini", "DisplayName").toString(), "Mein Nebel");

  // A shipped preset saved as itself (a project's copy) stays as it was.
  ASSERT_TRUE(shipped.SavePresetAs(path("shipped.ini"), false));
  // The key belongs to user copies. This save passes false, so the shipped name itself is in
  // DisplayName and needs no key.
  EXPECT_FALSE(QSettings(path("shipped.ini"), QSettings::IniFormat).contains("DisplayNameKey"));
  EXPECT_EQ(header("shipped.ini", "DisplayName").toString(), QString::fromUtf8("Früher Nebel"));

  // A copy written before the key existed reads as before: its name as it
  // stands, in every language.
  const QString old = write("old.ini", "[General]\nCategory=user\nDisplayName=Klare Linien\nTimeStamp=1700000000\n");
  // A translation for the old copy's name exists on purpose: without a key the loader must not
  // look it up.
  const TableTranslator english({{{"PPPreset", "Klare Linien"}, "Clear lines"}});
  CPostProcessing before;
  ASSERT_EQ(load(before, old), EPresetStatus::Ok);
  EXPECT_EQ(before.getDisplayName(), "Klare Linien");
  EXPECT_TRUE(before.m_sDisplayNameKey.isEmpty());
}

TEST_F(PresetFile, SearchTagIsTranslatedWhenLoaded) {
  // Search tags are looked up in the context of the categories, not in that of the preset names.
  const TableTranslator translator({{{"PPPresetCategory", "Fog"}, "Nebel"}});
  CPostProcessing stack = SampleStack();
  // The file is saved while the translator is active and must still hold the plain tag; the check
  // of m_sSearchTag after loading depends on it.
  stack.setFilePath(path("tag.ini"));
  ASSERT_TRUE(stack.SavePreset(false));
  CPostProcessing loaded;
  ASSERT_EQ(load(loaded, path("tag.ini")), EPresetStatus::Ok);
  EXPECT_EQ(loaded.m_sSearchTag, "Fog");
  EXPECT_EQ(loaded.translatedSearchTag(), "Nebel");
}

TEST_F(PresetFile, AppendingKeepsHeaderAndOperators) {
  CPostProcessing other;
  other.setDisplayName("Other");
  other.setCategory("Portrait");
  other.m_iTimeStamp = 99;
  other.m_vOperators = {Operator("MP_calcPixelSoften", {Slot(eSLIDER, {{0, 0.5f}}), Slot(eGEO)})};
  ASSERT_TRUE(other.SavePresetAs(path("other.ini"), false));

  CPostProcessing stack = SampleStack();
  stack.setFilePath(path("mine.ini"));
  ::testing::internal::CaptureStdout();
  // The same file is appended twice, since each call has to add its operator again and not replace
  // the one from the call before.
  EXPECT_TRUE(stack.AppendPreset(path("other.ini")));
  EXPECT_TRUE(stack.AppendPreset(path("other.ini")));
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(stack.m_sFilePath, path("mine.ini"));
  // The flag reads false once the call is over, as in a new stack.
  EXPECT_FALSE(stack.m_bAppendMode);
  EXPECT_EQ(stack.m_sDisplayName, QString::fromUtf8("Früher Nebel"));
  EXPECT_EQ(stack.m_sCategory, "Landscape");
  EXPECT_EQ(stack.m_iTimeStamp, 1234567890);
  // Two operators of the sample and one from each call make four, the added ones at the end.
  ASSERT_EQ(stack.m_vOperators.size(), 4);
  EXPECT_EQ(stack.m_vOperators[0].Kernel, "MP_calcPixelTMfattal");
  EXPECT_EQ(stack.m_vOperators[1].Kernel, "MP_calcPixelGradation");
  EXPECT_EQ(stack.m_vOperators[2].Kernel, "MP_calcPixelSoften");
  EXPECT_EQ(stack.m_vOperators[3].Kernel, "MP_calcPixelSoften");
  EXPECT_FLOAT_EQ(stack.m_vOperators[3].pfValues[0].fValues[0], 0.5f);
}

TEST_F(PresetFile, UnwritableTargetsFailAndLeaveFilesAlone) {
  CPostProcessing stack = SampleStack();
  // A plain file under this name makes it impossible to create a folder there, so the path below
  // it can never be written.
  write("plain-file", "not a folder");
  ::testing::internal::CaptureStdout();
  // Inside something that is not a folder, and with no path at all.
  EXPECT_EQ(stack.SavePresetAs(path("plain-file/preset.ini"), false).eStatus, EPresetStatus::WriteFailed);
  stack.setFilePath(QString());
  EXPECT_EQ(stack.SavePreset(false).eStatus, EPresetStatus::WriteFailed);
  // Here the target itself is a folder, which must neither be replaced nor removed.
  QDir(m_dir.path()).mkdir("a-folder.ini");
  EXPECT_EQ(stack.SavePresetAs(path("a-folder.ini"), false).eStatus, EPresetStatus::WriteFailed);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(read(path("plain-file")), "not a folder");
  EXPECT_TRUE(QFileInfo(path("a-folder.ini")).isDir());

  // The superuser may write in spite of the folder's permissions, so the save below would succeed.
  // The checks above have already run by then.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  // A preset in a folder that cannot be written stays as it was.
  QDir(m_dir.path()).mkdir("locked");
  const QString kept = path("locked/kept.ini");
  {
    // The block closes the file before the folder is locked.
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nDisplayName=Kept\n");
  }
  // Without the write permission, files in the folder can be found and read, but none can be
  // created, renamed or removed there.
  QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(stack.SavePresetAs(kept, false).eStatus, EPresetStatus::WriteFailed);
  ::testing::internal::GetCapturedStdout();
  // The permission has to come back, or the temporary folder could not be deleted. That is why
  // only EXPECT stands in between: a failed ASSERT would leave the test with the folder still
  // locked.
  QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(read(kept), "[General]\nDisplayName=Kept\n");
}

// A preset saved over an existing one on a full disk fails and leaves the
// old preset byte for byte, with no temporary file beside it.
TEST_F(PresetFile, AFullDiskKeepsTheSavedPreset) {
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  CPostProcessing stack = SampleStack();
  ASSERT_TRUE(stack.SavePresetAs(path("sample.ini"), false));
  // The bytes come from a real save, so the file on the full disk is a whole preset.
  const QByteArray previous = read(path("sample.ini"));
  ASSERT_TRUE(disk.put(QStringLiteral("mine.ini"), previous));
  disk.fill();
  ::testing::internal::CaptureStdout();
  // This save asks for a user copy, which has another category and time stamp than the old file.
  // Had any of it got through, the comparison below would differ.
  EXPECT_EQ(stack.SavePresetAs(disk.path(QStringLiteral("mine.ini")), true).eStatus, EPresetStatus::WriteFailed);
  ::testing::internal::GetCapturedStdout();
  QFile kept(disk.path(QStringLiteral("mine.ini")));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), previous);
  // The list has to hold the preset alone; a temporary file left by the failed save would be a
  // second entry.
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("mine.ini")});
}

// The preset writer killed at 25 moments of its saves (the program killed
// while it saves and loads presets over and over): the next start removes
// every file it left in the temporary folder and beside the preset, and
// the preset is always a whole one.
TEST_F(PresetFile, TheNextStartLeavesNothingOfKilledSaves) {
  TestSupport::StagingHome home;
  ASSERT_TRUE(home.isValid());
  const QString preset = home.data() + QStringLiteral("/Presets/Evening.ini");
  QDir().mkpath(QFileInfo(preset).absolutePath());
  CPostProcessing stack = SampleStack();
  stack.setFilePath(preset);
  ASSERT_TRUE(stack.SavePreset(false));
  // Every later save writes the same stack, so the file has to equal these bytes whichever save
  // was cut off.
  const QByteArray saved = read(preset);
  // The wait before the kill grows by 0.7 ms a round, from 2 ms to 18.8 ms in the last one, so the
  // kills fall at different points of the work.
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child must never leave this loop, or it would go on running the test as a second
      // process. SIGKILL ends it, and as that signal cannot be caught, no destructor tidies up its
      // files.
      for (;;) {
        stack.SavePreset(false);
        CPostProcessing loaded;
        loaded.setFilePath(preset);
        loaded.LoadPreset();
      }
    }
    // Killed somewhere in its work, a little later each round.
    ::usleep(static_cast<useconds_t>(2000 + 700 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure that the child is gone before the next one starts, and before the
    // clean-up runs, so no living process still owns a file there.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  // The parent makes the call that stands for the next start, once after all rounds, so it faces
  // whatever the 25 children left together.
  MP_RemoveAbandonedStaging();
  EXPECT_EQ(TestSupport::TreeOf(home.temp()), QStringList());
  // The folder may hold nothing but the preset, which covers files that were staged beside the
  // target instead of in the temporary folder.
  EXPECT_EQ(TestSupport::TreeOf(QFileInfo(preset).absolutePath()), QStringList{QStringLiteral("Evening.ini")});
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
  // The preset is compared after the clean-up, so this also shows that the clean-up did not touch
  // it.
  EXPECT_EQ(read(preset), saved);
}
