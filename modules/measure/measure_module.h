#pragma once
// The measure module: a dialog that shows the post-processing result or the
// reference image of a measure profile in a zoomable view with an overview
// and a grid, lays measuring lines onto the picture and shows the length of
// the selected line as a fraction of the picture.
//
// No window of the program opens it yet; it is built by whoever shows it,
// with the program's host or one of its own (modules/measure/measure_host.h).

#include "kit/dialogs.h"

namespace MeasureModule {
class IHost;
class CTopControls;
class CImageControls;
class CRadarControls;
class CMeasureControls;
class CPageControls;
}  // namespace MeasureModule

class CMeasureModule : public GUI::CDialog {
  Q_OBJECT

 public:
  // Without a host the program's host is used.
  explicit CMeasureModule(QWidget *parent, MeasureModule::IHost *host = nullptr);
  ~CMeasureModule() override;

  MeasureModule::IHost &Host() const { return *m_pHost; }
  MeasureModule::CTopControls *TopControls() const { return m_pTopControls; }
  MeasureModule::CImageControls *ImageControls() const { return m_pImageControls; }
  MeasureModule::CRadarControls *RadarControls() const { return m_pRadarControls; }
  MeasureModule::CMeasureControls *MeasureControls() const { return m_pMeasureControls; }
  MeasureModule::CPageControls *PageControls() const { return m_pPageControls; }

  // The folder of profile `number` below the profiles' root, created with
  // its parents when missing (the path is returned even when that fails);
  // empty for a negative number or without a data folder.
  QString ProfileFolder(int number) const;

 public slots:
  void reject() override;
  void OnAbort();
  void OnClose();
  void OnUpdate(uint uiUpdateFlags);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  MeasureModule::IHost *m_pHost;
  MeasureModule::CTopControls *m_pTopControls = nullptr;
  MeasureModule::CImageControls *m_pImageControls = nullptr;
  MeasureModule::CRadarControls *m_pRadarControls = nullptr;
  MeasureModule::CMeasureControls *m_pMeasureControls = nullptr;
  MeasureModule::CPageControls *m_pPageControls = nullptr;
  bool m_bShownOnce = false;
};
