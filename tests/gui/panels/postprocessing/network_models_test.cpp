// Network model import: which file holds the weights, the defaults of the
// description, where each matrix starts, and that damaged files leave the
// slot empty.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/slots.h"
#include "gui/panels/postprocessing/network_models.h"

namespace {

// Writes small models to disk, imports them into one engine slot and reads the slot back through
// the engine's getters. Description and Weights make matching file contents, the fixture's write
// stores them, and expectMatrices compares what Matrix copies out with what Expected computes. The
// slot outlives a single test, so the fixture releases it before and after each one. A model that
// is read but refused empties the slot, whereas an unreadable description leaves it as it was.
constexpr int kSlot = 250;

// Matrix sizes of the fixture network: s1 2, s2 3, s3 2, s4 1, se 2.
constexpr int kCounts[4] = {(2 + 1) * 3, (3 + 1) * 2, (2 + 1) * 1, (1 + 1) * 2};

// The extra lines come last and the tests count on the last value of a key winning: "imagewidth=0"
// in extra overrides the 3 written before it. Passing false for windows leaves out sx, sy, dx and
// dy.
QByteArray Description(const QString &extra = QString(), bool windows = true, int imagewidth = 3) {
  QString text = QStringLiteral("s1=2\ns2=3\ns3=2\ns4=1\nse=2\nimagewidth=%1\nimageheight=2\nposition=7\n").arg(imagewidth);
  if (windows) text += QStringLiteral("sx=5\nsy=4\ndx=1\ndy=1\n");
  return (text + extra).toUtf8();
}

// The leading block (imagewidth x 2 x 12 bytes of 0xEE) and the four
// matrices, weight i of matrix k holding 100 k + i.
QByteArray Weights(int imagewidth = 3) {
  // The filler differs from the weights, so a matrix read from a wrong offset cannot match. For
  // width 3 the block takes 3 * 2 * 12 = 72 bytes.
  QByteArray bytes(imagewidth * 2 * 12, char(0xEE));
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < kCounts[k]; ++i) {
      // The loop counts matrices from 0 but the values count from 1: weight 2 of the second matrix
      // is 202. No two weights are equal, so swapped matrices or shifted starts show up.
      const float value = 100.0f * float(k + 1) + float(i);
      bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
  return bytes;
}

// Takes k from 0, while the engine's weight count wants the matrix number from 1. The length comes
// from the slot, so a wrong size fails the comparison too; a null matrix gives an empty vector.
std::vector<float> Matrix(int k) {
  float *const matrices[4] = {MP_UI_GetAIBufferWeights1(kSlot), MP_UI_GetAIBufferWeights2(kSlot),
                              MP_UI_GetAIBufferWeights3(kSlot), MP_UI_GetAIBufferWeights4(kSlot)};
  if (!matrices[k]) return {};
  return std::vector<float>(matrices[k], matrices[k] + MP_UI_GetAIBufferWeightCount(kSlot, k + 1));
}

std::vector<float> Expected(int k, bool filled) {
  std::vector<float> values(kCounts[k], 0.0f);
  if (filled)
    for (int i = 0; i < kCounts[k]; ++i) values[i] = 100.0f * float(k + 1) + float(i);
  return values;
}

class NetworkModelTest : public ::testing::Test {
 protected:
  NetworkModelTest() {
    // A folder whose name contains ".ai" must not disturb the weights path.
    folder = m_temporary.path() + QStringLiteral("/v1.ai/Denoise");
    QDir().mkpath(folder);
    MP_UI_ReleaseAIBuffer(kSlot);
  }
  ~NetworkModelTest() override { MP_UI_ReleaseAIBuffer(kSlot); }

  // Replaces an existing file of that name. The file is closed on return, so the bytes are on disk
  // before the returned path reaches the importer. A failed open is reported with EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  QString write(const QString &name, const QByteArray &bytes) const {
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  void expectMatrices(bool filled) const {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Matrix(k), Expected(k, filled)) << "matrix " << k + 1;
  }

  QTemporaryDir m_temporary;
  QString folder;
};

// The ending is matched with its case, so ".AI" stays unchanged, and it is replaced once:
// "m.ai.ai" becomes "m.ai.dat". Folder names with the same endings stay intact.
TEST(NetworkModelPaths, OnlyTheEndingNamesTheWeightsFile) {
  const struct {
    const char *description;
    const char *weights;
  } cases[] = {{"/p/v1.ai/m.ai", "/p/v1.ai/m.dat"},
               {"/p/v1.ai/m.aidata", "/p/v1.ai/m.aidata"},
               {"/p/x.kidata/m.kidata", "/p/x.kidata/m.aidata"},
               {"/p/m.ai.ai", "/p/m.ai.dat"},
               {"/p/m.AI", "/p/m.AI"},
               {"/p/m.txt", "/p/m.txt"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(NetworkModels::weightsPath(QLatin1String(c.description)), QLatin1String(c.weights));
  }
}

TEST_F(NetworkModelTest, MissingKeysTakeTheirDefaults) {
  // A value that is no number counts as missing, so gridsize is expected to be 0.
  const NetworkModels::SDescription d = NetworkModels::readDescription(write("empty.ai", "gridsize=abc\n"));
  const int values[] = {d.sx, d.sy, d.sourcechannel, d.dx, d.dy, d.destchannel, d.s1, d.s2, d.s3, d.s4,
                        d.se, d.position, d.gridsize, d.averages, d.extended, d.convolutionblur,
                        d.convolutionblurchannel, d.imagewidth, d.imageheight};
  // Same order as values above. Layer sizes default to -1 rather than 0, both channel counts to 3
  // and the blur channel to 1.
  const int expected[] = {0, 0, 3, 0, 0, 3, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 1, 0, 0};
  EXPECT_EQ(std::vector<int>(std::begin(values), std::end(values)), std::vector<int>(std::begin(expected), std::end(expected)));
}

TEST_F(NetworkModelTest, EachKindOfModelFindsItsWeights) {
  // An ".aidata" file is its own weights file: its description lies in the
  // skipped leading block.
  QByteArray own = Description(QStringLiteral("sourcechannel=1\n"), true, 10);
  // Pads the 100 bytes of description with 139 spaces and a newline to the 240 bytes that
  // imagewidth 10 gives. The usual width of 3 would leave only 72 bytes, too few for the text.
  own.append(QByteArray(10 * 2 * 12 - own.size() - 1, ' ')).append('\n');
  ASSERT_EQ(own.size(), 240);
  // Drops the 72-byte block of Weights and keeps the 24 floats, 96 bytes, which now start at 240.
  own.append(Weights().mid(72));

  const struct {
    const char *kind;
    std::function<QString()> prepare;
    int sourcechannel;
  } kinds[] = {
      {".ai beside .dat", [&] { write("Denoise_012_q1.dat", Weights()); return write("Denoise_012_q1.ai", Description()); }, 3},
      {".aidata", [&] { return write("m.aidata", own); }, 1},
      {".kidata", [&] { write("k.aidata", Weights()); return write("k.kidata", Description()); }, 3},
  };
  for (const auto &kind : kinds) {
    SCOPED_TRACE(kind.kind);
    // Empties the slot so that the previous kind's model cannot pass for this one.
    MP_UI_ReleaseAIBuffer(kSlot);
    NetworkModels::importToSlot(kind.prepare(), kSlot);
    ASSERT_TRUE(MP_UI_IsAIBufferLoaded(kSlot));
    EXPECT_EQ(MP_UI_GetAIBuffer_sx(kSlot), 5);
    EXPECT_EQ(MP_UI_GetAIBuffer_sy(kSlot), 4);
    EXPECT_EQ(MP_UI_GetAIBuffer_dy(kSlot), 1);
    EXPECT_EQ(MP_UI_GetAIBuffer_sourcechannel(kSlot), kind.sourcechannel);
    EXPECT_EQ(MP_UI_GetAIBuffer_destchannel(kSlot), 3);
    EXPECT_EQ(MP_UI_GetAIBuffer_convolutionblurchannel(kSlot), 1);
    EXPECT_EQ(MP_UI_GetAIBuffer_position(kSlot), 7);
    EXPECT_EQ(MP_UI_GetAIBuffer_s2(kSlot), 3);
    EXPECT_EQ(MP_UI_GetAIBuffer_se(kSlot), 2);
    expectMatrices(true);
  }
}

TEST_F(NetworkModelTest, WithoutALeadingBlockTheMatricesStartAtZero) {
  // With imagewidth 0 the block is 0 * 2 * 12 = 0 bytes, so the file holds the matrices alone.
  write("m.dat", Weights().mid(72));
  NetworkModels::importToSlot(write("m.ai", Description(QStringLiteral("imagewidth=0\n"))), kSlot);
  ASSERT_TRUE(MP_UI_IsAIBufferLoaded(kSlot));
  expectMatrices(true);
}

// The weights file must fit exactly: 72 + 96 = 168 bytes, so 167 and 169 are both refused. The
// huge sizes guard the arithmetic: 2147483647 squared, cut to 32 bits, is 1 and would pass for a
// tiny block. An s3 of 1000000 asks for 4 * 1000000 weights in the second matrix alone.
TEST_F(NetworkModelTest, DamagedModelsNeverReadPastTheirData) {
  const QByteArray weights = Weights();
  const struct {
    const char *what;
    QByteArray description;
    QByteArray weights;  // empty: no weights file
  } cases[] = {
      {"no source window", Description(QString(), false) + "dx=1\ndy=1\n", weights},
      {"no destination window", Description(QString(), false) + "sx=5\nsy=4\n", weights},
      {"negative destination", Description(QStringLiteral("dy=-2\n")), weights},
      {"block of four", Description(QStringLiteral("dy=4\n")), weights},
      {"window of 65", Description(QStringLiteral("sx=65\n")), weights},
      {"window of 0 rows", Description(QStringLiteral("sy=0\n")), weights},
      {"weights file missing", Description(), QByteArray()},
      {"one byte short", Description(), weights.left(weights.size() - 1)},
      {"one byte too many", Description(), weights + QByteArray(1, 'x')},
      {"only the leading block", Description(), weights.left(72)},
      {"negative leading block", Description(QStringLiteral("imagewidth=-3\n")), weights},
      {"leading block overflowing 32 bits", Description(QStringLiteral("imagewidth=2147483647\nimageheight=2147483647\n")),
       weights},
      {"negative layer", Description(QStringLiteral("s2=-3\n")), weights},
      {"layer sizes missing", "sx=5\nsy=4\ndx=1\ndy=1\n", weights},
      {"layer size overflowing 32 bits", Description(QStringLiteral("s1=2147483647\ns2=2147483647\n")), weights},
      {"oversized layer", Description(QStringLiteral("s3=1000000\n")), weights},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A good model first, so that leftovers of it would show.
    write("good.dat", weights);
    NetworkModels::importToSlot(write("good.ai", Description()), kSlot);
    ASSERT_TRUE(MP_UI_IsAIBufferLoaded(kSlot));

    // Removes the previous case's weights, which the case without a weights file would otherwise
    // find.
    QFile::remove(folder + QStringLiteral("/bad.dat"));
    if (!c.weights.isEmpty()) write("bad.dat", c.weights);
    NetworkModels::importToSlot(write("bad.ai", c.description), kSlot);
    // Never loaded with made-up weights: the slot is left empty.
    EXPECT_FALSE(MP_UI_IsAIBufferLoaded(kSlot));
    // The pointer must be gone as well as the loaded flag, or the good model's weights would stay
    // reachable.
    EXPECT_EQ(MP_UI_GetAIBufferWeights1(kSlot), nullptr);
  }
}

TEST_F(NetworkModelTest, NothingChangesWithoutADescriptionOrASlot) {
  write("m.dat", Weights());
  const QString path = write("m.ai", Description());
  NetworkModels::importToSlot(path, kSlot);
  ASSERT_TRUE(MP_UI_IsAIBufferLoaded(kSlot));
  // An empty path, an absent file and a folder: none can be read as a description, so the loaded
  // model must survive with its weights.
  for (const QString &missing : {QString(), folder + QStringLiteral("/absent.ai"), folder}) {
    SCOPED_TRACE(missing.toStdString());
    NetworkModels::importToSlot(missing, kSlot);
    EXPECT_TRUE(MP_UI_IsAIBufferLoaded(kSlot));
    EXPECT_EQ(MP_UI_GetAIBuffer_sx(kSlot), 5);
    expectMatrices(true);
  }
  // The numbers just outside the valid range 0 to MP_AI_SLOTS - 1; the getters must also answer
  // for them, with false and null.
  for (int slot : {-1, MP_AI_SLOTS}) {
    NetworkModels::importToSlot(path, slot);
    EXPECT_FALSE(MP_UI_IsAIBufferLoaded(slot));
    EXPECT_EQ(MP_UI_GetAIBufferWeights1(slot), nullptr);
  }
}

}  // namespace
