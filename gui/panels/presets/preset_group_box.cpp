#include "gui/panels/presets/preset_group_box.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringConverter>
#include <QtCore/QStringEncoder>
#include <QtCore/QTextStream>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/checked_save_file.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/dialogs.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"
#include "model/main_window_hooks.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"

namespace {

QString Tip(const char *text) {
  return QStringLiteral("<H4><p>") + HDRPresetGroupBox::tr(text) + QStringLiteral("</p></H4><p></p>");
}

int SizeStep(int screenWidth) {
  if (screenWidth < 2560) return 80;
  if (screenWidth < 3840) return 150;
  return 250;
}

// A missing file loads as an empty stack and is no failure; an unknown
// operator or an unreadable file is, and hides the box.
bool loadFailed(const SPresetResult &result) {
  return !result && result.eStatus != EPresetStatus::FileMissing;
}

}  // namespace

QSize HDRPresetGroupBox::previewSize(int screenWidth) {
  const int s = SizeStep(screenWidth);
  return QSize(s + 210, s * 3 / 4 + 160);
}

void HDRPresetGroupBox::InitIcons() {
  // The icons live in a static library: registered on first use.
  static const bool registered = [] {
    Q_INIT_RESOURCE(presets_dock);
    Q_INIT_RESOURCE(photo_styles);
    GUI::InitIconTheme();
    return true;
  }();
  (void)registered;
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget *parent, bool editable) : QGroupBox(parent), m_bEditable(editable) {
  InitIcons();
  m_pPostProcessing = new CPostProcessing();
  const int screenWidth = MP_UI_GetScreenWidth();
  const bool veryLarge = screenWidth >= 3840;

  auto *layout = new QHBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  m_pPreviewLabel = new HDRExposureLabel(this);
  m_pPreviewLabel->setFixedSize(previewSize(screenWidth));
  m_pPreviewLabel->m_bKeepHighlight = true;
  m_pPreviewLabel->m_iBorderWidth = 3;
  m_pPreviewLabel->setAlignment(Qt::AlignCenter);
  connect(m_pPreviewLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));
  layout->addWidget(m_pPreviewLabel);

  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop);
  column->setSpacing(3);
  layout->addLayout(column);

  auto makeButton = [&](const char *icon, const char *tip, void (HDRPresetGroupBox::*slot)(), bool small) {
    auto *button = new GUI::CPushButton(this);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setMaximumSize(18, small || !veryLarge ? 18 : 26);
    button->setToolTip(Tip(tip));
    connect(button, &QPushButton::clicked, this, slot);
    column->addWidget(button);
    return button;
  };
  auto addSpacer = [&] { column->addItem(new QSpacerItem(1, 8, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)); };

  m_pFavouriteButton =
      makeButton("PresetFavouriteUnselected", "Favourit", &HDRPresetGroupBox::favouriteClicked, false);
  m_pFavouriteButton->setCheckable(true);
  addSpacer();
  m_pCopyButton = makeButton("PresetCopy", "Duplizieren", &HDRPresetGroupBox::copyClicked, false);
  m_pToDefaultButton = makeButton("PresetToDefault", "Zurücksetzen", &HDRPresetGroupBox::reloadButtonClicked, false);
  if (editable) {
    m_pSaveButton = makeButton("PresetSave", "Einstellungen speichern", &HDRPresetGroupBox::saveClicked, false);
    m_pRenameButton = makeButton("PresetEdit", "Umbenennen", &HDRPresetGroupBox::renameClicked, false);
    m_pDeleteButton = makeButton("PresetDelete", "Löschen", &HDRPresetGroupBox::deleteClicked, false);
    addSpacer();
    m_pSearchTagButton = makeButton("PresetSearchTag", "Suchfilter setzen", &HDRPresetGroupBox::tagClicked, true);
  }

  setStyleSheet(QStringLiteral("QGroupBox {  padding-top: %1px;  padding-bottom: -7px; }").arg(veryLarge ? 13 : 10) +
                QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
}

HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

bool HDRPresetGroupBox::isUserPresetPath(const QString &path) {
  return QFileInfo(path).fileName().contains(QLatin1String("_vu_"));
}

void HDRPresetGroupBox::setPresetFile(const QString &path) {
  m_bUserPreset = isUserPresetPath(path);
  m_pFavouriteButton->show();
  for (GUI::CPushButton *button : {m_pRenameButton, m_pSearchTagButton, m_pSaveButton, m_pDeleteButton})
    if (button != nullptr) button->setVisible(m_bUserPreset);
  setToDefaultEnabled(false);

  m_pPostProcessing->setFilePath(path);
  m_bLoadFailed = loadFailed(m_pPostProcessing->LoadPreset());
  m_pFavouriteButton->setChecked(isFavourite(path));
  updateFavouriteIcon();
  setTitle(m_pPostProcessing->getFullDisplayName());
}

void HDRPresetGroupBox::updateFavouriteIcon() {
  m_pFavouriteButton->setIcon(QIcon::fromTheme(
      m_pFavouriteButton->isChecked() ? QStringLiteral("PresetFavourite") : QStringLiteral("PresetFavouriteUnselected")));
}

void HDRPresetGroupBox::setToDefaultEnabled(bool enabled) {
  m_pToDefaultButton->setEnabled(enabled);
  if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(enabled);
}

void HDRPresetGroupBox::setHighlighted(bool on) { m_pPreviewLabel->setHighlighted(on); }

bool HDRPresetGroupBox::isHighlighted() const { return m_pPreviewLabel->m_bHighlighted; }

void HDRPresetGroupBox::clearPreview() { m_pPreviewLabel->setPixmap(QPixmap()); }

void HDRPresetGroupBox::hideAllButtons() {
  for (GUI::CPushButton *button : {m_pFavouriteButton, m_pRenameButton, m_pToDefaultButton, m_pSaveButton,
                                   m_pSearchTagButton, m_pCopyButton, m_pDeleteButton})
    if (button != nullptr) button->hide();
  m_pPreviewLabel->applyHighlightStyle(false);
}

void HDRPresetGroupBox::updatePreview() {
  const QPixmap pixmap = CPostProcessing::CreateResultPixmap(false, true);
  if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::renderPreview() {
  CExposureSeries *series = g_pExposureSeries;
  if (series == nullptr || series->ImagePrev == nullptr || series->WidthPrev <= 0 || series->HeightPrev <= 0) return;
  MP_EngineRunLock lock;
  m_pPostProcessing->setExposureSeries(series);
  if (!CPostProcessing::SetSourceImage(series->ImagePrev, series->WidthPrev, series->HeightPrev,
                                       m_pPreviewLabel->width(), m_pPreviewLabel->height(), true))
    return;
  m_pPostProcessing->Process(series->Width, series->Height, true);
  const QPixmap pixmap = CPostProcessing::CreateResultPixmap(false, true);
  if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::addUsage(const char *counter, const char *eventCode) {
  if (counter != nullptr && SeriesStatisticStore() != nullptr)
    SeriesStatisticStore()->add(QString::fromLatin1(counter), 1);
  if (eventCode != nullptr) recordEventCode(QString::fromLatin1(eventCode));
}

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::copyClicked() {
  const QString name = GUI::TextQuery(
      this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
      m_pPostProcessing->getDisplayName() + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")"), tr("OK"),
      tr("Abbrechen"));
  if (name.isNull()) return;
  addUsage("m_iPresetCreated", "0605_PresetCreated");
  emit copyPresetClicked(this, name);
}

namespace {

// Writes the box's stack to its preset file; on failure says so with the
// presets dock's message and returns false (the file stays as it was).
bool SavePresetOrSay(HDRPresetGroupBox *box) {
  const SPresetResult written = box->m_pPostProcessing->SavePreset(false);
  if (written) return true;
  HDRPresetsDockWidget::showFileWriteError(box, box->m_pPostProcessing->m_sFilePath, written.sError);
  return false;
}

}  // namespace

void HDRPresetGroupBox::renameClicked() {
  const QString name = GUI::TextQuery(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                      m_pPostProcessing->getDisplayName(), tr("OK"), tr("Abbrechen"));
  if (name.isNull()) return;
  addUsage("m_iPresetRenamed", "0607_PresetRenamed");
  const QString previous = m_pPostProcessing->m_sDisplayName;
  const QString previousKey = m_pPostProcessing->m_sDisplayNameKey;
  m_pPostProcessing->setDisplayName(name);
  if (!SavePresetOrSay(this)) {
    m_pPostProcessing->setDisplayName(previous);
    m_pPostProcessing->m_sDisplayNameKey = previousKey;
    return;
  }
  setTitle(m_pPostProcessing->getFullDisplayName());
  setToDefaultEnabled(false);
}

void HDRPresetGroupBox::tagClicked() {
  const QString tag =
      GUI::TextQuery(this, tr("Suchfilter setzen"), tr("Vergeben Sie einen Suchfilter für diese Voreinstellung."),
                     m_pPostProcessing->translatedSearchTag(), tr("OK"), tr("Abbrechen"));
  if (tag.isNull()) return;
  const QString previousTag = m_pPostProcessing->m_sSearchTag;
  const QString previousTranslated = m_pPostProcessing->m_sSearchTagTranslated;
  m_pPostProcessing->m_sSearchTag = tag;
  m_pPostProcessing->m_sSearchTagTranslated = tag;
  if (!SavePresetOrSay(this)) {
    m_pPostProcessing->m_sSearchTag = previousTag;
    m_pPostProcessing->m_sSearchTagTranslated = previousTranslated;
    return;
  }
  setToDefaultEnabled(false);
  emit searchTagChanged();
}

void HDRPresetGroupBox::saveClicked() {
  // A failed save keeps the changed stack in the box, still offered for
  // saving or resetting.
  if (SavePresetOrSay(this)) setToDefaultEnabled(false);
}


void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload) {
  if (askforreload &&
      !GUI::SecurityQuery(this, tr("Voreinstellung zurücksetzen"),
                          tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                              .arg(m_pPostProcessing->getDisplayName()),
                          tr("Ja"), tr("Nein")))
    return;
  m_bLoadFailed = loadFailed(m_pPostProcessing->LoadPreset());
  m_pPostProcessing->m_bForceUpdate = bForceUpdate;
  setToDefaultEnabled(false);
  emit labelClicked(this);
  setHighlighted(true);
}

void HDRPresetGroupBox::reloadButtonClicked() {
  reloadClicked(true, true);
  recordEventCode(QStringLiteral("0608_PresetToDefault"));
}

void HDRPresetGroupBox::favouriteClicked() {
  setFavourite(m_pFavouriteButton->isChecked(), m_pPostProcessing->m_sFilePath);
  updateFavouriteIcon();
  emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::deleteClicked() {
  if (!GUI::SecurityQuery(this, tr("Voreinstellung löschen"),
                          tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")
                              .arg(m_pPostProcessing->getDisplayName()),
                          tr("Ja"), tr("Nein")))
    return;
  setFavourite(false, m_pPostProcessing->m_sFilePath);
  addUsage("m_iPresetDeleted", "0606_PresetDeleted");
  emit deletePresetClicked(this);
}

void HDRPresetGroupBox::moveUpClicked() {
  addUsage("m_iPresetResorted", nullptr);
  emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked() {
  addUsage("m_iPresetResorted", nullptr);
  emit movePresetDownClicked(this);
}

// ---- favourites ----

QString HDRPresetGroupBox::favouritesFilePath() {
  return Helper::UserDataFolder() + QStringLiteral("favourites.ini");
}

QStringList HDRPresetGroupBox::readFavourites() {
  QStringList list;
  QFile file(favouritesFilePath());
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return list;
  QTextStream in(&file);
  in.setEncoding(QStringConverter::System);
  while (!in.atEnd()) list.append(in.readLine());
  return list;
}

bool HDRPresetGroupBox::isFavourite(const QString &path) { return readFavourites().contains(path); }

bool HDRPresetGroupBox::setFavourite(bool add, const QString &path) {
  QStringList list = readFavourites();
  if (add) {
    if (!list.contains(path)) list.append(path);
  } else {
    list.removeAll(path);
  }
  QString text;
  for (const QString &entry : list) text += entry + QLatin1Char('\n');
  QStringEncoder encoder(QStringConverter::System);
  const QByteArray bytes = encoder.encode(text);
  return WriteFileAtomically(favouritesFilePath(), bytes);
}
