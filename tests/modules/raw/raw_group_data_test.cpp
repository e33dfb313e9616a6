// The RAW module's groups: names, the layouts read back against their
// table, the available groups, and the group presets read back against their
// catalogue, built from the default record and found again in a preset combo
// box.

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtWidgets/QComboBox>

#include "model/raw_content_lists.h"
#include "model/raw_module_data.h"
#include "modules/raw/raw_group_data.h"
#include "modules/raw/raw_value_descs.h"

using V = SRawModuleData;
using G = CRawModuleGroupData;

namespace {

// One line per group: its layout entries in display order; "sep H" a
// separator of H pixels ("line" when it draws one), a quoted text a
// headline, a number a control's item id.
const char *const kLayoutTable = R"(0: sep 0 line; "Chromatische Adaption"; 0; sep 10; 4
1: sep 0 line; "Präzision"; 5; sep 30 line; "Bildrauschen"; 6; sep 10; 7; 8; 9; 10; 11; sep 30 line; "Bildschärfe"; 12
2: sep 0 line; "Balance"; 13; 14; 15; sep 30 line; "Weißkorrektur"; 16; 17; 18; 19; sep 30 line; "Schwarzkorrektur"; 20; 21; 22; 23
3: sep 0 line; "EV-Wert"; 24; 25; sep 30 line; "Helligkeit & Kontrast"; 26; 27; 28; 29; 32; sep 30 line; "Schatten & Licht"; 37; 30; 31; 38; sep 30 line; "Schwarz- & Weisspunkt"; 33; 34; 35; 36
4: sep 0 line; "Details"; 39; sep 10; 40; 41; 42; sep 30 line; "Mikrodetails"; 43; sep 10; 44; 45; 46; sep 30 line; "Weiche Details"; 47
5: sep 0 line; 102; 103; 104; 105; 106; 107; 108; 109
6: sep 0 line; "Farbfehlerkorrektur"; 48; 49; 50; 51; sep 30 line; "Farbe"; 52; 63; 53; 54; 55; sep 30 line; "Farb FX"; 56; 57; 61; 62; sep 30 line; "Farbkanäle"; 58; 59; 60
7: sep 0 line; "Farbpalette"; 64; 65; 66; 67; 68; 69; 70; 71
8: sep 0 line; 72; sep 15 line; "Objektiv-Verzeichnung"; 74; 73; sep 30 line; "Horizont & Perspektive"; 76; 77; 78; 79; sep 30 line; "Trapez-Korrektur"; 80; 81; 82; 83; sep 30 line; "Aspekt-Ratio"; 84; 85; 86; sep 30; 87
9: sep 0 line; "Bildrettung"; 88; 89; 90; 91; sep 30 line; "Spezial-Effekte"; 92; 93; 94; 95; 96; sep 30 line; "Verläufe"; 97; 98; 99; 100
10: 
11: 101
)";

// The preset catalogue: group, position, key ("-" for a separator) and the
// display positions it gives as item:position. Tab separated.
const char *const kPresetTable = R"(0	0	RAWPreset eGRP_WHITEBALANCE warm	0:8000
0	1	RAWPreset eGRP_WHITEBALANCE sehr warm	0:13000
0	2	RAWPreset eGRP_WHITEBALANCE kühl	0:4000
0	3	RAWPreset eGRP_WHITEBALANCE sehr kühl	0:2000
0	4	-
0	5	RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren	2:247 3:247
0	6	RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren	2:247 3:240
0	7	RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren	3:240
0	8	RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren	1:247 3:247
0	9	RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren	1:240
0	10	RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren	1:247 2:247
0	11	RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren	1:240
1	0	RAWPreset eGRP_DENOISE sehr leicht entrauschen	6:60 7:10 8:5
1	1	RAWPreset eGRP_DENOISE leicht entrauschen	6:110 7:15 8:10
1	2	RAWPreset eGRP_DENOISE stark entrauschen	5:4 6:155 7:25 8:20
1	3	RAWPreset eGRP_DENOISE stärker entrauschen	5:5 6:230 7:35 8:30
1	4	RAWPreset eGRP_DENOISE sehr stark entrauschen	5:6 6:310 7:50 8:40
1	5	-
1	6	RAWPreset eGRP_DENOISE nur Farbe entrauschen	7:85 8:70
1	7	RAWPreset eGRP_DENOISE Hotpixel reduzieren	11:550
1	8	-
1	9	RAWPreset eGRP_DENOISE leicht schärfen	12:300
1	10	RAWPreset eGRP_DENOISE stark schärfen	5:5 12:550
1	11	RAWPreset eGRP_DENOISE intensiv schärfen	5:8 12:800
1	12	-
1	13	RAWPreset eGRP_DENOISE leicht glätten	10:200
1	14	RAWPreset eGRP_DENOISE stark glätten	10:500
1	15	RAWPreset eGRP_DENOISE intensiv glätten	10:850
2	0	RAWPreset eGRP_COLORBALANCE roter Farbton	13:20 14:-5 15:-10
2	1	RAWPreset eGRP_COLORBALANCE grüner Farbton	13:-10 14:20 15:-5
2	2	RAWPreset eGRP_COLORBALANCE blauer Farbton	13:-10 14:-5 15:20
2	3	-
2	4	RAWPreset eGRP_COLORBALANCE cross color 1	16:-10 17:-80 18:-10 20:20 21:80 22:10
2	5	RAWPreset eGRP_COLORBALANCE cross color 2	17:-10 18:-90 20:20 22:75
2	6	RAWPreset eGRP_COLORBALANCE cross color 3	16:-10 19:-70 20:20 23:95
2	7	-
2	8	RAWPreset eGRP_COLORBALANCE komprimiert	16:-25 20:20
2	9	RAWPreset eGRP_COLORBALANCE stark komprimiert	16:-60 20:45
2	10	RAWPreset eGRP_COLORBALANCE kontrast	16:25 20:-20
2	11	RAWPreset eGRP_COLORBALANCE hoher kontrast	16:60 20:-45
3	0	RAWPreset eGRP_EXPOSE brillant	26:35 27:-10
3	1	RAWPreset eGRP_EXPOSE dramatisch	26:45 28:65 32:50
3	2	-
3	3	RAWPreset eGRP_EXPOSE hell	25:20 28:50
3	4	RAWPreset eGRP_EXPOSE sehr hell	25:35 28:80
3	5	RAWPreset eGRP_EXPOSE dunkel	27:-10 28:-80
3	6	RAWPreset eGRP_EXPOSE sehr dunkel	27:-25 28:-95
3	7	-
3	8	RAWPreset eGRP_EXPOSE Spitzlichter reduzieren	28:10 31:-35 34:30
3	9	RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren	28:25 31:-80 34:50
3	10	RAWPreset eGRP_EXPOSE Schatten aufhellen	30:25 33:30
3	11	RAWPreset eGRP_EXPOSE Schatten stark aufhellen	30:60 33:50
3	12	-
3	13	RAWPreset eGRP_EXPOSE bleichen	27:20 30:-90 31:40
3	14	RAWPreset eGRP_EXPOSE normalisieren	33:40 34:40
3	15	RAWPreset eGRP_EXPOSE stark normalisieren	33:95 34:95
4	0	RAWPreset eGRP_DETAIL Details erhöhen	39:85
4	1	RAWPreset eGRP_DETAIL Details stark erhöhen	39:170 43:50
4	2	RAWPreset eGRP_DETAIL Details reduzieren	39:-60
4	3	RAWPreset eGRP_DETAIL Details stark reduzieren	39:-95 43:-100
4	4	-
4	5	RAWPreset eGRP_DETAIL Mikrodetails verstärken	43:160
4	6	RAWPreset eGRP_DETAIL intensive Mikrodetails	39:20 43:210
4	7	RAWPreset eGRP_DETAIL Mikrodetails reduzieren	43:-60
4	8	RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren	39:-10 43:-95
4	9	-
4	10	RAWPreset eGRP_DETAIL weiche Details	47:50
5	0	RAWPreset eGRP_COLORFILTER Rotfilter (gering)	102:35 103:0 104:0 105:0 106:0 107:0 108:0 109:0
5	1	RAWPreset eGRP_COLORFILTER Rotfilter (stark)	102:75 103:0 104:0 105:0 106:0 107:0 108:0 109:0
5	2	RAWPreset eGRP_COLORFILTER Orangefilter	102:0 103:60 104:0 105:0 106:0 107:0 108:0 109:0
5	3	RAWPreset eGRP_COLORFILTER Orange-Gelbfilter	102:0 103:30 104:30 105:0 106:0 107:0 108:0 109:0
5	4	RAWPreset eGRP_COLORFILTER Gelbfilter	102:0 103:0 104:60 105:0 106:0 107:0 108:0 109:0
5	5	RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)	102:0 103:0 104:0 105:30 106:0 107:0 108:0 109:0
5	6	RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)	102:0 103:0 104:0 105:70 106:0 107:0 108:0 109:0
5	7	RAWPreset eGRP_COLORFILTER Grünfilter	102:0 103:0 104:0 105:0 106:60 107:0 108:0 109:0
5	8	RAWPreset eGRP_COLORFILTER Türkisfilter	102:0 103:0 104:0 105:0 106:0 107:60 108:0 109:0
5	9	RAWPreset eGRP_COLORFILTER Blaufilter (leicht)	102:0 103:0 104:0 105:0 106:0 107:0 108:40 109:0
5	10	RAWPreset eGRP_COLORFILTER Blaufilter (stark)	102:0 103:0 104:0 105:0 106:0 107:0 108:75 109:0
5	11	RAWPreset eGRP_COLORFILTER Violettfilter	102:0 103:0 104:0 105:0 106:0 107:0 108:0 109:60
6	0	RAWPreset eGRP_COLOR Farbe etwas verstärken	52:25 53:105
6	1	RAWPreset eGRP_COLOR Farbe deutlich verstärken	52:75 53:110
6	2	-
6	3	RAWPreset eGRP_COLOR Farbe etwas reduzieren	52:-45 53:95
6	4	RAWPreset eGRP_COLOR Farbe deutlich reduzieren	52:-75 53:90
6	5	-
6	6	RAWPreset eGRP_COLOR Sommerlich	58:80 59:40
6	7	RAWPreset eGRP_COLOR Winterlich	52:-40 57:10 59:40 60:80
6	8	RAWPreset eGRP_COLOR Pastell	56:50 57:25
6	9	-
6	10	RAWPreset eGRP_COLOR CA leicht reduzieren	51:25
6	11	RAWPreset eGRP_COLOR CA stark reduzieren	51:60
6	12	-
6	13	RAWPreset eGRP_COLOR Beugung Magenta-Grün	48:340 51:10
6	14	RAWPreset eGRP_COLOR Beugung Gelb-Blau	49:340 51:10
6	15	RAWPreset eGRP_COLOR Beugung Cyan-Red	50:340 51:10
7	0	RAWPreset eGRP_PALETTE Organisch	64:5 65:15 66:35 67:45
7	1	RAWPreset eGRP_PALETTE intensives Grün	66:30 67:95
7	2	RAWPreset eGRP_PALETTE intensives Himmelblau	68:35 69:75 70:5
7	3	RAWPreset eGRP_PALETTE tiefes Rot	64:80 65:65 66:25 71:20
7	4	RAWPreset eGRP_PALETTE warme Farbtöne	64:75 65:60 66:35 67:5 68:-5 69:-15 70:-10 71:15
7	5	RAWPreset eGRP_PALETTE frische Farbtöne	64:-40 65:-35 66:-25 67:-10 68:25 69:45 70:10 71:-25
8	0	RAWPreset eGRP_DISTORTION Randlicht aufhellen	73:400
8	1	RAWPreset eGRP_DISTORTION Randlicht stark aufhellen	73:750
8	2	RAWPreset eGRP_DISTORTION Randlicht abdunkeln	73:-400
8	3	RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln	73:-750
8	4	-
8	5	RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen	74:-200
8	6	RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen	74:-450
8	7	RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen	74:200
8	8	RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen	74:450
8	9	-
8	10	RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern	79:900
8	11	RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern	79:800
8	12	-
8	13	RAWPreset eGRP_DISTORTION 10% breiter	84:100
8	14	RAWPreset eGRP_DISTORTION 10% schmaler	84:-100
8	15	-
8	16	RAWPreset eGRP_DISTORTION nach hinten kippen	81:200
8	17	RAWPreset eGRP_DISTORTION nach vorne kippen	81:-200
8	18	RAWPreset eGRP_DISTORTION nach links kippen	80:200
8	19	RAWPreset eGRP_DISTORTION nach rechts kippen	80:-200
9	0	RAWPreset eGRP_FX Dunst leicht reduzieren	88:15 89:5
9	1	RAWPreset eGRP_FX Dunst stark reduzieren	88:45 89:10
9	2	RAWPreset eGRP_FX Dunst intensiv reduzieren	88:75 89:20
9	3	-
9	4	RAWPreset eGRP_FX schwacher Polfilter	91:25
9	5	RAWPreset eGRP_FX starker Polfilter	91:55
9	6	-
9	7	RAWPreset eGRP_FX Altes Foto	94:15 95:5 96:30
9	8	RAWPreset eGRP_FX sehr altes Foto	94:40 95:25 96:60 97:10 98:10 99:10 100:10
9	9	-
9	10	RAWPreset eGRP_FX leuchtend	90:30 93:50
9	11	RAWPreset eGRP_FX intensiv leuchtend	90:65 93:80
9	12	RAWPreset eGRP_FX weich	90:20 92:25
9	13	RAWPreset eGRP_FX sehr weich	90:50 92:45
9	14	-
9	15	RAWPreset eGRP_FX schwacher ND Verlaufsfilter	97:-15
9	16	RAWPreset eGRP_FX starker ND Verlaufsfilter	97:-35
)";

// Turns a layout item into the notation of kLayoutTable, so that a whole group can be compared as
// one string. Ids 126 and 127 are markers for a separator and a headline; any other id is a
// control. A separator of height 30 with a line becomes "sep 30 line", one of height 10 without a
// line "sep 10", and control 5 just "5".
QString describe(const G::SLayoutItem &item) {
  if (item.iItemId == 126)
    return QStringLiteral("sep %1%2").arg(item.iHeight).arg(item.bLine ? QStringLiteral(" line") : QString());
  if (item.iItemId == 127) return QStringLiteral("\"%1\"").arg(item.strText);
  return QString::number(item.iItemId);
}

class RawGroups : public ::testing::Test {
 protected:
  // The order of these members matters, since they are initialised as declared: the default record
  // comes from the container, and the groups take both. Each test gets its own set, so presets
  // built in one test do not show up in the next.
  CRawModuleValueContainer values;
  SRawModuleData defaults = values.DefaultData();
  G groups{nullptr, values, defaults};
};

}  // namespace

TEST_F(RawGroups, NamesAndLayoutsMatchTheirTable) {
  EXPECT_EQ(G::GetGroupName(0), QStringLiteral("Weißabgleich"));
  EXPECT_EQ(G::GetGroupName(5), QStringLiteral("Farbfilter"));
  EXPECT_EQ(G::GetGroupName(11), QStringLiteral("Allgemein"));
  // Group numbers run from 0 to 11; anything outside gets the placeholder name instead of an
  // out-of-range read.
  for (int bad : {12, -1, 1000}) EXPECT_EQ(G::GetGroupName(bad), QStringLiteral("___UNKNOWN___"));

  // Dropping empty parts removes the piece after the last line break. The line for group 10
  // survives because it still holds "10: ", and its trailing space has to stay in the table: the
  // string built below has it too.
  const QStringList lines = QString::fromUtf8(kLayoutTable).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Stops the test on a mismatch, because the loop indexes lines by group.
  ASSERT_EQ(lines.size(), 12);
  int total = 0, headlines = 0, separators = 0, controls = 0;
  for (int group = 0; group < 12; ++group) {
    SCOPED_TRACE(group);
    QStringList shown;
    for (const G::SLayoutItem &item : groups.GetLayout(group)) {
      shown << describe(item);
      ++total;
      // The branches also check the fields that the text form leaves out. Headlines and controls
      // carry a height of -1, a separator has no text, and a control draws no line.
      if (item.iItemId == 127) {
        ++headlines;
        EXPECT_EQ(item.iHeight, -1);
      } else if (item.iItemId == 126) {
        ++separators;
        EXPECT_TRUE(item.strText.isEmpty());
      } else {
        ++controls;
        EXPECT_EQ(item.iHeight, -1);
        EXPECT_FALSE(item.bLine);
      }
    }
    // Comparing the joined text checks the order of the entries as well as their content.
    EXPECT_EQ(QStringLiteral("%1: %2").arg(group).arg(shown.join(QStringLiteral("; "))), lines[group]);
  }
  // The three kinds add up to the total: 26 + 33 + 106 = 165.
  EXPECT_EQ(total, 165);
  EXPECT_EQ(headlines, 26);
  EXPECT_EQ(separators, 33);
  EXPECT_EQ(controls, 106);
  // Group 10 is a valid group that simply has no entries. 12 and -1 are outside the range and give
  // an empty layout as well, so a caller can loop over the result without checking first.
  EXPECT_TRUE(groups.GetLayout(10).isEmpty());
  EXPECT_TRUE(groups.GetLayout(12).isEmpty());
  EXPECT_TRUE(groups.GetLayout(-1).isEmpty());

  // Building outside 0..11 changes nothing.
  G::SLayoutItem extra;
  extra.iItemId = 5;
  groups.AddLayoutItem(12, extra);
  groups.AddLayoutItem(-1, extra);
  EXPECT_TRUE(groups.GetLayout(12).isEmpty());
}

TEST_F(RawGroups, AvailableGroups) {
  // Group 10, the one with an empty layout, is missing from the list.
  const QVector<int> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
  EXPECT_EQ(RawContent::Ids(RawContent::eAVAILABLE_GROUPS), expected);
  { G second(nullptr, values, defaults); }
  // The list is kept outside the group objects. Building a second object must not add the ids
  // again, or each group would be listed twice.
  EXPECT_EQ(RawContent::Ids(RawContent::eAVAILABLE_GROUPS), expected);
}

// The catalogue is compared in both directions: each row is looked up among the built presets, and
// the totals at the end show that nothing was built beyond the rows.
TEST_F(RawGroups, PresetsMatchTheirCatalogue) {
  groups.CreatePresets();
  // CreatePresets() leaves the last group it filled as the current one. A preset added after it
  // would go to group 9 unless another group is set first.
  EXPECT_EQ(groups.CurrentGroup(), 9);
  const QStringList rows = QString::fromUtf8(kPresetTable).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  int presets = 0, separators = 0;
  int longest = 0;
  for (int group = 0; group < 12; ++group) longest = std::max<int>(longest, groups.GetPresets(group).size());
  // Group 8 has the longest list, positions 0 to 19 with the separators counted. The limit below
  // applies to positions, so separators use it up too.
  EXPECT_EQ(longest, 20);
  EXPECT_LE(longest, G::kMaxPresetPositions);
  int listed = 0;
  for (const QString &row : rows) {
    const QStringList c = row.split(QLatin1Char('\t'));
    const int group = c[0].toInt();
    const int pos = c[1].toInt();
    SCOPED_TRACE(row.toStdString());
    // Has to stop the test, because the next line indexes the list with this position.
    ASSERT_LT(pos, groups.GetPresets(group).size());
    const G::SPreset &preset = groups.GetPresets(group)[pos];
    ++listed;
    // A separator row has three columns, so the loop must move on before it reads the fourth. The
    // separator takes a position of its own and keeps the default name "Unnamed".
    if (c[2] == QLatin1String("-")) {
      ++separators;
      EXPECT_TRUE(preset.bSeparator);
      EXPECT_EQ(preset.strPresetName, QStringLiteral("Unnamed"));
      continue;
    }
    ++presets;
    EXPECT_FALSE(preset.bSeparator);
    EXPECT_EQ(preset.strPresetName, c[2]);
    // The preset is the default record with the listed positions stored.
    SRawModuleData expected = defaults;
    // Each pair is an item id and a display position. For "0:8000" the description of item 0
    // converts 8000 to its stored form, which goes into a copy of the default record. Items that
    // are not listed therefore have to stay at their defaults.
    for (const QString &pair : c[3].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QStringList ip = pair.split(QLatin1Char(':'));
      // An item without a float description gives null, and its pair is skipped.
      if (const SRawModuleValueFloatDesc *d = values.FindFloatByItemId(ip[0].toInt()))
        expected.SetValue(d->eValue, d->ToStored(ip[1].toInt()));
    }
    // For the colour filters the expected record has to equal the defaults too, as the check after
    // this one shows: rows such as 102:35 leave no difference that HasEqualValues() reports.
    EXPECT_TRUE(preset.Data.HasEqualValues(expected));
    // Every preset outside the colour filters changes something.
    if (group != G::eGRP_COLORFILTER) EXPECT_FALSE(preset.Data.HasEqualValues(defaults));
    else EXPECT_TRUE(preset.Data.HasEqualValues(defaults));
  }
  EXPECT_EQ(presets, 115);
  EXPECT_EQ(separators, 23);
  // The loop over the rows cannot notice a preset that the table lacks. Comparing the sum of all
  // list sizes with the 115 + 23 = 138 rows closes that gap.
  int built = 0;
  for (int group = 0; group < 12; ++group) built += groups.GetPresets(group).size();
  EXPECT_EQ(built, listed);
  // Groups 10 and 11 exist but have no presets; 12 and -1 are outside the range. All four give an
  // empty list.
  EXPECT_TRUE(groups.GetPresets(10).isEmpty());
  EXPECT_TRUE(groups.GetPresets(11).isEmpty());
  EXPECT_TRUE(groups.GetPresets(12).isEmpty());
  EXPECT_TRUE(groups.GetPresets(-1).isEmpty());
  // The ids run from 0 to 31 without a gap, so an id can serve as a position in a preset list. The
  // longest list needs 20 of them.
  EXPECT_EQ(groups.GetPresetIds().size(), 32);
  EXPECT_EQ(groups.GetPresetIds().front(), 0);
  EXPECT_EQ(groups.GetPresetIds().back(), 31);
}

TEST_F(RawGroups, PresetValuesInDisplayUnits) {
  groups.CreatePresets();
  const G::SPreset &warm = groups.GetPresets(0)[0];
  EXPECT_EQ(warm.strPresetName, QStringLiteral("RAWPreset eGRP_WHITEBALANCE warm"));
  // The display position 8000 is stored as a fraction of the slider's range, here 0.518519.
  EXPECT_NEAR(warm.Data.Value(V::eWHITEBALANCE_TEMPERATURE), 0.518519f, 5e-7f);
  // The preset lists item 0 alone, so the three channel values have to keep their default of 1.0.
  for (int id : {1, 2, 3}) EXPECT_FLOAT_EQ(warm.Data.Value(id), 1.0f);
  const G::SPreset &orange = groups.GetPresets(0)[6];
  // The catalogue row is 2:247 3:240. The stored values are 247 / 255 = 0.968627 for green and 240
  // / 255 = 0.941176 for blue.
  EXPECT_NEAR(orange.Data.Value(V::eWHITEBALANCE_GREEN), 0.968627f, 5e-7f);
  EXPECT_NEAR(orange.Data.Value(V::eWHITEBALANCE_BLUE), 0.941176f, 5e-7f);
  // Two entries share one key and values.
  EXPECT_EQ(groups.GetPresets(0)[9].strPresetName, groups.GetPresets(0)[11].strPresetName);
  // Since two entries have the same name, a preset is identified by its position and not by its
  // name.
  EXPECT_TRUE(groups.GetPresets(0)[9].Data.HasEqualValues(groups.GetPresets(0)[11].Data));
  // The lower end of a range stores 0.
  EXPECT_EQ(groups.GetPresets(4)[3].Data.Value(V::eDETAIL_MICRODETAIL), 0.0f);

  // An empty name becomes "Unnamed", and a new preset starts as a copy of the default record.
  G::SPreset p = groups.CreatePreset(QString());
  EXPECT_EQ(p.strPresetName, QStringLiteral("Unnamed"));
  EXPECT_TRUE(p.Data.HasEqualValues(defaults));
  // Kept to show that the three refused calls below, besides returning false, leave the record as
  // it was.
  const SRawModuleData before = p.Data;
  EXPECT_FALSE(groups.SetPresetValue(p, 110, 50));  // no control
  EXPECT_FALSE(groups.SetPresetValue(p, 87, 0));    // a check box is no float
  EXPECT_FALSE(groups.SetPresetBool(p, 24, 1));     // a slider is no check box
  EXPECT_TRUE(p.Data.HasEqualValues(before));
  // A value outside the range is not refused: it is clamped and the call returns true. 99 stores
  // the upper end, 1.0, and -99 the lower end, 0.0.
  EXPECT_TRUE(groups.SetPresetValue(p, 24, 99));  // beyond the range
  EXPECT_EQ(p.Data.Value(V::eEXPOSE_EV), 1.0f);
  EXPECT_TRUE(groups.SetPresetValue(p, 24, -99));
  EXPECT_EQ(p.Data.Value(V::eEXPOSE_EV), 0.0f);
  // 0x100 has a low byte of 0 and so stores false, where a plain conversion from int to bool would
  // give true.
  EXPECT_TRUE(groups.SetPresetBool(p, 101, 0x100));  // only the low byte counts
  EXPECT_FALSE(p.Data.BoolValue(V::ePANORAMA_MODE));
  EXPECT_TRUE(groups.SetPresetBool(p, 101, 1));
  EXPECT_TRUE(p.Data.BoolValue(V::ePANORAMA_MODE));
}

TEST_F(RawGroups, PresetListsNeedACurrentGroup) {
  G fresh(nullptr, values, defaults);
  // -1 means that no group is current. What is added in that state is dropped without an error, as
  // the empty lists below show.
  EXPECT_EQ(fresh.CurrentGroup(), -1);
  fresh.AddPreset(fresh.CreatePreset(QStringLiteral("x")));
  fresh.AddPresetSeparator();
  // A refused group number must not become the current one. The separator added after the two
  // calls would otherwise have a place to go.
  EXPECT_FALSE(fresh.SetCurrentGroup(12));
  EXPECT_FALSE(fresh.SetCurrentGroup(-1));
  fresh.AddPresetSeparator();
  for (int group = 0; group < 12; ++group) EXPECT_TRUE(fresh.GetPresets(group).isEmpty());
  // Group 11 gets nothing from CreatePresets() but accepts entries like the other groups. The
  // assertion stops the test here, since the lines below read its first entry.
  ASSERT_TRUE(fresh.SetCurrentGroup(11));
  fresh.AddPresetSeparator();
  ASSERT_EQ(fresh.GetPresets(11).size(), 1);
  EXPECT_TRUE(fresh.GetPresets(11)[0].bSeparator);
  // A separator's record is compared with a freshly constructed one, not with the container's
  // default record that CreatePreset() starts from.
  EXPECT_TRUE(fresh.GetPresets(11)[0].Data.HasEqualValues(SRawModuleData()));
}

TEST_F(RawGroups, PresetChoiceInAComboBox) {
  // The lookup by name finds a type only once it is registered, while the lookup by type needs no
  // earlier registration. One of the two is enough here.
  EXPECT_TRUE(QMetaType::fromName("CRawModuleGroupData::EGroupPreset").isValid() ||
              QMetaType::fromType<G::EGroupPreset>().isValid());
  // Wrapped in QByteArray so that the characters are compared and not the pointers.
  EXPECT_EQ(QByteArray(QMetaType::fromType<G::EGroupPreset>().name()),
            QByteArray("CRawModuleGroupData::EGroupPreset"));
  EXPECT_EQ(RawGroupPresetFromVariant(RawGroupPresetToVariant(G::eGROUPPRESET_USER)), G::eGROUPPRESET_USER);
  // A plain int and an empty variant both fall back to 0. That is also the value of the first
  // preset, so a caller cannot tell the fallback from a real choice by the result.
  EXPECT_EQ(RawGroupPresetFromVariant(QVariant(33)), 0);
  EXPECT_EQ(RawGroupPresetFromVariant(QVariant()), 0);

  groups.CreatePresets();
  QComboBox box;
  box.addItem(G::GetDefaultsPresetName(), RawGroupPresetToVariant(G::eGROUPPRESET_DEFAULTS));
  box.addItem(G::GetUserPresetName(), RawGroupPresetToVariant(G::eGROUPPRESET_USER));
  // Defaults, User and this separator take the indexes 0 to 2, so the preset at position p ends up
  // at index p + 3.
  box.insertSeparator(box.count());
  const QVector<G::SPreset> &list = groups.GetPresets(0);
  for (int pos = 0; pos < list.size(); ++pos) {
    // A separator is inserted without a preset value, but it still uses up a position. The presets
    // after it therefore keep the id of their place in the list and not a running count.
    if (list[pos].bSeparator)
      box.insertSeparator(box.count());
    else
      box.addItem(list[pos].strPresetName,
                  RawGroupPresetToVariant(static_cast<G::EGroupPreset>(groups.GetPresetIds()[pos])));
  }
  EXPECT_EQ(box.itemText(0), QStringLiteral("Defaults"));
  EXPECT_EQ(box.itemText(1), QStringLiteral("User"));
  // The search goes by the stored value and not by the text, which would be ambiguous for the two
  // entries with the same name.
  EXPECT_EQ(FindGroupPresetIndex(&box, G::eGROUPPRESET_DEFAULTS), 0);
  EXPECT_EQ(FindGroupPresetIndex(&box, G::eGROUPPRESET_USER), 1);
  // Position 0 is at index 3 and position 5 at index 8. Position 4 is the separator at index 7,
  // which holds no preset value, so the search for it gives -1.
  EXPECT_EQ(FindGroupPresetIndex(&box, static_cast<G::EGroupPreset>(0)), 3);
  EXPECT_EQ(FindGroupPresetIndex(&box, static_cast<G::EGroupPreset>(4)), -1);  // a separator
  EXPECT_EQ(FindGroupPresetIndex(&box, static_cast<G::EGroupPreset>(5)), 8);
  // Group 0 has positions 0 to 11, so 20 is a valid id that this box does not contain.
  EXPECT_EQ(FindGroupPresetIndex(&box, static_cast<G::EGroupPreset>(20)), -1);
  // A null box gives the same -1 as a value that is not found.
  EXPECT_EQ(FindGroupPresetIndex(nullptr, G::eGROUPPRESET_USER), -1);
}
