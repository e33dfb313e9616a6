#pragma once
// The "Selective Painter Window": a window-modal dialog in which the user
// paints, picks and fills masks over the current result and sees the masked
// effects previewed. It owns the mask and image containers, the painter and
// every panel; the main window creates it once and keeps it for the whole
// run. An opening is Init -> dialog -> ReleaseBuffers: between openings the
// masks, images and brushes stay (they belong to the project), the display
// and work buffers are released.
//
// Mask type flags (Init, Show): standard 1, colour filter 2, composite 4,
// texture 8, colourize 16, 3D 32; -1 offers every type. A type is offered
// when its bit is set and one of its subtypes is enabled.
//
// Update flags (SigUpdate of every panel, all reach OnUpdate):
//   1 the preview changed: the canvas rebuilds its display image
//   2 the radar picture is rebuilt
//   4 the cursor moved in a draw mode: brush footprint (and a dab in a stroke)
//   8 the cursor moved with the pick tool: the pick preview is recomputed
//  16 the mask panel reloads the selected mask's composite and texture values
//  32 only the brush outline moved: the canvas repaints the two brush squares

#include <QtCore/QByteArray>
#include <QtCore/QPair>

#include <functional>

#include "kit/dialogs.h"
#include "model/project_registry.h"
#include "model/selective_painter_effects.h"
#include "modules/selectivepainter/mask_description.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/painter_data_files.h"

class QSettings;
class ShortcutSettings;
class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_CentralControls;
class CSePa_PaintControls;
class CSePa_MainControls;
class CSePa_MaskDisplayControls;
class CSePa_MaskControls;
class CSePa_PageControls;
class CSePa_Image;
namespace SelectivePainterTransfer {
class CTransfer;
}  // namespace SelectivePainterTransfer

class CSelectivePainter : public GUI::CDialog, public IProject, public ISelectivePainterEffects {
  Q_OBJECT

 public:
  // The images the window paints on: the image the main window shows and
  // the series' merged result (RGB48). Null restores the main window's.
  using ImageProvider = std::function<SSePa_PainterImage()>;
  static void SetImageProviders(ImageProvider current, ImageProvider series);

  explicit CSelectivePainter(QWidget *mainWindow);
  ~CSelectivePainter() override;

  // The bit of a mask type in the type flags; 0 for an unknown type.
  static int TypeFlag(int type);
  // The type is in the flags and has an enabled subtype.
  static bool IsTypeOffered(int typeFlags, int type);
  static bool isValidMaskType(QPair<int, int> maskType);

  // Prepares one opening on the current image. On failure the "Critical
  // Error" box shows the reason, the display and work buffers are released
  // and the masks, images, brushes and history stay as they were.
  bool Init(int typeFlags);
  // Init, the dialog, ReleaseBuffers; false when Init failed or the program
  // closed the dialog.
  bool Show(int typeFlags);
  // With a description that is not valid the dialog is not shown and the
  // result is true (the masks are prepared for a hand-over).
  bool Show(int typeFlags, const CSePa_MaskDescription &description);
  bool Show(int typeFlags, QPair<int, int> maskType);
  void ReleaseBuffers();
  // A new project: every mask, image, brush and display value back to its
  // default.
  void Clear();
  void UpdateControls(quint32 flags);

  // The main window's geometry changes: masks and composite images follow
  // (crop to left <= x < right, top <= y < bottom).
  void PerformCrop(int left, int top, int right, int bottom);
  void PerformMirror();
  void PerformFlip();
  void PerformRotateLeft();
  void PerformRotateRight();

  // The shortcuts of the group "SelectivePainter"; nothing without settings.
  void SetShortcuts(ShortcutSettings *settings);

  // The folder "SelectivePainter" of the project's data folder: written
  // into a fresh folder that replaces the old one only when complete (a
  // failure keeps the old one, says so and is reported by
  // LastProjectSaveOk); on loading, stored sizes and files are checked and
  // what cannot be read is reported and left empty.
  void SaveProject(QSettings &settings, const QString &folder) override;
  void LoadProject(QSettings &settings, const QString &folder) override;
  static QString SettingsFile(const QString &folder);
  bool LastProjectSaveOk() const { return m_bLastProjectSaveOk; }
  // Whether the last opening left what a project stores of the painter
  // (masks, images, their settings, brushes, mask lists and display) other
  // than it found it; true also when the window was not shown.
  bool LastOpeningChanged() const { return m_bLastOpeningChanged; }
  // A fingerprint of what a project stores of the painter.
  QByteArray ProjectStateDigest();
  // The writer of the buffer files (the project's data-file layer unless
  // replaced; it runs on worker threads, several files at once) and the
  // message box of the project storage (title, text).
  void SetDataFileWriter(TSePa_DataFileWriter writer) { m_DataFileWriter = std::move(writer); }
  void SetStorageMessage(std::function<void(const QString &, const QString &)> message) {
    m_StorageMessage = std::move(message);
  }

  const SSePa_EffectParams *GetEffectParams() override;
  bool CopyEffectParams(SSePa_EffectParams *params) override;
  bool SnapshotEffectParams(SSePa_EffectParams *params, std::shared_ptr<const void> *hold) override;

  // The image the main window shows (empty without one).
  SSePa_PainterImage CurrentImage() const;
  SSePa_PainterImage SeriesImage() const;
  int TypeFlags() const { return m_iTypeFlags; }
  // The central area shows the canvas and no perspective pick runs.
  bool IsImageMode() const;

  CSePa_MaskContainer *Masks() const { return m_pMasks; }
  CSePa_ImageContainer *Images() const { return m_pImages; }
  CSePa_Painter *Painter() const { return m_pPainter; }
  CSePa_CentralControls *CentralControls() const { return m_pCentralControls; }
  CSePa_PaintControls *PaintControls() const { return m_pPaintControls; }
  CSePa_MainControls *MainControls() const { return m_pMainControls; }
  CSePa_MaskDisplayControls *MaskDisplayControls() const { return m_pMaskDisplayControls; }
  CSePa_MaskControls *MaskControls() const { return m_pMaskControls; }
  CSePa_PageControls *PageControls() const { return m_pPageControls; }
  CSePa_Image *Canvas() const;
  // The mask transfer window, created with this window and kept.
  SelectivePainterTransfer::CTransfer *Transfer() const { return m_pTransfer; }

 signals:
  void SigResetSelector();

 public slots:
  void reject() override;
  void OnClose();
  void OnUpdate(quint32 flags);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void InstallContext();
  // The painter's settings file content and its buffer files (listed, not
  // written) for the folder.
  void WriteProjectState(QSettings &settings, const QString &folder, QList<SSePa_DataFile> *files);
  // The dialog run modally; notes whether it changed the project's part.
  bool RunDialog();
  void PrepareExternalData();
  template <class F>
  void RunGeometry(const char *name, F task);

  int m_iWidth = 0;
  int m_iHeight = 0;
  int m_iTypeFlags = -1;
  CSePa_MaskContainer *m_pMasks = nullptr;
  CSePa_ImageContainer *m_pImages = nullptr;
  CSePa_Painter *m_pPainter = nullptr;
  CSePa_CentralControls *m_pCentralControls = nullptr;
  CSePa_PaintControls *m_pPaintControls = nullptr;
  CSePa_MainControls *m_pMainControls = nullptr;
  CSePa_MaskDisplayControls *m_pMaskDisplayControls = nullptr;
  CSePa_MaskControls *m_pMaskControls = nullptr;
  CSePa_PageControls *m_pPageControls = nullptr;
  SelectivePainterTransfer::CTransfer *m_pTransfer = nullptr;
  bool m_bLastProjectSaveOk = true;
  bool m_bLastOpeningChanged = true;
  TSePa_DataFileWriter m_DataFileWriter;
  std::function<void(const QString &, const QString &)> m_StorageMessage;
};
