// A reference image chosen by the user loads behind the progress window
// (the host's load with progress); the profile's own file, read again at
// every rebuild of the view, loads without one. The window itself is the
// main window's (tests/gui/mainwindow/texture_services_test.cpp).

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QImage>

#include <vector>

#include "tests/modules/measure/measure_fixture.h"

namespace {

using MeasureTest::MeasureDialog;

TEST_F(MeasureDialog, AChosenReferenceImageLoadsWithProgressTheStoredOneWithout) {
  Open(400, 200);
  Top()->OnProfileSelected(1);
  QImage picture(80, 60, QImage::Format_RGB32);
  picture.fill(qRgb(200, 40, 40));
  host.chosenFile = data.path() + QStringLiteral("/picture.png");
  ASSERT_TRUE(picture.save(host.chosenFile));
  ASSERT_TRUE(View()->LoadReferenceImage());
  EXPECT_EQ(host.loadsWithProgress, std::vector<bool>{true});

  // A file that is no picture is refused before the load.
  host.loadsWithProgress.clear();
  host.chosenFile = data.path() + QStringLiteral("/broken.png");
  QFile broken(host.chosenFile);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  EXPECT_FALSE(View()->LoadReferenceImage());
  EXPECT_TRUE(host.loadsWithProgress.empty());

  // The profile's stored file is read without a window, at the file's size.
  const QString stored = data.path() + QStringLiteral("/Measure Profiles/Profile1/ReferenceImage.jpg");
  ASSERT_TRUE(View()->LoadReferenceImageOfProfile(stored));
  EXPECT_EQ(host.loadsWithProgress, std::vector<bool>{false});
  EXPECT_EQ(View()->ReferenceImage().size, QSize(80, 60));
}

}  // namespace
