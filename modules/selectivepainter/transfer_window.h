#pragma once
// The "Selective Painter Transfer Window": takes an RGB48 image (kind 1) or
// a Grey16 mask (kind 2) handed over by another panel and pastes it into a
// slot of the selective painter (a mask by copy, maximum, minimum or
// maximum minus minimum; an image into a composite slot), or names the mask
// on which the painter is to be opened. The painter window creates it once
// and keeps it.
//
// A source whose size differs from the painter's masks and images is scaled
// to their size when its aspect ratio matches (within the rounding of a
// preview size: images by MP_MT_ResampleRGB48, masks bilinearly as Grey16);
// otherwise the paste is refused with a message. The source is never read
// beyond its own size.

#include <QtCore/QSize>

#include <vector>

#include "kit/dialogs.h"
#include "modules/selectivepainter/mask_description.h"

class CSelectivePainter;

namespace SelectivePainterTransfer {

class CTopControls;
class CMainControls;
class CPageControls;

class CTransfer : public GUI::CDialog {
  Q_OBJECT

 public:
  enum EKind { eKIND_NONE = 0, eKIND_IMAGE = 1, eKIND_MASK = 2 };

  CTransfer(QWidget *parent, CSelectivePainter *painterWindow);
  ~CTransfer() override;

  // Prepares the painter's masks for the type flags without opening it,
  // then runs the window over the source. The mask to open the painter on,
  // (-1, -1) when none. Invalid source data is reported in the "Critical
  // Error" box and the window is not shown.
  CSePa_MaskDescription Show(int kind, const quint16 *pixels, const QSize &size, int typeFlags,
                             bool openPainterAllowed);
  // Takes the source and fills the panels; false (reported in the
  // "Critical Error" box) for missing pixels or a size that is not positive.
  bool Init(int kind, int typeFlags, const quint16 *pixels, const QSize &size, bool openPainterAllowed);
  // Pastes the source into the slot shown at `position` of the type, by the
  // copy mode 0..3 (mask sources; image sources ignore it); true when the
  // slot changed. The views and the painter's effect record follow.
  bool Paste(int type, int position, int mode);

  CSePa_MaskDescription Result() const { return m_Result; }
  int Kind() const { return m_iKind; }
  bool OpenPainterAllowed() const { return m_bOpenAllowed; }
  const quint16 *SourcePixels() const { return m_pSource; }
  QSize SourceSize() const { return m_SourceSize; }
  CSelectivePainter *PainterWindow() const { return m_pPainterWindow; }
  CTopControls *TopControls() const { return m_pTopControls; }
  CMainControls *MainControls() const { return m_pMainControls; }
  CPageControls *PageControls() const { return m_pPageControls; }

 public slots:
  void OnClose();
  void OnOpenPainter(CSePa_MaskDescription::EType eType, int iIdx);
  void OnPaste(CSePa_MaskDescription::EType eType, int iIdx);
  void OnPasteMax(CSePa_MaskDescription::EType eType, int iIdx);
  void OnPasteMin(CSePa_MaskDescription::EType eType, int iIdx);
  void OnPasteMaxSubMin(CSePa_MaskDescription::EType eType, int iIdx);

 private:
  // The source has the target's size or its aspect ratio; otherwise the
  // refusal is shown and the result is false.
  bool SourceFits(const QSize &target);
  void Refresh();

  CSePa_MaskDescription m_Result;
  int m_iKind = eKIND_NONE;
  bool m_bOpenAllowed = false;
  int m_iWidth = 0;
  int m_iHeight = 0;
  CSelectivePainter *m_pPainterWindow;
  CTopControls *m_pTopControls = nullptr;
  CMainControls *m_pMainControls = nullptr;
  CPageControls *m_pPageControls = nullptr;
  std::vector<quint16> m_ConversionBuffer;
  QSize m_SourceSize;
  const quint16 *m_pSource = nullptr;
  // A mask source as handed over (Grey16), for scaling.
  const quint16 *m_pSourceGrey = nullptr;
};

}  // namespace SelectivePainterTransfer
