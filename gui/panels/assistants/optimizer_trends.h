#pragma once
// The optimizer's trend file "optimizer.ini" in the per-user data folder:
// per step group ("DeNoise", "Gamma", "Contrast", "Color", "Sharpen") the
// count of records appended so far ("amount") and the records
// "<n>/trend" (the step's offset times 100, truncated towards zero) and
// "<n>/timestamp" (seconds since 1970, UTC). Records are only appended; the
// trend of a group is a recency-weighted mean of its newest 30 records.
//
// The file is outside input: one larger than kMaxFileSize or one that does
// not parse as INI is not read (every trend 0) and not written to, with a
// line on standard output; values that are not numbers read as 0.

#include <QtCore/QString>

#include <vector>

namespace OptimizerTrends {

// Records that count towards a trend, newest first.
constexpr int kWindow = 30;
// Far beyond the thousands of saves a photographer makes in years.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// One record as stored: the trend in hundredths, the time stamp.
struct SRecord {
  int trend = 0;
  quint32 timestamp = 0;
};

// The weighted mean of records given newest first, in fractions (trend x
// 0.01): the newest weighs 1, the oldest of them 1/e, weights falling with
// age over the span of their time stamps (at least one second); a record
// without a time stamp does not count. 0 without records.
float WeightedTrend(const std::vector<SRecord> &newestFirst);

// "optimizer.ini" of the per-user data folder.
QString FilePath();

// The trend of a group in the file; 0 without a file, a record or a
// readable file.
float Read(const QString &path, const QString &group);

// The stored form of an offset: offset x 100 truncated towards zero, held
// to -100..100; a non-number gives 0.
int StoredTrend(float offset);

// Appends one record (StoredTrend(offset), now) to the group of every
// step given. Nothing is written without steps. False, with nothing
// appended, when the file is not readable as a trend file or cannot be
// written.
struct SAppend {
  QString group;
  float offset = 0.0f;
};
bool Append(const QString &path, const std::vector<SAppend> &steps, quint32 now);

}  // namespace OptimizerTrends
