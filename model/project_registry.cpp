/*
 * Keeps the process-wide list of project participants that the constructors append to and the
 * destructor takes out of, and walks it by index to save or load them all. A flag is raised for
 * the length of a load, so that code called from it can ask whether one is under way.
 */
#include "model/project_registry.h"

#include <QtCore/QList>

namespace {

// A function-local static is built at its first use, so a participant with static storage may
// register before this file's own statics are initialised.
QList<IProject *> &participants() {
  static QList<IProject *> list;
  return list;
}

bool s_Loading = false;

}  // namespace

IProject::IProject() { Register(this); }

IProject::IProject(bool listed) {
  if (listed) Register(this);
}

IProject::~IProject() { Unregister(this); }

void IProject::Register(IProject *participant) {
  if (participant && !IsRegistered(participant)) participants().append(participant);
}

void IProject::Unregister(IProject *participant) { participants().removeOne(participant); }

bool IProject::IsRegistered(const IProject *participant) {
  return participants().contains(const_cast<IProject *>(participant));
}

int IProject::ParticipantCount() { return static_cast<int>(participants().size()); }

int IProject::IndexOf(const IProject *participant) {
  return static_cast<int>(participants().indexOf(const_cast<IProject *>(participant)));
}

void IProject::SaveAll(QSettings &settings, const QString &folder) {
  for (qsizetype i = 0; i < participants().size(); ++i) participants().at(i)->SaveProject(settings, folder);
}

void IProject::LoadAll(QSettings &settings, const QString &folder) {
  s_Loading = true;
  for (qsizetype i = 0; i < participants().size(); ++i) participants().at(i)->LoadProject(settings, folder);
  s_Loading = false;
}

bool IProject::IsLoading() { return s_Loading; }
