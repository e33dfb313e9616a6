#pragma once
// The mask panel of the painter window's right-hand column. For now it
// offers the enabled masks of the offered types in one list and the undo
// and redo keys; choosing an entry selects that mask for painting.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include "modules/selectivepainter/mask_description.h"

class QComboBox;
class ShortcutSettings;
class CSelectivePainter;
class CSePa_ScrollArea;

class CSePa_MaskControls : public QWidget {
  Q_OBJECT

 public:
  explicit CSePa_MaskControls(CSelectivePainter *window);

  // The types the window offers this time (flags as in Init); the first
  // enabled mask of the first offered type is selected unless a mask to open
  // was given. Returns the number of offered types.
  int SetAvailableTypes(int typeFlags);
  int AvailableTypeCount() const { return m_iTypeCount; }
  int FirstAvailableType() const { return m_iFirstType; }
  void SetMaskToOpen(const CSePa_MaskDescription &description);
  void ResetTypes() { m_Open = CSePa_MaskDescription(); }
  void Update(quint32 flags);
  // The horizontal (1) and vertical (2) perspective helper lines are shown.
  bool PerspectiveGuide(int) const { return true; }
  void SetShortcuts(ShortcutSettings *settings);

  QComboBox *MaskList() const { return m_pList; }

 signals:
  void SigSelected(CSePa_MaskDescription description);
  void SigUpdate(quint32 flags);
  void SigStopPainting();
  void SigSelectTexture(int textureId);
  void SigOpenColorWheel(int colorId, QColor color);
  void SigPickPerspective(int mode);

 public slots:
  void OnImageEntered() {}
  void TXT_OnSelect(int) {}
  void OnUndo();
  void OnRedo();

 private:
  void OnListIndex(int index);

  CSelectivePainter *m_pWindow;
  CSePa_ScrollArea *m_pArea = nullptr;
  QComboBox *m_pList = nullptr;
  int m_iTypeCount = 0;
  int m_iFirstType = -1;
  CSePa_MaskDescription m_Open;
};
