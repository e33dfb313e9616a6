#pragma once
// An environment variable set for the life of an object: the value it had
// before, or its absence, comes back however the test ends.

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

namespace TestSupport {

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char *name, const QByteArray &value)
      : m_name(name), m_bWasSet(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (m_bWasSet)
      qputenv(m_name, m_previous);
    else
      qunsetenv(m_name);
  }
  ScopedEnvironment(const ScopedEnvironment &) = delete;
  ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

 private:
  const char *m_name;
  bool m_bWasSet;
  QByteArray m_previous;
};

}  // namespace TestSupport
