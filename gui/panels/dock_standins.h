#pragma once
// Stand-ins for the main window's dock panels, each with the interface the
// main window uses. Their owners replace them with the real panels; the five
// work docks derive from HDRDockWidget as the real ones do. The exposure,
// HDR-operator, post-processing and presets docks are project participants:
// the real panels register with the project registry in their constructors,
// and the main window's construction order fixes that registration order.

#include <QtCore/QString>
#include <QtWidgets/QDockWidget>

#include "gui/kit/dock_dialog_base.h"
#include "model/project_registry.h"

#include <QtCore/QSettings>
#include <QtCore/QStringList>

// A project participant that stores nothing of its own yet; it only appends
// its name to "StandInParticipants", so the order of the groups can be seen.
class StandInParticipant : public IProject {
 public:
  explicit StandInParticipant(const char *name) : m_sName(QString::fromLatin1(name)) {}
  void SaveProject(QSettings &settings, const QString &) override {
    const QString key = QStringLiteral("StandInParticipants");
    settings.setValue(key, settings.value(key).toStringList() << m_sName);
  }
  void LoadProject(QSettings &, const QString &) override {}

 private:
  QString m_sName;
};

class HDRPresetGroupBox;

class HDRExposureDockWidget : public HDRDockWidget, public StandInParticipant {
  Q_OBJECT
 public:
  HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  void infoText(QString &text) override;
  void resetWeightColors() {}
 signals:
  void weightColorSelected();
};

class HDROperatorDockWidget : public HDRDockWidget, public StandInParticipant {
  Q_OBJECT
 public:
  HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  void infoText(QString &text) override;
  void refreshStyleImage() {}
  void refreshStyleSheets() {}
  void refreshButtonStyles() {}
};

class HDRExifDockwidget : public HDRDockWidget {
  Q_OBJECT
 public:
  HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  void infoText(QString &) override {}
 signals:
  void closeClicked();
};

class HDRHistogramDockWidget : public HDRDockWidget {
  Q_OBJECT
 public:
  HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  void infoText(QString &) override {}
 signals:
  void updateHistogram();
  void showHistogram();
  void closeClicked();
};

class HDRPostProcessingDockWidget : public HDRDockWidget, public StandInParticipant {
  Q_OBJECT
 public:
  HDRPostProcessingDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  void infoText(QString &text) override;
  void setDataFolderPath(const QString &path) { m_sDataFolder = path; }
  const QString &dataFolderPath() const { return m_sDataFolder; }
  void restoreSectionStates() {}
  void storeSectionStates() {}
  void refreshButtonStyles() {}
  void setRadarShortcutText(const QString &) {}
 signals:
  void updateCurrentPostProcessing();

 private:
  QString m_sDataFolder;
};

class HDRPresetsDockWidget : public HDRDockWidget, public StandInParticipant {
  Q_OBJECT
 public:
  HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  void infoText(QString &text) override;
  // The style controls follow the engine's tone-mapping style mode.
  void applyStyleMode() { ++applyStyleModeCalls; }
  void updateStyleModeButtons() { ++updateStyleModeButtonsCalls; }
  void stopPreviews() {}
  void restartPreviews(bool) {}
  HDRPresetGroupBox *selectedPresetBox() const { return nullptr; }
  int applyStyleModeCalls = 0;
  int updateStyleModeButtonsCalls = 0;
 signals:
  void combineClicked();
};

class HDRTimelineDockWidget : public QDockWidget {
  Q_OBJECT
 public:
  HDRTimelineDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
 signals:
  void SigClosed();
};

class CCompareDockWidget : public QDockWidget {
  Q_OBJECT
 public:
  CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags);
  // Redraws when visible; false (nothing done) otherwise.
  bool Refresh() { return isVisible(); }
 signals:
  void SigClosed();
};
