#pragma once
// The single-instance channel: one shared-memory segment per user and home
// folder. Byte 0 is the state ("0" nothing waits, anything else a message
// waits), then the message as UTF-8 ended by a zero byte; a page of 4096
// bytes, followed by the channel's identity (its name's hash), by which a
// start tells its running instance from a segment that only shares the
// system's key.
// Every read and write happens under the segment's system-wide lock. The
// segment is created owner-only (0600).

#include <QtCore/QSharedMemory>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace SingleInstance {

// Size of the segment and the longest message it holds (bytes of UTF-8).
constexpr int kSegmentSize = 4096;
constexpr int kMaxMessageBytes = kSegmentSize - 2;
// The identity after the message page.
constexpr int kIdentityBytes = 64;

// "LUMIVANE_10_2_" and the program's fixed suffix, then the user id and a
// hash of the home folder, so that no other account can reach the channel.
QString key(const QString &homePath);
// The key for the current user's home folder.
QString key();

// The UTF-8 of a text cut to at most maxBytes, never inside a character.
QByteArray cutUtf8(const QString &text, int maxBytes = kMaxMessageBytes);

// Arguments carried as a list: a marker character, then every argument with
// "%", blanks and control characters written as %XX, joined by blanks.
// Arguments that would not fit into maxBytes of UTF-8 are left off from the
// end. An empty list gives an empty text.
QString encodeArguments(const QStringList &arguments, int maxBytes = kMaxMessageBytes);
// The arguments of an encoded text; nothing when the text is not one (a
// plain text of blank-joined arguments).
std::optional<QStringList> decodeArguments(const QString &text);

// The switch that lets the RAW development dialog take part in a load; the
// only option a message may carry.
inline constexpr char kRawDevelopmentSwitch[] = "-rawdevelopment";

// What the running instance admits of a message's arguments: the RAW
// development switch, and regular files whose suffix (letter case ignored,
// without dot) is in acceptedSuffixes; in their order.
QStringList checkedMessageArguments(const QStringList &arguments, const QStringList &acceptedSuffixes);

class Channel {
 public:
  explicit Channel(const QString &key);
  ~Channel();

  enum class Role { Running, First, Failed };
  // Attaches when another live instance holds the segment (Running);
  // otherwise creates it with state "0" (First). A segment left by a
  // process that died is removed first. Failed: neither worked, or the
  // segment found is not this channel's (another name under the same
  // system key); the start then runs on its own, without a channel.
  Role open();

  // Posts a text for the running instance. Waits, bounded by timeoutMs, until
  // an earlier message has been taken, so that none is overwritten; false
  // when the segment is not attached or the running instance did not take
  // the earlier message in time (nothing written then).
  bool post(const QString &text, int timeoutMs = 3000);

  // Takes the waiting message, if any, and marks the segment empty.
  std::optional<QString> take();

  bool isAttached() const { return m_memory.isAttached(); }
  QString errorString() const { return m_memory.errorString(); }
  void detach();

 private:
  enum class Identity { Ours, Unwritten, Other };
  Identity identity();
  Role attachedRole();

  QSharedMemory m_memory;
};

}  // namespace SingleInstance
