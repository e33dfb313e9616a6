// The mask panel's own questions and chooser, answered as the photographer
// would: the question before a mask is removed, the rename query and the
// gradient chooser. Nothing stands in for them.

#include <gtest/gtest.h>

#include <QtWidgets/QInputDialog>

#include <string>

#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "modules/selectivepainter/gradient_dialog.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/selective_painter.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"
#include "tests/support/modal_recorder.h"

namespace SePaWindowTest {
namespace {

using D = CSePa_MaskDescription;
using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

// Each test's actions run inside the modal loop of the painter window: Open() blocks in Show()
// while the recorder's callback hands the visible window to the test, and the dialogs a test
// raises are answered by a second, nested recorder.
class PanelDialogs : public PainterWindow {
 protected:
  CSePa_MaskControls *Panel() const { return window->MaskControls(); }
  // Opens the window; `during` acts on the shown panel.
  void Open(const std::function<void()> &during) {
    bool result = false;
    RunRecordingModals([&] { result = window->Show(-1); },
                       [&](QWidget *dialog) {
                         if (dialog != window.get() || !dialog->isVisible()) return;
                         during();
                         // Show() returns only once the window is closed, so this must follow the
                         // test's actions. A failed ASSERT in a test's lambda returns from that
                         // lambda alone, so the window is still closed here.
                         window->OnClose();
                       });
    EXPECT_TRUE(result);
  }
};

TEST_F(PanelDialogs, RemovingAMaskAsksFirst) {
  Open([&] {
    // The reference is kept over both answers, so the checks read the flags of the very mask the
    // panel was asked to remove.
    TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(Masks()->Selected());
    mask.Param().bOccupied = true;
    mask.Param().bActive = true;
    // Buttons are found by their label, so the test depends on the German interface texts.
    const auto no = RunRecordingModals([&] { Panel()->OnRemove(); }, ClickButton(QStringLiteral("Nein")));
    ASSERT_EQ(no.size(), 1);
    EXPECT_EQ(no[0].title, QStringLiteral("Maske Löschen"));
    EXPECT_EQ(no[0].text, QStringLiteral("Soll die Maske inklusive aller Einstellungen gelöscht werden?"));
    EXPECT_TRUE(mask.Param().bOccupied);
    // The refusal left the mask occupied, so the same call has to ask again before it clears the
    // flag.
    const auto yes = RunRecordingModals([&] { Panel()->OnRemove(); }, ClickButton(QStringLiteral("Ja")));
    EXPECT_EQ(yes.size(), 1);
    EXPECT_FALSE(mask.Param().bOccupied);
  });
}

TEST_F(PanelDialogs, RenamingAsksForTheNewName) {
  // Filled while the window is open and compared after it has closed.
  QString shown;
  Open([&] {
    // The selector lists the masks of the chosen type, so composite has to be selected before its
    // item 0 can show the new name.
    Panel()->OnTypeSelected(D::eCOMPOSITE);
    const auto asked = RunRecordingModals(
        [&] { Panel()->PerformMenuAction(D::eCOMPOSITE, 0, CSePa_MaskControls::eMENU_RENAME); },
        [](QWidget *dialog) {
          if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(QStringLiteral("Sky"));
            input->accept();
          }
        });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QStringLiteral("Maske umbenennen"));
    shown = Panel()->SubTypeSelector()->itemText(0);
  });
  EXPECT_EQ(shown, QStringLiteral("Sky"));
}

TEST_F(PanelDialogs, TheGradientChooserHandsOverTheChosenGradient) {
  std::string log;
  Open([&] {
    TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(Masks()->Selected());
    mask.Param().bOccupied = true;
    mask.Param().bActive = true;
    ::testing::internal::CaptureStdout();
    const auto chosen = RunRecordingModals([&] { Panel()->OnAddGradient(); }, [](QWidget *dialog) {
      if (auto *gradients = dynamic_cast<CGradientDialog *>(dialog)) emit gradients->GradientButton(9)->released();
    });
    // Capture ends before the ASSERT below, which could otherwise leave the lambda with stdout
    // still redirected.
    log = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].title, QStringLiteral("Selective Painter Gradient Window"));
  });
  EXPECT_NE(log.find("CSePa_MaskContainer::AddGradientToSelectedMask() -> Gradient: 9"), std::string::npos) << log;
}

}  // namespace
}  // namespace SePaWindowTest
