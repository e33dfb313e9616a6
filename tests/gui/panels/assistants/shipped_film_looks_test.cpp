// The film looks the program ships ("settings/filmtypes.xml" beside the
// program): every look gives all 25 values in range, has its English name,
// and turns a test picture into a picture of its own; one picture through
// every look is drawn as a contact sheet (into LMV_RENDER_DIR when set).

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMainWindow>
#include <QtXml/QDomDocument>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/assistants/film_types.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/style_sheets.h"
#include "tests/engine/pipeline/finishing_test_support.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

QString ShippedFile() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../settings/filmtypes.xml");
}

constexpr int kW = 120;
constexpr int kH = 80;

// A small landscape with a portrait patch: a blue sky, green foliage, a skin
// tone, a band of every hue and a grey ramp along the bottom.
std::vector<unsigned short> TestPicture() {
  std::vector<unsigned short> rgb(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      double r, g, b;
      const double fx = x / (kW - 1.0), fy = y / (kH - 1.0);
      if (y < kH / 3) {
        r = 0.25 + 0.45 * fy * 3;
        g = 0.45 + 0.37 * fy * 3;
        b = 0.85 + 0.1 * fy * 3;
      } else if (y < 2 * kH / 3 && x < kW / 2) {
        const double leaf = 0.5 + 0.5 * std::sin(x * 0.9) * std::cos(y * 1.3);
        r = 0.12 + 0.15 * leaf;
        g = 0.35 + 0.3 * leaf;
        b = 0.08 + 0.1 * leaf;
      } else if (y < 2 * kH / 3) {
        const double shade = 0.75 + 0.25 * std::cos((fx - 0.75) * 6.0);
        r = 0.88 * shade;
        g = 0.64 * shade;
        b = 0.52 * shade;
      } else if (y < kH - 8) {
        // Hue round the circle, full saturation, bright.
        const double h = fx * 6.0;
        const double f = h - std::floor(h);
        const int sector = static_cast<int>(h) % 6;
        const double rise = f, fall = 1.0 - f;
        const double table[6][3] = {{1, rise, 0}, {fall, 1, 0}, {0, 1, rise}, {0, fall, 1}, {rise, 0, 1}, {1, 0, fall}};
        r = 0.1 + 0.8 * table[sector][0];
        g = 0.1 + 0.8 * table[sector][1];
        b = 0.1 + 0.8 * table[sector][2];
      } else {
        r = g = b = fx;
      }
      unsigned short *p = &rgb[(static_cast<size_t>(y) * kW + x) * 3];
      p[0] = static_cast<unsigned short>(std::lround(r * 65535));
      p[1] = static_cast<unsigned short>(std::lround(g * 65535));
      p[2] = static_cast<unsigned short>(std::lround(b * 65535));
    }
  return rgb;
}

// The test picture through film `index` of the list at full intensity, with
// the look's own grain strength on the graining slider.
std::vector<unsigned short> ThroughLook(const FilmTypes::SList &list, int index) {
  FinishingTest::FakeFinishingPanel panel;
  panel.films = {{index, list.films.at(index)}};
  panel.film = {index, 1.0f, list.films.at(index).grainstrength};
  std::vector<unsigned short> picture = TestPicture();
  CPostProcessing stack;
  stack.readFilmSettings();
  stack.ProcessFilmtype(kW, kH, false, picture.data(), kW, kH);
  return picture;
}

double MeanDifference(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
  return sum / static_cast<double>(a.size());
}

QImage ToImage(const std::vector<unsigned short> &rgb) {
  QImage image(kW, kH, QImage::Format_RGB32);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const unsigned short *p = &rgb[(static_cast<size_t>(y) * kW + x) * 3];
      image.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
    }
  return image;
}

// The film names of a list, in list order.
QStringList FilmNames(const FilmTypes::SList &list) {
  QStringList names;
  for (const FilmTypes::SRow &row : list.rows)
    if (row.film >= 0) names << row.name;
  return names;
}

}  // namespace

TEST(ShippedFilmLooks, EveryLookGivesAllItsValuesInRange) {
  QFile file(ShippedFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ShippedFile().toStdString();
  const QByteArray xml = file.readAll();
  QDomDocument document;
  ASSERT_TRUE(document.setContent(xml));
  const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
  int looks = 0;
  for (int i = 0; i < operators.count(); ++i) {
    const QDomElement element = operators.at(i).toElement();
    const QString name = element.attribute(QStringLiteral("name"));
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(element.attribute(QStringLiteral("visible")), QStringLiteral("1"));
    if (name.contains(QLatin1String("Separator"))) continue;
    ++looks;
    for (int k = 0; k < FilmTypes::kValueCount; ++k) {
      const QString attribute = QString::fromLatin1(FilmTypes::AttributeName(k));
      SCOPED_TRACE(attribute.toStdString());
      ASSERT_TRUE(element.hasAttribute(attribute));
      bool number = false;
      const float value = element.attribute(attribute).toFloat(&number);
      ASSERT_TRUE(number);
      // Held to its range, the value stays what the file says.
      EXPECT_EQ(FilmTypes::CheckedValue(k, element.attribute(attribute)), value);
    }
  }
  // The film that stands for no film and at least sixteen looks.
  EXPECT_GE(looks, 17);

  const FilmTypes::SList list = FilmTypes::Parse(xml);
  EXPECT_TRUE(list.errorLine.isEmpty());
  ASSERT_EQ(list.films.size(), looks);
  // The first film changes nothing (its grain strength is only the graining
  // slider's start).
  SFilmTypeValues none = list.films.at(0), neutral;
  none.grainstrength = neutral.grainstrength;
  for (int k = 0; k < FilmTypes::kValueCount; ++k)
    EXPECT_EQ(FilmTypes::ValueOf(none, k), FilmTypes::ValueOf(neutral, k)) << FilmTypes::AttributeName(k);
  // Every look keeps a grain strength the graining slider can start at.
  for (const SFilmTypeValues &film : list.films) {
    EXPECT_GT(film.grainstrength, 0.0f);
    EXPECT_LE(film.grainstrength, 0.5f);
  }
}

TEST(ShippedFilmLooks, EveryNameIsMarkedAndShowsInEnglishAndGerman) {
  const FilmTypes::SList list = FilmTypes::Read(ShippedFile());
  const QStringList names = FilmNames(list);
  EXPECT_EQ(names, FilmTypes::ShippedNames());
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
  for (const char *locale : {"en_GB", "en_US", "de_DE"}) {
    SCOPED_TRACE(locale);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(locale))));
    QCoreApplication::installTranslator(&translator);
    QSet<QString> shown;
    for (const QString &name : names) {
      SCOPED_TRACE(name.toStdString());
      const QString text = FilmTypes::DisplayName(name);
      EXPECT_FALSE(text.isEmpty());
      if (QLatin1String(locale) == QLatin1String("de_DE"))
        EXPECT_EQ(text, name);
      else
        EXPECT_NE(text, name);
      shown.insert(text);
    }
    EXPECT_EQ(shown.size(), names.size());
    QCoreApplication::removeTranslator(&translator);
  }
  // A name of the user's own shows as it is written; an empty one stays empty.
  EXPECT_EQ(FilmTypes::DisplayName(QStringLiteral("Mein Film")), QStringLiteral("Mein Film"));
  EXPECT_TRUE(FilmTypes::DisplayName(QString()).isEmpty());
}

TEST(ShippedFilmLooks, EveryLookTurnsThePictureIntoOneOfItsOwn) {
  const FilmTypes::SList list = FilmTypes::Read(ShippedFile());
  ASSERT_GE(list.films.size(), 17);
  const std::vector<unsigned short> original = TestPicture();
  // Film 0 applies nothing.
  EXPECT_EQ(ThroughLook(list, 0), original);

  QTranslator english;
  ASSERT_TRUE(
      english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/../translations/translation_en_GB.qm")));
  QCoreApplication::installTranslator(&english);
  const QStringList names = FilmNames(list);
  constexpr int kColumns = 4, kTileW = kW * 2, kTileH = kH * 2 + 18;
  const int count = static_cast<int>(list.films.size());
  QImage sheet(kColumns * kTileW, ((count + kColumns - 1) / kColumns) * kTileH, QImage::Format_RGB32);
  sheet.fill(QColor(48, 48, 48));
  QPainter painter(&sheet);
  painter.setPen(Qt::white);

  std::vector<std::vector<unsigned short>> results;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(names.at(i).toStdString());
    std::vector<unsigned short> picture = ThroughLook(list, i);
    if (i > 0) {
      // A look a photographer can see, and not the look of another film.
      EXPECT_GT(MeanDifference(picture, original), 600.0);
      for (size_t j = 1; j < results.size(); ++j)
        EXPECT_GT(MeanDifference(picture, results[j]), 150.0) << "like " << names.at(static_cast<int>(j)).toStdString();
    }
    // A look without saturation is black and white.
    if (list.films.at(i).saturation == 0.0f)
      for (size_t p = 0; p < picture.size(); p += 3) {
        ASSERT_NEAR(picture[p], picture[p + 1], 600) << p / 3;
        ASSERT_NEAR(picture[p + 1], picture[p + 2], 600) << p / 3;
      }
    const QRect tile((i % kColumns) * kTileW, (i / kColumns) * kTileH, kTileW, kTileH);
    painter.drawImage(QRect(tile.topLeft(), QSize(kW * 2, kH * 2)), ToImage(picture));
    painter.drawText(tile.adjusted(4, kH * 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     FilmTypes::DisplayName(names.at(i)));
    results.push_back(std::move(picture));
  }
  painter.end();
  QCoreApplication::removeTranslator(&english);
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  EXPECT_TRUE(sheet.save(folder + QStringLiteral("/film_looks.png")));
}

// The panel built beside the shipped list, as the program starts it: the
// combo offers every look by its name in the chosen language, the groups
// divided by lines, and a chosen look sets the graining slider to its own
// grain strength. The area with a look chosen is drawn (LMV_RENDER_DIR).
class ShippedFilmList : public ::testing::TestWithParam<const char *> {};

TEST_P(ShippedFilmList, TheComboOffersEveryLookInTheChosenLanguage) {
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  QCoreApplication::installTranslator(&translator);
  const FilmTypes::SList list = FilmTypes::Read(ShippedFile());
  {
    ScreenWidthScope screen(1920);
    GUI::InitKitResources();
    const QString before = QDir::currentPath();
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    QMainWindow host;
    ::testing::internal::CaptureStdout();
    HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    QDir::setCurrent(before);
    GUI::CComboBox *combo = dock.m_pFilmTypComboBox;
    ASSERT_EQ(combo->count(), list.rows.size());
    int separators = 0;
    for (int row = 0; row < combo->count(); ++row) {
      const FilmTypes::SRow &entry = list.rows.at(row);
      SCOPED_TRACE(entry.name.toStdString());
      if (entry.film < 0) {
        ++separators;
        EXPECT_TRUE(combo->itemText(row).isEmpty());
        continue;
      }
      EXPECT_EQ(combo->itemText(row), FilmTypes::DisplayName(entry.name));
      EXPECT_EQ(combo->itemData(row, Qt::UserRole).toInt(), entry.film);
    }
    // "kein Fotofilm", then four groups each below a line.
    EXPECT_EQ(separators, 4);
    const bool german = locale == QLatin1String("de_DE");
    EXPECT_EQ(combo->itemText(0), german ? QStringLiteral("kein Fotofilm") : QStringLiteral("No film type"));

    const int classic = FilmTypes::ShippedNames().indexOf(QStringLiteral("Schwarzweiß klassisch"));
    ASSERT_GT(classic, 0);
    combo->setCurrentIndex(dock.filmTypeRow(classic));
    EXPECT_EQ(dock.filmTypeIndex(), classic);
    EXPECT_NEAR(dock.m_pFilmTypGrainingSlider->valueRel(), list.films.at(classic).grainstrength, 0.01);

    const int vivid = FilmTypes::ShippedNames().indexOf(QStringLiteral("Diafilm brillant"));
    combo->setCurrentIndex(dock.filmTypeRow(vivid));
    EXPECT_EQ(combo->currentText(), german ? QStringLiteral("Diafilm brillant") : QStringLiteral("Slide film, vivid"));
    dock.m_pFilmTypGroupBox->show();
    dock.m_pFilmTypIntensitySlider->show();
    dock.m_pFilmTypGrainingSlider->show();
    host.setCentralWidget(&dock);
    host.resize(dock.panel()->sizeHint().width() + 40, 1600);
    host.show();
    QTest::qWait(50);
    QTemporaryDir temporary;
    QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) folder = temporary.path();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/shipped_film_list_%1.png").arg(locale);
    EXPECT_TRUE(dock.m_pFilmTypGroupBox->grab().toImage().save(path)) << path.toStdString();
    host.takeCentralWidget();
  }
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedFilmList, ::testing::Values("de_DE", "en_GB"));
