#pragma once
// Reading a file that must be a regular file: the parts and settings of a
// project, a preset, a settings file. A FIFO in a file's place would stop
// the reader in open() until somebody writes into it, a device may never
// end, a folder or a socket holds no bytes to read: such an entry is refused
// with what it is, and never waited on.

#include <QtCore/QFile>
#include <QtCore/QString>

// What stands at a path, links followed (a link to a FIFO counts as a FIFO).
enum class EFileKind { eMissing, eRegular, eFolder, eFifo, eDevice, eSocket, eOther };

// The kind of `path` by its status alone, without opening it; eMissing for
// nothing there or a link that leads nowhere.
EFileKind MP_FileKind(const QString &path);

// The photographer's words (translated, context "RegularFile") for what
// stands in a file's place: "not a file but a FIFO (named pipe)", "the file
// is missing"; empty for a regular file.
QString MP_FileKindText(EFileKind kind);

// Opens `path` read-only when it is a regular file. Its kind is looked at
// before the open; the open itself never waits (O_NONBLOCK), and the opened
// entry is looked at again, so a FIFO or device put in the file's place
// meanwhile is refused as well. False, with `file` closed and `cause` (when
// given) in the photographer's words: what stands there instead, that the
// file is missing, or the system's reason ("Permission denied"). The file
// is opened from its handle: it carries no file name.
bool MP_OpenRegularFile(QFile &file, const QString &path, QString *cause = nullptr);

// Whether `path` can be handed to a reader that opens it by name itself
// (QSettings): a regular file, judged as MP_OpenRegularFile judges it.
// False with `cause` as there.
bool MP_IsRegularFile(const QString &path, QString *cause = nullptr);
