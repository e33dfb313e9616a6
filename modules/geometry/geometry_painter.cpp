// The geometry painter window (see the header).
#include "modules/geometry/geometry_painter.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QShowEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtGui/QShortcut>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/state.h"
#include "kit/numeric_helpers.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/theme_icons.h"
#include "modules/geometry/geometry_sets.h"
#include "modules/module_host.h"
#include "modules/viewers/shortcut_settings.h"

namespace {
// Milliseconds of the performance counter since the first call.
std::function<double()> MillisecondClock() {
  // The start time is captured by value, so each clock counts from its own creation and can be
  // copied freely.
  const double start = MP_GetTimeStamp();
  return [start] { return MP_GetElapsedMs(start); };
}

QString Tip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// The strengths of the preview's shapes, strongest first.
struct SStrength {
  const char *text;
  float value;
};
// The texts are only marked for translation here, under the class whose tr call looks them up when
// the menu is built. The strengths lie 0.2 apart, which the menu's check mark relies on.
const SStrength kStrengths[] = {{QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung stark"), 0.7f},
                                {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung normal"), 0.5f},
                                {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung schwach"), 0.3f}};
}  // namespace

// ---- top bar ----

CGePaTopControls::CGePaTopControls(CGeometryPainter *painter, CGeometryList *list)
    : GUI::CGlobalSectionFrame(painter), m_pList(list) {
  auto *row = new QHBoxLayout(this);
  row->addStretch(1);
  // The gap is 2.6 percent of the window's width, at least 20 pixels: a width of 1536 gives 40.
  // The window must already have its fixed size when this bar is built.
  const int spacing = std::max(Helper::RoundToInt(static_cast<float>(painter->width()) * 0.026f), 20);
  // The tooltip keys are only marked for translation here. AddSlider translates them, so it must
  // be given the raw key and not a translated text.
  m_pExponent = AddSlider(tr("Rundung"), tr("Raute"), tr("Rechteck"), QT_TR_NOOP("tooltip Geometry Window Exponent"));
  m_pSharpness = AddSlider(tr("Schärfe"), tr("Weich"), tr("Scharf"), QT_TR_NOOP("tooltip Geometry Window Sharpness"));
  m_pStrength = AddSlider(tr("Stärke"), tr("Gering"), tr("Hoch"), QT_TR_NOOP("tooltip Geometry Window Intensity"));
  row->addWidget(m_pExponent, 0, Qt::AlignHCenter);
  row->addSpacing(spacing);
  row->addWidget(m_pSharpness, 0, Qt::AlignHCenter);
  row->addSpacing(spacing);
  row->addWidget(m_pStrength, 0, Qt::AlignHCenter);
  row->addStretch(1);
}

GUI::CSlider *CGePaTopControls::AddSlider(const QString &title, const QString &minText, const QString &maxText,
                                          const char *tooltip) {
  auto *slider = new GUI::CSlider(this, title, minText, maxText, QStringLiteral("%"), 0, 100, 0);
  slider->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
  slider->setFixedWidth(ScaleToScreen(300));
  slider->SetDefaultValueRel(0.5f);
  slider->SetTracking(true);
  slider->setToolTip(Tip(tr(tooltip)));
  // The two signals are kept apart on purpose: a value change updates the list and the preview,
  // while a finished operation also writes the sets.
  connect(slider, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
  connect(slider, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
  return slider;
}

void CGePaTopControls::ResetSliders() {
  for (GUI::CSlider *slider : {m_pExponent, m_pSharpness, m_pStrength}) slider->SetValueRel(0.5f, true);
}

// This copies in either direction: with load set, from the selected geometry to the sliders,
// otherwise from the sliders to the geometry. Without a selection neither side changes.
void CGePaTopControls::SyncSelected(bool load) {
  if (m_pList->Selected() < 0) return;
  SGeometryData data = m_pList->SelectedData();
  if (load) {
    m_pExponent->SetValueRel(data.exponent.value, true);
    m_pSharpness->SetValueRel(data.sharpness.value, true);
    m_pStrength->SetValueRel(data.strength.value, true);
    return;
  }
  // data began as a copy of the selected geometry, so its type, size and centre survive when the
  // record is written back whole.
  data.exponent.Set(m_pExponent->ValueRel());
  data.sharpness.Set(m_pSharpness->ValueRel());
  data.strength.Set(m_pStrength->ValueRel());
  m_pList->SetSelectedData(data);
}

void CGePaTopControls::UpdateEnabled() {
  const bool selected = m_pList->Selected() >= 0;
  for (GUI::CSlider *slider : {m_pExponent, m_pSharpness, m_pStrength}) slider->SetEnabled(selected);
}

void CGePaTopControls::OnSliderControlUpdated() {
  std::printf("CGePaTopControls::OnSliderControlUpdated()\n");
  // The list has to be updated before the signal goes out, because the window draws its preview
  // from the list.
  SyncSelected(false);
  emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished() {
  std::printf("CGePaTopControls::OnSliderControlFinished()\n");
  SyncSelected(false);
  // Unlike SigUpdate, this one makes the window store all sets and report the change to their
  // owner.
  emit SigUpdateGeometry();
}

// ---- bottom bar ----

CGePaBottomControls::CGePaBottomControls(CGeometryPainter *painter, CGeometryList *list)
    : GUI::CGlobalSectionFrame(painter), m_pList(list) {
  auto *row = new QHBoxLayout(this);
  row->addSpacing(4);
  const QSize wideButton(static_cast<int>(ScaleToScreen(76) * 2.5), ScaleToScreen(34));
  auto *reset = new QPushButton(tr("Reset"), this);
  reset->setFixedSize(wideButton);
  reset->setToolTip(Tip(tr("tooltip Geometry Window Reset")));
  // Push buttons in a dialog are otherwise auto-default, and the Enter key could then trigger one
  // of them. The other buttons of this bar switch it off as well.
  reset->setAutoDefault(false);
  connect(reset, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);
  m_Buttons[eRESET] = reset;
  row->addWidget(reset, 1, Qt::AlignLeft);

  auto *inner = new QHBoxLayout();
  const int square = ScaleToScreen(34);
  // A square button with its theme icon; a sign stands in where the theme has none.
  const auto squareButton = [&](GUI::CPushButton *button, EButton which, const char *icon, const char *sign,
                                const QString &tip) {
    const QIcon themed = GUI::ThemeIcon(icon);
    if (themed.isNull())
      button->setText(QString::fromUtf8(sign));
    else
      button->setIcon(themed);
    button->setFixedSize(square, square);
    button->setToolTip(Tip(tip));
    button->setAutoDefault(false);
    // UpdateEnabled and the shortcuts reach the buttons through this table, so each EButton value
    // they use needs its entry filled here.
    m_Buttons[which] = button;
    inner->addWidget(button, 0, Qt::AlignCenter);
    return button;
  };
  const auto plain = [&](EButton which, const char *icon, const char *sign, const QString &tip,
                         void (CGePaBottomControls::*slot)()) {
    GUI::CPushButton *button = squareButton(new GUI::CPushButton(this), which, icon, sign, tip);
    connect(button, &QPushButton::clicked, this, slot);
  };
  plain(eADD_POS, "GeometryAddPositive", "+", tr("tooltip Geometry Window Add Positive"), &CGePaBottomControls::OnAddPos);
  plain(eADD_NEG, "GeometryAddNegative", "\u2212", tr("tooltip Geometry Window Add Negative"),
        &CGePaBottomControls::OnAddNeg);
  inner->addSpacing(10);
  plain(eINVERT, "GeometryInvert", "\u00b1", tr("tooltip Geometry Window Invert Selected"),
        &CGePaBottomControls::OnInvertSelected);
  plain(eDUPLICATE, "GeometryDuplicate", "\u229e", tr("tooltip Geometry Window Duplicate Selected"),
        &CGePaBottomControls::OnDuplicateSelected);
  plain(eDELETE, "GeometrySingleDelete", "\u2715", tr("tooltip Geometry Window Delete Selected"),
        &CGePaBottomControls::OnDeleteSelected);
  inner->addSpacing(10);
  plain(eINVERT_ALL, "GeometryInvertAll", "\u00b1\u00b1", tr("tooltip Geometry Window Invert All"),
        &CGePaBottomControls::OnInvertAll);
  inner->addSpacing(50);

  m_pDisplayGroup = new QButtonGroup(this);
  m_pDisplayGroup->setExclusive(true);
  // The position in this table becomes the button's id in the group, and
  // OnDisplayGeometriesChanged depends on the order none, single, all. A menu id of 0 opens the
  // strength menu. The first button has -1, as there are no shapes whose strength could be set.
  const struct {
    EButton which;
    const char *icon;
    const char *sign;
    const char *tip;
    int menuId;
  } display[] = {
      {eSHOW_NONE, "GeometryShowNone", "\u25cb", QT_TR_NOOP("tooltip Geometry Window Display Geometries None"), -1},
      {eSHOW_SINGLE, "GeometryShowSingle", "\u25d0", QT_TR_NOOP("tooltip Geometry Window Display Geometries Single"), 0},
      {eSHOW_ALL, "GeometryShowAll", "\u25cf", QT_TR_NOOP("tooltip Geometry Window Display Geometries All"), 0}};
  for (int id = 0; id < 3; ++id) {
    auto *button = new GUI::CContextMenuPushButton(this);
    squareButton(button, display[id].which, display[id].icon, display[id].sign, tr(display[id].tip));
    button->setCheckable(true);
    button->SetMenuId(display[id].menuId);
    button->SetMenuOnlyWhenChecked(true);
    m_pDisplayGroup->addButton(button, id);
    connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
  }
  // idPressed comes on the press, before the button's checked state has changed, so the handler
  // must go by the id. Checking a button from code does not send it.
  connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
  inner->addSpacing(50);
  auto *next = squareButton(new GUI::CPushButton(this), eSELECT_NEXT, "GeometrySelectNext", "\u25b6",
                            tr("tooltip Geometry Window Select Next Geometry"));
  connect(next, &QPushButton::clicked, this, [this] { OnSelectOther(1); });
  auto *previous = squareButton(new GUI::CPushButton(this), eSELECT_PREVIOUS, "GeometrySelectPrevious", "\u25c0",
                                tr("tooltip Geometry Window Select Previous Geometry"));
  connect(previous, &QPushButton::clicked, this, [this] { OnSelectOther(0); });
  row->addLayout(inner);

  auto *finish = new QPushButton(tr("Beenden"), this);
  finish->setFixedSize(wideButton);
  finish->setToolTip(Tip(tr("tooltip Geometry Window Beenden")));
  finish->setAutoDefault(false);
  connect(finish, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
  m_Buttons[eFINISH] = finish;
  row->addWidget(finish, 1, Qt::AlignRight);
  row->addSpacing(4);
}

// setChecked does not lead to idPressed, so the mode has to be set here by hand to match the
// button.
void CGePaBottomControls::SetDisplayNone() {
  m_iDisplayMode = eDISPLAY_NONE;
  m_Buttons[eSHOW_NONE]->setChecked(true);
}

void CGePaBottomControls::UpdateEnabled() {
  const int used = m_pList->Count();
  // Duplicating needs both a selected geometry to copy and a free slot to put it in. Adding needs
  // only the free slot.
  const bool free = m_pList->FirstFree() >= 0, selected = m_pList->Selected() >= 0;
  m_Buttons[eRESET]->setEnabled(used > 0);
  m_Buttons[eINVERT_ALL]->setEnabled(used > 0);
  m_Buttons[eADD_POS]->setEnabled(free);
  m_Buttons[eADD_NEG]->setEnabled(free);
  m_Buttons[eINVERT]->setEnabled(selected);
  m_Buttons[eDELETE]->setEnabled(selected);
  m_Buttons[eDUPLICATE]->setEnabled(selected && free);
  // Stepping through the list makes sense only with at least two geometries.
  m_Buttons[eSELECT_NEXT]->setEnabled(used > 1);
  m_Buttons[eSELECT_PREVIOUS]->setEnabled(used > 1);
  for (EButton always : {eFINISH, eSHOW_NONE, eSHOW_SINGLE, eSHOW_ALL}) m_Buttons[always]->setEnabled(true);
  update();
}

void CGePaBottomControls::CreateShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  // The group has to be chosen before any shortcut is created. It is the same one the window uses
  // for its move shortcuts.
  settings->setGroup(CGeometryPainter::shortcutGroup());
  const auto add = [&](const char *name, auto action) {
    // The shortcut is created on the parent widget and not on this bar. A name that yields no
    // shortcut is left out, and the others still work.
    QShortcut *shortcut = settings->createShortcut(parentWidget(), QString::fromLatin1(name));
    if (shortcut == nullptr) return;
    // Each shortcut starts out blocked. The window lifts the block after creating them if the
    // pointer is already inside.
    shortcut->blockSignals(true);
    connect(shortcut, &QShortcut::activated, this, action);
    m_Shortcuts.append(shortcut);
  };
  // Going through click makes the key follow the button's state: with nothing selected the button
  // is disabled, and the key does nothing.
  add("deleteSelected", [this] { m_Buttons[eDELETE]->click(); });
  add("selectPrevious", [this] { OnSelectOther(0); });
  add("selectNext", [this] { OnSelectOther(1); });
  // A click from code also sends the pressed signal, so the group reports the id and the display
  // mode changes just as with the mouse.
  add("displayNone", [this] { m_Buttons[eSHOW_NONE]->click(); });
  add("displaySelected", [this] { m_Buttons[eSHOW_SINGLE]->click(); });
  add("displayAll", [this] { m_Buttons[eSHOW_ALL]->click(); });
}

void CGePaBottomControls::SetShortcutsBlocked(bool blocked) {
  // Blocked shortcuts still exist but no longer send activated, so they can be switched on and off
  // without being created anew.
  for (QShortcut *shortcut : m_Shortcuts) shortcut->blockSignals(blocked);
}

void CGePaBottomControls::ShowStrengthMenu(QPoint globalPos) {
  QMenu menu(this);
  for (const SStrength &strength : kStrengths) {
    QAction *action = menu.addAction(tr(strength.text));
    action->setCheckable(true);
    // The tolerance of 0.1 is half the distance between neighbouring strengths, so a stored 0.5
    // ticks only the middle entry and rounding of the float does no harm.
    action->setChecked(std::abs(m_fDisplayStrength - strength.value) < 0.1f);
    // The lambda takes its own copy of the value, so it does not depend on the loop variable.
    const float value = strength.value;
    connect(action, &QAction::triggered, this, [this, value] {
      m_fDisplayStrength = value;
      emit SigUpdate();
    });
  }
  menu.adjustSize();
  // The hook must run before exec, which does not return until the menu is closed.
  if (onStrengthMenu) onStrengthMenu(&menu);
  // The menu is raised by its own height so that it opens above the given point: a click at y 500
  // with a menu 90 pixels high puts its top at 410. This suits a bar at the lower end of the
  // window.
  menu.exec(QPoint(globalPos.x(), globalPos.y() - menu.sizeHint().height()));
}

// AddGeometry selects the new shape and thereby loads the sliders. Only then does the signal make
// the window write the sets. With all 32 slots in use the list stays unchanged.
void CGePaBottomControls::OnAddPos() {
  m_pList->AddGeometry(true);
  emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg() {
  m_pList->AddGeometry(false);
  emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int iMode) {
  m_pList->SelectOther(iMode != 0);
  // The selection is not part of the stored sets, so a redraw is enough and nothing is written.
  emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected() {
  // Selected may return -1 here, which InvertGeometry ignores.
  m_pList->InvertGeometry(m_pList->Selected());
  emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected() {
  m_pList->DuplicateSelected();
  emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected() {
  m_pList->DeleteSelected();
  emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll() {
  for (int i = 0; i < CGeometryList::kCount; ++i)
    if (m_pList->At(i).IsUsed()) m_pList->InvertGeometry(i);
  emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId) {
  // Ids other than 1 and 2 fall back to showing nothing.
  m_iDisplayMode = iButtonId == 1 ? eDISPLAY_SINGLE : (iButtonId == 2 ? eDISPLAY_ALL : eDISPLAY_NONE);
  emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int iId, const QPoint &rPos) {
  if (iId == 0) ShowStrengthMenu(rPos);
}

// ---- the window ----

CGeometryPainter::CGeometryPainter(QWidget *parent) : GUI::CDialog(parent), m_Clock(MillisecondClock()) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  // Without a primary screen, a size of 1280 by 1024 is assumed. The window takes 80 percent of
  // each side, so a screen of 1920 by 1080 gives 1536 by 864.
  const QRect available = screen != nullptr ? screen->geometry() : QRect(0, 0, 1280, 1024);
  const QSize fixed(static_cast<int>(available.width() * 0.8), static_cast<int>(available.height() * 0.8));
  // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
  // button named here remain.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // Only the windows this dialog belongs to are blocked while it is open, not the whole
  // application.
  setWindowModality(Qt::WindowModal);
  // The size must be fixed before the top bar is created, because the bar derives its slider
  // spacing from the window's width.
  setFixedSize(fixed);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(tr("Geometry Painter"));
  auto *column = new QVBoxLayout(this);
  column->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  m_Timer.setSingleShot(false);
  connect(&m_Timer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

  auto *titleRow = new QHBoxLayout();
  m_pTitle = new QLabel(this);
  QFont font = m_pTitle->font();
  font.setPointSizeF(font.pointSizeF() * 1.5);
  font.setUnderline(true);
  m_pTitle->setFont(font);
  titleRow->addWidget(m_pTitle);
  column->addLayout(titleRow);
  column->addSpacing(10);

  // The view comes first because it holds the geometry list, and both bars keep a pointer to that
  // list. The window passes itself twice: as the parent and as the owner from which the view reads
  // display mode, strength and pointer state.
  m_pView = new CGeometryLabel(this, this);
  m_pTop = new CGePaTopControls(this, &m_pView->List());
  connect(m_pTop, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
  connect(m_pTop, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
  column->addWidget(m_pTop);

  auto *viewRow = new QHBoxLayout();
  m_pView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  viewRow->addWidget(m_pView);
  column->addLayout(viewRow, 1);
  connect(m_pView, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
  // The list has no signals of its own, so each slot is connected once. Slots are never replaced,
  // only their data is, so these connections last as long as the view.
  for (int i = 0; i < CGeometryList::kCount; ++i) {
    connect(&m_pView->List().At(i), &CGeometry::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    connect(&m_pView->List().At(i), &CGeometry::SigSelectionChanged, this, &CGeometryPainter::OnSelectionChanged);
  }

  m_pBottom = new CGePaBottomControls(this, &m_pView->List());
  connect(m_pBottom, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
  connect(m_pBottom, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
  column->addWidget(m_pBottom);

  m_pTop->ResetSliders();
  m_pBottom->SetDisplayNone();
}

// The sets are read into the view's list before the dialog opens, and m_pSets is set only while it
// runs. Storing, resetting and the timer check that pointer and do nothing outside a run. Without
// sets the window does not open and the result is 0.
int CGeometryPainter::Show(IGeometrySets *sets, const QString &operatorName) {
  int result = 0;
  if (sets != nullptr) {
    m_pSets = sets;
    m_pTitle->setText(operatorName);
    m_pView->List().ReadFrom(sets);
    // A closed dialog counts as 1 unless it ended as eCONTROLLED_CLOSED. Edits were written as
    // they happened, so nothing is stored or taken back at this point.
    result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED ? 1 : 0;
    // The sets are lent for this run only.
    m_pSets = nullptr;
  }
  std::printf("CGeometryPainter::Show() -> Return value: %d\n", result);
  std::fflush(stdout);
  return result;
}

bool CGeometryPainter::UpdateIfVisible() {
  // The result tells the caller whether the window was open and has been redrawn.
  if (!isVisible()) return false;
  OnUpdate();
  return true;
}

void CGeometryPainter::createShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  settings->setGroup(shortcutGroup());
  static const char *const kDirections[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
  for (int variant = 0; variant < 3; ++variant) {
    for (int direction = 0; direction < 4; ++direction) {
      QShortcut *shortcut = settings->createShortcut(this, QString::fromLatin1(kDirections[direction]), variant);
      if (shortcut == nullptr) continue;
      // Holding a key down makes a single step, since each step writes all sets and reports a
      // change.
      shortcut->setAutoRepeat(false);
      shortcut->blockSignals(!m_bMouseInside);
      // Variant and direction are packed into one number that OnMoveGeometry takes apart again:
      // variant 2 with moveUp gives 4 * 2 + 2 = 10.
      const int step = 4 * variant + direction;
      connect(shortcut, &QShortcut::activated, this, [this, step] { OnMoveGeometry(step); });
      m_MoveShortcuts.append(shortcut);
    }
  }
  m_pBottom->CreateShortcuts(settings);
  // CreateShortcuts leaves its shortcuts blocked, so the present pointer state is applied only
  // after it.
  m_pBottom->SetShortcutsBlocked(!m_bMouseInside);
}

void CGeometryPainter::SetShortcutsBlocked(bool blocked) {
  for (QShortcut *shortcut : m_MoveShortcuts) shortcut->blockSignals(blocked);
  m_pBottom->SetShortcutsBlocked(blocked);
}

void CGeometryPainter::SetMouseInside(bool inside) {
  // The flag is set before the redraw, because the view asks its owner for it when deciding
  // whether to show shapes and overlays.
  m_bMouseInside = inside;
  SetShortcutsBlocked(!inside);
  OnUpdate();
}

void CGeometryPainter::OnUpdate() {
  // This is the common way to refresh the picture and both bars after a change. It writes nothing
  // to the sets, so it can run during a drag.
  m_pView->UpdatePreview();
  m_pTop->UpdateEnabled();
  m_pBottom->UpdateEnabled();
  update();
}

void CGeometryPainter::OnUpdateGeometry() {
  std::printf("CGeometryPainter::OnUpdateGeometry\n");
  // Outside a run there is nothing to write to, and the redraw is skipped as well.
  if (m_pSets == nullptr) return;
  m_pView->List().WriteTo(m_pSets);
  // The operator's result changed: show it with the shapes.
  OnUpdate();
}

void CGeometryPainter::OnReset() {
  if (m_pSets == nullptr) return;
  const ModuleHost *host = ModuleHostOf(parentWidget());
  // Without a host the question is asked, so a missing setting does not lead to a silent deletion.
  const bool ask = host == nullptr || host->confirmationsOn();
  if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                          tr("Ja"), tr("Nein"), ask))
    return;
  // The defaults are read back from the sets, so the list shows what their owner regards as
  // default and does not assume that this means empty. The last call then writes them back,
  // reports the change and redraws.
  m_pSets->restoreDefaults();
  m_pView->List().ReadFrom(m_pSets);
  OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int iIdx) {
  static const int kSteps[3] = {1, 5, 10};
  const int s = m_pView->List().Selected();
  // Keys move a shape only in the plain selected state. While the mouse is moving or resizing it,
  // they leave its position alone.
  if (iIdx >= 0 && iIdx < 12 && s >= 0 && m_pView->List().At(s).State() == CGeometry::eSELECTED) {
    // The quotient picks the step and the remainder the direction: 7 gives 7 / 4 = 1, so 5 pixels,
    // and 7 % 4 = 3, so down. Steps are counted in pixels of the view, not of the image.
    const int step = kSteps[iIdx / 4];
    const QPoint delta[4] = {{-step, 0}, {step, 0}, {0, -step}, {0, step}};
    CGeometry &g = m_pView->List().At(s);
    g.SetCenterOnScreen(g.CenterOnScreen() + delta[iIdx % 4]);
  }
  OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnTimer() {
  if (m_pSets == nullptr || !isVisible()) return;
  const double now = m_Clock();
  // The pulse advances by the time that really passed and not by the nominal 100 ms, so late ticks
  // do not slow it down.
  const double elapsed = now - m_dTimeStamp;
  m_dTimeStamp = now;
  m_pView->AdvanceAnimation(elapsed);
  repaint();
}

// The sender must already have set the new state, because SyncSelected looks up the selected
// geometry in the list.
void CGeometryPainter::OnSelectionChanged() { m_pTop->SyncSelected(true); }

void CGeometryPainter::showEvent(QShowEvent *event) {
  int width = 0, height = 0;
  // Without a host both sizes stay 0, and the view then has no image size to work with.
  if (const ModuleHost *host = CurrentModuleHost()) host->currentImage(width, height);
  m_pView->SetImageSize(width, height);
  // The clock is read before the timer starts, otherwise the first tick would count all the time
  // since the window was last open. The image size must also be known before OnUpdate draws the
  // preview.
  m_dTimeStamp = m_Clock();
  m_Timer.start(100);
  OnUpdate();
  setFocus();
  GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent *event) {
  // Size 0 marks the view as hidden, and stopping the timer ends the animation until the next
  // showEvent sets both up again.
  m_pView->SetImageSize(0, 0);
  m_Timer.stop();
  GUI::CDialog::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent *event) {
  SetMouseInside(true);
  GUI::CDialog::enterEvent(event);
}

// The pointer is compared with the frame in screen coordinates, title bar included, so moving from
// the content onto the title bar does not count as leaving.
void CGeometryPainter::leaveEvent(QEvent *event) {
  // A popup over the window (the strength menu) keeps the state.
  if (!frameGeometry().contains(QCursor::pos())) SetMouseInside(false);
  GUI::CDialog::leaveEvent(event);
}
