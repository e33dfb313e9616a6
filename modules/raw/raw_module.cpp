#include "modules/raw/raw_module.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtGui/QShortcut>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "app/services/helper_services.h"
#include "gui/kit/kit_log.h"
#include "gui/kit/push_buttons.h"
#include "gui/kit/screen_scale.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_group_data.h"
#include "app/services/global_options.h"
#include "modules/raw/raw_module_controls.h"
#include "modules/raw/raw_module_exposures.h"
#include "modules/raw/raw_module_image.h"
#include "modules/raw/raw_module_selector.h"
#include "modules/raw/raw_value_descs.h"
#include "modules/viewers/shortcut_settings.h"

namespace {

CRawModule *s_pModule = nullptr;

QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

CRawModule *CRawModule::Instance() { return s_pModule; }

CRawModule::CRawModule(QWidget *parent) : GUI::CDialog(parent) {
  s_pModule = this;
  const QRect screen = Helper::ScreenGeometry();
  m_iFixedWidth = static_cast<int>(0.9f * static_cast<float>(screen.width()));
  m_iFixedHeight = static_cast<int>(0.9f * static_cast<float>(screen.height()));
  setWindowTitle(tr("Raw Adjust Window"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (m_iFixedWidth > 0 && m_iFixedHeight > 0) setFixedSize(m_iFixedWidth, m_iFixedHeight);

  auto *mainLayout = new QVBoxLayout(this);
  auto *columns = new QHBoxLayout();
  mainLayout->addLayout(columns);
  auto *middle = new QVBoxLayout();
  auto *right = new QVBoxLayout();
  m_pExposures = new CRawModuleExposureSeries(this);
  columns->addWidget(m_pExposures, 0);
  connect(m_pExposures, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
  columns->addLayout(middle, 1);
  columns->addLayout(right, 0);

  m_pValues = new CRawModuleValueContainer(this);
  SetUpDefaultData();

  m_pImage = new CRawModuleImage(this);
  middle->addWidget(m_pImage);
  connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);

  m_pGroupData = new CRawModuleGroupData(this, *m_pValues, m_DefaultData);
  m_pSelector = new CRawModuleSelector(this);
  right->addWidget(m_pSelector);
  m_pControls = new CRawModuleControls(this);
  right->addWidget(m_pControls);
  connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
  connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
  connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
  connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
  connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
  connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
  connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
  connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);

  m_pLowerControls = new CRawModuleLowerControls(this);
  right->addWidget(m_pLowerControls);

  Clear();
}

CRawModule::~CRawModule() {
  // The preview and the strip first: a development still running is waited
  // for and its busy phase ended before the rest goes.
  delete m_pImage;
  m_pImage = nullptr;
  delete m_pExposures;
  m_pExposures = nullptr;
  if (m_bBusy) EndBusy();
  if (s_pModule == this) s_pModule = nullptr;
}

GUI::CPushButton *CRawModule::ApplyButton() const { return m_pLowerControls->ApplyButton(); }
GUI::CPushButton *CRawModule::CloseButton() const { return m_pLowerControls->CloseButton(); }

CExposureSeries *CRawModule::CurrentSeries() const { return m_SeriesSource ? m_SeriesSource() : nullptr; }

int CRawModule::SelectedSeriesIndex() const {
  CRawModuleExposure *box = m_pExposures != nullptr ? m_pExposures->Box(m_pExposures->SelectedIndex()) : nullptr;
  return box != nullptr ? box->SeriesIndex() : -1;
}

void CRawModule::DrawHistogram(const SRawModuleBufferRef &) {}

int CRawModule::SeriesShorterSide() const {
  const CExposureSeries *series = CurrentSeries();
  if (series == nullptr) return -1;
  return std::min(series->Width, series->Height);
}

void CRawModule::SetUpDefaultData() {
  m_DefaultData = m_pValues->DefaultData();
  GUI::LogLine(QStringLiteral("CRawModule::SetUpDefaultData()"));
}

void CRawModule::CopyValueBlock(SRawModuleData *destination, const SRawModuleData &source) const {
  std::memcpy(static_cast<void *>(destination), static_cast<const void *>(&source), kRawModuleValueBlockSize);
}

void CRawModule::SetProtectSettings(int effect, bool show, float soften) {
  m_iProtectEffect = effect;
  m_bProtectShow = show;
  m_fProtectSoften = soften;
}

void CRawModule::Clear() {
  GUI::LogLine(QStringLiteral("CRawModule::Clear()"));
  CopyValueBlock(&m_WorkingData, m_DefaultData);
  SetProtectSettings(0, false, 0.05f);
}

void CRawModule::SaveProject(QSettings &, const QString &) {}

void CRawModule::LoadProject(QSettings &, const QString &) { Clear(); }

bool CRawModule::Show() {
  CExposureSeries *series = CurrentSeries();
  if (series == nullptr || series->Exposures.isEmpty()) return false;
  m_bPreviewMode = true;
  m_pControls->ResetContent();
  // The values the window opens with are what the reset buttons return to.
  m_pControls->SetResetTargets();
  m_pSelector->SelectAll();
  m_pImage->Reset();
  m_pExposures->Rebuild();
  const EShowResult result = GUI::CDialog::Show();
  bool applied = false;
  if (result == eACCEPTED) {
    SRawModuleData block;
    CopyValueBlock(&block, m_WorkingData);
    // The show switch of the protect area is for the preview only: handed
    // on, it would make the development skip every adjustment.
    block.iProtectShow = 0;
    if (m_ApplyHandler) m_ApplyHandler(block);
    applied = true;
  }
  m_pImage->ClearImages();
  m_pExposures->Clear();
  return applied;
}

void CRawModule::showEvent(QShowEvent *event) {
  setFocus(Qt::OtherFocusReason);
  GUI::CDialog::showEvent(event);
  // The preview mode follows the main window's at every opening.
  if (CGlobalOptions *options = CGlobalOptions::instance()) m_bPreviewMode = options->previewMode.load();
  m_pImage->OnResetZoom();
  // Once the layout has settled: every part follows the working record and
  // the preview is developed for its final size.
  QMetaObject::invokeMethod(
      this, [this] { OnUpdate(7); }, Qt::QueuedConnection);
}

void CRawModule::OnUpdate(quint32 flags) {
  m_pLowerControls->ApplyButton()->setEnabled(!m_WorkingData.HasEqualValues(m_DefaultData));
  m_WorkingData.iProtectEffect = m_iProtectEffect;
  m_WorkingData.iProtectShow = m_iProtectEffect != 0 && m_bProtectShow ? 1 : 0;
  m_WorkingData.fProtectSoften = m_iProtectEffect != 0 ? m_fProtectSoften : 0.05f;
  m_pControls->UpdateControls((flags & 4u) != 0);
  m_pImage->UpdatePreview((flags & 1u) != 0, SelectedSeriesIndex(), m_WorkingData);
  m_pExposures->UpdateThumbnails((flags & 2u) != 0, m_WorkingData);
  m_pSelector->HighlightChangedGroups(m_pControls);
}

void CRawModule::OnResetToDefaults() {
  if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                          tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"), tr("Nein")))
    return;
  CopyValueBlock(&m_WorkingData, m_DefaultData);
  m_pControls->SetResetTargets();
  m_pControls->SetOpenChangedGroups(true);
  OnUpdate(7);
}

void CRawModule::OnClose() { reject(); }

void CRawModule::OnFinish() { accept(); }

void CRawModule::accept() { GUI::CDialog::accept(); }

void CRawModule::reject() {
  if (m_bBusy) return;
  GUI::CDialog::reject();
}

void CRawModule::CreateShortCuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  settings->setGroup(QStringLiteral("RawModule"));
  if (QShortcut *zoomIn = settings->createShortcut(m_pImage, QStringLiteral("zoomIn")))
    connect(zoomIn, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomIn);
  if (QShortcut *zoomOut = settings->createShortcut(m_pImage, QStringLiteral("zoomOut")))
    connect(zoomOut, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomOut);
}

bool CRawModule::BeginBusy(QObject *owner) {
  if (m_bBusy) return false;
  m_pBusyOwner = owner;
  qApp->installEventFilter(this);
  QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
  if (owner != nullptr && owner->metaObject()->indexOfSlot("OnAbort()") >= 0)
    connect(this, SIGNAL(SigAbort()), owner, SLOT(OnAbort()));
  m_bBusy = true;
  return true;
}

void CRawModule::EndBusy() {
  if (!m_bBusy) return;
  if (m_pBusyOwner != nullptr) disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
  m_pBusyOwner = nullptr;
  qApp->removeEventFilter(this);
  QGuiApplication::restoreOverrideCursor();
  m_bBusy = false;
}

bool CRawModule::eventFilter(QObject *object, QEvent *event) {
  if (!m_bBusy) return GUI::CDialog::eventFilter(object, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      if (m_pBusyOwner != nullptr && object == m_pBusyOwner) return GUI::CDialog::eventFilter(object, event);
      return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
      return true;
    default:
      return GUI::CDialog::eventFilter(object, event);
  }
}

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule *window) : GUI::CGlobalSectionFrame(window) {
  setFixedWidth(370 + RawModuleColumnExtra());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto *layout = new QHBoxLayout(this);
  const QSize size(static_cast<int>(ScaleToScreen(76) * 2.5f), ScaleToScreen(34));
  m_pApply = new GUI::CPushButton(tr("Anwenden"), this);
  m_pApply->setFixedSize(size);
  m_pApply->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Anwenden")));
  layout->addWidget(m_pApply, 1, Qt::AlignLeft);
  connect(m_pApply, &QPushButton::clicked, window, &CRawModule::OnFinish);
  m_pClose = new GUI::CPushButton(tr("Schließen"), this);
  m_pClose->setFixedSize(size);
  m_pClose->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Schließen")));
  layout->addWidget(m_pClose, 0, Qt::AlignRight);
  connect(m_pClose, &QPushButton::clicked, window, &CRawModule::OnClose);
}

void CRawModuleLowerControls::showEvent(QShowEvent *event) {
  m_pApply->ApplyGreenStyle();
  GUI::CGlobalSectionFrame::showEvent(event);
}
