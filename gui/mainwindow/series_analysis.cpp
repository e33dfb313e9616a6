/*
 * Finds frames of an exposure series that are too dark, too bright or less sharp than their
 * neighbours, and lets the user take them out of the merge. analyseExposureSeriesImages drives it:
 * leave preview mode, measure, classify, report, ask, apply the choice, merge again. A vector of
 * SExposureFinding carries the data between these steps. Measuring fills in the numbers,
 * ClassifyExposureFindings turns them into classes, and the report and ApplyAnalysisChoice read
 * those classes, so the order is fixed. A finding points back to its frame by its index in the
 * series list.
 */
#include "gui/mainwindow/series_analysis.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/mask_planes.h"
#include "engine/measure/luminance_stats.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "kit/dialogs.h"
#include "kit/text_helpers.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "services/progress.h"

namespace {

QString Tr(const char *key) { return HDRMainWindow::tr(key); }
QString TrSeries(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

bool HasClass(const SExposureFinding &f) { return f.luminanceClass != 0 || f.sharpnessClass != 0; }

// Class 0 gives an empty text, so the report can join the luminance and sharpness texts without
// testing each one first.
QString LuminanceText(int c) {
  switch (c) {
    case -2: return Tr("Belichtungsreihenanalyse: Lum -2");
    case -1: return Tr("Belichtungsreihenanalyse: Lum -1");
    case 1: return Tr("Belichtungsreihenanalyse: Lum 1");
    case 2: return Tr("Belichtungsreihenanalyse: Lum 2");
    default: return QString();
  }
}

QString SharpnessText(int c) {
  if (c == 1) return Tr("Belichtungsreihenanalyse: Sharp 1");
  if (c == 2) return Tr("Belichtungsreihenanalyse: Sharp 2");
  return QString();
}

// Luminance and detail planes of one RGB48 image.
void MeasurePlanes(const unsigned short *image, int width, int height, unsigned short *luminance,
                   unsigned short *detail, MP_Params *params) {
  // The detail map is computed from the luminance plane, so this call has to come first. Both
  // output planes are overwritten on each call.
  MP_calcLuminancePlane(image, nullptr, luminance, width, height, params);
  MP_calcDetailMap(0.25f, 0, 1.0f, MP_UI_GetThreadCount(), width, height, luminance, detail, params);
}

// Lets PlanePtr release the planes on each return path. The memory is given back with std::free,
// not delete, so a PlanePtr may only hold memory that std::free accepts.
struct SPlaneFree {
  void operator()(unsigned short *p) const { std::free(p); }
};
using PlanePtr = std::unique_ptr<unsigned short, SPlaneFree>;

}  // namespace

// Expects the findings in series order, because sharpness is judged against the entries just
// before and after. Old classes are cleared first, so the same vector can be classified again with
// other limits. Inactive frames get no class but still serve as neighbours for comparison.
SAnalysisCounts ClassifyExposureFindings(std::vector<SExposureFinding> &findings, float m, float dark, float bright) {
  SAnalysisCounts counts;
  const int n = static_cast<int>(findings.size());
  for (int k = 0; k < n; ++k) {
    SExposureFinding &f = findings[k];
    f.luminanceClass = 0;
    f.sharpnessClass = 0;
    if (!f.active) continue;
    const float l = f.luminance;
    // With dark at 0.02, a mean of 0.008 is below 0.01 and gets -2, while 0.015 gets -1.
    if (l < dark * 0.5f) f.luminanceClass = -2;
    else if (l < dark) f.luminanceClass = -1;
    // The upper step lies halfway between bright and full white: with bright at 0.9, values above
    // 0.95 get 2 and those above 0.9 get 1. This test is separate from the dark one, so it wins if
    // the two limits overlap.
    if (l > (bright + 1.0f) * 0.5f) f.luminanceClass = 2;
    else if (l > bright) f.luminanceClass = 1;
    if (f.luminanceClass != 0) ++counts.luminance;

    const double s = f.sharpness;
    // A neighbour at or below 0.001 is treated as absent, as is the one beyond either end of the
    // list. The frame is then judged by the other neighbour alone.
    const bool pCounts = k > 0 && findings[k - 1].sharpness > 0.001;
    const bool qCounts = k + 1 < n && findings[k + 1].sharpness > 0.001;
    const double p = pCounts ? findings[k - 1].sharpness : 0.0;
    const double q = qCounts ? findings[k + 1].sharpness : 0.0;
    // At least one neighbour must count. Without this test both conditions below would hold for a
    // frame with nothing to compare against, and it would be called blurred.
    if (s > 0.001 && (pCounts || qCounts)) {
      // The frame must be less sharp than each neighbour that counts, and the one before needs the
      // larger lead. With m = 0.25 and s = 0.10, class 2 needs p above 0.125 and q above 0.11875;
      // class 1 needs p above 0.1125 and q above 0.10625.
      if ((!pCounts || p > (1.0 + m) * s) && (!qCounts || q > (1.0 + 0.75 * m) * s))
        f.sharpnessClass = 2;
      else if ((!pCounts || p > (1.0 + 0.5 * m) * s) && (!qCounts || q > (1.0 + 0.25 * m) * s))
        f.sharpnessClass = 1;
    }
    if (f.sharpnessClass != 0) ++counts.sharpness;
  }
  return counts;
}

// Builds the rich text for askAnalysisChoice. With a single active frame it says just that, even
// if the frame has a class.
QString ExposureAnalysisReport(const std::vector<SExposureFinding> &findings, SAnalysisCounts counts) {
  QString text = Tr("Belichtungsreihenanalyse: Einleitung") + QStringLiteral("<br/><hr>");
  // The number of frames with a class must be known before the listing starts, because the loop
  // below needs it to recognise the last five.
  int active = 0, found = 0;
  for (const SExposureFinding &f : findings) {
    if (f.active) ++active;
    if (HasClass(f)) ++found;
  }
  if (active == 1) {
    text += QStringLiteral("<br/>") + Tr("Belichtungsreihenanalyse: Nur 1 Bild aktiv") + QStringLiteral("<br/><hr>");
  } else if (counts.luminance != 0 || counts.sharpness != 0) {
    int l = 0;
    bool ellipsis = false;
    for (const SExposureFinding &f : findings) {
      if (!HasClass(f)) continue;
      // Shows the first five and last five frames found. With 12 found, l = 0 to 4 and 7 to 11 are
      // listed and one run of dots stands for 5 and 6. Up to ten are listed in full, since found -
      // 5 is then at most 5.
      if (l < 5 || l >= found - 5) {
        text += QStringLiteral("<br/><b>") + Tr("Belichtungsreihenanalyse: BildNr") +
                QStringLiteral(": %1 - ").arg(f.index + 1) + GUI::RichName(f.fileName) + QStringLiteral("</b><br/>-> ") +
                LuminanceText(f.luminanceClass);
        if (f.luminanceClass != 0 && f.sharpnessClass != 0) text += QStringLiteral(", ");
        text += SharpnessText(f.sharpnessClass) + QStringLiteral("<br/>");
      } else if (!ellipsis) {
        text += QStringLiteral("<br/>.<br/>.<br/>");
        ellipsis = true;
      }
      ++l;
    }
    text += QStringLiteral("<hr><br/>") + Tr("Belichtungsreihenanalyse: mind. 1 Bild aktiv") + QStringLiteral("<br/>");
  } else {
    text += QStringLiteral("<br/>") +
            Tr("Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der "
               "Belichtungsreihe gefunden.") +
            QStringLiteral("<br/><hr>");
  }
  return text;
}

// Takes the values askAnalysisChoice returns: 1 for exposure problems, 2 for blurred frames, 3 for
// both. Other values change nothing. If no measured frame would stay active, the removed one
// closest to the master is switched on again.
void ApplyAnalysisChoice(const QList<CExposure *> &exposures, const std::vector<SExposureFinding> &findings,
                         int choice) {
  if (choice < 1 || choice > 3) return;
  const int n = static_cast<int>(exposures.size());
  int master = -1;
  for (int i = 0; i < n; ++i)
    if (exposures.at(i)->Master) master = i;
  // Without a master frame the middle of the series stands in, so the distance below always has a
  // reference point.
  if (master < 0) master = n / 2;
  int nearest = -1;
  for (const SExposureFinding &f : findings) {
    // Frames that were already off are passed over, so nearest can only name a frame switched off
    // in this loop.
    if (f.index < 0 || f.index >= n || !exposures.at(f.index)->Active) continue;
    const bool hit = (choice == 1 && f.luminanceClass != 0) || (choice == 2 && f.sharpnessClass != 0) ||
                     (choice == 3 && HasClass(f));
    if (!hit) continue;
    exposures.at(f.index)->Active = false;
    // On equal distance the earlier frame stays: with the master at 3 and hits at 2 and 4, nearest
    // is 2.
    if (nearest < 0 || std::abs(f.index - master) < std::abs(nearest - master)) nearest = f.index;
  }
  // Looks only at frames that have a finding. Synthetic frames have none when the findings come
  // from MeasureExposureFindings, so an active synthetic frame does not count as one left.
  bool anyActive = false;
  for (const SExposureFinding &f : findings)
    if (f.index >= 0 && f.index < n && exposures.at(f.index)->Active) anyActive = true;
  if (!anyActive && nearest >= 0) exposures.at(nearest)->Active = true;
}

// Tries 64 overlapping windows and returns the one with the highest mean detail. bestScore is read
// as well as written: a window must beat the value passed in, otherwise current is returned
// unchanged, as happens with an all-zero plane and a start of 0.
QRect MostDetailedWindow(const unsigned short *detail, int width, int height, const QRect &current,
                         double *bestScore) {
  QRect best = current;
  if (detail == nullptr || width <= 0 || height <= 0) return best;
  // Each grid cell is widened by half a cell on every side and cut at the image border. For a
  // width of 800, ew is 100 and hw is 50, so the columns run 0-150, 50-250 and so on up to
  // 650-800.
  const int ew = width / 8, eh = height / 8;
  const int hw = ew / 2, hh = eh / 2;
  for (int j = 0; j < 8; ++j) {
    const int y0 = std::clamp(j * eh - hh, 0, height), y1 = std::clamp((j + 1) * eh + hh, 0, height);
    for (int i = 0; i < 8; ++i) {
      const int x0 = std::clamp(i * ew - hw, 0, width), x1 = std::clamp((i + 1) * ew + hw, 0, width);
      double sum = 0.0;
      for (int y = y0; y < y1; ++y) {
        const unsigned short *row = detail + static_cast<size_t>(y) * width;
        uint64_t rowSum = 0;
        for (int x = x0; x < x1; ++x) rowSum += row[x];
        sum += static_cast<double>(rowSum);
      }
      const double pixels = static_cast<double>(x1 - x0) * (y1 - y0);
      // Dividing by the window's own pixel count keeps the smaller border windows comparable with
      // the inner ones. The lower bound of 1 avoids dividing by zero when an image under 8 pixels
      // wide or high gives empty windows.
      const double score = sum / 65535.0 / std::max(1.0, pixels);
      if (score > *bestScore) {
        *bestScore = score;
        // x1 and y1 are exclusive while QRect corners are inclusive, hence the - 1.
        // MeasureExposureFindings adds the 1 back when it passes the window on.
        best = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
      }
    }
  }
  return best;
}

// Returns the weighted mean contrast between a pixel and its eight neighbours inside the window,
// relative to the pixel's own brightness. The image has three values per pixel, the weights one,
// both with rows of the full image width.
double HDRMainWindow::measureLocalContrast(const unsigned short *image, const unsigned short *weights, int width,
                                           int height, int x0, int x1, int y0, int y1) {
  if (image == nullptr || weights == nullptr || width <= 0 || height <= 0) return 0.0;
  x0 = std::clamp(x0, 0, width);
  x1 = std::clamp(x1, 0, width);
  y0 = std::clamp(y0, 0, height);
  y1 = std::clamp(y1, 0, height);
  const double n = static_cast<double>(width) * height;
  // The step depends on the size of the whole image, not of the window. At 6000 x 4000, t is 5, so
  // one pixel in 25 is sampled; its neighbours are still the directly adjacent ones.
  const int t = n < 1000000.0 ? 1 : n < 5000000.0 ? 2 : n < 10000000.0 ? 3 : n < 20000000.0 ? 4 : 5;
  auto sumAt = [image, width](int x, int y) {
    const unsigned short *p = image + (static_cast<size_t>(y) * width + x) * 3;
    return static_cast<double>(p[0]) + p[1] + p[2];
  };
  double contrast = 0.0, weightSum = 0.0;
  for (int y = y0; y < y1; y += t) {
    // Neighbour positions are held inside the image, not inside the window, so a window edge still
    // sees the real pixels beyond it.
    const int yu = std::max(0, y - 1), yd = std::min(height - 1, y + 1);
    for (int x = x0; x < x1; x += t) {
      const double a = sumAt(x, y);
      // The pixels measured are the mid-tones by the mean of the three
      // channels: held against 0.05 .. 0.95 it keeps them in every frame of a
      // bracket (the sum of the channels left a +2 EV frame only its deepest
      // shadows and called a sharp frame blurred). The contrast itself stays
      // relative to the sum, the scale the classes' floor of 0.001 is set on.
      const double mean = a / (3.0 * 65535.0);
      if (!(mean > 0.05 && mean < 0.95)) continue;
      const double X = std::max(0.00001, a / 65535.0);
      const int xl = std::max(0, x - 1), xr = std::min(width - 1, x + 1);
      const double k = std::fabs(sumAt(xl, yu) - a) + std::fabs(sumAt(x, yu) - a) + std::fabs(sumAt(xr, yu) - a) +
                       std::fabs(sumAt(xl, y) - a) + std::fabs(sumAt(xr, y) - a) + std::fabs(sumAt(xl, yd) - a) +
                       std::fabs(sumAt(x, yd) - a) + std::fabs(sumAt(xr, yd) - a);
      const double w = weights[static_cast<size_t>(y) * width + x] / 65535.0;
      // If the channel sum is 1.5 times 65535 and all eight neighbours differ by 0.1 times 65535,
      // this gives 0.8 * 0.33333 * 0.125 / 1.5, about 0.022, before weighting.
      contrast += (k / 65535.0) * 0.33333 * 0.125 / X * w;
      weightSum += w;
    }
  }
  // With no mid-tone pixel in the window the result is 0, which the classification treats as not
  // comparable. The lower bound of 1 also keeps a tiny total weight from inflating the result.
  return contrast / std::max(1.0, weightSum);
}

double HDRMainWindow::meanPlaneValue(const unsigned short *plane, int width, int height) {
  if (plane == nullptr || width <= 0 || height <= 0) return 0.0;
  const size_t n = static_cast<size_t>(width) * height;
  // A 32-bit sum would overflow early: a white plane of 300 x 300 already adds up to about 5.9
  // billion. The mean stays on the plane's own 0 to 65535 scale.
  uint64_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += plane[i];
  return static_cast<double>(sum) / static_cast<double>(n);
}

// Chooses one window from the master frame, then measures the sharpness of all frames in it, so
// that the same part of the picture is compared. Returns false, with findings empty, only when the
// planes cannot be allocated. The list must not hold null pointers.
bool MeasureExposureFindings(const QList<CExposure *> &exposures, int width, int height,
                             std::vector<SExposureFinding> &findings, QRect *detailedWindow,
                             const std::function<void()> &beforeMeasuring,
                             const std::function<void(float)> &progress) {
  findings.clear();
  PlanePtr luminance(static_cast<unsigned short *>(MP_AllocPixels(width, height, 2)));
  PlanePtr detail(static_cast<unsigned short *>(MP_AllocPixels(width, height, 2)));
  if (!luminance || !detail) return false;
  auto params = std::make_unique<MP_Params>();
  // Clears the whole parameter block, so it has to come before the assignments below.
  std::memset(params.get(), 0, sizeof(MP_Params));
  params->loopstep = 1;
  params->previewscalingfactor = 1.0f;
  MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
  params->kernel_exponent = 2.0f;

  auto usable = [width, height](const CExposure *e) {
    return e->Image != nullptr && e->Width == width && e->Height == height;
  };
  // The whole image is the fallback window when there is no master or its image is absent or of
  // another size.
  QRect rect(QPoint(0, 0), QPoint(width - 1, height - 1));
  for (CExposure *e : exposures) {
    if (!e->Master || !usable(e)) continue;
    double best = 0.0;
    MeasurePlanes(e->Image, width, height, luminance.get(), detail.get(), params.get());
    rect = MostDetailedWindow(detail.get(), width, height, rect, &best);
  }
  std::printf("------------------------------------ \r\nMost detailed rectangle: (%d,%d)-(%d,%d) \r\n", rect.left(),
              rect.top(), rect.right() + 1, rect.bottom() + 1);
  if (detailedWindow != nullptr) *detailedWindow = rect;

  // Called after the window is found and before the first frame is measured; measureExposureSeries
  // opens its progress window here.
  if (beforeMeasuring) beforeMeasuring();
  const int n = static_cast<int>(exposures.size());
  for (int e = 0; e < n; ++e) {
    CExposure *exposure = exposures.at(e);
    // Synthetic frames get no finding, but f.index keeps counting over the full list. A position
    // in findings can therefore differ from the index in the series.
    if (!exposure->Synthetic) {
      SExposureFinding f;
      f.index = e;
      f.fileName = exposure->GetFileName();
      f.active = exposure->Active;
      // A frame without an image of the expected size still gets a finding, with its measured
      // values left as SExposureFinding starts them.
      if (usable(exposure)) {
        MeasurePlanes(exposure->Image, width, height, luminance.get(), detail.get(), params.get());
        // The frame's own detail map serves as the weights, so detailed spots count more than flat
        // areas.
        f.sharpness = HDRMainWindow::measureLocalContrast(exposure->Image, detail.get(), width, height, rect.left(),
                                                          rect.right() + 1, rect.top(), rect.bottom() + 1);
        // Luminance is taken over the whole image; the window applies to sharpness only.
        f.luminance = MP_MT_CalcMeanLuminance(static_cast<float>(width), static_cast<float>(height), exposure->Image);
      }
      std::printf("Nr: %03d - S:%8.6f L:%6.6f \r\n", e + 1, f.sharpness, static_cast<double>(f.luminance));
      findings.push_back(f);
    }
    if (progress) progress(static_cast<float>(e + 1) / static_cast<float>(n));
  }
  std::fflush(stdout);
  return true;
}

bool HDRMainWindow::measureExposureSeries(std::vector<SExposureFinding> &findings, bool withProgress) {
  findings.clear();
  CExposureSeries *series = m_pCurrentSeries;
  if (series == nullptr) return false;
  // Owned here and not in the callback, so the progress window stays open until the measuring has
  // returned.
  std::unique_ptr<HDRProgressThread> progress;
  return MeasureExposureFindings(
      series->Exposures, series->Width, series->Height, findings, nullptr,
      [&progress, withProgress] {
        if (!withProgress) return;
        progress = std::make_unique<HDRProgressThread>(1, 0);
        ProgressBeginStep(37);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
      },
      [withProgress](float done) {
        if (withProgress) ProgressValue(37, done);
      });
}

void HDRMainWindow::analyseExposureSeriesImages() {
  if (m_pCurrentSeries == nullptr) return;
  float m = 0.25f, dark = 0.02f, bright = 0.9f;
  if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->GetAnalyseExposureValues(&m, &dark, &bright);
  const bool previewBefore = previewModeOn();
  // The analysis works on full-size images: the view's button merges the
  // series again at full size.
  if (previewBefore) togglePreviewModeButton();

  std::vector<SExposureFinding> findings;
  const bool measured = measureExposureSeries(findings, true);
  bool closed = false;
  if (measured) {
    // The findings already hold all that is needed from the full-size images, so the view can go
    // back to preview before the question is shown.
    if (previewModeOn() != previewBefore) togglePreviewModeButton();
    const SAnalysisCounts counts = ClassifyExposureFindings(findings, m, dark, bright);
    for (const SExposureFinding &f : findings) {
      if (!f.active) continue;
      QString line = QStringLiteral("%1: %2").arg(f.index + 1, 3, 10, QLatin1Char('0')).arg(f.fileName);
      static const char *const lum[5] = {" - sehr dunkel", " - dunkel", "", " - hell", " - sehr hell"};
      // Shifts the classes -2 to 2 onto the array positions 0 to 4; class -1 picks the text at
      // position 1.
      line += QString::fromUtf8(lum[f.luminanceClass + 2]);
      if (f.sharpnessClass == 2) line += QStringLiteral(" - unscharf");
      if (f.sharpnessClass == 1) line += QStringLiteral(" - leicht unscharf");
      std::printf("%s \r\n", line.toUtf8().constData());
    }
    std::printf("------------------------------------ \r\nluminance_count: %d - sharpness_count: %d \r\n",
                counts.luminance, counts.sharpness);
    std::fflush(stdout);

    const int choice = askAnalysisChoice(ExposureAnalysisReport(findings, counts), counts);
    if (choice < 0) {
      closed = true;
    } else {
      ApplyAnalysisChoice(m_pCurrentSeries->Exposures, findings, choice);
    }
  }
  // Closing the box leaves the frames as they are, so no new merge is needed.
  if (closed) return;
  // The merge of the way back to preview mode ran before the choice took
  // exposures out; only a switch turned here computes the series as it is now.
  bool viewRecomputed = false;
  if (previewModeOn() != previewBefore) viewRecomputed = togglePreviewModeButton();
  if (m_pCurrentSeries != nullptr && !viewRecomputed) {
    {
      // The inner block ends the progress display before the view and the panels are updated.
      HDRProgressThread progress(1, getProgressDelay());
      m_pCurrentSeries->CreateHDR(true);
    }
    updateExposureDisplay(false, true, false);
    updateDockWidgets(1);
  }
}

// Returns -1 for close, 1 for exposure problems, 2 for blurred frames, 3 for both and 0 if no
// known button was clicked. A removal button appears only if its kind was found, and the one for
// both only if both were.
int HDRMainWindow::askAnalysisChoice(const QString &report, SAnalysisCounts counts) {
  QMessageBox box;
  box.setIcon(QMessageBox::Information);
  box.setText(TrSeries("Belichtungsreihenanalyse: Window Caption"));
  // The report is rich text on purpose; the names in it are escaped.
  box.setInformativeText(report);
  GUI::SetBoxTextFormat(&box, Qt::RichText);
  QPushButton *blurred = nullptr, *exposure = nullptr, *both = nullptr;
  if (counts.sharpness >= 1)
    blurred = box.addButton(TrSeries("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"), QMessageBox::ActionRole);
  if (counts.luminance >= 1)
    exposure = box.addButton(TrSeries("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"),
                             QMessageBox::ActionRole);
  if (counts.luminance >= 1 && counts.sharpness >= 1)
    both = box.addButton(TrSeries("Belichtungsreihenanalyse: Alle entfernen"), QMessageBox::ActionRole);
  // As the only button with the reject role, it is also the one Qt uses for Esc and for closing
  // the window.
  QPushButton *close = box.addButton(TrSeries("Belichtungsreihenanalyse: Schließen"), QMessageBox::RejectRole);
  QPushButton *first = blurred != nullptr ? blurred : (exposure != nullptr ? exposure : both);
  if (first != nullptr) setGreenButtonStyle(first);
  setRedButtonStyle(close);
  // Counts the kinds of problem, not the frames: five dark frames and no blurred one give 1 and a
  // minimum width of 310.
  const int found = (counts.luminance != 0 ? 1 : 0) + (counts.sharpness != 0 ? 1 : 0);
  const int minWidth = found == 2 ? 230 : (found == 1 ? 310 : 500);
  box.setStyleSheet(replaceStylePlaceholders(GUI::StyledBoxSheet(minWidth, 32)));
  box.exec();
  QAbstractButton *clicked = box.clickedButton();
  if (clicked == close) return -1;
  // The null test matters because buttons that were not offered are null too; without it, a
  // missing click would match the first of them.
  if (clicked != nullptr && clicked == blurred) return 2;
  if (clicked != nullptr && clicked == exposure) return 1;
  if (clicked != nullptr && clicked == both) return 3;
  return 0;
}
