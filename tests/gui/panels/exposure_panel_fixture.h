#pragma once
// A main window with the real exposure panel and a series of its own:
// either the project fixture's plain series or a small series rendered from
// the synthetic scene, with one exposure blurred and one darkened.

#include <QtCore/QStringList>

#include "gui/panels/exposure_panel.h"
#include "tests/gui/mainwindow/project_fixture.h"

class CExposure;

namespace ExposurePanelTest {

// Progress window that records when it is shown and which titles reach it.
class TitleRecordingWindow : public QObject, public ProgressWindowInterface {
  Q_OBJECT
 public:
  static inline QStringList *titles = nullptr;
  static inline int *shows = nullptr;
  QObject *windowObject() override { return this; }
  QObject *continueButtonObject() override { return nullptr; }
  void setBaseTitle(const QString &) override {}
  void setWindowStyleTemplate(const QString &) override {}
  unsigned highestMessageType() const override { return 0; }
  void showErrorPrompt() override {}
 public slots:
  void show() {
    if (shows) ++*shows;
  }
  void update() {}
  void receiveMessage(SMessage, f32) {}
  void updateWindowTitle(QString title) {
    if (titles) *titles << title;
  }
};

class PanelFixture : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  HDRExposureDockWidget *panel() const { return window->m_pExposureSeriesDock; }
  // `count` exposures of width x height (at most 7 from the scene), the
  // master in the middle, merged, shown in the panel. blurred / darkened
  // name the exposure that is box-blurred (radius 2) / scaled to 1/100 of
  // its brightness; -1 for none.
  // maxShift: the exposures but the middle one move by 2 to maxShift pixels.
  CExposureSeries *SceneSeries(int count, int width, int height, int blurred = -1, int darkened = -1,
                               double maxShift = 0.0);
  // A plain series of `count` exposures (more than the scene gives), shown.
  CExposureSeries *PlainSeries(int count, int width = 64, int height = 48);
  // Event codes recorded since SetUp.
  QStringList codes;
};

// Box blur of an RGB48 picture in place (radius r, edges clamped).
void BoxBlur(unsigned short *image, int width, int height, int r);

}  // namespace ExposurePanelTest
