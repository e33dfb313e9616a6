// The post-processing dock: its construction steps in their order, its
// start values, the catalogue it registers, and the attachment of a stack.

#include <gtest/gtest.h>

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "engine/pipeline/kernel_catalogue.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "tests/gui/panels/assistants/film_fixture.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// Builds a complete dock on a screen 1920 pixels wide and keeps what its constructor printed, so
// that the tests can check the log, the start values and the effect of attaching a stack. The dock
// also registers itself in g_pPostProcessingDock and as the known kernel catalogue, both of which
// its destructor must clear again. The header test works without the fixture because it needs a
// dock for each of two screen widths.
class PostProcessingDock : public ::testing::Test {
 protected:
  PostProcessingDock() : m_screen(1920) {
    GUI::InitKitResources();
    ::testing::internal::CaptureStdout();
    // Only the constructor runs between the start and the end of the capture, so the log holds
    // nothing from the resource setup.
    dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
    log = ::testing::internal::GetCapturedStdout();
  }
  // Declared before the dock: members are destroyed in reverse order, so the screen width stays in
  // force until the dock is gone.
  ScreenWidthScope m_screen;
  std::unique_ptr<HDRPostProcessingDockWidget> dock;
  std::string log;
};

TEST_F(PostProcessingDock, ConstructionLogsEveryStepInItsOrder) {
  // Compared as whole strings and by position, so a renamed, added or moved construction step
  // needs the same change here.
  const char *const steps[] = {
      "Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeToolbarArea", "InitializeExportArea",
      "InitializeVideoSplitArea", "InitializeRadarLabel", "InitializePointOfInterestArea",
      "InitializeFusionProfileArea", "InitializeHDRAlgorithmArea", "InitializeExpertInfoArea", "InitializeSCAArea",
      "InitializeTonemappingPostprocessList", "InitializeGreyConversion", "InitializeFilmtypes",
      "InitializeMultipleTonemapping", "InitializeStructureDetection", "InitializeOptimizerArea",
      "InitializeColorTones", "InitializeVirtualDetailArea", "InitializeGrainEngine", "InitializeSelectivePainter",
      "InitializeColorModule", "InitializeStencilPainter", "InitializeFocusPeakingArea", "InitializeWebAnimArea",
      "InitializeFilterStack", "AddEffectsToStackedWidget", "Addons AddEffectsToStackedWidget",
      "AddEffectsToListWidgets", "RecalcExpertInfoArea", "updateListHeader", "SetDynamicStyleSheets",
      "ResetAllFilterButtons", "SetupDockWidgetByMode"};
  // Checks the table itself, so that a slip in this list is not mistaken for a missing log line.
  ASSERT_EQ(std::size(steps), 35u);
  std::vector<std::string> lines;
  std::istringstream stream(log);
  for (std::string line; std::getline(stream, line);) {
    // The mark is 6 characters long. For " 12 ms - Clear Data" it is found at 3, and the name
    // begins at 3 + 6 = 9.
    const size_t mark = line.find(" ms - ");
    // " <ms> ms - <name>": a blank, whole milliseconds, the name.
    if (mark == std::string::npos || line.rfind(' ', 0) != 0) continue;
    // Starting after the blank, the first character that is no digit must be the mark itself. A
    // line without a number fails as well: in " ms - x" the mark is at 0, but the search starts at
    // 1.
    if (line.find_first_not_of("0123456789", 1) != mark) continue;
    lines.push_back(line.substr(mark + 6));
  }
  // Must stop the test on a mismatch, because the loop below uses the index of each line for the
  // table too.
  ASSERT_EQ(lines.size(), 35u) << log;
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], steps[i]) << i;
}

TEST_F(PostProcessingDock, StartValuesCatalogueAndFilters) {
  EXPECT_EQ(g_pPostProcessingDock, dock.get());
  for (float value : dock->m_geometryClipboard) ASSERT_EQ(value, 0.0f);
  for (const auto &set : dock->m_fStructureRecover)
    for (float value : set) ASSERT_EQ(value, 1.0f);
  // Every optimizer step starts at the analysed optimum 0.5, shifted by no trend.
  for (const auto &step : dock->m_OptimizerSteps) {
    EXPECT_EQ(step.optimum, 0.5f);
    EXPECT_EQ(step.offset, 0.0f);
  }
  HDRPostProcessingDockPanel *panel = dock->panel();
  // Relies on the type codes from eOP_ENHANCE to eOP_AI being consecutive, with a button for each
  // of them.
  for (int code = eOP_ENHANCE; code <= eOP_AI; ++code) EXPECT_TRUE(panel->m_pTypeButtons[code]->isChecked()) << code;
  EXPECT_GT(panel->m_pPostProcessList->count(), 0);
  EXPECT_GT(panel->m_pTonemappingList->count(), 0);
  // Preset loading asks the dock which kernels exist.
  ASSERT_EQ(PP_KnownKernelCatalogue(), dock.get());
  EXPECT_TRUE(PP_KnownKernelCatalogue()->containsKernel(panel->m_kernelNames.first()));
  EXPECT_FALSE(PP_KnownKernelCatalogue()->containsKernel(QStringLiteral("MP_calcPixelNoSuchThing")));
  // The fusion-profile group: b + 254 wide, hidden without profiles.
  EXPECT_EQ(dock->m_pFusionProfileGroup->minimumWidth(), 80 + 254);
  // Equal minimum and maximum fix the width, here at 80 + 254 = 334.
  EXPECT_EQ(dock->m_pFusionProfileGroup->maximumWidth(), 80 + 254);
  // The dock is never shown in this test, so isVisible() would be false for any widget.
  // isVisibleTo() asks whether the group would appear once the panel does.
  EXPECT_FALSE(dock->m_pFusionProfileGroup->isVisibleTo(panel));
  // Destroys the dock early to see both registrations withdrawn. Checks that read through the dock
  // or its panel have to come before this line.
  dock.reset();
  EXPECT_EQ(g_pPostProcessingDock, nullptr);
  EXPECT_EQ(PP_KnownKernelCatalogue(), nullptr);
}

TEST_F(PostProcessingDock, AttachingSetsTheTitleAndTheFinishingValues) {
  HDRPostProcessingDockPanel *panel = dock->panel();
  CPostProcessing stack;
  stack.setDisplayName(QStringLiteral("Mein Stapel"));
  // These values are set on the dock before a stack is attached. Attaching must write them into
  // the stack, whose own values are replaced.
  dock->m_pGreyScaleColorSlider->setValueRel(0.3f);
  dock->m_pGreyScaleIntensitySlider->setValueRel(0.6f);
  dock->setFilmTypes(FilmFixture::Looks(5));
  // The combo box wants a row, so film type 4 is translated first; the stack is later expected to
  // hold the type, not the row.
  dock->m_pFilmTypComboBox->setCurrentIndex(dock->filmTypeRow(4));
  dock->setStructureType(8);
  dock->setStructureSliders(0.4f, 0.1f, 0.2f, 0.3f, 0.5f);
  // Two catalogue operators, the first under a name from another language.
  for (int k : {0, 1}) {
    // A copy, so the new name leaves the catalogue entry as it was for the comparison after
    // attaching.
    SPostProcessingOperator op = panel->m_catalogueOperators.at(k);
    op.name = QStringLiteral("stored %1").arg(k);
    // Gives the operator the slot values of its own template, taken by the same catalogue index.
    op.pfValues = panel->templateSlots(k);
    stack.m_vOperators.append(op);
  }
  dock->setPostProcessing(&stack);
  EXPECT_EQ(dock->plainTitle(), QStringLiteral("Expertenmodus: Mein Stapel"));
  EXPECT_EQ(dock->windowTitle(), dock->plainTitle());
  EXPECT_EQ(dock->currentPostProcessing(), &stack);
  EXPECT_FLOAT_EQ(stack.m_fGreyScaleColor, 0.3f);
  EXPECT_FLOAT_EQ(stack.m_fGreyScaleSaturation, 0.6f);
  EXPECT_EQ(stack.m_iFilmType, 4);
  EXPECT_EQ(stack.m_iStructureType, 8);
  // The five arguments of setStructureSliders() land in this array in their order; the first and
  // the last are checked.
  EXPECT_FLOAT_EQ(stack.m_fStructureValues[0], 0.4f);
  EXPECT_FLOAT_EQ(stack.m_fStructureValues[4], 0.5f);
  EXPECT_EQ(stack.m_iStructureColors[0], 0xDF1F1F);
  ASSERT_EQ(panel->m_pStackList->count(), 2);
  // Attaching replaces the stored name with the catalogue's, in the stack itself and not just in
  // the list.
  EXPECT_EQ(stack.m_vOperators[0].name, panel->m_catalogueOperators.at(0).name);
  EXPECT_EQ(panel->m_pStackList->currentRow(), 0);

  // An empty stack: nothing listed or selected, the title still names it.
  CPostProcessing empty;
  empty.setDisplayName(QStringLiteral("Leer"));
  // Attached over the first stack, so this also proves that its two entries are removed. Row -1 is
  // Qt's value for no current row.
  dock->setPostProcessing(&empty);
  EXPECT_EQ(dock->plainTitle(), QStringLiteral("Expertenmodus: Leer"));
  EXPECT_EQ(panel->m_pStackList->count(), 0);
  EXPECT_EQ(panel->m_pStackList->currentRow(), -1);
}

// The mode row and the three rows of the area tool bar stay in the dock's
// title bar, above the scrolling column; the mode buttons are 24 pixels
// high, 32 on a screen 3840 pixels wide.
TEST(PostProcessingDockHeader, TheModeRowAndTheToolBarStayAboveTheScrollingColumn) {
  for (const auto &[screenWidth, modeHeight] : {std::pair{1920, 24}, std::pair{3840, 32}}) {
    SCOPED_TRACE(screenWidth);
    // Declared ahead of the dock so that in each round the dock is destroyed before the screen
    // width is restored.
    ScreenWidthScope screen(screenWidth);
    GUI::InitKitResources();
    ::testing::internal::CaptureStdout();
    // The capture only keeps the construction log out of the test output; its text is dropped.
    HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    HDRPostProcessingDockPanel *panel = dock.panel();
    QWidget *header = dock.titleBarWidget();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->layout(), static_cast<QLayout *>(dock.innerLayout()));
    EXPECT_EQ(header->minimumWidth(), dock.width() - 10);
    EXPECT_EQ(header->maximumWidth(), dock.width() - 10);
    QLayout *rows = header->layout();
    // One mode row and three tool bar rows. Stops here otherwise, as the row numbers below depend
    // on it.
    ASSERT_EQ(rows->count(), 4);
    // Gives the index of the row whose own layout holds the widget, or -1. Rows that are not
    // layouts are skipped, and indexOf() does not descend into nested layouts, so a button wrapped
    // in a further layout would not be found.
    const auto rowOf = [rows](QWidget *widget) {
      for (int i = 0; i < rows->count(); ++i)
        if (rows->itemAt(i)->layout() != nullptr && rows->itemAt(i)->layout()->indexOf(widget) >= 0) return i;
      return -1;
    };
    EXPECT_EQ(rowOf(panel->m_pFinishButton), 0);
    EXPECT_EQ(rowOf(panel->m_pExpertButton), 0);
    EXPECT_EQ(rowOf(dock.m_pToolbarAllOnButton), 1);
    EXPECT_EQ(rowOf(dock.toolbarButton("Radar")), 1);
    EXPECT_EQ(rowOf(dock.toolbarButton("Optimizer")), 2);
    EXPECT_EQ(rowOf(dock.toolbarButton("EffectParams")), 3);
    for (QWidget *button : {static_cast<QWidget *>(panel->m_pFinishButton), static_cast<QWidget *>(panel->m_pExpertButton)}) {
      // A button inside the content widget would scroll away with the column.
      EXPECT_FALSE(dock.contentWidget()->isAncestorOf(button));
      EXPECT_EQ(button->minimumHeight(), modeHeight);
      EXPECT_EQ(button->maximumHeight(), modeHeight);
    }

    // Scrolled to the end of the column, the header has not moved.
    dock.resize(dock.width(), 500);
    // The height of 500 set above is meant to be too small for the column; the check of the scroll
    // bar's maximum confirms that there is something to scroll.
    dock.show();
    QCoreApplication::processEvents();
    // Measured in the dock's coordinates, so the place of the window on the screen has no
    // influence.
    const QPoint before = panel->m_pFinishButton->mapTo(&dock, QPoint(0, 0));
    QScrollBar *bar = dock.scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // Lets pending layout and move events take effect before the position is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->m_pFinishButton->mapTo(&dock, QPoint(0, 0)), before);
    EXPECT_TRUE(panel->m_pFinishButton->isVisible());
  }
}

// Every area of the panel fits the dock's width.
TEST_F(PostProcessingDock, TheAreasFitTheDock) {
  dock->resize(dock->width(), 900);
  dock->show();
  QWidget *content = dock->contentWidget();
  // Brings the content to its preferred size first, so the widths below are compared with a
  // settled value.
  content->adjustSize();
  EXPECT_LE(dock->panel()->width(), content->width());
  // The minimum size hint is the least width an area's layout asks for; if it exceeded the
  // content, the area would be squeezed or cut off.
  for (QWidget *area : {static_cast<QWidget *>(dock->m_pFusionProfileGroup), static_cast<QWidget *>(dock->m_pHDRAlgorithmGroup),
                        static_cast<QWidget *>(dock->panel()->m_pStackGroup)})
    EXPECT_LE(area->minimumSizeHint().width(), content->width());
}

}  // namespace
