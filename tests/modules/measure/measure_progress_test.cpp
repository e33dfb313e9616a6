// A reference image chosen by the user loads behind the progress window
// "Bild einladen"; the profile's own file, read again at every rebuild of
// the view, loads without one.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <vector>

#include "services/progress.h"
#include "tests/modules/measure/measure_fixture.h"
#include "tests/services/support/progress_seen_window.h"

namespace {

using MeasureTest::MeasureDialog;

class MeasureProgress : public MeasureDialog {
 protected:
  void SetUp() override {
    ProgressSeenWindow::seen = &seen;
    SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new ProgressSeenWindow(); });
  }
  void TearDown() override {
    SetProgressWindowFactory(nullptr);
    ProgressSeenWindow::seen = nullptr;
  }
  SProgressSeen seen;
};

TEST_F(MeasureProgress, AChosenReferenceImageLoadsBehindItsProgressWindow) {
  Open(400, 200);
  Top()->OnProfileSelected(1);
  QImage picture(80, 60, QImage::Format_RGB32);
  picture.fill(qRgb(200, 40, 40));
  host.chosenFile = data.path() + QStringLiteral("/picture.png");
  ASSERT_TRUE(picture.save(host.chosenFile));
  ASSERT_TRUE(View()->LoadReferenceImage());
  QCoreApplication::processEvents();
  EXPECT_EQ(seen.windows, 1);
  EXPECT_GE(seen.shows, 1);
  EXPECT_TRUE(seen.titles.contains(QStringLiteral("Bild einladen"))) << seen.titles.join(QLatin1Char('|')).toStdString();
  ASSERT_FALSE(seen.values.empty());
  float last = -1.0f;
  for (const auto &[key, value] : seen.values) {
    EXPECT_EQ(key, 1);
    EXPECT_GE(value, last);
    last = value;
  }
  EXPECT_FLOAT_EQ(last, 1.0f);

  // A file that is no picture is refused before the load: no window.
  seen = SProgressSeen();
  host.chosenFile = data.path() + QStringLiteral("/broken.png");
  QFile broken(host.chosenFile);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  EXPECT_FALSE(View()->LoadReferenceImage());
  EXPECT_EQ(seen.windows, 0);

  // The profile's stored file is read without a window.
  seen = SProgressSeen();
  const QString stored = data.path() + QStringLiteral("/Measure Profiles/Profile1/ReferenceImage.jpg");
  ASSERT_TRUE(View()->LoadReferenceImageOfProfile(stored));
  EXPECT_EQ(seen.windows, 0);
  EXPECT_TRUE(seen.values.empty());
}

}  // namespace

