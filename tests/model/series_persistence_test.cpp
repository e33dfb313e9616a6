// The series in project files, driven through IProject::SaveAll / LoadAll
// with an INI file and a data folder in a temporary folder: keys and data
// files, the round trip with and without compression, projects written by
// hand, hostile or damaged projects, allocation failure and failed saves.

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/resource.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/align/image_packing.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "model/data_file.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "model/hosts/project_frame_host.h"
#include "model/series_loading.h"
#include "model/series_persistence.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

// The height sits on the loader's lower limit: 500 is accepted, 499 is one of the refused cases
// further down. Width and height differ, so swapped sides would show. The preview is a quarter of
// each side, 512 / 4 = 128 and 500 / 4 = 125.
constexpr int kW = 512, kH = 500, kWP = 128, kHP = 125;
// 512 * 500 = 256,000 pixels. An image holds three 16-bit channels, 1,536,000 bytes, and a weight
// map one 16-bit value a pixel, 512,000 bytes; the `* 6` and `* 2` in the tests come from this.
constexpr size_t kPixels = static_cast<size_t>(kW) * kH;

// Answers for the options window when the data file writer asks which way to compress. SetUp
// registers the fixture's instance, so a test changes writers by setting `parallel` between two
// saves.
class WriterChoice : public PanelStandIn {
 public:
  bool parallel = false;
  bool multithreadCompression() const override { return parallel; }
};

// The re-exposure of a master value from 0.5 to n (the synthetic exposure's
// kernel): the power (1.5 - n)^1.3 of its fraction, truncated.
int reExposed(int value, float n) {
  // For n = 0.5 the base is 1, so the power is 1 and the value stays as it is. For n = 0.7 it is
  // 0.8^1.3, about 0.748; a power below 1 brightens, taking 32768 to roughly 39000.
  const double k = std::pow(1.5 - static_cast<double>(n), 1.3);
  // The cast cuts the fraction off. Rounding here would put some values one above what the
  // exposure code gives, and the comparisons are exact.
  return static_cast<int>(std::pow(value / 65535.0, k) * 65535.0);
}

// Builds one recorded exposure with a computed picture and appends it to the series. `seed` shifts
// the whole picture by 2000 a step, so exposures with different seeds can't be mistaken for one
// another after a load.
CExposure *addExposure(CExposureSeries &series, const QString &path, float luminance, int seed) {
  auto *e = new CExposure();
  e->Width = kW;
  // The four sizes come before Allocate, which takes no arguments and so has nothing but these
  // fields to size the buffers by.
  e->Height = kH;
  e->WidthPrev = kWP;
  e->HeightPrev = kHP;
  EXPECT_TRUE(e->Allocate());
  // The largest value, for seed 9 in the last corner, is 18000 + 40 * 511 + 30 * 499 + 1000 + 6 =
  // 54416 at most, so nothing wraps at 65535. A larger seed has to keep within that. The remainder
  // term adds fine detail, so shifted rows or columns show.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c)
        e->Image[(static_cast<size_t>(y) * kW + x) * 3 + c] =
            static_cast<unsigned short>(2000 * seed + 40 * x + 30 * y + 500 * c + ((x * y) % 7));
  e->FilePath = path;
  e->FileName = path.section('/', -1);
  e->AvgLuminance = luminance;
  // Must follow the pixel loop, as the preview is made from the finished image and the round trip
  // compares previews too.
  e->UpdatePreview();
  series.Exposures.append(e);
  return e;
}

// Three exposures: a dark one with painted weights, the master, and a
// synthetic one made from the master.
void fillSeries(CExposureSeries &series) {
  // Exposure 0 carries the values that differ from a new exposure's: the Dark flag, painted
  // weights and its own exposure value.
  CExposure *dark = addExposure(series, "/shots/dark.tif", 0.2f, 1);
  dark->Dark = true;
  dark->GlobalWeight = 0.25f;
  dark->ExposureValue = 0.3f;
  // k % 611 runs from 0 to 610, so the weights run from -300 * 97 = -29100 to 310 * 97 = 30070,
  // inside a short and with both signs. 611 does not divide evenly into rows of 512, so
  // neighbouring rows differ.
  for (size_t k = 0; k < kPixels; ++k)
    dark->ManualWeightMap[k] = static_cast<short>((static_cast<int>(k % 611) - 300) * 97);
  // Brings the small weight map in line with the painted one; the round trip test expects the
  // loader to arrive at the same preview weights.
  dark->UpdateWeightPreview();
  CExposure *mid = addExposure(series, "/shots/mid.tif", 0.5f, 9);
  mid->Master = true;
  mid->Flat = true;
  mid->GlobalWeight = 0.5f;
  // Points at the object that is also in the list. The flag on the exposure and this pointer are
  // separate, so both are set.
  series.MasterExposure = mid;
  auto *synthetic = new CExposure();
  // Sizes and pictures come from the master, so unlike the exposures above this one is neither
  // sized nor allocated here. The ASSERT macro needs a function returning void, and on failure it
  // leaves this helper, not the calling test.
  ASSERT_TRUE(synthetic->ReExpose(mid, 0.7f));
  // The one inactive exposure of the three, which lets the key test see both values of Active.
  synthetic->Active = false;
  synthetic->GlobalWeight = 0.125f;
  series.Exposures.append(synthetic);
  // Exposures were appended to the list directly, so the series' own sizes have to be filled in by
  // hand to match them.
  series.Width = kW;
  series.Height = kH;
  series.WidthPrev = kWP;
  series.HeightPrev = kHP;
}

// Deep copies of an exposure's four buffers, so that later changes to the exposure, or its
// deletion, don't touch the expected values.
struct Snapshot {
  std::vector<unsigned short> image, preview;
  std::vector<short> weights, weightsPrev;
};

// Reads fixed lengths from the constants at the top and never asks the exposure for its size. Pass
// only exposures of 512 x 500 with 128 x 125 previews.
Snapshot snapshot(const CExposure *e) {
  Snapshot s;
  s.image.assign(e->Image, e->Image + kPixels * 3);
  s.preview.assign(e->ImagePrev, e->ImagePrev + static_cast<size_t>(kWP) * kHP * 3);
  s.weights.assign(e->ManualWeightMap, e->ManualWeightMap + kPixels);
  s.weightsPrev.assign(e->ManualWeightMapPrev, e->ManualWeightMapPrev + static_cast<size_t>(kWP) * kHP);
  return s;
}

// Compares 1,536,000 bytes, so `image` must hold at least kPixels * 3 values and the exposure must
// have the standard size.
bool sameImage(const CExposure *e, const std::vector<unsigned short> &image) {
  return std::memcmp(e->Image, image.data(), kPixels * 6) == 0;
}

// Takes a picture of a folder to compare before and after a save. Hidden entries are included and
// directories are listed by name, so a leftover staging folder would change the result; their
// contents are not entered.
QMap<QString, QByteArray> folderContents(const QString &folder) {
  QMap<QString, QByteArray> map;
  QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    // Opening a directory as a file fails, and the marker text then stands in for its contents. A
    // file that can't be opened gets the same marker.
    map.insert(QDir(folder).relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dir>"));
  }
  return map;
}

// Replaces the file if it exists. The data reaches the disk when `f` goes out of scope, so it is
// complete for whoever reads it after the call.
void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Gives an empty array both for a missing file and for an empty one, so callers that index into
// the result check its size first.
QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each test a fresh temporary folder with an INI file beside a data folder, and undoes the
// process-wide settings a test may have changed.
class SeriesProjectTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    folder = dir.filePath("project.data");
    ASSERT_TRUE(QDir().mkpath(folder));
    settings = std::make_unique<QSettings>(dir.filePath("project.lvp"), QSettings::IniFormat);
    SetOptionsWindowHost(&writer);
    // The weights are global and go into the mean luminance measured for an exposure, so every
    // test starts from the same ones.
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
  }
  void TearDown() override {
    // The factory and the save mode outlive a test. They are put back here rather than in the
    // tests alone, because a failed ASSERT leaves a test before its own clean-up.
    CExposureSeries::SetProjectExposureFactory(nullptr);
    SetProjectSaveMode(MP_STORAGE_PROJECT_MODE);
    // Destroying a QSettings writes its pending changes, so this happens while the temporary
    // folder still exists.
    settings.reset();
    ModelFixture::TearDown();
  }
  // Messages read "key|level|text"; saving posts under key 9 and loading under key 10. The bar is
  // part of the prefix, so asking for 1 would not also match "10|...".
  QStringList messagesOf(int key) const {
    QStringList list;
    for (const QString &m : messages())
      if (m.startsWith(QString::number(key) + "|")) list << m;
    return list;
  }

  // Declared first and therefore destroyed last, after the settings object that writes into it.
  QTemporaryDir dir;
  QString folder;
  std::unique_ptr<QSettings> settings;
  WriterChoice writer;
};

TEST_F(SeriesProjectTest, KeysFilesAndAnExactRoundTrip) {
  MP_UI_SetProjectCompression(0);
  // Files of an earlier, larger project and files that are not the series'.
  for (int i = 0; i < 19; ++i)
    for (const char *kind : {"CMap", "MWMap"})
      writeBytes(folder + QStringLiteral("/%1%2.dat").arg(kind).arg(i, 4, 10, QLatin1Char('0')), "old");
  writeBytes(folder + "/CMap0001.dat5", "stale part");
  // The series owns the numbers 0000 to 0018, nineteen in all. 0019 is the first beyond them and
  // tests that the clean-up stops there.
  writeBytes(folder + "/CMap0019.dat", "not ours");
  writeBytes(folder + "/notes.txt", "kept");

  CExposureSeries series;
  fillSeries(series);
  // The stretch the loading's balance gave the dark exposure.
  const float low[3] = {0.0123456789f, 0.02f, 0.03f}, high[3] = {0.9f, 0.95f, 1.001f};
  // 1.001 for the third channel shows that a level slightly above one is accepted, and
  // 0.0123456789 needs enough written digits to come back as the same float.
  ASSERT_TRUE(series.Exposures[0]->SetRecordedLevels(low, high));
  MP_UI_SetPreviewScalingFactor(0.25f);
  // Taken after all changes to the exposures and before the save, so the copies serve both for
  // checking that saving alters nothing and for the reloaded series.
  std::vector<Snapshot> before;
  for (const CExposure *e : series.Exposures) before.push_back(snapshot(e));

  IProject::SaveAll(*settings, folder);
  EXPECT_TRUE(series.LastProjectSaveOk());
  // The third exposure is counted in the progress although it has no image file, since its weight
  // map is written. The wording is the same with compression off.
  EXPECT_EQ(messagesOf(9), (QStringList{"9|0|Speichere Projektdatei.",
                                        "9|0|Belichtungsreihenbild wird komprimiert ... 1/3",
                                        "9|0|Belichtungsreihenbild wird komprimiert ... 2/3",
                                        "9|0|Belichtungsreihenbild wird komprimiert ... 3/3", "9|1|Bitte Geduld"}));
  // Saving leaves the series as it was.
  for (int i = 0; i < 3; ++i) {
    const Snapshot now = snapshot(series.Exposures[i]);
    EXPECT_TRUE(now.image == before[i].image && now.weights == before[i].weights) << i;
  }
  // No image for the synthetic exposure; old series files gone, others kept.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"CMap0000.dat", "CMap0001.dat", "CMap0019.dat", "MWMap0000.dat", "MWMap0001.dat",
                         "MWMap0002.dat", "notes.txt"}));
  // With compression 0 the file is the bare pixel data, 512 * 500 * 6 = 1,536,000 bytes, with no
  // header.
  EXPECT_EQ(QFileInfo(folder + "/CMap0000.dat").size(), static_cast<qint64>(kPixels * 6));
  // A synthetic exposure can be made again but its painted weights can't, so its weight map is
  // stored.
  EXPECT_EQ(QFileInfo(folder + "/MWMap0002.dat").size(), static_cast<qint64>(kPixels * 2));

  // The types handed to the settings, and the text Qt writes for them.
  EXPECT_EQ(settings->value("ExposureSeries/Size").metaType().id(), QMetaType::UInt);
  EXPECT_EQ(settings->value("ExposureSeries/ScalingFactor").metaType().id(), QMetaType::Float);
  EXPECT_EQ(settings->value("Exposure0000/Dark").metaType().id(), QMetaType::Bool);
  EXPECT_EQ(settings->value("Exposure0000/GlobalWeight").metaType().id(), QMetaType::Float);
  // The types above are checked on the values still held in memory, because an INI file read back
  // gives text. The sync puts that text on disk for the parser below.
  settings->sync();
  // The file's own text: numbers, flags and floats as plain text.
  QMap<QString, QString> ini;
  QString group;
  for (const QString &line : QString::fromUtf8(fileBytes(dir.filePath("project.lvp"))).split('\n')) {
    // Drops the brackets: "[Exposure0000]" has 14 characters and mid(1, 12) leaves the group name.
    // Taking everything after the first '=' keeps values that contain one themselves.
    if (line.startsWith('[')) group = line.mid(1, line.size() - 2);
    else if (line.contains('=')) ini.insert(group + "/" + line.section('=', 0, 0), line.section('=', 1));
  }
  // Active is "true" for exposure 0 though fillSeries never sets it, so that is a new exposure's
  // default. A missing Active key nevertheless loads as false, as the hand-written project shows.
  const QMap<QString, QString> exact{{"ExposureSeries/Size", "3"},
                                     {"ExposureSeries/Width", "512"},
                                     {"ExposureSeries/Height", "500"},
                                     {"ExposureSeries/WidthPrev", "128"},
                                     {"ExposureSeries/HeightPrev", "125"},
                                     {"Exposure0000/FileName", "dark.tif"},
                                     {"Exposure0000/FilePath", "/shots/dark.tif"},
                                     {"Exposure0000/Active", "true"},
                                     {"Exposure0000/Master", "false"},
                                     {"Exposure0000/Dark", "true"},
                                     {"Exposure0000/Flat", "false"},
                                     {"Exposure0000/Synthetic", "false"},
                                     {"Exposure0001/Master", "true"},
                                     {"Exposure0002/Synthetic", "true"},
                                     {"Exposure0002/Active", "false"}};
  for (auto it = exact.cbegin(); it != exact.cend(); ++it) EXPECT_EQ(ini.value(it.key()), it.value()) << it.key().toStdString();
  // Floats are compared after parsing, so the test depends on the value that comes back and not on
  // how many digits were written.
  const QMap<QString, float> floats{{"ExposureSeries/ScalingFactor", 0.25f},
                                    {"Exposure0000/GlobalWeight", 0.25f},
                                    {"Exposure0000/ExposureValue", 0.3f},
                                    {"Exposure0000/AvgLuminance", 0.2f},
                                    {"Exposure0002/ExposureValue", 0.7f}};
  for (auto it = floats.cbegin(); it != floats.cend(); ++it) {
    bool ok = false;
    EXPECT_EQ(ini.value(it.key()).toFloat(&ok), it.value()) << it.key().toStdString();
    EXPECT_TRUE(ok) << ini.value(it.key()).toStdString();
  }
  // Exposure 1 never had levels recorded; the defaults, 0 and 1 in each channel, are written out
  // all the same.
  EXPECT_EQ(ini.value("Exposure0001/RecordedLow"), "0, 0, 0");
  EXPECT_EQ(ini.value("Exposure0001/RecordedHigh"), "1, 1, 1");
  // Six series keys and twelve for each of three exposures make 42. A new key in the project file
  // changes this sum.
  EXPECT_EQ(ini.size(), 6 + 3 * 12);

  // The project reader creates a new series, which becomes the current one;
  // the older series is still listed but stays out of the load.
  MP_UI_SetPreviewScalingFactor(1.0f);
  CExposureSeries loaded;
  IProject::LoadAll(*settings, folder);
  EXPECT_TRUE(loaded.LastProjectLoadOk());
  EXPECT_EQ(series.Exposures.size(), 3);
  // Previews come before the synthetic images, since a synthetic preview is computed from the
  // master's preview.
  EXPECT_EQ(messagesOf(10), (QStringList{"10|0|Lade Projektdatei.",
                                         "10|0|Belichtungsreihenbild wird dekomprimiert ... 1/3",
                                         "10|0|Belichtungsreihenbild wird dekomprimiert ... 2/3",
                                         "10|0|Belichtungsreihenbild wird dekomprimiert ... 3/3",
                                         "10|1|Bitte Geduld", "10|0|Erzeuge Previewbilder",
                                         "10|0|Erzeuge synthetische Bilder", "10|0|Projekt geladen"}));
  ASSERT_EQ(loaded.Exposures.size(), 3);
  EXPECT_EQ(loaded.Width, kW);
  EXPECT_EQ(loaded.Height, kH);
  EXPECT_EQ(loaded.WidthPrev, kWP);
  EXPECT_EQ(loaded.HeightPrev, kHP);
  EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 0.25f);
  // The master must be an object of the loaded list, not the one belonging to the series that was
  // saved.
  EXPECT_EQ(loaded.MasterExposure, loaded.Exposures[1]);

  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CExposure *a = series.Exposures[i];
    const CExposure *b = loaded.Exposures[i];
    EXPECT_EQ(b->FileName, a->FileName);
    EXPECT_EQ(b->FilePath, a->FilePath);
    EXPECT_EQ(b->Active, a->Active);
    EXPECT_EQ(b->Master, a->Master);
    EXPECT_EQ(b->Dark, a->Dark);
    EXPECT_EQ(b->Flat, a->Flat);
    EXPECT_EQ(b->Synthetic, a->Synthetic);
    // Exact comparison on purpose: the text in the file has to carry enough digits to give back
    // the identical float.
    EXPECT_EQ(b->GlobalWeight, a->GlobalWeight);
    EXPECT_EQ(b->ExposureValue, a->ExposureValue);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(b->RecordedLow[c], a->RecordedLow[c]) << c;
      EXPECT_EQ(b->RecordedHigh[c], a->RecordedHigh[c]) << c;
    }
    const Snapshot got = snapshot(b);
    EXPECT_TRUE(got.weights == before[i].weights);
    EXPECT_TRUE(got.weightsPrev == before[i].weightsPrev);
    // A synthetic exposure's picture isn't in the project, so there is no stored image to compare;
    // its preview is checked below. Its luminance has a test of its own.
    if (!b->Synthetic) {
      EXPECT_EQ(b->AvgLuminance, a->AvgLuminance);
      EXPECT_TRUE(got.image == before[i].image);
      EXPECT_TRUE(got.preview == before[i].preview);
    }
  }
  // The synthetic exposure is made again from the loaded master.
  const CExposure *synthetic = loaded.Exposures[2];
  const CExposure *master = loaded.Exposures[1];
  // The first value, one in the middle and the last, 128 * 125 * 3 - 1 = 47999. The expected value
  // is computed from the loaded master's preview, which shows that the re-exposure works on the
  // small picture directly.
  for (size_t k : {size_t(0), size_t(1234), size_t(kWP * kHP * 3 - 1)})
    EXPECT_EQ(synthetic->ImagePrev[k], reExposed(master->ImagePrev[k], 0.7f)) << k;
}

// A project reset gives the engine the luminance weights of the options'
// sliders before a project opens; the synthetic exposure made again from
// the master keeps the mean luminance it was saved with, so the reopened
// series merges as the saved one did.
TEST_F(SeriesProjectTest, ASyntheticExposureKeepsTheLuminanceItWasSavedWith) {
  float r = 0.0f, g = 0.0f, b = 0.0f;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  MP_UI_SetProjectCompression(0);
  // Has to come before fillSeries, because the synthetic exposure's luminance is measured with the
  // weights in force when it is made.
  MP_UI_SetLuminanceWeights(0.1f, 0.2f, 0.7f);
  CExposureSeries series;
  fillSeries(series);
  ASSERT_TRUE(series.Exposures[2]->Synthetic);
  const float saved = series.Exposures[2]->AvgLuminance;
  IProject::SaveAll(*settings, folder);
  ASSERT_TRUE(series.LastProjectSaveOk());

  // Nearly the reverse weighting. If loading kept a freshly measured value for the synthetic
  // exposure, it would differ from the saved one.
  MP_UI_SetLuminanceWeights(0.6f, 0.3f, 0.1f);
  CExposureSeries loaded;
  IProject::LoadAll(*settings, folder);
  ASSERT_TRUE(loaded.LastProjectLoadOk());
  ASSERT_EQ(loaded.Exposures.size(), 3);
  ASSERT_TRUE(loaded.Exposures[2]->Synthetic);
  EXPECT_EQ(loaded.Exposures[2]->AvgLuminance, saved);
  // Measured under the new weights the same exposure gives another value.
  CExposure probe;
  // Guards the test itself: if both weightings gave the same luminance for this picture, the
  // equality above would prove nothing.
  ASSERT_TRUE(probe.ReExpose(loaded.Exposures[1], 0.7f));
  EXPECT_NE(probe.AvgLuminance, saved);
  MP_UI_SetLuminanceWeights(r, g, b);
}

// Saves the same series with both writers in turn and loads each result. Images are compared with
// what the storage packing retains, weight maps with the original values.
TEST_F(SeriesProjectTest, CompressedRoundTripWithEitherWriter) {
  MP_UI_SetProjectCompression(1);
  MP_UI_SetCompressionLevel(1);
  CExposureSeries series;
  fillSeries(series);
  // What the storage packing of the project mode keeps of each image.
  std::vector<std::vector<unsigned short>> stored;
  // Packs and unpacks a copy the way a project save and load do, which gives the values to expect.
  // The third exposure is left out because it is synthetic and has no image file.
  for (int i = 0; i < 2; ++i) {
    std::vector<unsigned short> img(kPixels * 3);
    ASSERT_EQ(MP_PackImageCopyForStorage(series.Exposures[i]->Image, kW, kH, MP_STORAGE_PROJECT_MODE, img.data()),
              MP_SUCCESS);
    ASSERT_EQ(MP_UnpackImageFromStorage(img.data(), kW, kH, MP_STORAGE_PROJECT_MODE), MP_SUCCESS);
    stored.push_back(img);
  }
  const Snapshot dark = snapshot(series.Exposures[0]);

  // The parallel writer goes first: it leaves numbered parts beside the main file, and the
  // sequential save after it must clear them away. The other order would not test that.
  for (bool parallel : {true, false}) {
    SCOPED_TRACE(parallel ? "parallel writer" : "sequential writer");
    writer.parallel = parallel;
    IProject::SaveAll(*settings, folder);
    ASSERT_TRUE(series.LastProjectSaveOk());
    EXPECT_TRUE(sameImage(series.Exposures[0], dark.image)) << "the working image is never packed";
    if (!parallel) {
      // One part starting with the big-endian length of the whole image.
      const QByteArray part = fileBytes(folder + "/CMap0000.dat");
      ASSERT_GE(part.size(), 4);
      const auto *b = reinterpret_cast<const unsigned char *>(part.constData());
      // 1,536,000 is 0x00177000, so the file begins with the bytes 00 17 70 00. This is the length
      // header qCompress puts before its stream.
      EXPECT_EQ((quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]),
                kPixels * 6);
      EXPECT_FALSE(QFile::exists(folder + "/CMap0000.dat1")) << "parts of the earlier save are removed";
    }
    CExposureSeries loaded;
    IProject::LoadAll(*settings, folder);
    ASSERT_TRUE(loaded.LastProjectLoadOk());
    ASSERT_EQ(loaded.Exposures.size(), 3);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(sameImage(loaded.Exposures[i], stored[i])) << i;
    // The weight map must match the original exactly, although it went through the same
    // compression.
    EXPECT_EQ(std::memcmp(loaded.Exposures[0]->ManualWeightMap, dark.weights.data(), kPixels * 2), 0);
  }
}

TEST_F(SeriesProjectTest, HandWrittenProjectsWithMissingKeys) {
  MP_UI_SetProjectCompression(1);
  writer.parallel = true;
  // 25 exposures announced, data files for the 19 that are read.
  std::vector<unsigned short> image(500 * 500 * 3, 0);
  std::vector<short> weights(500 * 500, 0);
  for (int i = 0; i < 19; ++i) {
    // WriteDataFile takes a length in bytes, here 750,000 values * 2 = 1,500,000, and returns 0 on
    // success. It compresses according to the options set above.
    ASSERT_EQ(WriteDataFile(image.data(), image.size() * 2,
                            folder + QStringLiteral("/CMap%1.dat").arg(i, 4, 10, QLatin1Char('0'))), 0);
    ASSERT_EQ(WriteDataFile(weights.data(), weights.size() * 2,
                            folder + QStringLiteral("/MWMap%1.dat").arg(i, 4, 10, QLatin1Char('0'))), 0);
  }
  writeBytes(dir.filePath("hand.lvp"),
             "[ExposureSeries]\nSize=25\nWidth=500\nHeight=500\nWidthPrev=100\nHeightPrev=100\n"
             "[Exposure0000]\nFileName=../../escape\nFilePath=/photos/IMG_1.tif\nMaster=true\n"
             "[Exposure0001]\nFileName=/etc/x\nDark=true\nFlat=true\nGlobalWeight=0.75\n"
             "[Exposure0003]\nFilePath=/photos/IMG_4.tif\nMaster=true\n");
  // Sections 0002 and 0004 to 0018 don't exist in the text. Those exposures are still loaded, with
  // every property at its missing-key value.
  QSettings hand(dir.filePath("hand.lvp"), QSettings::IniFormat);
  {
    CExposureSeries series;
    IProject::LoadAll(hand, folder);
    ASSERT_TRUE(series.LastProjectLoadOk());
    // The announced 25 is cut to 19 rather than refused, while the progress text goes on to name
    // the announced number.
    ASSERT_EQ(series.Exposures.size(), 19);
    EXPECT_TRUE(messages().contains("10|0|Belichtungsreihenbild wird dekomprimiert ... 19/25"));
    const CExposure *first = series.Exposures[0];
    // The name comes from the path, never from the stored name.
    EXPECT_EQ(first->FileName, "IMG_1.tif");
    EXPECT_FALSE(first->Dark);
    EXPECT_FALSE(first->Flat);
    EXPECT_FALSE(first->Active);
    EXPECT_FALSE(first->Synthetic);
    EXPECT_EQ(first->GlobalWeight, 0.0f);
    EXPECT_EQ(first->ExposureValue, 0.0f);
    EXPECT_EQ(first->AvgLuminance, 0.0f);
    // Without recorded levels the pictures count as recorded.
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(first->RecordedLow[c], 0.0f);
      EXPECT_EQ(first->RecordedHigh[c], 1.0f);
    }
    const CExposure *second = series.Exposures[1];
    // A stored name without a path is dropped, so "/etc/x" doesn't reach the exposure.
    EXPECT_EQ(second->FileName, "");
    EXPECT_EQ(second->FilePath, "");
    EXPECT_TRUE(second->Dark);
    EXPECT_TRUE(second->Flat);
    EXPECT_EQ(second->GlobalWeight, 0.75f);
    // The last flagged master wins; flags stay as stored.
    EXPECT_EQ(series.MasterExposure, series.Exposures[3]);
    // Two exposures now carry the Master flag. Code that needs the master should follow
    // MasterExposure and not search for a flag.
    EXPECT_TRUE(first->Master);
  }
  // A project without exposures loads as an empty series.
  writeBytes(dir.filePath("empty.lvp"), "[ExposureSeries]\nSize=0\nWidth=4294967295\n");
  QSettings empty(dir.filePath("empty.lvp"), QSettings::IniFormat);
  CExposureSeries series;
  IProject::LoadAll(empty, folder);
  // With no exposures the sizes aren't judged: this width would be refused in a project that has
  // some.
  EXPECT_TRUE(series.LastProjectLoadOk());
  EXPECT_TRUE(series.Exposures.isEmpty());
  EXPECT_EQ(series.MasterExposure, nullptr);
  EXPECT_EQ(messagesOf(10).last(), "10|0|Projekt geladen");
}

// Recorded levels that are damaged or out of range leave the pictures taken
// as recorded; the project opens all the same.
TEST_F(SeriesProjectTest, UnusableRecordedLevelsAreTakenAsRecorded) {
  MP_UI_SetProjectCompression(0);
  {
    CExposureSeries series;
    fillSeries(series);
    const float low[3] = {0.1f, 0.1f, 0.1f}, high[3] = {0.9f, 0.9f, 0.9f};
    // All three exposures get the same sound levels, so the damage done to the first can be told
    // from the untouched second.
    for (CExposure *e : series.Exposures) ASSERT_TRUE(e->SetRecordedLevels(low, high));
    IProject::SaveAll(*settings, folder);
    ASSERT_TRUE(series.LastProjectSaveOk());
  }
  settings->sync();
  const QByteArray sound = fileBytes(dir.filePath("project.lvp"));
  struct Case {
    const char *name;
    const char *low;   // nullptr: the key is left out
    const char *high;
  };
  // Levels are accepted or refused as a set. In "low above high" just the second channel is wrong,
  // 0.95 against 0.9, yet all three go back to 0 and 1. Low must lie strictly below high, and a
  // single key without its partner is no use either.
  const Case cases[] = {
      {"not a number", "nan, 0.1, 0.1", "0.9, 0.9, 0.9"},
      {"infinite", "0.1, 0.1, 0.1", "0.9, inf, 0.9"},
      {"low above high", "0.1, 0.95, 0.1", "0.9, 0.9, 0.9"},
      {"low equal to high", "0.5, 0.5, 0.5", "0.5, 0.5, 0.5"},
      {"below zero", "-0.2, 0.1, 0.1", "0.9, 0.9, 0.9"},
      {"far above one", "0.1, 0.1, 0.1", "0.9, 0.9, 1e30"},
      {"two channels", "0.1, 0.1", "0.9, 0.9, 0.9"},
      {"four channels", "0.1, 0.1, 0.1, 0.1", "0.9, 0.9, 0.9"},
      {"text", "dark, 0.1, 0.1", "0.9, 0.9, 0.9"},
      {"one key only", "0.1, 0.1, 0.1", nullptr},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.name);
    QByteArray text = sound;
    // Rewrites the first line with this key, which belongs to exposure 0. The newline in front
    // keeps the search from matching the tail of a longer key.
    const auto replace = [&text](const QByteArray &key, const char *value) {
      const qsizetype at = text.indexOf("\n" + key + "=");
      ASSERT_GE(at, 0);
      const qsizetype end = text.indexOf('\n', at + 1);
      // `at` is the newline before the key and `end` the one after the value. With 10 and 35 the
      // 24 characters from 11 to 34 are replaced and both newlines stay. For a null value an
      // unrelated key takes the line, so the real one is missing.
      text.replace(at + 1, end - at - 1, value ? key + "=" + value : QByteArray("Other=1"));
    };
    replace("RecordedLow", test.low);
    replace("RecordedHigh", test.high);
    writeBytes(dir.filePath("levels.lvp"), text);
    QSettings hostile(dir.filePath("levels.lvp"), QSettings::IniFormat);
    CExposureSeries series;
    IProject::LoadAll(hostile, folder);
    ASSERT_TRUE(series.LastProjectLoadOk());
    ASSERT_EQ(series.Exposures.size(), 3);
    // The first exposure's levels are refused as a whole, the second's kept.
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(series.Exposures[0]->RecordedLow[c], 0.0f) << c;
      EXPECT_EQ(series.Exposures[0]->RecordedHigh[c], 1.0f) << c;
      EXPECT_EQ(series.Exposures[1]->RecordedLow[c], 0.1f) << c;
      EXPECT_EQ(series.Exposures[1]->RecordedHigh[c], 0.9f) << c;
    }
  }
}

// Damaged or hostile projects: a clean failure with an error, and the
// series that was there (here one loaded from a sound project) stays as it was.
TEST_F(SeriesProjectTest, HostileProjectsFailAndKeepTheSeries) {
  MP_UI_SetProjectCompression(1);
  {
    CExposureSeries series;
    fillSeries(series);
    IProject::SaveAll(*settings, folder);
    ASSERT_TRUE(series.LastProjectSaveOk());
  }
  // Each case below copies project.lvp from disk, so the file has to be complete by then.
  settings->sync();
  CExposureSeries target;
  IProject::LoadAll(*settings, folder);
  ASSERT_TRUE(target.LastProjectLoadOk());
  // A copy of the pointers. Comparing the list with it later shows that the very same objects are
  // still in the series, not equal replacements.
  const QList<CExposure *> held = target.Exposures;
  const Snapshot heldDark = snapshot(held[0]);
  // Compared after each refused load, so exposures created for it and not released again would be
  // noticed.
  const int instances = IExposure::InstanceCount();

  struct Case {
    const char *name;
    std::function<void(QSettings &, const QString &)> damage;
    const char *fileMessage;  // the file named in the read error, if any
  };
  // Sets one key to a text, as a hand-edited file would have it. The lambda keeps bare pointers,
  // so it must be given string literals.
  const auto key = [](const char *k, const char *v) {
    return [k, v](QSettings &s, const QString &) { s.setValue(k, v); };
  };
  // 4294967808 is 2^32 + 512: cut to 32 bits it would be the correct width 512 and pass, so the
  // range check has to come before any narrowing. The preview height 501 is one more than the
  // picture's 500.
  const Case cases[] = {
      {"negative count", key("ExposureSeries/Size", "-1"), nullptr},
      {"count that is no number", key("ExposureSeries/Size", "lots"), nullptr},
      {"zero width", key("ExposureSeries/Width", "0"), nullptr},
      {"negative width", key("ExposureSeries/Width", "-5"), nullptr},
      {"height below 500", key("ExposureSeries/Height", "499"), nullptr},
      {"width beyond 32 bits", key("ExposureSeries/Width", "4294967808"), nullptr},
      {"zero preview height", key("ExposureSeries/HeightPrev", "0"), nullptr},
      {"preview width no number", key("ExposureSeries/WidthPrev", "wide"), nullptr},
      {"ten gigapixels",
       [](QSettings &s, const QString &) {
         s.setValue("ExposureSeries/Width", "100000");
         s.setValue("ExposureSeries/Height", "100000");
       },
       nullptr},
      {"just above the picture cap",
       [](QSettings &s, const QString &) {
         // 26755 x 26755 = 715,830,025 pixels; 26754 x 26754 would pass.
         s.setValue("ExposureSeries/Width", "26755");
         s.setValue("ExposureSeries/Height", "26755");
       },
       nullptr},
      {"preview side that overflows a product",
       [](QSettings &s, const QString &) {
         // Each side is 2^62. Their product, 2^124, comes out as 0 in 64 bits, so a limit tested
         // on the product alone would let it through.
         s.setValue("ExposureSeries/WidthPrev", "4611686018427387904");
         s.setValue("ExposureSeries/HeightPrev", "4611686018427387904");
       },
       nullptr},
      // 26000 x 27000 previews over 512 x 500 pictures would ask for 4.2 GB
      // a plane before any data file is read.
      {"preview larger than the picture",
       [](QSettings &s, const QString &) {
         s.setValue("ExposureSeries/WidthPrev", "26000");
         s.setValue("ExposureSeries/HeightPrev", "27000");
       },
       nullptr},
      {"preview one row taller than the picture", key("ExposureSeries/HeightPrev", "501"), nullptr},
      {"missing image", [](QSettings &, const QString &f) { QFile::remove(f + "/CMap0001.dat"); }, "CMap0001.dat"},
      {"truncated image",
       [](QSettings &, const QString &f) {
         const QByteArray b = fileBytes(f + "/CMap0001.dat");
         writeBytes(f + "/CMap0001.dat", b.left(b.size() / 2));
       },
       "CMap0001.dat"},
      {"corrupt weight map",
       [](QSettings &, const QString &f) {
         QByteArray b = fileBytes(f + "/MWMap0000.dat");
         // Starting at byte 8 leaves the four-byte length header and the start of the stream
         // alone. The file passes a look at its lengths and fails when it is unpacked.
         for (qsizetype i = 8; i < b.size(); i += 3) b[i] = static_cast<char>(~b[i]);
         writeBytes(f + "/MWMap0000.dat", b);
       },
       "MWMap0000.dat"},
      {"image larger than the picture",
       [](QSettings &, const QString &f) {
         // A valid stream that is one pixel, 6 bytes, too long. Unpacking works, so the length has
         // to be compared with the image buffer's.
         writeBytes(f + "/CMap0000.dat", qCompress(QByteArray(static_cast<qsizetype>(kPixels) * 6 + 6, 'a'), 1));
       },
       "CMap0000.dat"},
      // The first part holds less than the claimed width asks for: the
      // second, missing part is named (once).
      {"width that does not match the data files",
       [](QSettings &s, const QString &) {
         // 600 * 500 * 6 asks for 1,800,000 bytes while the first part holds 1,536,000, so the
         // loader looks for a further part and names that one.
         s.setValue("ExposureSeries/Width", "600");  // the files hold 512 x 500
       },
       "CMap0000.dat1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Messages gather over the whole test; without this the checks below could find those of an
    // earlier case.
    posted.clear();
    // A copy of the sound project, damaged.
    QTemporaryDir copy;
    const QString copyFolder = copy.filePath("project.data");
    ASSERT_TRUE(QDir().mkpath(copyFolder));
    for (const QString &name : QDir(folder).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(folder + "/" + name, copyFolder + "/" + name));
    ASSERT_TRUE(QFile::copy(dir.filePath("project.lvp"), copy.filePath("project.lvp")));
    QSettings damaged(copy.filePath("project.lvp"), QSettings::IniFormat);
    // The change stays in the settings object that is handed to LoadAll, so no sync is needed in
    // between.
    c.damage(damaged, copyFolder);

    IProject::LoadAll(damaged, copyFolder);
    EXPECT_FALSE(target.LastProjectLoadOk());
    // The refusal and, below it, why.
    const QString refusal = messagesOf(10).last();
    EXPECT_TRUE(refusal.startsWith("10|2|Das Projekt konnte nicht geladen werden\n")) << refusal.toStdString();
    EXPECT_GT(refusal.section('\n', 1).size(), 10) << refusal.toStdString();
    EXPECT_FALSE(messages().contains("10|0|Projekt geladen"));
    if (c.fileMessage) {
      // The part and what is wrong with it below the file error.
      const QString first = QStringLiteral("10|2|%1: Dateifehler: Eine Datei konnte nicht gelesen werden\n%1")
                                .arg(c.fileMessage);
      // The prefix contains two colons. The third follows the repeated file name and introduces
      // the reason, so counting three makes sure that a reason is given without fixing its words.
      const QStringList all = messages();
      EXPECT_TRUE(std::any_of(all.cbegin(), all.cend(),
                              [&first](const QString &m) { return m.startsWith(first) && m.count(':') >= 3; }))
          << all.join("\n").toStdString();
    }
    EXPECT_EQ(target.Exposures, held);
    EXPECT_TRUE(sameImage(held[0], heldDark.image));
    EXPECT_EQ(target.Width, kW);
    EXPECT_EQ(IExposure::InstanceCount(), instances);
  }

  // A save mode the packing does not know cannot unpack the images.
  SetProjectSaveMode(99);
  // The project itself is sound here and loaded before; the unknown mode alone makes it fail.
  // TearDown restores the mode.
  IProject::LoadAll(*settings, folder);
  EXPECT_FALSE(target.LastProjectLoadOk());
  EXPECT_EQ(target.Exposures, held);
}

// Fails the second allocation of a load. The factory raises `made` before it creates an exposure,
// so the first sees 1 and succeeds and the second sees 2.
class FailingExposure : public CExposure {
 public:
  static inline int made = 0;
  bool Allocate() override {
    if (made == 2) {
      ReportOutOfMemory();
      return false;
    }
    return CExposure::Allocate();
  }
};

TEST_F(SeriesProjectTest, AllocationFailureLeavesTheSeriesEmpty) {
  MP_UI_SetProjectCompression(0);
  {
    CExposureSeries series;
    fillSeries(series);
    IProject::SaveAll(*settings, folder);
  }
  const int instances = IExposure::InstanceCount();
  FailingExposure::made = 0;
  // The factory takes a plain function, which a lambda can be only if it captures nothing; hence
  // the static counter.
  CExposureSeries::SetProjectExposureFactory([]() -> CExposure * {
    ++FailingExposure::made;
    return new FailingExposure();
  });
  CExposureSeries series;
  IProject::LoadAll(*settings, folder);
  // The project lists three exposures. Stopping at 2 shows that loading gives up at the first
  // failure and doesn't try the third.
  EXPECT_EQ(FailingExposure::made, 2);
  EXPECT_FALSE(series.LastProjectLoadOk());
  EXPECT_TRUE(series.Exposures.isEmpty());
  EXPECT_EQ(series.MasterExposure, nullptr);
  EXPECT_EQ(IExposure::InstanceCount(), instances + 1);  // the series itself
  EXPECT_EQ(messagesOf(10).last(), "10|2|Das Projekt konnte nicht geladen werden\nzu wenig Arbeitsspeicher: die "
                                   "Bilder der Belichtungen können nicht angelegt werden");
}

TEST_F(SeriesProjectTest, ClaimedSizesAreCheckedAgainstTheDataAndTheMemoryBeforeAllocating) {
  MP_UI_SetProjectCompression(1);
  int made = 0;
  // The factory lambda may not capture, so it reaches the local count through this static pointer.
  // The pointer is good only while the test runs, which is why the factory is removed at the end.
  static int *counter = nullptr;
  counter = &made;
  CExposureSeries::SetProjectExposureFactory([]() -> CExposure * {
    ++*counter;
    return new CExposure();
  });
  const auto claim = [this](int count, int width, int height) {
    settings->setValue("ExposureSeries/Size", count);
    settings->setValue("ExposureSeries/Width", width);
    settings->setValue("ExposureSeries/Height", height);
    // A quarter of each side keeps the preview within the picture, so these claims are not refused
    // for their preview size.
    settings->setValue("ExposureSeries/WidthPrev", width / 4);
    settings->setValue("ExposureSeries/HeightPrev", height / 4);
  };
  // A compressed part: its length header and a stream as short as zlib
  // could make it; only the lengths are looked at before allocating.
  const auto part = [](quint64 length) {
    // The header is big-endian: the highest byte goes first, shifted by 24, then 16, 8 and 0. zlib
    // can shrink data a little over a thousand times, so length / 1000 filler bytes are just
    // enough to be believable. The filler could not be unpacked.
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(length >> (24 - 8 * i));
    return b + QByteArray(static_cast<qsizetype>(length / 1000), 'z');
  };
  CExposureSeries series;

  // The small project file of a hostile project: nineteen exposures of
  // 26000 x 27000 over data files of a few bytes.
  claim(19, 26000, 27000);
  for (int i = 0; i < 19; ++i) {
    writeBytes(ProjectImagePath(folder, i), part(1000));
    writeBytes(ProjectWeightPath(folder, i), part(1000));
  }
  QString reason;
  // Asks the check directly as well as through LoadAll. The parts announce 1000 bytes where 26000
  // * 27000 * 6 = 4,212,000,000 are needed, so the next part is reported missing.
  EXPECT_FALSE(SeriesProjectDataComplete(*settings, folder, &reason));
  EXPECT_TRUE(reason.startsWith("CMap0000.dat1: ")) << reason.toStdString();
  IProject::LoadAll(*settings, folder);
  EXPECT_FALSE(series.LastProjectLoadOk());
  EXPECT_EQ(made, 0) << "nothing is allocated for a project whose data do not fit";
  EXPECT_TRUE(messages().contains("10|2|CMap0000.dat1: Dateifehler: Eine Datei konnte nicht gelesen werden\n"
                                  "CMap0000.dat1: ein Teil der Datei fehlt; die Daten enden vorzeitig"))
      << messages().join("\n").toStdString();

  // Data files whose lengths fit, for more exposures than the memory holds.
  claim(3, 8000, 8000);
  for (int i = 0; i < 3; ++i) {
    // The header claims 384,000,000 bytes while the file takes 384,000, so the three exposures
    // look complete with about 1.5 MB on disk.
    writeBytes(ProjectImagePath(folder, i), part(8000ull * 8000 * 6));
    writeBytes(ProjectWeightPath(folder, i), part(8000ull * 8000 * 2));
  }
  EXPECT_TRUE(SeriesProjectDataComplete(*settings, folder, &reason)) << reason.toStdString();
  // The second figure is the free memory in MB and returns in the message as "1 MB". The negative
  // values after the load end the override, so later loads see the real memory.
  SetLoadMemoryStatusOverride(4096.0f, 1.0f);
  posted.clear();
  IProject::LoadAll(*settings, folder);
  SetLoadMemoryStatusOverride(-1.0f, -1.0f);
  EXPECT_FALSE(series.LastProjectLoadOk());
  EXPECT_EQ(made, 0);
  // Three exposures of 61 megapixels at 16 bytes a pixel and their fixed
  // share: 2961.2 MB.
  EXPECT_EQ(messagesOf(10).last(), "10|2|Das Projekt konnte nicht geladen werden\nzu wenig Arbeitsspeicher: die "
                                   "Belichtungen brauchen 2962 MB, verfügbar sind 1 MB");
  CExposureSeries::SetProjectExposureFactory(nullptr);
}

TEST_F(SeriesProjectTest, FailedSavesReportAndKeepThePreviousProject) {
  MP_UI_SetProjectCompression(0);
  CExposureSeries series;
  fillSeries(series);
  // Kept from before the pixels are changed below; the last check expects exactly this picture
  // from the disk.
  const std::vector<unsigned short> first = snapshot(series.Exposures[0]).image;

  // A data folder that cannot hold files.
  writeBytes(dir.filePath("blocked"), "file");
  // The path names a regular file, so no data file can be created beneath it whatever rights the
  // user has.
  IProject::SaveAll(*settings, dir.filePath("blocked"));
  EXPECT_FALSE(series.LastProjectSaveOk());
  // Once, naming the folder and why.
  const QStringList blocked = messages().filter("9|2|Dateifehler: Eine Datei konnte nicht geschrieben werden (");
  ASSERT_EQ(blocked.size(), 1) << messages().join('\n').toStdString();
  EXPECT_TRUE(blocked.first().contains(dir.filePath("blocked") + ": ")) << blocked.first().toStdString();
  EXPECT_FALSE(messages().contains("9|0|Projekt gespeichert"));

  // A sound save, then one whose writes come up short.
  IProject::SaveAll(*settings, folder);
  ASSERT_TRUE(series.LastProjectSaveOk());
  const QMap<QString, QByteArray> saved = folderContents(folder);
  // Flips the low byte of every value, so the new picture differs everywhere from the saved one
  // and a partly replaced file would be noticed.
  for (size_t k = 0; k < kPixels * 3; ++k) series.Exposures[0]->Image[k] ^= 0x00FF;
  posted.clear();
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit before = limit;
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an ordinary error, so this has to come before the limit is lowered.
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  // Below the 512,000 bytes of a weight map and the 1,536,000 of an image, so each data file
  // fails. Just the soft limit is lowered; the hard one stays, and the process can raise it again
  // afterwards.
  limit.rlim_cur = 200000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  IProject::SaveAll(*settings, folder);
  // The limit holds for the whole process, so it is lifted before the checks and before anything
  // else writes a file.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(series.LastProjectSaveOk());
  // Every exposure's files failed: one message, with the first file (where
  // it belongs, not in the staging folder) and the system's reason.
  const QStringList tooLarge = messages().filter("9|2|Dateifehler: Eine Datei konnte nicht geschrieben werden (");
  ASSERT_EQ(tooLarge.size(), 1) << messages().join('\n').toStdString();
  EXPECT_TRUE(tooLarge.first().contains(folder + "/CMap")) << tooLarge.first().toStdString();
  EXPECT_TRUE(tooLarge.first().contains("File too large")) << tooLarge.first().toStdString();
  EXPECT_FALSE(tooLarge.first().contains(".saving-")) << tooLarge.first().toStdString();
  EXPECT_FALSE(messages().contains("9|0|Projekt gespeichert"));
  // Compares names and contents, hidden entries included, so both a changed data file and a
  // forgotten staging folder would fail here.
  EXPECT_EQ(folderContents(folder), saved) << "the previous data files are intact, nothing is left behind";
  CExposureSeries loaded;
  IProject::LoadAll(*settings, folder);
  ASSERT_TRUE(loaded.LastProjectLoadOk());
  EXPECT_TRUE(sameImage(loaded.Exposures[0], first));
}

TEST_F(SeriesProjectTest, OnlyTheCurrentSeriesWritesTheSeriesKeys) {
  MP_UI_SetProjectCompression(1);
  // Older than `series` and with a width of its own, so its 700 in the file would show that the
  // wrong series had written.
  CExposureSeries older;
  older.Width = 700;
  CExposureSeries series;
  fillSeries(series);
  // Created last, yet the plain series stays the current one: a batch series doesn't take over the
  // project keys. Its 900 would show up in the width below.
  CExposureSeries batch(CExposureSeries::eBATCH_SERIES);
  batch.Width = 900;
  batch.Height = 900;
  IProject::SaveAll(*settings, folder);
  EXPECT_TRUE(series.LastProjectSaveOk());
  EXPECT_EQ(settings->value("ExposureSeries/Width").toInt(), kW);
  EXPECT_EQ(settings->value("ExposureSeries/Size").toInt(), 3);
  // Only the project as a whole says it is saved.
  EXPECT_FALSE(messagesOf(9).contains("9|0|Projekt gespeichert"));
}

}  // namespace
