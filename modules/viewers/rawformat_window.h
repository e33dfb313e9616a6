#pragma once
// The supported-cameras window: the RAW camera list as a page, for all makers
// or for the one chosen in the maker box, which can be opened in the
// desktop's web browser (written as "rawformat.html" into the per-user data
// folder).

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "kit/dock_dialog_base.h"

class QLabel;
class QPushButton;
class QTextBrowser;
namespace GUI {
class CComboBox;
}

class HDRRawformatWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit HDRRawformatWindow(QWidget *parent);
  ~HDRRawformatWindow() override;

  // Rebuilds the page for the maker box's choice and shows it.
  void buildHtml();
  // Fills the model list and derives the maker list from it.
  void createCameraList();

  QString page() const { return m_sPage; }
  const QStringList &models() const { return m_slModels; }
  const QStringList &makers() const { return m_slMakers; }
  GUI::CComboBox *makerBox() const { return m_pMakerBox; }
  QTextBrowser *browser() const { return m_pBrowser; }
  QPushButton *browserButton() const { return m_pBrowserButton; }
  QPushButton *closeButton() const { return m_pCloseButton; }

 public slots:
  // Writes the page as "rawformat.html" into the data folder and opens it.
  void browserClicked();
  void confirmClicked();
  // The maker box changed: the page follows its choice.
  void producerSelected(int index);
  void done(int result) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QLabel *m_pMakerLabel = nullptr;
  GUI::CComboBox *m_pMakerBox = nullptr;
  QTextBrowser *m_pBrowser = nullptr;
  QPushButton *m_pBrowserButton = nullptr;
  QPushButton *m_pCloseButton = nullptr;
  QString m_sPage;
  int m_iBrowserWidth = 0;
  int m_iBrowserHeight = 0;
  QStringList m_slModels;
  QStringList m_slMakers;
};
