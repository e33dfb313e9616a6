/*
 * Builds the painter window, wires its panels together and runs it as a window-modal dialog on a
 * picture that comes from a provider or from the main window. An opening passes through Init,
 * RunDialog and ReleaseBuffers: Init sizes masks and images to the picture, the dialog runs, and
 * the release drops working data without destroying the masks. Changes reported through SigUpdate
 * end in UpdateControls, which refreshes the canvas and panels from one place. The Perform methods
 * apply one geometry change to masks and images alike, then have the painter prepare its data
 * again.
 */
#include "modules/selectivepainter/selective_painter.h"

#include <QtGui/QShowEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <exception>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "modules/module_host.h"
#include "modules/selectivepainter/central_controls.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/main_controls.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_display_controls.h"
#include "modules/selectivepainter/page_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "modules/selectivepainter/painter_radar.h"
#include "modules/selectivepainter/texture_selector.h"
#include "modules/selectivepainter/transfer_window.h"
#include "modules/settings_dialogs.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"

namespace {

// Both providers are shared by all windows of this class. While one is empty, the main window's
// picture is used in its place.
CSelectivePainter::ImageProvider s_CurrentProvider;
CSelectivePainter::ImageProvider s_SeriesProvider;

// Returns a default image when there is no host, no pixel data or no positive size. Otherwise the
// result carries the host's own pixel pointer; nothing is copied here.
SSePa_PainterImage MainWindowImage(bool series) {
  SSePa_PainterImage image;
  ModuleHost *host = CurrentModuleHost();
  if (host == nullptr) return image;
  int w = 0, h = 0;
  unsigned short *pixels = series ? host->seriesImage(w, h) : host->currentImage(w, h);
  if (pixels == nullptr || w <= 0 || h <= 0) return image;
  return SSePa_PainterImage{pixels, w, h};
}

// Type flag bits by mask type 0..5.
constexpr int kTypeFlags[CSePa_MaskDescription::TypeCount] = {1, 4, 8, 32, 2, 16};

}  // namespace

void CSelectivePainter::SetImageProviders(ImageProvider current, ImageProvider series) {
  s_CurrentProvider = std::move(current);
  s_SeriesProvider = std::move(series);
}

// The bits do not follow the order of the types: type 1 has flag 4, while type 4 has flag 2. An
// out-of-range type gives 0, which matches no flag set, so IsTypeOffered turns it down as well.
int CSelectivePainter::TypeFlag(int type) {
  return type >= 0 && type < CSePa_MaskDescription::TypeCount ? kTypeFlags[type] : 0;
}

// A type needs its flag bit and at least one enabled subtype. With typeFlags 5 (1 + 4) types 0 and
// 1 pass the first test, and a type whose subtypes are all disabled still fails.
bool CSelectivePainter::IsTypeOffered(int typeFlags, int type) {
  if ((typeFlags & TypeFlag(type)) == 0) return false;
  for (int i = 0; i < CSePa_MaskDescription::sNumSubTypes(type); ++i)
    if (CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sSubTypeAt(type, i))) return true;
  return false;
}

bool CSelectivePainter::isValidMaskType(QPair<int, int> maskType) {
  return CSePa_MaskDescription(maskType.first, maskType.second).IsValid();
}

// The order of construction matters: the containers and the painter come first because the panels
// receive them, the context needs the finished panels, and the connections need the canvas and
// radar those panels own.
CSelectivePainter::CSelectivePainter(QWidget *mainWindow) : GUI::CDialog(mainWindow) {
  m_StorageMessage = [this](const QString &title, const QString &text) {
    GUI::Critical(this, title, text, tr("OK"), true);
  };
  const QRect screen = Helper::ScreenGeometry();
  // The edges of a QRect are inclusive, hence the + 1: a screen from 0 to 1919 is 1920 wide and
  // gives a window width of 1728.
  m_iWidth = static_cast<int>((screen.right() - screen.left() + 1) * 0.9);
  m_iHeight = static_cast<int>((screen.bottom() - screen.top() + 1) * 0.9);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowModality(Qt::WindowModal);
  // Skipped when the screen geometry gives no usable size, so the window is not fixed at nothing.
  if (m_iWidth > 0 && m_iHeight > 0) setFixedSize(m_iWidth, m_iHeight);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(tr("Selective Painter Window"));
  CSePa_MaskDescription::RegisterMetaType();

  m_pMasks = new CSePa_MaskContainer(this);
  m_pImages = new CSePa_ImageContainer(this);
  m_pPainter = new CSePa_Painter(this);

  auto *layout = new QHBoxLayout(this);
  auto *left = new QVBoxLayout();
  auto *right = new QVBoxLayout();
  layout->addLayout(left, 1);
  layout->addLayout(right);
  m_pPaintControls = new CSePa_PaintControls(this, m_pPainter, m_pMasks, m_iWidth);
  m_pCentralControls = new CSePa_CentralControls(this);
  left->addWidget(m_pPaintControls);
  left->addWidget(m_pCentralControls, 1);
  m_pMainControls = new CSePa_MainControls(this);
  m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
  m_pMaskControls = new CSePa_MaskControls(this);
  m_pPageControls = new CSePa_PageControls(this);
  right->addWidget(m_pMainControls);
  right->addWidget(m_pMaskDisplayControls);
  right->addWidget(m_pMaskControls, 1);
  right->addWidget(m_pPageControls);

  InstallContext();

  CSePa_Image *canvas = Canvas();
  CSePa_Radar *radar = m_pMainControls->Radar();
  // The update signals of the containers and panels meet in OnUpdate, so a panel need not know
  // which others depend on its change.
  connect(m_pMasks, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls, &CSePa_PaintControls::OnRestoreEditFocus);
  connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(canvas, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
          &CSePa_PaintControls::OnStopPainting);
  // Canvas and radar are linked both ways: the canvas reports its visible area for the radar's
  // frame, and the radar sends back a wanted centre or wheel step.
  connect(canvas, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
  connect(m_pCentralControls, &CSePa_CentralControls::SigZoomMin, canvas, &CSePa_Image::OnZoomMin);
  connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls, &CSePa_CentralControls::OnResetSelector);
  connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(radar, &CSePa_Radar::SigSetZoomCenter, canvas, &CSePa_Image::OnSetZoomCenter);
  connect(radar, &CSePa_Radar::SigWheel, canvas, &CSePa_Image::OnWheel);
  connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
          &CSePa_PaintControls::OnStopPainting);
  connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMasks, &CSePa_MaskContainer::OnSelectMask);
  connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
          &CSePa_CentralControls::OnOpenSelector);
  connect(m_pCentralControls->Selector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
          &CSePa_MaskControls::TXT_OnSelect);
  connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
          &CSePa_CentralControls::OnOpenColorWheel);
  connect(m_pMaskControls, &CSePa_MaskControls::SigPickPerspective, m_pCentralControls,
          &CSePa_CentralControls::OnPickPerspective);
  connect(canvas, &CSePa_Image::SigPickPerspective, m_pCentralControls, &CSePa_CentralControls::OnPickPerspective);
  // A direct connection runs the slot inside the emit, so the perspective is already handled when
  // the canvas continues after it.
  connect(canvas, &CSePa_Image::SigSetPerspective, m_pCentralControls, &CSePa_CentralControls::OnSetPerspective,
          Qt::DirectConnection);
  connect(canvas, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);

  Clear();
  // The transfer window lists the slots in the mask panel's order, so it
  // follows the panel's first reset.
  m_pTransfer = new SelectivePainterTransfer::CTransfer(parentWidget(), this);
  // Registered last, so that whoever asks for the effects finds a fully built window.
  SetSelectivePainterEffects(this);
}

CSelectivePainter::~CSelectivePainter() {
  // Withdrawn before anything is torn down, and only if this window is still the registered one,
  // so another window's registration survives.
  if (SelectivePainterEffects() == this) SetSelectivePainterEffects(nullptr);
  // The transfer window refers to this window and was given the parent widget rather than this
  // one, so it is deleted explicitly and first.
  delete m_pTransfer;
  // Clear calls into the panels, the painter and both containers, so it has to run before the
  // deletes. The containers go last because the panels and the painter were given pointers to
  // them.
  Clear();
  delete m_pPageControls;
  delete m_pMaskControls;
  delete m_pMaskDisplayControls;
  delete m_pMainControls;
  delete m_pCentralControls;
  delete m_pPaintControls;
  delete m_pPainter;
  delete m_pImages;
  delete m_pMasks;
}

// Gives the painter its access to the window's other parts. Pictures, mask colour and subtype
// order are passed as functions, so the state is read at the time of the call and not frozen here.
// The brushes live inside the paint controls, which must therefore exist already.
void CSelectivePainter::InstallContext() {
  SSePa_PainterContext context;
  context.masks = m_pMasks;
  context.images = m_pImages;
  context.brushes = &m_pPaintControls->Brushes();
  context.currentImage = [this] { return CurrentImage(); };
  context.seriesImage = [this] { return SeriesImage(); };
  context.maskColorIndex = [this] { return m_pMaskDisplayControls->MaskColorIndex(); };
  // Composite and texture masks act in the order the mask panel lists them.
  context.subTypeIndex = [this](int type, int position) { return m_pMaskControls->GetSubTypeIndex(type, position); };
  m_pPainter->SetContext(context);
  m_pPaintControls->SetImageModeSource([this] { return IsImageMode(); });

  // Starts from the default dialogs and replaces just the two folder hooks, so file dialogs begin
  // in the settings folder and store the last used path with the host. Without a host the path is
  // not remembered.
  SSePa_PaintControlsDialogs dialogs = SSePa_PaintControlsDialogs::Defaults(this);
  dialogs.startFolder = [] {
    QString folder;
    GetSettingsDialogPath(folder);
    return folder;
  };
  dialogs.rememberFolder = [](const QString &file) {
    if (ModuleHost *host = CurrentModuleHost()) host->setLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  };
  m_pPaintControls->SetDialogs(dialogs);
}

SSePa_PainterImage CSelectivePainter::CurrentImage() const {
  return s_CurrentProvider ? s_CurrentProvider() : MainWindowImage(false);
}

SSePa_PainterImage CSelectivePainter::SeriesImage() const {
  return s_SeriesProvider ? s_SeriesProvider() : MainWindowImage(true);
}

// Gives null as long as there are no central controls. ReleaseBuffers checks for that, whereas
// UpdateControls uses the result directly and so needs the built window.
CSePa_Image *CSelectivePainter::Canvas() const {
  return m_pCentralControls != nullptr ? m_pCentralControls->Canvas() : nullptr;
}

bool CSelectivePainter::IsImageMode() const {
  return m_pCentralControls != nullptr && m_pCentralControls->IsImageMode();
}

// Hands out the address of the painter's own parameters, so later edits show through the pointer.
// The two methods below fill the caller's structure from the published parameters instead and
// return false for a null target.
const SSePa_EffectParams *CSelectivePainter::GetEffectParams() { return &m_pPainter->EffectParams(); }

bool CSelectivePainter::CopyEffectParams(SSePa_EffectParams *params) {
  if (params == nullptr) return false;
  *params = m_pPainter->PublishedEffectParams();
  return true;
}

bool CSelectivePainter::SnapshotEffectParams(SSePa_EffectParams *params, std::shared_ptr<const void> *hold) {
  if (params == nullptr) return false;
  *params = m_pPainter->PublishedSnapshot(hold);
  return true;
}

// ---------------------------------------------------------------------------
// Opening and closing

bool CSelectivePainter::Init(int typeFlags) {
  const double stamp = MP_GetTimeStamp();
  bool ok = false;
  try {
    // Read once, so masks, images and brushes are all prepared for the same size even if the
    // source picture changes meanwhile.
    const SSePa_PainterImage current = CurrentImage();
    // Masks and images are created before the painter and the panels are initialised, since those
    // work on them through the context and the window.
    m_pMasks->tCreateMasks(QSize(current.width, current.height));
    m_pMasks->InitOverlays();
    m_pImages->tCreateImages(QSize(current.width, current.height));
    m_pImages->CheckAvailable();
    m_iTypeFlags = typeFlags;
    m_pPainter->Init(typeFlags);
    m_pCentralControls->Init();
    m_pMainControls->Init();
    // With no mask type on offer the window would have nothing to edit, so this joins the other
    // failures in the handler below: buffers released, error shown, false returned.
    if (m_pMaskControls->SetAvailableTypes(typeFlags) == 0) throw Helper::CExceptionInvalidParameter();
    m_pPaintControls->Init(current.width, current.height);
    ok = true;
  } catch (const std::exception &e) {
    // The masks, images, brushes and history belong to the project: a failed
    // opening releases only what the opening itself holds.
    ReleaseBuffers();
    ShowCriticalError(e);
  }
  GUI::LogLine(QStringLiteral("CSelectivePainter::Init() -> Time: %1 ms").arg(MP_GetElapsedMs(stamp)));
  return ok;
}

bool CSelectivePainter::RunDialog() {
  // Taken once the opening has prepared its masks and brushes for the
  // image: what the opening itself sets up is no change of the user's.
  const QByteArray before = ProjectStateDigest();
  // Every way of closing counts as success except eCONTROLLED_CLOSED.
  const bool result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
  // An empty digest gives nothing to compare with, so the opening is then reported as changed
  // rather than risk losing an edit.
  m_bLastOpeningChanged = before.isEmpty() || ProjectStateDigest() != before;
  return result;
}

bool CSelectivePainter::Show(int typeFlags) {
  bool result = false;
  // Assumed changed until RunDialog has compared the digests, so an opening that fails in Init
  // also reads as changed.
  m_bLastOpeningChanged = true;
  if (Init(typeFlags)) result = RunDialog();
  // Runs on every path. After a failed Init this is the second release in a row, so the release
  // steps must bear being repeated.
  ReleaseBuffers();
  GUI::LogLine(QStringLiteral("CSelectivePainter::Show() -> Return value: %1").arg(result ? 1 : 0));
  return result;
}

bool CSelectivePainter::Show(int typeFlags, const CSePa_MaskDescription &description) {
  bool result = false;
  m_bLastOpeningChanged = true;
  if (Init(typeFlags)) {
    // An invalid description shows no dialog and still returns true, because Init itself
    // succeeded. The flag for changes stays true in that case, as no digests were compared.
    if (description.IsValid()) {
      // Passed on after Init has set up the available types and before the dialog runs, so the
      // request is in place when showEvent refreshes the panels.
      m_pMaskControls->SetMaskToOpen(description);
      result = RunDialog();
    } else {
      result = true;
    }
  }
  ReleaseBuffers();
  GUI::LogLine(QStringLiteral("CSelectivePainter::Show() -> Type: %1   SubType: %2   Return value: %3")
                   .arg(static_cast<int>(description.m_eType))
                   .arg(description.m_iSubType)
                   .arg(result ? 1 : 0));
  return result;
}

bool CSelectivePainter::Show(int typeFlags, QPair<int, int> maskType) {
  return Show(typeFlags, CSePa_MaskDescription(maskType.first, maskType.second));
}

// The light counterpart of Clear: it ends an opening but neither destroys the masks and images nor
// touches the undo history.
void CSelectivePainter::ReleaseBuffers() {
  m_pMainControls->Release();
  if (CSePa_Image *canvas = Canvas()) canvas->ReleaseDisplay();
  m_pPainter->ReleaseData();
  m_pImages->SetUnavailable();
  m_pMasks->ReleaseOverlays();
}

// Returns the whole window to its starting state, masks and images included, so it serves the
// constructor, the destructor and a failed geometry change. The undo history is dropped before the
// masks it relates to are destroyed.
void CSelectivePainter::Clear() {
  GUI::LogLine(QStringLiteral("CSelectivePainter::Clear()"));
  m_pMaskDisplayControls->Reset();
  m_pPaintControls->ResetPaintParams();
  m_pMaskControls->ResetTypes();
  m_pMasks->ClearUndoRedo(2);
  m_pMasks->tDestroyMasks();
  m_pImages->tDestroyImages();
  m_pPainter->ReleaseData();
}

void CSelectivePainter::showEvent(QShowEvent *event) {
  // The panels are refreshed before the base class handles the event, so the state prepared by
  // Init is in them from the start.
  UpdateControls(3);
  emit SigResetSelector();
  GUI::CDialog::showEvent(event);
}

void CSelectivePainter::reject() {
  // Dialog rejection, such as Qt's handling of Escape, is ignored outside image mode, so the
  // window stays open while another central view is active. OnClose calls accept and is not held
  // back by this.
  if (IsImageMode()) GUI::CDialog::reject();
}

void CSelectivePainter::OnClose() { accept(); }

void CSelectivePainter::OnUpdate(quint32 flags) { UpdateControls(flags); }

void CSelectivePainter::UpdateControls(quint32 flags) {
  // The flags reach the canvas, the main controls and the mask controls; the mask display and
  // paint controls refresh fully on each call. Page controls are usable in image mode only.
  Canvas()->Update(flags);
  m_pMainControls->Update(flags);
  m_pMaskDisplayControls->Update();
  m_pPaintControls->UpdateControls();
  m_pMaskControls->Update(flags);
  m_pPageControls->setEnabled(IsImageMode());
}

// ---------------------------------------------------------------------------
// Geometry

template <class F>
void CSelectivePainter::RunGeometry(const char *name, F task) {
  // Runs the change and then refreshes the painter's data, which would otherwise describe the old
  // geometry. If a step throws, the masks may already be changed while the images are not, so
  // everything is cleared instead of keeping sets that no longer match.
  GUI::LogLine(QStringLiteral("CSelectivePainter::%1()").arg(QLatin1String(name)));
  try {
    task();
    PrepareExternalData();
  } catch (const std::exception &e) {
    Clear();
    ShowCriticalError(e);
  }
}

void CSelectivePainter::PrepareExternalData() { m_pPainter->PrepareData(false); }

// Masks and images take the same rectangle within one task, since both must keep lining up with
// the picture pixel for pixel. The mirror, flip and rotate methods below follow the same pattern.
void CSelectivePainter::PerformCrop(int left, int top, int right, int bottom) {
  RunGeometry("PerformCrop", [&] {
    m_pMasks->Crop(0, left, top, right, bottom);
    m_pImages->Crop(-1, left, top, right, bottom);
  });
}

void CSelectivePainter::PerformMirror() {
  RunGeometry("PerformMirror", [&] {
    m_pMasks->Mirror(0);
    m_pImages->Mirror(-1);
  });
}

void CSelectivePainter::PerformFlip() {
  RunGeometry("PerformFlip", [&] {
    m_pMasks->Flip(0);
    m_pImages->Flip(-1);
  });
}

void CSelectivePainter::PerformRotateLeft() {
  RunGeometry("PerformRotateLeft", [&] {
    m_pMasks->RotateLeft(0);
    m_pImages->RotateLeft(-1);
  });
}

void CSelectivePainter::PerformRotateRight() {
  RunGeometry("PerformRotateRight", [&] {
    m_pMasks->RotateRight(0);
    m_pImages->RotateRight(-1);
  });
}

void CSelectivePainter::SetShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  // The group is chosen before any panel gets the settings, so the shortcuts registered below all
  // start out under this window's name. A null pointer leaves the present shortcuts as they are.
  settings->setGroup(QStringLiteral("SelectivePainter"));
  m_pMaskDisplayControls->InitShortcuts(settings);
  RegisterZoomShortcuts(Canvas(), settings);
  m_pPaintControls->SetShortcuts(settings);
  m_pMaskControls->SetShortcuts(settings);
}
