/*
 * Takes a picture or mask handed over by a caller and pastes it into slots of the selective
 * painter. Show() drives a session: it prepares the painter, lets Init() take the source and fill
 * the panels, runs the dialog, then drops the source again. While the dialog runs, the paste slots
 * lead to Paste(), and OnOpenPainter() records a mask in m_Result and closes the window. m_pSource
 * holds RGB48 data, either the caller's own pixels or m_ConversionBuffer, and is valid only within
 * such a session, so Paste() refuses to work without it.
 */
#include "modules/selectivepainter/transfer_window.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "engine/core/picture_functions.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/primitives/resample.h"
#include "engine/selectivepainter/mask_operations.h"
#include "kit/exceptions.h"
#include "kit/image_buffers.h"
#include "kit/kit_log.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/transfer_controls.h"
#include "services/helper_services.h"

namespace SelectivePainterTransfer {

using D = CSePa_MaskDescription;

namespace {

// Each factor is widened before the multiplication, because the product can exceed an int: 30000 x
// 30000 x 3 is 2.7 billion. Sides must not be negative, as the cast would turn them into huge
// counts.
size_t ValueCount(const QSize &size, int channels) {
  return static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()) * static_cast<size_t>(channels);
}

// The aspect ratios agree within the rounding of each side to whole pixels
// (as when a preview size is derived from the full size).
bool SameAspect(const QSize &a, const QSize &b) {
  // Both sizes must have sides above zero, since they are divided by here without a test.
  const double aspectA = static_cast<double>(a.width()) / a.height();
  const double aspectB = static_cast<double>(b.width()) / b.height();
  // One pixel of rounding on each side is allowed, measured on the smaller size, where it weighs
  // most. For 6000 x 4001 against 800 x 533 the ratios differ by about 0.0009 and the tolerance is
  // about 0.0031, so they agree. For 6000 x 4000 against 800 x 600 the difference is 0.125 and
  // they do not.
  const double tolerance = 1.0 / std::min(a.width(), b.width()) + 1.0 / std::min(a.height(), b.height());
  return std::abs(aspectA - aspectB) / aspectB <= tolerance;
}

}  // namespace

CTransfer::CTransfer(QWidget *parent, CSelectivePainter *painterWindow)
    : GUI::CDialog(parent), m_pPainterWindow(painterWindow) {
  const QRect screen = Helper::ScreenGeometry();
  // QRect::right() is left() + width() - 1, hence the + 1. The window takes 90 % of each screen
  // side.
  m_iWidth = static_cast<int>((screen.right() - screen.left() + 1) * 0.9);
  m_iHeight = static_cast<int>((screen.bottom() - screen.top() + 1) * 0.9);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowModality(Qt::WindowModal);
  // An empty screen rectangle gives 0 here, and then the size is left to the layout.
  if (m_iWidth > 0 && m_iHeight > 0) setFixedSize(m_iWidth, m_iHeight);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(tr("Selective Painter Transfer Window"));
  auto *layout = new QVBoxLayout(this);
  m_pTopControls = new CTopControls(this);
  m_pMainControls = new CMainControls(this);
  m_pPageControls = new CPageControls(this);
  layout->addWidget(m_pTopControls);
  // The stretch factor gives the spare height to the main controls; the other two panels have
  // none.
  layout->addWidget(m_pMainControls, 1);
  layout->addWidget(m_pPageControls);
}

CTransfer::~CTransfer() {
  // The panels are Qt children of this window, but deleting them here lets them go while the
  // window's members still exist. A deleted child leaves its parent's list, so Qt does not delete
  // it a second time.
  delete m_pPageControls;
  delete m_pMainControls;
  delete m_pTopControls;
}

CSePa_MaskDescription CTransfer::Show(int kind, const quint16 *pixels, const QSize &size, int typeFlags,
                                      bool openPainterAllowed) {
  // Starting from an empty description means that a window closed without a call of
  // OnOpenPainter() names no mask.
  m_Result = CSePa_MaskDescription();
  if (pixels != nullptr && size.width() > 0 && size.height() > 0) {
    // The masks are created (or brought to the image's size) before any
    // paste; the painter window itself is not shown.
    if (m_pPainterWindow->Show(typeFlags, CSePa_MaskDescription()) &&
        Init(kind, typeFlags, pixels, size, openPainterAllowed))
      GUI::CDialog::Show();
  } else {
    // Called for its parameter check, which reports the bad source; the painter has not been
    // touched at this point.
    Init(kind, typeFlags, pixels, size, openPainterAllowed);
  }
  // The caller's pixels are not kept beyond the transfer.
  m_pSource = nullptr;
  m_pSourceGrey = nullptr;
  // Swapping with an empty vector gives the memory back, which clear() would not do. m_pSource may
  // point into this buffer, so it is reset first.
  std::vector<quint16>().swap(m_ConversionBuffer);
  m_pMainControls->ReleaseBuffers();
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::Show() -> Return value: %1")
                   .arg(static_cast<int>(m_Result.m_eType)));
  return m_Result;
}

bool CTransfer::Init(int kind, int typeFlags, const quint16 *pixels, const QSize &size, bool openPainterAllowed) {
  const double stamp = MP_GetTimeStamp();
  bool ok = false;
  try {
    // The exception does not leave Init(): the handler below turns it into the error box and the
    // result stays false.
    if (pixels == nullptr || size.width() <= 0 || size.height() <= 0 || (kind != eKIND_IMAGE && kind != eKIND_MASK))
      throw Helper::CExceptionInvalidParameter();
    // Cleared before the new source is examined, so a refused one leaves no pointer from an
    // earlier call.
    m_pSource = nullptr;
    m_pSourceGrey = nullptr;
    m_iKind = kind;
    m_bOpenAllowed = openPainterAllowed;
    m_SourceSize = size;
    const quint16 *source = pixels;
    // A mask is kept in two forms: widened to RGB48 for the top panel and for pasting at equal
    // size, and as the caller's Grey16 pixels for scaling.
    if (kind == eKIND_MASK) {
      m_ConversionBuffer.assign(ValueCount(size, 3), 0);
      Helper::ConvertGrey16ToRGB48(size, pixels, m_ConversionBuffer.data());
      source = m_ConversionBuffer.data();
      m_pSourceGrey = pixels;
    }
    // The source becomes available to Paste() only after the top panel has accepted it.
    if (m_pTopControls->Init(source, size, kind)) {
      m_pSource = source;
      ok = m_pMainControls->Init(kind, typeFlags, openPainterAllowed);
    }
  } catch (const std::exception &e) {
    m_pSource = nullptr;
    ShowCriticalError(e);
  }
  GUI::LogLine(QStringLiteral("CSelectivePainterTransfer::Init() -> Time: %1 ms").arg(MP_GetElapsedMs(stamp)));
  return ok;
}

bool CTransfer::SourceFits(const QSize &target) {
  if (m_SourceSize == target || SameAspect(m_SourceSize, target)) return true;
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::Paste() -> Source %1 x %2 does not fit %3 x %4")
                   .arg(m_SourceSize.width())
                   .arg(m_SourceSize.height())
                   .arg(target.width())
                   .arg(target.height()));
  GUI::Information(this, tr("Selective Painter Transfer Window"),
                   tr("The handed-over picture (%1 x %2 pixels) has another aspect ratio than the masks of the "
                      "selective painter (%3 x %4 pixels) and cannot be pasted.")
                       .arg(m_SourceSize.width())
                       .arg(m_SourceSize.height())
                       .arg(target.width())
                       .arg(target.height()),
                   tr("OK"), true, false);
  return false;
}

// The shown position is first turned into a slot and the slot into a subtype, because the panel's
// order need not be the slot order. Every check that fails returns false before pixels are
// written. Exceptions are shown in the error box and also end in false.
bool CTransfer::Paste(int type, int position, int mode) {
  const int slot = m_pPainterWindow->MaskControls()->GetSubTypeIndex(type, position);
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::Paste()"));
  const D target(type, D::sSubTypeAt(type, slot));
  if (m_pSource == nullptr || !target.IsValid() || !D::sIsEnabled(type, target.m_iSubType)) return false;
  CSePa_MaskContainer *masks = m_pPainterWindow->Masks();
  try {
    if (m_iKind == eKIND_IMAGE) {
      // An image can go only into a composite slot; a mask is accepted by every type that passes
      // the checks above.
      if (type != D::eCOMPOSITE) return false;
      TSePa_ImageBuffer &image = m_pPainterWindow->Images()->GetImageBuffer(slot);
      if (!image.HoldsData()) throw Helper::CExceptionInvalidParameter();
      const QSize size = image.Size();
      if (!SourceFits(size)) return false;
      // Equal sizes are copied value for value. Otherwise the whole source rectangle is scaled to
      // the slot's size, so the slot's buffer keeps its dimensions either way.
      if (size == m_SourceSize)
        std::memcpy(image.Pixels(), m_pSource, image.ElementCount() * sizeof(quint16));
      else
        MP_MT_ResampleRGB48(static_cast<float>(size.width()), static_cast<float>(size.height()),
                            static_cast<float>(size.width()), static_cast<float>(m_SourceSize.width()),
                            static_cast<float>(m_SourceSize.height()), 0.0f, 0.0f,
                            static_cast<float>(m_SourceSize.width()), static_cast<float>(m_SourceSize.height()),
                            m_pSource, image.Pixels());
      // A composite consists of an image buffer and a mask with the same slot number, so both have
      // to be marked as occupied.
      image.Param().bOccupied = true;
      SSePa_MaskBufferParam &param = masks->GetOccupiedParam(target);
      param.bActive = true;
      param.bOccupied = true;
      SSePa_MaskTypeParam &typeParam = masks->GetTypeParam(target);
      // The picture has no file of its own, so a fixed text takes the place of the path. The width
      // and height recorded next are those of the slot's buffer, not those of the source.
      typeParam.strCOM_ImagePath = QStringLiteral("TransferedImage");
      typeParam.iCOM_OriginalWidth = image.Size().width();
      typeParam.iCOM_OriginalHeight = image.Size().height();
    } else if (m_iKind == eKIND_MASK) {
      TSePa_MaskBuffer &mask = masks->GetMaskBuffer(target);
      if (!mask.HoldsData()) throw Helper::CExceptionInvalidParameter();
      const QSize size = mask.Size();
      if (!SourceFits(size)) return false;
      // The source is brought to the slot's size in a buffer of its own, because the copy mode may
      // combine it with the mask that is already there.
      std::vector<quint16> grey(ValueCount(size, 1), 0);
      if (size == m_SourceSize)
        Helper::ConvertRGB48ToGrey16(size, m_pSource, grey.data());
      else
        MP_MT_ResampleGrey16Bilinear(static_cast<float>(size.width()), static_cast<float>(size.height()),
                                     static_cast<float>(size.width()), static_cast<float>(m_SourceSize.width()),
                                     static_cast<float>(m_SourceSize.height()), 0.0f, 0.0f,
                                     static_cast<float>(m_SourceSize.width()),
                                     static_cast<float>(m_SourceSize.height()), m_pSourceGrey, grey.data());
      mask.Param().bActive = true;
      mask.Param().bOccupied = true;
      // The mode number is translated to the engine's copy mode first. The slot's pixels are both
      // an operand and the target.
      if (MP_MT_CalcSPGrey16PasteBoolean(CSePa_MaskContainer::TranslateCopyMode(mode), size.width(), size.height(),
                                         grey.data(), mask.Pixels()) != MP_SUCCESS)
        return false;
    } else {
      return false;
    }
  } catch (const std::exception &e) {
    ShowCriticalError(e);
    return false;
  }
  // Reached only after a successful paste; a refused one leaves the views as they were.
  Refresh();
  return true;
}

// The outcome of the painter's Init() is only logged. Paste() returns true even when it fails,
// since the slot has changed by then.
void CTransfer::Refresh() {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::Update()"));
  m_pTopControls->Update();
  m_pMainControls->Update();
  // The painter's effect record takes the pasted mask at once, so the
  // result shows it without the painter window being opened.
  const bool ok = m_pPainterWindow->Init(-1);
  m_pPainterWindow->ReleaseBuffers();
  GUI::LogLine(QStringLiteral("CSelectivePainter::InitOnly() -> Return value: %1").arg(ok ? 1 : 0));
}

void CTransfer::OnClose() {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer:OnClose() "));
  m_Result = CSePa_MaskDescription();
  accept();
}

// Uses the same mapping from position to slot as Paste(), so the mask returned is the one a paste
// at this position would hit. The painter is not opened here: Show() returns the description to
// its caller.
void CTransfer::OnOpenPainter(CSePa_MaskDescription::EType eType, int iIdx) {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::OnOpenPainter() -> Type: %1   Idx: %2")
                   .arg(static_cast<int>(eType))
                   .arg(iIdx));
  // Without permission the request is ignored and the window stays open.
  if (!m_bOpenAllowed) return;
  const int slot = m_pPainterWindow->MaskControls()->GetSubTypeIndex(eType, iIdx);
  m_Result = D(eType, D::sSubTypeAt(eType, slot));
  accept();
}

// The four paste slots differ only in the mode number: 0 copies, 1 takes the maximum, 2 the
// minimum and 3 the maximum minus the minimum.
void CTransfer::OnPaste(CSePa_MaskDescription::EType eType, int iIdx) {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::OnPaste() "));
  Paste(eType, iIdx, 0);
}

void CTransfer::OnPasteMax(CSePa_MaskDescription::EType eType, int iIdx) {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::OnPasteMax() "));
  Paste(eType, iIdx, 1);
}

void CTransfer::OnPasteMin(CSePa_MaskDescription::EType eType, int iIdx) {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::OnPasteMin() "));
  Paste(eType, iIdx, 2);
}

void CTransfer::OnPasteMaxSubMin(CSePa_MaskDescription::EType eType, int iIdx) {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTransfer::OnPasteMaxSubMin() "));
  Paste(eType, iIdx, 3);
}

}  // namespace SelectivePainterTransfer
