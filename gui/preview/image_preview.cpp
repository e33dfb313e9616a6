/*
 * Builds the image view: two rows of controls, a scroll area whose label shows the picture, and a
 * status bar. Controls go into the tool bars handed in or, failing that, into rows of the widget's
 * own layout. User input then takes one of three ways: into the engine's display settings, out as
 * a signal of this widget, or to a main window slot looked up by name, where a missing slot leaves
 * the control without effect there. Pictures come in through setImage, and resetControls brings
 * the mode buttons back in line with the global options.
 */
#include "gui/preview/image_preview.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QAction>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolBar>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/main_window_docks.h"
#include "gui/preview/preview_host.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "kit/theme_icons.h"
#include "model/exposure.h"
#include "services/global_options.h"

// Both pointers refer to the preview built last; the destructor clears them if they still point to
// its own objects.
HDRImagePreview *g_pImagePreview = nullptr;
_QPreviewLabel *g_pPreviewLabel = nullptr;

namespace {

// Takes up the spare room of a bar. The first bar has one at both ends, which centres its
// controls, the second one at its end, which keeps them to the left.
QWidget *transparentSpacer(QWidget *parent) {
  auto *spacer = new QWidget(parent);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
  return spacer;
}

// The tags make Qt show the tip as rich text. The text is not escaped, so markup inside a
// translation takes effect.
QString tooltipText(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Connects signal of sender to the receiver's slot of that signature when
// the receiver has one. The commands of the main window come from several
// parts of the program; a command that is not there yet stays unconnected.
void connectIfPresent(QObject *sender, const char *signal, QObject *receiver, const char *slot) {
  if (sender == nullptr || receiver == nullptr) return;
  const QMetaObject *senderMeta = sender->metaObject();
  const QMetaObject *receiverMeta = receiver->metaObject();
  // The lookup compares exact signature strings, so both are normalized first; a stray space or a
  // const reference would otherwise give -1 and no connection.
  const int signalIndex = senderMeta->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
  const int slotIndex = receiverMeta->indexOfSlot(QMetaObject::normalizedSignature(slot).constData());
  if (signalIndex < 0 || slotIndex < 0) return;
  QObject::connect(sender, senderMeta->method(signalIndex), receiver, receiverMeta->method(slotIndex));
}

// Calls a slot without arguments of the main window when it has one.
void invokeIfPresent(QObject *receiver, const char *slot) {
  if (receiver == nullptr) return;
  // The index lookup wants the parameter list, while invokeMethod below takes the bare name.
  const QByteArray signature = QByteArray(slot) + "()";
  if (receiver->metaObject()->indexOfSlot(signature.constData()) < 0) return;
  // A direct call: the slot has finished when this returns.
  QMetaObject::invokeMethod(receiver, slot, Qt::DirectConnection);
}

// The brush list: icon key, name, engine brush type; a separator after the
// seventh entry.
struct SBrushItem {
  const char *icon;
  // Marked for translation here and translated by tr() when the combo box is filled.
  const char *name;
  int type;
};
// The order is that of the list on screen, not of the types: the third entry has type 3 and the
// eighth has type 2. The type therefore travels as item data and is never taken from the position.
const SBrushItem kBrushItems[10] = {
    {"BrushTypeCircle", QT_TRANSLATE_NOOP("HDRImagePreview", "Kreis"), 0},
    {"BrushTypeSquareSoft", QT_TRANSLATE_NOOP("HDRImagePreview", "Quadrat"), 1},
    {"BrushTypeRaute", QT_TRANSLATE_NOOP("HDRImagePreview", "Raute"), 3},
    {"BrushTypeBlock1", QT_TRANSLATE_NOOP("HDRImagePreview", "Rechteck"), 4},
    {"BrushTypeBlock2", QT_TRANSLATE_NOOP("HDRImagePreview", "Rechteck"), 5},
    {"BrushTypeStab1", QT_TRANSLATE_NOOP("HDRImagePreview", "Stab"), 8},
    {"BrushTypeStab2", QT_TRANSLATE_NOOP("HDRImagePreview", "Stab"), 9},
    {"BrushTypeSquareHard", QT_TRANSLATE_NOOP("HDRImagePreview", "Quadrat"), 2},
    {"BrushTypeDreieck1", QT_TRANSLATE_NOOP("HDRImagePreview", "Dreieck"), 6},
    {"BrushTypeDreieck2", QT_TRANSLATE_NOOP("HDRImagePreview", "Dreieck"), 7},
};

}  // namespace

// ---------------------------------------------------------------------------
// Construction

HDRImagePreview::HDRImagePreview(QObject *mainWindow, QToolBar *firstBar, QWidget *secondBar, PreviewHost *host)
    : QWidget(qobject_cast<QWidget *>(mainWindow)), m_pMainWindow(mainWindow), m_pHost(host) {
  g_pImagePreview = this;
  SetRadiusCaptionTarget(this);
  // Icons, cursors and the label's pictures come from the kit's resources.
  GUI::InitKitResources();

  m_pMainLayout = new QVBoxLayout(this);
  m_pMainLayout->setSpacing(4);
  m_pMainLayout->setContentsMargins(2, 4, 2, 2);

  const int screenWidth = MP_UI_GetScreenWidth();
  const bool veryLarge = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  const int side = veryLarge ? 48 : 40;
  buildFirstBar(firstBar, side, veryLarge, screenWidth);
  // A widget that is not a tool bar casts to null, and the controls then form a row of their own,
  // as with no widget at all.
  buildSecondBar(qobject_cast<QToolBar *>(secondBar), side, veryLarge);
  // makeButton gives both mode buttons their "on" icon; this corrects it for a mode that starts
  // switched off, and needs both buttons to exist.
  updateModeIcons();

  // The view: the scroll area with the label that paints the image.
  auto *viewRow = new QHBoxLayout();
  viewRow->setContentsMargins(0, 0, 0, 0);
  m_pMainLayout->addLayout(viewRow);
  // Margins belong to the whole layout, so this replaces the values set above for the control rows
  // as well.
  m_pMainLayout->setContentsMargins(0, 0, 0, 0);
  m_pScrollArea = new _QScrollArea(this);
  m_pScrollArea->setObjectName(QStringLiteral("m_pScrollArea"));
  viewRow->addWidget(m_pScrollArea);
  connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
  connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
  connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
  connectIfPresent(m_pScrollArea, "drawQuit()", m_pMainWindow, "weightDrawQuit()");
  connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
  m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
  m_pScrollArea->setWidget(m_pPreviewLabel);
  // The pixmap fills the label at whatever size the label has, instead of keeping its own.
  m_pPreviewLabel->setScaledContents(true);
  connectIfPresent(m_pPreviewLabel, "drawEnded(QVarLengthArray<QPoint>,float,float)", m_pMainWindow,
                   "weightDrawEnded(QVarLengthArray<QPoint>,float,float)");
  connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
  g_pPreviewLabel = m_pPreviewLabel;

  // The status bar under the view; the brush input fills it.
  buildStatusBar();
  connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
  connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
}

// The host given to the constructor wins; otherwise the current one is looked up at each call, so
// a host installed later is found too.
PreviewHost *HDRImagePreview::host() const { return m_pHost != nullptr ? m_pHost : CurrentPreviewHost(); }

HDRImagePreview::~HDRImagePreview() {
  SetRadiusCaptionTarget(nullptr);
  // The comparison keeps the pointer of a newer preview intact when an older one is destroyed
  // after it.
  if (g_pImagePreview == this) g_pImagePreview = nullptr;
  if (g_pPreviewLabel == m_pPreviewLabel) g_pPreviewLabel = nullptr;
}

// The icon leaves 8 pixels on each side: a 48 pixel button gets a 32 pixel icon, a 40 pixel one
// 24. The tooltip key comes in as a marked literal and is translated here.
GUI::CPushButton *HDRImagePreview::makeButton(const char *objectName, const char *icon, const char *tooltipKey,
                                              int side) {
  auto *button = new GUI::CPushButton(this);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setIcon(GUI::ThemeIcon(icon));
  button->setIconSize(QSize(side - 16, side - 16));
  button->setToolTip(tooltipText(tr(tooltipKey)));
  button->setFixedSize(side, side);
  return button;
}

// A tool bar wraps the widget in an action, and Qt wants visibility changed through that action.
// Callers that hide a control keep the result and must allow for null, which is what the row
// returns. Without a bar, row must not be null.
QAction *HDRImagePreview::addToBar(QToolBar *bar, QHBoxLayout *row, QWidget *widget) {
  if (bar != nullptr) return bar->addWidget(widget);
  row->addWidget(widget);
  return nullptr;
}

void HDRImagePreview::addSeparator(QToolBar *bar, QHBoxLayout *row) {
  if (bar != nullptr) {
    bar->addSeparator();
    return;
  }
  row->addSpacing(15);
}

void HDRImagePreview::buildFirstBar(QToolBar *bar, int side, bool veryLarge, int screenWidth) {
  // Without a tool bar the controls form a row of the preview's own layout.
  QHBoxLayout *row = nullptr;
  if (bar == nullptr) {
    row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->setAlignment(Qt::AlignLeft);
    m_pMainLayout->addLayout(row);
  }
  const CGlobalOptions *options = CGlobalOptions::instance();

  addToBar(bar, row, transparentSpacer(this));

  m_pPreviewModeButton = makeButton("m_pPreviewModeButton", "PreviewMode", QT_TR_NOOP("Vorschaumodus an/aus"), side);
  m_pPreviewModeButton->setCheckable(true);
  // Set before the connections below, so the starting state calls no slot.
  m_pPreviewModeButton->setChecked(options->previewMode.load());
  m_pPreviewModeAction = addToBar(bar, row, m_pPreviewModeButton);
  // Qt runs slots in the order they were connected, so within one thread the main window hears of
  // the change before previewModeToggled reacts to it.
  connectIfPresent(m_pPreviewModeButton, "toggled(bool)", m_pMainWindow, "previewModeToggled(bool)");
  connect(m_pPreviewModeButton, &QAbstractButton::toggled, this, &HDRImagePreview::previewModeToggled);

  m_pRealtimeModeButton = makeButton("m_pRealtimeModeButton", "RealtimeMode", QT_TR_NOOP("Echtzeitberechnung an/aus"), side);
  m_pRealtimeModeButton->setCheckable(true);
  m_pRealtimeModeButton->setChecked(options->realtimeMode.load());
  addToBar(bar, row, m_pRealtimeModeButton);
  connectIfPresent(m_pRealtimeModeButton, "toggled(bool)", m_pMainWindow, "realTimeModeToggled(bool)");
  connect(m_pRealtimeModeButton, &QAbstractButton::toggled, this, &HDRImagePreview::realTimeModeToggled);

  m_pRefreshButton = makeButton("m_pRefreshButton", "RealtimeModeRefresh", QT_TR_NOOP("neu berechnen"), side);
  // Recalculating by hand makes sense only while results are not computed in real time.
  m_pRefreshButton->setEnabled(!options->realtimeMode.load());
  addToBar(bar, row, m_pRefreshButton);
  connectIfPresent(m_pRefreshButton, "clicked()", m_pMainWindow, "refreshClicked()");
  addSeparator(bar, row);

  m_pDisplayQualityButton = makeButton("m_pDisplayQualityButton", "DisplayQuality", QT_TR_NOOP("Tooltip DisplayQuality"), side);
  m_pDisplayQualityButton->setCheckable(true);
  m_pDisplayQualityButton->setChecked(true);
  // setChecked does not emit clicked, so the engine is brought in line with the button by hand.
  MP_UI_SetDisplayQuality(1);
  m_pDisplayQualityAction = addToBar(bar, row, m_pDisplayQualityButton);
  connect(m_pDisplayQualityButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
  addSeparator(bar, row);

  m_pShowLimitsButton = makeButton("m_pShowLimitsButton", "BorderPixel", QT_TR_NOOP("Grenzpixel anzeigen"), side);
  m_pShowLimitsButton->setCheckable(true);
  m_pShowLimitsAction = addToBar(bar, row, m_pShowLimitsButton);
  // Starts hidden until showShowLimitsButton is called. In a tool bar the action has to be hidden
  // as well, or the bar would show the button again.
  m_pShowLimitsButton->hide();
  if (m_pShowLimitsAction != nullptr) m_pShowLimitsAction->setVisible(false);
  connect(m_pShowLimitsButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateShowLimits);

  m_pLuminanceMapButton = makeButton("m_pLuminanceMapButton", "LuminanceMap", QT_TR_NOOP("Luminance Map anzeigen"), side);
  m_pLuminanceMapButton->setCheckable(true);
  m_pLuminanceMapAction = addToBar(bar, row, m_pLuminanceMapButton);
  connect(m_pLuminanceMapButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateShowHeatmap);
  addSeparator(bar, row);

  m_pActualSizeButton = makeButton("m_pActualSizeButton", "Zoom1to1", QT_TR_NOOP("Originalgröße"), side);
  addToBar(bar, row, m_pActualSizeButton);
  connect(m_pActualSizeButton, &QAbstractButton::clicked, this, &HDRImagePreview::actualSizeClicked);

  // Zoom: 5 % up to 1000, 1500 or 2000 % by screen width.
  const int zoomMax = 1000 + (screenWidth > 2559 ? 500 : 0) + (screenWidth > 3839 ? 500 : 0);
  // The upper end is 1000 at 2559 pixels of screen width, 1500 from 2560 and 2000 from 3840.
  m_pZoomSlider = new HDRSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5, zoomMax,
                                5, 1, true, QString(), false, 1);
  m_pZoomSlider->tracking = true;
  m_pZoomSlider->resetOnDoubleClick = false;
  m_pZoomSlider->setObjectName(QStringLiteral("m_pZoomSlider"));
  m_pZoomSlider->setFixedWidth(veryLarge ? 300 : 220);
  // This default is also where clearImage sends the slider back to.
  m_pZoomSlider->setDefaultValue(100);
  m_pZoomSlider->setValueSilently(100);
  addToBar(bar, row, m_pZoomSlider);
  connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);

  m_pFitToScreenButton = makeButton("m_pFitToScreenButton", "ZoomFit2Screen", QT_TR_NOOP("passende Größe"), side);
  m_pFitToScreenButton->setCheckable(true);
  addToBar(bar, row, m_pFitToScreenButton);
  connect(m_pFitToScreenButton, &QAbstractButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
  addSeparator(bar, row);

  // Additional commands: shown or hidden together, with a placeholder of
  // their width while hidden so that the bar keeps its width.
  m_pAdditionalButton = makeButton("m_pAdditionalButton", "Geometrie", QT_TR_NOOP("Zusatzfunktionen ein-/ausblenden"), side);
  m_pAdditionalButton->setCheckable(true);
  // Checked first so that the setChecked(false) at the end is a real change.
  m_pAdditionalButton->setChecked(true);
  addToBar(bar, row, m_pAdditionalButton);
  m_pAdditionalSpacer = transparentSpacer(this);
  // Room for the nine command buttons at their full side: 9 x 48 = 432 or 9 x 40 = 360. A tenth
  // command would need these widths raised.
  m_pAdditionalSpacer->setFixedWidth(veryLarge ? 432 : 360);
  m_pAdditionalSpacerAction = addToBar(bar, row, m_pAdditionalSpacer);

  // In a row the commands sit in one container widget that can be hidden as a whole; in a tool bar
  // their actions are collected instead.
  QHBoxLayout *group = row;
  if (bar == nullptr) {
    m_pAdditionalGroup = new QWidget(this);
    group = new QHBoxLayout(m_pAdditionalGroup);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(2);
    row->addWidget(m_pAdditionalGroup);
  }
  const auto addCommand = [&](QWidget *widget) {
    QAction *action = addToBar(bar, group, widget);
    // Stays empty in row mode, where the container does the hiding.
    if (action != nullptr) m_AdditionalActions << action;
  };
  const auto addCommandSeparator = [&] {
    // Separators are collected too, otherwise they would stay behind when the commands are hidden.
    if (bar != nullptr) m_AdditionalActions << bar->addSeparator();
    else group->addSpacing(15);
  };
  m_pCropButton = makeButton("m_pCropButton", "ImageCrop", QT_TR_NOOP("Belichtungsreihe zuschneiden"), side);
  addCommand(m_pCropButton);
  connectIfPresent(m_pCropButton, "clicked()", m_pMainWindow, "OnImageCrop()");
  addCommandSeparator();
  m_pMirrorButton = makeButton("m_pMirrorButton", "Mirror", QT_TR_NOOP("horizontal spiegeln"), side);
  m_pFlipButton = makeButton("m_pFlipButton", "Flip", QT_TR_NOOP("vertikal spiegeln"), side);
  m_pRotateLeftButton = makeButton("m_pRotateLeftButton", "RotateLeft", QT_TR_NOOP("90 Grad nach links drehen"), side);
  m_pRotateRightButton = makeButton("m_pRotateRightButton", "RotateRight", QT_TR_NOOP("90 Grad nach rechts drehen"), side);
  // The order of this list is the order in the bar.
  for (GUI::CPushButton *button : {m_pMirrorButton, m_pFlipButton, m_pRotateLeftButton, m_pRotateRightButton})
    addCommand(button);
  // These four go through slots of this widget that look up the main window's command at each
  // click, unlike the crop button, whose connection is settled here once.
  connect(m_pMirrorButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateMirror);
  connect(m_pFlipButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateFlip);
  connect(m_pRotateLeftButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateRotateLeft);
  connect(m_pRotateRightButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateRotateRight);
  addCommandSeparator();
  m_pAlignScrollButton = makeButton("m_pAlignScrollButton", "AlignScroll", QT_TR_NOOP("Align Verschiebung"), side);
  m_pAlignRotateButton = makeButton("m_pAlignRotateButton", "AlignRotate", QT_TR_NOOP("Align Rotate"), side);
  m_pAlignZoomButton = makeButton("m_pAlignZoomButton", "AlignZoom", QT_TR_NOOP("Align Zoom"), side);
  m_pAlignMikroButton = makeButton("m_pAlignMikroButton", "AlignMikro", QT_TR_NOOP("Align MikroDetail"), side);
  for (GUI::CPushButton *button : {m_pAlignScrollButton, m_pAlignRotateButton, m_pAlignZoomButton, m_pAlignMikroButton})
    addCommand(button);
  // The align commands are passed on as signals of the preview, for whoever is connected.
  connect(m_pAlignScrollButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateAlignScroll);
  connect(m_pAlignRotateButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateAlignRotate);
  connect(m_pAlignZoomButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateAlignZoom);
  connect(m_pAlignMikroButton, &QAbstractButton::clicked, this, &HDRImagePreview::updateAlignMikro);

  addToBar(bar, row, transparentSpacer(this));

  connect(m_pAdditionalButton, &QAbstractButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
  // Done last, when the actions, the group and the connection exist: the change from checked to
  // unchecked emits toggled, and additionalButtonToggled hides the commands and shows the
  // placeholder. On a button that was already unchecked nothing would be emitted.
  m_pAdditionalButton->setChecked(false);
}

void HDRImagePreview::buildSecondBar(QToolBar *bar, int side, bool veryLarge) {
  QHBoxLayout *row = nullptr;
  if (bar == nullptr) {
    row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->setAlignment(Qt::AlignLeft);
    m_pMainLayout->addLayout(row);
  }
  // Asks the host passed to the constructor and does not fall back to the current one as host()
  // does.
  PreviewHost *window = m_pHost;
  const auto mainAction = [window](const char *name) -> QAction * {
    return window != nullptr ? window->actionByName(QString::fromLatin1(name)) : nullptr;
  };
  const auto addAction = [&](QAction *action) {
    // An action the host does not know is skipped. Actions go into a tool bar and not into the
    // row, which then holds the sliders alone.
    if (action == nullptr) return;
    if (bar != nullptr) bar->addAction(action);
  };

  m_pBrushTypeComboBox = new GUI::CComboBox(this, false);
  m_pBrushTypeComboBox->setObjectName(QStringLiteral("m_pBrushTypeComboBox"));
  m_pBrushTypeComboBox->setToolTip(tooltipText(tr("Tooltip Brushtype")));
  for (int i = 0; i < 10; ++i) {
    // The separator takes up an index of its own, so table entry 7 ends up at combo box index 8
    // and positions no longer match the table.
    if (i == 7) m_pBrushTypeComboBox->insertSeparator(m_pBrushTypeComboBox->count());
    m_pBrushTypeComboBox->addItem(QIcon::fromTheme(QString::fromLatin1(kBrushItems[i].icon)),
                                  QStringLiteral(" ") + tr(kBrushItems[i].name), kBrushItems[i].type);
  }
  m_pBrushTypeComboBox->setFixedHeight(30);
  m_pBrushTypeComboBox->setMaxVisibleItems(20);
  // The size hint is taken once the items are in; the width is then fixed 10 pixels above it.
  m_pBrushTypeComboBox->adjustSize();
  m_pBrushTypeComboBox->setFixedWidth(m_pBrushTypeComboBox->width() + 10);
  addToBar(bar, row, m_pBrushTypeComboBox);
  // Connected after filling: the first item added to an empty combo box becomes current and would
  // already call the slot.
  connect(m_pBrushTypeComboBox, &QComboBox::currentIndexChanged, this, &HDRImagePreview::brushTypeIndexChanged);
  addSeparator(bar, row);
  addAction(mainAction("paintSizeMinusAct"));

  // Shared by the size and the opacity slider.
  const QString brushGradient = QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf");
  m_pBrushSlider = new HDRSlider(this, tr("Brushsize"), QStringLiteral("-"), QStringLiteral("+"),
                                 tr("promille"), 1, 1000, 50, 1, false, brushGradient, false, 1);
  m_pBrushSlider->setObjectName(QStringLiteral("m_pBrushSlider"));
  m_pBrushSlider->setFixedWidth(veryLarge ? 250 : 170);
  m_pBrushSlider->setToolTip(tooltipText(tr("tooltip m_pBrushSlider")));
  m_pBrushSlider->setDefaultValue(500);
  m_pBrushSlider->setValueSilently(500);
  addToBar(bar, row, m_pBrushSlider);
  connect(m_pBrushSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::brushSliderValueUpdated);
  addAction(mainAction("paintSizePlusAct"));

  m_pBrushOpacitySlider = new HDRSlider(this, tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"),
                                        QStringLiteral("%"), 1, 100, 5, 1, false, brushGradient, false, 1);
  m_pBrushOpacitySlider->setObjectName(QStringLiteral("m_pBrushOpacitySlider"));
  m_pBrushOpacitySlider->setFixedWidth(veryLarge ? 250 : 170);
  m_pBrushOpacitySlider->setToolTip(tooltipText(tr("tooltip m_pBrushOpacitySlider")));
  m_pBrushOpacitySlider->setDefaultValue(50);
  m_pBrushOpacitySlider->setValueSilently(50);
  addToBar(bar, row, m_pBrushOpacitySlider);
  connect(m_pBrushOpacitySlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::brushOpacitySliderValueUpdated);
  addSeparator(bar, row);
  addSeparator(bar, row);

  m_pWeightZeroButton = makeButton("m_pWeightZeroButton", "MergeSliderZero", QT_TR_NOOP("m_pWeightZeroButton"), side);
  addToBar(bar, row, m_pWeightZeroButton);
  connect(m_pWeightZeroButton, &QAbstractButton::clicked, this, &HDRImagePreview::weightZeroClicked);
  m_pWeightSlider = new HDRSlider(this, tr("Weight blending"), tr("zero"), tr("full"), QStringLiteral("%"), 0, 100, 5,
                                  1, false,
                                  QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"),
                                  false, 1);
  m_pWeightSlider->setObjectName(QStringLiteral("m_pWeightSlider"));
  m_pWeightSlider->setFixedWidth(veryLarge ? 310 : 230);
  m_pWeightSlider->setToolTip(tooltipText(tr("m_pWeightSlider")));
  // The resting value is no weight; clearImage returns the slider to it.
  m_pWeightSlider->setDefaultValue(0);
  m_pWeightSlider->setValueSilently(0);
  addToBar(bar, row, m_pWeightSlider);
  connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::weightSliderValueUpdated);
  m_pWeightFullButton = makeButton("m_pWeightFullButton", "MergeSliderRGB", QT_TR_NOOP("m_pWeightFullButton"), side);
  addToBar(bar, row, m_pWeightFullButton);
  connect(m_pWeightFullButton, &QAbstractButton::clicked, this, &HDRImagePreview::weightFullClicked);
  addToBar(bar, row, transparentSpacer(this));
}

QAbstractButton *HDRImagePreview::additionalButton() const { return m_pAdditionalButton; }

// ---------------------------------------------------------------------------
// Modes

void HDRImagePreview::updateModeIcons() {
  // The icons are chosen from the checked state, so this has to run after each change of either
  // button.
  m_pPreviewModeButton->setIcon(QIcon::fromTheme(m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode")
                                                                                   : QStringLiteral("PreviewMode_off")));
  m_pRealtimeModeButton->setIcon(QIcon::fromTheme(
      m_pRealtimeModeButton->isChecked() ? QStringLiteral("RealtimeMode") : QStringLiteral("RealtimeMode_off")));
}

void HDRImagePreview::previewModeToggled(bool on) {
  // Preview mode needs real-time mode, so switching it on switches the other on too; switching it
  // off leaves real-time mode alone. If that button was off, its toggled signal runs
  // realTimeModeToggled before this call goes on.
  if (on) m_pRealtimeModeButton->setChecked(true);
  updateModeIcons();
}

void HDRImagePreview::realTimeModeToggled(bool) {
  // Off after a change in either direction; setRefreshEnabled switches it on again.
  m_pRefreshButton->setEnabled(false);
  updateModeIcons();
}

// A click rather than setChecked, so that it takes the same path as the user's and does nothing on
// a disabled button.
void HDRImagePreview::realTimeModeClicked() { m_pRealtimeModeButton->click(); }

void HDRImagePreview::setRefreshEnabled(bool on) {
  if (on) {
    // The host is told even if the cancelled flag then keeps the button as it is.
    if (PreviewHost *window = host()) window->resultShown();
  }
  // A cancelled calculation leaves the button alone for one call; the flag is dropped right after,
  // so the next call counts again.
  if (!m_bCancelled) m_pRefreshButton->setEnabled(on);
  m_bCancelled = false;
}

bool HDRImagePreview::isRefreshEnabled() const { return m_pRefreshButton->isEnabled(); }

void HDRImagePreview::resetControls() {
  setPreviewModeButtonVisible(true);
  const CGlobalOptions *options = CGlobalOptions::instance();
  // Set before the real-time button: if this switches preview mode on, previewModeToggled also
  // checks real-time mode, and the next line then applies the stored option.
  m_pPreviewModeButton->setChecked(options->previewMode.load());
  m_pRealtimeModeButton->setChecked(options->realtimeMode.load());
  // Must follow the two lines above, because a change of the real-time button disables refresh on
  // its way.
  m_pRefreshButton->setEnabled(!options->realtimeMode.load());
  m_pFitToScreenButton->setChecked(false);
  m_pDisplayQualityButton->setChecked(true);
  m_pDisplayQualityButton->show();
  if (m_pDisplayQualityAction != nullptr) m_pDisplayQualityAction->setVisible(true);
  // Neither this switch nor the luminance map below reacts to setChecked, since their slots hang
  // on clicked; the engine settings are therefore written directly.
  MP_UI_SetDisplayQuality(1);
  hideShowLimitsButton();
  m_pLuminanceMapButton->setChecked(false);
  MP_UI_SetShowHeatmap(0);
  showLuminanceMapButton();
  updateModeIcons();
}

void HDRImagePreview::setPreviewModeButtonVisible(bool visible) {
  m_pPreviewModeButton->setVisible(visible);
  if (m_pPreviewModeAction != nullptr) m_pPreviewModeAction->setVisible(visible);
}

void HDRImagePreview::showShowLimitsButton() {
  m_pShowLimitsButton->show();
  if (m_pShowLimitsAction != nullptr) m_pShowLimitsAction->setVisible(true);
}

void HDRImagePreview::hideShowLimitsButton() {
  // Unchecked and cleared in the engine before it disappears, so a display that can no longer be
  // switched off does not stay on. No signal is emitted and no repaint is requested here.
  m_pShowLimitsButton->setChecked(false);
  MP_UI_SetShowLimits(0);
  m_pShowLimitsButton->hide();
  if (m_pShowLimitsAction != nullptr) m_pShowLimitsAction->setVisible(false);
}

void HDRImagePreview::showLuminanceMapButton() {
  m_pLuminanceMapButton->show();
  if (m_pLuminanceMapAction != nullptr) m_pLuminanceMapAction->setVisible(true);
}

void HDRImagePreview::hideLuminanceMapButton() {
  // The same steps as for the limits button: the engine's flag must not outlive the visible
  // switch.
  m_pLuminanceMapButton->setChecked(false);
  MP_UI_SetShowHeatmap(0);
  m_pLuminanceMapButton->hide();
  if (m_pLuminanceMapAction != nullptr) m_pLuminanceMapAction->setVisible(false);
}

// Relative positions rather than the numbers shown: for the weight slider, 0 is the zero end and 1
// the full end, as the two weight buttons set them.
float HDRImagePreview::getWeightSliderValue() const { return m_pWeightSlider->valueRel(); }
float HDRImagePreview::getBrushOpacityValue() const { return m_pBrushOpacitySlider->valueRel(); }
float HDRImagePreview::getBrushSizeValue() const { return m_pBrushSlider->valueRel(); }

// ---------------------------------------------------------------------------
// Image and frame

void HDRImagePreview::setImage(const QPixmap &pixmap) {
  // Size and scroll position are noted before the new pixmap arrives, for the comparison at the
  // end.
  const QSize before = m_pPreviewLabel->size();
  const int horizontal = m_pScrollArea->horizontalScrollBar()->value();
  const int vertical = m_pScrollArea->verticalScrollBar()->value();
  m_iImageWidth = pixmap.width();
  m_iImageHeight = pixmap.height();
  m_pPreviewLabel->setPixmap(pixmap);
  // Taken over with each picture, so that the frame style built next uses the border colour in
  // force now.
  for (int i = 0; i < 3; ++i) m_FrameColor[i] = IExposure::BorderColor[i];
  updateFrameColor(m_bAmbient);
  resizeLabel(false);
  // A new picture that gives the label the same size, such as a recalculated result at unchanged
  // zoom, keeps the visible section. With another size the old positions would point somewhere
  // else.
  if (m_pPreviewLabel->size() == before) {
    m_pScrollArea->horizontalScrollBar()->setValue(horizontal);
    m_pScrollArea->verticalScrollBar()->setValue(vertical);
  }
  m_bHistogramFit = false;
}

void HDRImagePreview::clearImage() {
  m_pPreviewLabel->clear();
  // Clearing a label does not resize it; without this it would keep the extent of the old picture.
  m_pPreviewLabel->resize(m_pPreviewLabel->sizeHint());
  // Back to the defaults set when the bars were built, 100 % zoom here and weight 0 below.
  m_pZoomSlider->resetToDefault();
  m_pFitToScreenButton->setChecked(false);
  m_pWeightSlider->resetToDefault();
  clearStatusBar();
  showStatusNote(QString());
}

void HDRImagePreview::updateFrameColor(bool ambient) {
  // Remembered because setImage calls this again with the same mode when the colour may have
  // changed.
  m_bAmbient = ambient;
  QString sheet =
      ambient ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                    .arg(m_FrameColor[0])
                    .arg(m_FrameColor[1])
                    .arg(m_FrameColor[2])
              : QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
  // The colour numbers are filled in by now, for example rgb(40, 40, 40); the #STYLE_ names are
  // left for ResolveStyle to replace.
  m_pScrollArea->setStyleSheet(GUI::ResolveStyle(sheet));
}

// ---------------------------------------------------------------------------
// Display switches and commands

void HDRImagePreview::updateDisplayQuality() {
  // Written before the repaint, which draws at once and not on a later event.
  MP_UI_SetDisplayQuality(m_pDisplayQualityButton->isChecked() ? 1 : 0);
  m_pPreviewLabel->repaint();
}

void HDRImagePreview::updateShowLimits() {
  const bool on = m_pShowLimitsButton->isChecked();
  // The engine is set before the host and the listeners of the signal are told, so they find the
  // new state.
  MP_UI_SetShowLimits(on ? 1 : 0);
  // The host hears of switching on, not of switching off; the signal goes out in both cases.
  if (on) {
    if (PreviewHost *window = host())
      window->displaySwitchedOn(QStringLiteral("m_iBorderPixelViewed"), QStringLiteral("0303_BorderPixel"));
  }
  emit showLimitsClicked();
}

void HDRImagePreview::updateShowHeatmap() {
  const bool on = m_pLuminanceMapButton->isChecked();
  // Same order as in updateShowLimits: engine, host when switched on, then the signal.
  MP_UI_SetShowHeatmap(on ? 1 : 0);
  if (on) {
    if (PreviewHost *window = host())
      window->displaySwitchedOn(QStringLiteral("m_iLuminanceMapViewed"), QStringLiteral("0302_LuminanceMap"));
  }
  emit showHeatmapClicked();
}

// The slot name is looked up at the time of the click, so a main window without the command
// ignores it.
void HDRImagePreview::updateMirror() { invokeIfPresent(m_pMainWindow, "Mirror"); }
void HDRImagePreview::updateFlip() { invokeIfPresent(m_pMainWindow, "Flip"); }
void HDRImagePreview::updateRotateLeft() { invokeIfPresent(m_pMainWindow, "RotateLeft"); }
void HDRImagePreview::updateRotateRight() { invokeIfPresent(m_pMainWindow, "RotateRight"); }
void HDRImagePreview::updateAlignScroll() { emit alignScrollClicked(); }
void HDRImagePreview::updateAlignRotate() { emit alignRotateClicked(); }
void HDRImagePreview::updateAlignZoom() { emit alignZoomClicked(); }
void HDRImagePreview::updateAlignDetail() {}
void HDRImagePreview::updateAlignMikro() { emit alignMikroClicked(); }

void HDRImagePreview::weightZeroClicked() {
  // Moved before the signal, so a listener that calls getWeightSliderValue reads the new position.
  m_pWeightSlider->setValueRel(0.0f);
  emit weightSliderUpdated();
}

void HDRImagePreview::weightFullClicked() {
  m_pWeightSlider->setValueRel(1.0f);
  emit weightSliderUpdated();
}

void HDRImagePreview::brushTypeIndexChanged() {
  const QVariant type = m_pBrushTypeComboBox->currentData();
  // The separator carries no data and gives an invalid value, which leaves the engine's brush type
  // as it was.
  if (type.isValid()) MP_UI_SetBrushType(type.toInt());
}

// This and the next two pass the change on without a value; listeners fetch it with the matching
// getter.
void HDRImagePreview::weightSliderValueUpdated() { emit weightSliderUpdated(); }
void HDRImagePreview::brushOpacitySliderValueUpdated() { emit brushOpacitySliderUpdated(); }
void HDRImagePreview::brushSliderValueUpdated() { emit brushSliderUpdated(); }


// Shows either the commands or their placeholder, so the bar keeps roughly its width. In a tool
// bar the work is done through the actions.
void HDRImagePreview::additionalButtonToggled(bool checked) {
  for (QAction *action : m_AdditionalActions) action->setVisible(checked);
  if (m_pAdditionalSpacerAction != nullptr) m_pAdditionalSpacerAction->setVisible(!checked);
  // The group exists in row mode only; there the action list is empty and the two widgets are
  // switched directly.
  if (m_pAdditionalGroup != nullptr) {
    m_pAdditionalGroup->setVisible(checked);
    m_pAdditionalSpacer->setVisible(!checked);
  }
}
