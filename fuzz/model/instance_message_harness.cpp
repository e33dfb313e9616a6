// The single-instance message: the bytes a second start leaves in the shared
// segment for the running instance, taken and read as the running instance
// reads them (an argument list, or the older plain text of paths).

#include <QtCore/QDir>
#include <QtCore/QSharedMemory>

#include <algorithm>
#include <cstring>

#include "fuzz/harness.h"
#include "services/single_instance.h"

namespace Fuzz {

namespace {
// The suffixes the running instance admits (projects, hand-over files, a
// few image endings).
const QStringList kSuffixes = {QStringLiteral("lif"), QStringLiteral("lmvProject"), QStringLiteral("jpg"),
                               QStringLiteral("tif"), QStringLiteral("cr2")};

SingleInstance::Channel *channel() {
  // The key depends on the process's own home folder: no running program
  // shares it.
  static SingleInstance::Channel *running = [] {
    auto *c = new SingleInstance::Channel(SingleInstance::key());
    c->open();
    return c;
  }();
  return running;
}
}  // namespace

int InstanceMessage(const std::uint8_t *data, std::size_t size) {
  SingleInstance::Channel *running = channel();
  if (!running->isAttached()) return 0;
  // Another process of the same user writes what it likes into the segment.
  QSharedMemory other(SingleInstance::key());
  if (!other.attach()) return 0;
  other.lock();
  const std::size_t length = std::min<std::size_t>(size, static_cast<std::size_t>(other.size()));
  std::memset(other.data(), 0, static_cast<std::size_t>(other.size()));
  if (length > 0) std::memcpy(other.data(), data, length);
  other.unlock();
  other.detach();
  const std::optional<QString> message = running->take();
  if (!message) return 0;
  // A plain text is cut into paths by the main window (gui/mainwindow/
  // open_rules.h) before the same check; here at every blank.
  const std::optional<QStringList> arguments = SingleInstance::decodeArguments(*message);
  SingleInstance::checkedMessageArguments(arguments ? *arguments : message->split(QLatin1Char(' '), Qt::SkipEmptyParts),
                                          kSuffixes);
  return 0;
}

void InstanceMessageSeeds(const QString &folder) {
  // What a second start posts: its arguments as a list, and a plain text.
  const QStringList arguments = {QStringLiteral("-rawdevelopment"), QStringLiteral("/photos/a 1.jpg"),
                                 QStringLiteral("/photos/b%2.cr2"), QStringLiteral("/projects/p.lmvProject")};
  const QString texts[] = {SingleInstance::encodeArguments(arguments), QStringLiteral("/photos/a.jpg /photos/b c.tif")};
  int index = 0;
  for (const QString &text : texts) {
    SingleInstance::Channel *running = channel();
    SingleInstance::Channel second(SingleInstance::key());
    QByteArray bytes;
    if (running->isAttached() && second.open() == SingleInstance::Channel::Role::Running && second.post(text, 100)) {
      QSharedMemory segment(SingleInstance::key());
      if (segment.attach()) {
        segment.lock();
        const char *memory = static_cast<const char *>(segment.data());
        bytes = QByteArray(memory, static_cast<qsizetype>(qstrnlen(memory, static_cast<size_t>(segment.size()))) + 1);
        segment.unlock();
      }
    }
    running->take();
    if (!bytes.isEmpty()) WriteFile(QDir(folder).filePath(QStringLiteral("message%1").arg(index)), bytes);
    ++index;
  }
}

}  // namespace Fuzz
