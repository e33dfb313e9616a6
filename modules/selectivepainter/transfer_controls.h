#pragma once
// The three panels of the mask transfer window, top to bottom: the source
// with the type toggles, the sections of target slots, and the close bar.
//
// Type index: the mask type 0..5 (standard, composite, texture, 3D, colour
// filter, colourize). Type flags as the painter window's: standard 1, colour
// filter 2, composite 4, texture 8, colourize 16, 3D 32.

#include <QtCore/QSize>

#include <array>
#include <vector>

#include "kit/labels_frames.h"
#include "modules/selectivepainter/painter_scroll_area.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CPushButton;
}  // namespace GUI

namespace SelectivePainterTransfer {

class CElement;
class CTransfer;

// The source picture and one toggle per mask type; a toggle shows or hides
// that type's section.
class CTopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  explicit CTopControls(CTransfer *transfer);
  ~CTopControls() override;

  // Shows the source (RGB48 of `size`) without buttons and sets up the
  // toggles for the kind (1 image: all hidden; 2 mask: standard, composite,
  // texture and colour filter shown); every toggle on. False when the
  // source cannot be shown.
  bool Init(const quint16 *pixels, const QSize &size, int kind);
  // The toggle buttons take the toggles' states.
  void Update();
  bool IsTypeShown(int type) const;
  CElement *SourceElement() const { return m_pSource; }
  GUI::CPushButton *TypeButton(int type) const;

 public slots:
  void OnToggleEnable(int id);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void AddToggleButtons(QVBoxLayout *layout);

  CTransfer *m_pTransfer;
  CElement *m_pSource = nullptr;
  QButtonGroup *m_pGroup = nullptr;
  std::array<GUI::CPushButton *, 6> m_TypeButtons{};
  std::array<bool, 6> m_Show{};
};

// One section per mask type (a separator, a title and rows of at most four
// elements, fewer when the window is too narrow, one per enabled slot in the
// mask panel's order).
class CMainControls : public CSePa_ScrollArea {
  Q_OBJECT

 public:
  static constexpr int kMaxPositions = 32;

  explicit CMainControls(CTransfer *transfer);
  ~CMainControls() override;

  // Takes the kind, type flags and open switch of an opening, hides every
  // element, separator and title and updates.
  bool Init(int kind, int typeFlags, bool openAllowed);
  // Shows the sections of the kind and flags with their slots' present
  // content; false when an element could not show its picture (the
  // remaining elements are then left as they were).
  bool Update();
  void SetElementVisible(int type, int position, bool visible);
  // Frees the work buffer of the mask pictures (it has the masks' size).
  void ReleaseBuffers();

  // Null for a type without section (3D) or a position without element.
  CElement *Element(int type, int position) const;
  QWidget *Separator(int type) const { return m_Separators[static_cast<size_t>(type)]; }
  QLabel *SectionTitle(int type) const { return m_Titles[static_cast<size_t>(type)]; }
  QWidget *Container(int type) const { return m_Containers[static_cast<size_t>(type)]; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void AddSection(QVBoxLayout *column, int type);
  int ElementsPerRow(int elementWidth) const;
  bool UpdateMaskSlots(int type, bool visible);
  bool UpdateImageSlots();

  CTransfer *m_pTransfer;
  std::array<QWidget *, 6> m_Separators{};
  std::array<QLabel *, 6> m_Titles{};
  std::array<QWidget *, 6> m_Containers{};
  std::array<std::array<CElement *, kMaxPositions>, 6> m_Elements{};
  std::vector<quint16> m_WorkBuffer;
  int m_iKind = 0;
  int m_iTypeFlags = 0;
  bool m_bOpenAllowed = false;
  int m_iPerRow = 0;
};

// The close bar.
class CPageControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  explicit CPageControls(CTransfer *transfer);
  QPushButton *CloseButton() const { return m_pClose; }

 private:
  QPushButton *m_pClose = nullptr;
};

}  // namespace SelectivePainterTransfer
