#pragma once
// Readers of one entry file of the image history ("hist_<number>.ini", which
// the main window's history store writes), for the history viewer. Each
// reads the file anew; a missing key reads as the value named.

#include <QtCore/QString>
#include <QtCore/QStringList>

// "<Date>, <Time>" as the entry stores them.
QString HistoryEntryDateTime(const QString &entryFilePath);
// "Images"; 1 when missing.
int HistoryEntryImageCount(const QString &entryFilePath);
// "NumberOfDay" (Julian day); 134217727 when missing, the distance every
// age filter lets pass.
unsigned HistoryEntryDayNumber(const QString &entryFilePath);
// "CameraData"; empty when missing.
QString HistoryEntryCameraData(const QString &entryFilePath);
// "Width" and "Height" of the result; -1 when missing.
int HistoryEntryWidth(const QString &entryFilePath);
int HistoryEntryHeight(const QString &entryFilePath);
// "ProjectPath"; empty when missing.
QString HistoryEntryProjectPath(const QString &entryFilePath);
// The "ImagePath_<5 digits>" values of the "Images" count, never more places
// than the entry has keys (an absent key gives an empty path).
QStringList HistoryImagePaths(const QString &entryFilePath);
