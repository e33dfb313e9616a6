/*
 * Runs one dialog around a single crop record, m_Data, which the crop view and the scale-and-save
 * dialog hold by pointer, while the control bars are filled from it. Show prepares the mode and
 * blocks in the dialog; showEvent then takes in the current image, puts back the earlier crop and
 * starts the first update. From there the view and two of the bars send update flags, and Update
 * renders the picture, then refreshes bars and status from the selection. While the dialog runs,
 * the live crop is in the view's selection, and only after it closes does Show copy the relative
 * edges into m_Data. m_Committed is a second record that carries scale settings from a plain
 * acceptance to the next opening.
 */
#include "modules/crop/crop_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtCore/QSignalMapper>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/display/letterbox_views.h"
#include "kit/combo_box.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"
#include "kit/style_sheets.h"
#include "modules/crop/crop_bottom_controls.h"
#include "modules/crop/crop_label.h"
#include "modules/crop/crop_subtitle.h"
#include "modules/crop/crop_subtitle_controls.h"
#include "modules/crop/crop_top_controls.h"
#include "modules/crop/scale_and_save_window.h"
#include "modules/module_host.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"

// The icons of the control bars; outside any namespace, as Qt asks.
static void InitCropWindowResources() { Q_INIT_RESOURCE(crop_icons); }

namespace {

// The #STYLE_ names are placeholders that GUI::ResolveStyle replaces, so the text has to pass
// through it before it reaches a widget.
const char kStatusSheet[] =
    "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; "
    "border-color: #STYLE_BORDERCOLOR; }";
const char kSeparatorSheet[] = "background-color: #STYLE_BORDERCOLOR;";
constexpr int kInitialStatusWidth = 300;

QString ToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QString YesNo(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

// The current image of the main window; null and 0 x 0 without a host.
const unsigned short *CurrentImage(int &width, int &height) {
  width = height = 0;
  ModuleHost *host = CurrentModuleHost();
  return host != nullptr ? host->currentImage(width, height) : nullptr;
}

// w x h / 1,000,000 with 2 decimals, or 3, or 4 where fewer give 0.
float Megapixels(int width, int height) {
  // The product is formed in double, since two large int sides could overflow an int.
  const float mp = static_cast<float>(static_cast<double>(width) * height / 1e6);
  // 1920 x 1080 gives 2.07 at once. 60 x 50 is 0.003, which is 0 at two decimals and so is
  // returned with three; 20 x 20 is 0.0004 and falls through to four.
  for (unsigned decimals : {2u, 3u}) {
    const float rounded = Helper::RoundToDecimals(mp, decimals);
    if (rounded != 0.0f) return rounded;
  }
  return Helper::RoundToDecimals(mp, 4);
}

}  // namespace

CCropWindow::CCropWindow(QWidget *parent) : GUI::CDialog(parent) {
  InitCropWindowResources();
  GUI::InitIconTheme();
  const QRect screen = Helper::ScreenGeometry();
  m_iWidth = static_cast<int>(screen.width() * 0.8);
  m_iHeight = static_cast<int>(screen.height() * 0.8);
  m_iUnit = CropHandleUnit(screen.width());
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (m_iWidth > 0 && m_iHeight > 0) setFixedSize(m_iWidth, m_iHeight);

  auto *layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  m_pTop = new CCropTopControls(this);
  connect(m_pTop, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
  layout->addWidget(m_pTop);

  auto *inner = new QVBoxLayout();
  inner->setSpacing(2);
  // The view works on this window's own m_Data, so a setting written here needs no passing on; the
  // record must outlive the label, which it does as a member.
  m_pLabel = new CCropLabel(&m_Data, m_iUnit, this);
  m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  connect(m_pLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
  inner->addWidget(m_pLabel);

  auto *statusRow = new QHBoxLayout();
  statusRow->setContentsMargins(0, 0, 0, 8);
  // Stands in the line until RefreshStatus first gets a crop size from the host.
  m_pStatus = new QLabel(QStringLiteral("___EMPTY___"), this);
  m_pStatus->setObjectName(QStringLiteral("StatusLabel"));
  m_pStatus->setToolTip(ToolTip(tr("tooltip Crop Window Image Crop Size")));
  m_pStatus->setStyleSheet(GUI::ResolveStyle(QString::fromLatin1(kStatusSheet)));
  m_pStatus->setFixedWidth(kInitialStatusWidth);
  m_pStatus->setAlignment(Qt::AlignCenter);
  statusRow->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  statusRow->addWidget(m_pStatus);
  statusRow->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  inner->addLayout(statusRow);

  m_pSeparator = new QWidget(this);
  m_pSeparator->setMinimumHeight(1);
  m_pSeparator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pSeparator->setAttribute(Qt::WA_StyledBackground);
  inner->addWidget(m_pSeparator);
  layout->addLayout(inner);

  m_pSubtitle = new CCropSubtitleControls(this);
  connect(m_pSubtitle, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
  layout->addWidget(m_pSubtitle);

  m_pBottom = new CCropBottomControls(this);
  layout->addWidget(m_pBottom);

  m_pScaleWindow = new CScaleAndSaveWindow(&m_Data, this);
  m_pScaleWindow->setObjectName(QStringLiteral("scale_save_window"));
  m_bScaleSaveAccepted = false;
  m_Committed.Reset();
  // Comes last because it uses the view, the top and subtitle bars and the scale dialog, all of
  // which must exist by now. With creation set it returns before asking for an image.
  Reset(true, true);
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::SaveProject(QSettings &, const QString &) {}
void CCropWindow::LoadProject(QSettings &, const QString &) {}

void CCropWindow::paintSubtitle(QPainter &painter, const SCropData &data) { PaintCropSubtitleOnDevice(painter, data); }

// Builds a fresh record field by field, so whatever is not copied keeps the default of SCropData.
// In mode 1 that covers subtitle and scaling; in both modes it covers scale, scalePreset and the
// last sizes, which are only this window's memory. The cropUsed argument decides bCropUsed, not
// the flag in from.
SCropData CCropWindow::ResultData(bool cropUsed, const SCropData &from) const {
  SCropData out;
  out.bCropUsed = cropUsed ? 1 : 0;
  out.left.value = from.left.value;
  out.top.value = from.top.value;
  out.right.value = from.right.value;
  out.bottom.value = from.bottom.value;
  out.aspect = from.aspect;
  out.helperRatio = from.helperRatio;
  out.centerMarking = from.centerMarking;
  out.centerCrop = from.centerCrop;
  out.helperFlipX = from.helperFlipX;
  out.helperFlipY = from.helperFlipY;
  out.helperType = from.helperType;
  out.aspectRatio = from.aspectRatio;
  if (m_iMode == 0) {
    out.subtitlePosition = from.subtitlePosition;
    out.textBackground = from.textBackground;
    out.scaleUsed = from.scaleUsed;
    out.sourceWidth = from.sourceWidth;
    out.sourceHeight = from.sourceHeight;
    out.targetWidth = from.targetWidth;
    out.targetHeight = from.targetHeight;
    out.subtitleSize = from.subtitleSize;
    out.text = from.text;
    out.font = from.font;
  }
  return out;
}

SCropResult CCropWindow::Show(int mode) {
  SCropResult result;
  // Status 1 stands for not accepted and is returned with default data unless the dialog ends in
  // eACCEPTED.
  result.status = 1;
  m_iMode = mode;
  m_pLabel->SetMode(mode);
  if (mode == 0)
    setWindowTitle(tr("Crop Window Title"));
  else if (mode == 1)
    setWindowTitle(tr("Crop Window Exposure Series Title"));
  else
    setWindowTitle(QStringLiteral("___UNKNOWN___"));
  m_pBottom->ShowMode(mode);
  m_pSeparator->setVisible(mode == 0);
  m_pSubtitle->setVisible(mode == 0);

  GUI::LogLine(QStringLiteral("CCropWindow::Show(): %1 Aspect presets found.").arg(CAspectRatio::kCount));
  // Installed on the application, so eventFilter sees the key presses of every widget while the
  // dialog runs; it is removed again before Show returns.
  qApp->installEventFilter(this);

  // A scaling chosen at an earlier opening comes back.
  if (m_Committed.scaleUsed) {
    // The source size has to come back together with the scaling: RefreshStatus compares it with
    // the crop's size and would start the scale settings over if they differed.
    m_Data.scaleUsed = m_Committed.scaleUsed;
    m_Data.scale = m_Committed.scale;
    m_Data.scalePreset = m_Committed.scalePreset;
    m_Data.sourceWidth = m_Committed.sourceWidth;
    m_Data.sourceHeight = m_Committed.sourceHeight;
    m_Data.targetWidth = m_Committed.targetWidth;
    m_Data.targetHeight = m_Committed.targetHeight;
    m_Data.lastWidth = m_Committed.lastWidth;
    m_Data.lastHeight = m_Committed.lastHeight;
  }

  // Blocks until the dialog closes; showEvent, with its Reset and first rendering, runs inside
  // this call.
  const EShowResult shown = GUI::CDialog::Show();

  // The crop chosen so far is kept whatever the dialog's result. A view
  // brought back to its starting rectangle (by the aspect reset) is no crop:
  // the crop of an earlier opening must not come back with it.
  const CCropSelection &selection = m_pLabel->Selection();
  // With an unchanged selection and an empty image rectangle no view was laid out, so the edges in
  // m_Data stay as they were.
  if (selection.IsChanged() || !selection.rectImage.IsEmpty()) {
    const SUnitRectF rel = selection.GetRelativeCrop();
    m_Data.bCropUsed = selection.IsChanged() ? 1 : 0;
    m_Data.left.value = rel.topLeft.x.value;
    m_Data.top.value = rel.topLeft.y.value;
    m_Data.right.value = rel.bottomRight.x.value;
    m_Data.bottom.value = rel.bottomRight.y.value;
  }
  if (shown == eACCEPTED) {
    result.status = 0;
    // Taken after the edges were written above, as the result is copied from m_Data.
    result.data = ResultData(m_Data.bCropUsed != 0, m_Data);
    if (result.data.bCropUsed != 0) GUI::LogLine(QStringLiteral("CCropWindow::Show() -> Crop is used..."));
    if (result.data.scaleUsed) GUI::LogLine(QStringLiteral("CCropWindow::Show() -> Scale is used..."));
    m_bScaleSaveAccepted = false;
  }
  qApp->removeEventFilter(this);
  return result;
}

// Both ways of accepting end here. After scale-and-save the flag is set, the block is skipped and
// the scaling stays in m_Data for the result; a plain acceptance clears it there first.
void CCropWindow::OnAccept() {
  if (!m_bScaleSaveAccepted) {
    // A plain acceptance never scales; the committed data remembers the
    // scale settings for the next opening.
    m_Committed = m_Data;
    m_Data.scaleUsed = false;
    m_Data.scale = 1.0f;
    m_Data.scalePreset = -1;
    // No crop has the size -1, so unless Show restores a committed scaling, the next status
    // refresh finds a new size and sets up the scale dialog afresh.
    m_Data.sourceWidth = m_Data.sourceHeight = -1;
    m_Data.targetWidth = m_Data.targetHeight = -1;
    m_Data.lastWidth = m_Data.lastHeight = -1;
  }
  accept();
}

void CCropWindow::OnReject() { reject(); }

void CCropWindow::OnScaleAndSave() {
  GUI::LogLine(QStringLiteral("CCropWindow::OnScaleAndSave()"));
  // The crop window takes no input while the scale-and-save dialog runs.
  // That dialog is a window of its own and stays enabled, though disabling
  // its parent would disable it too.
  setEnabled(false);
  m_pScaleWindow->setEnabled(true);
  const EShowResult shown = m_pScaleWindow->Show();
  setEnabled(true);
  if (shown != eACCEPTED) {
    GUI::LogLine(QStringLiteral("CCropWindow::OnScaleAndSave() -> Rejected."));
    return;
  }
  GUI::LogLine(QStringLiteral("CCropWindow::OnScaleAndSave() -> Accepted."));
  // Must be set before OnAccept, which would otherwise clear the scaling just chosen.
  m_bScaleSaveAccepted = true;
  OnAccept();
}

void CCropWindow::CloseAll() {
  m_pScaleWindow->CloseControlled();
  CloseControlled();
}

void CCropWindow::OnResetClicked() {
  Reset(true, false);
  // Reset changes data and widgets but does not render, so the update has to follow.
  Update(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

void CCropWindow::Reset(bool resetData, bool creation) {
  GUI::LogLine(QStringLiteral("CCropWindow::Reset() - Window mode: %1 - Reset data: %2 - Creation: %3")
                   .arg(m_iMode)
                   .arg(YesNo(resetData), YesNo(creation)));
  if (resetData) {
    m_Data.Reset();
    m_pLabel->ResetView();
    m_pSubtitle->SetFromData(m_Data);
    GUI::SetChecked(m_pTop->HelperButton(CCropTopControls::eHELPER_NONE), true, true);
    for (GUI::CPushButton *button :
         {m_pTop->CenterMarkingButton(), m_pTop->CenterCropButton(), m_pTop->FlipXButton(), m_pTop->FlipYButton()})
      GUI::SetChecked(button, false, true);
    m_pScaleWindow->Reset();
  }
  if (creation) return;

  int w = 0, h = 0;
  CurrentImage(w, h);
  CAspectRatio &record = m_Data.aspectRatio;
  // The image size goes in before the ratio is selected again, because the image preset depends on
  // it.
  record.SetImageSize(w, h);
  // The image's own ratio follows the image: another image since the last
  // opening must not be cropped to the old one's ratio.
  if (record.eRatio == CAspectRatio::eIMAGE) {
    record.SetRatio(CAspectRatio::eIMAGE);
    m_Data.aspect = record.fValueA / record.fValueB;
  }
  // With a unit of 3 the limit is 3 * 24 + 8 = 80: an image 79 pixels wide or high cannot be
  // cropped. Without a host the size is 0 x 0, which disables cropping too.
  const int smallest = m_iUnit * 24 + 8;
  m_pLabel->Selection().bEnabled = w >= smallest && h >= smallest;
  m_pTop->SetUpAspectRatios();
}

void CCropWindow::SetAspect(CAspectRatio::ERatios ratio) {
  GUI::LogLine(QStringLiteral("CCropWindow::SetAspect(): %1").arg(static_cast<int>(ratio)));
  if (ratio < CAspectRatio::eFREE || ratio > CAspectRatio::eLAST) return;
  CAspectRatio &record = m_Data.aspectRatio;
  record.SetRatio(ratio);
  // An aspect of -1 means free. With sides 16 and 9 the record yields about 1.778; the test for
  // positive sides also keeps the division from a zero divisor.
  m_Data.aspect = record.eRatio != CAspectRatio::eFREE && record.fValueA > 0.0f && record.fValueB > 0.0f
                      ? record.fValueA / record.fValueB
                      : -1.0f;
  // Follows the change of m_Data, which the view shares, and precedes the update that draws the
  // view again.
  m_pLabel->ResetView();
  Update(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

void CCropWindow::SetAspect(float valueA, float valueB) {
  GUI::LogLine(QStringLiteral("CCropWindow::SetAspect(): %1 / %2").arg(valueA).arg(valueB));
  CAspectRatio &record = m_Data.aspectRatio;
  record.Set(valueA, valueB, record.eRatio);
  // The preset is kept, so under the free preset the sides are stored but the aspect stays -1.
  m_Data.aspect = record.eRatio != CAspectRatio::eFREE ? record.fValueA / record.fValueB : -1.0f;
  m_pLabel->ResetView();
  // Leaves out eCROP_UPDATE_FOCUS_OUT, so a user typing in a value box keeps the focus there.
  Update(eCROP_UPDATE_REFRESH_BARS);
}

void CCropWindow::OnUpdate(quint32 flags) { Update(flags); }

// The order matters: rendering may give an empty selection its view area, and the bars and the
// status line then read that selection.
void CCropWindow::Update(quint32 flags) {
  // Qt sets this attribute before it sends the show event, so the update in showEvent already
  // renders.
  if (testAttribute(Qt::WA_WState_Visible)) RenderView();
  if ((flags & eCROP_UPDATE_REFRESH_BARS) != 0) {
    RefreshTopControls((flags & eCROP_UPDATE_FOCUS_OUT) != 0);
    RefreshBottomControls();
  }
  RefreshStatus();
}

// Draws in two passes into one buffer. The first takes the whole image, 0 to 1 in both directions,
// and reports where it lies in the view; the second draws with the current crop. Any failure
// leaves the label's previous picture in place.
void CCropWindow::RenderView() {
  int w = 0, h = 0;
  const unsigned short *image = CurrentImage(w, h);
  if (image == nullptr || w <= 0 || h <= 0) return;
  // The picture is 4 units smaller than the label in each direction: with unit 3, a label 1000
  // pixels wide gets a picture of 988.
  const int viewWidth = m_pLabel->width() - 4 * m_iUnit;
  const int viewHeight = m_pLabel->height() - 4 * m_iUnit;
  if (viewWidth <= 0 || viewHeight <= 0) return;
  m_ViewBuffer.tCreate(static_cast<quint32>(viewWidth) * static_cast<quint32>(viewHeight),
                       Helper::CGrowingBufferBase::eCP_ON_CREATE);
  quint32 *view = m_ViewBuffer.HandleClearPolicy();
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  if (MP_UI_DrawCropView(viewWidth, viewHeight, view, w, h, image, 0.0f, 0.0f, 1.0f, 1.0f, &left, &top, &right,
                         &bottom) == 0)
    return;
  CCropSelection &selection = m_pLabel->Selection();
  // Only an empty selection takes the reported area; doing this on every rendering would overwrite
  // the crop the user has drawn.
  if (selection.rectImage.IsEmpty()) {
    SUnitRectF area;
    area.Set(left, top, right, bottom);
    m_pLabel->SetViewArea(area);
  }
  // Comes after the view area is set, since the handles are placed on the selection's rectangles.
  selection.LayoutHandles();
  const SUnitRectF crop = selection.GetRelativeCrop();
  if (MP_UI_DrawCropView(viewWidth, viewHeight, view, w, h, image, crop.topLeft.x.value, crop.topLeft.y.value,
                         crop.bottomRight.x.value, crop.bottomRight.y.value, nullptr, nullptr, nullptr,
                         nullptr) == 0)
    return;
  // One quint32 per pixel gives a row of viewWidth * 4 bytes. QImage borrows m_ViewBuffer without
  // copying, so it must not outlive this call or a new tCreate; the label receives a pixmap made
  // from it.
  const QImage picture(reinterpret_cast<const uchar *>(view), viewWidth, viewHeight, viewWidth * 4,
                       QImage::Format_ARGB32);
  m_pLabel->setPixmap(QPixmap::fromImage(picture));
  update();
}

void CCropWindow::RefreshTopControls(bool focusOut) {
  const CCropSelection &selection = m_pLabel->Selection();
  const bool enabled = selection.bEnabled;
  // Compared after ToRect rather than as floats, so tiny differences from calculation do not count
  // as a changed crop.
  const bool atStart = !selection.rectImage.IsEmpty() && selection.rectCrop.ToRect() == selection.rectInitial.ToRect();
  m_pTop->AspectBox()->setEnabled(enabled);
  m_pTop->AspectResetButton()->setEnabled(enabled && !atStart);

  const CAspectRatio &record = m_Data.aspectRatio;
  // Free has no sides and the image preset takes them from the image, so in both cases the boxes
  // are locked and show dashes.
  const bool ownSides = record.eRatio != CAspectRatio::eFREE && record.eRatio != CAspectRatio::eIMAGE;
  for (GUI::CDoubleSpinBox *box : {m_pTop->ValueBoxA(), m_pTop->ValueBoxB()}) {
    // Without the blocker, setValue would report a value change as if the user had typed it.
    const QSignalBlocker blocker(box);
    box->setAlignment(ownSides ? Qt::AlignRight : Qt::AlignCenter);
    // Qt shows the special text only while the box is at its minimum, which is why the locked case
    // sets the minimum below. An empty text makes the minimum appear as an ordinary number.
    box->setSpecialValueText(ownSides ? QString() : QStringLiteral("----"));
    box->setValue(ownSides ? (box == m_pTop->ValueBoxA() ? record.fValueA : record.fValueB) : box->minimum());
    box->setEnabled(ownSides);
  }
  m_pTop->ValueSeparator()->setEnabled(ownSides);
  m_pTop->FlipXButton()->setEnabled(m_Data.helperType == 2);
  m_pTop->FlipYButton()->setEnabled(m_Data.helperType == 2);
  if (focusOut && enabled && (m_pTop->ValueBoxA()->hasFocus() || m_pTop->ValueBoxB()->hasFocus()))
    m_pTop->AspectBox()->setFocus();
}

void CCropWindow::RefreshBottomControls() {
  QPushButton *accept = m_pBottom->AcceptButton(m_iMode);
  if (m_iMode == 0) {
    if (accept != nullptr) accept->setEnabled(true);
    m_pBottom->ScaleAndSaveButton()->setVisible(true);
  } else {
    // In mode 1 the crop is the only outcome, so accepting needs a changed selection; mode 0 can
    // also be accepted without one.
    if (accept != nullptr) accept->setEnabled(m_pLabel->Selection().IsChanged());
    m_pBottom->ScaleAndSaveButton()->setVisible(false);
  }
}

void CCropWindow::RefreshStatus() {
  const QString sheet = GUI::ResolveStyle(QString::fromLatin1(kStatusSheet));
  // Resolved on each refresh so that a change of style is picked up, but applied only when
  // different, because setting a sheet makes Qt restyle the widget.
  if (sheet != m_pStatus->styleSheet()) m_pStatus->setStyleSheet(sheet);
  if (!m_pSeparator->isHidden()) {
    const QString line = GUI::ResolveStyle(QString::fromLatin1(kSeparatorSheet));
    if (line != m_pSeparator->styleSheet()) m_pSeparator->setStyleSheet(line);
  }

  const CCropSelection &selection = m_pLabel->Selection();
  const bool atStart = !selection.rectImage.IsEmpty() && selection.rectCrop.ToRect() == selection.rectInitial.ToRect();
  // Goes on for the starting rectangle or a changed crop; otherwise the old text stays.
  if (!atStart && !selection.IsChanged()) return;

  ModuleHost *host = CurrentModuleHost();
  if (host == nullptr) return;
  // Asks the host for the size as if the crop on screen were already accepted. The edges go into
  // this copy, and m_Data keeps its own until Show ends.
  SCropData wouldBe = ResultData(true, m_Data);
  const SUnitRectF rel = selection.GetRelativeCrop();
  wouldBe.left.value = rel.topLeft.x.value;
  wouldBe.top.value = rel.topLeft.y.value;
  wouldBe.right.value = rel.bottomRight.x.value;
  wouldBe.bottom.value = rel.bottomRight.y.value;
  int w = 0, h = 0;
  if (!host->cropSizeForSeries(wouldBe, w, h)) return;

  const QString text = tr("%1 x %2  Pixel  (%3 Megapixel)")
                           .arg(w)
                           .arg(h)
                           .arg(QString::number(static_cast<double>(Megapixels(w, h)), 'g'));
  m_pStatus->setText(text);
  // Room for one and a half times the text, at most nine tenths of the window. A text 300 pixels
  // wide asks for 450; in a window of 1536 the limit is 1382.
  const int needed = std::min(static_cast<int>(std::lround(1.5 * fontMetrics().horizontalAdvance(text))),
                              static_cast<int>(std::lround(0.9 * width())));
  // The line only grows, so it does not change width back and forth while the crop is dragged.
  if (m_pStatus->width() < needed) m_pStatus->setFixedWidth(needed);

  // A new crop size starts the scale-and-save settings over.
  if (w != m_Data.sourceWidth || h != m_Data.sourceHeight) {
    m_pScaleWindow->Reset();
    // The target starts equal to the source, that is unscaled. Both are written after the scale
    // dialog's Reset and before UpdatePresets, because that dialog works on the same record.
    m_Data.sourceWidth = m_Data.targetWidth = w;
    m_Data.sourceHeight = m_Data.targetHeight = h;
    m_pScaleWindow->UpdatePresets();
  }
}

void CCropWindow::SetupShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  settings->setGroup(QStringLiteral("CropWindow"));
  // A child of the label, so it is deleted with it.
  auto *mapper = new QSignalMapper(m_pLabel);
  connect(mapper, &QSignalMapper::mappedInt, m_pLabel, &CCropLabel::OnMoveSelection);
  const QString actions[4] = {QStringLiteral("moveLeft"), QStringLiteral("moveRight"), QStringLiteral("moveUp"),
                              QStringLiteral("moveDown")};
  for (int variant = 0; variant < 3; ++variant) {
    for (int i = 0; i < 4; ++i) {
      QShortcut *shortcut = settings->createShortcut(m_pLabel, actions[i], variant);
      // A missing shortcut is skipped without shifting the others, as each number comes from the
      // loop counters.
      if (shortcut == nullptr) continue;
      // Holding the key down moves the selection once, not repeatedly.
      shortcut->setAutoRepeat(false);
      // The number packs variant and direction: moveUp (2) in variant 1 becomes 4 * 1 + 2 = 6.
      // OnMoveSelection receives it, so the order of the actions array must not change.
      mapper->setMapping(shortcut, 4 * variant + i);
      connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
    }
  }
}

void CCropWindow::showEvent(QShowEvent *event) {
  setFocus();
  // Keeps the settings but takes the current image's size, which may have changed since the last
  // opening. This also decides whether cropping is enabled, which the refresh below reads.
  Reset(false, false);
  m_pTop->SetFromData(m_Data);
  // The previous crop comes back; an unused one starts from the starting rectangle.
  if (m_Data.bCropUsed != 0) {
    SUnitRectF rel;
    rel.Set(m_Data.left.value, m_Data.top.value, m_Data.right.value, m_Data.bottom.value);
    // The edges are relative to the image and not view pixels; they are set before the update so
    // that the first picture shows them.
    m_pLabel->Selection().SetRelativeCrop(rel);
  }
  if (m_iMode == 0) m_pSubtitle->SetFromData(m_Data);
  m_pTop->SetUpAspectRatios();
  Update(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
  GUI::CDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent *event) {
  // Drops the picture while the window is hidden; the next showEvent renders a new one.
  m_pLabel->setPixmap(QPixmap());
  GUI::CDialog::hideEvent(event);
}

bool CCropWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Swallows Enter for the whole application while the dialog runs, as QDialog would otherwise
    // press its default button, for instance after a number is typed in a value box.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return GUI::CDialog::eventFilter(watched, event);
}
