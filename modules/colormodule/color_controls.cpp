/*
 * Keeps the ordered list of colour layers and carries out what the user does to it: adding,
 * removing, moving, picking colours, shortcuts, and saving or loading a set. The list is the
 * master; after a change of order or length the layers are renumbered and the layout column is
 * refilled from it, in that order. User actions change the list or a layer's record first and then
 * send an update with flags, while Refresh brings the widgets in line with the data. Loading goes
 * through the same add and remove paths as the buttons, so limits and connections hold there too.
 */
#include "modules/colormodule/color_controls.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QCursor>
#include <QtGui/QShortcut>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <exception>

#include "kit/dialogs.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/save_dialog.h"
#include "kit/screen_scale.h"
#include "kit/theme_icons.h"
#include "modules/colormodule/color_image.h"
#include "modules/colormodule/color_layer.h"
#include "modules/colormodule/color_module.h"
#include "modules/colormodule/image_view.h"
#include "modules/module_host.h"
#include "modules/settings_dialogs.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/settings_file.h"

namespace ColorModule {

namespace {

// Replacement for the file dialogs, shared by all panels in the process. While it is empty the
// regular dialogs are used.
CColorControls::FileDialog s_FileDialog;
// Direction of the next one-pixel pointer nudge after a move: down first.
bool s_NudgeDown = true;

// Returns the chosen path; the callers take an empty one as a cancelled dialog. For saving, a path
// from the replacement dialog is passed through PathForFilter together with the filter, while a
// path for opening is returned as it came.
QString runFileDialog(QWidget *parent, bool save, const QString &caption, const QString &start, const QString &filter) {
  if (s_FileDialog) return save ? GUI::PathForFilter(s_FileDialog(parent, save, caption, start, filter), filter)
                                : s_FileDialog(parent, save, caption, start, filter);
  return save ? GUI::GetSaveFileName(parent, caption, start, filter)
              : QFileDialog::getOpenFileName(parent, caption, start, filter);
}

// Does nothing when there is no current module host, so the dialogs also work without one.
void rememberFolder(const QString &file) {
  if (ModuleHost *host = CurrentModuleHost()) host->setLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
}

}  // namespace

CScrollArea::CScrollArea(QWidget *parent, bool bordered) : GUI::CScrollArea(parent, bordered) {
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

// A saved scroll position only makes sense for the range it was taken in. When the range changes
// it is dropped by setting -1, which Refresh takes as nothing to restore.
void CScrollArea::VerticalRangeChanged(int, int) { m_iSavedValue = -1; }

void CColorControls::SetFileDialog(FileDialog dialog) { s_FileDialog = std::move(dialog); }

CColorControls::CColorControls(CColorModule *window) : CControlBase(window, true, window, true) {
  m_Clipboard.Reset();
  setFixedWidth(PanelWidth());
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the bar permanently visible, its space is already taken and the content does not change
  // width when opening a layer makes the column longer.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  setWidgetResizable(true);
  auto *content = new QWidget(this);
  auto *layout = new QVBoxLayout(content);
  // The layers have a nested layout of their own, so RebuildLayout can empty it without touching
  // the buttons below.
  m_pLayerColumn = new QVBoxLayout();
  layout->addLayout(m_pLayerColumn);
  layout->addSpacing(10);

  m_pAddButton = new GUI::CPushButton(ModuleIcon("CM_NewLayer"), tr("Add Layer"), content);
  m_pAddButton->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Add Layer")));
  m_pAddButton->setMinimumWidth(static_cast<int>(2.5 * ScaleToScreen(76)));
  m_pAddButton->setFixedHeight(ScaleToScreen(34));
  auto *addRow = new QHBoxLayout();
  addRow->addWidget(m_pAddButton);
  layout->addLayout(addRow);

  m_pSaveButton = new GUI::CPushButton(ModuleIcon("CM_save_layers"), tr("Save Layer Settings"), content);
  m_pSaveButton->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Save Layer Settings")));
  m_pLoadButton = new GUI::CPushButton(ModuleIcon("CM_load_layers"), tr("Load Layer Settings"), content);
  m_pLoadButton->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Load Layer Settings")));
  auto *fileRow = new QHBoxLayout();
  for (GUI::CPushButton *button : {m_pSaveButton, m_pLoadButton}) {
    button->setMinimumWidth(ScaleToScreen(76));
    button->setFixedHeight(ScaleToScreen(34));
    fileRow->addWidget(button);
  }
  layout->addLayout(fileRow);
  layout->addStretch();
  // The content gets its layout before it is handed to the scroll area, as Qt requires for the
  // widget to show.
  setWidget(content);

  connect(m_pAddButton, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
  connect(m_pSaveButton, &QPushButton::clicked, this, &CColorControls::OnSaveLayerSettings);
  connect(m_pLoadButton, &QPushButton::clicked, this, &CColorControls::OnLoadLayerSettings);
}

// The layers go while the list and the layout pointers are still alive; left to the QWidget
// destructor, they would be destroyed after those members. Counting down takes the last entry each
// time, so no remaining index shifts under the loop.
CColorControls::~CColorControls() {
  for (int i = LayerCount() - 1; i >= 0; --i) RemoveLayer(i);
}

void CColorControls::showEvent(QShowEvent *event) {
  m_pAddButton->ApplyGreenStyle();
  CControlBase::showEvent(event);
}

// Returns null for an index outside the list, which lets the callers skip their own range check.
CColorLayer *CColorControls::Layer(int index) const {
  return index >= 0 && index < LayerCount() ? m_Layers.at(index) : nullptr;
}

// Returns the first opened layer in list order, or null when all are closed.
CColorLayer *CColorControls::OpenLayer() const {
  for (CColorLayer *layer : m_Layers)
    if (layer->IsOpened()) return layer;
  return nullptr;
}

// ---------------------------------------------------------------------------
// The list

void CColorControls::Renumber() {
  // A layer carries its own index, and OnSCDeleteLayer passes that number back as a list position.
  // After any insertion, removal or swap the two must be brought together here, or a command would
  // hit the wrong layer.
  for (int i = 0; i < LayerCount(); ++i) m_Layers.at(i)->SetIndex(i);
}

// Appends a layer at the end and returns false once kMaxLayers is reached. It sends no update and
// does not open the layer; both are left to the caller, so that loading can add several in a row.
bool CColorControls::AddLayer() {
  if (LayerCount() >= kMaxLayers) return false;
  auto *layer = new CColorLayer(this);
  connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
  connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
  connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
  connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
  // Saving a mask goes directly to the image controls and not through this panel. If they do not
  // exist yet when the layer is added, this connection is not made later here.
  if (Window() != nullptr && Window()->ImageControls() != nullptr)
    connect(layer, &CColorLayer::SigSaveModifiedMask, Window()->ImageControls(), &CImageControls::OnSaveModifiedMask);
  m_Layers.append(layer);
  // The index is set before the layout is rebuilt, so the layer already knows its place when it
  // enters the column.
  Renumber();
  RebuildLayout();
  // The wheel image is initialised here only when the window is already on screen.
  if (Window() != nullptr && Window()->isVisible()) layer->ColorImage()->Init();
  return true;
}

// Takes the layer out of the list first, so the renumbering and the rebuilt layout no longer
// include it when it is deleted. Returns false for an index outside the list and changes nothing
// then.
bool CColorControls::RemoveLayer(int index) {
  if (index < 0 || index >= LayerCount()) return false;
  CColorLayer *layer = m_Layers.takeAt(index);
  disconnect(layer, nullptr, this, nullptr);
  // The call before only cuts the connections to this panel; the one to the image controls has
  // another receiver and needs its own.
  if (Window() != nullptr && Window()->ImageControls() != nullptr) disconnect(layer, nullptr, Window()->ImageControls(), nullptr);
  // Picking is stopped after the connections are cut, so nothing the layer emits on the way
  // reaches this panel in the middle of the removal.
  if (layer->IsPickingSource() || layer->IsPickingDestination()) layer->StopPicking();
  Renumber();
  RebuildLayout();
  delete layer;
  return true;
}

void CColorControls::RemoveAllLayers() {
  while (LayerCount() > 0) RemoveLayer(LayerCount() - 1);
  // The copied layer settings go too. As tLoad starts with this method, a copy made before loading
  // a set cannot be pasted after it.
  m_Clipboard.Reset();
  m_bClipboardFilled = false;
}

// Swaps the list entries only; MovedLayer must follow to update indices and layout. The range
// check also handles the ends of the list: moving layer 0 up asks for positions -1 and 0 and is
// refused.
bool CColorControls::SwapLayers(int a, int b) {
  if (a < 0 || b < 0 || a >= LayerCount() || b >= LayerCount()) return false;
  m_Layers.swapItemsAt(a, b);
  return true;
}

// Deleting a layout item does not delete the widget in it, so the layers survive and are added
// again in list order. Item 0 is taken each time because the rest move up.
void CColorControls::RebuildLayout() {
  while (m_pLayerColumn->count() > 0) delete m_pLayerColumn->takeAt(0);
  for (CColorLayer *layer : m_Layers) m_pLayerColumn->addWidget(layer, 0, Qt::AlignLeft);
  m_pLayerColumn->update();
  // Applies the new geometry at once and does not wait for the event loop.
  if (widget() != nullptr && widget()->layout() != nullptr) widget()->layout()->activate();
}

void CColorControls::StopPickingAll() {
  for (CColorLayer *layer : m_Layers) layer->StopPicking();
}

void CColorControls::CloseAllLayers() {
  for (CColorLayer *layer : m_Layers) layer->OnOpen(false);
}

// Updates the wheels of opened layers, then the controls of all layers, then the lock state of the
// whole panel. A wheel is repainted at most once per call, and only if one of its steps reported a
// change.
void CColorControls::Refresh(uint flags) {
  for (CColorLayer *layer : m_Layers) {
    if (!layer->IsOpened()) continue;
    CColorImage *wheel = layer->ColorImage();
    bool changed = wheel->UpdateHover();
    // The call stands left of the "||" on purpose: with the operands swapped, a change already
    // found would skip the step.
    changed = wheel->ApplyDrag() || changed;
    // Background and image are rebuilt only with bit 16. Of the values sent in this code, 115
    // contains it (64 + 32 + 16 + 2 + 1), while 35 (32 + 2 + 1) does not.
    if ((flags & 16u) != 0) {
      changed = wheel->CreateBackgroundImage() || changed;
      changed = wheel->UpdateImage() || changed;
    }
    if (changed) wheel->repaint();
  }
  for (CColorLayer *layer : m_Layers) layer->UpdateControls();
  m_pAddButton->setEnabled(LayerCount() < kMaxLayers);
  m_pSaveButton->setEnabled(LayerCount() > 0);

  const bool disable = IsLocking() && Window() != nullptr && Window()->IsPicking();
  // Leaves when the panel is already in the wanted state, for example disable false and enabled
  // true. The scroll handling below therefore runs only when the lock is switched on or off.
  if (disable == !isEnabled()) return;
  QScrollBar *bar = verticalScrollBar();
  // The position is noted before the panel is disabled and put back after either switch, so the
  // user finds the same layers in view once the colour is picked.
  if (disable) SetSavedVerticalValue(bar->value());
  setEnabled(!disable);
  const int saved = SavedVerticalValue();
  // A negative value means nothing is saved. The value must also lie in the present range, as
  // setValue would otherwise clamp it to one of the ends.
  if (saved >= 0 && saved >= bar->minimum() && saved <= bar->maximum() && saved != bar->value()) bar->setValue(saved);
}

QList<SColorLayerData> CColorControls::GetLayerData() const {
  QList<SColorLayerData> records;
  for (const CColorLayer *layer : m_Layers) records.append(layer->Data());
  return records;
}

// An index outside the list gives a default record, so the result alone does not tell whether the
// layer exists.
SColorLayerData CColorControls::GetLayerRecord(int index) const {
  const CColorLayer *layer = Layer(index);
  return layer != nullptr ? layer->Data() : SColorLayerData();
}

bool CColorControls::IsPickingSource() const {
  for (const CColorLayer *layer : m_Layers)
    if (layer->IsPickingSource()) return true;
  return false;
}

bool CColorControls::IsPickingDestination() const {
  for (const CColorLayer *layer : m_Layers)
    if (layer->IsPickingDestination()) return true;
  return false;
}

// Needs three things at once: an opened layer, its record being active, and its mask display
// switched on. A closed layer with the mask flag set does not count.
bool CColorControls::IsOpenLayerMaskShown() const {
  const CColorLayer *layer = OpenLayer();
  return layer != nullptr && layer->Data().m_bActive && layer->Data().m_bShowModifiedMask;
}

// ---------------------------------------------------------------------------
// Files

void CColorControls::tSave(QSettings &settings) const {
  GUI::LogLine(QStringLiteral("ColorModule::CColorControls::tSave()"));
  settings.setValue(QStringLiteral("Layer"), LayerCount());
  for (const CColorLayer *layer : m_Layers) {
    const QString group = layer->GroupName();
    // With an empty group name the record's keys would land beside the layer count at the current
    // level, so such a layer is not written.
    if (group.isEmpty()) continue;
    settings.beginGroup(group);
    layer->Data().Save(settings);
    settings.endGroup();
  }
}

// Replaces the whole list and sends no update; the caller has to do that.
void CColorControls::tLoad(QSettings &settings) {
  GUI::LogLine(QStringLiteral("ColorModule::CColorControls::tLoad()"));
  RemoveAllLayers();
  bool ok = false;
  int n = settings.value(QStringLiteral("Layer"), 0).toInt(&ok);
  // A missing, unreadable or negative count is taken as 0 and leaves the list empty. A count above
  // kMaxLayers is cut by the loop.
  if (!ok || n < 0) n = 0;
  for (int i = 0; i < n && i < kMaxLayers; ++i)
    if (AddLayer()) m_Layers.last()->LoadSettings(settings);
}

// Writes the version keys and then the layers through tSave. The result and the error text come
// from WriteSettingsFile.
bool CColorControls::SaveLayerSet(const QString &path, QString *error) const {
  return SettingsFiles::WriteSettingsFile(
      path,
      [this](QSettings &settings) {
        settings.setValue(QStringLiteral("VersionMajor"), 1);
        settings.setValue(QStringLiteral("VersionMinor"), 0);
        tSave(settings);
      },
      error);
}

bool CColorControls::LoadLayerSet(const QString &path) {
  QSettings settings(path, QSettings::IniFormat);
  // The check comes before anything is removed, so a refused file leaves the present layers
  // untouched. A missing key gives -1 and is refused as well; the minor version is not looked at.
  if (settings.value(QStringLiteral("VersionMajor"), -1).toInt() != 1) return false;
  RemoveAllLayers();
  tLoad(settings);
  return true;
}

void CColorControls::OnSaveLayerSettings() {
  // Exceptions end in a message here, because they must not travel through Qt's event loop from a
  // slot.
  try {
    QString folder;
    GetSettingsDialogPath(folder);
    const QString path = runFileDialog(this, true, tr("Layer speichern"), folder + QStringLiteral("/") + tr("Meine Layer"),
                                       QStringLiteral("*.%1").arg(QStringLiteral("cml")));
    if (path.isEmpty()) return;
    // The folder is remembered as soon as a file is chosen, even if writing it fails afterwards.
    rememberFolder(path);
    QString reason;
    if (!SaveLayerSet(path, &reason))
      GUI::Critical(this, tr("Layer speichern"),
                    tr("Die Layer-Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path)) +
                        QStringLiteral("\n") + reason,
                    tr("Ok"), true);
  } catch (const std::exception &e) {
    ShowCriticalError(e);
  }
}

void CColorControls::OnLoadLayerSettings() {
  try {
    // The question comes only when there are layers to lose, and before the file dialog opens.
    if (LayerCount() > 0 &&
        !GUI::SecurityQuery(this, tr("Layer laden"), tr("Sollen bestehende Layer wirklich überschrieben werden?"),
                            tr("Ja"), tr("Nein")))
      return;
    QString folder;
    GetSettingsDialogPath(folder);
    const QString path =
        runFileDialog(this, false, tr("Layer einladen"), folder, tr("Layer (*.%1)").arg(QStringLiteral("cml")));
    if (path.isEmpty()) return;
    rememberFolder(path);
    // Readability is tested before loading, so an unreadable file gets its message while the
    // existing layers are still there.
    if (!SettingsFiles::IsReadableSettingsFile(path)) {
      GUI::Critical(this, tr("Layer einladen"),
                    tr("Die Layer-Datei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(path)),
                    tr("Ok"), true);
      return;
    }
    // The update is sent only if the list was really replaced.
    if (LoadLayerSet(path)) emit SigUpdate(35);
  } catch (const std::exception &e) {
    ShowCriticalError(e);
  }
}

// ---------------------------------------------------------------------------
// Slots

void CColorControls::OnAddLayer() {
  // A new layer is appended, so it is the last one that has to be opened. At the limit nothing
  // happens.
  if (AddLayer()) m_Layers.last()->Open();
}

// Asks first, whether the request came from the layer's button or from the shortcut. RemoveLayer
// itself never asks.
void CColorControls::OnRemoveLayer(int index) {
  if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"), tr("Ja"),
                          tr("Nein")))
    return;
  if (RemoveLayer(index)) emit SigUpdate(35);
}

void CColorControls::MovedLayer() {
  Renumber();
  RebuildLayout();
  // The pointer moves by a pixel so the button under it takes the hover of
  // the layer that is there now.
  QCursor::setPos(QCursor::pos() + QPoint(0, s_NudgeDown ? 1 : -1));
  // The direction alternates so that repeated moves do not make the pointer drift: one pixel down,
  // then one up, is back at the start.
  s_NudgeDown = !s_NudgeDown;
  emit SigUpdate(35);
}

void CColorControls::OnMoveLayerUp(int index) {
  if (SwapLayers(index - 1, index)) MovedLayer();
}

void CColorControls::OnMoveLayerDown(int index) {
  if (SwapLayers(index, index + 1)) MovedLayer();
}

// Gives the picked colour to the first layer that is picking a source. Picking ends and the update
// is sent even if no layer was waiting.
void CColorControls::OnSetSrcColor(QColor colour, QPointF position) {
  CColorLayer *target = nullptr;
  for (CColorLayer *layer : m_Layers)
    if (layer->IsPickingSource()) {
      target = layer;
      break;
    }
  if (target != nullptr) {
    SColorLayerData &d = target->Data();
    // The first pick stores the colour and then takes the reset values, so a reset leads back to
    // this colour. It also makes the layer active, which opens the shortcuts that need an active
    // layer.
    if (d.m_bSrcFirstSet) {
      d.SetSourceFromColor(colour, position);
      target->SetSrcResetValues();
      d.m_bActive = true;
      // A destination not yet set starts as a copy of the source: with a source saturation of 0.4
      // the destination also gets 0.4. Clearing its flag means a destination picked later is
      // treated as a repeated pick.
      if (d.m_bDstFirstSet) {
        d.m_fDstHue = std::clamp(d.m_fSrcHue, 0.0f, 1.0f);
        d.m_fDstSat = std::clamp(d.m_fSrcSat, 0.0f, 1.0f);
        d.m_fDstVal = std::clamp(d.m_fSrcVal, 0.0f, 1.0f);
        target->SetDstResetValues();
        d.m_bDstFirstSet = false;
      }
      d.m_bSrcFirstSet = false;
    } else {
      // On later picks the order is reversed: the reset values are taken while the record still
      // holds the colour from before this pick.
      target->SetSrcResetValues();
      d.SetSourceFromColor(colour, position);
    }
  }
  StopPickingAll();
  emit SigUpdate(115);
}

// Works like the source pick with its two orders of colour and reset values, but neither activates
// the layer nor touches its source.
void CColorControls::OnSetDstColor(QColor colour, QPointF position) {
  for (CColorLayer *layer : m_Layers) {
    if (!layer->IsPickingDestination()) continue;
    SColorLayerData &d = layer->Data();
    if (d.m_bDstFirstSet) {
      d.SetDestinationFromColor(colour, position);
      layer->SetDstResetValues();
      d.m_bDstFirstSet = false;
    } else {
      layer->SetDstResetValues();
      d.SetDestinationFromColor(colour, position);
    }
    break;
  }
  StopPickingAll();
  emit SigUpdate(115);
}

// Common gate of the shortcut commands: it yields the opened layer or null, and null makes the
// command do nothing. With needsActive an inactive layer is refused too. Deleting, moving and
// picking a source pass false, so they also work on a layer that has no source colour yet.
CColorLayer *CColorControls::CommandLayer(bool needsActive) const {
  CColorLayer *layer = OpenLayer();
  if (layer == nullptr || (needsActive && !layer->Data().m_bActive)) return nullptr;
  return layer;
}

// Pressing the shortcut again closes the layer. A number without a layer is ignored.
void CColorControls::OnSCOpenLayer(int index) {
  if (CColorLayer *layer = Layer(index)) layer->OnOpen(!layer->IsOpened());
}

void CColorControls::OnSCDeleteLayer() {
  if (CColorLayer *layer = CommandLayer(false)) OnRemoveLayer(layer->Index());
}

void CColorControls::OnSCPickSourceColor() {
  if (CColorLayer *layer = CommandLayer(false)) layer->StartPickingSource();
}

void CColorControls::OnSCPickDestinationColor() {
  if (CColorLayer *layer = CommandLayer(true)) layer->StartPickingDestination();
}

void CColorControls::OnSCInvertSelection() {
  if (CColorLayer *layer = CommandLayer(true)) {
    // The record is changed before Send, so whoever handles the update reads the new state.
    layer->Data().m_bInverted = !layer->Data().m_bInverted;
    layer->Send(115);
  }
}

void CColorControls::OnSCCopy() {
  if (CColorLayer *layer = CommandLayer(true)) {
    SetClipboard(layer->Data());
    layer->Send(0);
  }
}

void CColorControls::OnSCPaste() {
  if (CColorLayer *layer = CommandLayer(true)) layer->OnPaste();
}

void CColorControls::OnSCShowMask() {
  if (CColorLayer *layer = CommandLayer(true)) {
    const bool on = !layer->Data().m_bShowModifiedMask;
    layer->Data().m_bShowModifiedMask = on;
    layer->Send(on ? 64 : 4);
  }
}

void CColorControls::OnSCSaveMask() {
  if (CColorLayer *layer = CommandLayer(true)) layer->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer() {
  if (CColorLayer *layer = CommandLayer(true)) layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp() {
  if (CColorLayer *layer = CommandLayer(false)) layer->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown() {
  if (CColorLayer *layer = CommandLayer(false)) layer->OnMoveDown();
}

// Binds each shortcut name to its command and returns how many were created, at most kMaxLayers +
// 12. Null settings create none.
int CColorControls::CreateShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return 0;
  int created = 0;
  auto bind = [&](const QString &name, std::function<void()> run) {
    QShortcut *shortcut = settings->createShortcut(this, name);
    // A name for which the settings give no shortcut is left out and not counted; the others are
    // still bound.
    if (shortcut == nullptr) return;
    // With this panel as the context object, the connection ends when the panel is destroyed, so
    // the captured pointer is not used after that.
    connect(shortcut, &QShortcut::activated, this, std::move(run));
    ++created;
  };
  // The names count from 1 and the list from 0, so openLayer1 opens index 0. All numbers are bound
  // at once, however many layers exist, because OnSCOpenLayer checks the index when it is pressed.
  for (int i = 1; i <= kMaxLayers; ++i)
    bind(QStringLiteral("openLayer%1").arg(i), [this, i] { OnSCOpenLayer(i - 1); });
  bind(QStringLiteral("newLayer"), [this] { OnSCNewLayer(); });
  bind(QStringLiteral("deleteLayer"), [this] { OnSCDeleteLayer(); });
  bind(QStringLiteral("pickSourceColor"), [this] { OnSCPickSourceColor(); });
  bind(QStringLiteral("pickDestinationColor"), [this] { OnSCPickDestinationColor(); });
  bind(QStringLiteral("invertSelection"), [this] { OnSCInvertSelection(); });
  bind(QStringLiteral("copyToClipboard"), [this] { OnSCCopy(); });
  bind(QStringLiteral("pasteFromClipboard"), [this] { OnSCPaste(); });
  bind(QStringLiteral("showMask"), [this] { OnSCShowMask(); });
  bind(QStringLiteral("saveMask"), [this] { OnSCSaveMask(); });
  bind(QStringLiteral("resetLayer"), [this] { OnSCResetLayer(); });
  bind(QStringLiteral("moveLayerUp"), [this] { OnSCMoveLayerUp(); });
  bind(QStringLiteral("moveLayerDown"), [this] { OnSCMoveLayerDown(); });
  return created;
}

}  // namespace ColorModule
