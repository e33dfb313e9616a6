// Renders the panel with the shipped catalogue, a filtered list and one
// parameter page to PNG files (into LMV_RENDER_DIR when set), so they can be
// looked at.

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include "gui/panels/_qlistwidget.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// Fills the pages first, then the lists, then stacks three operators, turns one type filter off
// and only then shows the host and grabs the pixels. The screen width is the test parameter; it
// goes to PanelTest and also into the file names, so the runs do not overwrite each other. The
// images themselves are for the eye: the checks only cover saving, a minimum page height and the
// first list entry staying visible.
class PanelRender : public PanelTest, public ::testing::WithParamInterface<int> {
 protected:
  PanelRender() : PanelTest(GetParam()) {}
};

TEST_P(PanelRender, CatalogueAndPageToPng) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  // An unset and an empty variable both end here. The temporary folder is deleted with its images
  // when the test returns.
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);

  panel->AddEffectsToStackedWidget(PPOperators::embeddedDocument(nullptr));
  panel->AddEffectsToListWidgets();
  panel->updateFilterTMList();
  panel->resetCategoryFilter();
  for (const char *kernel : {"MP_calcPixelTMfattal", "MP_calcPixelSkySmooth", "MP_calcPixelWarp"}) {
    // The position in m_kernelNames is used as the index into m_catalogueOperators, so all three
    // kernels must be in the catalogue: indexOf gives -1 for an unknown name. The list passed as
    // parent appends the entry and owns it.
    auto *entry = new QListWidgetItem(panel->m_catalogueOperators[panel->m_kernelNames.indexOf(QLatin1String(kernel))].name,
                                      panel->m_pStackList);
    entry->setData(Qt::UserRole, static_cast<uint>(CPostProcessing::kernelHash(QLatin1String(kernel))));
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Checked);
  }
  panel->m_pStackList->setCurrentRow(2);
  // Row 2 is the entry added last, MP_calcPixelWarp.
  const int page = panel->findStackOperatorIndex(2);
  ASSERT_GE(page, 0);
  panel->m_pParameterPages->setCurrentIndex(page);
  panel->m_pTypeButtons[eOP_SMOOTH]->click();  // smooth operators filtered out
  panel->updateFilterTMList();
  host.resize(panel->sizeHint().width() + 20, 1400);
  host.show();
  QTest::qWait(50);

  const QImage whole = panel->grab().toImage();
  const QString wholePath = folder + QStringLiteral("/post_processing_panel_%1.png").arg(GetParam());
  ASSERT_TRUE(whole.save(wholePath)) << wholePath.toStdString();
  const QImage pageImage = panel->m_pParameterPages->currentWidget()->grab().toImage();
  const QString pagePath = folder + QStringLiteral("/post_processing_page_warp_%1.png").arg(GetParam());
  ASSERT_TRUE(pageImage.save(pagePath)) << pagePath.toStdString();
  EXPECT_GT(pageImage.height(), 100);
  EXPECT_FALSE(panel->m_pPostProcessList->item(0)->isHidden());
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, PanelRender, ::testing::Values(1920, 3840));

}  // namespace
