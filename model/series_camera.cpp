// Camera names of a series and the batch window's score of how well a new
// image fits a series.

#include <QtCore/QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/align/threshold_bitmap.h"
#include "engine/core/settings.h"
#include "model/mtb_size_guard.h"
#include "model/exposure_series.h"

namespace {

// Recognised makers, in the order in which they are tried.
const QStringList &makerNames() {
  static const QStringList names = {
      QStringLiteral("Canon"),          QStringLiteral("Fujifilm"),      QStringLiteral("Leica"),
      QStringLiteral("Nikon"),          QStringLiteral("Olympus"),       QStringLiteral("Panasonic"),
      QStringLiteral("Pentax"),         QStringLiteral("Ricoh"),         QStringLiteral("Samsung"),
      QStringLiteral("Sigma"),          QStringLiteral("Sony"),          QStringLiteral("Apple"),
      QStringLiteral("Asus"),           QStringLiteral("BenQ"),          QStringLiteral("Casio"),
      QStringLiteral("Epson"),          QStringLiteral("Hewlett Packard"), QStringLiteral("HTC"),
      QStringLiteral("JVC"),            QStringLiteral("Kodak"),         QStringLiteral("Konica"),
      QStringLiteral("Kyocera"),        QStringLiteral("LG Electronics"), QStringLiteral("Maxell"),
      QStringLiteral("Medion"),         QStringLiteral("Minolta"),       QStringLiteral("Motorola"),
      QStringLiteral("Sanyo"),          QStringLiteral("Sony Ericsson"), QStringLiteral("Toshiba"),
  };
  return names;
}

CExposureSeries::SimilarityAllocator s_SimilarityAllocator = nullptr;

void *allocateBitmap(size_t bytes) { return s_SimilarityAllocator ? s_SimilarityAllocator(bytes) : std::malloc(bytes); }

QString extensionOf(const QString &fileName) { return fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1); }

}  // namespace

QString CExposureSeries::GetCameraText(bool withISO) const {
  QString text;
  for (const CExposure *e : Exposures) {
    if (!e->Master) continue;
    QString model = e->GetModel().trimmed();
    QString make = e->GetMake().trimmed();
    for (const QString &name : makerNames())
      if (make.contains(name, Qt::CaseInsensitive)) make = name;
    // A model that names its maker needs no make in front of it.
    for (const QString &name : makerNames())
      if (model.contains(name, Qt::CaseInsensitive)) make.clear();
    model.truncate(25);
    make.truncate(20);
    text.clear();
    if (make.size() > 1) text += make + QLatin1Char(' ');
    if (model.size() > 1) text += model;
    if (withISO && e->ISO >= 1) text += QStringLiteral(" - ISO %1").arg(e->ISO);
    for (const QString &name : makerNames()) text.replace(name.toUpper(), name, Qt::CaseSensitive);
  }
  return text;
}

QString CExposureSeries::GetCameraName(bool sanitise) const {
  QString text = GetCameraText(true);
  if (text.isEmpty()) return QStringLiteral("Unknown");
  if (sanitise) {
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
    for (QChar &c : text)
      if (!allowed.contains(c)) c = QLatin1Char('_');
  }
  return text.trimmed();
}

void CExposureSeries::SetSimilarityAllocator(SimilarityAllocator allocator) { s_SimilarityAllocator = allocator; }

float CExposureSeries::GetSimilarity(CExposure *candidate) const {
  if (!candidate || Exposures.isEmpty()) return 0.0f;
  if (candidate->Width != Width || candidate->Height != Height) return 0.0f;
  if (extensionOf(candidate->FileName) != extensionOf(Exposures.first()->FileName)) return 0.0f;

  const int n = static_cast<int>(Exposures.size());
  double h = 1.0;
  const int t = candidate->CaptureTime;
  // The time counts from the first dated member on: frames taken an hour
  // or years apart never make one bracket, however alike they look.
  if (t >= 0) {
    int lo = INT_MAX, hi = 0;
    for (const CExposure *e : Exposures) {
      if (e->CaptureTime < 0) continue;
      lo = std::min(lo, e->CaptureTime);
      hi = std::max(hi, e->CaptureTime);
    }
    // Twenty minutes before or after the series bring the factor to 0. A
    // series without any capture time has no range to compare with: a dated
    // frame joins one or two such frames freely, but never a series of three
    // or more undated frames.
    if (lo > hi)
      h = n < 3 ? 1.0 : 0.0;
    else if (t < lo)
      h = 1.0 - (static_cast<double>(lo) - t) / 1200.0;
    else if (t > hi)
      h = 1.0 - (static_cast<double>(t) - hi) / 1200.0;
    h = std::max(0.0, h);
  }

  // The bitmaps are compared at the candidate's preview size; members of
  // another preview size cannot be compared and are skipped.
  const int w = candidate->WidthPrev, ht = candidate->HeightPrev;
  if (!candidate->ImagePrev || w <= 0 || ht <= 0) return 0.0f;
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(ht);
  auto *reference = static_cast<unsigned char *>(allocateBitmap(bytes));
  auto *scratch = static_cast<unsigned char *>(allocateBitmap(bytes));
  auto *work = static_cast<unsigned char *>(allocateBitmap(bytes));
  float result = 0.0f;
  if (reference && scratch && work) {
    MTBSizeGuard mtbSize(4);
    MP_CreateMTB(-1, candidate->ImagePrev, reference, w, ht, nullptr, nullptr, nullptr);
    MP_ReduceBitmap(-1, 2, w, ht, reference, scratch);
    const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    double sum = 0.0;
    int count = 0;
    for (int i = 0; i < n; i += step) {
      const CExposure *member = Exposures[i];
      if (!member->ImagePrev || member->WidthPrev != w || member->HeightPrev != ht) continue;
      sum += MP_CompareWithMTB(-1, reference, scratch, work, member->ImagePrev, w, ht);
      ++count;
    }
    result = static_cast<float>(sum / std::max(1, count) * std::sqrt(h));
  }
  std::free(reference);
  std::free(scratch);
  std::free(work);
  return result;
}
