/*
 * Shows one exposure series as a box of thumbnails with a merged preview and offers a menu for its
 * images. Images enter through addExposure and leave through takeExposure; at certain image counts
 * both redraw the thumbnails, which also merges the series again. updatePreview puts the chosen
 * preset on top of the merge, under the engine lock. Menu choices other than deactivating go out
 * as signals for the receiver to carry out. The hover popup, the cut image and the menu flag are
 * static members of the batch window, so the boxes share them.
 */
#include "modules/batch/batch_series_widget.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>

#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "kit/style_sheets.h"
#include "kit/theme_icons.h"
#include "model/exposure.h"
#include "modules/batch/batch_host.h"
#include "modules/batch/batch_preset_run.h"
#include "modules/batch/batch_window.h"
#include "services/global_options.h"

namespace {

QString Tip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// %1 to %3 take the background colour first; GUI::ResolveStyle then replaces the STYLE_ words.
const char *const kThumbnailSheet =
    "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(%1, %2, %3); "
    "} QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } QLabel:disabled { "
    "border-color: #STYLE_BORDERCOLOR+3; }";

const char *const kPreviewSheet =
    "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
    "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }";

// Without global options the preview mode counts as on, and the code below works on ImagePrev.
bool PreviewModeOn() { return g_Options == nullptr || g_Options->previewMode.load(); }

// The label is forgotten even without a popup. labelEntered ignores the label noted here, so a
// stale one would not get its popup again.
void HideHoverPopup() {
  if (HDRBatchWindow::hoverPopup != nullptr) {
    HDRBatchWindow::hoverPopup->clear();
    HDRBatchWindow::hoverPopup->hide();
  }
  HDRBatchWindow::hoverLabel = nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Labels

void _HDRExposureLabel::paintEvent(QPaintEvent *event) {
  // The frame and background of the style sheet, then the picture; the
  // label's own text and scaled contents are never drawn.
  QFrame::paintEvent(event);
  const QPixmap shown = pixmap();
  if (shown.isNull()) return;
  // One pixel stays free on each side for the frame. In a 44 x 34 label a 3:2 picture is scaled to
  // 42 x 28 and drawn at (1, 3).
  const QPixmap scaled =
      shown.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
  QPainter painter(this);
  painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  // A directly connected receiver runs before the base class handler, so it must not delete this
  // label on the spot.
  emit SigDoubleClicked();
  _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------------------
// Construction

HDRBatchExposureWidget::HDRBatchExposureWidget(int browserMode, QWidget *parent)
    : QGroupBox(parent), browserMode(browserMode) {
  // Browser boxes have no check mark, which is why the menu code asks isCheckable() before
  // changing it.
  setCheckable(browserMode == 0);
  setChecked(true);
  setToolTip(Tip(browserMode == 0 ? tr("gefundene Belichtungsreihe") : tr("gefundene Belichtungsreihe Browser")));

  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 10 : 2, 4, 4);
  auto *rows = new QVBoxLayout();
  rows->setSpacing(0);
  layout->addLayout(rows);
  int index = 0;
  // index runs on across the rows, so the row lengths must add up to kThumbnails: redrawThumbnails
  // touches that many labels. Slot i shows image i of the series.
  for (int rowLength : kRowLengths) {
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(0);
    rows->addLayout(row);
    for (int k = 0; k < rowLength; ++k, ++index) {
      auto *label = new _HDRExposureLabel(this);
      label->setScaledContents(true);
      label->setFixedSize(44, 34);
      label->setLineWidth(0);
      label->m_bHighlightEnabled = false;
      if (index >= 15) label->hide();
      // The labels share these two slots, which find out through sender() which one was meant.
      connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
      connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
      row->addWidget(label);
      labels[index] = label;
    }
  }
  layout->addSpacing(15);
  previewLabel = new HDRPreviewLabel(this);
  previewLabel->setScaledContents(true);
  previewLabel->setFixedSize(84, 68);
  previewLabel->m_bHighlightEnabled = false;
  previewLabel->setStyleSheet(GUI::ResolveStyle(QString::fromLatin1(kPreviewSheet)));
  connect(previewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
  connect(previewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
  connect(previewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);
  layout->addWidget(previewLabel);

  struct ActionText {
    const char *icon;
    QString text;
  };
  // The position in this table is the action's enum value, so the rows must follow the order of
  // the enum.
  const ActionText texts[eACTION_COUNT] = {
      {"BatchSeriesLoad", tr("Als Projekt öffnen")},
      {"BatchSeriesDeactivate", tr("Belichtungsreihe deaktivieren")},
      {"BatchSeriesDelete", tr("Belichtungsreihe entfernen")},
      {"BatchSeriesNew", tr("Bild in neue Reihe verschieben")},
      {"BatchImageCut", tr("Bild ausschneiden")},
      {"BatchImagePaste", tr("Bild einfügen")},
      {"BatchImageDelete", tr("Bild entfernen")},
  };
  for (int i = 0; i < eACTION_COUNT; ++i) {
    // Owned by the box, so the actions outlive the short-lived menus they are added to.
    m_Actions[i] = new QAction(GUI::ThemeIcon(texts[i].icon), texts[i].text, this);
    connect(m_Actions[i], &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
  }

  // Owned by the box until the destructor or releaseSeries deletes it. After releaseSeries it is
  // null while the box lives on, hence the null tests in the methods below.
  series = new CExposureSeries(CExposureSeries::eBATCH_SERIES);
}

HDRBatchExposureWidget::~HDRBatchExposureWidget() {
  // The window's static pointers would otherwise outlast the labels they point to. The labels are
  // direct children of the box, since a layout does not become their parent, so parent()
  // identifies the owner.
  if (HDRBatchWindow::hoverLabel != nullptr && HDRBatchWindow::hoverLabel->parent() == this) HideHoverPopup();
  if (HDRBatchWindow::cutSource == this) {
    HDRBatchWindow::cutSource = nullptr;
    HDRBatchWindow::cutLabel = nullptr;
  }
  delete series;
  series = nullptr;
}

// ---------------------------------------------------------------------------
// Images

int HDRBatchExposureWidget::imageCount() const {
  return series != nullptr ? static_cast<int>(series->Exposures.size()) : 0;
}

int HDRBatchExposureWidget::imageLabelIndex(const QObject *label) const {
  // Only slots that hold an image are searched: an empty slot, a foreign label, the preview label
  // or null gives -1. A series may hold more images than there are labels.
  const int n = std::min(imageCount(), kThumbnails);
  for (int i = 0; i < n; ++i)
    if (labels[i] == label) return i;
  return -1;
}

// A redraw merges the whole series, so a growing series is redrawn less often. From 20 images on
// it happens at 20 and 24 (step 4), then at 25, 30 and 35 (step 5), then at 36 (step 6).
int HDRBatchExposureWidget::refreshStep(int count) {
  if (count >= 150) return 50;
  if (count >= 100) return 25;
  if (count >= 75) return 15;
  if (count >= 50) return 10;
  if (count >= 36) return 6;
  if (count >= 25) return 5;
  if (count >= 16) return 4;
  if (count >= 10) return 3;
  return 1;
}

bool HDRBatchExposureWidget::addExposure(CExposure *exposure) {
  if (series == nullptr || exposure == nullptr) return false;
  // The image count tells whether the series took the exposure; if it did not grow, the thumbnails
  // stay as they are.
  const int before = imageCount();
  series->AddExposureUnchecked(exposure);
  if (imageCount() <= before) return false;
  // May skip the redraw: with 17 images the box still shows the state at 16.
  // refreshThumbnails(true) brings it up to date once the adding is over.
  refreshThumbnails(false);
  return true;
}

// With deleteIt the result is null on success as well, so null alone does not mean that the label
// had no image.
CExposure *HDRBatchExposureWidget::takeExposure(HDRExposureLabel *label, bool deleteIt) {
  const int index = imageLabelIndex(label);
  if (index < 0) return nullptr;
  // Must be looked up before the removal, after which the later images move up and the label
  // stands for another one.
  CExposure *exposure = series->Exposures.at(index);
  series->RemoveExposure(exposure, deleteIt, true);
  const int count = imageCount();
  // An emptied series is redrawn too, as 0 % 1 is 0, which clears its labels; its title stays.
  // Unlike in refreshThumbnails, the title is renewed even when the redraw is skipped.
  if (count % refreshStep(count) == 0) redrawThumbnails();
  if (count > 0) updateTitle();
  return deleteIt ? nullptr : exposure;
}

void HDRBatchExposureWidget::refreshThumbnails(bool force) {
  const int count = imageCount();
  if (!force && count % refreshStep(count) != 0) return;
  redrawThumbnails();
  if (count > 0) updateTitle();
}

void HDRBatchExposureWidget::redrawThumbnails() {
  // All slots are reset first. After a removal the last one in use would otherwise keep the
  // picture of an image that has moved up.
  for (int i = 0; i < kThumbnails; ++i) {
    _HDRExposureLabel *label = labels[i];
    label->setStyleSheet(QString());
    label->clear();
    label->setLineWidth(0);
    label->setVisible(i < visibleSlots);
    label->m_bHighlightEnabled = false;
    label->m_bHighlighted = false;
  }
  const int count = std::min(imageCount(), kThumbnails);
  if (count == 0) return;
  const QString sheet = GUI::ResolveStyle(QString::fromLatin1(kThumbnailSheet).arg(46).arg(46).arg(46));
  for (int i = 0; i < count; ++i) {
    CExposure *exposure = series->Exposures.at(i);
    _HDRExposureLabel *label = labels[i];
    label->setStyleSheet(sheet);
    label->setPixmap(exposure->CreatePixmap(exposure->WidthPrev, exposure->HeightPrev));
    label->setLineWidth(2);
    label->setVisible(true);
    // Only browser boxes let their images be highlighted. A redraw drops the selection, so
    // isLabelSelected has to be read before it.
    if (browserMode != 0) {
      label->m_bHighlightEnabled = true;
      label->m_bHighlighted = false;
    }
  }
  // Must come before the series' own result is read below. No preset is applied here; the preview
  // shows the plain merge until updatePreview runs.
  mergeSeries();
  const unsigned short *result = PreviewModeOn() ? series->ImagePrev : series->Image;
  if (result != nullptr) {
    const QPixmap picture = series->CreatePixmap(series->WidthPrev, series->HeightPrev);
    if (!picture.isNull()) previewLabel->setPixmap(picture);
  }
}

void HDRBatchExposureWidget::updateTitle() {
  QString title = series != nullptr ? series->GetResultFileName(30, true) : QString();
  // In automatic grouping the first file's extension is added: title "X" with a first file "a.nef"
  // becomes "X_nef". A name without a dot is added whole.
  if (HDRBatchWindow::matchMode == 0 && imageCount() > 0) {
    const QString first = series->Exposures.first()->GetFileName();
    const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
    title += QLatin1Char('_') + (dot >= 0 ? first.mid(dot + 1) : first);
  }
  setTitle(title);
}

// The list holds the paths by themselves and so survives releaseSeries. It must be built before
// that call, since without a series it ends up empty.
void HDRBatchExposureWidget::rebuildFileList() {
  fileList.clear();
  if (series == nullptr) return;
  for (const CExposure *exposure : series->Exposures) fileList.append(SLoadEntry{exposure->GetFilePath()});
}

// Frees the images but keeps the box: imageCount then gives 0 and addExposure refuses. A cut mark
// on this box may remain, as pasteAllowed checks the source's series.
void HDRBatchExposureWidget::releaseSeries() {
  if (HDRBatchWindow::hoverLabel != nullptr && HDRBatchWindow::hoverLabel->parent() == this) HideHoverPopup();
  delete series;
  series = nullptr;
}

float HDRBatchExposureWidget::matchScore(CExposure *exposure) const {
  return series != nullptr && exposure != nullptr ? series->GetSimilarity(exposure) : 0.0f;
}

bool HDRBatchExposureWidget::isLabelSelected(int index) const {
  if (index < 0 || index >= kThumbnails) return false;
  return labels[index]->m_bHighlighted;
}

// ---------------------------------------------------------------------------
// Merge and preview

void HDRBatchExposureWidget::mergeSeries() {
  if (series == nullptr || series->Exposures.isEmpty()) return;
  // Without a host, or when it names no kernel, the series keeps its own kernel and parameters.
  if (host != nullptr) {
    const QString kernel = host->mergeKernelName();
    if (!kernel.isEmpty()) {
      series->MergeKernel = kernel;
      host->mergeParameters(&series->MergeParameters[0][0]);
    }
  }
  series->UpdateMaster();
  series->CreateHDR(true);
}

bool HDRBatchExposureWidget::applyPreset() {
  if (series == nullptr || host == nullptr) return false;
  // The result goes to the pipeline's shared slots and not into the series. The caller must hold
  // the engine lock from before this call until it has read the picture.
  return BatchRunPreset(host->postProcessingPreset(HDRBatchWindow::chosenPresetIndex), series, PreviewModeOn());
}

void HDRBatchExposureWidget::updatePreview(bool recomputeHdr) {
  if (series == nullptr || series->Exposures.isEmpty() || !isVisible()) return;
  // Done before the lock is tried, so the new merge is there even when the preview is skipped. The
  // old picture then stays until the next call.
  if (recomputeHdr) mergeSeries();
  // The pipeline's result slots are shared with every other computation:
  // skip when one is running.
  if (!MP_TryLockEngineRun()) return;
  const bool preview = PreviewModeOn();
  QPixmap picture;
  // When no preset could be applied, the plain merge is shown instead. The picture is made before
  // the lock is released, and there must be no return between here and the unlock.
  if (applyPreset())
    picture = CPostProcessing::CreateResultPixmap(false, preview);
  else if ((preview ? series->ImagePrev : series->Image) != nullptr)
    picture = series->CreatePixmap(series->WidthPrev, series->HeightPrev);
  MP_UnlockEngineRun();
  if (!picture.isNull()) previewLabel->setPixmap(picture);
}

// ---------------------------------------------------------------------------
// Context menu and hover

bool HDRBatchExposureWidget::pasteAllowed() const {
  const HDRBatchExposureWidget *source = HDRBatchWindow::cutSource;
  if (source == nullptr || HDRBatchWindow::cutLabel == nullptr || source == this) return false;
  // The source box may have released its series since the cut.
  if (series == nullptr || source->series == nullptr) return false;
  return imageCount() < kPasteLimit && series->Width == source->series->Width &&
         series->Height == source->series->Height;
}

void HDRBatchExposureWidget::fillContextMenu(QMenu &menu, const QPoint &pos) {
  menuLabel = nullptr;
  // An unwired box offers deactivating at most. In browser mode the menu stays empty and
  // contextMenuEvent does not open it.
  if (!wired) {
    if (browserMode == 0) menu.addAction(m_Actions[eDEACTIVATE]);
    return;
  }
  const int count = std::min(imageCount(), kThumbnails);
  for (int i = 0; i < count; ++i) {
    // A label's geometry is in its parent's coordinates, so the position is mapped there first.
    // isHidden() reads the label's own state and works even when the box is not on screen.
    if (!labels[i]->isHidden() && labels[i]->geometry().contains(labels[i]->parentWidget()->mapFrom(this, pos))) {
      menuLabel = labels[i];
      break;
    }
  }
  menu.addAction(m_Actions[eOPEN_AS_PROJECT]);
  menu.addSeparator();
  if (browserMode == 0) {
    menu.addAction(m_Actions[eDEACTIVATE]);
    menu.addAction(m_Actions[eREMOVE_SERIES]);
  }
  menu.addSeparator();
  // Moving the only image would just leave an empty series behind.
  m_Actions[eNEW_SERIES]->setEnabled(menuLabel != nullptr && imageCount() > 1);
  menu.addAction(m_Actions[eNEW_SERIES]);
  menu.addSeparator();
  m_Actions[eCUT_IMAGE]->setEnabled(menuLabel != nullptr);
  menu.addAction(m_Actions[eCUT_IMAGE]);
  m_Actions[ePASTE_IMAGE]->setEnabled(pasteAllowed());
  menu.addAction(m_Actions[ePASTE_IMAGE]);
  m_Actions[eREMOVE_IMAGE]->setEnabled(menuLabel != nullptr);
  menu.addAction(m_Actions[eREMOVE_IMAGE]);
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent *event) {
  HideHoverPopup();
  // exec() runs an event loop of its own, in which labels still get enter and leave events; the
  // flag makes the hover slots ignore them.
  HDRBatchWindow::contextMenuOpen = true;
  // Opening the menu activates the series.
  if (isCheckable()) setChecked(true);
  QMenu menu(this);
  fillContextMenu(menu, event->pos());
  // The chosen action's signal is sent while exec() is still running. A receiver, of removeSeries
  // above all, must not delete this box directly, because the menu on the stack is its child and
  // the lines below still use it.
  if (!menu.isEmpty()) menu.exec(event->globalPos());
  HDRBatchWindow::contextMenuOpen = false;
  QGroupBox::contextMenuEvent(event);
}

void HDRBatchExposureWidget::contextMenuClicked() {
  const QObject *action = sender();
  if (action == m_Actions[eOPEN_AS_PROJECT]) {
    emit openSeriesAsProject();
  } else if (action == m_Actions[eDEACTIVATE]) {
    if (isCheckable()) setChecked(false);
  } else if (action == m_Actions[eREMOVE_SERIES]) {
    emit removeSeries();
  } else if (action == m_Actions[eNEW_SERIES]) {
    // The three image actions are enabled only with a label under the pointer, so their signals
    // carry a label that is not null.
    emit createNewSeries(menuLabel);
  } else if (action == m_Actions[eCUT_IMAGE]) {
    emit cutExposure(menuLabel);
  } else if (action == m_Actions[ePASTE_IMAGE]) {
    emit pasteExposure();
  } else if (action == m_Actions[eREMOVE_IMAGE]) {
    emit removeExposure(menuLabel);
  }
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked() {
  if (wired) emit openSeriesAsProject();
}

void HDRBatchExposureWidget::labelEntered() {
  if (!wired || HDRBatchWindow::contextMenuOpen || HDRBatchWindow::hoverPopup == nullptr) return;
  auto *label = qobject_cast<HDRExposureLabel *>(sender());
  // Empty slots get no popup; only the preview label and labels with an image do.
  if (label == nullptr || (label != previewLabel && imageLabelIndex(label) < 0)) return;
  if (label == HDRBatchWindow::hoverLabel) return;
  const QPixmap picture = label->pixmap();
  if (picture.isNull()) return;
  QLabel *popup = HDRBatchWindow::hoverPopup;
  popup->setPixmap(picture);
  // The size is set before the move, which needs the popup's width and height.
  popup->setFixedSize(picture.size());
  popup->setVisible(true);
  const QPoint topLeft = label->mapToGlobal(QPoint(0, 0));
  // Centred above the label with a gap of 10 pixels: for a label 44 wide at x = 100 and a popup
  // 200 wide, the left edge is 100 + 22 - 100 = 22.
  popup->move(topLeft.x() + label->width() / 2 - popup->width() / 2, topLeft.y() - popup->height() - 10);
  HDRBatchWindow::hoverLabel = label;
}

void HDRBatchExposureWidget::labelLeft() {
  if (!wired || HDRBatchWindow::contextMenuOpen) return;
  auto *label = qobject_cast<HDRExposureLabel *>(sender());
  if (label == nullptr || (label != previewLabel && imageLabelIndex(label) < 0)) return;
  // If another label has taken over the popup in the meantime, it stays open.
  if (label == HDRBatchWindow::hoverLabel) HideHoverPopup();
}
