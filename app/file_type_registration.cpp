#include "app/file_type_registration.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QMessageBox>

#include "engine/core/checked_save_file.h"

namespace {

const QLatin1String kClassesPrefix("Software\\Classes\\");

QString mapKey(const QString &key, const QString &valueName) { return key + QLatin1Char('|') + valueName; }

void showWarning(const QString &title, const QString &text) {
  QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok);
  // The system's text may name keys and paths: shown as written.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.exec();
}

// Desktop-entry quoting of an argument of Exec (reserved characters escaped).
QString quoteExecArgument(const QString &text) {
  QString out;
  for (const QChar c : text) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      out += QStringLiteral("\\\\");
    if (c == QLatin1Char('%')) {
      out += QStringLiteral("%%");
      continue;
    }
    out += c;
  }
  return QLatin1Char('"') + out + QLatin1Char('"');
}

QString escapeDesktopValue(QString text) {
  text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  return text;
}

}  // namespace

// ---- WindowsRegistryHelper ----

WindowsRegistryHelper::WindowsRegistryHelper(ClassesStore *store, WarningPresenter presenter)
    : m_store(store), m_presenter(presenter ? std::move(presenter) : WarningPresenter(showWarning)) {}

bool WindowsRegistryHelper::setRegistryValue(const QString &key, const QString &value, const QString &valueName) {
  const QString fullKey = kClassesPrefix + key;
  QString systemText;
  switch (m_store->setValue(key, valueName, value, &systemText)) {
    case ClassesStore::Result::Ok:
      return true;
    case ClassesStore::Result::CreateFailed:
      m_presenter(QStringLiteral("Error in setting Registry values"), systemText.left(4096));
      return false;
    case ClassesStore::Result::WriteFailed:
      // What could not be written and why, as the store tells it; the key
      // where it tells nothing.
      m_presenter(QStringLiteral("Error in setting Registry values"),
                  QCoreApplication::translate("WindowsRegistryHelper",
                                              "Die Projektdateien konnten nicht mit dem Programm verknüpft "
                                              "werden: %1")
                      .arg(systemText.isEmpty() ? fullKey : systemText.left(4096)));
      return false;
  }
  return false;
}

void WindowsRegistryHelper::registerFileType(const QString &progId, const QString &description,
                                             const QString &extension, int iconIndex,
                                             const QString &programPath) {
  const QString nativePath = QDir::toNativeSeparators(programPath);
  const QString executableName = QDir::fromNativeSeparators(programPath).section(QLatin1Char('/'), -1);
  const QString iconText = QLatin1Char('"') + nativePath + QStringLiteral("\",") + QString::number(iconIndex);
  const QString commandText = QLatin1Char('"') + nativePath + QStringLiteral("\" \"%1\"");

  if (!setRegistryValue(progId, description, QString())) return;
  if (!setRegistryValue(QStringLiteral("%1\\DefaultIcon").arg(progId), iconText, QString())) return;
  if (!setRegistryValue(QStringLiteral("%1\\shell\\Open\\command").arg(progId), commandText, QString())) return;
  if (!setRegistryValue(QStringLiteral("Applications\\%1\\DefaultIcon").arg(executableName), iconText, QString()))
    return;
  if (!setRegistryValue(QStringLiteral("Applications\\%1\\shell\\Open\\command").arg(executableName),
                        commandText, QString()))
    return;

  const std::optional<QString> owner = m_store->defaultValue(extension);
  if (owner && !owner->isEmpty() && *owner != progId) return;  // another program owns the extension

  if (!setRegistryValue(extension, progId, QString())) return;
  setRegistryValue(QStringLiteral("%1\\ShellNew").arg(extension), QString(), QStringLiteral("NullFile"));
}

// ---- XdgClassesStore ----

XdgClassesStore::XdgClassesStore(const QString &dataHome, const QStringList &dataDirs, const QString &extension)
    : m_dataHome(dataHome), m_dataDirs(dataDirs), m_extension(extension) {}

XdgClassesStore::XdgClassesStore(const QString &extension) : m_extension(extension) {
  m_dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    if (dir != m_dataHome && !QDir::isRelativePath(dir)) m_dataDirs.append(dir);
}

QString XdgClassesStore::desktopId() { return QStringLiteral("com.brightmoor.Lumivane10"); }

bool XdgClassesStore::systemEntryInstalled() const {
  for (const QString &dir : m_dataDirs)
    if (QFileInfo::exists(dir + QStringLiteral("/applications/") + desktopId() + QStringLiteral(".desktop")))
      return true;
  return false;
}

bool XdgClassesStore::removeOwnUserEntries() {
  bool removed = false;
  QFile entry(desktopEntryPath());
  if (entry.open(QIODevice::ReadOnly)) {
    const bool ours = entry.readAll().contains("\nX-Lumivane-ProgID=");
    entry.close();
    if (ours && entry.remove()) removed = true;
  }
  QFile package(mimePackagePath());
  if (package.exists() && package.remove()) removed = true;
  if (removed) m_changed = true;
  return removed;
}

QString XdgClassesStore::mimeTypeOf(const QString &progId) {
  return QStringLiteral("application/x-") + QString(progId).toLower().replace(QLatin1Char('.'), QLatin1Char('-'));
}

QString XdgClassesStore::desktopEntryPath() const {
  return m_dataHome + QStringLiteral("/applications/") + desktopId() + QStringLiteral(".desktop");
}

QString XdgClassesStore::mimePackagePath() const {
  return m_dataHome + QStringLiteral("/mime/packages/lumivane-project.xml");
}

QByteArray XdgClassesStore::desktopEntry(const QString &progId, bool namesType) const {
  const QString description = m_values.value(mapKey(progId, QString()));
  QString command = m_values.value(mapKey(progId + QStringLiteral("\\shell\\Open\\command"), QString()));
  // The command text is the quoted program path followed by "%1": the
  // program is the part between the first pair of quotes.
  const QString program = command.section(QLatin1Char('"'), 1, 1);
  QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
  text += QStringLiteral("Name=Lumivane 10\n");
  if (!description.isEmpty()) text += QStringLiteral("Comment=") + escapeDesktopValue(description) + QLatin1Char('\n');
  if (!program.isEmpty()) text += QStringLiteral("Exec=") + quoteExecArgument(program) + QStringLiteral(" %f\n");
  text += QStringLiteral("Icon=") + escapeDesktopValue(m_iconName.isEmpty() ? desktopId() : m_iconName) +
          QLatin1Char('\n');
  text += QStringLiteral("Terminal=false\nNoDisplay=false\nCategories=Graphics;Photography;\n");
  if (namesType) text += QStringLiteral("MimeType=") + mimeTypeOf(progId) + QStringLiteral(";\n");
  text += QStringLiteral("X-Lumivane-ProgID=") + progId + QLatin1Char('\n');
  return text.toUtf8();
}

QByteArray XdgClassesStore::mimePackage(const QString &extension, const QString &progId) const {
  const QString description = m_values.value(mapKey(progId, QString())).toHtmlEscaped();
  QString text = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
  text += QStringLiteral("  <mime-type type=\"%1\">\n").arg(mimeTypeOf(progId).toHtmlEscaped());
  if (!description.isEmpty()) text += QStringLiteral("    <comment>%1</comment>\n").arg(description);
  text += QStringLiteral("    <glob pattern=\"*%1\" case-sensitive=\"false\"/>\n").arg(extension.toHtmlEscaped());
  text += QStringLiteral("  </mime-type>\n</mime-info>\n");
  return text.toUtf8();
}

ClassesStore::Result XdgClassesStore::writeIfChanged(const QString &path, const QByteArray &content,
                                                    QString *systemText) {
  QFile current(path);
  if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return Result::Ok;
  current.close();
  // A failure names the file and the system's reason.
  const auto failed = [&](Result result, const QString &reason) {
    if (systemText) *systemText = QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return result;
  };
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return failed(Result::CreateFailed,
                  QCoreApplication::translate("WindowsRegistryHelper", "der Ordner %1 lässt sich nicht anlegen")
                      .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
  CheckedSaveFile file(path);
  if (!file.open()) return failed(Result::CreateFailed, file.errorString());
  if (!file.write(content) || !file.commit()) return failed(Result::WriteFailed, file.errorString());
  m_changed = true;
  return Result::Ok;
}

ClassesStore::Result XdgClassesStore::setValue(const QString &key, const QString &valueName, const QString &data,
                                               QString *systemText) {
  m_values.insert(mapKey(key, valueName), data);
  const QString first = key.section(QLatin1Char('\\'), 0, 0);
  if (key.startsWith(QLatin1Char('.')) && !key.contains(QLatin1Char('\\')) && valueName.isEmpty()) {
    // The extension names its class: the MIME package, and the desktop entry
    // lists the type.
    const Result result = writeIfChanged(mimePackagePath(), mimePackage(key, data), systemText);
    if (result != Result::Ok) return result;
    return writeIfChanged(desktopEntryPath(), desktopEntry(data, true), systemText);
  }
  if (first == QLatin1String("Applications") && key.endsWith(QLatin1String("\\shell\\Open\\command"))) {
    // The program's entry is complete: the desktop entry, listing the type
    // when the extension is free or already ours (it is claimed next).
    const QString progId = registeredProgId();
    if (progId.isEmpty()) return Result::Ok;
    const std::optional<QString> owner = defaultValue(m_extension);
    const bool claimable = !owner || owner->isEmpty() || *owner == progId;
    return writeIfChanged(desktopEntryPath(), desktopEntry(progId, claimable), systemText);
  }
  // The ProgID's own values wait for the program's entry; the New-menu entry
  // has no XDG counterpart.
  return Result::Ok;
}

QString XdgClassesStore::registeredProgId() const {
  for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
    const QString key = it.key().section(QLatin1Char('|'), 0, 0);
    if (!key.startsWith(QLatin1String("Applications")) && key.endsWith(QLatin1String("\\shell\\Open\\command")))
      return key.section(QLatin1Char('\\'), 0, 0);
  }
  return {};
}

std::optional<QString> XdgClassesStore::defaultValue(const QString &key) const {
  if (!key.startsWith(QLatin1Char('.'))) {
    const auto it = m_values.constFind(mapKey(key, QString()));
    if (it == m_values.constEnd()) return std::nullopt;
    return *it;
  }
  // The owner of an extension is the type the desktop's MIME database gives
  // a file of that name; our own type answers the ProgID it stands for.
  const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file") + key, QMimeDatabase::MatchExtension);
  if (!type.isValid() || type.isDefault()) return QString();
  for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
    const QString progId = it.key().section(QLatin1Char('|'), 0, 0);
    if (!progId.contains(QLatin1Char('\\')) && type.name() == mimeTypeOf(progId)) return progId;
  }
  return type.name();
}

void registerProjectFileType() {
  XdgClassesStore store(QStringLiteral(".lmvProject"));
  if (store.systemEntryInstalled()) {
    // The package registered the program and its type for everyone; an entry
    // an earlier run from a build folder left for this user would hide it.
    store.removeOwnUserEntries();
  } else {
    const QString icon = QCoreApplication::applicationDirPath() + QStringLiteral("/images/") +
                         XdgClassesStore::desktopId() + QStringLiteral(".png");
    if (QFileInfo::exists(icon)) store.setIconName(icon);
    WindowsRegistryHelper helper(&store);
    helper.registerFileType(QStringLiteral("Lumivane.Project"),
                            QCoreApplication::translate("WindowsRegistryHelper", "Lumivane Projektdatei"),
                            QStringLiteral(".lmvProject"), 1, QCoreApplication::applicationFilePath());
  }
  if (!store.changedFiles()) return;
  // Make the change known to the desktop; the tool is found by absolute path.
  const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  if (updater.isEmpty()) return;
  QProcess update;
  update.setProcessChannelMode(QProcess::ForwardedChannels);
  update.start(updater, {QDir::cleanPath(QFileInfo(store.mimePackagePath()).absolutePath() + QStringLiteral("/.."))});
  if (update.waitForStarted() && !update.waitForFinished(10000)) {
    update.kill();
    update.waitForFinished();
  }
}
