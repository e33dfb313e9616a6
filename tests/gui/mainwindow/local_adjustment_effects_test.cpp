// Local Adjustments as a photographer uses them in the main window, with the
// English texts: an effect is chosen in the painter by the name it shows, a
// mask picture is loaded over the left half of a known picture, the
// intensity set and the painter closed. The main picture and the saved file
// then change on the left exactly as the effect's formula says, in the
// direction its name says, and not at all on the right. Damaged input (a
// mask picture of another size, one that cannot be read, a missing series
// picture, the intensity at its ends) leaves a sound picture and says on
// screen what could not be done.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/stage_hooks.h"
#include "engine/primitives/blur.h"
#include "engine/selectivepainter/effect_params.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/mainwindow/window_hosts.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "model/exposure_series.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

constexpr int kWidth = 240;
constexpr int kHeight = 160;
constexpr float kInv = 1.5259022e-05f;  // 1 / 65535 as the effects take it

// The picture: four bands across the whole width, 40 rows each: a red, a
// dark blue-grey, a light warm and a middle green-grey colour.
constexpr int kBandRows = 40;
constexpr unsigned short kBands[4][3] = {
    {50000, 12000, 9000}, {8000, 10000, 16000}, {52000, 47000, 30000}, {30000, 36000, 26000}};

using Image = std::vector<unsigned short>;

size_t At(int x, int y, int c = 0) { return (static_cast<size_t>(y) * kWidth + x) * 3 + c; }

// ---- the effects by their formulas ------------------------------------------------------

enum EEffect {
  eOriginalBlend, eDarken, eBrighten, eSaturationUp, eSaturationDown, eSharpen, eDetailsUp, eDetailsDown,
  eContrastUp, eContrastDown, eRedEyes, eSkinSmoothing
};

// What one effect is given at a pixel: the current and the reference pixel,
// the mask value, the intensity, the smart switch; the luminance at the
// pixel (blurred for detail and skin smoothing) and, for sharpening, the
// largest and smallest luminance around it.
struct SPixelInput {
  const unsigned short *cur;
  const unsigned short *ref;
  int m;
  float strength;
  bool smart;
  int lum;
  int lumMax;
  int lumMin;
};

unsigned short Store(float c) {
  const float v = c * 65535.0f;
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? 65535 : static_cast<unsigned short>(v);
}
unsigned short Clamp16(int64_t v) { return static_cast<unsigned short>(std::clamp<int64_t>(v, 0, 65535)); }
int IntWeight(const SPixelInput &p) { return (static_cast<int>(p.strength * 16384.0f) * p.m) >> 16; }
float FloatWeight(const SPixelInput &p, float k) {
  return static_cast<float>((static_cast<int64_t>(p.strength * k * 16384.0f) * p.m) >> 14) * kInv;
}
float Sat(const unsigned short *px) {
  const float r = px[0] * kInv, g = px[1] * kInv, b = px[2] * kInv;
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
  return (hi - lo) / (hi + 1e-20f);
}
float SmartStep(float n, float c) {
  const float d = n - c, a = std::fabs(d);
  return n - (std::sqrt(a) + a) * 0.5f * d;
}
// The brightness gain of detail and skin smoothing applied with the
// channels' ratios kept.
void KeepRatios(const SPixelInput &p, const float c[3], float mean, float g, unsigned short out[3]) {
  float a = 0.0f;
  for (int i = 0; i < 3; ++i) a += std::clamp(g * c[i], 0.0f, 1.0f);
  const float ratio = a * 0.33333f / (mean + 0.001f);
  for (int i = 0; i < 3; ++i) {
    const float n = std::clamp(ratio * c[i], 0.0f, 1.0f);
    out[i] = Store(p.smart ? SmartStep(n, c[i]) : n);
  }
}
// Skin smoothing and detail down: the brightness pulled towards the local mean.
void PullToMean(const SPixelInput &p, float k, unsigned short out[3]) {
  float c[3];
  for (int i = 0; i < 3; ++i) c[i] = std::max(p.cur[i] * kInv, kInv);
  const float mean = (c[0] + c[1] + c[2]) * 0.333333f;
  const float o = 1.0f - std::fabs(0.5f - mean) * 2.0f;
  const float t = FloatWeight(p, k);
  const float u = 1.0f / (p.lum * kInv + 0.001f);
  const float q1 = t + 1.0f - u * mean * t;
  const float q2 = t + 1.0f - q1 * mean * u * t;
  KeepRatios(p, c, mean, 1.0f - o + q2 * q1 * o, out);
}

void Expected(EEffect effect, const SPixelInput &p, unsigned short out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = p.cur[i];
  if (p.m == 0 || p.strength <= 0.0f) return;
  const int w = IntWeight(p);
  const int gray = (p.cur[0] + p.cur[1] + p.cur[2]) / 3;
  const float mean = (p.cur[0] + p.cur[1] + p.cur[2]) * kInv * 0.333333f;
  switch (effect) {
    case eOriginalBlend:
      if (w == 0) return;
      for (int i = 0; i < 3; ++i) out[i] = static_cast<unsigned short>((p.ref[i] * w + p.cur[i] * (16384 - w)) >> 14);
      return;
    case eDarken: {
      const float t = FloatWeight(p, 1.0f), o = (std::sqrt(mean) + mean) * 0.5f;
      for (int i = 0; i < 3; ++i) {
        const float c = p.cur[i] * kInv, s = 0.999f * c;
        const float n = s * s * s * s * t + (1.0f - t) * c;
        out[i] = Store(p.smart ? n * o + (1.0f - o) * c : n);
      }
      return;
    }
    case eBrighten: {
      const float t = FloatWeight(p, 1.0f), w2 = 1.0f - (mean * mean + mean) * 0.5f;
      for (int i = 0; i < 3; ++i) {
        const float c = p.cur[i] * kInv;
        const int index = static_cast<int>((0.999f * c + 0.001f) * 65535.0f);
        const float n = t * static_cast<float>(std::pow(index / 65535.0, 0.25)) + (1.0f - t) * c;
        out[i] = Store(p.smart ? n * w2 + (1.0f - w2) * c : n);
      }
      return;
    }
    case eSaturationUp: {
      const int v = 255 - static_cast<int>(Sat(p.cur) * 255.0f);
      for (int i = 0; i < 3; ++i) {
        const int d = (w * (p.cur[i] - gray)) >> 14;
        out[i] = Clamp16(p.smart ? p.cur[i] + ((d * v * 2) >> 8) : p.cur[i] + 2 * d);
      }
      return;
    }
    case eSaturationDown: {
      if (!p.smart) {
        for (int i = 0; i < 3; ++i) out[i] = Clamp16(((16384 - w) * p.cur[i] + gray * w) >> 14);
        return;
      }
      const int w2 = (w * w) >> 14, ws = (w2 * static_cast<int>(Sat(p.cur) * 255.0f)) >> 8;
      for (int i = 0; i < 3; ++i)
        out[i] = Clamp16((gray * ws + (16384 - ws) * ((gray * w2 + (16384 - w2) * p.cur[i]) >> 14)) >> 14);
      return;
    }
    case eSharpen: {
      const int f = p.lumMax, n = p.lumMin, p0 = p.lum;
      if (f == n) return;
      if (p0 == 0) {
        for (int i = 0; i < 3; ++i) out[i] = 0;
        return;
      }
      const float k = std::min(static_cast<float>(f - n) * (30.0f / 65535.0f), 1.5f);
      const float t = FloatWeight(p, 1.0f);
      const float g = 1.0f - t +
                      (1.0f - k + static_cast<float>(p0 - (n >> 1)) /
                                      (p0 * kInv * static_cast<float>((f >> 1) - (n >> 1) + 32768)) * k) * t;
      for (int i = 0; i < 3; ++i) {
        const float c = p.cur[i] * kInv;
        const float nc = std::clamp(c * g + (c * g - c) * 0.5f, 0.0f, 1.0f);
        out[i] = Store(p.smart ? nc - std::sqrt(std::fabs(nc - c)) * (nc - c) : nc);
      }
      return;
    }
    case eDetailsUp: {
      float c[3];
      for (int i = 0; i < 3; ++i) c[i] = std::max(p.cur[i] * kInv, kInv);
      const float m = (c[0] + c[1] + c[2]) * 0.33333f;
      const float t = FloatWeight(p, 1.0f);
      const float u = 1.0f / (p.lum * kInv + 0.001f);
      float g1 = 1.0f - t + u * m * t;
      g1 = g1 * (1.0f - t + g1 * m * u * t);
      const float v = std::min(g1 * m, 1.0f);
      const float q = 1.0f - 4.0f * (0.5f - m) * (0.5f - m);
      const float a = 1.0f - std::fabs(m - v);
      KeepRatios(p, c, m, 1.0f - q + (1.0f - a + a * g1) * q, out);
      return;
    }
    case eDetailsDown: PullToMean(p, 0.75f, out); return;
    case eSkinSmoothing: PullToMean(p, 0.5f, out); return;
    case eContrastUp:
    case eContrastDown: {
      const int gain = effect == eContrastUp ? ((static_cast<int>(p.strength * 16384.0f) * p.m) >> 16) + 16384
                                             : 16384 - ((static_cast<int>(p.strength * 16384.0f) * p.m) >> 16);
      const int lm = (p.cur[0] + 2 * p.cur[1] + p.cur[2]) >> 2, o = std::abs(32767 - lm);
      for (int i = 0; i < 3; ++i) {
        const int plain = Clamp16((((p.cur[i] - 32767) * gain) >> 14) + 32767);
        out[i] = p.smart ? static_cast<unsigned short>(((32767 - o) * plain + o * p.cur[i]) >> 15) : plain;
      }
      return;
    }
    case eRedEyes: {
      const float r = p.cur[0] / 65535.0f, h = (p.cur[1] + p.cur[2]) / 65535.0f;
      const float q = r / (h * 0.5f > 0.0f ? h * 0.5f : 0.001f);
      float r2 = r;
      if (q > 0.5000001f) {
        const float o = std::min((q - 0.5000001f) * 0.75f, 1.0f);
        r2 = (1.0f - o) * r + o * h * 0.5f;
      }
      r2 = std::clamp(r2, 0.0f, 1.0f);
      out[0] = static_cast<unsigned short>((w * static_cast<int>(r2 * 65535.0f) +
                                            static_cast<int>(r * 65535.0f) * (16384 - w)) >> 14);
      return;
    }
  }
}

// ---- measures of the direction an effect moves the painted half ------------------------

enum EDirection { eDARKER, eBRIGHTER, eMORE_SATURATED, eLESS_SATURATED, eMORE_CONTRAST, eLESS_CONTRAST,
                  eLESS_RED, eTOWARDS_ORIGINAL, eCRISPER_EDGES, eSOFTER_EDGES, eUNCHANGED };

int Luminance(const unsigned short *px) { return ((px[0] + px[1] + px[2]) * 5461) >> 14; }

// The measure over the painted half's check columns (larger = more of what
// the direction names, except for darker, less red and towards the
// original, where smaller is more).
double Measure(EDirection direction, const Image &image, const Image &reference) {
  double sum = 0.0;
  int count = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 8; x < kWidth / 2 - 8; ++x) {
      const unsigned short *px = &image[At(x, y)];
      switch (direction) {
        case eDARKER:
        case eBRIGHTER: sum += px[0] + px[1] + px[2]; break;
        case eMORE_SATURATED:
        case eLESS_SATURATED: sum += Sat(px); break;
        case eMORE_CONTRAST:
        case eLESS_CONTRAST:
          for (int c = 0; c < 3; ++c) sum += std::abs(px[c] - 32767);
          break;
        case eLESS_RED: sum += px[0] / (px[1] + px[2] + 1.0); break;
        case eTOWARDS_ORIGINAL:
          for (int c = 0; c < 3; ++c) sum += std::abs(px[c] - reference[At(x, y, c)]);
          break;
        case eCRISPER_EDGES:
        case eSOFTER_EDGES:
          // The luminance step across each band border.
          if (y % kBandRows == 0 && y > 0) sum += std::abs(Luminance(px) - Luminance(&image[At(x, y - 1)]));
          break;
        case eUNCHANGED: break;
      }
      ++count;
    }
  return count > 0 ? sum / count : 0.0;
}

// True when `after` moved from `before` the way the direction says.
bool MovesAsNamed(EDirection direction, double before, double after) {
  switch (direction) {
    case eDARKER:
    case eLESS_SATURATED:
    case eLESS_CONTRAST:
    case eLESS_RED:
    case eTOWARDS_ORIGINAL:
    case eSOFTER_EDGES: return after < before * 0.999;
    case eBRIGHTER:
    case eMORE_SATURATED:
    case eMORE_CONTRAST:
    case eCRISPER_EDGES: return after > before * 1.001;
    case eUNCHANGED: return after == before;
  }
  return false;
}

// The mask value the effects read at an image pixel: the painter's mask
// scaled onto the picture.
int MaskAt(TSePa_MaskBuffer &mask, int x, int y) {
  const QSize s = mask.Size();
  const int mx = std::clamp(static_cast<int>(static_cast<float>(s.width()) * x / kWidth), 0, s.width() - 1);
  const int my = std::clamp(static_cast<int>(static_cast<float>(s.height()) * y / kHeight), 0, s.height() - 1);
  return mask.Pixels()[static_cast<size_t>(my) * s.width() + mx];
}

// The file the writer makes of a picture.
Image FileOf(const Image &picture, const Image &, const Image &) { return picture; }

// ---- the fixture --------------------------------------------------------------------------

class LocalAdjustmentEffects : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    // The photographer reads the English texts: the painter names its
    // effects when the window is built.
    english = ProjectTest::InstallEnglish(translator);
    ProjectFixture::SetUp();
    CGlobalOptions::instance()->previewMode.store(false);
    CGlobalOptions::instance()->realtimeMode.store(true);
    MP_UI_SetPreviewScalingFactor(1.0f);
  }
  void TearDown() override {
    SetResultFileDialog(nullptr);
    if (window) window->m_pCurrentPostProcessing = nullptr;
    CPostProcessing::ReleaseBuffers();
    CGlobalOptions::instance()->previewMode.store(true);
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetColorModuleActive(1);
    ProjectFixture::TearDown();
    QCoreApplication::removeTranslator(&translator);
  }

  CSelectivePainter *Painter() const { return window->m_pSelectivePainter; }
  HDRPostProcessingDockWidget *Dock() const { return window->m_pPostProcessingDockWidget; }

  // The banded picture as the series' merged result, in the post-processing
  // view with this fixture's stack; no colour module and no optimizer (it
  // learns from every save).
  CExposureSeries *Start() {
    CExposureSeries *series = AddSeries(3, kWidth, kHeight);
    FillBands(series->Image, kWidth, kHeight);
    FillBands(series->ImagePrev, series->WidthPrev, series->HeightPrev);
    window->updateDockWidgets(3);
    // The first preset's operators, so that the picture differs from the
    // merged one the original blend paints back. The stack is the panel's
    // too: the painter's closing recomputes it.
    stack.setFilePath(window->m_pPresetsDockWidget->presetBoxAt(0)->m_pPostProcessing->m_sFilePath);
    EXPECT_TRUE(stack.LoadPreset());
    window->updatePostProcessing(&stack, nullptr);
    MP_UI_SetColorModuleActive(0);
    for (auto &step : Dock()->m_OptimizerSteps)
      if (step.button != nullptr) step.button->setChecked(false);
    window->resize(1360, 750);
    window->show();
    return series;
  }
  static void FillBands(unsigned short *image, int width, int height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c)
          image[(static_cast<size_t>(y) * width + x) * 3 + c] = kBands[std::min(3, y * 4 / height)][c];
  }
  // The main picture after a run of the changed stack, as a slider change
  // starts it.
  Image RunMain() {
    if (window->m_pPresetsDockWidget != nullptr) window->m_pPresetsDockWidget->stopPreviews();
    window->m_pCurrentPostProcessing = &stack;
    stack.m_bModified = true;
    window->updateCurrentPostProcessing();
    return Result();
  }
  static Image Result() {
    const unsigned short *result = CPostProcessing::GetResultBuffer();
    const QSize size = CPostProcessing::GetResultSize();
    if (result == nullptr || size != QSize(kWidth, kHeight)) return {};
    return Image(result, result + static_cast<size_t>(kWidth) * kHeight * 3);
  }
  // The unpainted picture: Local Adjustments opened and closed without a
  // mask, which leaves the picture as it was.
  Image UnpaintedPicture() {
    RunMain();
    PaintWith(QStringLiteral("no such effect"), false, 0.0f, QString());
    return Result();
  }
  // The series' merged picture, which the original blend paints back.
  Image Reference() const {
    int w = 0, h = 0;
    const unsigned short *image = window->getSeriesImage(w, h);
    if (image == nullptr || w != kWidth || h != kHeight) return {};
    return Image(image, image + static_cast<size_t>(w) * h * 3);
  }
  // What the photographer sees of the main picture.
  QImage Shown() {
    QTest::qWait(30);
    return window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // A mask picture: white left of the middle, black right of it.
  QString HalfMask(int width, int height) const {
    const QString path = scratch(QStringLiteral("half-%1x%2.png").arg(width).arg(height));
    QImage mask(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) mask.setPixel(x, y, x < width / 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    EXPECT_TRUE(mask.save(path));
    return path;
  }

  // Opens Local Adjustments from its button, chooses the mask type with its
  // button (other than standard) and the effect by the name the selector
  // shows, loads the mask picture through the Load button and
  // the window's file dialog, sets Smart Mode and the intensity, and closes
  // the painter. Returns the mask the photographer painted (invalid when the
  // name was not offered); `loading` gets the dialogs of the loading.
  CSePa_MaskDescription PaintWith(const QString &label, bool smart, float intensity, const QString &maskFile,
                                  QList<ModalRecord> *loading = nullptr,
                                  int type = CSePa_MaskDescription::eSTANDARD) {
    CSePa_MaskDescription painted;
    bool opened = false;
    MainWindowTest::AnswerNextModal([&](QWidget *modal) {
      if (modal != Painter()) return;
      opened = true;
      CSePa_MaskControls *panel = Painter()->MaskControls();
      if (type != CSePa_MaskDescription::eSTANDARD) panel->TypeButton(type)->click();
      GUI::CComboBox *selector = panel->SubTypeSelector();
      const int row = selector->findText(label);
      if (row < 0) {
        Painter()->OnClose();
        return;
      }
      selector->setCurrentIndex(row);
      painted = Painter()->Masks()->Selected();
      const QList<ModalRecord> dialogs =
          RunRecordingModals([&] { panel->CommandButton(CSePa_MaskControls::eBTN_LOAD)->click(); },
                             [&](QWidget *dialog) {
                               if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                                 files->selectFile(maskFile);
                                 static_cast<QDialog *>(files)->accept();
                               }
                             });
      if (loading != nullptr) *loading = dialogs;
      // (Shown only for the effects with a smart variant; the others
      // ignore it.)
      if (panel->SmartModeBox()->isChecked() != smart) panel->SmartModeBox()->click();
      panel->IntensitySlider()->SetValueRel(intensity);
      Painter()->OnClose();
    });
    Dock()->m_pSelectivePainterOpenButton->click();
    MainWindowTest::DropPendingAnswers();
    EXPECT_TRUE(opened) << "Local Adjustments did not open";
    return painted;
  }

  void AnswerResultDialog(const QString &path) {
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return path;
    });
  }
  static Image ReadTiff16(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, name.constData(), 0);
    if (bitmap == nullptr) return {};
    Image pixels;
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap)), h = static_cast<int>(FreeImage_GetHeight(bitmap));
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16 && w == kWidth && h == kHeight) {
      pixels.resize(static_cast<size_t>(w) * h * 3);
      for (int y = 0; y < h; ++y) {
        // FreeImage keeps the rows bottom up.
        const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
        for (int x = 0; x < w; ++x) {
          pixels[At(x, y, 0)] = row[x].red;
          pixels[At(x, y, 1)] = row[x].green;
          pixels[At(x, y, 2)] = row[x].blue;
        }
      }
    }
    FreeImage_Unload(bitmap);
    return pixels;
  }
  Image Save(const QString &name) {
    const QString file = scratch(name);
    AnswerResultDialog(file);
    EXPECT_TRUE(window->saveResultImage(QString(), false));
    return ReadTiff16(file);
  }
  void Render(const QString &name) {
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (!folder.isEmpty()) window->m_pImagePreview->grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
  }

  QTranslator translator;
  bool english = false;
  CPostProcessing stack;
};

// The picture the effect makes from the unpainted one by its formula, with
// the mask the photographer painted. Detail and skin smoothing read the
// luminance plane blurred by the engine's box blur that the effects name
// (three passes of max(3, 2 % of the longer side)); everything else is
// computed here.
Image ExpectedPicture(EEffect effect, const Image &plain, const Image &reference, TSePa_MaskBuffer &mask,
                      float strength, bool smart) {
  std::vector<unsigned short> lum(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) lum[static_cast<size_t>(y) * kWidth + x] = static_cast<unsigned short>(Luminance(&plain[At(x, y)]));
  std::vector<unsigned short> blurred = lum;
  if (effect == eDetailsUp || effect == eDetailsDown || effect == eSkinSmoothing) {
    const int radius = std::max(3, static_cast<int>(0.02f * static_cast<float>(std::max(kWidth, kHeight))));
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(radius, 3, kWidth, kHeight, blurred.data(), blurred.data(), 2, 2),
              MP_SUCCESS);
  }
  Image out(plain.size());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      SPixelInput p{&plain[At(x, y)], &reference[At(x, y)], MaskAt(mask, x, y), strength, smart,
                    blurred[static_cast<size_t>(y) * kWidth + x], 0, 65535};
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int l = lum[static_cast<size_t>(std::clamp(y + dy, 0, kHeight - 1)) * kWidth + std::clamp(x + dx, 0, kWidth - 1)];
          p.lumMax = std::max(p.lumMax, l);
          p.lumMin = std::min(p.lumMin, l);
        }
      Expected(effect, p, &out[At(x, y)]);
    }
  return out;
}

// Pixels of `actual` that are off `expected` by more than the tolerance
// among the pixels `checked`, with the first few named.
int Mismatches(const Image &actual, const Image &expected, const std::vector<char> &checked, int tolerance,
               const char *what) {
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (!checked[static_cast<size_t>(y) * kWidth + x]) continue;
      for (int c = 0; c < 3; ++c)
        if (std::abs(actual[At(x, y, c)] - expected[At(x, y, c)]) > tolerance && ++wrong <= 3)
          ADD_FAILURE() << what << " at " << x << "," << y << "," << c << ": " << actual[At(x, y, c)]
                        << " instead of " << expected[At(x, y, c)];
    }
  return wrong;
}

struct SEffectCase {
  const char *label;  // as the painter shows it in English
  EEffect effect;
  EDirection direction;
  bool smart;
  float intensity;
};

// Every standard effect the painter offers, chosen by its name; the
// intensity at its ends too (0 leaves the picture, 100 % the full effect).
TEST_F(LocalAdjustmentEffects, EveryEffectDoesWhatItsNameSaysInThePictureAndTheSavedFile) {
  ASSERT_TRUE(english);
  const SEffectCase cases[] = {
      {"Blend in the original", eOriginalBlend, eTOWARDS_ORIGINAL, false, 0.5f},
      {"Darken", eDarken, eDARKER, true, 0.5f},
      {"Darken", eDarken, eDARKER, false, 0.5f},
      {"Darken", eDarken, eUNCHANGED, true, 0.0f},
      {"Darken", eDarken, eDARKER, false, 1.0f},
      {"Brighten", eBrighten, eBRIGHTER, true, 0.5f},
      {"Brighten", eBrighten, eBRIGHTER, false, 0.5f},
      {"Brighten", eBrighten, eBRIGHTER, false, 1.0f},
      {"Increase saturation", eSaturationUp, eMORE_SATURATED, true, 0.5f},
      {"Increase saturation", eSaturationUp, eMORE_SATURATED, false, 0.5f},
      {"Reduce saturation", eSaturationDown, eLESS_SATURATED, true, 0.5f},
      {"Reduce saturation", eSaturationDown, eLESS_SATURATED, false, 0.5f},
      {"Sharpen", eSharpen, eCRISPER_EDGES, true, 0.5f},
      {"Sharpen", eSharpen, eCRISPER_EDGES, false, 0.5f},
      {"Enhance details", eDetailsUp, eCRISPER_EDGES, false, 0.5f},
      {"Soften details", eDetailsDown, eSOFTER_EDGES, false, 0.5f},
      {"Increase contrast", eContrastUp, eMORE_CONTRAST, true, 0.5f},
      {"Increase contrast", eContrastUp, eMORE_CONTRAST, false, 1.0f},
      {"Reduce contrast", eContrastDown, eLESS_CONTRAST, true, 0.5f},
      {"Reduce contrast", eContrastDown, eLESS_CONTRAST, false, 0.5f},
      {"Remove red eyes", eRedEyes, eLESS_RED, false, 0.5f},
      {"Skin smoothing", eSkinSmoothing, eSOFTER_EDGES, false, 0.5f},
  };
  Start();
  const Image plain = UnpaintedPicture();
  ASSERT_EQ(plain.size(), static_cast<size_t>(kWidth) * kHeight * 3);
  const Image reference = Reference();
  ASSERT_EQ(reference.size(), plain.size());
  const QImage plainShown = Shown();
  Render(QStringLiteral("local_adjustments_plain"));
  const Image plainFile = Save(QStringLiteral("plain.tiff"));
  ASSERT_EQ(plainFile.size(), plain.size());
  // A mask picture of another size and shape than the picture: it is
  // scaled onto the painter's masks.
  const QString maskFile = HalfMask(96, 80);

  for (const SEffectCase &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1, smart %2, intensity %3").arg(QLatin1String(c.label)).arg(c.smart).arg(c.intensity).toStdString());
    Painter()->Clear();
    const CSePa_MaskDescription painted = PaintWith(QLatin1String(c.label), c.smart, c.intensity, maskFile);
    ASSERT_TRUE(painted.IsValid()) << "the painter offers no effect of that name";
    TSePa_MaskBuffer &mask = Painter()->Masks()->GetMaskBuffer(painted);
    ASSERT_TRUE(mask.HoldsData());
    // White in an 8-bit mask picture.
    EXPECT_GE(MaskAt(mask, 10, kHeight / 2), 65280);
    EXPECT_EQ(MaskAt(mask, kWidth - 10, kHeight / 2), 0);

    const std::vector<char> exact(static_cast<size_t>(kWidth) * kHeight, 1);
    const Image expected = ExpectedPicture(c.effect, plain, reference, mask, c.intensity, c.smart);
    // The hand-computed effect itself moves the picture as its name says.
    EXPECT_TRUE(MovesAsNamed(c.direction, Measure(c.direction, plain, reference),
                             Measure(c.direction, expected, reference)));

    // The main picture: as computed, so also moved as named.
    const Image shownResult = Result();
    ASSERT_EQ(shownResult.size(), plain.size());
    EXPECT_EQ(Mismatches(shownResult, expected, exact, 2, "main picture"), 0);
    EXPECT_TRUE(MovesAsNamed(c.direction, Measure(c.direction, plain, reference),
                             Measure(c.direction, shownResult, reference)))
        << Measure(c.direction, plain, reference) << " -> " << Measure(c.direction, shownResult, reference);
    EXPECT_TRUE(window->m_pImagePreview->statusNote().isEmpty())
        << window->m_pImagePreview->statusNote().toStdString();
    // The screen: the right half as before, the left half changed wherever
    // the effect changed it visibly.
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), plainShown.size());
    int rightChanged = 0, leftChanged = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const bool differs = shown.pixel(x, y) != plainShown.pixel(x, y);
        if (x > shown.width() * 11 / 20) rightChanged += differs ? 1 : 0;
        if (x < shown.width() * 9 / 20) leftChanged += differs ? 1 : 0;
      }
    EXPECT_EQ(rightChanged, 0);
    if (c.direction == eUNCHANGED) {
      EXPECT_EQ(leftChanged, 0);
    }
    Render(QStringLiteral("local_adjustments_%1_%2_%3")
               .arg(QString::fromLatin1(c.label).toLower().replace(QLatin1Char(' '), QLatin1Char('_')))
               .arg(c.smart ? QStringLiteral("smart") : QStringLiteral("plain"))
               .arg(qRound(c.intensity * 100)));

    // The saved file: the file of the unpainted picture on the right, the
    // painted picture's values on the left.
    const Image file = Save(QStringLiteral("painted.tiff"));
    ASSERT_EQ(file.size(), plain.size());
    std::vector<char> right(exact.size(), 0), left(exact.size(), 0);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        right[static_cast<size_t>(y) * kWidth + x] = x >= kWidth / 2 + 2;
        left[static_cast<size_t>(y) * kWidth + x] = exact[static_cast<size_t>(y) * kWidth + x] && x < kWidth / 2 - 2;
      }
    EXPECT_EQ(Mismatches(file, plainFile, right, 0, "saved file, right half"), 0);
    EXPECT_EQ(Mismatches(file, FileOf(expected, plain, plainFile), left, 2, "saved file, left half"), 0);
  }
}

// A mask picture that cannot be read: the painter says which one, the mask
// stays empty and the main picture as it was.
TEST_F(LocalAdjustmentEffects, AMaskPictureThatCannotBeReadIsNamedAndChangesNothing) {
  ASSERT_TRUE(english);
  Start();
  const Image plain = UnpaintedPicture();
  ASSERT_FALSE(plain.empty());
  const QString broken = scratch(QStringLiteral("broken-mask.png"));
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture in here");
  }
  QList<ModalRecord> loading;
  const CSePa_MaskDescription painted = PaintWith(QStringLiteral("Darken"), false, 1.0f, broken, &loading);
  ASSERT_TRUE(painted.IsValid());
  ASSERT_FALSE(loading.isEmpty());
  EXPECT_EQ(loading.back().title, QStringLiteral("Load mask"));
  EXPECT_EQ(loading.back().text, QStringLiteral("The picture \"broken-mask.png\" could not be loaded."));
  EXPECT_FALSE(Painter()->Masks()->GetMaskBuffer(painted).Param().bOccupied);
  EXPECT_EQ(Result(), plain);
}

// True when every row's left end equals its right end: the banded picture
// is the same across each row, so nothing was painted on the left.
bool LeftMatchesRight(const Image &image) {
  if (image.empty()) return false;
  for (int y = 0; y < kHeight; ++y)
    for (int c = 0; c < 3; ++c)
      if (image[At(10, y, c)] != image[At(kWidth - 10, y, c)]) return false;
  return true;
}

// When a run finds no series picture to paint over, the painted effects are
// left out: the picture and the saved file stay whole and unpainted, and the
// preview says what was not applied. With the picture back the effect
// returns and the note goes.
TEST_F(LocalAdjustmentEffects, WithoutTheSeriesPictureThePaintingIsLeftOutAndSaidSo) {
  ASSERT_TRUE(english);
  Start();
  UnpaintedPicture();
  ASSERT_TRUE(PaintWith(QStringLiteral("Darken"), false, 1.0f, HalfMask(kWidth, kHeight)).IsValid());
  const Image painted = RunMain();
  ASSERT_FALSE(painted.empty());
  ASSERT_FALSE(LeftMatchesRight(painted));

  // The run's series picture is gone (as when its memory was given back
  // while the run went on).
  PP_SetSeriesImageProvider([](int *width, int *height) -> unsigned short * {
    *width = 0;
    *height = 0;
    return nullptr;
  });
  const Image without = RunMain();
  EXPECT_TRUE(LeftMatchesRight(without));
  EXPECT_EQ(window->m_pImagePreview->statusNote(),
            QStringLiteral("Not applied: Local adjustments (unedited picture missing)"));
  Render(QStringLiteral("local_adjustments_series_missing"));
  const Image file = Save(QStringLiteral("without.tiff"));
  EXPECT_TRUE(LeftMatchesRight(file));

  // The window's own provider again.
  InstallWindowHosts(window.get());
  EXPECT_EQ(RunMain(), painted);
  EXPECT_TRUE(window->m_pImagePreview->statusNote().isEmpty());
}

// The colour filter of a hue over a pixel, by its formula: channel weights
// from the six-sector table, the pixel's brightness through the filter
// against its mean.
void ColourFiltered(float hue, float width, float t, const unsigned short *px, unsigned short out[3]) {
  const float table[3][6] = {{1, 1, 0.1f, 0.1f, 0.1f, 1}, {0.1f, 1, 1, 1, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f, 1, 1, 1}};
  const float sector = hue / 360.0f * 6.0f;
  const int j = static_cast<int>(sector) % 6, next = (j + 1) % 6;
  const float f = sector - std::floor(sector);
  float q[3];
  for (int c = 0; c < 3; ++c) q[c] = ((1 - f) * table[c][j] + f * table[c][next]) * 4 * width + (1 - 4 * width) * 0.5f;
  const float r = px[0], g = px[1], b = px[2];
  float filtered = r * q[0] + g * q[1] + b * q[2];
  if (q[0] + q[1] + q[2] > 0) filtered /= q[0] + q[1] + q[2];
  const float mean = (r + g + b) * 0.33333f;
  const float a = std::max(1 - t + std::min(filtered, 65535.0f) * t / std::max(mean, 0.001f), 0.0f);
  for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned short>(std::min(a * px[c], 65535.0f));
}

// A colour filter chosen by its name lightens the colours of its hue and
// darkens the opposite ones on the painted half only, as its hue and width
// say.
TEST_F(LocalAdjustmentEffects, AColourFilterChosenByItsNameFiltersItsOwnHue) {
  ASSERT_TRUE(english);
  const struct {
    const char *label;
    float hue;
    float width;
    int lighterBand;  // a band of about the filter's hue
    int darkerBand;   // a band of about the opposite hue
  } filters[] = {{"Red", 0.0f, 0.45f, 2, 1}, {"Blue", 240.0f, 0.45f, 1, 2}};
  Start();
  const Image plain = UnpaintedPicture();
  ASSERT_FALSE(plain.empty());
  const QString maskFile = HalfMask(kWidth, kHeight);
  for (const auto &filter : filters) {
    SCOPED_TRACE(filter.label);
    Painter()->Clear();
    const CSePa_MaskDescription painted =
        PaintWith(QLatin1String(filter.label), false, 0.5f, maskFile, nullptr, CSePa_MaskDescription::eCOLORFILTER);
    ASSERT_TRUE(painted.IsValid());
    EXPECT_EQ(painted.m_eType, CSePa_MaskDescription::eCOLORFILTER);
    TSePa_MaskBuffer &mask = Painter()->Masks()->GetMaskBuffer(painted);
    ASSERT_TRUE(mask.HoldsData());
    Image expected(plain.size());
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const int m = MaskAt(mask, x, y);
        const float t = static_cast<float>((static_cast<int64_t>(0.5f * 16384.0f) * m) >> 14) * kInv;
        if (m == 0) {
          std::copy_n(&plain[At(x, y)], 3, &expected[At(x, y)]);
        } else {
          ColourFiltered(filter.hue, filter.width, t, &plain[At(x, y)], &expected[At(x, y)]);
        }
      }
    const Image result = Result();
    ASSERT_EQ(result.size(), plain.size());
    const std::vector<char> all(static_cast<size_t>(kWidth) * kHeight, 1);
    EXPECT_EQ(Mismatches(result, expected, all, 2, "main picture"), 0);
    auto sum = [](const Image &image, int band) {
      const unsigned short *px = &image[At(20, band * kBandRows + kBandRows / 2)];
      return px[0] + px[1] + px[2];
    };
    EXPECT_GT(sum(result, filter.lighterBand), sum(plain, filter.lighterBand));
    EXPECT_LT(sum(result, filter.darkerBand), sum(plain, filter.darkerBand));
    Render(QStringLiteral("local_adjustments_colour_filter_%1").arg(QString::fromLatin1(filter.label).toLower()));
  }
}

// In every language the painter speaks, each pair of opposite effects is
// named the right way round: the name of the slot the engine darkens with
// says darken, and so on.
TEST(LocalAdjustmentNames, OppositeEffectsAreNamedTheRightWayRoundInEveryLanguage) {
  struct SNames {
    const char *locale;
    const char *names[8];  // darken, brighten, saturation up, down, details up, down, contrast up, down
  };
  const SNames languages[] = {
      {"en_GB", {"Darken", "Brighten", "Increase saturation", "Reduce saturation", "Enhance details", "Soften details",
                 "Increase contrast", "Reduce contrast"}},
      {"en_US", {"Darken", "Brighten", "Increase saturation", "Reduce saturation", "Enhance details", "Soften details",
                 "Increase contrast", "Reduce contrast"}},
      {"de_DE", {"Abdunkeln", "Aufhellen", "Sättigung erhöhen", "Sättigung verringern", "Details verstärken",
                 "Details abschwächen", "Kontrast erhöhen", "Kontrast verringern"}},
  };
  // The slots of those effects and the step the engine runs for each.
  const struct {
    const char *key;
    int slot;
    const char *step;
  } effects[] = {{"mask_standard_expose_pos", MP_SP_DARKEN, "MP_CalcSPEffects_Expose_Neg"},
                 {"mask_standard_expose_neg", MP_SP_BRIGHTEN, "MP_CalcSPEffects_Expose"},
                 {"mask_standard_colorize_pos", MP_SP_SATURATION_UP, "MP_CalcSPEffects_ColorIntensity"},
                 {"mask_standard_colorize_neg", MP_SP_SATURATION_DOWN, "MP_CalcSPEffects_ColorIntensity_Neg"},
                 {"mask_standard_details_pos", MP_SP_DETAILS_UP, "MP_CalcSPEffects_Details"},
                 {"mask_standard_details_neg", MP_SP_DETAILS_DOWN, "MP_CalcSPEffects_Details_Neg"},
                 {"mask_standard_contrast_pos", MP_SP_CONTRAST_UP, "MP_CalcSPEffects_Contrast"},
                 {"mask_standard_contrast_neg", MP_SP_CONTRAST_DOWN, "MP_CalcSPEffects_Contrast_Neg"}};
  for (const SNames &language : languages) {
    SCOPED_TRACE(language.locale);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(language.locale))));
    for (size_t i = 0; i < std::size(effects); ++i) {
      SCOPED_TRACE(effects[i].key);
      EXPECT_STREQ(MP_SPStandardEffectName(effects[i].slot), effects[i].step);
      EXPECT_EQ(translator.translate("CSePa_MaskControls", effects[i].key), QString::fromUtf8(language.names[i]));
    }
  }
}

}  // namespace
