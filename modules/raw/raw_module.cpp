/*
 * Runs the modal window in which one record of raw adjustments, m_WorkingData, is edited against
 * m_DefaultData. Its parts report a change through SigUpdate, and OnUpdate then brings the
 * controls, preview, thumbnails and information field in line with that record. Show() prepares
 * the parts, opens the dialog and, if it is accepted, hands a copy of the record to the apply
 * handler. Project loading and saving cover just the opened areas and the protect settings, not
 * the adjustments themselves. While a long operation runs, BeginBusy and EndBusy bracket a phase
 * in which an application-wide event filter swallows user input.
 */
#include "modules/raw/raw_module.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QGuiApplication>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtGui/QShortcut>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "engine/core/regular_file.h"
#include "kit/combo_box.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/text_helpers.h"
#include "kit/screen_scale.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_group_data.h"
#include "modules/raw/raw_module_areas.h"
#include "modules/raw/raw_module_controls.h"
#include "modules/raw/raw_module_exposures.h"
#include "modules/raw/raw_module_histogram.h"
#include "modules/raw/raw_module_image.h"
#include "modules/raw/raw_module_profiles.h"
#include "modules/raw/raw_module_protect.h"
#include "modules/raw/raw_module_selector.h"
#include "modules/raw/raw_value_descs.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/global_options.h"
#include "services/helper_services.h"

namespace {

// Set by the constructor and cleared by the destructor, so Instance() returns null while no window
// exists.
CRawModule *s_pModule = nullptr;

// The text goes in unescaped, so markup inside a translated tooltip is rendered as rich text.
QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

CRawModule *CRawModule::Instance() { return s_pModule; }

CRawModule::CRawModule(QWidget *parent) : GUI::CDialog(parent) {
  s_pModule = this;
  const QRect screen = Helper::ScreenGeometry();
  // Nine tenths of the screen, truncated to whole pixels: 1920 by 1080 gives 1728 by 972.
  m_iFixedWidth = static_cast<int>(0.9f * static_cast<float>(screen.width()));
  m_iFixedHeight = static_cast<int>(0.9f * static_cast<float>(screen.height()));
  setWindowTitle(tr("Raw Adjust Window"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // An empty screen geometry gives zero here; the size is then left to the layout instead of being
  // fixed at nothing.
  if (m_iFixedWidth > 0 && m_iFixedHeight > 0) setFixedSize(m_iFixedWidth, m_iFixedHeight);

  auto *mainLayout = new QVBoxLayout(this);
  auto *columns = new QHBoxLayout();
  mainLayout->addLayout(columns);
  auto *middle = new QVBoxLayout();
  auto *right = new QVBoxLayout();
  m_pExposures = new CRawModuleExposureSeries(this);
  columns->addWidget(m_pExposures, 0);
  connect(m_pExposures, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
  // Only the middle column has a stretch factor, so the profiles and the preview take the width
  // that the strip and the right column leave over.
  columns->addLayout(middle, 1);
  columns->addLayout(right, 0);

  // The order matters: SetUpDefaultData reads m_pValues, and the group data created further down
  // is given both the values and the finished defaults.
  m_pValues = new CRawModuleValueContainer(this);
  SetUpDefaultData();

  m_pProfiles = new CRawModuleProfileControls(this);
  middle->addWidget(m_pProfiles);
  connect(m_pProfiles, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
  connect(m_pProfiles, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
  m_pImage = new CRawModuleImage(this);
  middle->addWidget(m_pImage);
  connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);

  m_pOptions = new CRawModuleOptionsAera(this);
  right->addWidget(m_pOptions);
  // This connection bypasses OnUpdate: resetting the zoom changes the view, not the working
  // record.
  connect(m_pOptions, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
  connect(m_pOptions, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
  m_pInformation = new CRawModuleInformationAera(this);
  right->addWidget(m_pInformation);
  m_pHistogram = new CRawModuleHistogrammAera(this);
  right->addWidget(m_pHistogram);
  connect(m_pHistogram, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
  connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogram, &CRawModuleHistogrammAera::OnSetMouseColor);
  m_pGroupData = new CRawModuleGroupData(this, *m_pValues, m_DefaultData);
  m_pProtect = new CRawModuleProtectAera(this);
  right->addWidget(m_pProtect);
  connect(m_pProtect, &CRawModuleProtectAera::SigUpdate, this, &CRawModule::OnUpdate);
  m_pSelector = new CRawModuleSelector(this);
  right->addWidget(m_pSelector);
  m_pControls = new CRawModuleControls(this);
  right->addWidget(m_pControls);
  connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
  connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
  // Picking is a dialogue between controls and preview. SigPickColor and SigPickRotate run in both
  // directions, so each side can tell the other about the pick state, while the picked result
  // travels one way, from the preview to the controls, through SigSetColor and SigSetRotate.
  connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
  connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
  connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
  connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
  connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
  connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);

  m_pLowerControls = new CRawModuleLowerControls(this);
  right->addWidget(m_pLowerControls);

  // Has to come after the areas are created, because Clear() uses the options, histogram,
  // information and protect pointers without checking them.
  Clear();
}

CRawModule::~CRawModule() {
  // The preview and the strip first: a development still running is waited
  // for and its busy phase ended before the rest goes.
  delete m_pImage;
  // Deleting a child takes it out of its Qt parent, so the base destructor does not delete it
  // again. The pointer is nulled so that nothing running later in the teardown can reach the dead
  // widget through it.
  m_pImage = nullptr;
  delete m_pExposures;
  m_pExposures = nullptr;
  if (m_bBusy) EndBusy();
  // The comparison keeps a window that registered itself later from being unregistered when an
  // earlier one goes.
  if (s_pModule == this) s_pModule = nullptr;
}

GUI::CPushButton *CRawModule::ApplyButton() const { return m_pLowerControls->ApplyButton(); }
GUI::CPushButton *CRawModule::CloseButton() const { return m_pLowerControls->CloseButton(); }

// Null when no source has been set as well as when the source has no series, so callers have to
// check the result.
CExposureSeries *CRawModule::CurrentSeries() const { return m_SeriesSource ? m_SeriesSource() : nullptr; }

// Translates the selected position in the strip into the index the box holds for the series. The
// result is -1 without a strip or without a selected box.
int CRawModule::SelectedSeriesIndex() const {
  CRawModuleExposure *box = m_pExposures != nullptr ? m_pExposures->Box(m_pExposures->SelectedIndex()) : nullptr;
  return box != nullptr ? box->SeriesIndex() : -1;
}

void CRawModule::DrawHistogram(const SRawModuleBufferRef &ref) {
  if (m_pHistogram != nullptr) m_pHistogram->Histogram()->DrawImage(ref);
}

// Counts as preview mode as long as the options area does not exist yet.
bool CRawModule::IsPreviewMode() const { return m_pOptions == nullptr || m_pOptions->IsPreviewMode(); }

void CRawModule::SetPreviewMode(bool on) {
  if (m_pOptions != nullptr) m_pOptions->SetPreviewMode(on);
}

// A series of 6000 by 4000 gives 4000; -1 stands for no series.
int CRawModule::SeriesShorterSide() const {
  const CExposureSeries *series = CurrentSeries();
  if (series == nullptr) return -1;
  return std::min(series->Width, series->Height);
}

void CRawModule::SetUpDefaultData() {
  m_DefaultData = m_pValues->DefaultData();
  GUI::LogLine(QStringLiteral("CRawModule::SetUpDefaultData()"));
}

// Copies the leading kRawModuleValueBlockSize bytes and leaves anything beyond them in the
// destination as it was. The bytes are copied raw, so a field needing a real copy, such as a
// string or a container, must not be placed inside that block.
void CRawModule::CopyValueBlock(SRawModuleData *destination, const SRawModuleData &source) const {
  std::memcpy(static_cast<void *>(destination), static_cast<const void *>(&source), kRawModuleValueBlockSize);
}

// Puts the state back without calling OnUpdate; the dependent parts follow at the next update.
// LoadProject relies on this as its starting point.
void CRawModule::Clear() {
  GUI::LogLine(QStringLiteral("CRawModule::Clear()"));
  CopyValueBlock(&m_WorkingData, m_DefaultData);
  m_pOptions->SetOpened(true);
  m_pOptions->SetPreviewMode(true);
  m_pHistogram->SetOpened(false);
  m_pInformation->SetOpened(false);
  m_pProtect->SetOpened(false);
  m_pProtect->Settings() = CRawModuleProtectAera::SData();
}

namespace {

// Shared by saving and loading. The key and the area names, odd spellings included, are the
// storage format: changing one makes existing projects fall back to the default for that area.
const QString kOpenedKey = QStringLiteral("HDRCollapsible::IsOpened()");

}  // namespace

void CRawModule::SaveProject(QSettings &, const QString &folder) {
  GUI::LogLine(QStringLiteral("CRawModule::SaveProject() -> ") + folder);
  try {
    QDir dir(folder);
    // If the folder can't be created, the method returns without a message and nothing is stored.
    if (!dir.exists(QStringLiteral("RawModule")) && !dir.mkpath(QStringLiteral("RawModule"))) return;
    QDir sub(dir.filePath(QStringLiteral("RawModule")));
    // Empties the folder of its files before writing, so nothing else that should survive a save
    // may be kept there. Subfolders are not touched.
    for (const QString &file : sub.entryList(QDir::Files)) sub.remove(file);
    QSettings ini(sub.filePath(QStringLiteral("RawModule.ini")), QSettings::IniFormat);
    // LoadProject accepts major version 1 alone and merely logs the minor one, so an incompatible
    // change of the format needs a new major number.
    ini.setValue(QStringLiteral("VersionMajor"), 1);
    ini.setValue(QStringLiteral("VersionMinor"), 0);
    GUI::LogLine(QStringLiteral("CRawModule::SaveProject() -> Saving data version  V1.0"));
    const std::pair<const char *, bool> areas[] = {{"OptionesAera", m_pOptions->IsOpened()},
                                                   {"HistogrammAera", m_pHistogram->IsOpened()},
                                                   {"InformationAera", m_pInformation->IsOpened()}};
    for (const auto &[group, opened] : areas) {
      ini.beginGroup(QString::fromLatin1(group));
      ini.setValue(kOpenedKey, opened);
      ini.endGroup();
    }
    // Nested groups become one path, for example ProtectAera/SData/iType, which is how LoadProject
    // reads the values back.
    ini.beginGroup(QStringLiteral("ProtectAera"));
    ini.setValue(kOpenedKey, m_pProtect->IsOpened());
    ini.beginGroup(QStringLiteral("SData"));
    const CRawModuleProtectAera::SData &protect = m_pProtect->Settings();
    ini.setValue(QStringLiteral("iType"), protect.iType);
    ini.setValue(QStringLiteral("bShow"), protect.bShow);
    ini.setValue(QStringLiteral("fSoften"), QVariant::fromValue(protect.fSoften));
    ini.endGroup();
    ini.endGroup();
  } catch (const std::exception &error) {
    GUI::Critical(this, tr("Critical Error"), QString::fromLocal8Bit(error.what()), tr("Ok"), true);
  }
}

void CRawModule::LoadProject(QSettings &, const QString &folder) {
  GUI::LogLine(QStringLiteral("CRawModule::LoadProject() -> ") + folder);
  // Runs first so that each early return below leaves the defaults and not the state of the
  // project loaded before.
  Clear();
  try {
    const QString path = folder + QStringLiteral("/RawModule/RawModule.ini");
    if (!QFileInfo::exists(path)) return;
    // A FIFO or device in the file's place would hold the settings reader
    // for good: the module keeps its defaults and says why.
    QString cause;
    if (!MP_IsRegularFile(path, &cause)) {
      GUI::Critical(this, tr("Projekt laden"),
                    tr("Die Einstellungen des RAW-Moduls konnten nicht gelesen werden:\n%1")
                        .arg(GUI::ShownName(QDir::toNativeSeparators(path) + QStringLiteral(": ") + cause)),
                    tr("Ok"), true);
      return;
    }
    QSettings ini(path, QSettings::IniFormat);
    const int major = ini.value(QStringLiteral("VersionMajor"), -1).toInt();
    const int minor = ini.value(QStringLiteral("VersionMinor"), -1).toInt();
    GUI::LogLine(QStringLiteral("CRawModule::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
    if (ini.status() != QSettings::NoError || major != 1) return;
    // The fallbacks passed in match the state Clear() sets: options opened, the other areas
    // closed.
    auto opened = [&ini](const char *group, bool fallback) {
      return ini.value(QString::fromLatin1(group) + QLatin1Char('/') + kOpenedKey, fallback).toBool();
    };
    m_pOptions->SetOpened(opened("OptionesAera", true));
    m_pHistogram->SetOpened(opened("HistogrammAera", false));
    m_pInformation->SetOpened(opened("InformationAera", false));
    m_pProtect->SetOpened(opened("ProtectAera", false));
    // Values from a file are limited to what the program can show: a
    // preset number it knows (else none), a softening in 0..1. A file
    // without a softening, or with one that is no number, softens fully
    // (1.0); only the reset state softens with 0.05.
    bool typeOk = false;
    int type = ini.value(QStringLiteral("ProtectAera/SData/iType"), 0).toInt(&typeOk);
    if (!typeOk || !CRawModuleProtectAera::IsKnownType(type)) type = 0;
    const bool show = ini.value(QStringLiteral("ProtectAera/SData/bShow"), false).toBool();
    constexpr float kStoredSoftenDefault = 1.0f;
    bool softenOk = false;
    float soften = ini.value(QStringLiteral("ProtectAera/SData/fSoften"), kStoredSoftenDefault).toFloat(&softenOk);
    // The self-comparison is false only for NaN, which std::clamp would let through. Other numbers
    // are limited below: 1.7 becomes 1.0 and -0.2 becomes 0.0.
    if (!softenOk || !(soften == soften)) soften = kStoredSoftenDefault;
    m_pProtect->Settings() = {type, show, std::clamp(soften, 0.0f, 1.0f)};
  } catch (const std::exception &error) {
    // Some areas may already have taken values from the file when the exception came, so the
    // defaults are restored as a whole.
    Clear();
    GUI::Critical(this, tr("Critical Error"), QString::fromLocal8Bit(error.what()), tr("Ok"), true);
  }
}

// Returns true only when the dialog was accepted. Without a series, or with one that has no
// exposures, it returns false and the window does not open.
bool CRawModule::Show() {
  CExposureSeries *series = CurrentSeries();
  if (series == nullptr || series->Exposures.isEmpty()) return false;
  SetPreviewMode(true);
  m_pControls->ResetContent();
  // The values the window opens with are what the reset buttons return to.
  m_pControls->SetResetTargets();
  m_pSelector->SelectAll();
  m_pImage->Reset();
  m_pExposures->Rebuild();
  m_pHistogram->Histogram()->DrawEmpty();
  m_pInformation->setVisible(true);
  // Has to happen before the dialog opens, because showEvent asks the profile controls for the
  // automatic entry and selects it in their list.
  m_pProfiles->LoadProfiles();
  const EShowResult result = GUI::CDialog::Show();
  bool applied = false;
  if (result == eACCEPTED) {
    SRawModuleData block;
    // The handler gets a copy, so the change to the show switch below does not reach
    // m_WorkingData.
    CopyValueBlock(&block, m_WorkingData);
    // The show switch of the protect area is for the preview only: handed
    // on, it would make the development skip every adjustment.
    block.iProtectShow = 0;
    if (m_ApplyHandler) m_ApplyHandler(block);
    applied = true;
  }
  // Reached after accepting and after cancelling alike, so the preview images and the strip are
  // not kept while the window is closed.
  m_pImage->ClearImages();
  m_pExposures->Clear();
  return applied;
}

void CRawModule::showEvent(QShowEvent *event) {
  // The camera profile of the series becomes the working record; the first
  // full update below develops it.
  m_bShowing = true;
  const int automatic = m_pProfiles->AutoIndex();
  // Selecting the entry can lead to OnProfileDataSet, which takes over the record but skips its
  // update while m_bShowing is set. An index outside 0 to count - 1 leaves the selection alone.
  if (automatic >= 0 && automatic < m_pProfiles->ListBox()->count()) m_pProfiles->ListBox()->setCurrentIndex(automatic);
  m_bShowing = false;
  setFocus(Qt::OtherFocusReason);
  GUI::CDialog::showEvent(event);
  // The preview mode follows the main window's at every opening.
  if (CGlobalOptions *options = CGlobalOptions::instance()) SetPreviewMode(options->previewMode.load());
  m_pOptions->UpdateControls();
  m_pImage->OnResetZoom();
  // Once the layout has settled: every part follows the working record and
  // the preview is developed for its final size.
  QMetaObject::invokeMethod(
      this, [this] { OnUpdate(7); }, Qt::QueuedConnection);
}

// The flags are bits: 1 goes to the preview, 2 to the thumbnails, 4 to the controls. With 7 all
// three are asked for a full update; with 4 the preview and thumbnails are still called, but with
// false. The remaining parts are refreshed whatever the flags say.
void CRawModule::OnUpdate(quint32 flags) {
  m_pProfiles->UpdateButtons();
  m_pLowerControls->ApplyButton()->setEnabled(!m_WorkingData.HasEqualValues(m_DefaultData));
  m_pProtect->UpdateControls();
  const CRawModuleProtectAera::SData &protect = m_pProtect->Settings();
  // The protect settings live in their area and are copied into the record here, before the
  // preview and thumbnails receive it. Type 0 overrides the rest: with fSoften 0.8 and bShow set,
  // the record still gets show 0 and softening 0.05.
  m_WorkingData.iProtectEffect = protect.iType;
  m_WorkingData.iProtectShow = protect.iType != 0 && protect.bShow ? 1 : 0;
  m_WorkingData.fProtectSoften = protect.iType != 0 ? protect.fSoften : 0.05f;
  m_pOptions->UpdateControls();
  m_pControls->UpdateControls((flags & 4u) != 0);
  m_pImage->UpdatePreview((flags & 1u) != 0, SelectedSeriesIndex(), m_WorkingData);
  m_pExposures->UpdateThumbnails((flags & 2u) != 0, m_WorkingData);
  m_pInformation->UpdateInfoField();
  m_pSelector->HighlightChangedGroups(m_pControls);
}

void CRawModule::OnResetToDefaults() {
  if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                          tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"), tr("Nein")))
    return;
  // The protect settings are not part of this reset; OnUpdate writes them from their area into the
  // record again.
  CopyValueBlock(&m_WorkingData, m_DefaultData);
  m_pControls->SetResetTargets();
  m_pControls->SetOpenChangedGroups(true);
  OnUpdate(7);
}

void CRawModule::OnProfileDataSet(bool openModifiedGroups, bool updateImages) {
  // Replaces the whole record, unlike CopyValueBlock. The reset targets are set afterwards so that
  // they refer to the new profile's values.
  m_WorkingData = m_pProfiles->CurrentProfile().Data();
  m_pControls->SetResetTargets();
  m_pControls->SetOpenChangedGroups(openModifiedGroups);
  // While the window is being shown its first full update follows anyway.
  if (!m_bShowing) OnUpdate(updateImages ? 7 : 4);
}

// Goes through the overridden reject(), so the busy check and the question about a modified
// profile apply to the button too.
void CRawModule::OnClose() { reject(); }

void CRawModule::OnFinish() { accept(); }

void CRawModule::accept() {
  // Asked before the base class closes the dialog, while the window and the modified profile are
  // still there.
  m_pProfiles->AskSaveModifiedProfile();
  GUI::CDialog::accept();
}

void CRawModule::reject() {
  // The window stays open during a busy phase, and the question about the profile is not asked
  // either.
  if (m_bBusy) return;
  m_pProfiles->AskSaveModifiedProfile();
  GUI::CDialog::reject();
}

void CRawModule::CreateShortCuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  // The group has to be chosen before the shortcuts are created, so that they belong to this
  // module. A shortcut that comes back null is left unconnected.
  settings->setGroup(QStringLiteral("RawModule"));
  if (QShortcut *zoomIn = settings->createShortcut(m_pImage, QStringLiteral("zoomIn")))
    connect(zoomIn, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomIn);
  if (QShortcut *zoomOut = settings->createShortcut(m_pImage, QStringLiteral("zoomOut")))
    connect(zoomOut, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomOut);
}

// Only one busy phase can run at a time. A second call returns false and leaves the first owner,
// cursor and filter in place, so only a caller that got true should later call EndBusy.
bool CRawModule::BeginBusy(QObject *owner) {
  if (m_bBusy) return false;
  m_pBusyOwner = owner;
  qApp->installEventFilter(this);
  QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
  // The owner can be any QObject, so the slot is looked up by name at run time. An owner without
  // OnAbort() is accepted too; it just isn't told of an abort.
  if (owner != nullptr && owner->metaObject()->indexOfSlot("OnAbort()") >= 0)
    connect(this, SIGNAL(SigAbort()), owner, SLOT(OnAbort()));
  m_bBusy = true;
  return true;
}

void CRawModule::EndBusy() {
  // Makes a repeated call harmless. Override cursors form a stack, and a second restore would
  // remove a cursor set by someone else.
  if (!m_bBusy) return;
  // Drops all receivers of SigAbort, not just the owner's slot, so that the next busy phase does
  // not notify this owner again.
  if (m_pBusyOwner != nullptr) disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
  m_pBusyOwner = nullptr;
  qApp->removeEventFilter(this);
  QGuiApplication::restoreOverrideCursor();
  m_bBusy = false;
}

// Installed on the application object, so it sees the events of other windows as well. Returning
// true swallows an event; painting, timers and everything else not listed go on, which keeps the
// display alive.
bool CRawModule::eventFilter(QObject *object, QEvent *event) {
  if (!m_bBusy) return GUI::CDialog::eventFilter(object, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      // Only the owner itself can still be pressed, released and moved over, for instance to
      // abort; its child widgets are not exempt. Double clicks and keys are swallowed even for the
      // owner.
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
  // The width is scaled first and then multiplied: a scaled value of 76 gives 190 pixels. Both
  // buttons share this size.
  const QSize size(static_cast<int>(ScaleToScreen(76) * 2.5f), ScaleToScreen(34));
  m_pApply = new GUI::CPushButton(tr("Anwenden"), this);
  m_pApply->setFixedSize(size);
  m_pApply->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Anwenden")));
  layout->addWidget(m_pApply, 1, Qt::AlignLeft);
  // Both buttons call slots of the window, which end in accept() and reject(), so this frame takes
  // no decision of its own.
  connect(m_pApply, &QPushButton::clicked, window, &CRawModule::OnFinish);
  m_pClose = new GUI::CPushButton(tr("Schließen"), this);
  m_pClose->setFixedSize(size);
  m_pClose->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Schließen")));
  layout->addWidget(m_pClose, 0, Qt::AlignRight);
  connect(m_pClose, &QPushButton::clicked, window, &CRawModule::OnClose);
}

void CRawModuleLowerControls::showEvent(QShowEvent *event) {
  // The style is applied again at every showing, before the base class handles the event.
  m_pApply->ApplyGreenStyle();
  GUI::CGlobalSectionFrame::showEvent(event);
}
