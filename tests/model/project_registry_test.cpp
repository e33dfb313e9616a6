/*
 * Checks the list of project participants that saving and loading walk through: its order, its
 * single entry per object and its growth during a load. Constructing a Participant enlists it and
 * destroying it takes it off the list, so object lifetimes drive the tests. The callbacks append
 * lines to g_calls, which the tests compare as a whole.
 */
#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>

#include "model/project_registry.h"

namespace {

QStringList g_calls;

class Participant : public IProject {
 public:
  explicit Participant(QString name) : name(std::move(name)) {}
  void SaveProject(QSettings &, const QString &folder) override { g_calls << "save " + name + " " + folder; }
  void LoadProject(QSettings &, const QString &) override {
    g_calls << "load " + name + (IProject::IsLoading() ? " loading" : "");
    if (onLoad) onLoad();
  }
  QString name;
  std::function<void()> onLoad;
};

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    ASSERT_TRUE(dir.isValid());
    settings = std::make_unique<QSettings>(dir.filePath("p.ini"), QSettings::IniFormat);
    // Participants registered elsewhere in the program may already be listed, so counts and
    // indexes are taken relative to this.
    base = IProject::ParticipantCount();
  }
  QTemporaryDir dir;
  std::unique_ptr<QSettings> settings;
  int base = 0;
};

TEST_F(RegistryTest, ParticipantsAreCalledInRegistrationOrderAndLeaveWhenDestroyed) {
  Participant p("P");
  auto q = std::make_unique<Participant>("Q");
  Participant r("R");
  IProject::SaveAll(*settings, "/data");
  EXPECT_EQ(g_calls, (QStringList{"save P /data", "save Q /data", "save R /data"}));
  q.reset();
  g_calls.clear();
  IProject::SaveAll(*settings, "/data");
  EXPECT_EQ(g_calls, (QStringList{"save P /data", "save R /data"}));
  EXPECT_EQ(IProject::ParticipantCount(), base + 2);
  EXPECT_EQ(IProject::IndexOf(&p), base);
  // R was third, at base + 2; removing Q closes the gap.
  EXPECT_EQ(IProject::IndexOf(&r), base + 1);
  EXPECT_EQ(IProject::IndexOf(nullptr), -1);
}

TEST_F(RegistryTest, RegisteringTwiceLeavesOneEntryAndUnknownRemovalChangesNothing) {
  Participant p("P");
  IProject::Register(&p);
  EXPECT_EQ(IProject::ParticipantCount(), base + 1);
  IProject::Unregister(&p);
  EXPECT_FALSE(IProject::IsRegistered(&p));
  IProject::Unregister(&p);  // not listed: nothing
  EXPECT_EQ(IProject::ParticipantCount(), base);
  IProject::Register(&p);
  EXPECT_TRUE(IProject::IsRegistered(&p));
}

TEST_F(RegistryTest, ParticipantAddedDuringLoadAllIsCalledInTheSameRunWhileLoading) {
  std::unique_ptr<Participant> late;
  Participant p("P");
  // late is declared before p, so the reference captured here stays valid as long as p exists.
  p.onLoad = [&] {
    if (!late) late = std::make_unique<Participant>("late");
  };
  EXPECT_FALSE(IProject::IsLoading());
  IProject::LoadAll(*settings, "/data");
  EXPECT_FALSE(IProject::IsLoading());
  // A run over a copy of the list taken at its start would miss late.
  EXPECT_EQ(g_calls, (QStringList{"load P loading", "load late loading"}));
}

}  // namespace
