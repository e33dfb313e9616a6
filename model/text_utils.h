#pragma once
// Small text helpers of the series model.

#include <QtCore/QString>

// File name part of a path written with "/" or "\" separators: the shorter
// of the last sections after either separator (the "/" one when both are
// equally long); a path ending in a separator gives "", one without
// separators is returned whole.
QString GetFileNameFromPath(const QString &path);

// Ordering of file name lists: true when the lower-cased a sorts before the
// lower-cased b.
bool CompareTextsCaseInsensitive(const QString &a, const QString &b);

// A name that may become part of a path: no folder separators, no "..", no
// leading dots and no control characters, so a name read from a project or a
// preset ("../../x", "/etc/x") can never steer where a file is written.
QString SanitisedFileName(const QString &name);

// Whether a path names no file only because its name came from bytes that
// are not valid UTF-8 (each such byte became U+FFFD on the way in, from the
// command line or a folder listing): the file may well exist under its true
// name, which the program cannot spell. Such a path is reported as "name
// not readable", never as missing.
bool FileNameUnreadable(const QString &path);

// A count of bytes for a message: "1 Byte", "%1 Bytes" below 10 KB, whole kilobytes
// below 10 MB, whole megabytes from there (1 KB = 1024 bytes).
QString ByteCountText(quint64 bytes);
