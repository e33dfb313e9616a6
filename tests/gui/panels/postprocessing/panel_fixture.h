#pragma once
// A post-processing panel in a bare main window, the engine started with a
// chosen screen width, log lines collected, and small definition documents
// built from operator snippets.

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>
#include <QtXml/QDomDocument>

#include <memory>
#include <optional>

#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/style_sheets.h"
#include "tests/kit/screen_width_fixture.h"

// The panel with the rest of the panel's steps counted and the texture
// chooser answered by the test.
class CountingPanel : public HDRPostProcessingPanel {
 public:
  using HDRPostProcessingPanel::HDRPostProcessingPanel;
  int setupCalls = 0;
  int toolbarCalls = 0;
  int expertInfoCalls = 0;
  int chooserCalls = 0;
  int chooserAnswer = -1;
  // Ask the panel's own chooser (through the post-processing host) instead.
  bool realChooser = false;

 protected:
  void SetupDockWidgetByMode() override { ++setupCalls; }
  void ApplyToolbarState() override { ++toolbarCalls; }
  void RecalcExpertInfoArea() override { ++expertInfoCalls; }
  int selectTextureForSlider(HDRSlider *slider) override {
    ++chooserCalls;
    if (realChooser) return HDRPostProcessingPanel::selectTextureForSlider(slider);
    return chooserAnswer;
  }
};

// "<operators>" + body + "</operators>" as a document.
inline QDomDocument Definitions(const QString &body) {
  QDomDocument document;
  const bool ok = document.setContent(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators>") + body +
                                      QStringLiteral("</operators>"));
  EXPECT_TRUE(ok);
  return document;
}

// A taken operator (visible, version 0) with the given kernel, type and controls.
inline QString Operator(const QString &kernel, const QString &name, const QString &type, const QString &controls,
                        const QString &extra = QString()) {
  return QStringLiteral("<operator visible=\"1\" version=\"0\" kernel=\"%1\" name=\"%2\" type=\"%3\" %4>%5</operator>")
      .arg(kernel, name, type, extra, controls);
}

inline QString Slider(const QString &name, const QString &extra = QStringLiteral("visible=\"1\" version=\"0\"")) {
  return QStringLiteral("<slider %1 name=\"%2\" min=\"0\" max=\"100\" default=\"0.5\" unit=\"%\"/>").arg(extra, name);
}

inline QString ComboAndGeometry(const QString &visible = QStringLiteral("1")) {
  return QStringLiteral("<combo visible=\"%1\" version=\"0\"/><geometry visible=\"%1\" version=\"0\"/>").arg(visible);
}

class PanelTest : public ::testing::Test {
 protected:
  explicit PanelTest(int screenWidth = 1920) : m_screen(screenWidth) {
    GUI::InitKitResources();
    panel = new CountingPanel(&host);
    host.setCentralWidget(panel);
    panel->setLogSink([this](const QString &line) { log.append(line); });
  }

  void read(const QString &body, bool fromAddon = false) { panel->AddEffectsToStackedWidget(Definitions(body), fromAddon); }
  // Log lines other than the timing report.
  QStringList messages() const {
    QStringList lines;
    for (const QString &line : log)
      if (!line.startsWith(QLatin1Char(' '))) lines.append(line);
    return lines;
  }
  int indexOf(const QString &kernel) const { return panel->m_kernelNames.indexOf(kernel); }

  ScreenWidthScope m_screen;
  QMainWindow host;
  CountingPanel *panel = nullptr;
  QStringList log;
};
