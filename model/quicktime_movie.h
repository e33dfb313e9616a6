#pragma once
// A QuickTime movie of whole JPEG files (one Motion-JPEG track, codec
// "jpeg", 800 x 600), assembled byte by byte. The frames are stored as they
// are, back to back in the "mdat" atom right after the 36-byte header; the
// "moov" atom after them describes them. The media runs at 15 frames per
// second (time scale 15360, 1024 per frame); the movie header, the track
// header and the edit list give the same length in milliseconds,
// D = round(n x 1000 / 15).
//
// The file of n frames of T bytes together is 36 + T + 4n + 680 bytes long.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The movie's duration in milliseconds for n frames.
quint32 QuickTimeMovieDurationMs(int frameCount);

// The "moov" atom for frames of these sizes (4n + 680 bytes).
QByteArray QuickTimeMovieAtom(const QList<quint32> &frameSizes);

// Writes the movie of the frame files, in order, to path (replaced
// atomically). Every frame must be a readable, non-empty file; otherwise,
// and when the file cannot be written, nothing is written and error says
// why.
bool WriteQuickTimeMovie(const QString &path, const QStringList &frameFiles, QString *error);

// The movie file name for a chosen name: ".mov" appended unless it already
// ends so (in any letter case).
QString QuickTimeMoviePath(const QString &chosen);
