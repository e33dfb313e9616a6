#pragma once
// The HDR merge panel built at a chosen screen width under a bare main window
// (style resolution) or under a parent that counts the panel's two signals;
// small operator definition documents written to a temporary folder.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>

#include "gui/mainwindow/main_window.h"
#include "gui/panels/hdr_operator_dock.h"
#include "kit/style_sheets.h"
#include "modules/raw/raw_development_window.h"
#include "tests/kit/screen_width_fixture.h"

namespace OperatorDockTest {

// A main window as the panel meets it: the two slots its signals go to,
// and the commands the panel asks of it, counted. Each deghost command
// notes the RAW development dialog's deghost settings at the call.
class CountingWindow : public HDRMainWindow {
  Q_OBJECT
 public:
  int updated = 0;
  int forced = 0;
  int applies = 0;        // applyDeGhost(true)
  int quietApplies = 0;   // applyDeGhost(false)
  int clears = 0;         // clearDeGhost(true)
  int quietClears = 0;    // clearDeGhost(false)
  int forceUpdates = 0;   // forceOperatorUpdate()
  int depthMapSaves = 0;
  int hostExports = 0;
  SDeGhostSettings dialogAtCall;
  void applyDeGhost(bool recompute) override {
    ++(recompute ? applies : quietApplies);
    noteDialog();
  }
  void clearDeGhost(bool recompute) override {
    ++(recompute ? clears : quietClears);
    noteDialog();
  }
  void forceOperatorUpdate() override {
    ++forceUpdates;
    noteDialog();
  }
  void saveDepthMap() override { ++depthMapSaves; }
  void sendResultImageToHost() override { ++hostExports; }
 public slots:
  void operatorUpdated() { ++updated; }
  void operatorUpdatedForced() { ++forced; }

 private:
  void noteDialog() {
    if (g_pRAWDevelopmentWindow != nullptr) dialogAtCall = g_pRAWDevelopmentWindow->deGhostSettings();
  }
};

class PanelFixture : public ::testing::Test {
 protected:
  explicit PanelFixture(int screenWidth = 1920) : m_screenWidth(screenWidth) {}
  void SetUp() override {
    screen = std::make_unique<ScreenWidthScope>(m_screenWidth);
    GUI::InitKitResources();
    GUI::InitIconTheme();
    window = std::make_unique<CountingWindow>();
  }
  void TearDown() override {
    panel.reset();
    window.reset();
    screen.reset();
  }
  // Builds the panel from the given definitions (the embedded ones when
  // empty); its standard output goes to output.
  HDROperatorDockWidget &Build(const QString &definitions = QString()) {
    panel.reset();
    ::testing::internal::CaptureStdout();
    panel = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"), window.get(),
                                                    Qt::WindowFlags(), definitions);
    output = ::testing::internal::GetCapturedStdout();
    return *panel;
  }
  // Writes a definitions document into the temporary folder.
  QString Write(const QByteArray &xml, const QString &name = QStringLiteral("operators.xml")) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml);
    return path;
  }

  int m_screenWidth;
  std::unique_ptr<ScreenWidthScope> screen;
  std::unique_ptr<CountingWindow> window;
  std::unique_ptr<HDROperatorDockWidget> panel;
  std::string output;
  QTemporaryDir folder;
};

// One parameter element; the attributes not named take the values of the
// embedded "Entrauschung".
inline QByteArray Parameter(const QByteArray &extra, const QByteArray &name = "P") {
  QByteArray attributes = extra;
  auto add = [&](const char *key, const char *value) {
    if (!attributes.contains(QByteArray(" ") + key + "=")) attributes += QByteArray(" ") + key + "=\"" + value + "\"";
  };
  add("visible", "1");
  add("order", "0");
  add("type", "slider");
  add("style", " ");
  add("tooltip", "tip");
  add("low", "lo");
  add("high", "hi");
  add("unit", "%");
  add("min", "0");
  add("max", "100");
  add("default", "0.5");
  add("grating", "0.0");
  return "<parameter name=\"" + name + "\"" + attributes + "/>";
}

// One operator element around the given parameters; "visible" and
// "version" are "1" and "0" unless attributes name them.
inline QByteArray Operator(const QByteArray &name, const QByteArray &attributes, const QByteArray &parameters) {
  QByteArray all = attributes;
  if (!all.contains(" visible=")) all += " visible=\"1\"";
  if (!all.contains(" version=")) all += " version=\"0\"";
  return "<operator name=\"" + name + "\" kernel=\"K_" + name + "\"" + all + ">" + parameters + "</operator>";
}

inline QByteArray Document(const QByteArray &operators) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>" + operators + "</operators>\n";
}

}  // namespace OperatorDockTest
