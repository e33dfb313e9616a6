/*
 * Drives the painter window's mask panel the way a user would and checks both what the panel shows
 * and what it writes into the mask store behind it. Most tests go through a helper that opens the
 * window modally, runs a body while it is visible and then closes it; the body changes the panel,
 * the store or both and reads back the other side. Where flags or pixels are written straight into
 * the store, the panel learns of it only through the window's update call, so that call comes
 * before the check. Signal spies count the recompute requests. The last test builds its own
 * windows at two screen sizes and measures the tool rows.
 */
#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>

#include <iterator>

#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/opacity_widgets.h"
#include "kit/slider.h"
#include "modules/selectivepainter/central_controls.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/type_control_stack.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace SePaWindowTest {
namespace {

using D = CSePa_MaskDescription;

// Wraps the painter window so that tests can work on the open panel. Masks are addressed in two
// ways: by row, which is the position in the selector and can change, and by slot, which stays
// with the mask. For composite masks the description adds 100 to the slot, so slot 3 is mask 103.
class MaskPanel : public PainterWindow {
 protected:
  CSePa_MaskControls *Panel() const { return window->MaskControls(); }
  // Reads the texts in displayed order, so a reordering or renaming shows up here and not just in
  // the panel's own lookup.
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < Panel()->SubTypeSelector()->count(); ++i) rows << Panel()->SubTypeSelector()->itemText(i);
    return rows;
  }
  // Runs an opening; `during` sees the shown panel.
  void Open(int flags, const std::function<void()> &during, const D &open = D()) {
    // Starts false, so the expectation after the run also fails if the window was never shown. A
    // default description is not valid and selects the overload of Show that takes no mask.
    bool result = false;
    MainWindowTest::RunRecordingModals([&] { result = open.IsValid() ? window->Show(flags, open) : window->Show(flags); },
                                       [&](QWidget *dialog) {
                                         // The callback may be handed other dialogs too; only the
                                         // visible painter window runs the body. A failed ASSERT
                                         // inside the body leaves just the body's lambda, so
                                         // OnClose still runs and Show can return.
                                         if (dialog != window.get() || !dialog->isVisible()) return;
                                         if (during) during();
                                         window->OnClose();
                                       });
    EXPECT_TRUE(result);
  }
  // Sets the two flags only and writes no pixels. That is enough for tests of button, menu and
  // marker states, which depend on occupied and active.
  void Paint(const D &d, bool active) {
    TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(d);
    mask.Param().bOccupied = true;
    mask.Param().bActive = active;
  }
};

// The rows follow a fixed order that is not the numeric order of the masks: row 1 holds mask 12,
// row 3 holds mask 1 and row 11 holds mask 6. Code that takes a row for a mask number would pick
// the wrong mask.
TEST_F(MaskPanel, TheStandardTypeListsTwelveMasksInItsOwnOrder) {
  const QStringList standard = {"mask_standard_originalblend", "mask_standard_redeyes",     "mask_standard_beauty",
                                "mask_standard_expose_pos",    "mask_standard_expose_neg",  "mask_standard_colorize_pos",
                                "mask_standard_colorize_neg",  "mask_standard_details_pos", "mask_standard_details_neg",
                                "mask_standard_contrast_pos",  "mask_standard_contrast_neg", "mask_standard_sharpen"};
  QStringList rows;
  D selected;
  // -1 sets every flag bit, so no type is held back by the flags.
  Open(-1, [&] {
    rows = Rows();
    selected = Masks()->Selected();
  });
  EXPECT_EQ(rows, standard);
  EXPECT_EQ(selected.m_eType, D::eSTANDARD);
  EXPECT_EQ(selected.m_iSubType, 0);
  EXPECT_EQ(Panel()->SubTypeAt(0, 1), 12);
  // Row 12 is one past the twelve rows, and the next check uses a type past the known ones; both
  // give -1 instead of an entry.
  EXPECT_EQ(Panel()->SubTypeAt(0, 12), -1);
  EXPECT_EQ(Panel()->SubTypeAt(6, 0), -1);
  EXPECT_EQ(CSePa_MaskControls::TypeName(6), QStringLiteral("___UNKNOWN___"));
  EXPECT_EQ(Panel()->GetSubTypeName(-1, 0), QStringLiteral("___UNKNOWN___"));
  // Slots count from 0 and default names from 1, so slot 15 is the sixteenth texture.
  EXPECT_EQ(Panel()->GetSubTypeName(D::eTEXTURE, 15), QStringLiteral("mask_texture_16"));
}

// The flag bits do not follow the type numbers: 4 alone opens type 1, while 2 | 8 offers types 2
// and 4. With a single type on offer there is nothing to switch to, so no button is shown at all.
// With several, the lowest one opens.
TEST_F(MaskPanel, TypeButtonsShowOnlyForSeveralOfferedTypes) {
  const struct {
    int flags;
    std::vector<int> shown;
    int opened;
  } cases[] = {{-1, {0, 1, 2, 4}, 0}, {4, {}, 1}, {2 | 8, {2, 4}, 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.flags);
    std::vector<int> shown;
    // No case expects -2, so a body that never ran cannot pass by accident.
    int opened = -2;
    Open(c.flags, [&] {
      for (int t = 0; t < 6; ++t)
        if (Panel()->TypeButton(t)->isVisible()) shown.push_back(t);
      opened = Masks()->Selected().m_eType;
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(opened, c.opened);
  }
}

// Standard mask 13 sits in row 2 and color filter 406 in row 6. Standard mask 14 is not among the
// twelve rows, so the panel stays with the requested type and opens its row 0.
TEST_F(MaskPanel, ARequestedMaskIsOpenedAndAnUnlistedOneFallsBackToTheFirstRow) {
  const struct {
    D request;
    int row;
  } cases[] = {{D(D::eSTANDARD, 13), 2}, {D(D::eCOLORFILTER, 406), 6}, {D(D::eSTANDARD, 14), 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.request.m_iSubType);
    int row = -1;
    D selected;
    Open(15, [&] {
      row = Panel()->SubTypeSelector()->currentIndex();
      selected = Masks()->Selected();
    }, c.request);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(selected.m_eType, c.request.m_eType);
  }
}

// Selecting the type that is already open must not emit a selection, or a second press on its
// button would throw away the current row.
TEST_F(MaskPanel, TypeButtonsSwitchTypeAndTheOpenTypeIgnoresItsOwnButton) {
  Open(-1, [&] {
    QSignalSpy selections(Panel(), &CSePa_MaskControls::SigSelected);
    Panel()->OnTypeSelected(D::eSTANDARD);
    EXPECT_TRUE(selections.isEmpty());
    Panel()->SubTypeSelector()->setCurrentIndex(3);
    Panel()->OnTypeSelected(D::eTEXTURE);
    // One signal comes from moving to row 3 and one from the type change. Filling the selector
    // with the new type's rows must not add signals of its own. The ASSERT also keeps the later
    // checks from running on a half-switched panel.
    ASSERT_EQ(selections.size(), 2);
    EXPECT_EQ(Masks()->Selected().m_eType, D::eTEXTURE);
    EXPECT_EQ(Panel()->SubTypeSelector()->count(), 16);
    EXPECT_EQ(Panel()->SubTypeSelector()->currentIndex(), 0);
  });
}

TEST_F(MaskPanel, TheContextMenuOffersWhatWouldChangeSomething) {
  Open(-1, [&] {
    using E = CSePa_MaskControls;
    // Looks one action up in the freshly built menu and returns whether it is visible and enabled.
    // An action that is not in the list gives false for both, the same as a hidden entry.
    auto state = [&](int type, int row, int action) {
      for (const E::SMenuEntry &e : Panel()->MenuEntries(type, row))
        if (e.action == action) return std::make_pair(e.visible, e.enabled);
      return std::make_pair(false, false);
    };
    // Standard: only the activation entries are shown.
    EXPECT_FALSE(state(D::eSTANDARD, 3, E::eMENU_UP).first);
    EXPECT_TRUE(state(D::eSTANDARD, 3, E::eMENU_ACTIVATE_ALL).first);
    Panel()->OnTypeSelected(D::eCOMPOSITE);
    // Read from the selector, so the edge cases below follow the real number of composite rows.
    const int last = Panel()->SubTypeSelector()->count() - 1;
    // Moving up or to the front is pointless in row 0, and moving down or to the end is pointless
    // in the last row. Those entries stay visible but are disabled, while the opposite direction
    // stays enabled.
    const struct {
      int row, action;
      bool enabled;
    } moves[] = {{0, E::eMENU_FIRST, false}, {0, E::eMENU_UP, false},   {0, E::eMENU_DOWN, true},
                 {last, E::eMENU_DOWN, false}, {last, E::eMENU_LAST, false}, {last, E::eMENU_UP, true},
                 {2, E::eMENU_RENAME, true}};
    for (const auto &m : moves) {
      // Packs both values into one trace number: action 2 in row 7 would read 207.
      SCOPED_TRACE(m.action * 100 + m.row);
      EXPECT_TRUE(state(D::eCOMPOSITE, m.row, m.action).first);
      EXPECT_EQ(state(D::eCOMPOSITE, m.row, m.action).second, m.enabled);
    }
    // Activation: nothing painted, nothing to switch.
    EXPECT_FALSE(state(D::eCOMPOSITE, 1, E::eMENU_ACTIVATE_THIS).second);
    EXPECT_FALSE(state(D::eCOMPOSITE, 1, E::eMENU_ACTIVATE_ALL).second);
    // In the untouched order row 1 is mask 101 and row 4 is mask 104. With 101 painted but off and
    // 104 painted and on, both activation entries have work to do: one would swap the two, the
    // other would switch 101 on as well.
    Paint(D(D::eCOMPOSITE, 101), false);
    Paint(D(D::eCOMPOSITE, 104), true);
    EXPECT_TRUE(state(D::eCOMPOSITE, 1, E::eMENU_ACTIVATE_THIS).second);
    EXPECT_TRUE(state(D::eCOMPOSITE, 1, E::eMENU_ACTIVATE_ALL).second);
    EXPECT_FALSE(state(D::eCOMPOSITE, 2, E::eMENU_ACTIVATE_THIS).second);  // unpainted
    // Activating just this mask also switches the others off, which is why 104 is checked along
    // with 101.
    Panel()->PerformMenuAction(D::eCOMPOSITE, 1, E::eMENU_ACTIVATE_THIS);
    EXPECT_TRUE(Masks()->GetMaskBuffer(D(D::eCOMPOSITE, 101)).Param().bActive);
    EXPECT_FALSE(Masks()->GetMaskBuffer(D(D::eCOMPOSITE, 104)).Param().bActive);
    EXPECT_FALSE(state(D::eCOMPOSITE, 1, E::eMENU_ACTIVATE_THIS).second);  // already the only one
    Panel()->PerformMenuAction(D::eCOMPOSITE, 1, E::eMENU_ACTIVATE_ALL);
    EXPECT_TRUE(Masks()->GetMaskBuffer(D(D::eCOMPOSITE, 104)).Param().bActive);
    // Mask 100 was never painted, so activating all leaves it off. Both painted masks are now on,
    // and the entry has nothing left to change.
    EXPECT_FALSE(Masks()->GetMaskBuffer(D(D::eCOMPOSITE, 100)).Param().bActive);
    EXPECT_FALSE(state(D::eCOMPOSITE, 1, E::eMENU_ACTIVATE_ALL).second);
  });
}

// Moves and renames are requested by row, while GetSubTypeName takes a slot. The test keeps the
// two apart by renaming a mask after it has moved.
TEST_F(MaskPanel, ReorderingAndRenamingEditableMasks) {
  Open(-1, [&] {
    using E = CSePa_MaskControls;
    Panel()->OnTypeSelected(D::eCOMPOSITE);
    // Leaves the first row on purpose, so the later check that the selector is back at row 0
    // proves something.
    Panel()->SubTypeSelector()->setCurrentIndex(5);
    Panel()->PerformMenuAction(D::eCOMPOSITE, 6, E::eMENU_DOWN);  // second-to-last with the last
    EXPECT_EQ(Panel()->GetSubTypeIndex(D::eCOMPOSITE, 6), 7);
    EXPECT_EQ(Panel()->GetSubTypeIndex(D::eCOMPOSITE, 7), 6);
    Panel()->PerformMenuAction(D::eCOMPOSITE, 7, E::eMENU_DOWN);  // the last stays
    EXPECT_EQ(Panel()->GetSubTypeIndex(D::eCOMPOSITE, 7), 6);
    // The rows held slots 0 1 2 3 4 5 7 6 after the swap. Taking row 3 to the front shifts the
    // ones before it down by one and gives 3 0 1 2 4 5 7 6.
    Panel()->PerformMenuAction(D::eCOMPOSITE, 3, E::eMENU_FIRST);
    EXPECT_EQ(Panel()->GetSubTypeIndex(D::eCOMPOSITE, 0), 3);
    EXPECT_EQ(Panel()->GetSubTypeIndex(D::eCOMPOSITE, 1), 0);
    // After any action the rebuilt selector starts at its first row.
    EXPECT_EQ(Panel()->SubTypeSelector()->currentIndex(), 0);
    EXPECT_EQ(Panel()->SubTypeSelector()->itemText(0), QStringLiteral("mask_composite_4"));
    // Each rename takes one answer off the list, first a name and then an empty text. A third
    // query would find the list empty, so a rename must ask exactly once.
    QStringList answers = {QStringLiteral("Sky"), QString()};
    Panel()->SetRenameQuery([&](const QString &, const QString &, const QString &) { return answers.takeFirst(); });
    Panel()->PerformMenuAction(D::eCOMPOSITE, 0, E::eMENU_RENAME);
    Panel()->PerformMenuAction(D::eCOMPOSITE, 0, E::eMENU_RENAME);  // empty: refused
    EXPECT_EQ(Panel()->SubTypeSelector()->itemText(0), QStringLiteral("Sky"));
    // Row 0 now holds slot 3, so the new name has to appear under slot 3, not under slot 0.
    EXPECT_EQ(Panel()->GetSubTypeName(D::eCOMPOSITE, 3), QStringLiteral("Sky"));
    // Standard entries cannot be moved.
    Panel()->PerformMenuAction(D::eSTANDARD, 3, E::eMENU_FIRST);
    // The menu hides the move entries for standard masks, but the action can still be called
    // directly. The panel therefore has to refuse it itself.
    EXPECT_EQ(Panel()->GetSubTypeIndex(D::eSTANDARD, 0), 0);
  });
  // A new project brings the editable lists back.
  window->Clear();
  // Clearing resets order and names separately: row 0 is slot 0 again, and slot 3 has its default
  // name back.
  EXPECT_EQ(Panel()->GetSubTypeIndex(D::eCOMPOSITE, 0), 0);
  EXPECT_EQ(Panel()->GetSubTypeName(D::eCOMPOSITE, 3), QStringLiteral("mask_composite_4"));
}

TEST_F(MaskPanel, MarkersShowActiveMasksAndUndoWaitsForAHistory) {
  Open(-1, [&] {
    // Standard mask 12 is listed in row 1, so the marker is expected there and not in row 12.
    Paint(D(D::eSTANDARD, 12), true);
    // The flags were written behind the panel's back; the update call makes it redraw its markers.
    window->OnUpdate(0);
    EXPECT_FALSE(Panel()->SubTypeSelector()->itemIcon(1).isNull());
    const QImage active = Panel()->SubTypeSelector()->itemIcon(1).pixmap(5, 5).toImage();
    const QImage inactive = Panel()->SubTypeSelector()->itemIcon(0).pixmap(5, 5).toImage();
    // Pixel (2, 2) is the centre of the 5 x 5 marker. The inactive row is read at the same spot
    // and must be fully transparent.
    EXPECT_EQ(QColor(active.pixel(2, 2)), QColor(Qt::green));
    EXPECT_EQ(qAlpha(inactive.pixel(2, 2)), 0);
    // Without a history the undo button is off; a direct undo reports no change.
    EXPECT_FALSE(Panel()->CommandButton(CSePa_MaskControls::eBTN_UNDO)->isEnabled());
    QSignalSpy updates(Panel(), &CSePa_MaskControls::SigUpdate);
    Panel()->OnUndo();
    // The signal is still sent when there was nothing to undo; its value 0 is what tells the
    // receiver that nothing changed.
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 0u);
  });
}

// The selected standard mask 1 in one of four states, with or without a
// copied mask.
struct SMaskState {
  // Shown as the trace text when a state fails.
  const char *name;
  // clipboard means that some mask was copied beforehand. clipboardSelected says that this was the
  // selected mask itself and has no meaning without clipboard.
  bool active, occupied, clipboard, clipboardSelected;
};

TEST_F(MaskPanel, CommandsAreEnabledByTheSelectedMasksState) {
  using B = CSePa_MaskControls;
  // The loop never empties the clipboard, so the states without a copy must come before those with
  // one. A state without a copy added at the end would still find the earlier copy.
  const SMaskState states[] = {{"inactive", false, false, false, false},
                               {"active, unpainted", true, false, false, false},
                               {"painted", true, true, false, false},
                               {"painted, another copied", true, true, true, false},
                               {"painted, itself copied", true, true, true, true},
                               {"inactive, another copied", false, false, true, false}};
  Open(-1, [&] {
    // Row 3 is standard mask 1, so mask 2 can serve as the other, copied mask.
    Panel()->SubTypeSelector()->setCurrentIndex(3);
    const D selected = Masks()->Selected();
    for (const SMaskState &st : states) {
      SCOPED_TRACE(st.name);
      const D source = st.clipboardSelected ? selected : D(D::eSTANDARD, 2);
      // Only a painted, active source is prepared for copying. Without a copy both flags are
      // cleared, which also wipes what an earlier state left on mask 2.
      TSePa_MaskBuffer &other = Masks()->GetMaskBuffer(source);
      other.Param().bOccupied = st.clipboard;
      other.Param().bActive = st.clipboard;
      Masks()->OnSelectMask(source);
      if (st.clipboard) {
        ASSERT_TRUE(Masks()->CopySelectedMask());
      }
      Masks()->OnSelectMask(selected);
      // Undo is expected to be disabled in each state, so any history left by the preparation has
      // to go first.
      Masks()->ClearUndoRedo(2);
      // The flags are set after copying, because in the last painted state source and selected are
      // the same mask and the preparation above has already written to it.
      TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(selected);
      mask.Param().bActive = st.active;
      mask.Param().bOccupied = st.occupied;
      window->OnUpdate(0);
      // Three conditions decide the buttons: a for an active mask, d for an active mask that is
      // also painted, c for a copy on the clipboard.
      const bool a = st.active, d = st.active && st.occupied, c = st.clipboard;
      // Paste needs only a copy and works on an inactive mask too, because it replaces the
      // content. The combining pastes also need a painted target other than the source: with the
      // selected mask itself copied, d and c are both true and they are still off.
      const struct {
        int button;
        bool enabled;
      } expected[] = {{B::eBTN_UNDO, false}, {B::eBTN_INVERT, a},  {B::eBTN_CLEAR, d},
                      {B::eBTN_SMOOTH_LIGHT, d}, {B::eBTN_OPERATION_0, d}, {B::eBTN_OPERATION_5, d},
                      {B::eBTN_COPY, d},     {B::eBTN_SAVE, d},    {B::eBTN_PASTE, c},
                      {B::eBTN_PASTE_MAX, d && c && !st.clipboardSelected},
                      {B::eBTN_PASTE_MIN, d && c && !st.clipboardSelected},
                      {B::eBTN_LOAD, true},  {B::eBTN_GRADIENT, true}};
      for (const auto &e : expected) {
        SCOPED_TRACE(e.button);
        EXPECT_EQ(Panel()->CommandButton(e.button)->isEnabled(), e.enabled);
      }
      EXPECT_EQ(Panel()->RemoveButton()->isEnabled(), a);
      EXPECT_EQ(Panel()->IntensitySlider()->IsEnabled(), a);
      EXPECT_TRUE(Panel()->ActivateButton()->isEnabled());
      EXPECT_EQ(Panel()->ActivateButton()->isChecked(), a);
      // An inactive mask hides the type's section.
      EXPECT_EQ(Panel()->TypeStack()->currentIndex(), a ? D::eSTANDARD + 1 : 0);
    }
    // With a history of the active mask, undo follows.
    Masks()->GetMaskBuffer(selected).Param().bActive = true;
    // The last state left the mask inactive, hence the switch to active before the history entry
    // is stored.
    Masks()->StoreUndo(true);
    window->OnUpdate(0);
    EXPECT_TRUE(Panel()->CommandButton(B::eBTN_UNDO)->isEnabled());
  });
}

// Each tool button shows its own picture of the icon theme while it can be
// used and a greyed one of the same drawing ("<name>_disabled") while not;
// with LMV_RENDER_DIR set an enabled and a disabled button are saved there.
TEST_F(MaskPanel, ToolButtonsShowTheThemesPictureForEnabledAndDisabled) {
  using B = CSePa_MaskControls;
  const struct {
    int button;
    const char *icon;
  } buttons[] = {{B::eBTN_UNDO, "SP_Undo"},
                 {B::eBTN_REDO, "SP_Redo"},
                 {B::eBTN_SMOOTH_LIGHT, "SP_SmoothLight"},
                 {B::eBTN_SMOOTH_STRONG, "SP_SmoothStrong"},
                 {B::eBTN_SMOOTH_VERY_STRONG, "SP_SmoothVeryStrong"},
                 {B::eBTN_INVERT, "SP_MaskInvert"},
                 {B::eBTN_CLEAR, "SP_MaskClear"},
                 {B::eBTN_OPERATION_0, "SP_ErodeSmall"},
                 {B::eBTN_OPERATION_0 + 1, "SP_ErodeLarge"},
                 {B::eBTN_OPERATION_0 + 2, "SP_DilateSmall"},
                 {B::eBTN_OPERATION_0 + 3, "SP_DilateLarge"},
                 {B::eBTN_OPERATION_0 + 4, "SP_IntensityDecrease"},
                 {B::eBTN_OPERATION_5, "SP_IntensityIncrease"},
                 {B::eBTN_COPY, "SP_MaskCopy"},
                 {B::eBTN_PASTE, "SP_MaskPaste"},
                 {B::eBTN_PASTE_MAX, "SP_MaskPaste_Max"},
                 {B::eBTN_PASTE_MIN, "SP_MaskPaste_Min"},
                 {B::eBTN_PASTE_MAX_SUB_MIN, "SP_MaskPaste_MaxSubMin"},
                 {B::eBTN_GRADIENT, "SP_AddGradient"},
                 {B::eBTN_SAVE, "SP_save_mask"},
                 {B::eBTN_LOAD, "SP_load_mask"}};
  // Adding a button to the panel without a row here stops the build, so no new button can go
  // without a picture check.
  static_assert(std::size(buttons) == B::eBTN_COUNT);
  // Reads the picture straight from the resources, past the icon theme and the button. A missing
  // file gives a null image, which the ASSERTs below catch before two empty pictures could compare
  // as equal.
  const auto themePicture = [](const QString &name) {
    const QImage file(QStringLiteral(":/icons/silk/24x24/%1.png").arg(name));
    return file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  // Asks for the pixmap in the default normal mode, even for a disabled button. The button
  // therefore has to exchange its icon when its enabled state changes; relying on Qt's disabled
  // icon mode would return the same picture twice. Both sides use one pixel format because QImage
  // comparison takes the format into account.
  const auto shown = [](const GUI::CPushButton *button) {
    return button->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  Open(-1, [&] {
    for (const auto &entry : buttons) {
      SCOPED_TRACE(entry.icon);
      GUI::CPushButton *button = Panel()->CommandButton(entry.button);
      // The loop forces both states on each button whatever the mask allows. The old state must be
      // put back, since the pictures saved at the end rely on it.
      const bool wasEnabled = button->isEnabled();
      const QImage enabledPicture = themePicture(QLatin1String(entry.icon));
      const QImage disabledPicture = themePicture(QLatin1String(entry.icon) + QLatin1String("_disabled"));
      ASSERT_FALSE(enabledPicture.isNull());
      ASSERT_FALSE(disabledPicture.isNull());
      EXPECT_NE(enabledPicture, disabledPicture);
      button->setEnabled(true);
      const QImage enabled = shown(button);
      button->setEnabled(false);
      const QImage disabled = shown(button);
      EXPECT_EQ(enabled, enabledPicture);
      EXPECT_EQ(disabled, disabledPicture);
      EXPECT_NE(enabled, disabled);
      // Back to its own state; the picture follows.
      button->setEnabled(wasEnabled);
      EXPECT_EQ(shown(button), wasEnabled ? enabledPicture : disabledPicture);
    }
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (!folder.isEmpty()) {
      GUI::CPushButton *undo = Panel()->CommandButton(B::eBTN_UNDO);
      GUI::CPushButton *load = Panel()->CommandButton(B::eBTN_LOAD);
      // A freshly opened panel has no history, while loading is possible for any mask, so these
      // two buttons show one disabled and one enabled picture without being forced.
      ASSERT_FALSE(undo->isEnabled());
      ASSERT_TRUE(load->isEnabled());
      EXPECT_TRUE(undo->grab().scaled(undo->size() * 4).save(folder + QStringLiteral("/mask_undo_disabled.png")));
      EXPECT_TRUE(load->grab().scaled(load->size() * 4).save(folder + QStringLiteral("/mask_load_enabled.png")));
    }
  });
}

TEST_F(MaskPanel, EveryCommandStoresUndoChangesTheMaskAndAsksForARecompute) {
  using B = CSePa_MaskControls;
  // Each row runs one command and gives the number of undo steps and the update value expected
  // from it.
  const struct {
    const char *name;
    std::function<void(B *)> run;
    bool storesUndo;
    quint32 update;
  } commands[] = {
      {"erode light", [](B *p) { p->OnOperation(0); }, true, 1},
      {"erode strong", [](B *p) { p->OnOperation(1); }, true, 1},
      {"dilate light", [](B *p) { p->OnOperation(2); }, true, 1},
      {"dilate strong", [](B *p) { p->OnOperation(3); }, true, 1},
      {"gamma 1.16", [](B *p) { p->OnOperation(4); }, true, 1},
      {"gamma 0.84", [](B *p) { p->OnOperation(5); }, true, 1},
      {"smooth light", [](B *p) { p->OnSmoothLight(); }, true, 1},
      {"smooth strong", [](B *p) { p->OnSmoothStrong(); }, true, 1},
      {"smooth very strong", [](B *p) { p->OnSmoothVeryStrong(); }, true, 1},
      {"invert", [](B *p) { p->OnInvert(); }, true, 1},
      {"clear", [](B *p) { p->OnClear(); }, true, 1},
      {"gradient", [](B *p) { p->OnAddGradient(); }, true, 1},
  };
  Open(-1, [&] {
    const D selected = Masks()->Selected();
    TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(selected);
    // A gradient stands in for the chooser's picture.
    SSePa_MaskSources sources = Masks()->MaskSources();
    // Replaces the picture with a ramp that rises from left to right. At a width of 120, x = 60
    // gives 32767 and the last column 64988, so it differs clearly from the painted disc.
    sources.addGradient = [](int, unsigned short *m, int w, int h, int) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m[y * w + x] = static_cast<unsigned short>(x * 65535 / w);
    };
    // sources is a local copy, so the replaced function takes effect only once it is handed back.
    Masks()->SetMaskSources(sources);
    // Answers the chooser without opening a dialog. The ramp ignores the number.
    Panel()->SetGradientChooser([] { return 7; });
    for (const auto &c : commands) {
      SCOPED_TRACE(c.name);
      // A painted disc in the middle, half strength around it.
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          // Squared distance from the centre, which avoids a root: an offset of (10, 9) gives 181
          // and 60000, (15, 10) gives 325 and 30000, (20, 0) gives 400 and 0. The steps give
          // erode, dilate and smoothing edges to work on, and the values between empty and full
          // give the gamma steps something to bend.
          const int d2 = (x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2);
          mask.Pixels()[y * width + x] = d2 < 200 ? 60000 : (d2 < 400 ? 30000 : 0);
        }
      mask.Param().bOccupied = true;
      mask.Param().bActive = true;
      // Emptied for each command, so a count of 1 belongs to this command alone.
      Masks()->ClearUndoRedo(2);
      const std::vector<unsigned short> before(mask.Pixels(), mask.Pixels() + width * height);
      // Created anew in each pass and checked before the undo below, which can send an update of
      // its own.
      QSignalSpy updates(Panel(), &B::SigUpdate);
      c.run(Panel());
      EXPECT_EQ(Masks()->UndoCount(), c.storesUndo ? 1 : 0);
      EXPECT_NE(std::vector<unsigned short>(mask.Pixels(), mask.Pixels() + width * height), before);
      ASSERT_EQ(updates.size(), 1);
      EXPECT_EQ(updates.first().at(0).toUInt(), c.update);
      // Undo brings the mask back.
      Panel()->OnUndo();
      // The whole mask must come back value for value, not just roughly.
      EXPECT_EQ(std::vector<unsigned short>(mask.Pixels(), mask.Pixels() + width * height), before);
    }
    // A cancelled gradient changes nothing and reports nothing.
    Panel()->SetGradientChooser([] { return -1; });
    // The same spy covers the cancelled gradient and the failed erode, so neither may send a
    // signal.
    QSignalSpy none(Panel(), &B::SigUpdate);
    Panel()->OnAddGradient();
    EXPECT_TRUE(none.isEmpty());
    // A failed erode (no mask selected) reports nothing either.
    Masks()->OnSelectMask(D());
    Panel()->OnOperation(0);
    EXPECT_TRUE(none.isEmpty());
  });
}

// Recomputing is costly, so values passed during a drag must reach neither the mask nor the
// listeners. Only the value at release counts.
TEST_F(MaskPanel, DraggingTheIntensityRecomputesOnceWhenTheDragEnds) {
  Open(-1, [&] {
    const D selected = Masks()->Selected();
    Paint(selected, true);
    window->OnUpdate(0);
    GUI::CSlider *intensity = Panel()->IntensitySlider();
    ASSERT_TRUE(intensity->IsEnabled());
    QSignalSpy updates(Panel(), &CSePa_MaskControls::SigUpdate);
    const float before = Masks()->GetMaskBuffer(selected).Param().fIntensityRel;
    // Marks the slider as held, as a mouse press would; without it each setValue below would count
    // as a finished change.
    intensity->Slider()->setSliderDown(true);
    for (int v : {80, 60, 40}) intensity->Slider()->setValue(v);
    EXPECT_TRUE(updates.isEmpty());
    EXPECT_EQ(Masks()->GetMaskBuffer(selected).Param().fIntensityRel, before);
    intensity->Slider()->setSliderDown(false);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 1u);
    // The last of the three positions, 40, is taken over as 0.4; 80 and 60 leave no trace.
    EXPECT_FLOAT_EQ(Masks()->GetMaskBuffer(selected).Param().fIntensityRel, 0.4f);
    // A step outside a drag is taken at once.
    intensity->SingleStepPlus();
    EXPECT_EQ(updates.size(), 2);
  });
}

TEST_F(MaskPanel, RemovingAskSFirstAndResetsTheMask) {
  Open(-1, [&] {
    Panel()->OnTypeSelected(D::eCOMPOSITE);
    const D selected = Masks()->Selected();
    Paint(selected, true);
    // A reference into the store, so the checks after the removal see the reset record itself.
    SSePa_MaskTypeParam &record = Masks()->GetTypeParam(selected);
    record.strCOM_ImagePath = QStringLiteral("/tmp/photo.tif");
    record.fCOM_ZoomRel = 0.9f;
    // Gives the mask a history, so the final count of 0 shows that removing discards it.
    Masks()->StoreUndo(true);
    QStringList asked;
    bool answer = false;
    // Records the question and returns whatever answer holds at that moment, because it is
    // captured by reference. The first call therefore refuses and the second agrees.
    Panel()->SetRemoveQuery([&](const QString &title, const QString &, const QString &yes, const QString &no) {
      asked << title << yes << no;
      return answer;
    });
    Panel()->OnRemove();
    // Compared before the second removal, which would append another three texts.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Maske Löschen"), QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_TRUE(Masks()->GetMaskBuffer(selected).Param().bOccupied);
    answer = true;
    Panel()->OnRemove();
    EXPECT_FALSE(Masks()->GetMaskBuffer(selected).Param().bOccupied);
    EXPECT_FALSE(Masks()->GetMaskBuffer(selected).Param().bActive);
    EXPECT_TRUE(record.strCOM_ImagePath.isEmpty());
    // Compared with a newly built record instead of a number, so a changed default does not break
    // the test.
    EXPECT_FLOAT_EQ(record.fCOM_ZoomRel, SSePa_MaskTypeParam().fCOM_ZoomRel);
    EXPECT_EQ(Masks()->UndoCount(), 0);
  });
}

}  // namespace
}  // namespace SePaWindowTest

namespace SePaWindowTest {
namespace {

TEST_F(MaskPanel, OrderAndNamesTravelWithTheProjectAndDamagedListsAreIgnored) {
  using E = CSePa_MaskControls;
  Panel()->SetRenameQuery([](const QString &, const QString &, const QString &) { return QStringLiteral("Sky"); });
  Panel()->OnTypeSelected(D::eTEXTURE);
  // Row 4 moves to the front, so row 0 is slot 4 and the rename that follows gives that slot the
  // new name.
  Panel()->PerformMenuAction(D::eTEXTURE, 4, E::eMENU_FIRST);
  Panel()->PerformMenuAction(D::eTEXTURE, 0, E::eMENU_RENAME);
  QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
  window->SaveProject(project, dir.path());
  window->LoadProject(project, dir.path());
  EXPECT_EQ(Panel()->GetSubTypeIndex(D::eTEXTURE, 0), 4);
  EXPECT_EQ(Panel()->GetSubTypeName(D::eTEXTURE, 4), QStringLiteral("Sky"));
  // The standard order was not touched and must come through the round trip in its default form,
  // with mask 12 in row 1.
  EXPECT_EQ(Panel()->GetSubTypeIndex(D::eSTANDARD, 1), 12);

  // The lists are kept in the painter's own settings file within the project folder, not in p.ini,
  // so the damage has to be written there.
  const QString file = CSelectivePainter::SettingsFile(dir.filePath(QStringLiteral("SelectivePainter")));
  // Each case breaks one rule for a stored list. An order must name each slot of the type exactly
  // once: here 0 appears twice in place of 1, only two of sixteen are given, or 99 takes the place
  // of 6. Names must be complete and not empty.
  const struct {
    const char *name;
    QString key;
    QVariant value;
  } damaged[] = {
      {"a slot twice", QStringLiteral("SubTypes/Order_Texture"),
       QVariant::fromValue(QList<unsigned int>{0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
      {"a slot missing", QStringLiteral("SubTypes/Order_Texture"), QVariant::fromValue(QList<unsigned int>{1, 0})},
      {"a slot too far", QStringLiteral("SubTypes/Order_Standard"),
       QVariant::fromValue(QList<unsigned int>{0, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11, 99})},
      {"text instead", QStringLiteral("SubTypes/Order_Texture"), QStringLiteral("x")},
      {"an empty name", QStringLiteral("SubTypes/Name_Texture"), QVariant::fromValue(QList<QString>(16, QString()))},
      {"names missing", QStringLiteral("SubTypes/Name_Texture"), QVariant::fromValue(QList<QString>{QStringLiteral("a")})},
  };
  for (const auto &d : damaged) {
    SCOPED_TRACE(d.name);
    // Writes a sound file again before each case, so only the one key replaced below is damaged.
    window->SaveProject(project, dir.path());
    {
      // The inner scope matters: QSettings writes its changes out when it is destroyed, and that
      // has to happen before the project is loaded.
      QSettings stored(file, QSettings::IniFormat);
      stored.setValue(d.key, d.value);
    }
    window->LoadProject(project, dir.path());
    // The damaged list is ignored: the cleared panel keeps its defaults.
    EXPECT_EQ(Panel()->GetSubTypeIndex(D::eTEXTURE, 0), 0);
    // Row 11 is where the case with 99 differs from the default order; the expected 6 shows that
    // the list was dropped as a whole.
    EXPECT_EQ(Panel()->GetSubTypeIndex(D::eSTANDARD, 11), 6);
    EXPECT_EQ(Panel()->GetSubTypeName(D::eTEXTURE, 0), QStringLiteral("mask_texture_1"));
  }
}

}  // namespace
}  // namespace SePaWindowTest

namespace SePaWindowTest {
namespace {

// Follows one texture mask from empty to chosen, shaped and reset. The steps build on each other:
// the sliders are usable only after a texture was selected, and the reset at the end needs the
// values changed on the way.
TEST_F(MaskPanel, TheTextureSectionShapesTheSelectedTextureMask) {
  Open(-1, [&] {
    Panel()->OnTypeSelected(D::eTEXTURE);
    const D texture = Masks()->Selected();
    ASSERT_EQ(texture.m_eType, D::eTEXTURE);
    Paint(texture, true);
    Panel()->SetRemoveQuery([](const QString &, const QString &, const QString &, const QString &) { return true; });
    SSePa_MaskTypeParam &record = Masks()->GetTypeParam(texture);
    window->OnUpdate(16);
    // Without a texture only the selector works.
    EXPECT_TRUE(Panel()->TextureThumbnail()->isEnabled());
    // The mask is painted and active, so the missing texture is the only thing that keeps the
    // slider and the pick button off.
    EXPECT_FALSE(Panel()->TextureSlider(0)->IsEnabled());
    EXPECT_FALSE(Panel()->TexturePickButton(1)->isEnabled());
    QSignalSpy selects(Panel(), &CSePa_MaskControls::SigSelectTexture);
    Panel()->TextureThumbnail()->click();
    ASSERT_EQ(selects.size(), 1);
    // No texture has been chosen yet, which the signal reports as -1.
    EXPECT_EQ(selects.first().at(0).toInt(), -1);
    // The texture page opened in the central area; the panel waits for it.
    EXPECT_EQ(window->CentralControls()->CurrentPage(), CSePa_CentralControls::ePAGE_SELECTOR);
    EXPECT_FALSE(Panel()->isEnabled());
    // Closing the page enables the panel again. That has to come before the clicks below, as Qt
    // ignores click() on a disabled button.
    window->CentralControls()->OnCloseCentralControls();
    QSignalSpy updates(Panel(), &CSePa_MaskControls::SigUpdate);
    Panel()->TXT_OnSelect(812);
    EXPECT_EQ(record.iTXT_TextureIdx, 812);
    // 17 is 16 + 1: the value passed to the window's update above together with the 1 that changes
    // to a mask report.
    EXPECT_EQ(updates.last().at(0).toUInt(), 17u);
    EXPECT_TRUE(Panel()->TextureSlider(0)->IsEnabled());
    // Every slider writes its own field.
    for (int i = 0; i < CSePa_MaskControls::TextureSliderCount; ++i) {
      SCOPED_TRACE(i);
      // A copy of the record, unlike the reference it is taken from, so the two can be compared
      // field by field after the slider moved.
      const SSePa_MaskTypeParam before = record;
      Panel()->TextureSlider(i)->SetValueRel(0.9f);
      using P = SSePa_MaskTypeParam;
      // Pointers to the seventeen float fields, so one loop can compare them all. A new slider
      // needs its field added here, or its change is counted as 0.
      static float P::*const kFields[] = {
          &P::fTXT_ScaleRel,      &P::fTXT_ScaleHRel,       &P::fTXT_ScaleVRel,    &P::fTXT_OffsetHRel,
          &P::fTXT_OffsetVRel,    &P::fTXT_PerspectiveHRel, &P::fTXT_PerspectiveVRel, &P::fTXT_SpecularityRel,
          &P::fTXT_LuminanceRel,  &P::fTXT_ContrastRel,     &P::fTXT_GammaRRel,    &P::fTXT_GammaGRel,
          &P::fTXT_GammaBRel,     &P::fTXT_ImageStructureRel, &P::fTXT_DistortHRel, &P::fTXT_DistortVRel,
          &P::fTXT_ColorSourceRel};
      int changed = 0;
      for (float P::*f : kFields) changed += before.*f != record.*f ? 1 : 0;
      // Exactly one field may differ. Two sliders on the same field would also be caught: the
      // second finds 0.9 already there and changes nothing. For that to work, 0.9 must differ from
      // every field's starting value.
      EXPECT_EQ(changed, 1);
      EXPECT_EQ(updates.last().at(0).toUInt(), 1u);
    }
    // Moves the quality off its default, so the reset to 0 below can be seen.
    Panel()->TextureQuality()->setCurrentIndex(3);
    EXPECT_EQ(record.iTXT_TextureQuality, 3);
    // Picking a perspective hands over to the canvas, which then draws the
    // helper lines the switches allow.
    Panel()->TexturePickButton(2)->click();
    EXPECT_EQ(window->CentralControls()->PickMode(), 2);
    window->CentralControls()->OnCloseCentralControls();
    Panel()->TXT_OnPickPerspectiveHelperV(false);
    // Switching one helper off affects guide 2 only; guide 1 keeps its own switch.
    EXPECT_FALSE(Panel()->PerspectiveGuide(2));
    EXPECT_TRUE(Panel()->PerspectiveGuide(1));
    // Defaults keep the texture.
    Panel()->Common_OnDefaults();
    EXPECT_EQ(record.iTXT_TextureIdx, 812);
    EXPECT_EQ(record.iTXT_TextureQuality, 0);
    // The slider loop had left this field at 0.9, so 0.5 shows that the reset reached it.
    EXPECT_FLOAT_EQ(record.fTXT_ScaleHRel, 0.5f);
  });
}

}  // namespace
}  // namespace SePaWindowTest

namespace SePaWindowTest {
namespace {

// The record handed to the run is indexed by row, not by slot. After slot 3 moves to the front the
// order begins 3 0 1 2, so entry 0 describes mask 103 and entry 3 the unpainted mask 102.
TEST_F(MaskPanel, CompositeMasksActInTheListedOrder) {
  Open(-1, [&] {
    Panel()->OnTypeSelected(D::eCOMPOSITE);
    Paint(D(D::eCOMPOSITE, 103), true);
    Panel()->PerformMenuAction(D::eCOMPOSITE, 3, CSePa_MaskControls::eMENU_FIRST);
  });
  // Closed, the record for the run lists slot 3 first.
  const SSePa_EffectParams *record = window->GetEffectParams();
  EXPECT_EQ(record->CompositeActive[0], 1);
  // Compares addresses: the record points at the mask's own pixels and holds no copy of them.
  EXPECT_EQ(record->CompositeMask[0], Masks()->GetMaskBuffer(D(D::eCOMPOSITE, 103)).Pixels());
  EXPECT_EQ(record->CompositeActive[3], 0);
}

// The rows of the tool panel: undo and redo on the left, the smoothing
// buttons centred between two equal stretches, invert and clear on the right;
// erode, dilate and the intensity steps spread over the row; copy and paste,
// a half-button gap before the paste modes, the gradient centred in what is
// left and save and load on the right. The blend method sits below the
// intensity slider in the same column.
void CheckToolPanelLayout(const CSePa_MaskControls *panel) {
  using B = CSePa_MaskControls;
  // All positions are measured within the widget that holds the undo button. mapTo needs it to be
  // an ancestor of each widget passed in, so the slider and the blend selector have to sit inside
  // it as well.
  const QWidget *box = panel->CommandButton(B::eBTN_UNDO)->parentWidget();
  const auto place = [box](const QWidget *w) { return QRect(w->mapTo(box, QPoint(0, 0)), w->size()); };
  const auto at = [&](int b) { return place(panel->CommandButton(b)); };
  // QRect::right() is the last pixel inside the rectangle, hence the - 1: a button from 0 to 25
  // and the next one starting at 30 are 4 pixels apart.
  const auto gap = [&](int left, int right) { return at(right).left() - at(left).right() - 1; };
  // Taken from two neighbouring buttons instead of a fixed number, so the checks hold at any
  // screen scale.
  const int spacing = gap(B::eBTN_UNDO, B::eBTN_REDO);
  ASSERT_GE(spacing, 0);
  // Three rows, one below the other, flush left and flush right.
  EXPECT_EQ(at(B::eBTN_CLEAR).top(), at(B::eBTN_UNDO).top());
  EXPECT_GT(at(B::eBTN_OPERATION_0).top(), at(B::eBTN_UNDO).bottom());
  EXPECT_GT(at(B::eBTN_COPY).top(), at(B::eBTN_OPERATION_0).bottom());
  EXPECT_EQ(at(B::eBTN_LOAD).top(), at(B::eBTN_COPY).top());
  for (int first : {B::eBTN_OPERATION_0, B::eBTN_COPY}) EXPECT_EQ(at(first).left(), at(B::eBTN_UNDO).left());
  for (int last : {B::eBTN_OPERATION_5, B::eBTN_LOAD}) EXPECT_EQ(at(last).right(), at(B::eBTN_CLEAR).right());
  // Stretches: wider than the plain spacing and equal on both sides.
  const struct {
    const char *name;
    // The gap from a1 to a2 is compared with the gap from b1 to b2.
    int a1, a2, b1, b2;
  } stretches[] = {
      {"smoothing", B::eBTN_REDO, B::eBTN_SMOOTH_LIGHT, B::eBTN_SMOOTH_VERY_STRONG, B::eBTN_INVERT},
      {"operations", B::eBTN_OPERATION_0 + 1, B::eBTN_OPERATION_0 + 2, B::eBTN_OPERATION_0 + 3,
       B::eBTN_OPERATION_0 + 4},
      {"gradient", B::eBTN_PASTE_MAX_SUB_MIN, B::eBTN_GRADIENT, B::eBTN_GRADIENT, B::eBTN_SAVE},
  };
  for (const auto &st : stretches) {
    SCOPED_TRACE(st.name);
    EXPECT_GT(gap(st.a1, st.a2), spacing);
    // One pixel of tolerance, because an odd remainder cannot be halved: 41 pixels become 20 and
    // 21.
    EXPECT_NEAR(gap(st.a1, st.a2), gap(st.b1, st.b2), 1);
  }
  // Buttons of one group stand at the plain spacing; the paste modes half a
  // button further from the plain paste (a layout puts no spacing of its own
  // beside a fixed gap, only on one side of it).
  for (auto [l, r] : {std::pair{B::eBTN_SMOOTH_LIGHT, B::eBTN_SMOOTH_STRONG}, std::pair{B::eBTN_INVERT, B::eBTN_CLEAR},
                      std::pair{B::eBTN_COPY, B::eBTN_PASTE}, std::pair{B::eBTN_PASTE_MAX, B::eBTN_PASTE_MIN},
                      std::pair{B::eBTN_SAVE, B::eBTN_LOAD}})
    EXPECT_EQ(gap(l, r), spacing);
  // Half of the scaled button size comes on top of one normal spacing; at a scale of 1 that is 13
  // extra pixels.
  EXPECT_EQ(gap(B::eBTN_PASTE, B::eBTN_PASTE_MAX), spacing + ScaleToScreen(26) / 2);
  // The blend method (shown for composite masks) below the slider, above the
  // tools, as wide as the rows.
  const QRect slider = place(panel->IntensitySlider());
  const QRect blend = place(panel->LayerFXSelector());
  // A hidden widget takes no part in the layout, so its position would mean nothing in the checks
  // that follow.
  ASSERT_TRUE(panel->LayerFXSelector()->isVisible());
  EXPECT_GT(blend.top(), slider.bottom());
  EXPECT_LT(blend.bottom(), at(B::eBTN_UNDO).top());
  EXPECT_EQ(blend.left(), slider.left());
  EXPECT_EQ(blend.right(), slider.right());
  EXPECT_EQ(blend.left(), at(B::eBTN_UNDO).left());
  EXPECT_EQ(blend.right(), at(B::eBTN_CLEAR).right());
}

// At an ordinary and a very large screen, on a composite mask; with
// LMV_RENDER_DIR set the window is saved there as a picture.
TEST(MaskPanelLayout, ToolRowsAndTheBlendSelectorSitWhereTheyBelong) {
  for (int screenWidth : {1920, 3840}) {
    SCOPED_TRACE(screenWidth);
    // Set up before the window is built, because sizes are scaled from the screen width. The
    // height keeps 16:9, giving 1920 x 1080 and 3840 x 2160.
    ScreenWidthScope screen(screenWidth, screenWidth * 9 / 16);
    std::vector<unsigned short> pixels = SkyAndField(120, 80);
    // Hands out a bare pointer into pixels, so the vector must live for as long as the providers
    // are installed.
    const auto picture = [&] { return SSePa_PainterImage{pixels.data(), 120, 80}; };
    CSelectivePainter::SetImageProviders(picture, picture);
    {
      // The inner scope ends the window before the providers are removed and the screen size is
      // restored.
      CSelectivePainter window(nullptr);
      bool shown = false;
      // Opens on a composite mask because the blend selector, which the layout check requires to
      // be visible, is shown for that type.
      MainWindowTest::RunRecordingModals([&] { shown = window.Show(-1, D(D::eCOMPOSITE, 100)); },
                                         [&](QWidget *dialog) {
                                           if (dialog != &window || !dialog->isVisible()) return;
                                           // Lets pending layout events run first; otherwise the
                                           // check could measure positions that are not final.
                                           QCoreApplication::processEvents();
                                           // An ASSERT that fails in there returns from that
                                           // function only, so the window is still closed below.
                                           CheckToolPanelLayout(window.MaskControls());
                                           const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
                                           const QString png =
                                               folder + QStringLiteral("/painter_mask_panel_%1.png").arg(screenWidth);
                                           if (!folder.isEmpty()) {
                                             EXPECT_TRUE(window.grab().save(png));
                                           }
                                           window.OnClose();
                                         });
      EXPECT_TRUE(shown);
    }
    // Providers are shared by all painter windows, so they are removed before the pixels they
    // point to go away.
    CSelectivePainter::SetImageProviders(nullptr, nullptr);
  }
}

}  // namespace
}  // namespace SePaWindowTest
