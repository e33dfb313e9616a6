/*
 * Runs the colour adjustment dialog and links its panes to the image engine. A change in a pane
 * arrives in OnUpdate as flags, which refreshes the other panes and then publishes the active
 * layers for the post-processing run. GetCalcData turns the layers into a record with source and
 * target buffers, and CalcImage runs it unless the last run of that kind had the same data. Show
 * must create the buffers before it initialises the panes, and releases both after the dialog
 * ends. The published record is shared through a mutex, since the engine fetches it by callback.
 */
#include "modules/colormodule/color_module.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <cstring>
#include <exception>

#include "engine/pipeline/stage_hooks.h"
#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "model/project_save.h"
#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/color_image.h"
#include "modules/colormodule/color_layer.h"
#include "modules/colormodule/display_controls.h"
#include "modules/colormodule/histogram_view.h"
#include "modules/colormodule/image_view.h"
#include "modules/colormodule/radar_view.h"
#include "modules/module_host.h"
#include "modules/settings_dialogs.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"
#include "services/settings_file.h"

using namespace ColorModule;

namespace {

// One provider serves all instances; while it is empty, SourceImage asks the module host instead.
CColorModule::SourceProvider s_SourceProvider;

const QString kFolder = QStringLiteral("ColorModule");
const QString kFile = QStringLiteral("ColorModule.ini");

}  // namespace

void CColorModule::SetSourceProvider(SourceProvider provider) { s_SourceProvider = std::move(provider); }

CColorModule::CColorModule(QWidget *parent) : GUI::CDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  const QRect screen = Helper::ScreenGeometry();
  const QSize size(static_cast<int>(std::lround(screen.width() * 0.9)),
                   static_cast<int>(std::lround(screen.height() * 0.9)));
  // An empty screen geometry gives an empty size, and fixing that would collapse the window.
  if (!size.isEmpty()) setFixedSize(size);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(tr("Color Adjust Window"));

  m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  m_pAbortShortcut->setContext(Qt::WindowShortcut);
  // Off until SetAbortShortcutEnabled turns it on; CleanUp turns it off again, so Escape triggers
  // OnAbort only in between.
  m_pAbortShortcut->setEnabled(false);
  connect(m_pAbortShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

  auto *layout = new QHBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  m_pImageControls = new CImageControls(this);
  m_pRadarControls = new CRadarControls(this);
  m_pHistogramControls = new CHistogrammControls(this);
  m_pDisplayControls = new CDisplayControls(this);
  m_pColorControls = new CColorControls(this);
  m_pPageControls = new CPageControls(this);
  layout->addWidget(m_pImageControls, 1);
  auto *column = new QVBoxLayout();
  column->addWidget(m_pRadarControls);
  column->addWidget(m_pHistogramControls);
  column->addWidget(m_pDisplayControls);
  column->addWidget(m_pColorControls, 1);
  column->addWidget(m_pPageControls);
  layout->addLayout(column);

  connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pRadarControls, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pHistogramControls, &CHistogrammControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pDisplayControls, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pPageControls, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);

  CImage *view = m_pImageControls->View();
  // Colours under the mouse and picked colours go straight to the pane concerned, without passing
  // through OnUpdate.
  connect(view, &CImage::SigMouseColor, m_pHistogramControls, &CHistogrammControls::OnSetMouseColor);
  connect(view, &CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
  connect(view, &CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);

  ResetRecords();
  // The engine keeps this callback, which captures this, so the destructor has to withdraw it. It
  // copies the published record under the lock and never touches the widgets, which belong to the
  // GUI thread.
  PP_SetColorModuleParamsProvider([this](SColorModuleData *params) {
    if (params == nullptr) return false;
    const QMutexLocker lock(&m_ExternalLock);
    *params = m_ExternalData;
    return true;
  });
}

CColorModule::~CColorModule() {
  // Comes first, so that the engine cannot call into a module that is being taken apart.
  PP_SetColorModuleParamsProvider(nullptr);
  // The panes go while the images and records of this object still exist. Left to the QObject base
  // destructor, they would be deleted only after those members are gone. Deleting a child also
  // removes it from its parent, so it is not deleted twice.
  delete m_pPageControls;
  delete m_pColorControls;
  delete m_pDisplayControls;
  delete m_pHistogramControls;
  delete m_pRadarControls;
  delete m_pImageControls;
  GUI::LogLine(QStringLiteral("CColorModule::CleanUp()"));
  m_ResultImage.Destroy();
  m_MaskImage.Destroy();
}

// ---------------------------------------------------------------------------
// Opening and closing

quint16 *CColorModule::SourceImage(int &width, int &height) const {
  width = height = 0;
  quint16 *pixels = nullptr;
  // A provider that is set has the last word: if it returns null, the host is not asked.
  if (s_SourceProvider) pixels = s_SourceProvider(width, height);
  else if (ModuleHost *host = CurrentModuleHost()) pixels = host->postProcessingResult(width, height);
  // A partial answer, such as pixels with a width of 0, is turned into null and 0 x 0, so callers
  // need to test only one of them.
  if (pixels == nullptr || width <= 0 || height <= 0) {
    width = height = 0;
    return nullptr;
  }
  return pixels;
}

// The valid flags must fall whenever the images are made anew; otherwise CalcImage could skip the
// run and leave the fresh target black.
void CColorModule::ResetRecords() {
  m_CalcData = SColorModuleData();
  m_LastResultCalc = SColorModuleData();
  m_LastMaskCalc = SColorModuleData();
  m_bLastResultValid = false;
  m_bLastMaskValid = false;
}

void CColorModule::tCreateImages() {
  GUI::LogLine(QStringLiteral("CColorModule::tCreateImages()"));
  int w = 0, h = 0;
  SourceImage(w, h);
  for (Helper::CRGB48Buffer *image : {&m_ResultImage, &m_MaskImage}) {
    image->Create(QSize(w, h), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    // Three 16-bit channels per pixel: 100 x 50 pixels take 30000 bytes. The casts come before the
    // product, because 30000 x 30000 pixels would overflow an int.
    std::memset(image->HandleClearPolicy(), 0, static_cast<size_t>(w) * static_cast<size_t>(h) * 3 * sizeof(quint16));
  }
}

bool CColorModule::Show() {
  ResetRecords();
  bool prepared = false;
  try {
    tCreateImages();
    m_pImageControls->Init();
    m_pRadarControls->Init();
    for (int i = 0; i < m_pColorControls->LayerCount(); ++i) {
      CColorLayer *layer = m_pColorControls->Layer(i);
      layer->ResetPicking();
      layer->ColorImage()->Init();
    }
    prepared = true;
  } catch (const std::exception &e) {
    ShowCriticalError(e);
  }
  bool result = false;
  if (prepared) result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
  // Runs after a failed preparation too, so the panes' CleanUp and the layers' Uninit must cope
  // with an Init that never ran or stopped halfway.
  CleanUp();
  GUI::LogLine(QStringLiteral("CColorModule::Show() -> Return value: %1").arg(result ? 1 : 0));
  return result;
}

// The panes let go of their images before the two buffers are destroyed. The published record is
// not touched, so the post-processing run still gets the layers after the window has closed.
void CColorModule::CleanUp() {
  for (int i = 0; i < m_pColorControls->LayerCount(); ++i) m_pColorControls->Layer(i)->ColorImage()->Uninit();
  m_pHistogramControls->CleanUp();
  m_pRadarControls->CleanUp();
  m_pImageControls->CleanUp();
  GUI::LogLine(QStringLiteral("CColorModule::CleanUp()"));
  m_ResultImage.Destroy();
  m_MaskImage.Destroy();
  m_pAbortShortcut->setEnabled(false);
}

void CColorModule::Clear() {
  GUI::LogLine(QStringLiteral("CColorModule::Clear()"));
  ResetRecords();
  m_pRadarControls->Reset();
  m_pHistogramControls->Reset();
  m_pDisplayControls->Reset();
  m_pColorControls->RemoveAllLayers();
  // Has to follow the removal of the layers, or the engine would go on receiving the old ones.
  PublishExternalData();
}

bool CColorModule::IsPicking() const {
  // The pointer is still null while the constructor builds the panes that come before the layer
  // list.
  return m_pColorControls != nullptr && (m_pColorControls->IsPickingSource() || m_pColorControls->IsPickingDestination());
}

// ---------------------------------------------------------------------------
// Refresh

void CColorModule::OnUpdate(uint flags) {
  if ((flags & 0x08u) != 0) m_pRadarControls->Image()->CreateImage();
  m_pRadarControls->UpdateZoomControls();
  m_pDisplayControls->UpdateControls();
  m_pColorControls->Refresh(flags);
  // While the result buffer has no data, the view and the histogram are passed over, but the
  // control states above and the published record below still follow the change.
  if (m_ResultImage.Data() != nullptr) {
    m_pImageControls->Update(flags);
    if ((flags & 0x20u) != 0 && m_pHistogramControls->Image()->CreateImage()) m_pHistogramControls->Image()->update();
  }
  // The page controls are disabled during a pick only if they report that they are locking.
  if (m_pPageControls->IsLocking()) m_pPageControls->setEnabled(!IsPicking());
  // Done for every flag value and after the layers' Refresh, so the record reflects the state the
  // panes have reached.
  PublishExternalData();
}

void CColorModule::showEvent(QShowEvent *event) {
  setFocus(Qt::OtherFocusReason);
  // The full refresh comes before the base class handles the event, so the panes are up to date
  // when the window appears.
  OnUpdate(251);
  GUI::CDialog::showEvent(event);
}

void CColorModule::reject() {
  // A close request is dropped during a pick; the pick must end first, for example through
  // OnAbort, which leaves the window open.
  if (IsPicking()) return;
  GUI::CDialog::reject();
}

void CColorModule::OnAbort() {
  GUI::LogLine(QStringLiteral("CColorModule;:OnAbort()"));
  if (IsPicking()) m_pColorControls->StopPickingAll();
}

// accept() does not pass through reject(), so the picking test there does not apply on this path.
void CColorModule::OnClose() { accept(); }

void CColorModule::SetAbortShortcutEnabled(bool on) { m_pAbortShortcut->setEnabled(on); }

void CColorModule::SetDestinationPickMode(bool on) { m_pImageControls->View()->SetWheelMode(on); }

void CColorModule::SaveMask(int width, int height, const quint16 *mask) {
  // Without a module host the mask is dropped silently.
  if (ModuleHost *host = CurrentModuleHost()) host->saveMask(width, height, mask);
}

// ---------------------------------------------------------------------------
// Calculation

void CColorModule::FillLayers(SColorModuleData &data, int layerIndex) const {
  const QList<SColorLayerData> layers = m_pColorControls->GetLayerData();
  for (int i = 0; i < layers.size() && i < MP_CM_LAYERS; ++i) {
    // Index 3 takes layers 0 to 2, index 0 takes none and -1 takes them all.
    if (layerIndex >= 0 && i >= layerIndex) break;
    const SColorLayerData &l = layers.at(i);
    // A skipped layer leaves a gap in the arrays instead of moving later layers up, so slot i is
    // always layer i. Its entries stay as the caller passed them, which is why the record must be
    // fresh or reset.
    if (!l.m_bActive) continue;
    data.active[i] = 1;
    data.srcHueMin[i] = l.m_fSrcHueMin;
    data.srcHueMax[i] = l.m_fSrcHueMax;
    data.srcSatMin[i] = l.m_fSrcSatMin;
    data.srcSatMax[i] = l.m_fSrcSatMax;
    data.srcVal[i] = l.m_fSrcVal;
    data.softness[i] = l.m_fSrcSoftness;
    data.inverted[i] = l.m_bInverted ? 1 : 0;
    data.dstHue[i] = l.m_fDstHue;
    data.dstSat[i] = l.m_fDstSat;
    data.dstVal[i] = l.m_fDstVal;
    data.dstSatContrast[i] = l.m_fDstSatContrast;
    data.dstValContrast[i] = l.m_fDstValContrast;
  }
}

// The returned reference points to one shared member that the next call overwrites, for either
// kind; copy it if both records are needed at once.
const SColorModuleData &CColorModule::GetCalcData(int layerIndex, bool forMask) {
  m_CalcData.Reset();
  m_CalcData.kind = forMask ? eMASK : eRESULT;
  FillLayers(m_CalcData, layerIndex);
  int w = 0, h = 0;
  quint16 *source = SourceImage(w, h);
  Helper::CRGB48Buffer &target = forMask ? m_MaskImage : m_ResultImage;
  const bool targetValid = target.Data() != nullptr && !target.Size().isEmpty();
  // Without a source or a created target the record is still returned, with its layers but without
  // buffers being entered.
  if (source != nullptr && targetValid) {
    // The record carries a single width and height for both buffers, so a target of another size
    // cannot be described by it.
    if (target.Size() != QSize(w, h)) throw Helper::CExceptionInvalidImageMetric();
    m_CalcData.source = source;
    m_CalcData.destination = target.HandleClearPolicy();
    m_CalcData.width = w;
    m_CalcData.height = h;
  }
  return m_CalcData;
}

SColorModuleData CColorModule::GetExternalCalcData() const {
  SColorModuleData data;
  data.kind = eEXTERNAL;
  FillLayers(data, -1);
  return data;
}

void CColorModule::PublishExternalData() {
  // Built before the lock is taken, so the engine waits only for the copy. Reading the layers from
  // the pane ties this method to the GUI thread.
  const SColorModuleData data = GetExternalCalcData();
  const QMutexLocker lock(&m_ExternalLock);
  m_ExternalData = data;
}

bool CColorModule::CalcImage(const SColorModuleData &data) {
  // Result and mask have their own last record, so switching between them does not force a new
  // run. A record of any other kind keeps true here and returns without running the engine.
  bool same = true;
  if (data.kind == eRESULT) same = m_bLastResultValid && data == m_LastResultCalc;
  else if (data.kind == eMASK) same = m_bLastMaskValid && data == m_LastMaskCalc;
  if (same) {
    GUI::LogLine(QStringLiteral("CColorModule::CalcImage() -> Calculation skipped since data haven't changed."));
    return true;
  }
  // The engine gets a modifiable copy; the record remembered below stays exactly what the caller
  // passed, which the next comparison relies on.
  SColorModuleData run = data;
  // A failed run is not remembered, so calling again with the same data tries it again.
  if (MP_UI_CalcCMEffects(&run) != 0) return false;
  if (data.kind == eRESULT) {
    m_LastResultCalc = data;
    m_bLastResultValid = true;
  } else {
    m_LastMaskCalc = data;
    m_bLastMaskValid = true;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Project

bool CColorModule::WriteModuleFile(const QString &dataFolder, QString *error) {
  const QString folder = dataFolder + QStringLiteral("/") + kFolder;
  const QFileInfo info(folder);
  const auto fail = [error](const QString &reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  // A link in place of the folder is replaced by a folder of our own; what
  // it pointed to stays untouched.
  if (info.isSymLink() && !QFile::remove(folder))
    return fail(tr("Die Verknüpfung an der Stelle des Ordners konnte nicht entfernt werden"));
  // info was read before the link was removed and still reports one, so a link replaced above does
  // not fail this test.
  if (!info.isSymLink() && info.exists() && !info.isDir())
    return fail(tr("Eine Datei steht an der Stelle des Ordners"));
  // mkpath also succeeds when the folder is already there, so saving again into the same place
  // works.
  if (!QDir().mkpath(folder)) return fail(tr("Der Ordner konnte nicht angelegt werden"));
  return SettingsFiles::WriteSettingsFile(
      folder + QStringLiteral("/") + kFile,
      [this](QSettings &settings) {
        // LoadProject accepts major version 1 only; raising this number without changing the test
        // there would make new files load as empty.
        settings.setValue(QStringLiteral("VersionMajor"), 1);
        settings.setValue(QStringLiteral("VersionMinor"), 0);
        GUI::LogLine(QStringLiteral("CColorModule::SaveProject() -> Saving data version  V1.0"));
        m_pDisplayControls->Save(settings);
        m_pColorControls->tSave(settings);
      },
      error);
}

void CColorModule::SaveProject(QSettings &, const QString &folder) {
  GUI::LogLine(QStringLiteral("CColorModule::SaveProject() -> ") + folder);
  // Cleared before the attempt, so an exception also leaves LastProjectSaveOk false. That path
  // returns after its own message, and the user sees one box, not two.
  m_bLastSaveOk = false;
  QString reason;
  try {
    m_bLastSaveOk = WriteModuleFile(folder, &reason);
  } catch (const std::exception &e) {
    ShowCriticalError(e);
    return;
  }
  // The file is named where the project keeps it, not in the folder the
  // save is staged in, with the system's reason.
  if (!m_bLastSaveOk)
    GUI::Critical(this, tr("Projekt speichern"),
                  tr("Die Einstellungen des Farbmoduls konnten nicht gespeichert werden:\n%1")
                      .arg(QDir::toNativeSeparators(ProjectPathAsSaved(folder + QStringLiteral("/") + kFolder +
                                                                       QStringLiteral("/") + kFile)) +
                           QStringLiteral(": ") + reason),
                  tr("Ok"), true);
}

void CColorModule::LoadProject(QSettings &, const QString &folder) {
  GUI::LogLine(QStringLiteral("CColorModule::LoadProject() -> ") + folder);
  // Every early return below therefore leaves an empty module and not the layers of the previous
  // project.
  Clear();
  try {
    const QString path = folder + QStringLiteral("/") + kFolder + QStringLiteral("/") + kFile;
    if (!QFileInfo(folder + QStringLiteral("/") + kFolder).isDir() || !QFileInfo::exists(path)) return;
    if (!SettingsFiles::IsReadableSettingsFile(path)) return;
    QSettings settings(path, QSettings::IniFormat);
    // The fallback -1 makes a file without a version fail the test below. The minor number is only
    // logged: 1.7 is loaded, 2.0 is not.
    const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt();
    const int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt();
    GUI::LogLine(QStringLiteral("CColorModule::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
    if (major != 1) return;
    m_pDisplayControls->Load(settings);
    m_pColorControls->tLoad(settings);
    // Clear has already published an empty record, so the loaded layers must be published again.
    PublishExternalData();
  } catch (const std::exception &e) {
    // Discards whatever was loaded before the exception, in the panes and in the published record.
    Clear();
    ShowCriticalError(e);
  }
}

void CColorModule::InitShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  // The group is set before both registrations, so that their commands are filed under it.
  settings->setGroup(QStringLiteral("ColorModule"));
  RegisterZoomShortcuts(m_pImageControls, settings);
  m_pColorControls->CreateShortcuts(settings);
}
