/*
 * Shows the user texture slots as a square grid of thumbnails above the database buttons and a
 * close button, and turns clicks into calls of replaceable service functions. Cell i stands for
 * texture id kUserTextureFirstSlot + i in signals and services. Delete, reset and create ask
 * first, act on the files, then call Reload and UpdateThumbnails in that order. UpdateThumbnails
 * also sets m_bHasTextures, from which the database buttons take their enabled state. A timer of
 * its own fades the cells without a texture file while the pointer is on the create button.
 */
#include "modules/selectivepainter/texture_selector.h"

#include <QtCore/QSignalMapper>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "kit/dialogs.h"
#include "kit/hide_capsules.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/texture_creation.h"
#include "model/user_textures.h"
#include "modules/module_host.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/selectivepainter/texture_thumbnail.h"
#include "services/helper_services.h"

namespace {

// A full fade from 1.0 to 0.1 runs 0.8, 0.6, 0.4, 0.2, 0.1: five ticks, about 125 ms.
constexpr int kDimIntervalMs = 25;
// How long the set buttons stay open after the pointer has left the database controls.
constexpr int kHideDelayMs = 500;
constexpr float kDimStep = 0.2f;
constexpr float kDimmed = 0.1f;

// The folder the file functions below work on when they run without a host; asked anew on each
// call, so a change of host is followed.
QString DataFolder() {
  const ModuleHost *host = CurrentModuleHost();
  return host != nullptr ? host->dataFolderPath() : Helper::UserDataFolder();
}

// Shared by the database and close buttons so that both have the same width; if ScaleToScreen(76)
// gives 76, the result is 190 pixels.
int WideButtonWidth() { return static_cast<int>(std::lround(2.5 * ScaleToScreen(76))); }

}  // namespace

// ---- services ----

SSePa_TextureServices SSePa_TextureServices::Defaults(QWidget *parent) {
  // The host is looked up inside each function, not captured here, so a host that is set or
  // removed later is respected. Without one, the functions that work on the texture files use
  // DataFolder() directly, and those that need the host's dialogs return an empty path.
  SSePa_TextureServices s;
  s.hasFile = [](int id) {
    const ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->hasTextureDataFile(id) : HasUserTextureFile(DataFolder(), id);
  };
  // Returns 0 on success; OnTextureDelete reloads and redraws after that result alone.
  s.deleteFile = [](int id) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->deleteTextureDataFile(id) : RemoveUserTextureFile(DataFolder(), id);
  };
  s.deleteAllFiles = [] {
    if (ModuleHost *host = CurrentModuleHost())
      host->deleteAllTextureDataFiles();
    else
      RemoveAllUserTextureFiles(DataFolder());
  };
  s.reload = [] {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->reloadTextureDatabase() : ReloadUserTextures(DataFolder());
  };
  // An empty path means no choice was made, and the caller then stops without a message.
  s.selectImageFile = [] {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->selectImageFileToLoad() : QString();
  };
  // Without a host nothing is loaded, and eUTX_NO_PATH makes OnTextureLoad end silently.
  s.loadTexture = [](const QString &path, int id, int *error) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->loadTextureWithEdgeMatching(path, id, error) : static_cast<int>(eUTX_NO_PATH);
  };
  s.saveTextureAsImage = [](int id) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->saveTexture(id) : static_cast<int>(eUTX_NO_PATH);
  };
  s.selectDatabaseToLoad = [] {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->selectTextureDatabaseToLoad() : QString();
  };
  s.selectDatabaseToSave = [] {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->askTextureDatabaseFile() : QString();
  };
  s.loadDatabase = [](const QString &path, int *error) {
    if (ModuleHost *host = CurrentModuleHost()) return host->loadTextureDatabaseFile(path, error);
    // The helper wants a pointer to the enum while the service passes an int, so the reason goes
    // through a local variable; error may be null.
    ETextureFileError reason = eTFE_NONE;
    const int result = LoadTextureDatabase(DataFolder(), TextureDatabasePath(path), &reason);
    if (error != nullptr) *error = reason;
    return result;
  };
  s.saveDatabase = [](const QString &path, int *error) {
    if (ModuleHost *host = CurrentModuleHost()) return host->saveTextureDatabase(path, error);
    ETextureFileError reason = eTFE_NONE;
    const int result = SaveTextureDatabase(DataFolder(), TextureDatabasePath(path), &reason);
    if (error != nullptr) *error = reason;
    return result;
  };
  // Without a host the result is the number of textures made, not an error code, so success has to
  // be judged by *error.
  s.generate = [](int *error) {
    if (ModuleHost *host = CurrentModuleHost()) return host->generateTextures(error);
    ETextureFileError reason = eTFE_NONE;
    const int made = GenerateUserTextures(DataFolder(), &reason);
    if (error != nullptr) *error = reason;
    return made;
  };
  // This function and warn keep the bare parent pointer for their message boxes, so neither may be
  // called once that widget is destroyed.
  s.query = [parent](const QString &title, const QString &text, const QString &yes, const QString &no, bool ask) {
    return GUI::SecurityQuery(parent, title, text, yes, no, ask, true);
  };
  s.warn = [parent](const QString &title, const QString &text) {
    GUI::Critical(parent, title, text, CSePa_Selector::tr("OK"), true);
  };
  return s;
}

// ---- database controls ----

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector *selector)
    : QWidget(selector), m_pSelector(selector) {
  // One shot per leaving: leaveEvent starts the timer and enterEvent cancels it, so a short slip
  // off the controls does not close the row.
  m_HideTimer.setSingleShot(true);
  m_HideTimer.setInterval(kHideDelayMs);
  connect(&m_HideTimer, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const int height = ScaleToScreen(34);

  auto *databaseCapsule = new GUI::CPushButtonHideCapsule(this);
  m_pDatabase = new GUI::CPushButton(tr("Texturdatenbank"), databaseCapsule);
  m_pDatabase->setFixedSize(WideButtonWidth(), height);
  m_pDatabase->setIcon(SePa_Icon("SP_tdb", "\u25A6"));
  m_pDatabase->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Texture Database Controls")));
  databaseCapsule->AddObject(m_pDatabase);
  databaseCapsule->Show(0);
  layout->addWidget(databaseCapsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
  connect(m_pDatabase, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
  layout->addSpacing(height / 2);

  struct ButtonEntry {
    const char *icon;
    const char *disabledIcon;
    const char *sign;
    const char *tip;
    void (CSePa_Selector::*slot)();
  };
  // The rows must stand in the order of the eSET_ values, because the row number also indexes
  // m_pCapsules and m_pButtons. QT_TR_NOOP just marks the tips for translation; the tr() call in
  // the loop translates them.
  static const ButtonEntry kButtons[eSET_COUNT] = {
      {"SP_tdb_load", "SP_tdb_load_disabled", "\u2193",
       QT_TR_NOOP("tooltip Selective Painter Window Texture Load Database"), &CSePa_Selector::OnLoadSet},
      {"SP_tdb_save", "SP_tdb_save_disabled", "\u2191",
       QT_TR_NOOP("tooltip Selective Painter Window Texture Save Database"), &CSePa_Selector::OnSaveSet},
      {"SP_tdb_default", "SP_tdb_default_disabled", "\u21BA",
       QT_TR_NOOP("tooltip Selective Painter Window Texture Reset Database"), &CSePa_Selector::OnResetSet},
      {"SP_tdb_create", "SP_tdb_create_disabled", "\u2731",
       QT_TR_NOOP("tooltip Selective Painter Window Texture Create Database"), &CSePa_Selector::OnCreateSet},
  };
  for (int i = 0; i < eSET_COUNT; ++i) {
    const ButtonEntry &entry = kButtons[i];
    // An extra gap sets the create button apart from the three set commands before it.
    if (i == eSET_CREATE) layout->addSpacing(height / 2);
    m_pCapsules[i] = new GUI::CPushButtonHideCapsule(this);
    auto *button = new GUI::CPushButton(m_pCapsules[i]);
    button->setFixedSize(2 * height, height);
    button->SetIcons(SePa_Icon(entry.icon, entry.sign), SePa_Icon(entry.disabledIcon, entry.sign));
    button->setToolTip(SePa_Tooltip(tr(entry.tip)));
    m_pCapsules[i]->AddObject(button);
    layout->addWidget(m_pCapsules[i], 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(button, &QPushButton::clicked, selector, entry.slot);
    m_pButtons[i] = button;
  }
  // Hovering over the create button drives the selector's fade, in addition to the click connected
  // in the loop.
  connect(m_pButtons[eSET_CREATE], &GUI::CPushButton::SigEnter, selector, &CSePa_Selector::OnEnterCreateSetButton);
  connect(m_pButtons[eSET_CREATE], &GUI::CPushButton::SigLeave, selector, &CSePa_Selector::OnLeaveCreateSetButton);
  UpdateSetControls();
}

// An index outside 0..eSET_COUNT - 1 gives null, so callers have to check the result.
GUI::CPushButton *CSePa_TextureDatabaseControls::SetButton(int index) const {
  return index >= 0 && index < eSET_COUNT ? m_pButtons[index] : nullptr;
}

GUI::CPushButtonHideCapsule *CSePa_TextureDatabaseControls::SetCapsule(int index) const {
  return index >= 0 && index < eSET_COUNT ? m_pCapsules[index] : nullptr;
}

// Brings the row in line with m_bSetControlsShown. The database button and the set buttons exclude
// each other: opening the row disables the button that opened it until the row is hidden again.
void CSePa_TextureDatabaseControls::UpdateSetControls() {
  m_pDatabase->setEnabled(!m_bSetControlsShown);
  for (GUI::CPushButtonHideCapsule *capsule : m_pCapsules) capsule->Show(m_bSetControlsShown ? 0 : -1);
  if (!m_bSetControlsShown) return;
  const bool textures = m_pSelector->HasTextures();
  // Starting at eSET_SAVE leaves the load button enabled, since a database can be loaded into an
  // empty set; saving, resetting and creating need at least one texture file.
  for (int i = eSET_SAVE; i < eSET_COUNT; ++i) m_pButtons[i]->setEnabled(textures);
}

void CSePa_TextureDatabaseControls::OnShowSetControls() {
  m_bSetControlsShown = true;
  UpdateSetControls();
}

// Runs when the hide timer fires, which is half a second after the pointer left unless it came
// back.
void CSePa_TextureDatabaseControls::OnHideSetControls() {
  m_bSetControlsShown = false;
  UpdateSetControls();
}

void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent *event) {
  if (m_HideTimer.isActive()) m_HideTimer.stop();
  QWidget::enterEvent(event);
}

// The timer also starts while the row is closed; hiding it then merely repeats the present state.
void CSePa_TextureDatabaseControls::leaveEvent(QEvent *event) {
  if (!m_HideTimer.isActive()) m_HideTimer.start();
  QWidget::leaveEvent(event);
}

// Each showing starts with the row closed, and a countdown left over from the previous showing is
// dropped.
void CSePa_TextureDatabaseControls::showEvent(QShowEvent *event) {
  m_HideTimer.stop();
  m_bSetControlsShown = false;
  UpdateSetControls();
  QWidget::showEvent(event);
}

// ---- general controls ----

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector *selector) : QWidget(selector) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *capsule = new GUI::CPushButtonHideCapsule(this);
  m_pClose = new QPushButton(tr("Schließen"), capsule);
  m_pClose->setFixedSize(WideButtonWidth(), ScaleToScreen(34));
  m_pClose->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Texture Close Selector")));
  capsule->AddObject(m_pClose);
  capsule->Show(0);
  layout->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
  // The button goes through the selector's OnClose, which reports the selected texture again
  // before it asks to be closed.
  connect(m_pClose, &QPushButton::clicked, selector, &CSePa_Selector::OnClose);
}

// ---- selector ----

CSePa_Selector::CSePa_Selector(QWidget *parent) : QWidget(parent), m_Services(SSePa_TextureServices::Defaults(this)) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  // The smallest square grid that holds every slot: 64 slots give 8 x 8, 65 would give 9 x 9 with
  // 81 cells.
  m_iRows = m_iColumns = static_cast<int>(std::lround(std::ceil(std::sqrt(double(kUserTextureCount)))));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Needs the vertical layout to be installed already, since it fetches it through layout(); being
  // added first, the grid stands above the button row.
  CreateThumbnailGrid();

  auto *bottom = new QHBoxLayout();
  bottom->setContentsMargins(0, 0, 0, 0);
  m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
  m_pGeneralControls = new CSePa_TextureGeneralControls(this);
  // One stretch at each end and two in the middle make the gap between the two controls twice as
  // wide as the outer ones.
  bottom->addStretch();
  bottom->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
  bottom->addStretch();
  bottom->addStretch();
  bottom->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
  bottom->addStretch();
  layout->addLayout(bottom, 0);

  // Single shot, because OnDimTimeot restarts the timer itself until the target is reached.
  m_DimTimer.setSingleShot(true);
  m_DimTimer.setInterval(kDimIntervalMs);
  connect(&m_DimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
  // Has to come last: it fills the thumbnails and then calls m_pDatabaseControls, so both must
  // exist.
  UpdateThumbnails();
}

void CSePa_Selector::CreateThumbnailGrid() {
  m_pGrid = new QWidget(this);
  m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  static_cast<QVBoxLayout *>(layout())->addWidget(m_pGrid, 1, Qt::AlignHCenter | Qt::AlignVCenter);
  auto *grid = new QGridLayout(m_pGrid);
  grid->setSpacing(5);
  grid->setContentsMargins(0, 0, 0, 0);
  // One mapper per action turns a parameterless thumbnail signal into a slot call with the cell's
  // index.
  auto *selectMapper = new QSignalMapper(this);
  auto *loadMapper = new QSignalMapper(this);
  auto *saveMapper = new QSignalMapper(this);
  auto *deleteMapper = new QSignalMapper(this);
  m_Thumbnails.reserve(static_cast<size_t>(m_iRows * m_iColumns));
  for (int r = 0; r < m_iRows; ++r)
    for (int c = 0; c < m_iColumns; ++c) {
      // Cells are numbered row by row: with 8 columns, row 2 and column 3 give index 19. IsCorner
      // relies on this order.
      const int index = static_cast<int>(m_Thumbnails.size());
      auto *thumbnail = new CSePa_TextureThumbnail(m_pGrid);
      connect(thumbnail, &QPushButton::released, selectMapper, qOverload<>(&QSignalMapper::map));
      connect(thumbnail, &CSePa_TextureThumbnail::SigLoad, loadMapper, qOverload<>(&QSignalMapper::map));
      connect(thumbnail, &CSePa_TextureThumbnail::SigSave, saveMapper, qOverload<>(&QSignalMapper::map));
      connect(thumbnail, &CSePa_TextureThumbnail::SigDelete, deleteMapper, qOverload<>(&QSignalMapper::map));
      // The thumbnail must be registered with each of the four mappers; a mapper without a mapping
      // for the sender emits nothing.
      for (QSignalMapper *mapper : {selectMapper, loadMapper, saveMapper, deleteMapper})
        mapper->setMapping(thumbnail, index);
      m_Thumbnails.push_back(thumbnail);
      grid->addWidget(thumbnail, r, c);
    }
  connect(selectMapper, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnTextureSelect);
  connect(loadMapper, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnTextureLoad);
  connect(saveMapper, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnTextureSave);
  connect(deleteMapper, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnTextureDelete);
}

CSePa_TextureThumbnail *CSePa_Selector::Thumbnail(int index) const {
  return ValidIndex(index) ? m_Thumbnails[static_cast<size_t>(index)] : nullptr;
}

QPushButton *CSePa_Selector::CloseButton() const { return m_pGeneralControls->CloseButton(); }

// The four corners in row-by-row numbering, for an 8 x 8 grid 0, 7, 56 and 63. ApplyDimming keeps
// them at full opacity even when they are empty, so the outline of the grid stays visible.
bool CSePa_Selector::IsCorner(int index) const {
  return index == 0 || index == m_iColumns - 1 || index == m_iColumns * (m_iRows - 1) ||
         index == m_iColumns * m_iRows - 1;
}

// Rebuilds each cell from the present files and the selection. Call it after anything that changes
// the texture files; it also resets the opacity to 1, which lasts until the next ApplyDimming.
void CSePa_Selector::UpdateThumbnails() {
  const unsigned int grey = MP_UI_GetStyleGreyShade(1);
  // The shade is split as 0xRRGGBB, so 0x404040 becomes rgb( 64, 64, 64 ).
  const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                             .arg((grey >> 16) & 0xFF)
                             .arg((grey >> 8) & 0xFF)
                             .arg(grey & 0xFF);
  m_bHasTextures = false;
  m_Unavailable.clear();
  for (int i = 0; i < ThumbnailCount(); ++i) {
    CSePa_TextureThumbnail *thumbnail = m_Thumbnails[static_cast<size_t>(i)];
    const int id = kUserTextureFirstSlot + i;
    thumbnail->SetOpacity(1.0f);
    const bool filled = m_Services.hasFile && m_Services.hasFile(id);
    m_bHasTextures = m_bHasTextures || filled;
    // A file that exists but has no texture data in memory is noted by its slot number, not its
    // id: i = 7 gives sp_007.dat. The cell still counts as filled.
    if (filled && MP_UI_GetTextureData(id) == nullptr)
      m_Unavailable << QString::asprintf("sp_%03d.dat", i);
    const QString sheet = filled ? border : QString();
    // Setting a style sheet makes Qt restyle the widget even if the text is the same, hence the
    // comparison.
    if (thumbnail->styleSheet() != sheet) thumbnail->setStyleSheet(sheet);
    SSePa_ThumbnailContent content;
    content.m_iTextureIdx = id;
    content.m_bSelected = id == m_iSelected;
    content.m_bHasTextureFile = filled;
    thumbnail->SetTexture(content);
    thumbnail->setEnabled(true);
  }
  // Comes after the loop because the buttons read the m_bHasTextures that was just worked out.
  m_pDatabaseControls->UpdateSetControls();
}

// Gives the thumbnails the largest common square that fits. With an area of 840 x 900 and
// ScaleToScreen(34) = 34, 832 pixels of height remain; 8 columns and rows allow min(105, 104) - 5
// = 99 pixels a side.
void CSePa_Selector::LayoutThumbnails() {
  const QRect area = contentsRect();
  const int w = area.width();
  // Twice the button height is kept free for the row of controls below the grid.
  const int h = area.height() - static_cast<int>(std::lround(2.0 * ScaleToScreen(34)));
  if (w <= 0 || h <= 0 || m_iRows <= 0 || m_iColumns <= 0) return;
  // The 5 matches the grid spacing set in CreateThumbnailGrid; change both together.
  const int side = std::min(w / m_iColumns, h / m_iRows) - 5;
  // In an area too small for the grid the thumbnails keep their last size.
  if (side <= 0) return;
  for (CSePa_TextureThumbnail *thumbnail : m_Thumbnails) thumbnail->SetThumbnailSize(QSize(side, side));
}

// Called after a command has replaced the whole set, so that no cell keeps overlay buttons from
// its former content.
void CSePa_Selector::StopOverlayButtons() {
  for (CSePa_TextureThumbnail *thumbnail : m_Thumbnails) thumbnail->ResetButtons();
}

// Applies m_fDimValue to the empty cells. It relies on the content stored by UpdateThumbnails to
// tell which cells have a file.
void CSePa_Selector::ApplyDimming() {
  for (int i = 0; i < ThumbnailCount(); ++i) {
    // Grid cells beyond the last texture slot are left alone.
    if (kUserTextureFirstSlot + i >= kUserTextureFirstSlot + kUserTextureCount) break;
    CSePa_TextureThumbnail *thumbnail = m_Thumbnails[static_cast<size_t>(i)];
    const bool full = thumbnail->Content().m_bHasTextureFile || IsCorner(i);
    thumbnail->SetOpacity(full ? 1.0f : m_fDimValue);
  }
}

// Has the service read the textures again and lists in one message the files it could not read. It
// does not touch the grid, so callers follow it with UpdateThumbnails.
void CSePa_Selector::Reload() {
  const QStringList unavailable = m_Services.reload ? m_Services.reload() : QStringList();
  if (!unavailable.isEmpty() && m_Services.warn)
    m_Services.warn(tr("Texturen nicht verfügbar"),
                    tr("Diese Texturdateien konnten nicht gelesen werden; ihre Plätze bleiben leer:") +
                        QStringLiteral("\n") + unavailable.join(QStringLiteral(", ")));
}

void CSePa_Selector::OnTextureSelect(int index) {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureSelect() -> %1").arg(index));
  // The signal carries the texture id, not the cell index. An invalid index selects nothing but
  // still closes the selector.
  if (ValidIndex(index)) emit SigTextureSelect(kUserTextureFirstSlot + index);
  emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int index) {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureLoad() -> %1").arg(index));
  if (!ValidIndex(index) || !m_Services.selectImageFile || !m_Services.loadTexture) return;
  const QString path = m_Services.selectImageFile();
  if (path.isEmpty()) return;
  const int id = kUserTextureFirstSlot + index;
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureLoad() -> Index: %1 / %2").arg(id).arg(path));
  int error = eTFE_NONE;
  const int result = m_Services.loadTexture(path, id, &error);
  // Three outcomes: 0 redraws the grid, eUTX_FAILED gives a message here unless writing was the
  // cause, and other codes such as eUTX_NO_PATH end silently.
  if (result == 0) {
    UpdateThumbnails();
  } else if (result == eUTX_FAILED && error != eTFE_WRITE_FAILED && m_Services.warn) {
    // A file that could not be written has been reported by the service, with its name.
    m_Services.warn(tr("Textur einladen"), tr("Das Bild konnte nicht eingeladen werden."));
  }
}

void CSePa_Selector::OnTextureSave(int index) {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureSave() -> %1").arg(index));
  if (!ValidIndex(index)) return;
  const int id = kUserTextureFirstSlot + index;
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureSave() -> Index: %1").arg(id));
  if (m_Services.saveTextureAsImage) m_Services.saveTextureAsImage(id);
}

void CSePa_Selector::OnTextureDelete(int index) {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureDelete() -> %1").arg(index));
  if (!ValidIndex(index)) return;
  const int id = kUserTextureFirstSlot + index;
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureDelete() -> Index: %1").arg(id));
  // A deleted texture cannot be brought back: ask as the set commands do.
  if (!m_Services.query ||
      !m_Services.query(tr("Textur löschen"), tr("Soll die Textur wirklich gelöscht werden?"), tr("Ja"), tr("Nein"),
                        true))
    return;
  // If the file could not be deleted, textures and grid stay as they are.
  if (!m_Services.deleteFile || m_Services.deleteFile(id) != 0) return;
  // Memory is renewed before the grid is, because UpdateThumbnails compares the files with the
  // texture data held in memory.
  Reload();
  UpdateThumbnails();
}

namespace {

// Turns a reason code into the second line of a database message. Both length errors share one
// text, and a code without a text of its own gets the general one.
QString DatabaseErrorText(int error) {
  switch (error) {
    case eTFE_UNREADABLE: return CSePa_Selector::tr("Die Datei konnte nicht gelesen werden.");
    case eTFE_TOO_SHORT:
    case eTFE_BAD_LENGTH:
      return CSePa_Selector::tr(
          "Die Datei ist unvollständig oder beschädigt: ihre Länge passt nicht zu Texturen von 1024 x 1024 Pixeln.");
    case eTFE_BAD_COUNT:
      return CSePa_Selector::tr("Die Datei ist keine Texturdatenbank: sie nennt mehr als 64 oder weniger als 0 Texturen.");
    case eTFE_BAD_OCCUPANCY: return CSePa_Selector::tr("Die Datei ist keine Texturdatenbank: ihr Inhaltsverzeichnis ist ungültig.");
    case eTFE_WRITE_FAILED: return CSePa_Selector::tr("Eine Datei konnte nicht geschrieben werden.");
    default: return CSePa_Selector::tr("Die Datei konnte nicht verarbeitet werden.");
  }
}

}  // namespace

void CSePa_Selector::OnLoadSet() {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnLoadSet()"));
  // Here the last argument is m_bHasTextures, where the other commands pass true: with no texture
  // file present there is nothing to lose by replacing the set.
  if (!m_Services.query ||
      !m_Services.query(tr("Texturdatenbank laden"), tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"),
                        tr("Ja"), tr("Nein"), m_bHasTextures))
    return;
  const QString path = m_Services.selectDatabaseToLoad ? m_Services.selectDatabaseToLoad() : QString();
  if (path.isEmpty() || !m_Services.loadDatabase) return;
  int error = eTFE_NONE;
  const int result = m_Services.loadDatabase(path, &error);
  if (result == 0) {
    // No Reload here, unlike in the delete, reset and create commands; the grid is redrawn
    // straight from the result of loadDatabase.
    UpdateThumbnails();
    StopOverlayButtons();
  } else if (result != eUTX_NO_PATH && m_Services.warn) {
    m_Services.warn(tr("Texturdatenbank laden"),
                    tr("Die Texturdatenbank \"%1\" wurde nicht eingeladen.").arg(path) + QStringLiteral("\n") +
                        DatabaseErrorText(error));
    // The grid is refreshed after a reported failure too, so it shows the files as they are at
    // that point.
    UpdateThumbnails();
  }
}

// Writes the set to a chosen file. The slots themselves do not change, so there is neither a
// question beforehand nor a refresh afterwards.
void CSePa_Selector::OnSaveSet() {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnSaveSet()"));
  const QString path = m_Services.selectDatabaseToSave ? m_Services.selectDatabaseToSave() : QString();
  if (path.isEmpty() || !m_Services.saveDatabase) return;
  int error = eTFE_NONE;
  const int result = m_Services.saveDatabase(path, &error);
  if (result != 0 && result != eUTX_NO_PATH && m_Services.warn)
    m_Services.warn(tr("Texturdatenbank speichern"),
                    tr("Die Texturdatenbank \"%1\" wurde nicht gespeichert.").arg(path) + QStringLiteral("\n") +
                        DatabaseErrorText(error));
}

void CSePa_Selector::OnResetSet() {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnResetSet()"));
  if (!m_Services.query ||
      !m_Services.query(tr("Texturdatenbank zurücksetzen"),
                        tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                        true))
    return;
  // The files go first, so that Reload finds the slots empty and UpdateThumbnails then disables
  // the buttons that need textures.
  if (m_Services.deleteAllFiles) m_Services.deleteAllFiles();
  Reload();
  UpdateThumbnails();
  StopOverlayButtons();
}

void CSePa_Selector::OnCreateSet() {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnCreateSet()"));
  if (!m_Services.query ||
      !m_Services.query(tr("Texturdatenbank erzeugen"), tr("Soll die Texturdatenbank wirklich erzeugt werden?"),
                        tr("Ja"), tr("Nein"), true))
    return;
  int error = eTFE_NONE;
  if (m_Services.generate) m_Services.generate(&error);
  // The returned count is ignored and the reason code decides. Having no readable texture to start
  // from gets its own text, as it is not a file error.
  if (error != eTFE_NONE && m_Services.warn)
    m_Services.warn(tr("Texturdatenbank erzeugen"),
                    error == eTFE_NOTHING_TO_USE
                        ? tr("Es gibt noch keine lesbare Textur, aus der neue erzeugt werden könnten.")
                        : DatabaseErrorText(error));
  // Runs after an error as well, so the grid matches whatever files exist then.
  Reload();
  UpdateThumbnails();
  StopOverlayButtons();
}

// One step of the fade. Clamping with max and min returns the target itself at the end, so the
// exact float comparison is reliable; the tick after that returns without restarting the timer.
void CSePa_Selector::OnDimTimeot() {
  if (m_fDimValue == m_fDimTarget) return;
  if (m_fDimValue > m_fDimTarget)
    m_fDimValue = std::max(m_fDimTarget, m_fDimValue - kDimStep);
  else
    m_fDimValue = std::min(m_fDimTarget, m_fDimValue + kDimStep);
  ApplyDimming();
  repaint();
  m_DimTimer.start();
}

// Changes just the target, so a fade that is already running turns round from its present value
// instead of jumping.
void CSePa_Selector::OnEnterCreateSetButton() {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnEnterCreateSetButton()"));
  m_fDimTarget = kDimmed;
  if (!m_DimTimer.isActive()) m_DimTimer.start();
}

// Leaving at 0.6, for example, brightens the cells over 0.8 to 1.0.
void CSePa_Selector::OnLeaveCreateSetButton() {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnLeaveCreateSetButton()"));
  m_fDimTarget = 1.0f;
  if (!m_DimTimer.isActive()) m_DimTimer.start();
}

void CSePa_Selector::OnClose() {
  GUI::LogLine(QStringLiteral("CSePa_Selector::OnClose()"));
  // Sends the unchanged selection once more before closing; a negative m_iSelected means there is
  // none to send.
  if (m_iSelected >= 0) emit SigTextureSelect(m_iSelected);
  emit SigClose();
}

void CSePa_Selector::resizeEvent(QResizeEvent *event) {
  GUI::LogLine(QStringLiteral("CSePa_Selector::resizeEvent()"));
  LayoutThumbnails();
  QWidget::resizeEvent(event);
}

void CSePa_Selector::showEvent(QShowEvent *event) {
  GUI::LogLine(QStringLiteral("CSePa_Selector::showEvent()"));
  LayoutThumbnails();
  // hideEvent may have stopped a fade halfway, so value and target are both reset and applied
  // before the grid appears.
  m_fDimValue = m_fDimTarget = 1.0f;
  ApplyDimming();
  QWidget::showEvent(event);
}

void CSePa_Selector::hideEvent(QHideEvent *event) {
  GUI::LogLine(QStringLiteral("CSePa_Selector::hideEvent()"));
  // Without this the fade would go on ticking and repainting while the selector is hidden.
  m_DimTimer.stop();
  QWidget::hideEvent(event);
}
