#pragma once
// Stand-ins for the main window's EXIF dock, histogram dock and compare dock
// (the compare, crop and EXIF views are not built yet), each with the
// interface the main window uses. Their owners replace them with the real
// panels; the EXIF and histogram docks derive from HDRDockWidget as the real
// ones do. The presets, post-processing and timeline docks are real panels,
// which the main window reaches through the includes at the end.

#include <QtCore/QString>
#include <QtWidgets/QDockWidget>

#include "gui/kit/dock_dialog_base.h"
#include "gui/panels/hdr_operator_dock.h"
#include "model/project_registry.h"
#include "modules/stand_in_calls.h"

#include <QtCore/QSettings>
#include <QtCore/QStringList>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class QCheckBox;
class QLabel;
class QPixmap;
class QPushButton;

class HDRExifDockwidget : public HDRDockWidget {
  Q_OBJECT
 public:
  HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  void infoText(QString &) override {}
  void resetSections() { RecordStandInCall("HDRExifDockwidget::resetSections"); }
  void showImageInfo(CExposure *) {}
 signals:
  void closeClicked();
};

class HDRHistogramDockWidget : public HDRDockWidget {
  Q_OBJECT
 public:
  HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  void infoText(QString &) override {}
  // The histogram label; its size is the histogram size.
  void setPixmap(const QPixmap &pixmap);
  QLabel *m_pHistogramLabel = nullptr;
  // The curve switches: "Luminanz", red, green, blue, "kumulativ".
  QCheckBox *m_pLuminanceCheckBox = nullptr, *m_pRedCheckBox = nullptr, *m_pGreenCheckBox = nullptr;
  QCheckBox *m_pBlueCheckBox = nullptr, *m_pCumulativeCheckBox = nullptr;
 signals:
  void updateHistogram();
  void showHistogram();
  void closeClicked();
};

class CCompareDockWidget : public QDockWidget {
  Q_OBJECT
 public:
  CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags);
  // Redraws when visible; false (nothing done) otherwise.
  bool Refresh() { return isVisible(); }
  void SetUpdateLocked(bool locked, bool) {
    updateLocked = locked;
    RecordStandInCall(locked ? "CCompareDockWidget::SetUpdateLocked(true)" : "CCompareDockWidget::SetUpdateLocked(false)");
  }
  void reset() { RecordStandInCall("CCompareDockWidget::reset"); }
  bool updateLocked = false;
  // Floating: at least (282 + s) square, no maximum, the size hint when
  // adjust is set; docked: fixed at that square.
  void applyDockSize(bool adjust);
 signals:
  void SigClosed();
};

// The presets, post-processing and timeline docks are real panels now; the main
// window reaches them through this header as it does the other docks.
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/panels/timeline_dock.h"
