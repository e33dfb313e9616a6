#pragma once
// The EXIF dock: the metadata of the shown image in collapsible sections
// (EXIF main and advanced information, GPS, maker note, interoperability,
// IPTC, GeoTIFF), each an HTML table, and a button that opens a web map at
// the master exposure's GPS position. The dock keeps its own copy of the
// metadata of the last image shown, so it never reads an exposure that may
// be gone; the copy is dropped on a project reset and when the series goes.
// GUI thread only.

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtWidgets/QTextBrowser>

#include <memory>

#include "kit/dock_dialog_base.h"

class CExposure;
class HDRCollapsible;
class QPushButton;

// A section's text view: shows the table and loads nothing, not even an
// image or style sheet the table names.
class CExifTextBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit CExifTextBrowser(QWidget *parent);
  QVariant loadResource(int type, const QUrl &name) override;
};

class HDRExifDockwidget : public HDRDockWidget {
  Q_OBJECT

 public:
  // FreeImage's metadata models 1..8 have a section each (0, comments, none).
  static constexpr int kSections = 8;
  static constexpr int kXmpSection = 7;
  static constexpr int kSectionWidth = 580;
  static constexpr int kClosedHeight = 50;

  // The metadata of one image: caption and HTML table per section number.
  struct SExifInfo {
    QMap<int, QString> titles;
    QMap<int, QString> tables;
  };

  HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  ~HDRExifDockwidget() override;

  void infoText(QString &) override {}
  // Shows the metadata of image (its file is read on first use); null clears.
  void showImageInfo(CExposure *image);
  // Drops the metadata shown: every section hidden and emptied, the plain title.
  void clearImageInfo();
  // Sections 1 and 2 open, the others closed, without resizing; the
  // metadata shown are dropped (the project they came from is gone).
  void resetSections();
  // The map address of the current master exposure; empty without one or
  // when its GPS tags do not parse.
  QUrl mapUrl() const;

  bool HasImageInfo() const { return m_pExifInfo != nullptr; }
  HDRCollapsible *Section(int index) const { return m_pSections[index]; }
  QTextBrowser *SectionText(int index) const { return m_pSectionTexts[index]; }
  QPushButton *GpsButton() const { return m_pGpsButton; }
  // Height of a section with this HTML table: open 17 per row + 67, closed 50.
  static int SectionHeight(const QString &table, bool open);

 signals:
  void closeClicked();

 public slots:
  void resizeContent();
  void gpsButtonClicked();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void UpdateGpsButton();

  HDRCollapsible *m_pSections[kSections] = {};
  QTextBrowser *m_pSectionTexts[kSections] = {};
  QPushButton *m_pGpsButton = nullptr;
  std::unique_ptr<SExifInfo> m_pExifInfo;
};
