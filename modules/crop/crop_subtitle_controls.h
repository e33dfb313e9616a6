#pragma once
// The crop window's subtitle bar (shown only when a result is cropped): the
// text field, the darkened box behind the text, the three text sizes and the
// position at the bottom or the top of the crop. Every change goes straight
// into the window's current crop data and is announced with SigUpdate.

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtWidgets/QWidget>

class CCropWindow;
class QButtonGroup;
struct SCropData;

namespace GUI {
class CLineEdit;
class CPushButton;
}  // namespace GUI

class CCropSubtitleControls : public QWidget {
  Q_OBJECT

 public:
  explicit CCropSubtitleControls(CCropWindow *window);

  // Shows the data's subtitle settings without announcing them.
  void SetFromData(const SCropData &data);

  GUI::CLineEdit *TextField() const { return m_pText; }
  GUI::CPushButton *BackgroundButton() const { return m_pBackground; }
  GUI::CPushButton *BottomButton() const { return m_pBottom; }
  GUI::CPushButton *TopButton() const { return m_pTop; }
  // 0 small, 1 medium, 2 large; null otherwise.
  GUI::CPushButton *SizeButton(int id) const { return id >= 0 && id < 3 ? m_pSizes[id] : nullptr; }

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnSubTitleChanged(const QString &text);
  void OnBackgroundChanged(bool on);
  void OnSizeChanged(int id);
  // 0 bottom, 1 top.
  void OnPositionChanged(int id);

 private:
  GUI::CPushButton *AddToggle(const QString &icon, const QString &tooltip);

  CCropWindow *m_pWindow;
  GUI::CLineEdit *m_pText = nullptr;
  GUI::CPushButton *m_pBackground = nullptr;
  GUI::CPushButton *m_pBottom = nullptr;
  GUI::CPushButton *m_pTop = nullptr;
  GUI::CPushButton *m_pSizes[3] = {};
};
