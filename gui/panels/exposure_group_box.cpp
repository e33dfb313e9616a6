/*
 * Builds and runs the box that stands for one exposure of the series. setExposure copies the
 * exposure's state into the controls, and showAddSynthetic reuses the same controls for the add
 * entry, so each of them has to undo what the other hid or disabled. User actions come in through
 * the slots, which look up the main window's current series and either change it and start a
 * recalculation or emit a signal carrying m_pExposure. That pointer is borrowed: the box never
 * deletes it, and it stays in use until the next full setExposure call. The hand-over slots write
 * into the global MP_BitmapBuffer before opening the selective painter.
 */
#include "gui/panels/exposure_group_box.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "model/exposure_value.h"

namespace {

// The key is looked up in the translations of HDRExposureGroupBox, and the markup around it makes
// Qt show the tooltip as rich text.
QString Tip(const char *key) {
  return QStringLiteral("<H4><p>") + HDRExposureGroupBox::tr(key) + QStringLiteral("</p></H4><p></p>");
}

bool SmallScreen() { return MP_UI_GetScreenWidth() < 3840; }

// Looked up afresh on each call, so no series pointer is kept here. A non-null result also proves
// that g_pMainWindow is set, which setMasterClicked and moveBy rely on.
CExposureSeries *MainSeries() { return g_pMainWindow != nullptr ? g_pMainWindow->m_pCurrentSeries : nullptr; }

void ClearSelectedStates() {
  if (g_pMainWindow != nullptr) g_pMainWindow->clearSelectedExposureStates();
}

}  // namespace

// Any index outside 0..2 gets the neutral background; 1, for example, gives rgb(0, 255, 0). The
// result must still pass through ResolvedPanelStyle before Qt can use it.
QString WeightColorStyle(int index) {
  if (index < 0 || index > 2)
    return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                          "border-color: #STYLE_BORDERCOLOR; background: #STYLE_BACKGROUND; }")
        .arg(1);
  static const char *const colours[3] = {"rgb(255, 0, 0)", "rgb(0, 255, 0)", "rgb(0, 0, 255)"};
  return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: 1px; "
                        "border-color: #STYLE_BORDERCOLOR; background: %1; }")
      .arg(QLatin1String(colours[index]));
}

HDRExposureGroupBox::HDRExposureGroupBox(QWidget *parent) : QGroupBox(parent) {
  // QGroupBox emits clicked for a toggle by the user but not for setChecked, so loading an
  // exposure does not come back through activateClicked.
  connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
  const int screen = MP_UI_GetScreenWidth();
  const bool small = screen < 3840;
  // The limit is 340 pixels on screens narrower than 2560, 410 below 3840 and 510 from there on.
  // fittedTitle derives the room for the file name from it.
  setMaximumWidth(260 + (screen < 2560 ? 80 : (small ? 150 : 250)));

  auto *main = new QVBoxLayout(this);
  main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  main->setContentsMargins(4, small ? 5 : 10, 4, 5);
  main->setSpacing(5);

  auto *row1 = new QHBoxLayout();
  row1->setContentsMargins(0, 1, 0, 1);
  row1->setSpacing(2);
  m_pImageLabel = new HDRExposureLabel(this);
  m_pImageLabel->setToolTip(Tip("tooltip Belichtungsreihenbild"));
  m_pWeightLabel = new HDRExposureLabel(this);
  m_pWeightLabel->setToolTip(Tip("tooltip Gewichtungsbild"));
  m_pWeightColorLabel = new HDRExposureLabelWeightColor(this);
  m_pWeightColorLabel->setToolTip(Tip("tooltip Gewichtungsfarbe"));
  // All three labels share one slot, which tells them apart by sender().
  for (HDRExposureLabel *label : {m_pImageLabel, m_pWeightLabel, static_cast<HDRExposureLabel *>(m_pWeightColorLabel)}) {
    row1->addWidget(label);
    connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
  }
  main->addLayout(row1);
  main->addSpacing(4);

  auto *row2 = new QHBoxLayout();
  row2->setContentsMargins(0, 0, 0, 0);
  row2->setSpacing(2);
  const int transferHeight = small ? 24 : 32;
  m_pTransferImageButton = new GUI::CPushButton(this);
  m_pTransferImageButton->setIcon(QIcon::fromTheme(QStringLiteral("SP_Transfer_Image")));
  m_pTransferImageButton->setToolTip(Tip("tooltip HDR Fusion SelectivePainter TransferImage Button"));
  // The hand-over buttons copy the widths of the thumbnails above them, so the labels have to
  // exist before this row is built.
  m_pTransferImageButton->setFixedSize(m_pImageLabel->width(), transferHeight);
  m_pTransferMaskButton = new GUI::CPushButton(this);
  m_pTransferMaskButton->setIcon(QIcon::fromTheme(QStringLiteral("SP_Transfer_Mask")));
  m_pTransferMaskButton->setToolTip(Tip("tooltip HDR Fusion SelectivePainter TransferMask Button"));
  m_pTransferMaskButton->setFixedSize(m_pWeightLabel->width(), transferHeight);
  // An empty label as wide as the colour field keeps the two buttons lined up under their
  // thumbnails.
  m_pColorColumnFiller = new QLabel(this);
  m_pColorColumnFiller->setFixedWidth(m_pWeightColorLabel->width());
  row2->addWidget(m_pTransferImageButton);
  row2->addWidget(m_pTransferMaskButton);
  row2->addWidget(m_pColorColumnFiller);
  main->addLayout(row2);
  connect(m_pTransferImageButton, &QPushButton::clicked, this,
          &HDRExposureGroupBox::selectivePainterOpenTransferImage);
  connect(m_pTransferMaskButton, &QPushButton::clicked, this, &HDRExposureGroupBox::selectivePainterOpenTransferMask);

  auto *row3 = new QHBoxLayout();
  row3->setContentsMargins(0, 0, 0, 0);
  const int mark = small ? 18 : 24;
  m_pSetMasterButton = new GUI::CPushButton(this);
  m_pSetMasterButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureSetMaster")));
  m_pSetMasterButton->setMaximumSize(mark, mark);
  m_pSetMasterButton->setToolTip(Tip("Tooltip Als Master setzen"));
  m_pMasterLabel = new QLabel(tr("Master"), this);
  // Hidden from the start; setExposure shows the word for the master alone.
  m_pMasterLabel->hide();
  m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
  m_pSyntheticCheckBox->setToolTip(Tip("tooltip Synthetisch checkbox"));
  m_pExposureInfoLabel = new QLabel(this);
  m_pExposureInfoLabel->setObjectName(QStringLiteral("m_pExposureInfoLabel"));
  m_pExposureInfoLabel->setToolTip(Tip("tooltip Belichtung des Bildes"));
  m_pDeleteButton = new GUI::CPushButton(this);
  m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete")));
  m_pDeleteButton->setMaximumSize(mark, mark);
  m_pDeleteButton->setToolTip(Tip("Bild entfernen"));
  row3->addWidget(m_pSetMasterButton, 0, Qt::AlignLeft);
  row3->addWidget(m_pMasterLabel);
  row3->addWidget(m_pSyntheticCheckBox);
  row3->addWidget(m_pExposureInfoLabel);
  // The expanding spacer takes the spare width and so pushes the delete button to the right edge.
  row3->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
  row3->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
  main->addLayout(row3);
  connect(m_pSetMasterButton, &QPushButton::clicked, this, &HDRExposureGroupBox::setMasterClicked);
  connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
  connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);

  m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), tr("%"), 0, 100, 5, 1,
                                  false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
  m_pWeightSlider->setToolTip(Tip("tooltip Global weight slider"));
  m_pWeightSlider->setDefaultValue(50);
  m_pWeightSlider->setValueSilently(50);
  m_pWeightSlider->setMinimumWidth(246);
  main->addWidget(m_pWeightSlider);
  connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);

  m_pExposureValueSlider =
      new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), tr("%"), -100, 100, 10, 1, false,
                    QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false, 1);
  m_pExposureValueSlider->setToolTip(Tip("tooltip EV slider"));
  m_pExposureValueSlider->setDefaultValue(0);
  m_pExposureValueSlider->setValueSilently(0);
  main->addWidget(m_pExposureValueSlider);
  connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
          &HDRExposureGroupBox::sliderSynExposureValueChanged);

  m_pBottomFiller = new QWidget(this);
  m_pBottomFiller->setFixedHeight(80);
  main->addWidget(m_pBottomFiller);

  // The box starts unchecked and disabled, without an exposure, until setExposure or
  // showAddSynthetic fills it.
  setCheckable(false);
  setChecked(false);
  setEnabled(false);
}

// The fixed styles are applied at the first show instead of in the constructor, and m_bStyled
// keeps later shows from repeating that work and the adjustSize.
void HDRExposureGroupBox::showEvent(QShowEvent *event) {
  if (!m_bStyled) {
    m_pWeightColorLabel->setStyleSheet(
        ResolvedPanelStyle(QStringLiteral("border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: "
                                          "%1px; border-color: black; background: #STYLE_BACKGROUND;")
                               .arg(1)));
    m_pMasterLabel->setStyleSheet(ResolvedPanelStyle(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
    m_pBottomFiller->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    adjustSize();
    m_bStyled = true;
  }
  QGroupBox::showEvent(event);
}

// The border width makes the difference: 2 pixels for the master, 0 for the others, so the dotted
// frame marks the master alone.
void HDRExposureGroupBox::setFrameStyle(bool master) {
  const QString sheet =
      master ? QStringLiteral("QGroupBox { border-radius: 0px; border-style: dotted; border-width: %1px; "
                              "border-color: #STYLE_BACKGROUND+9; }")
                   .arg(2)
             : QStringLiteral("QGroupBox { border-radius: STYLE_BORDERRADIUS-2; border-style: dotted; "
                              "border-width: %1px; border-color: #STYLE_BACKGROUND+9; }")
                   .arg(0);
  setStyleSheet(ResolvedPanelStyle(sheet));
}

bool HDRExposureGroupBox::isAddSyntheticEntry() const { return m_bAddEntry; }

// Works in one of three ways: redraw the thumbnails and return, show an exposure, or empty and
// hide the box for null. The last two also end the add-entry state.
void HDRExposureGroupBox::setExposure(CExposure *exposure, bool pixmapsOnly) {
  auto drawThumbnails = [this](CExposure *e) {
    m_pImageLabel->setPixmap(e->CreatePixmap(m_pImageLabel->width(), m_pImageLabel->height()));
    m_pWeightLabel->setPixmap(e->CreateWeightmapPixmap(m_pWeightLabel->width(), m_pWeightLabel->height()));
  };
  // This path returns before m_pExposure is assigned, so the box stays bound to the exposure it
  // had, and a null exposure changes nothing.
  if (pixmapsOnly) {
    if (exposure != nullptr) drawThumbnails(exposure);
    return;
  }
  // The box may have been the add entry or empty before, and both hide controls and may change the
  // check box text. Everything is brought back first; the branches below then hide what does not
  // apply.
  m_pMasterLabel->show();
  m_pSyntheticCheckBox->setText(tr("Synthetisch"));
  m_pSyntheticCheckBox->show();
  for (QWidget *w : std::initializer_list<QWidget *>{m_pDeleteButton, m_pImageLabel, m_pWeightLabel, m_pWeightColorLabel,
                                                     m_pWeightSlider, m_pExposureValueSlider, m_pTransferImageButton,
                                                     m_pTransferMaskButton, m_pColorColumnFiller})
    w->show();
  if (exposure != nullptr) {
    show();
    setCheckable(true);
    {
      // The previous blocking state is restored rather than simply cleared, so a caller that had
      // already blocked the signals keeps them blocked.
      const bool blocked = blockSignals(true);
      setChecked(exposure->Active);
      blockSignals(blocked);
    }
    setEnabled(true);
    setFrameStyle(exposure->Master);
    setTitle(fittedTitle(exposure->GetFileName()));
    // The box was made checkable above, so this equals exposure->Active. It greys out the controls
    // of an inactive exposure.
    const bool on = isChecked();
    m_pMasterLabel->setVisible(exposure->Master);
    m_pSyntheticCheckBox->setVisible(exposure->Synthetic);
    m_pSyntheticCheckBox->setChecked(exposure->Synthetic);
    m_pDeleteButton->setVisible(!exposure->Master);
    m_pDeleteButton->setEnabled(on);
    const bool wantSetMaster = !exposure->Master;
    // Equality means that the button's visibility has to change: when the exposure has just become
    // master, wantSetMaster is false and isHidden() is still false. The focus then goes to the
    // box, and it is left alone when nothing changes.
    if (m_pSetMasterButton->isHidden() == wantSetMaster) {
      m_pSetMasterButton->setVisible(wantSetMaster);
      setFocus();
    }
    // For a synthetic exposure that is not the master the button stays visible but disabled.
    m_pSetMasterButton->setEnabled(!exposure->Master && !exposure->Synthetic);
    m_pImageLabel->setEnabled(on);
    m_pWeightLabel->setEnabled(on);
    drawThumbnails(exposure);
    m_pWeightColorLabel->setEnabled(on);
    m_pWeightSlider->setEnabledSilently(on);
    m_pWeightSlider->setValueRel(exposure->GlobalWeight);
    m_pExposureValueSlider->setEnabledSilently(on);
    m_pExposureValueSlider->setValueRel(exposure->ExposureValue);
    showExposureInfo(exposure);
  } else {
    // A box that is already hidden is spared the cost of a new style sheet.
    if (isVisible()) setFrameStyle(false);
    hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    setTitle(QString());
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox->show();
    m_pSyntheticCheckBox->setChecked(false);
    m_pDeleteButton->show();
    m_pDeleteButton->setEnabled(true);
    m_pSetMasterButton->hide();
    m_pSetMasterButton->setEnabled(false);
    m_pExposureInfoLabel->clear();
    m_pImageLabel->clear();
    m_pWeightLabel->clear();
    m_pTransferImageButton->hide();
    m_pTransferMaskButton->hide();
    m_pColorColumnFiller->hide();
  }
  // The filler belongs to the add entry, which shows it again after its own call of this method.
  m_pBottomFiller->hide();
  m_bAddEntry = false;
  // Null here marks an empty box or the add entry; the label, slider and hand-over slots do
  // nothing then.
  m_pExposure = exposure;
}

QString HDRExposureGroupBox::fittedTitle(const QString &name) const {
  // Long names (a synthetic series' "Automatic exposure ... -2.0 EV.tiff")
  // lose their middle, so that the end that tells the frames apart stays;
  // the room left beside the check box of the title is what counts.
  const int room = std::max(40, maximumWidth() - 48);
  // A maximum width of 340 leaves 292 pixels for the text; a name that fits is returned unchanged.
  return fontMetrics().elidedText(name, Qt::ElideMiddle, room);
}

// Either part of the text may be missing: the exposure value when RelativeExposure returns
// nothing, the time for a synthetic image or a file that records none.
void HDRExposureGroupBox::showExposureInfo(CExposure *exposure) {
  CExposureSeries *series = MainSeries();
  const CExposure *master = series != nullptr ? series->MasterExposure : nullptr;
  // The exposure time comes from the file's record, read without pixels.
  if (!exposure->Synthetic && !exposure->ExifLoaded && QFileInfo(exposure->GetFilePath()).size() > 0)
    exposure->LoadExif();
  // Joining a list puts the dot only between two parts; a single part stands alone, and with none
  // the label is emptied.
  QStringList parts;
  if (const std::optional<double> ev = RelativeExposure(exposure, master)) parts << ExposureValueText(*ev);
  if (!exposure->Synthetic && !exposure->ExposureTime.isEmpty()) parts << exposure->ExposureTime.trimmed();
  m_pExposureInfoLabel->setText(parts.join(QStringLiteral(" \u00b7 ")));
}

// The first call clears the box through setExposure(nullptr), which also sets m_pExposure to null.
// Repeated calls skip that step, so the entry is not hidden and shown again each time.
void HDRExposureGroupBox::showAddSynthetic() {
  if (!m_bAddEntry) setExposure(nullptr, false);
  show();
  setCheckable(false);
  setChecked(true);
  // setExposure(nullptr) disabled the whole box, and a disabled parent would keep the check box
  // from being clicked.
  setEnabled(true);
  for (QWidget *w : std::initializer_list<QWidget *>{m_pImageLabel, m_pWeightLabel, m_pWeightColorLabel,
                                                     m_pSetMasterButton, m_pDeleteButton})
    w->setEnabled(false);
  m_pWeightSlider->setEnabledSilently(false);
  m_pExposureValueSlider->setEnabledSilently(false);
  m_pMasterLabel->hide();
  m_pSyntheticCheckBox->setText(tr("synthetisches Bild hinzufügen"));
  m_pSyntheticCheckBox->show();
  m_pSetMasterButton->hide();
  setFrameStyle(false);
  for (QWidget *w : std::initializer_list<QWidget *>{m_pDeleteButton, m_pImageLabel, m_pWeightLabel,
                                                     m_pWeightColorLabel, m_pWeightSlider, m_pExposureValueSlider})
    w->hide();
  m_pBottomFiller->show();
  // Has to follow the setExposure call above, which resets the flag.
  m_bAddEntry = true;
}

// The highlights also decide the next click: labelClicked reads them to tell a selection from a
// deselection.
void HDRExposureGroupBox::setLabelHighlights(bool image, bool weightMap) {
  m_pImageLabel->setHighlighted(image);
  m_pWeightLabel->setHighlighted(weightMap);
}

// An index out of range, such as 5, is treated as -1, so m_iWeightColor holds only -1..2.
void HDRExposureGroupBox::setWeightColor(int index) {
  if (index < -1 || index > 2) index = -1;
  m_pWeightColorLabel->setStyleSheet(ResolvedPanelStyle(WeightColorStyle(index)));
  if (index == -1) m_pWeightColorLabel->clear();
  m_iWeightColor = index;
}

// The box does not write the exposure's Active flag itself; it emits the wish and then adjusts its
// own controls.
void HDRExposureGroupBox::activateClicked(bool checked) {
  CExposureSeries *series = MainSeries();
  // The count is taken before the signal goes out, while the exposure being switched off still
  // counts as active. A count of 1 therefore means that this one is the last.
  if (!checked && series != nullptr && series->CountActiveExposures() == 1) {
    // The last active exposure cannot be switched off.
    const bool blocked = blockSignals(true);
    // Qt has already unticked the box when clicked arrives, so the tick has to be put back.
    setChecked(true);
    blockSignals(blocked);
    return;
  }
  emit activateExposure(m_pExposure, checked);
  m_pDeleteButton->setEnabled(checked);
  m_pWeightSlider->setEnabledSilently(checked);
  m_pExposureValueSlider->setEnabledSilently(checked);
}

void HDRExposureGroupBox::setMasterClicked() {
  CExposureSeries *series = MainSeries();
  if (series == nullptr || m_pExposure == nullptr) return;
  // The master and the weight preset are both set before the recalculation, so that the merge sees
  // the two changes together.
  series->SetMaster(m_pExposure);
  series->ApplyWeightPreset();
  g_pMainWindow->recalculateHDR(true, false);
}

// For the add entry m_pExposure is null, so the signal carries null; for a shown exposure it
// carries that exposure.
void HDRExposureGroupBox::syntheticClicked() {
  if (isAddSyntheticEntry()) ClearSelectedStates();
  emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked() {
  CExposureSeries *series = MainSeries();
  // Only the sole active exposure is refused; with two active ones, either passes this test.
  if (m_pExposure != nullptr && series != nullptr && m_pExposure->Active && series->CountActiveExposures() == 1) {
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    box.setStyleSheet(SmallScreen() ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    // exec() waits until the message is closed, and the return after it leaves the selection and
    // the series untouched.
    box.exec();
    return;
  }
  ClearSelectedStates();
  emit deleteExposure(m_pExposure);
}

void HDRExposureGroupBox::labelClicked() {
  if (m_pExposure == nullptr) return;
  // sender() is null when the slot is called directly; no branch matches then and nothing happens.
  QObject *source = sender();
  if (source == m_pImageLabel) {
    ClearSelectedStates();
    // A click on a highlighted thumbnail gives false, on any other true. The value is set before
    // the emit, so a directly connected slot already reads the new choice.
    m_bSelected = !m_pImageLabel->m_bHighlighted;
    emit displayExposureColour(m_pExposure);
  } else if (source == m_pWeightLabel) {
    ClearSelectedStates();
    m_bSelected = !m_pWeightLabel->m_bHighlighted;
    emit displayExposureWeightmap(m_pExposure);
  } else if (source == m_pWeightColorLabel) {
    ClearSelectedStates();
    emit selectWeightColor();
  }
}

// The box's place in the dock is used as the exposure's index in the series, so both must keep the
// same order.
void HDRExposureGroupBox::moveBy(int step) {
  CExposureSeries *series = MainSeries();
  if (series == nullptr || g_pMainWindow->m_pExposureSeriesDock == nullptr) return;
  const int i = g_pMainWindow->m_pExposureSeriesDock->indexOfGroupBox(this);
  if (i < 0) return;
  const int j = i + step;
  // The ends of the series are guarded: with three exposures, index 2 and step 1 swap nothing,
  // while index 1 and step -1 swap 1 and 0.
  if (step < 0 && i > 0) series->SwapExposures(i, j);
  else if (step > 0 && i < series->Exposures.size() - 1) series->SwapExposures(i, j);
  g_pMainWindow->recalculateHDR(true, false);
  g_pMainWindow->m_pExposureSeriesDock->refreshPaintColours();
}

void HDRExposureGroupBox::upButtonClicked() { moveBy(-1); }
void HDRExposureGroupBox::downButtonClicked() { moveBy(1); }

void HDRExposureGroupBox::selectivePainterOpenTransferImage() {
  if (m_pExposure == nullptr || m_pExposure->Image == nullptr) return;
  const int w = m_pExposure->Width, h = m_pExposure->Height;
  MP_UI_AllocBitmapBuffer(w, h, 48);
  if (MP_BitmapBuffer.buffer == nullptr || MP_BitmapBuffer.width <= 0 || MP_BitmapBuffer.height <= 0) return;
  // 48 bits per pixel are 6 bytes. The cast comes first so that the product is formed in size_t:
  // 20000 x 20000 x 6 is 2.4 billion, more than a 32-bit int holds.
  std::memcpy(MP_BitmapBuffer.buffer, m_pExposure->Image, static_cast<size_t>(w) * h * 6);
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pPostProcessingDockWidget != nullptr)
    g_pMainWindow->m_pPostProcessingDockWidget->selectivePainterOpen(true, false);
}

void HDRExposureGroupBox::selectivePainterOpenTransferMask() {
  if (m_pExposure == nullptr || g_pMainWindow == nullptr) return;
  // A mask that no hand-over buffer can hold is not handed on, and the
  // series is not computed again for it.
  const int w = m_pExposure->Width, h = m_pExposure->Height;
  if (w <= 0 || h <= 0) return;
  // This first request serves as a test; the mask is written after the second one, once the
  // preview mode has been switched.
  MP_UI_AllocBitmapBuffer(w, h, 16);
  if (MP_BitmapBuffer.buffer == nullptr) return;
  const bool previewBefore = g_pMainWindow->previewModeOn();
  // The mask is made of the full-size planes, which only a merge out of
  // preview mode computes.
  if (previewBefore) g_pMainWindow->togglePreviewModeButton();
  // The map pointers are checked only now, after the switch, and not together with the conditions
  // at the top.
  if (m_pExposure->WeightMap != nullptr && m_pExposure->ManualWeightMap != nullptr && w > 0 && h > 0) {
    MP_UI_AllocBitmapBuffer(w, h, 16);
    if (MP_BitmapBuffer.buffer != nullptr && MP_BitmapBuffer.width > 0 && MP_BitmapBuffer.height > 0) {
      auto *mask = reinterpret_cast<unsigned short *>(MP_BitmapBuffer.buffer);
      const size_t n = static_cast<size_t>(w) * h;
      // The sum is formed in int and then clamped: 60000 + 10000 becomes 65535, where a plain
      // 16-bit store would wrap to 4464.
      for (size_t i = 0; i < n; ++i)
        mask[i] = static_cast<unsigned short>(
            std::clamp(int(m_pExposure->WeightMap[i]) + int(m_pExposure->ManualWeightMap[i]), 0, 65535));
      if (g_pMainWindow->m_pPostProcessingDockWidget != nullptr)
        g_pMainWindow->m_pPostProcessingDockWidget->selectivePainterOpen(true, false);
    }
  }
  // Reached whether or not a mask was written. The present mode is compared, so the button is
  // toggled only if it really differs from the mode at the start.
  if (g_pMainWindow->previewModeOn() != previewBefore) g_pMainWindow->togglePreviewModeButton();
}

void HDRExposureGroupBox::sliderWeightValueChanged() {
  if (m_pExposure == nullptr) return;
  emit globalWeightChanged(m_pExposure, m_pWeightSlider->valueRel());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged() {
  // Only a signal from the slider itself passes; a direct call of the slot emits nothing.
  if (m_pExposure == nullptr || sender() != m_pExposureValueSlider) return;
  emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->valueRel());
}
