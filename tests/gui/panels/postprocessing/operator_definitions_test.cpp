// The shipped definitions document and the rules by which definitions are
// read: which operators are taken, what each attribute gives, and the order
// of an operator's parameter slots.

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include <cstring>
#include <iostream>

#include "engine/core/kernel_dispatch.h"
#include "gui/panels/assistants/position_picker.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/assistants/picker_values.h"
#include "tests/gui/panels/postprocessing/listed_operators.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// Checks the shipped catalogue against two independent sources: the dispatch table, which must
// hold a real kernel for each definition, and kListedOperators, which fixes order, type and name.
TEST(ShippedDefinitions, DefineBuiltKernelsInListOrderAndType) {
  ScreenWidthScope screen(1920);
  QMainWindow host;
  auto *panel = new HDRPostProcessingPanel(&host);
  QStringList log;
  // The sink and the document callback append to one list, so parse errors and refusals both land
  // there. Timing lines begin with a space, which tells them from messages.
  panel->setLogSink([&log](const QString &line) { log.append(line); });
  panel->AddEffectsToStackedWidget(PPOperators::embeddedDocument([&log](const QString &line) { log.append(line); }));

  // No parse error, nothing refused.
  for (const QString &line : log) EXPECT_TRUE(line.startsWith(QLatin1Char(' '))) << line.toStdString();

  // Every definition names a built kernel of the dispatch table.
  for (const SPostProcessingOperator &op : panel->m_catalogueOperators) {
    SCOPED_TRACE(op.Kernel.toStdString());
    const QByteArray kernel = op.Kernel.toUtf8();
    EXPECT_NE(MP_FindKernelCPU(kernel.constData()), nullptr);
    // A kernel can be found in the table and still be an identity entry, so the lookup alone does
    // not prove it is built.
    EXPECT_FALSE(MP_KernelCPUIsIdentity(kernel.constData()));
  }

  // The definitions follow the list: same order, same type and name; a
  // listed kernel may be left out only while it is not built.
  QStringList missing;
  // Index into the definitions, which moves on only when the listed kernel matches. With a list A,
  // B, C and definitions A, C, A moves it to 1, B finds no match and must be unbuilt, and C moves
  // it to 2.
  int next = 0;
  for (const SListedOperator &listed : kListedOperators) {
    const bool built = !MP_KernelCPUIsIdentity(listed.kernel);
    if (next < panel->m_catalogueOperators.size() &&
        panel->m_catalogueOperators.at(next).Kernel == QLatin1String(listed.kernel)) {
      const SPostProcessingOperator &op = panel->m_catalogueOperators.at(next);
      EXPECT_EQ(op.eType, PPOperators::typeCode(QLatin1String(listed.type))) << listed.kernel;
      EXPECT_EQ(op.name, QString::fromUtf8(listed.name)) << listed.kernel;
      ++next;
      continue;
    }
    EXPECT_FALSE(built) << listed.kernel << " is built but has no definition (or stands out of order)";
    missing.append(QLatin1String(listed.kernel));
  }
  // Definitions A, C, B against a list A, B, C end at 2 of 3, because B was passed before its
  // definition came up. A surplus definition at the end also leaves next short.
  EXPECT_EQ(next, panel->m_catalogueOperators.size()) << "definitions beyond the list or out of order";
  if (!missing.isEmpty()) {
    std::cout << "Operators without a built kernel yet (" << missing.size() << "): "
              << missing.join(QStringLiteral(", ")).toStdString() << '\n';
    // The totals below hold for a complete list, so they wait until nothing is missing. A built
    // kernel without a definition has already failed above.
    return;
  }
  // Once every listed kernel is built: the whole catalogue.
  EXPECT_EQ(panel->m_catalogueOperators.size(), 178);
  // Indexed by type code. The nine counts add up to the 178 above, so adding an operator changes
  // both.
  const int expected[9] = {18, 17, 12, 30, 35, 12, 21, 22, 11};
  for (int type = 0; type < 9; ++type) {
    int count = 0;
    for (const SPostProcessingOperator &op : panel->m_catalogueOperators) count += op.eType == type;
    EXPECT_EQ(count, expected[type]) << "type " << type;
  }
}

// Hiding the radius slider affects the page alone: it keeps slot 0 of the record with the value 0,
// and the spline, combo and geometry follow the five sliders at 5 to 7.
TEST(ShippedDefinitions, ToneMappingRadiusIsAHiddenFirstSlotAtZero) {
  ScreenWidthScope screen(1920);
  QMainWindow host;
  auto *panel = new HDRPostProcessingPanel(&host);
  panel->setLogSink([](const QString &) {});
  panel->AddEffectsToStackedWidget(PPOperators::embeddedDocument(nullptr));
  const int k = panel->m_kernelNames.indexOf(QStringLiteral("MP_calcPixelTMfattal"));
  ASSERT_EQ(k, 0);
  const SOperatorPage &page = panel->operatorPage(k);
  ASSERT_EQ(page.sliders.size(), 5);
  EXPECT_EQ(page.sliders.at(0)->name(), QStringLiteral("Radius"));
  EXPECT_TRUE(page.sliders.at(0)->isHidden());
  EXPECT_TRUE(page.sliders.at(0)->isRadius);
  const COperatorParameters rows = panel->templateSlots(k);
  ASSERT_EQ(rows.size(), 8);
  EXPECT_EQ(rows[0].eType, eSLIDER);
  EXPECT_EQ(rows[0].fValues[0], 0.0f);
  EXPECT_EQ(rows[5].eType, eSPLINE);
  EXPECT_EQ(rows[6].eType, eCOMBO);
  EXPECT_EQ(rows[7].eType, eGEO);
  EXPECT_TRUE(panel->m_catalogueOperators.at(k).bCalcGradation);
  EXPECT_TRUE(panel->m_catalogueOperators.at(k).bPano);
}

TEST(ShippedDefinitions, BloomTemperatureShowsTheKelvinItApplies) {
  // The bloom kernel applies 15500 v + 1000 kelvin: the slider spans 1000 to
  // 16500 K and its default 0.387097 stands at 7000 K.
  ScreenWidthScope screen(1920);
  QMainWindow host;
  auto *panel = new HDRPostProcessingPanel(&host);
  panel->setLogSink([](const QString &) {});
  panel->AddEffectsToStackedWidget(PPOperators::embeddedDocument(nullptr));
  const int k = panel->m_kernelNames.indexOf(QStringLiteral("MP_calcPixelImageBloom"));
  ASSERT_GE(k, 0);
  const SOperatorPage &page = panel->operatorPage(k);
  ASSERT_EQ(page.sliders.size(), 3);
  HDRSlider *temperature = page.sliders.at(2);
  EXPECT_EQ(temperature->name(), QStringLiteral("Temperatur"));
  // The inner slider holds scaled integers, and dividing by divisor() gives kelvin. The limits are
  // the formula at v = 0 and v = 1.
  EXPECT_EQ(temperature->slider()->minimum() / temperature->divisor(), 1000);
  EXPECT_EQ(temperature->slider()->maximum() / temperature->divisor(), 16500);
  // 15500 x 0.387097 + 1000 is about 7000. The cast keeps the fraction in the division, and the
  // tolerance leaves room for rounding to a slider step.
  EXPECT_NEAR(temperature->defaultValue() / static_cast<double>(temperature->divisor()), 7000.0, 1.0);
}

// Gives the reading rules their own suite name. GoogleTest builds a new fixture for each test, so
// operator and page indices start at 0 every time.
class ReaderTest : public PanelTest {};

// Version 2 is read and version 3 is not; a visible of 0 and a missing one both refuse the
// operator. Kernel names are compared with case, and of two equal names the first one read wins,
// with its name and type.
TEST_F(ReaderTest, SelectionByVisibilityVersionAndKernel) {
  // The searched text includes the word kernel so that it matches the operator's own tag and
  // leaves the versions of its controls at 0.
  read(Operator("MP_calcPixelA", "v2", "color", ComboAndGeometry(), QString()).replace("version=\"0\" kernel", "version=\"2\" kernel") +
       Operator("MP_calcPixelB", "v3", "color", ComboAndGeometry()).replace("version=\"0\" kernel", "version=\"3\" kernel") +
       Operator("MP_calcPixelC", "hidden", "color", ComboAndGeometry()).replace("visible=\"1\" version=\"0\" kernel",
                                                                               "visible=\"0\" version=\"0\" kernel") +
       QStringLiteral("<operator version=\"0\" kernel=\"MP_calcPixelD\" name=\"no visible\" type=\"color\"/>") +
       Operator("MP_calcPixelA", "second A", "smooth", ComboAndGeometry()) +
       Operator("MP_calcPixela", "lower a", "smooth", ComboAndGeometry()));
  // An add-on repeating a kernel loses to the embedded definition.
  read(Operator("MP_calcPixelA", "addon A", "artwork", ComboAndGeometry()) +
           Operator("MP_calcPixelE", "addon E", "artwork", ComboAndGeometry()),
       true);

  EXPECT_EQ(panel->m_kernelNames, QStringList({"MP_calcPixelA", "MP_calcPixela", "MP_calcPixelE"}));
  ASSERT_EQ(panel->m_catalogueOperators.size(), 3);
  EXPECT_EQ(panel->m_catalogueOperators[0].name, QStringLiteral("v2"));
  EXPECT_EQ(panel->m_catalogueOperators[0].eType, eOP_COLOR);
  // Items, pages and operators are looked up by the same index, so a refused operator must leave
  // nothing behind in any of them.
  EXPECT_EQ(panel->m_catalogueItems.size(), 3);
  EXPECT_EQ(panel->operatorPageCount(), 3);
  EXPECT_EQ(panel->m_pParameterPages->count(), 3);
}

TEST_F(ReaderTest, UnknownTypeTakesThePreviousTypeOfTheSameDocument) {
  // Type names are matched with case: "Mask" is unknown and takes mask from the operator before
  // it, while "nonsense" has no predecessor and gets code 0, tone mapping.
  read(Operator("MP_calcPixelA", "a", "nonsense", ComboAndGeometry()) + Operator("MP_calcPixelB", "b", "mask", ComboAndGeometry()) +
       Operator("MP_calcPixelC", "c", "Mask", ComboAndGeometry()));
  read(Operator("MP_calcPixelD", "d", "", ComboAndGeometry()), true);
  ASSERT_EQ(panel->m_catalogueOperators.size(), 4);
  EXPECT_EQ(panel->m_catalogueOperators[0].eType, eOP_TONEMAPPING);
  EXPECT_EQ(panel->m_catalogueOperators[1].eType, eOP_MASK);
  EXPECT_EQ(panel->m_catalogueOperators[2].eType, eOP_MASK);
  EXPECT_EQ(panel->m_catalogueOperators[3].eType, eOP_TONEMAPPING);  // a new document starts at 0
  EXPECT_EQ(panel->m_catalogueItems[2]->background().color(), PPOperators::typeColour(eOP_MASK));
}

TEST_F(ReaderTest, AbsentAttributesGiveEmptyFalseAndZero) {
  // The colour's r is present but not a number, and has to read as 0 just like an absent value.
  read(QStringLiteral("<operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelBare\">"
                      "<slider visible=\"1\" version=\"0\"/><spline visible=\"1\" version=\"0\"/>"
                      "<color visible=\"1\" version=\"0\" r=\"x\"/></operator>"));
  ASSERT_EQ(panel->m_catalogueOperators.size(), 1);
  const SPostProcessingOperator &op = panel->m_catalogueOperators[0];
  EXPECT_TRUE(op.name.isEmpty());
  EXPECT_EQ(op.eType, eOP_TONEMAPPING);
  EXPECT_EQ(op.iprecalcSmooth, 0);
  EXPECT_FALSE(op.bReadBWPoint || op.bCalcBW || op.bCalcGradation || op.bPano);
  const SOperatorPage &page = panel->operatorPage(0);
  EXPECT_EQ(page.sliders[0]->minimum(), 0);
  EXPECT_EQ(page.sliders[0]->maximum(), 0);
  EXPECT_FALSE(page.sliders[0]->isRadius);
  EXPECT_EQ(page.splinePickers[0]->curveCategory(), 0u);
  EXPECT_EQ(page.splinePickers[0]->curveColor(), 0u);
  // Elements 2 to 4 of the defaults are red, green and blue, so this is the unreadable r.
  EXPECT_EQ(PickerDefaults(page.colorPickers[0])[2], 0.0f);
  // Without a visible attribute a control is hidden.
  const QDomDocument hiddenSlider = Definitions(QStringLiteral(
      "<operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelH\"><slider version=\"0\" name=\"s\"/></operator>"));
  // Read into the same panel, so this operator is appended at index 1 behind the one checked
  // above.
  panel->AddEffectsToStackedWidget(hiddenSlider);
  EXPECT_TRUE(panel->operatorPage(1).sliders[0]->isHidden());
  EXPECT_TRUE(panel->operatorPage(1).sliderButtons[0]->isHidden());
}

// Where a document carries the declaration, the parser supplies its declared
// defaults for absent attributes; without one an absent attribute is empty
// (AbsentAttributesGiveEmptyFalseAndZero).
TEST_F(ReaderTest, DeclaredDefaultsAreSuppliedByTheParser) {
  QDomDocument document;
  ASSERT_TRUE(document.setContent(QByteArray(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE operators [\n<!ELEMENT operators (operator+)>\n<!ELEMENT slider EMPTY>\n"
      "<!ATTLIST operator visible (0|1) \"1\" version CDATA #REQUIRED>\n"
      "<!ATTLIST slider visible (0|1) \"1\" isradius (0|1) \"0\" version CDATA #REQUIRED>\n]>\n"
      "<operators><operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelD\"><slider version=\"0\"/></operator>"
      "<operator version=\"0\" kernel=\"MP_calcPixelNoVisible\"/></operators>")));
  panel->AddEffectsToStackedWidget(document);
  // MP_calcPixelNoVisible is taken because the reader sees the declared 1. In the selection test,
  // which has no declaration, the same omission refuses the operator.
  ASSERT_EQ(panel->m_kernelNames, QStringList({"MP_calcPixelD", "MP_calcPixelNoVisible"}));
  EXPECT_FALSE(panel->operatorPage(0).sliders[0]->isHidden());
  EXPECT_FALSE(panel->operatorPage(0).sliders[0]->isRadius);
}

TEST_F(ReaderTest, ColourComponentsAreTruncatedToBytes) {
  read(Operator("MP_calcPixelC", "c", "color",
                QStringLiteral("<color visible=\"1\" version=\"0\" name=\"Farbe\" r=\"0.43\" g=\"1.0\" b=\"0.999\"/>") +
                    ComboAndGeometry()));
  const HDRPositionPicker *picker = panel->operatorPage(0).colorPickers[0];
  // 0.43 x 255 = 109.65 gives 109 and 0.999 x 255 = 254.745 gives 254; rounding would give 110 and
  // 255. The picker holds fractions, hence the multiplication back to bytes.
  EXPECT_FLOAT_EQ(PickerDefaults(picker)[2] * 255.0f, 109.0f);
  EXPECT_FLOAT_EQ(PickerDefaults(picker)[3] * 255.0f, 255.0f);
  EXPECT_FLOAT_EQ(PickerDefaults(picker)[4] * 255.0f, 254.0f);
}

// The slots follow the control kinds, not the order in the file.
TEST_F(ReaderTest, SlotsAreOrderedByKind) {
  // The file order is combo, spline, slider, line, geometry, slider. The slots must come out as
  // both sliders in file order, then line, spline, combo and geometry; the hidden slider keeps its
  // slot.
  read(Operator("MP_calcPixelS", "s", "color",
                QStringLiteral("<combo visible=\"1\" version=\"0\"/>"
                               "<spline visible=\"1\" version=\"0\" name=\"k\" category=\"0\"/>") +
                    Slider("first", "visible=\"1\" version=\"0\"").replace("0.5", "0.25") +
                    QStringLiteral("<line visible=\"1\" version=\"0\" name=\"l\" x1=\"0.1\" y1=\"0.2\" x2=\"0.3\" y2=\"0.4\"/>"
                                   "<geometry visible=\"1\" version=\"0\"/>") +
                    Slider("hidden second", "visible=\"0\" version=\"0\"")) +
       Operator("MP_calcPixelP", "p", "color",
                QStringLiteral("<color visible=\"1\" version=\"0\" name=\"c\" r=\"1\" g=\"0\" b=\"0\"/>"
                               "<position visible=\"1\" version=\"0\" name=\"p\" type=\"2\" x=\"0.25\" y=\"0.75\"/>")));

  const COperatorParameters first = panel->templateSlots(0);
  const int kinds[] = {eSLIDER, eSLIDER, eLINE, eSPLINE, eCOMBO, eGEO};
  ASSERT_EQ(first.size(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    int32_t word = 0;
    std::memcpy(&word, &first[i], sizeof(word));  // element 0 is the kind as a 32-bit integer
    EXPECT_EQ(word, kinds[i]);
  }
  // The default passes through the slider, so the slot must equal what the slider reports, while
  // the file's 0.25 has to be met only to within 0.01.
  EXPECT_FLOAT_EQ(first[0].fValues[0], panel->operatorPage(0).sliders[0]->defaultValueRel());
  EXPECT_NEAR(first[0].fValues[0], 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(first[1].fValues[0], panel->operatorPage(0).sliders[1]->defaultValueRel());
  EXPECT_FLOAT_EQ(first[2].fValues[0], 0.1f);
  EXPECT_FLOAT_EQ(first[2].fValues[3], 0.4f);
  EXPECT_FLOAT_EQ(first[4].fValues[0], 0.0f);
  // The combo's slot holds the blend method in value 0 and the opacity in percent in value 1.
  EXPECT_FLOAT_EQ(first[4].fValues[1], 100.0f);
  for (float value : first[5].fValues) ASSERT_EQ(value, 0.0f);

  const COperatorParameters second = panel->templateSlots(1);
  ASSERT_EQ(second.size(), 2);
  EXPECT_EQ(second[0].eType, ePOS);
  EXPECT_FLOAT_EQ(second[0].fValues[1], 0.75f);
  EXPECT_EQ(panel->operatorPage(1).positionPickers[0]->positionType(), 2u);
  EXPECT_EQ(second[1].eType, eCOLOR);
  EXPECT_FLOAT_EQ(second[1].fValues[2], 1.0f);
  // Two operators were read, so 2 is one past the end, and -1 is what indexOf gives for an unknown
  // kernel. Both must yield an empty list.
  EXPECT_TRUE(panel->templateSlots(2).isEmpty());
  EXPECT_TRUE(panel->templateSlots(-1).isEmpty());
}

// An operator may fill at most the 11 parameter rows of a kernel record.
TEST_F(ReaderTest, OperatorsWithMoreThanElevenControlsAreRefused) {
  QString twelve;
  // Single-digit names keep the ten slider texts equally long, which the cut by tenths below
  // relies on. Hidden sliders count towards the limit too.
  for (int i = 0; i < 10; ++i) twelve += Slider(QString::number(i), "visible=\"0\" version=\"0\"");
  // Ten sliders, a combo and a geometry make 12 and are refused; nine sliders make 11 and pass.
  // The shared kernel name shows that a refused operator does not reserve its name.
  read(Operator("MP_calcPixelBig", "too many", "color", twelve + ComboAndGeometry()) +
       Operator("MP_calcPixelBig", "fits", "color", twelve.left(twelve.size() / 10 * 9) + ComboAndGeometry()));
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains(QStringLiteral("MP_calcPixelBig")));
  ASSERT_EQ(panel->m_catalogueOperators.size(), 1);
  EXPECT_EQ(panel->m_catalogueOperators[0].name, QStringLiteral("fits"));
  EXPECT_EQ(panel->templateSlots(0).size(), 11);
}

TEST_F(ReaderTest, TimingReportHasNinePhasesAndATotal) {
  read(Operator("MP_calcPixelA", "a", "color", Slider("s") + Slider("t") + ComboAndGeometry()) +
       Operator("MP_calcPixelB", "b", "color", ComboAndGeometry(), QString()).replace("version=\"0\" kernel", "version=\"5\" kernel"));
  ASSERT_EQ(log.size(), 10);
  const char *labels[] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                          " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
  // The refused version 5 operator separates the first two counts: init counts both operators met,
  // base the one taken. The other phases count the controls of A alone.
  const int counts[] = {2, 1, 1, 1, 2, 0, 0, 0, 0};
  // Captures a label of exactly nine characters, the time and the count. Times differ between
  // runs, so any digits will do.
  const QRegularExpression form(QStringLiteral("^(.{9})(\\d+) ms \\((\\d+)\\)$"));
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const QRegularExpressionMatch match = form.match(log[i]);
    ASSERT_TRUE(match.hasMatch()) << log[i].toStdString();
    EXPECT_EQ(match.captured(1), QLatin1String(labels[i]));
    EXPECT_EQ(match.captured(3).toInt(), counts[i]);
  }
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ total   \\d+ ms$")).match(log[9]).hasMatch()) << log[9].toStdString();
}

}  // namespace
