/*
 * Wraps each test in a progress run and builds small PNG and FreeImage inputs. Messages reach a
 * RecordingWindow, pass through its static sink into posted, and messages() turns them into
 * comparable text.
 */
#include "tests/model/model_test_support.h"

#include <zlib.h>

#include <cstring>

namespace ModelTest {

void ModelFixture::SetUp() {
  EngineFixture::SetUp();
  RecordingWindow::sink = &posted;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new RecordingWindow(); });
  // Sink and factory are set first, so a window made from here on can record its first message.
  progress = std::make_unique<HDRProgressThread>(0, 600000);
  ProgressBeginStep(0);
  ProgressBeginStep(1);
  ProgressBeginStep(2);
  SetExposurePanelHost(&panels);
  SetOptionsWindowHost(&panels);
}

void ModelFixture::TearDown() {
  SetExposurePanelHost(nullptr);
  SetOptionsWindowHost(nullptr);
  // Destroyed while sink still points at posted, so late messages have somewhere to go.
  progress.reset();
  SetProgressWindowFactory(nullptr);
  RecordingWindow::sink = nullptr;
  RecordingWindow::progressSink = nullptr;
  EngineFixture::TearDown();
}

QByteArray BigEndian32(quint32 v) {
  QByteArray b(4, 0);
  // Shifts by 24, 16, 8, then 0: 300 becomes 00 00 01 2C.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(v >> (24 - 8 * i));
  return b;
}

QByteArray PngChunk(const char *type, const QByteArray &body) {
  const QByteArray typed = QByteArray(type) + body;
  // The length counts the body alone, while the CRC covers type and body.
  return BigEndian32(static_cast<quint32>(body.size())) + typed +
         BigEndian32(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()),
                                                static_cast<uInt>(typed.size()))));
}

QStringList ModelFixture::messages() const {
  QStringList list;
  // The text goes in last, so a %1 inside it is not taken for a placeholder.
  for (const Posted &p : posted) list << QStringLiteral("%1|%2|%3").arg(p.key).arg(p.type).arg(p.text);
  return list;
}

LoadingOptions AllStepsOff() {
  LoadingOptions o;
  o.ColorspaceGroupBox = false;
  o.WhiteBalanceGroupBox = false;
  o.RAWNormalizeCheckBox = false;
  o.RAWjpgprvlumCheckBox = false;
  o.RAWOptimizeCheckBox = false;
  o.OrientationCheckBox = false;
  o.DenoiseGroupBox = false;
  o.OptimizeGroupBox = false;
  o.AlignmentGroupBox = false;
  o.DeGhostGroupBox = false;
  return o;
}

FIBITMAP *MakeBitmap(FREE_IMAGE_TYPE type, int width, int height, int bpp) {
  return FreeImage_AllocateT(type, width, height, bpp);
}

FIBITMAP *MakeGreyBitmap(int width, int height, int grey) {
  FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
  // FreeImage_GetLine leaves out row padding: a width of 5 sets 15 bytes.
  for (int y = 0; y < height; ++y) std::memset(FreeImage_GetScanLine(bitmap, y), grey, FreeImage_GetLine(bitmap));
  return bitmap;
}

}  // namespace ModelTest
