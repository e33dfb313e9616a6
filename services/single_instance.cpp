#include "services/single_instance.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace SingleInstance {

namespace {
// The program's fixed suffix; the same in every build that shares one instance.
const char kKeySuffix[] = "7C41E9A3";
}  // namespace

QString key(const QString &homePath) {
  const QByteArray homeHash =
      QCryptographicHash::hash(QDir::cleanPath(homePath).toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
  return QStringLiteral("LUMIVANE_%1_%2_").arg(10).arg(2) + QLatin1String(kKeySuffix) + QStringLiteral("_u") +
         QString::number(::getuid()) + QLatin1Char('_') + QString::fromLatin1(homeHash);
}

QString key() { return key(QDir::homePath()); }

QByteArray cutUtf8(const QString &text, int maxBytes) {
  QByteArray bytes = text.toUtf8();
  if (bytes.size() <= maxBytes) return bytes;
  int end = maxBytes;
  // Step back over continuation bytes to the start of the cut character.
  while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
  bytes.truncate(end);
  return bytes;
}

namespace {
const QChar kListMarker(0x1E);

bool needsEscape(QChar c) {
  return c == QLatin1Char('%') || c == QLatin1Char(' ') || c.unicode() < 0x20 || c.unicode() == 0x7F;
}
}  // namespace

QString encodeArguments(const QStringList &arguments, int maxBytes) {
  if (arguments.isEmpty()) return QString();
  QString text(kListMarker);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    QString escaped;
    for (QChar c : arguments[i]) {
      if (needsEscape(c))
        escaped += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
      else
        escaped += c;
    }
    const QString next = i == 0 ? text + escaped : text + QLatin1Char(' ') + escaped;
    if (next.toUtf8().size() > maxBytes) break;
    text = next;
  }
  return text;
}

std::optional<QStringList> decodeArguments(const QString &text) {
  if (!text.startsWith(kListMarker)) return std::nullopt;
  QStringList arguments;
  const QStringList words = text.mid(1).split(QLatin1Char(' '));
  for (const QString &word : words) {
    QString argument;
    for (qsizetype i = 0; i < word.size(); ++i) {
      if (word[i] == QLatin1Char('%') && i + 2 < word.size()) {
        bool ok = false;
        const uint code = QStringView(word).mid(i + 1, 2).toUInt(&ok, 16);
        if (ok) {
          argument += QChar(static_cast<char16_t>(code));
          i += 2;
          continue;
        }
      }
      argument += word[i];
    }
    arguments.append(argument);
  }
  return arguments;
}

QStringList checkedMessageArguments(const QStringList &arguments, const QStringList &acceptedSuffixes) {
  QStringList kept;
  for (const QString &argument : arguments) {
    if (argument == QLatin1String(kRawDevelopmentSwitch)) {
      kept.append(argument);
      continue;
    }
    const QFileInfo info(argument);
    if (info.isFile() && acceptedSuffixes.contains(info.suffix(), Qt::CaseInsensitive)) kept.append(argument);
  }
  return kept;
}

Channel::Channel(const QString &key) : m_memory(key) {}

Channel::~Channel() { detach(); }

void Channel::detach() {
  if (m_memory.isAttached()) m_memory.detach();
}

namespace {

// After the message page: "LMV1" and the hex SHA-1 of the channel's name.
// A system that keys shared memory by a file's inode (System V, ftok: 16
// bits of it) may hand a start another program's segment, or one a killed
// instance left, under a name that is not ours. Only a segment that names
// our channel is a running instance; attaching to any other would hand the
// start's pictures to nobody and end it without a window.
QByteArray identityOf(const QString &key) {
  return QByteArrayLiteral("LMV1") + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
}

}  // namespace

Channel::Identity Channel::identity() {
  if (!m_memory.isAttached() || m_memory.size() < kSegmentSize + kIdentityBytes) return Identity::Other;
  const QByteArray expected = identityOf(m_memory.key());
  m_memory.lock();
  const char *trailer = static_cast<const char *>(m_memory.constData()) + kSegmentSize;
  const QByteArray found(trailer, expected.size());
  bool blank = true;
  for (int i = 0; i < kIdentityBytes; ++i) blank = blank && trailer[i] == '\0';
  m_memory.unlock();
  if (found == expected) return Identity::Ours;
  // Created a moment ago, the creator not yet done writing it.
  return blank ? Identity::Unwritten : Identity::Other;
}

Channel::Role Channel::attachedRole() {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const Identity identity = this->identity();
    if (identity == Identity::Ours) return Role::Running;
    if (identity == Identity::Other || waited.elapsed() > 1000) break;
    QThread::msleep(10);
  }
  // Not our channel: this start runs as an instance of its own, without one.
  detach();
  return Role::Failed;
}

Channel::Role Channel::open() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // A segment whose creator was killed stays behind with nobody attached.
    // Attaching and detaching a probe removes it in that case (the last one
    // to detach removes the segment); a live instance keeps it.
    {
      QSharedMemory probe(m_memory.key());
      if (probe.attach()) probe.detach();
    }
    if (m_memory.attach()) return attachedRole();
    if (m_memory.create(kSegmentSize + kIdentityBytes)) {
      m_memory.lock();
      char *data = static_cast<char *>(m_memory.data());
      std::memset(data, 0, static_cast<size_t>(m_memory.size()));
      data[0] = '0';
      const QByteArray identity = identityOf(m_memory.key());
      std::memcpy(data + kSegmentSize, identity.constData(), static_cast<size_t>(identity.size()));
      m_memory.unlock();
      return Role::First;
    }
    // Another start created it in between, or a segment of another name
    // holds the same system key (possibly one a killed instance left): the
    // next round looks at it again.
    if (m_memory.error() != QSharedMemory::AlreadyExists) return Role::Failed;
  }
  return m_memory.attach() ? attachedRole() : Role::Failed;
}

bool Channel::post(const QString &text, int timeoutMs) {
  if (!m_memory.isAttached()) return false;
  QByteArray bytes = QByteArrayLiteral("1");
  bytes += cutUtf8(text, static_cast<int>(std::min<qsizetype>(m_memory.size(), kSegmentSize)) - 2);
  bytes.append('\0');
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    m_memory.lock();
    char *data = static_cast<char *>(m_memory.data());
    if (data[0] == '0') {
      std::memcpy(data, bytes.constData(), static_cast<size_t>(bytes.size()));
      m_memory.unlock();
      return true;
    }
    m_memory.unlock();
    if (waited.elapsed() >= timeoutMs) return false;
    QThread::msleep(20);
  }
}

std::optional<QString> Channel::take() {
  if (!m_memory.isAttached()) return std::nullopt;
  // The message page only: the channel's identity follows it.
  const qsizetype size = std::min<qsizetype>(m_memory.size(), kSegmentSize);
  QByteArray copy(size, '\0');
  m_memory.lock();
  char *data = static_cast<char *>(m_memory.data());
  std::memcpy(copy.data(), data, static_cast<size_t>(size));
  if (data[0] != '0') data[0] = '0';
  m_memory.unlock();
  if (copy[0] == '0') return std::nullopt;
  const char *text = copy.constData() + 1;
  const qsizetype length = qstrnlen(text, static_cast<size_t>(size - 1));
  return QString::fromUtf8(text, length);
}

}  // namespace SingleInstance
