// Pure tables and small services of the main window.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <algorithm>

#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"

// The widths sit on both sides of each threshold, and the threshold itself belongs to the upper
// class: 2559 still gives 5, 2560 already 7.
TEST(MainWindowTables, PickerMarkerSizeFollowsScreenClass) {
  const struct { int width, size; } cases[] = {{1920, 5}, {2559, 5}, {2560, 7}, {3839, 7}, {3840, 9}, {7680, 9}};
  for (const auto &c : cases) EXPECT_EQ(HDRMainWindow::pickerMarkerSizeFor(c.width), c.size) << c.width;
}

// Unlike the marker sizes, each bound belongs to the lower class: 1024 keeps the 1024 code and
// 1025 moves on to 1280. Anything smaller, such as 800, falls into the first class, and 7681 is
// already "more".
TEST(MainWindowTables, ScreenResolutionCodesAtTheirBounds) {
  const struct { int width; const char *code; } cases[] = {
      {800, "0021_HResolution_1024"},  {1024, "0021_HResolution_1024"}, {1025, "0022_HResolution_1280"},
      {1920, "0024_HResolution_1920"}, {1921, "0025_HResolution_2560"}, {3840, "0026_HResolution_3840"},
      {7680, "0028_HResolution_7680"}, {7681, "0029_HResolution_more"}};
  for (const auto &c : cases) EXPECT_EQ(HDRMainWindow::screenResolutionEventCode(c.width), c.code) << c.width;
}

// Zero seconds means a first start and has a code of its own. From 1 on, each upper bound is
// excluded: 3599 is within one hour and 3600 is not. 86400 is one day and 31536000 is 365 days, so
// the last value already counts as more.
TEST(MainWindowTables, StartDifferenceCodes) {
  const struct { quint32 seconds; const char *code; } cases[] = {
      {0, "0003_StartFirstTime"},         {1, "0004_StartIn001Hours"},        {3599, "0004_StartIn001Hours"},
      {3600, "0005_StartIn006Hours"},     {86399, "0006_StartIn001Days"},     {86400, "0007_StartIn007Days"},
      {31535999, "0010_StartIn365Days"},  {31536000, "0011_StartInMoreDays"}};
  for (const auto &c : cases) EXPECT_EQ(HDRMainWindow::startDifferenceEventCode(c.seconds), c.code) << c.seconds;
}

// Zero is no special case here, unlike in the start codes. Upper bounds are excluded again: 59
// seconds count as one minute, 60 as two, and 3600, a full 60 minutes, as more.
TEST(MainWindowTables, RunDurationCodes) {
  const struct { quint32 seconds; const char *code; } cases[] = {
      {0, "0030_Duration001Min"},    {59, "0030_Duration001Min"},   {60, "0031_Duration002Min"},
      {299, "0032_Duration005Min"},  {3599, "0035_Duration060Min"}, {3600, "0036_DurationMoreMin"}};
  for (const auto &c : cases) EXPECT_EQ(HDRMainWindow::durationEventCode(c.seconds), c.code) << c.seconds;
}

TEST(MainWindowTables, ProgramIdAndDescendingSort) {
  const QString id = GetProgramID();
  // The pattern is anchored at both ends, so after the fixed front only digits may follow, at
  // least 13 of them.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^000100200_\\d{13,}$")).match(id).hasMatch()) << id.toStdString();

  QStringList names{QStringLiteral("b.jpg"), QStringLiteral("A.jpg"), QStringLiteral("c.jpg")};
  // As a predicate of std::sort, the function has to return false in both directions for names it
  // regards as equal; otherwise the sort is undefined.
  std::sort(names.begin(), names.end(), CaseInsensitiveDescending);
  EXPECT_EQ(names, (QStringList{QStringLiteral("c.jpg"), QStringLiteral("b.jpg"), QStringLiteral("A.jpg")}));
}

TEST(MainWindowTables, UndoAmountByIndex) {
  const int expected[] = {1, 5, 10, 20, 50, 134217727};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(HDROptionsWindow::undoMaxAmountForIndex(i), expected[i]);
  // An index outside 0 to 5 gives the smallest amount and is not clamped to its neighbour: 6 gives
  // 1, not the 134217727 of index 5.
  EXPECT_EQ(HDROptionsWindow::undoMaxAmountForIndex(-1), 1);
  EXPECT_EQ(HDROptionsWindow::undoMaxAmountForIndex(6), 1);
}

// Matching ignores case, as "COURIER NEW" shows, and a wanted name does not let its longer
// variants in: "DejaVu Sans" passes, "DejaVu Sans Mono" does not.
TEST(MainWindowTables, FontFamilyFilter) {
  const struct { const char *family; bool wanted; } cases[] = {
      {"Courier New", true},        {"Times New Roman", true},      {"Century Gothic", true},
      {"Lucida Console", true},     {"Trebuchet MS", true},         {"DejaVu Sans", true},
      {"Arial Black", false},       {"Arial Narrow", false},        {"Calibri Light", false},
      {"Lucida Handwriting", false}, {"Bookman Old Style", false},  {"Microsoft Sans Serif", false},
      {"Segoe UI", false},          {"DejaVu Sans Mono", false},    {"COURIER NEW", true}};
  for (const auto &c : cases)
    EXPECT_EQ(HDRMainWindow::isWantedFontFamily(QString::fromLatin1(c.family)), c.wanted) << c.family;

  QStringList many;
  for (int i = 0; i < 150; ++i) many << QStringLiteral("Sans %1").arg(i);
  // The unwanted family sits among the first 99 on purpose. It is dropped before the list is cut,
  // so the result runs from "Sans 0" to "Sans 98"; cutting first would end it at "Sans 97".
  many.insert(3, QStringLiteral("Segoe UI"));
  const QStringList chosen = HDRMainWindow::selectFontFamilies(many);
  ASSERT_EQ(chosen.size(), 99);
  EXPECT_EQ(chosen.first(), QStringLiteral("Sans 0"));
  EXPECT_EQ(chosen.last(), QStringLiteral("Sans 98"));
  // If no family is wanted, the result is empty; nothing is put in as a substitute.
  EXPECT_TRUE(HDRMainWindow::selectFontFamilies({QStringLiteral("Segoe UI")}).isEmpty());
}

TEST(MainWindowTables, HelpFileAndRefusalTexts) {
  EXPECT_EQ(HDRMainWindow::helpFilePath(QStringLiteral("/opt/lmv"), QStringLiteral("en_US")),
            QStringLiteral("/opt/lmv/help/help2_en_US.pdf"));
  // The kinds 0 to 5 each have a text. A number on either side of that range gives an empty
  // string.
  for (int kind = 0; kind <= 5; ++kind) EXPECT_FALSE(HDRMainWindow::pluginModeText(kind).isEmpty()) << kind;
  EXPECT_TRUE(HDRMainWindow::pluginModeText(6).isEmpty());
  EXPECT_TRUE(HDRMainWindow::pluginModeText(-1).isEmpty());
}

TEST(MainWindowTables, WindowTitleDocumentPart) {
  const QString master = QStringLiteral("/photos/a.jpg");
  struct Case {
    bool filter, video;
    const char *videoPath, *project;
    bool unsaved, series, hasMaster;
    int count;
    const char *expected;
  };
  // The rows fix the precedence: filter mode empties the part, then a video path wins over the
  // project, and the project over the master image. "(+2)" is the count of 3 without the master
  // itself, so a count of 1 adds nothing. The star marks unsaved changes only in front of a
  // project path.
  const Case cases[] = {
      {false, false, "", "", false, true, true, 3, " - /photos/a.jpg (+2)"},
      {false, false, "", "", false, true, true, 1, " - /photos/a.jpg"},
      {false, false, "", "/p/x.lmvProject", true, true, true, 3, " - */p/x.lmvProject"},
      {false, false, "", "/p/x.lmvProject", false, true, true, 3, " - /p/x.lmvProject"},
      {false, true, "/v/clip.mp4", "/p/x.lmvProject", true, true, true, 3, " - /v/clip.mp4"},
      {false, true, "", "", false, false, false, 0, ""},
      {true, true, "/v/clip.mp4", "/p/x.lmvProject", true, true, true, 3, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(HDRMainWindow::composeDocumentPart(c.filter, c.video, QString::fromLatin1(c.videoPath),
                                                 QString::fromLatin1(c.project), c.unsaved, c.series, c.hasMaster,
                                                 master, c.count),
              QString::fromLatin1(c.expected))
        << c.expected;
  // Missing parts leave single blanks only.
  const QString title = HDRMainWindow::composeWindowTitle(QString(), QString());
  EXPECT_FALSE(title.contains(QStringLiteral("  ")));
  EXPECT_TRUE(title.endsWith(QStringLiteral("(64-Bit) - V10.31.03926"))) << title.toStdString();
  // Both parts bring their own leading " - " and follow the version in this order, edition first.
  EXPECT_TRUE(HDRMainWindow::composeWindowTitle(QStringLiteral(" - Edition"), QStringLiteral(" - *p"))
                  .endsWith(QStringLiteral("V10.31.03926 - Edition - *p")));
}

TEST(MainWindowTables, DownloadAddresses) {
  // Without a base address there is no download address either, not even a bare file name.
  EXPECT_EQ(HDRMainWindow::versionDownloadUrl(QString()), QString());
  // The "#" is removed from the address and ".ini" is appended, so "ver#sion" becomes
  // "version.ini".
  EXPECT_EQ(HDRMainWindow::versionDownloadUrl(QStringLiteral("https://ex.org/ver#sion")),
            QStringLiteral("https://ex.org/version.ini"));
  const QString status = HDRMainWindow::statusDownloadUrl(QStringLiteral("https://ex.org/st/"), QStringLiteral("_Linux 64-Bit"));
  // Only the two ends of the status address are fixed here; what stands between them is checked
  // just for the absence of "#" and "Windows".
  EXPECT_TRUE(status.startsWith(QStringLiteral("https://ex.org/st/")));
  EXPECT_TRUE(status.endsWith(QStringLiteral("_Linux 64-Bit.txt"))) << status.toStdString();
  EXPECT_FALSE(status.contains(QLatin1Char('#')));
  EXPECT_FALSE(status.contains(QStringLiteral("Windows")));
}

TEST(MainWindowTables, CloseAsksToSaveOnlyWithUnsavedChangesOutsideFilterMode) {
  // Each call below this one flips a single flag of it, which shows that all three conditions are
  // needed for the question to appear.
  EXPECT_TRUE(HDRMainWindow::closeAsksToSave(false, true, true));
  EXPECT_FALSE(HDRMainWindow::closeAsksToSave(true, true, true));
  EXPECT_FALSE(HDRMainWindow::closeAsksToSave(false, false, true));
  EXPECT_FALSE(HDRMainWindow::closeAsksToSave(false, true, false));
}
