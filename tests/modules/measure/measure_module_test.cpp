// The measure module dialog opened directly: the update flags each control
// sends and what they rebuild, the controls while the reference image is
// shown, the profiles and their folders below the data folder, reference
// images from files, and the ids and indexes the slots ignore.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>

#include "kit/slider.h"
#include "tests/modules/measure/measure_fixture.h"

namespace {

using MeasureModule::SProfile;
using MeasureTest::MeasureDialog;

// The flags of every CMeasureModule update in the traces, in order.
std::vector<int> UpdateFlags(const std::string &traces) {
  // Each hit is parsed from just behind the key up to the first non-digit, so "...OnUpdate(): 15"
  // yields 15. The key has to match the trace character for character, semicolon included: with
  // any difference the list stays empty, and the tests that expect no update would pass without
  // checking anything.
  std::vector<int> flags;
  const std::string key = "CMeasureModule;:OnUpdate(): ";
  for (size_t at = traces.find(key); at != std::string::npos; at = traces.find(key, at + 1))
    flags.push_back(std::stoi(traces.substr(at + key.size())));
  return flags;
}

// A plain substring search. Callers that end the text with a newline also pin the end of the
// number, so "3\n" does not match a trace of 35.
bool Contains(const std::string &traces, const char *line) { return traces.find(line) != std::string::npos; }

// A 64 x 48 picture file: red on the left half, blue on the right.
QString WritePicture(const QString &folder) {
  // The two halves differ strongly in red and blue so that they can still be told apart after
  // lossy JPEG storage. The save is checked with EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  QImage picture(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, x < 32 ? qRgb(230, 20, 20) : qRgb(20, 20, 230));
  const QString path = folder + QStringLiteral("/picture.png");
  EXPECT_TRUE(picture.save(path));
  return path;
}

// The flags are bits: 1 rebuilds the view's picture and 4 the overview's. So 0 rebuilds neither, 3
// (1 + 2) the view's alone, and 15 both. Host reads count the rebuilds from the result, while the
// buffer address and the cache key show whether a picture was replaced.
TEST_F(MeasureDialog, EachControlSendsItsFlagsAndOnlyFlagsOneAndFourRebuildThePictures) {
  Open(4000, 2000);
  const uchar *display = View()->DisplayImage().constBits();
  const qint64 overviewKey = Radar()->Overview()->OverviewImage().cacheKey();
  // Opening the dialog has already read the result, so the count restarts here.
  host.resultReads = 0;

  struct Step {
    const char *name;
    std::function<void()> act;
    std::vector<int> flags;
  };
  // Comparing whole vectors also fixes the number of updates: a control that sent its flag twice
  // would give {0, 0} and fail.
  const Step zoomSteps[] = {
      {"zoom in", [this] { View()->OnZoomIn(); }, {0}},
      {"zoom out", [this] { View()->OnZoomOut(); }, {0}},
      {"wheel", [this] { View()->OnWheel(120); }, {0}},
      {"1:1 button", [this] { Radar()->OneToOneButton()->click(); }, {0}},
      {"zoom slider", [this] { Radar()->ZoomSlider()->SetValueRel(0.3f); }, {0}},
      {"grid type", [this] { Radar()->OnGridSelected(2); }, {0}},
      {"grid size", [this] { Radar()->GridSizeSlider()->SetValueRel(0.6f); }, {0}},
      {"grid only", [this] { Radar()->GridOnlyBox()->click(); }, {0}},
      {"reference length", [this] { Top()->OnRefLength(3.0); }, {0}},
  };
  for (const Step &s : zoomSteps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(UpdateFlags(Traces(s.act)), s.flags);
  }
  // None of them read or rebuilt either picture.
  EXPECT_EQ(host.resultReads, 0);
  EXPECT_EQ(View()->DisplayImage().constBits(), display);
  EXPECT_EQ(Radar()->Overview()->OverviewImage().cacheKey(), overviewKey);

  // Adding an element sends 3, which has bit 1 but not bit 4; hence one read below and an
  // unchanged overview key.
  EXPECT_EQ(UpdateFlags(Traces([this] { Elements()->ElementControl(0)->click(); })), std::vector<int>{3});
  EXPECT_EQ(host.resultReads, 1);  // the view's picture, not the overview's
  EXPECT_EQ(Radar()->Overview()->OverviewImage().cacheKey(), overviewKey);

  // The order matters. The first step switches to the reference, so the profile and load steps run
  // while the result is not being read, and the last step returns to the result. No file is set on
  // the host, so the load step acts like a cancelled choice and still sends 15.
  const Step fullSteps[] = {
      {"reference switch", [this] { Top()->ShowReferenceSwitch()->click(); }, {15}},
      {"profile", [this] { Top()->OnProfileSelected(1); }, {15}},
      {"load reference", [this] { Top()->LoadReferenceButton()->click(); }, {15}},
      {"reference switch back", [this] { Top()->ShowReferenceSwitch()->click(); }, {15}},
  };
  for (const Step &s : fullSteps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(UpdateFlags(Traces(s.act)), s.flags);
  }
  // One read from the element click plus two from the final switch; the three steps before it
  // added none.
  EXPECT_EQ(host.resultReads, 3);  // back on the result: view and overview
}

TEST_F(MeasureDialog, ZoomStepsRefreshTheSliderAndTheOneToOneButton) {
  // The result is far larger than the 1000 x 1000 view, so the dialog does not open at 1:1 and the
  // button starts enabled.
  Open(4000, 2000);
  EXPECT_TRUE(Radar()->OneToOneButton()->isEnabled());
  View()->OnZoom1To1();
  EXPECT_FALSE(Radar()->OneToOneButton()->isEnabled());
  EXPECT_NEAR(Radar()->ZoomSlider()->ValueRel(), View()->ZoomRel(), 0.01);
  View()->OnZoomIn();
  // Zooming in leaves 1:1 again, which has to re-enable the button and move the slider along.
  View()->OnZoomIn();
  EXPECT_TRUE(Radar()->OneToOneButton()->isEnabled());
  EXPECT_NEAR(Radar()->ZoomSlider()->ValueRel(), View()->ZoomRel(), 0.01);
}

TEST_F(MeasureDialog, TheTracesAreWrittenAsTheyAre) {
  Open(400, 200);
  const std::string update = Traces([this] { dialog->OnUpdate(3); });
  EXPECT_TRUE(Contains(update, "CMeasureModule;:OnUpdate(): 3\n"));
  EXPECT_TRUE(Contains(update, "MeasureModule::CTopControls::UpdateControls()\n"));
  EXPECT_TRUE(Contains(update, "MeasureModule::CImage::Update()\n"));
  EXPECT_TRUE(Contains(update, "MeasureModule::CImage::SetZoomParamRel()\n"));
  // Compared as a whole, not searched: aborting writes this line and nothing else, so it triggers
  // no update, and the dialog stays open.
  EXPECT_EQ(Traces([this] { dialog->OnAbort(); }), "CMeasureModule;:OnAbort()\n");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Contains(Traces([this] { Top()->OnRefLength(12.5); }), "CTopControls::OnRefLengthFPS(): 12.5\n"));
  EXPECT_TRUE(Contains(Traces([this] { Top()->OnProfileSelected(2); }),
                       "MeasureModule::OnProfileSelected() -> Index: 2\n"));
  EXPECT_TRUE(Contains(Traces([this] { Radar()->OnGridOnly(true); }),
                       "MeasureModule::CRadarControls::OnGridOnly(): 1\n"));
}

TEST_F(MeasureDialog, OutOfRangeIdsAndIndexesAreIgnoredWithATrace) {
  Open(400, 200);
  // Kept to show below that refused indexes leave the current choice as it was.
  const int profile = Top()->CurrentProfileIndex();
  const int grid = Radar()->GridType();

  // The box's count is the first index past the end. With five profiles the valid ones are 0 to 4,
  // and 5 has to be refused.
  std::string traces = Traces([this] { Top()->OnProfileSelected(Top()->ProfileBox()->count()); });
  EXPECT_TRUE(Contains(traces, "MeasureModule::OnProfileSelected() -> Ignored index: 5\n"));
  EXPECT_TRUE(UpdateFlags(traces).empty());
  traces = Traces([this] { Top()->OnProfileSelected(-1); });
  EXPECT_TRUE(Contains(traces, "Ignored index: -1"));
  EXPECT_EQ(Top()->CurrentProfileIndex(), profile);

  // The call is still traced, but no update follows, and both the stored type and the box keep
  // their old value.
  traces = Traces([this] { Radar()->OnGridSelected(3); });
  EXPECT_TRUE(Contains(traces, "MeasureModule::OnGridSelected(): 3\n"));
  EXPECT_TRUE(UpdateFlags(traces).empty());
  EXPECT_EQ(Radar()->GridType(), grid);
  EXPECT_EQ(Radar()->GridTypeBox()->currentIndex(), grid);

  traces = Traces([this] { Elements()->OnElement(5); });
  // Equality rather than a search: an update would have added its own lines to the output.
  EXPECT_EQ(traces, "MeasureModule::CMeasureControls::OnElement -> Element: 5\n");
  EXPECT_TRUE(View()->Elements().isEmpty());
  traces = Traces([this] { Elements()->OnElement(-1); });
  EXPECT_TRUE(View()->Elements().isEmpty());
}

// Ids 0 and 2 both produce an element of kind 1 around the centre (0.5, 0.5), so it runs from
// (0.25, 0.25) to (0.75, 0.75). The view enters itself as the owner.
TEST_F(MeasureDialog, EveryElementIdAddsALineThroughTheMiddleAndTheSelectedOneIsMeasured) {
  Open(400, 200);
  Elements()->OnElement(0);
  Elements()->OnElement(2);
  ASSERT_EQ(View()->Elements().size(), 2);
  for (const MeasureModule::CElement &e : View()->Elements()) {
    EXPECT_EQ(e.m_iKind, 1);
    EXPECT_EQ(e.m_pOwner, View());
    EXPECT_EQ(e.m_Start.m_Pos, QPointF(0.25, 0.25));
    EXPECT_EQ(e.m_End.m_Pos, QPointF(0.75, 0.75));
  }
  // A new element is not selected: the box shows 0.
  EXPECT_EQ(Top()->MeasuredLengthBox()->value(), 0.0);
  // Kind 0 stands for no active element.
  EXPECT_EQ(View()->ActiveElement().m_iKind, 0);

  // Only the second element's end point selected: that element is active,
  // and the box shows the plain relative length.
  View()->SelectElement(1, 2);
  // The first argument of SelectElement is the zero-based element, and 2 as the second picks its
  // end point. One selected point is enough to make the element active, although the line's own
  // flag stays false.
  const MeasureModule::CElement active = View()->ActiveElement();
  EXPECT_EQ(active.m_iKind, 1);
  EXPECT_TRUE(active.m_End.m_bSelected);
  EXPECT_FALSE(active.m_bSelected);
  // Flag 0 is enough to refresh the length box; no picture has to be rebuilt for it.
  dialog->OnUpdate(0);
  EXPECT_FLOAT_EQ(static_cast<float>(Top()->MeasuredLengthBox()->value()), 0.7071068f);
}

TEST_F(MeasureDialog, PressingAndDraggingAnEndPointChangesTheMeasuredLength) {
  Open(1000, 1000);  // the picture fills the 1000 x 1000 inner rectangle at (4, 4)
  Elements()->OnElement(1);
  // Positions are widget coordinates, so a relative position p lies at 4 + 1000 * p. The last
  // argument is the set of buttons held after the event, hence none on release. sendEvent delivers
  // at once, so results can be checked without running the event loop.
  auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent e(type, at, View()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(View(), &e);
  };
  send(QEvent::MouseButtonPress, QPointF(754, 754), Qt::LeftButton);  // the end point (0.75, 0.75)
  EXPECT_TRUE(View()->Elements()[0].m_End.m_bSelected);
  // The end moves straight up from y = 754 to 254, which is 0.25. The line now runs from (0.25,
  // 0.25) to (0.75, 0.25), so the measured length drops from 0.7071 to 0.5.
  send(QEvent::MouseMove, QPointF(754, 254), Qt::LeftButton);  // to (0.75, 0.25)
  send(QEvent::MouseButtonRelease, QPointF(754, 254), Qt::NoButton);
  EXPECT_NEAR(View()->Elements()[0].m_End.m_Pos.x(), 0.75, 1e-6);
  EXPECT_NEAR(View()->Elements()[0].m_End.m_Pos.y(), 0.25, 1e-6);
  EXPECT_NEAR(Top()->MeasuredLengthBox()->value(), 0.5, 1e-6);
  // A press away from every element clears the selection.
  send(QEvent::MouseButtonPress, QPointF(100, 900), Qt::LeftButton);
  // The press at (100, 900) is about (0.1, 0.9) in the picture, far from the line.
  EXPECT_EQ(View()->ActiveElement().m_iKind, 0);
  EXPECT_EQ(Top()->MeasuredLengthBox()->value(), 0.0);
}

// Measuring belongs to the result, while the profile and its reference length belong to the
// reference, so the two groups are enabled in turn. Going round twice shows that each switch
// restores the other group and not just disables one.
TEST_F(MeasureDialog, ShowingTheReferenceSwapsWhichControlsAreEnabled) {
  Open(400, 200);
  for (const bool reference : {true, false, true, false}) {
    SCOPED_TRACE(reference ? "reference shown" : "result shown");
    Top()->ShowReferenceSwitch()->click();
    EXPECT_EQ(Top()->ShowsReference(), reference);
    for (int id = 0; id < MeasureModule::CMeasureControls::kElementCount; ++id)
      EXPECT_EQ(Elements()->ElementControl(id)->isEnabled(), !reference);
    EXPECT_EQ(Top()->MeasuredLengthBox()->isEnabled(), !reference);
    EXPECT_EQ(Top()->ProfileBox()->isEnabled(), reference);
    EXPECT_EQ(Top()->ReferenceLengthBox()->isEnabled(), reference);
  }
}

TEST_F(MeasureDialog, WithoutACurrentProfileTheDefaultRecordTakesTheReferenceLength) {
  Open(400, 200);
  SProfile odd;
  odd.m_iNumber = 7;
  odd.m_iValid = 1;
  odd.m_sName = QStringLiteral("only");
  odd.m_sImageName = QStringLiteral("x");
  // An empty list leaves no current profile, and CurrentProfile() then hands out the default
  // record instead.
  Top()->SetProfiles({});
  EXPECT_EQ(Top()->CurrentProfileIndex(), -1);
  // The length goes into the default record, and the box has to show it once the reference side is
  // active.
  Top()->OnRefLength(12.5);
  Top()->ShowReferenceSwitch()->click();
  EXPECT_DOUBLE_EQ(Top()->ReferenceLengthBox()->value(), 12.5);
  // The default record never names a profile in use.
  SProfile &fallback = Top()->CurrentProfile();
  // Overwrites the record through the returned reference. The next CurrentProfile() call clears
  // number, validity, image name and description again but keeps the name, so identifying values
  // written here do not last.
  fallback = odd;
  SProfile &again = Top()->CurrentProfile();
  EXPECT_EQ(again.m_iNumber, 0);
  EXPECT_EQ(again.m_iValid, 0);
  EXPECT_TRUE(again.m_sImageName.isEmpty());
  EXPECT_TRUE(again.m_sDescription.isEmpty());
  EXPECT_EQ(again.m_sName, QStringLiteral("only"));
  // So no reference image is read or written.
  EXPECT_FALSE(View()->ReferenceImage().IsValid());
  const QString picture = WritePicture(data.path());
  std::string traces;
  host.chosenFile = picture;
  traces = Traces([this] { Top()->OnLoadReferenceImage(); });
  EXPECT_EQ(UpdateFlags(traces), std::vector<int>{15});
  // The default record has number 0, just like a real profile folder, so a load that ignored the
  // missing profile would leave its file here.
  EXPECT_FALSE(QFileInfo::exists(data.path() + QStringLiteral("/Measure Profiles/Profile0/ReferenceImage.jpg")));
}

TEST_F(MeasureDialog, ProfileFoldersLieBelowTheDataFolderAndAreNamedByNumberOnly) {
  Open(400, 200);
  const QString root = data.path() + QStringLiteral("/Measure Profiles");
  // ProfileFolder also creates the folder it names, as the next check shows. A negative number or
  // an empty data folder gives an empty path instead.
  EXPECT_EQ(dialog->ProfileFolder(0), root + QStringLiteral("/Profile0"));
  EXPECT_TRUE(QDir(root + QStringLiteral("/Profile0")).exists());
  EXPECT_EQ(dialog->ProfileFolder(7), root + QStringLiteral("/Profile7"));
  EXPECT_TRUE(dialog->ProfileFolder(-1).isEmpty());
  // Without a data folder there is no place for profiles at all.
  host.dataFolder.clear();
  EXPECT_TRUE(dialog->ProfileFolder(3).isEmpty());
  // The program's own host puts them into the per-user data folder of HOME.
  QTemporaryDir home;
  // HOME is shared by the whole process, so it is saved here and put back before the checks; later
  // tests would otherwise see the temporary folder.
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  const QString folder = MeasureModule::ProfilesRootFolder(MeasureModule::ProgramHost().DataFolderPath());
  qputenv("HOME", savedHome);
  EXPECT_TRUE(folder.startsWith(home.path())) << folder.toStdString();
  EXPECT_TRUE(folder.endsWith(QStringLiteral("/Measure Profiles"))) << folder.toStdString();
}

TEST_F(MeasureDialog, ALoadedReferenceImageIsStoredAsASmallJpegOfTheProfileAndShown) {
  Open(400, 200);
  Top()->OnProfileSelected(2);
  // The source picture lies in the data folder itself, outside the profile's folder, so it does
  // not appear in the listing checked below.
  host.chosenFile = WritePicture(data.path());
  Top()->OnLoadReferenceImage();
  const QString file = data.path() + QStringLiteral("/Measure Profiles/Profile2/ReferenceImage.jpg");
  ASSERT_TRUE(QFileInfo(file).size() > 0);
  QImage stored(file);
  ASSERT_EQ(stored.size(), QSize(64, 48));
  // Columns 8 and 56 each lie 24 pixels from the colour edge at 32, away from JPEG blur there, and
  // 150 leaves room below the original 230.
  EXPECT_GT(qRed(stored.pixel(8, 24)), 150);
  EXPECT_GT(qBlue(stored.pixel(56, 24)), 150);
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files), QStringList{QStringLiteral("ReferenceImage.jpg")});

  Top()->ShowReferenceSwitch()->click();
  // The display takes the reference's own size, not the 400 x 200 of the result.
  ASSERT_EQ(View()->DisplayImage().size(), QSize(64, 48));
  EXPECT_GT(qRed(View()->DisplayImage().pixel(8, 24)), 150);
  EXPECT_FALSE(Radar()->Overview()->OverviewImage().isNull());

  // A cancelled or unreadable choice changes nothing and still updates.
  for (const QString &choice : {QString(), data.path() + QStringLiteral("/none.png")}) {
    // The empty string is what a cancelled file choice returns; the other path names a file that
    // does not exist.
    host.chosenFile = choice;
    EXPECT_FALSE(View()->LoadReferenceImage());
    EXPECT_EQ(UpdateFlags(Traces([this] { Top()->OnLoadReferenceImage(); })), std::vector<int>{15});
  }
  // The failed loads must leave the picture stored earlier in place.
  EXPECT_EQ(QImage(file).size(), QSize(64, 48));
}

TEST_F(MeasureDialog, AProfileFolderThatCannotBeMadeFailsTheLoadAndLeavesTheBlockingFileAlone) {
  Open(400, 200);
  // A file named like the profiles' root stands where the folder would go.
  QFile blocker(data.path() + QStringLiteral("/Measure Profiles"));
  // With a plain file at this path, no directory of the same name can be created, nor anything
  // below it.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("keep");
  blocker.close();
  // The path is still returned although the folder cannot exist, so a non-empty result does not
  // prove that the folder is there. The failure shows up in the load instead.
  EXPECT_EQ(dialog->ProfileFolder(1), data.path() + QStringLiteral("/Measure Profiles/Profile1"));
  host.chosenFile = WritePicture(data.path());
  EXPECT_FALSE(View()->LoadReferenceImage());
  // Reading the content back shows that the file was neither replaced nor truncated.
  ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
  EXPECT_EQ(blocker.readAll(), QByteArray("keep"));
  EXPECT_EQ(UpdateFlags(Traces([this] { Top()->OnLoadReferenceImage(); })), std::vector<int>{15});
}

TEST_F(MeasureDialog, APictureWhoseHeaderClaimsTooManyPixelsIsRefusedWithoutACrash) {
  Open(400, 200);
  // A PNG header of 70000 x 70000 pixels (14.7 billion samples) and a few bytes of data.
  static const char header[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x11\x70\x00\x01\x11\x70\x08\x02"
      "\x00\x00\x00\xb0\x5c\xa3\x9c\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x40\x05\x00\x00\x10\x00\x01"
      "\x39\xbd\x8f\x65\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
  const QString huge = data.path() + QStringLiteral("/huge.png");
  QFile file(huge);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The size comes from the array because the data contains zero bytes, at which a string length
  // would stop; the 1 taken off is the literal's own terminator.
  file.write(header, sizeof(header) - 1);
  file.close();
  int w = -1, h = -1;
  ReadAssetImageSize(huge, &w, &h);
  // The header itself has to be readable. Otherwise the loads below could fail for being no
  // picture at all and would say nothing about the size.
  ASSERT_EQ(w, 70000);

  host.chosenFile = huge;
  EXPECT_FALSE(View()->LoadReferenceImage());
  EXPECT_FALSE(View()->LoadReferenceImageOfProfile(huge));
  // As a profile's stored reference image: the reference view keeps its picture.
  Top()->OnProfileSelected(4);
  // ProfileFolder(4) creates the folder that the copy needs, and QFile::copy would fail if the
  // target already existed.
  ASSERT_TRUE(QFile::copy(huge, dialog->ProfileFolder(4) + QStringLiteral("/ReferenceImage.jpg")));
  Top()->ShowReferenceSwitch()->click();
  EXPECT_EQ(View()->DisplayImage().size(), QSize(400, 200));
}

// The host's series size defaults to 0 x 0, which counts as no series: the reference is then
// invalid and the display stays as it is. Once a size is set, the same missing file yields a black
// picture of that size.
TEST_F(MeasureDialog, AMissingReferenceFileIsABlackPictureOfTheSeriesSizeOrNothingWithoutASeries) {
  Open(400, 200);
  Top()->OnProfileSelected(3);
  const QString file = data.path() + QStringLiteral("/Measure Profiles/Profile3/ReferenceImage.jpg");
  EXPECT_FALSE(View()->LoadReferenceImageOfProfile(file));
  EXPECT_FALSE(View()->ReferenceImage().IsValid());

  // Without a series the reference view keeps the result's picture.
  Top()->ShowReferenceSwitch()->click();
  EXPECT_EQ(View()->DisplayImage().size(), QSize(400, 200));

  host.seriesSize = QSize(3000, 2000);
  const Helper::SImageRef black = View()->ReferenceImage();
  ASSERT_TRUE(black.IsValid());
  EXPECT_EQ(black.size, QSize(3000, 2000));
  // Three 16-bit samples per pixel, 18,000,000 in all; starting from size_t keeps the whole
  // product in that type.
  const size_t count = size_t(3000) * 2000 * 3;
  EXPECT_TRUE(std::all_of(black.pixels, black.pixels + count, [](quint16 v) { return v == 0; }));
  // Changing the host's series size notifies nobody, so the view needs a full update to pick up
  // the black picture.
  dialog->OnUpdate(15);
  EXPECT_EQ(View()->DisplayImage().size(), QSize(3000, 2000));
  // The black picture exists in memory alone and is not stored as the profile's reference.
  EXPECT_FALSE(QFileInfo::exists(file));
}

// Unlike OnAbort, which leaves the dialog visible, the close button ends it with the accepted
// result.
TEST_F(MeasureDialog, TheCloseButtonAcceptsTheDialog) {
  Open(400, 200);
  dialog->PageControls()->CloseButton()->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
