// Opening the stencil painter, the selective painter and the colour module
// from the panel: the engine switches each window finds and leaves, the
// preview mode around it, the recompute after a change, the transfers
// through the engine's hand-over buffer and the information buttons.

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

// The engine switches the launchers touch, set to a known start state and
// put back afterwards.
class ModuleLaunchers : public RecordingDockTest {
 protected:
  void SetUp() override {
    m_saved = {MP_UI_GetStencilActive(), MP_UI_GetSelectivePainterActive(), MP_UI_GetColorModuleActive(),
               MP_UI_GetModuleWindowOpen(), MP_UI_GetSuppressFocusPeaking()};
    setEngine(1, 1, 1, 0, 0);
    dock->result.assign(6 * 4 * 3, 1234);
    dock->resultW = 6;
    dock->resultH = 4;
  }
  void TearDown() override { setEngine(m_saved[0], m_saved[1], m_saved[2], m_saved[3], m_saved[4]); }
  static void setEngine(int stencil, int painter, int colour, int window, int focus) {
    MP_UI_SetStencilActive(stencil);
    MP_UI_SetSelectivePainterActive(painter);
    MP_UI_SetColorModuleActive(colour);
    MP_UI_SetModuleWindowOpen(window);
    MP_UI_SetSuppressFocusPeaking(focus);
  }
  std::vector<int> m_saved;
};

TEST_F(ModuleLaunchers, EachWindowFindsItsSwitchesAndLeavesOnlyItsOwnStageOn) {
  enum EModule { eSTENCIL, ePAINTER, eCOLOUR };
  // Engine states as "S(tencil) P(ainter) C(olour module) W(indow open)
  // F(ocus-peaking suppression) preview|full"; each case starts with the
  // module's own stage off (button and switch) and the others on.
  const struct {
    const char *what;
    EModule module;
    bool previewAtStart;
    bool answer;  // false: the program closed the window
    QStringList engineStates;  // at each preview toggle and rerun
    QString window;            // as the window found it
    QStringList calls;
    bool previewAtEnd;
  } cases[] = {
      // The stencil painter works at preview size: preview mode goes on for
      // it and off again after a user close.
      {"stencil, preview off, closed by the user",
       eSTENCIL,
       false,
       true,
       {"toggle: S0 P1 C1 W0 F1 full", "toggle: S1 P1 C1 W0 F0 preview"},
       "stencil 6x4 1: S0 P1 C1 W0 F0 preview",
       {"count m_iStencilWindowOpened", "save view", "toggle preview", "stop previews", "stencil window",
        "toggle preview", "restore view", "restart previews"},
       false},
      {"stencil, preview off, closed by the program",
       eSTENCIL,
       false,
       false,
       {"toggle: S0 P1 C1 W0 F1 full"},
       "stencil 6x4 1: S0 P1 C1 W0 F0 preview",
       {"count m_iStencilWindowOpened", "save view", "toggle preview", "stop previews", "stencil window",
        "restore view", "restart previews"},
       true},
      {"stencil, preview on",
       eSTENCIL,
       true,
       true,
       {"rerun: S0 P1 C1 W0 F1 preview", "rerun: S1 P1 C1 W0 F0 preview"},
       "stencil 6x4 1: S0 P1 C1 W0 F0 preview",
       {"count m_iStencilWindowOpened", "save view", "updateCurrentPostProcessing MF", "stop previews",
        "stencil window", "updateCurrentPostProcessing MF", "restore view", "restart previews"},
       true},
      // The selective painter works at full size; its own stage comes back
      // before it opens, the others after.
      {"selective painter, preview on",
       ePAINTER,
       true,
       true,
       {"toggle: S0 P0 C0 W1 F1 preview", "toggle: S1 P1 C1 W0 F0 full"},
       "painter -1 (-1, -1): S0 P0 C0 W1 F1 full",
       {"count m_iSelectivePaintWindowOpened", "save view", "toggle preview", "stop previews", "painter window",
        "toggle preview", "restore view", "restart previews"},
       true},
      {"selective painter, preview on, closed by the program",
       ePAINTER,
       true,
       false,
       {"toggle: S0 P0 C0 W1 F1 preview"},
       "painter -1 (-1, -1): S0 P0 C0 W1 F1 full",
       {"count m_iSelectivePaintWindowOpened", "save view", "toggle preview", "stop previews", "painter window",
        "restore view", "restart previews"},
       false},
      {"selective painter, preview off",
       ePAINTER,
       false,
       true,
       {"rerun: S0 P0 C0 W1 F1 full", "rerun: S1 P1 C1 W0 F0 full"},
       "painter -1 (-1, -1): S0 P0 C0 W1 F1 full",
       {"count m_iSelectivePaintWindowOpened", "save view", "updateCurrentPostProcessing MF", "stop previews",
        "painter window", "updateCurrentPostProcessing MF", "restore view", "restart previews"},
       false},
      // The colour module never changes the preview mode.
      {"colour module, preview off",
       eCOLOUR,
       false,
       true,
       {"rerun: S0 P1 C0 W1 F1 full", "rerun: S1 P1 C1 W0 F0 full"},
       "colour: S1 P1 C0 W0 F0 full",
       {"count m_iColorModuleOpened", "save view", "updateCurrentPostProcessing MF", "stop previews",
        "colour window", "updateCurrentPostProcessing MF", "restore view", "restart previews"},
       false},
      {"colour module, preview on, closed by the program",
       eCOLOUR,
       true,
       false,
       {"rerun: S0 P1 C0 W1 F1 preview"},
       "colour: S1 P1 C0 W0 F0 preview",
       {"count m_iColorModuleOpened", "save view", "updateCurrentPostProcessing MF", "stop previews",
        "colour window", "restore view", "restart previews"},
       true},
  };
  const char *const events[] = {"0403_SensorCorrection", "0402_SelectivePainter", "0433_ColorModule"};
  attach();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    GUI::CPushButton *active = c.module == eSTENCIL  ? dock->m_pStencilActiveButton
                               : c.module == ePAINTER ? dock->m_pSelectivePainterActiveButton
                                                      : dock->m_pColorModuleActiveButton;
    setEngine(c.module != eSTENCIL, c.module != ePAINTER, c.module != eCOLOUR, 0, 0);
    active->setChecked(false);
    dock->calls.clear();
    dock->engineStates.clear();
    dock->windows.clear();
    codes.clear();
    dock->preview = c.previewAtStart;
    dock->stencilAnswer = dock->painterAnswer = dock->colorAnswer = c.answer;
    switch (c.module) {
      case eSTENCIL: dock->stencilOpenButtonClicked(); break;
      case ePAINTER: dock->selectivePainterOpenButtonClicked(); break;
      case eCOLOUR: dock->colorModuleOpenButtonClicked(); break;
    }
    EXPECT_EQ(dock->engineStates, c.engineStates);
    EXPECT_EQ(dock->windows, QStringList{c.window});
    EXPECT_EQ(dock->calls, c.calls);
    EXPECT_EQ(codes, QStringList{QLatin1String(events[c.module])});
    // Even after a cancel the module's stage ends on, the others as before.
    EXPECT_TRUE(active->isChecked());
    EXPECT_EQ(dock->engineState().left(15), QStringLiteral("S1 P1 C1 W0 F0 "));
    EXPECT_EQ(dock->preview, c.previewAtEnd);
  }
}

TEST_F(ModuleLaunchers, TheAutomaticUndoComesFirstAndTheStencilPainterNeedsAResult) {
  for (int module = 0; module < 3; ++module) {
    SCOPED_TRACE(module);
    dock->calls.clear();
    dock->autoUndo[0] = dock->autoUndo[1] = dock->autoUndo[2] = false;
    dock->autoUndo[module] = true;
    if (module == 0) dock->stencilOpenButtonClicked();
    if (module == 1) dock->selectivePainterOpenButtonClicked();
    if (module == 2) dock->colorModuleOpenButtonClicked();
    ASSERT_FALSE(dock->calls.isEmpty());
    EXPECT_EQ(dock->calls.front(), QStringLiteral("setUndo"));
    EXPECT_EQ(dock->calls.count(QStringLiteral("setUndo")), 1);
  }
  // Without a result the painter is not shown and nothing is recomputed
  // after; its stage still ends on.
  dock->autoUndo[0] = false;
  attach();
  dock->preview = true;
  dock->result.clear();
  dock->windows.clear();
  dock->calls.clear();
  MP_UI_SetStencilActive(0);
  dock->stencilOpenButtonClicked();
  EXPECT_TRUE(dock->windows.isEmpty());
  EXPECT_EQ(dock->calls.count(QStringLiteral("updateCurrentPostProcessing MF")), 1);
  EXPECT_EQ(MP_UI_GetStencilActive(), 1);
}

// ---- Transfers ----

TEST_F(ModuleLaunchers, TransfersHandTheImageOrItsGreyMaskToThePainter) {
  // One pixel (300, 600, 900) and one (0, 0, 3): the mask holds 600 and 1.
  dock->current = {300, 600, 900, 0, 0, 3};
  dock->currentW = 2;
  dock->currentH = 1;
  dock->merged = {7, 8, 9};
  dock->mergedW = dock->mergedH = 1;
  dock->preview = true;
  const struct {
    const char *what;
    void (HDRPostProcessingDockWidget::*slot)();
    int bits;
    QString transfer;
    std::vector<unsigned short> buffer;
  } cases[] = {
      {"fusion", &HDRPostProcessingDockWidget::selectivePainterOpenTransferFusion, 48,
       "transfer 1 1x1 first 7 start 15 direct 1", {7, 8, 9}},
      {"image", &HDRPostProcessingDockWidget::selectivePainterOpenTransferImage, 48,
       "transfer 1 2x1 first 300 start 15 direct 1", {300, 600, 900, 0, 0, 3}},
      {"mask", &HDRPostProcessingDockWidget::selectivePainterOpenTransferMask, 16,
       "transfer 2 2x1 first 600 start 15 direct 1", {600, 1}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    dock->calls.clear();
    dock->windows.clear();
    (dock.get()->*c.slot)();
    ASSERT_EQ(MP_BitmapBuffer.bitsPerPixel, c.bits);
    const auto *held = reinterpret_cast<const unsigned short *>(MP_BitmapBuffer.buffer);
    EXPECT_EQ(std::vector<unsigned short>(held, held + c.buffer.size()), c.buffer);
    // Made at full size, then the painter opens with the chosen mask.
    ASSERT_EQ(dock->windows.size(), 2);
    EXPECT_EQ(dock->windows.at(0), c.transfer);
    EXPECT_TRUE(dock->windows.at(1).startsWith(QStringLiteral("painter 15 (0, 0): ")));
    EXPECT_EQ(dock->calls.first(), QStringLiteral("toggle preview"));
    EXPECT_TRUE(dock->preview);
  }
}

TEST_F(ModuleLaunchers, ATransferWithoutChoiceOrImageOpensNoPainter) {
  attach();
  dock->current = {300, 600, 900};
  dock->currentW = dock->currentH = 1;
  // Nothing chosen in the transfer window: no painter, but a recompute as
  // after a change.
  dock->transferAnswer = {-1, -1};
  dock->selectivePainterOpenTransferImage();
  ASSERT_EQ(dock->windows.size(), 1);
  EXPECT_TRUE(dock->windows.at(0).startsWith(QStringLiteral("transfer 1")));
  EXPECT_EQ(dock->calls.count(QStringLiteral("updateCurrentPostProcessing MF")), 2);
  EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());
  // No image: an empty hand-over buffer and no window at all.
  for (auto slot : {&HDRPostProcessingDockWidget::selectivePainterOpenTransferImage,
                    &HDRPostProcessingDockWidget::selectivePainterOpenTransferFusion,
                    &HDRPostProcessingDockWidget::selectivePainterOpenTransferMask}) {
    dock->current.clear();
    dock->merged.clear();
    dock->windows.clear();
    dock->calls.clear();
    (dock.get()->*slot)();
    EXPECT_EQ(MP_BitmapBuffer.buffer, nullptr);
    EXPECT_TRUE(dock->windows.isEmpty());
    EXPECT_FALSE(dock->calls.contains(QStringLiteral("save view")));
  }
  // A forged hand-over buffer (null pointer with a size) is not handed on.
  MP_UI_AllocBitmapBuffer(0, 0, 48);
  MP_BitmapBuffer.width = MP_BitmapBuffer.height = 4;
  MP_BitmapBuffer.bitsPerPixel = 48;
  dock->windows.clear();
  dock->transferAnswer = {0, 0};
  dock->selectivePainterOpen(true, false);
  ASSERT_EQ(dock->windows.size(), 0);
  MP_BitmapBuffer = MP_BitmapBufferRecord();
}

// ---- Information buttons ----

TEST_F(ModuleLaunchers, TheInformationSlotExplainsItsThreeButtonsOnly) {
  QPushButton raw, painter, stencil, other;
  dock->m_pCombinedRAWInfoButton = &raw;
  dock->m_pCombinedSelectivePainterInfoButton = &painter;
  dock->m_pCombinedStencilPainterInfoButton = &stencil;
  for (QPushButton *button : {&raw, &painter, &stencil, &other})
    QObject::connect(button, &QPushButton::clicked, dock.get(),
                     &HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked);
  const struct {
    QPushButton *button;
    const char *text;
  } cases[] = {{&raw, "combinedRAWSelectiveStencil Info RAW Message Text"},
               {&painter, "combinedRAWSelectiveStencil Info SelectivePainter Message Text"},
               {&stencil, "combinedRAWSelectiveStencil Info StencilPainter Message Text"},
               {&other, nullptr}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "another sender");
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box != nullptr && box->isVisible()) {
          shown << box->windowTitle() << box->text() << QString::number(box->buttons().size());
          box->buttons().front()->click();
        }
    });
    c.button->click();
    QApplication::processEvents();
    if (c.text == nullptr) {
      EXPECT_TRUE(shown.isEmpty());
    } else {
      const QStringList expected = {HDRPostProcessingDockWidget::tr("combinedRAWSelectiveStencil Info Message Box Title"),
                                    HDRPostProcessingDockWidget::tr(c.text), QStringLiteral("1")};
      EXPECT_EQ(shown, expected);
    }
  }
}

}  // namespace
