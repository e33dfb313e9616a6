#pragma once
// One picture of the mask transfer window: an optional title, two stacked
// picture labels and a column of buttons. Page 0 shows the mask or image of
// the element, page 1 an optional second picture (the composite image of a
// composite mask), shown while the mouse is over the picture. The buttons
// paste the handed-over source into the element's slot (for masks also by
// maximum, minimum or maximum minus minimum) or open the painter on it; each
// sends the element's mask type and its position in the mask panel's order.
//
// Kinds: 0 shows no buttons (the source), 1 an image target (one paste
// button), 2 a mask target (four paste buttons).

#include <QtCore/QSize>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QWidget>

#include <array>
#include <vector>

#include "modules/selectivepainter/mask_description.h"

namespace GUI {
class CPushButton;
}  // namespace GUI

namespace SelectivePainterTransfer {

class CElement;

// A picture label: black where the picture does not reach, the picture
// centred at its fitted size.
class CElementImage : public QLabel {
  Q_OBJECT

 public:
  explicit CElementImage(QWidget *parent);

  QSize ThumbnailSize() const { return m_ThumbnailSize; }
  bool HasImage() const { return m_bHasImage; }
  void SetThumbnail(const QSize &size, const QPixmap &pixmap);
  void SetHasImage(bool on) { m_bHasImage = on; }

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QSize m_ThumbnailSize{-1, -1};
  bool m_bHasImage = false;
};

class CElement : public QWidget {
  Q_OBJECT

 public:
  enum EKind { eKIND_NONE = 0, eKIND_IMAGE = 1, eKIND_MASK = 2 };
  enum EButton { eBTN_PASTE, eBTN_PASTE_MAX, eBTN_PASTE_MIN, eBTN_PASTE_MAX_SUB_MIN, eBTN_OPEN, eBTN_COUNT };

  // The two picture pages; the mouse over them shows the second picture.
  class CNestedStackedWidget : public QStackedWidget {
   public:
    CNestedStackedWidget(CElement *element, QWidget *parent);

   protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

   private:
    CElement *m_pElement;
  };

  // Type and position -1 for the source element.
  CElement(QWidget *parent, int type, int position, bool withTitle, bool openSwitch);
  ~CElement() override;

  void SetTitle(const QString &text);
  QString Title() const;
  // Shows `first` (and `second` on page 1 when given), both RGB48 pictures
  // of `size`, fitted into the picture label with their aspect kept; sets
  // the buttons for the kind and the open switch. False, nothing changed,
  // without a first picture, with an empty size or a label without size.
  bool SetImage(const quint16 *first, const quint16 *second, const QSize &size, int kind, bool openAllowed);
  // Switches to page 0 or 1 when that page holds a picture.
  void ShowImage(int page);
  int CurrentPage() const;

  CSePa_MaskDescription::EType Type() const { return m_eType; }
  int Position() const { return m_iIdx; }
  int Kind() const { return m_iKind; }
  bool OpenAllowed() const { return m_bOpen; }
  GUI::CPushButton *Button(int button) const { return m_Buttons[static_cast<size_t>(button)]; }
  CElementImage *ImageLabel(int page) const { return m_Labels[static_cast<size_t>(page)]; }
  QWidget *ButtonColumn() const { return m_pButtonColumn; }

 signals:
  void SigOpenPainter(CSePa_MaskDescription::EType type, int position);
  void SigPaste(CSePa_MaskDescription::EType type, int position);
  void SigPasteMax(CSePa_MaskDescription::EType type, int position);
  void SigPasteMin(CSePa_MaskDescription::EType type, int position);
  void SigPasteMaxSubMin(CSePa_MaskDescription::EType type, int position);

 public slots:
  void OnPaste();
  void OnPasteMax();
  void OnPasteMin();
  void OnPasteMaxSubMin();
  void OnOpenPainter();

 protected:
  void showEvent(QShowEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  void UpdateButtons();
  // Scales `pixels` (RGB48 of `size`) to the label's fitted size and gives
  // the label the picture.
  void RenderInto(CElementImage *label, const quint16 *pixels, const QSize &size, const QSize &fitted);

  CSePa_MaskDescription::EType m_eType;
  int m_iIdx;
  bool m_bSwitch;
  bool m_bOpen = false;
  int m_iKind = eKIND_NONE;
  QLabel *m_pTitle = nullptr;
  CNestedStackedWidget *m_pStack = nullptr;
  std::array<CElementImage *, 2> m_Labels{};
  QWidget *m_pButtonColumn = nullptr;
  std::array<GUI::CPushButton *, eBTN_COUNT> m_Buttons{};
  std::vector<quint16> m_Thumbnail;
  QImage m_Display;
  QSize m_ThumbnailSize{-1, -1};
};

}  // namespace SelectivePainterTransfer
