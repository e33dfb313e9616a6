#pragma once
// Shared pieces of the model tests: an engine fixture that also runs a
// progress object whose window records every posted message, FreeImage
// bitmap builders, and stand-ins for the panels the model reads.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "services/progress.h"
#include "model/loading_options.h"
#include "model/hosts/panel_hosts.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace ModelTest {

// For PNG files built byte by byte: a big-endian 32-bit value, and a chunk
// (length, type, body, CRC).
QByteArray BigEndian32(quint32 v);
QByteArray PngChunk(const char *type, const QByteArray &body);

struct Posted {
  int key;
  QString text;
  int type;
};

// Progress window that records the messages reaching it.
class RecordingWindow : public QObject, public ProgressWindowInterface {
  Q_OBJECT
 public:
  static inline std::vector<Posted> *sink = nullptr;
  // When set, also every progress value (key, value) that reaches the window.
  static inline std::vector<std::pair<int, float>> *progressSink = nullptr;
  // When set, called with every message (key, progress value or -1) that
  // reaches the window, on the poster's thread when that is the window's.
  static inline void (*onMessage)(int key, float progress) = nullptr;

  QObject *windowObject() override { return this; }
  QObject *continueButtonObject() override { return nullptr; }
  void setBaseTitle(const QString &) override {}
  void setWindowStyleTemplate(const QString &) override {}
  // Never asks for the error prompt, so that ending a test does not wait.
  unsigned highestMessageType() const override { return 0; }
  void showErrorPrompt() override {}

 public slots:
  void show() {}
  void update() {}
  void receiveMessage(SMessage message, f32) {
    if (sink && !message.text.isEmpty()) sink->push_back({message.key, message.text, message.type});
    if (progressSink && message.progress >= 0.0f) progressSink->push_back({message.key, message.progress});
    if (onMessage) onMessage(message.key, message.progress);
  }
  void updateWindowTitle(QString) {}
};

class PanelStandIn : public ExposurePanelHost, public OptionsWindowHost {
 public:
  int mode = 2;
  int preset = 0;
  bool autoLuminance = false;
  int applyCalls = 0;
  int masterMode() const override { return mode; }
  int weightPresetIndex() const override { return preset; }
  bool luminanceAuto() const override { return autoLuminance; }
  void applyLuminanceWeights() override { ++applyCalls; }
  bool luminanceSliderWeights(float *, float *, float *) const override { return false; }
};

// Engine started, a progress run with steps 0, 1 and 2 open, and the panel
// stand-ins installed.
class ModelFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Messages posted so far, as "key|type|text".
  QStringList messages() const;

  std::vector<Posted> posted;
  PanelStandIn panels;
  std::unique_ptr<HDRProgressThread> progress;
};

// Loading options with every preparation and import step off (no colour
// space, white balance, denoise, RAW normalisation or preview match,
// optimisation, alignment or deghosting).
LoadingOptions AllStepsOff();

// A bitmap of the given FreeImage type filled by `fill` (x, y in FreeImage
// order, row 0 at the bottom) through a pointer to the pixel.
FIBITMAP *MakeBitmap(FREE_IMAGE_TYPE type, int width, int height, int bpp = 0);
// An 8-bit 24-bit bitmap of one grey value.
FIBITMAP *MakeGreyBitmap(int width, int height, int grey);

// The level a uniform grey picture of `level` takes in the preparation's
// normalisation ("Normalisieren" with both sliders at `strength`, as the
// preparation runs it on every image while RAW normalisation is on). No
// sample lies below the picture's own histogram bin, so the dark colour is
// black and the low level 0; every sample is bright, so the bright mean is
// v = level / 65535 and the high level h = c v^v + 1 - c with c =
// min(1, 2 strength): out = trunc(v / h x 65535).
inline uint16_t NormalisedGrey(uint16_t level, float strength) {
  const float v = static_cast<float>(level) / 65535.0f;
  const float c = std::min(1.0f, 2.0f * strength);
  const float high = c * std::pow(v, v) + (1.0f - c);
  return static_cast<uint16_t>(std::min(1.0f, v / high) * 65535.0f);
}

}  // namespace ModelTest
