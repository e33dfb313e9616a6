// The rule every save dialog follows: the type chosen decides the
// extension; a name without one gets it.

#include <gtest/gtest.h>

#include "kit/save_dialog.h"

namespace {

TEST(SaveDialogRule, TheChosenTypeGivesTheExtension) {
  struct Case {
    const char *path;
    const char *filter;
    const char *expected;
  } cases[] = {
      {"/p/MyPreset", "Preset (*.preset)", "/p/MyPreset.preset"},
      {"/p/MyPreset.preset", "Preset (*.preset)", "/p/MyPreset.preset"},
      {"/p/MyPreset.PRESET", "Preset (*.preset)", "/p/MyPreset.PRESET"},
      {"/p/v1.2", "Preset (*.preset)", "/p/v1.2.preset"},       // another ending is kept
      {"/p/.hidden", "Preset (*.preset)", "/p/.hidden.preset"}, // a leading dot is no extension
      {"/p/hdr.tif", "TIFF 32-Bit (*.tif32 *.tif)", "/p/hdr.tif32"},
      {"/p/brush", "*.spb", "/p/brush.spb"},                    // a bare pattern list
      {"/p/x", "Alle (*);;Kurve (*.ini)", "/p/x.ini"},          // the first entry naming one
      {"/p/x", "Alle (*)", "/p/x"},                             // nothing to give
      {"/p/Alps", "Projekt (*.lmvProject)", "/p/Alps.lmvProject"},  // as the filter writes it
      {"/p/Alps.LMVPROJECT", "Projekt (*.lmvProject)", "/p/Alps.LMVPROJECT"},
      {"/p/x", "", "/p/x"},
      {"", "Preset (*.preset)", ""},                            // cancelled
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 with %2").arg(QLatin1String(c.path), QLatin1String(c.filter)).toStdString());
    EXPECT_EQ(GUI::PathForFilter(QString::fromLatin1(c.path), QString::fromLatin1(c.filter)),
              QString::fromLatin1(c.expected));
  }
  // An ending the caller lets give way is replaced.
  const auto picture = [](const QString &typed) { return typed == QLatin1String(".jpg"); };
  EXPECT_EQ(GUI::PathForFilter(QStringLiteral("/p/a.jpg"), QStringLiteral("PNG (*.png)"), picture),
            QStringLiteral("/p/a.png"));
  EXPECT_EQ(GUI::FilterExtensions(QStringLiteral("TIFF 32-Bit (*.tif32 *.TIF)")),
            (QStringList{QStringLiteral(".tif32"), QStringLiteral(".TIF")}));
}

}  // namespace
