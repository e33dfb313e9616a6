<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>AssetImages</name>
    <message>
        <source>%1 ist keine lesbare Bilddatei.</source>
        <translation>%1 ist keine lesbare Bilddatei.</translation>
    </message>
    <message>
        <source>%1 ist mit %2 x %3 Pixeln zu groß.</source>
        <translation>%1 ist mit %2 x %3 Pixeln zu groß.</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Details extrahieren</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>%1 logical cores</source>
        <translation>%1 logische Kerne</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Die Einstellungen des Farbmoduls konnten nicht gespeichert werden:
%1</source>
        <translation>Die Einstellungen des Farbmoduls konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Die Verknüpfung an der Stelle des Ordners konnte nicht entfernt werden</source>
        <translation>Die Verknüpfung an der Stelle des Ordners konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Eine Datei steht an der Stelle des Ordners</source>
        <translation>Eine Datei steht an der Stelle des Ordners</translation>
    </message>
    <message>
        <source>Der Ordner konnte nicht angelegt werden</source>
        <translation>Der Ordner konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Ansicht senkrecht teilen: links das erste Bild, rechts das zweite. Die Linie lässt sich mit der Maus verschieben.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Ansicht waagerecht teilen: oben das erste Bild, unten das zweite. Die Linie lässt sich mit der Maus verschieben.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Ansicht entlang der Diagonale von der oberen rechten zur unteren linken Ecke teilen.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Ansicht entlang der Diagonale von der oberen linken zur unteren rechten Ecke teilen.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Die beiden Bilder tauschen die Seiten der Trennlinie.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Pixel, deren Helligkeit die Auswahl markiert, schraffiert anzeigen.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Wählen, welche Helligkeiten markiert werden: nahe einer der Schwellen, zwischen den Schwellen oder außerhalb.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsschwelle ziehen; ein Doppelklick auf einen Griff setzt ihn auf den Standardwert zurück.</translation>
    </message>
    <message>
        <source>HDR Compare Window Post Processing</source>
        <translation>HDR / Nachbearbeitung</translation>
    </message>
    <message>
        <source>HDR Compare Window Exposure Series</source>
        <translation>Belichtung / HDR</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Mit dem ganzen Bild und den Grundeinstellungen neu beginnen</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Skalieren und Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Kleinere Ausgabegröße wählen und dann speichern</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Bild mit diesem Ausschnitt speichern</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Alle Bilder der Belichtungsreihe auf diesen Ausschnitt zuschneiden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Schließen, ohne zu speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Schließen, ohne die Belichtungsreihe zuzuschneiden</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text, der in das gespeicherte Bild geschrieben wird</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Abgedunkelter Kasten hinter dem Text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittlere Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text unten</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text oben</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Eigenes Seitenverhältnis</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>(10 x 7)</source>
        <translation>(10 x 7)</translation>
    </message>
    <message>
        <source>(7 x 10)</source>
        <translation>(7 x 10)</translation>
    </message>
    <message>
        <source>(13 x 9)</source>
        <translation>(13 x 9)</translation>
    </message>
    <message>
        <source>(9 x 13)</source>
        <translation>(9 x 13)</translation>
    </message>
    <message>
        <source>(13 x 10)</source>
        <translation>(13 x 10)</translation>
    </message>
    <message>
        <source>(10 x 13)</source>
        <translation>(10 x 13)</translation>
    </message>
    <message>
        <source>(15 x 10)</source>
        <translation>(15 x 10)</translation>
    </message>
    <message>
        <source>(10 x 15)</source>
        <translation>(10 x 15)</translation>
    </message>
    <message>
        <source>(18 x 13)</source>
        <translation>(18 x 13)</translation>
    </message>
    <message>
        <source>(13 x 18)</source>
        <translation>(13 x 18)</translation>
    </message>
    <message>
        <source>(19 x 13)</source>
        <translation>(19 x 13)</translation>
    </message>
    <message>
        <source>(13 x 19)</source>
        <translation>(13 x 19)</translation>
    </message>
    <message>
        <source>(24 x 18)</source>
        <translation>(24 x 18)</translation>
    </message>
    <message>
        <source>(18 x 24)</source>
        <translation>(18 x 24)</translation>
    </message>
    <message>
        <source>(30 x 20)</source>
        <translation>(30 x 20)</translation>
    </message>
    <message>
        <source>(20 x 30)</source>
        <translation>(20 x 30)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 6 x 4,5</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(hoch)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild-Halbformat</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>2:1</source>
        <translation>2:1</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>3:2</source>
        <translation>3:2</translation>
    </message>
    <message>
        <source>2:3</source>
        <translation>2:3</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>3:4</source>
        <translation>3:4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postkarte, groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>US-Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>US-Postkarte, groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>5:3</source>
        <translation>5:3</translation>
    </message>
    <message>
        <source>3:5</source>
        <translation>3:5</translation>
    </message>
    <message>
        <source>5:4</source>
        <translation>5:4</translation>
    </message>
    <message>
        <source>4:5</source>
        <translation>4:5</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>9:16</source>
        <translation>9:16</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>10:16</source>
        <translation>10:16</translation>
    </message>
    <message>
        <source>17:10</source>
        <translation>17:10</translation>
    </message>
    <message>
        <source>10:17</source>
        <translation>10:17</translation>
    </message>
    <message>
        <source>25:16</source>
        <translation>25:16</translation>
    </message>
    <message>
        <source>16:25</source>
        <translation>16:25</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Ausschnitt neu mit dem größten Rechteck des gewählten Seitenverhältnisses beginnen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis des Ausschnitts</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Breite des eigenen Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Höhe des eigenen Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Symmetrisch zur Bildmitte zuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Hilfslinien</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Drittelregel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mitte des Ausschnitts markieren</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Goldene Spirale waagerecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Goldene Spirale senkrecht spiegeln</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des Ausschnitts im Bild in voller Größe</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  Pixel  (%3 Megapixel)</translation>
    </message>
</context>
<context>
    <name>CDataFile</name>
    <message>
        <source>ein Teil der Datei fehlt; die Daten enden vorzeitig</source>
        <translation>ein Teil der Datei fehlt; die Daten enden vorzeitig</translation>
    </message>
    <message>
        <source>der Teil ist leer</source>
        <translation>der Teil ist leer</translation>
    </message>
    <message>
        <source>der Teil enthält mehr Bytes als das Bild</source>
        <translation>der Teil enthält mehr Bytes als das Bild</translation>
    </message>
    <message>
        <source>der Teil ist zu kurz für seine Längenangabe</source>
        <translation>der Teil ist zu kurz für seine Längenangabe</translation>
    </message>
    <message>
        <source>die Längenangabe passt nicht zum Bild</source>
        <translation>die Längenangabe passt nicht zum Bild</translation>
    </message>
    <message>
        <source>der komprimierte Teil passt nicht zu seiner Längenangabe</source>
        <translation>der komprimierte Teil passt nicht zu seiner Längenangabe</translation>
    </message>
    <message>
        <source>kein Speicher zum Einlesen</source>
        <translation>kein Speicher zum Einlesen</translation>
    </message>
    <message>
        <source>der Teil passt nicht zur Bildgröße des Projekts</source>
        <translation>der Teil passt nicht zur Bildgröße des Projekts</translation>
    </message>
    <message>
        <source>der Teil kann nicht vollständig gelesen werden</source>
        <translation>der Teil kann nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>die komprimierten Daten sind beschädigt oder passen nicht zu ihrer Längenangabe</source>
        <translation>die komprimierten Daten sind beschädigt oder passen nicht zu ihrer Längenangabe</translation>
    </message>
</context>
<context>
    <name>CExposure</name>
    <message>
        <source>(%1, nicht angezeigt)</source>
        <translation>(%1, nicht angezeigt)</translation>
    </message>
    <message>
        <source>Weitere Einträge werden nicht angezeigt.</source>
        <translation>Weitere Einträge werden nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Composingbild speichern</source>
        <translation>Composingbild speichern</translation>
    </message>
    <message>
        <source>Composingbild speichern Warnung</source>
        <translation>Das Composingbild ersetzt das aktuelle Ergebnis. Vorher speichern?</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation>Aktuelles Bild ersetzen</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen Warnungen</source>
        <translation>Das aktuelle Bild wird ersetzt, seine Einstellungen gehen verloren. Fortfahren?</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Nicht genug physikalischer Speicher vorhanden</source>
        <translation>Nicht genug physikalischer Speicher vorhanden</translation>
    </message>
    <message>
        <source>Bilder verkleinern?</source>
        <translation>Bilder verkleinern?</translation>
    </message>
    <message>
        <source>Reduzieren (empfohlen)</source>
        <translation>Reduzieren (empfohlen)</translation>
    </message>
    <message>
        <source>Trotzdem laden?</source>
        <translation>Trotzdem laden?</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Belichtungsreihenanalyse</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Falsch belichtete Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passene Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Keine aktive Belichtung: das HDR-Bild bleibt unverändert.</source>
        <translation>Keine aktive Belichtung: das HDR-Bild bleibt unverändert.</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgebrochen: das HDR-Bild bleibt unverändert.</source>
        <translation>HDR-Berechnung abgebrochen: das HDR-Bild bleibt unverändert.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalisiere Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Glätte Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusioniere Belichtungsreihe</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Entrausche HDR-Bild</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Erzeuge Luminanz-Karte</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht geladen werden</source>
        <translation>Das Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Previewbilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Eine Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>Ausrichtung abgebrochen: die Bilder bleiben unverändert.</source>
        <translation>Ausrichtung abgebrochen: die Bilder bleiben unverändert.</translation>
    </message>
    <message>
        <source>Bildgröße %1 x %2 weicht von der Reihe ab (%3 x %4), das Bild wurde angepasst</source>
        <translation>Bildgröße %1 x %2 weicht von der Reihe ab (%3 x %4), das Bild wurde angepasst</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 EV .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 EV .. +6)</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Belichtung (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Methode auswählen?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Gewichtsbasiert</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Inhaltsbasiert</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Ungenutztes Bild entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Ungenutzte Bilder entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Reduzierte Bildasequenz laden?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Wollen Sie die reduzierte Bildsequenz erneut einladen?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Neu Laden</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Nicht neu laden</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Jedes Bild des Videos wird als Bilddatei in einen Ordner neben dem Video geschrieben. Ein langes Video braucht viel Speicherplatz und Zeit. Die Bilder bleiben nach dem Laden erhalten.</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Bildvorbereitung anzeigen</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Wollen Sie die Bildvorbereitung öffnen?</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>ohne Bildvorbereitung</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>mit Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Bildformat wählen</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Bildsequenz aus Video direkt einladen?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</translation>
    </message>
    <message>
        <source>Jedes Bild</source>
        <translation>Jedes Bild</translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation>Jedes 2-te Bild</translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation>Jedes 5-te Bild</translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation>Jedes 10-te Bild</translation>
    </message>
    <message>
        <source>Jedes 30-te Bild</source>
        <translation>Jedes 30-te Bild</translation>
    </message>
    <message>
        <source>Jedes 50-te Bild</source>
        <translation>Jedes 50-te Bild</translation>
    </message>
    <message>
        <source>KI Himmel Konturenschärfe Auswahl</source>
        <translation>KI Himmel Konturenschärfe Auswahl</translation>
    </message>
    <message>
        <source>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</source>
        <translation>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</translation>
    </message>
    <message>
        <source>Schwach</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>KI Depthmap Weichheit Auswahl</source>
        <translation>KI Depthmap Weichheit Auswahl</translation>
    </message>
    <message>
        <source>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</source>
        <translation>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</translation>
    </message>
    <message>
        <source>Konturiert</source>
        <translation>Konturiert</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Sehr weich</source>
        <translation>Sehr weich</translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Letzte Einstellungen verwenden</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Letzte Einstellungen</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>Neue Einstellungen</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Biasframes</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Schärfe-Prüfung berechnen?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Möchten Sie eine Schärfeprüfung berechnen lassen?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Schärfe prüfen</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>keine Prüfung</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?

Sigma: %1 von %2 Bildern
90%: %3 von %4 Bildern
50%: %5 von %6 Bildern
10%: %7 von %8 Bildern

Bericht: %9</source>
        <translation>Welche Schärfegrenze möchten Sie festlegen?

Sigma: %1 von %2 Bildern
90%: %3 von %4 Bildern
50%: %5 von %6 Bildern
10%: %7 von %8 Bildern

Bericht: %9</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Schärfegrenze festlegen</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation>nicht entfernen</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>Stencil-Kopie</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>sehr feine Strukturen</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>feine Strukturen</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>grobe Strukturen</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Helligkeit angleichen</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>nicht angleichen</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

Stencil-Kopie: Teile des Bildes selbst werden über die Nahtstellen kopiert. Am besten für unregelmäßige Strukturen wie Stein, Rinde oder Laub.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: Die Bildmitte bleibt erhalten und geht zu den Rändern hin in eine um die halbe Größe verschobene Kopie über.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetrie: Das Bild wird mit seinem eigenen Spiegelbild überblendet, so dass gegenüberliegende Ränder genau zusammenpassen.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Kein Kantenangleich: Das Bild wird nur auf 1024 x 1024 Pixel skaliert.</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Welche Art von Strukturen wollen Sie angleichen?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Sehr feine Strukturen: viele kleine Flicken, für Sand, Körnung oder feinen Stoff.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Feine Strukturen: mittelgroße Flicken, für Kies, Blätter oder Papier.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Grobe Strukturen: wenige große Flicken, für Steine, Ziegel oder Wolken.</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Der Angleich entfernt allmähliche Helligkeitsverläufe im Bild, etwa Vignettierung oder ungleichmäßiges Licht, die sich sonst beim Wiederholen der Textur als Muster zeigen würden.</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatischer Kantenangleich</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Strukturgröße</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Helligkeitsangleich</translation>
    </message>
    <message>
        <source>Bild mit %1 Pixeln braucht als Belichtungsreihe %2 MB Speicher, verfügbar sind %3 MB</source>
        <translation>Bild mit %1 Pixeln braucht als Belichtungsreihe %2 MB Speicher, verfügbar sind %3 MB</translation>
    </message>
    <message>
        <source>%1 ist %2 x %3 Pixel groß, die Belichtungsreihe %4 x %5: die Bilder einer Belichtungsreihe müssen gleich groß sein, es wurde keine 32-Bit-Datei geschrieben.</source>
        <translation>%1 ist %2 x %3 Pixel groß, die Belichtungsreihe %4 x %5: die Bilder einer Belichtungsreihe müssen gleich groß sein, es wurde keine 32-Bit-Datei geschrieben.</translation>
    </message>
    <message>
        <source>Das Licht der Belichtungsreihe ließ sich nicht zusammenführen: zu wenig Speicher, oder die Helligkeit einer Belichtung liegt mehr als 100 Blendenstufen von der der anderen entfernt. Es wurde keine 32-Bit-Datei geschrieben.</source>
        <translation>Das Licht der Belichtungsreihe ließ sich nicht zusammenführen: zu wenig Speicher, oder die Helligkeit einer Belichtung liegt mehr als 100 Blendenstufen von der der anderen entfernt. Es wurde keine 32-Bit-Datei geschrieben.</translation>
    </message>
    <message>
        <source>unbekannte Ursache</source>
        <translation>unbekannte Ursache</translation>
    </message>
    <message>
        <source>die Anzahl der Belichtungen ist nicht verwendbar</source>
        <translation>die Anzahl der Belichtungen ist nicht verwendbar</translation>
    </message>
    <message>
        <source>die Bildgrößen sind nicht verwendbar</source>
        <translation>die Bildgrößen sind nicht verwendbar</translation>
    </message>
    <message>
        <source>die Vorschaugrößen sind größer als das Bild</source>
        <translation>die Vorschaugrößen sind größer als das Bild</translation>
    </message>
    <message>
        <source>die Belichtung hat keinen Speicher</source>
        <translation>die Belichtung hat keinen Speicher</translation>
    </message>
    <message>
        <source>die Datendateien passen nicht zu den Bildgrößen des Projekts</source>
        <translation>die Datendateien passen nicht zu den Bildgrößen des Projekts</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher: die Belichtungen brauchen %1 MB, verfügbar sind %2 MB</source>
        <translation>zu wenig Arbeitsspeicher: die Belichtungen brauchen %1 MB, verfügbar sind %2 MB</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher: die Bilder der Belichtungen können nicht angelegt werden</source>
        <translation>zu wenig Arbeitsspeicher: die Bilder der Belichtungen können nicht angelegt werden</translation>
    </message>
    <message>
        <source>eine Datendatei fehlt oder ist beschädigt</source>
        <translation>eine Datendatei fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für die HDR-Berechnung: das HDR-Bild bleibt unverändert.</source>
        <translation>Nicht genug Arbeitsspeicher für die HDR-Berechnung: das HDR-Bild bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Darstellung stark</source>
        <translation>Darstellung stark</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Darstellung normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Darstellung schwach</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Geometrie hinzufügen, in der der Operator wirkt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Geometrie hinzufügen, die aus dem Wirkbereich ausgespart wird</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Hinzufügen und Aussparen der gewählten Geometrie tauschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Gewählte Geometrie duplizieren</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Gewählte Geometrie löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Hinzufügen und Aussparen aller Geometrien tauschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Vorschau ohne Geometrien</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Vorschau der gewählten und der berührten Geometrie (Rechtsklick: Stärke)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Vorschau aller Geometrien (Rechtsklick: Stärke)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Nächste Geometrie wählen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Vorherige Geometrie wählen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Geometrie-Painter schließen; alle Änderungen sind bereits gespeichert</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der gewählten Geometrie: Raute, Ellipse oder Rechteck</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Wie hart der Rand der gewählten Geometrie ist</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Wie stark die gewählte Geometrie hinzufügt oder ausspart</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Selective Painter Gradient Window</source>
        <translation>Verlauf wählen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Selective Painter Gradient Window Close</source>
        <translation>Ohne Verlauf schließen</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
    <message>
        <source>EXIF- oder IPTC-Daten sind beschädigt</source>
        <translation>EXIF- oder IPTC-Daten sind beschädigt</translation>
    </message>
    <message>
        <source>Bild mit %1 Pixeln ist zu groß (höchstens %2 Megapixel)</source>
        <translation>Bild mit %1 Pixeln ist zu groß (höchstens %2 Megapixel)</translation>
    </message>
    <message>
        <source>Datei ist unvollständig: %1 Bytes für ein Bild mit %2 Pixeln</source>
        <translation>Datei ist unvollständig: %1 Bytes für ein Bild mit %2 Pixeln</translation>
    </message>
    <message>
        <source>Datei ist unvollständig</source>
        <translation>Datei ist unvollständig</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
    <message>
        <source>der Dateikopf endet vorzeitig nach %1 Bytes</source>
        <translation>der Dateikopf endet vorzeitig nach %1 Bytes</translation>
    </message>
    <message>
        <source>das Attribut &quot;%1&quot; ist beschädigt</source>
        <translation>das Attribut &quot;%1&quot; ist beschädigt</translation>
    </message>
    <message>
        <source>ein Attributname ist zu lang</source>
        <translation>ein Attributname ist zu lang</translation>
    </message>
    <message>
        <source>das Pflichtattribut &quot;%1&quot; fehlt</source>
        <translation>das Pflichtattribut &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>die Kanalliste ist leer</source>
        <translation>die Kanalliste ist leer</translation>
    </message>
    <message>
        <source>das Datenfenster ist ungültig</source>
        <translation>das Datenfenster ist ungültig</translation>
    </message>
    <message>
        <source>die Tabelle der Zeilenblöcke passt nicht in die Datei</source>
        <translation>die Tabelle der Zeilenblöcke passt nicht in die Datei</translation>
    </message>
    <message>
        <source>ein Zeilenblock liegt außerhalb der Datei (Datei unvollständig?)</source>
        <translation>ein Zeilenblock liegt außerhalb der Datei (Datei unvollständig?)</translation>
    </message>
    <message>
        <source>die Datei ist keine OpenEXR-Datei</source>
        <translation>die Datei ist keine OpenEXR-Datei</translation>
    </message>
    <message>
        <source>die OpenEXR-Version %1 wird nicht unterstützt</source>
        <translation>die OpenEXR-Version %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>die Datei enthält kein Bild</source>
        <translation>die Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>die Datei hat zu viele Teile</source>
        <translation>die Datei hat zu viele Teile</translation>
    </message>
    <message>
        <source>OpenEXR-Dateikopf ist beschädigt</source>
        <translation>OpenEXR-Dateikopf ist beschädigt</translation>
    </message>
    <message>
        <source>Photoshop-Dateikopf ist beschädigt</source>
        <translation>Photoshop-Dateikopf ist beschädigt</translation>
    </message>
    <message>
        <source>Photoshop-Datei ist unvollständig</source>
        <translation>Photoshop-Datei ist unvollständig</translation>
    </message>
    <message>
        <source>TIFF-Dateikopf ist beschädigt</source>
        <translation>TIFF-Dateikopf ist beschädigt</translation>
    </message>
    <message>
        <source>Farbmodusdaten</source>
        <translation>Farbmodusdaten</translation>
    </message>
    <message>
        <source>Bildressourcen</source>
        <translation>Bildressourcen</translation>
    </message>
    <message>
        <source>Ebenen und Masken</source>
        <translation>Ebenen und Masken</translation>
    </message>
    <message>
        <source>der Abschnitt &quot;%1&quot; soll %2 Bytes lang sein, die Datei hat danach nur %3 Bytes</source>
        <translation>der Abschnitt &quot;%1&quot; soll %2 Bytes lang sein, die Datei hat danach nur %3 Bytes</translation>
    </message>
    <message>
        <source>die Datei ist keine Photoshop-Datei</source>
        <translation>die Datei ist keine Photoshop-Datei</translation>
    </message>
    <message>
        <source>die Photoshop-Version %1 wird nicht unterstützt</source>
        <translation>die Photoshop-Version %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>die Zahl der Kanäle (%1) liegt nicht zwischen 1 und %2</source>
        <translation>die Zahl der Kanäle (%1) liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>die Bildgröße %1 x %2 liegt nicht zwischen 1 und %3 Pixeln je Seite</source>
        <translation>die Bildgröße %1 x %2 liegt nicht zwischen 1 und %3 Pixeln je Seite</translation>
    </message>
    <message>
        <source>die Farbtiefe von %1 Bit wird nicht unterstützt</source>
        <translation>die Farbtiefe von %1 Bit wird nicht unterstützt</translation>
    </message>
    <message>
        <source>der Farbmodus %1 ist unbekannt</source>
        <translation>der Farbmodus %1 ist unbekannt</translation>
    </message>
    <message>
        <source>die Bildressource %1 ist beschädigt</source>
        <translation>die Bildressource %1 ist beschädigt</translation>
    </message>
    <message>
        <source>die Bildressourcen passen nicht in ihren Abschnitt</source>
        <translation>die Bildressourcen passen nicht in ihren Abschnitt</translation>
    </message>
    <message>
        <source>die Bilddaten fehlen</source>
        <translation>die Bilddaten fehlen</translation>
    </message>
    <message>
        <source>die Kompression %1 der Bilddaten wird nicht unterstützt</source>
        <translation>die Kompression %1 der Bilddaten wird nicht unterstützt</translation>
    </message>
    <message>
        <source>die Bilddaten brauchen %1 Bytes, die Datei hat nur %2</source>
        <translation>die Bilddaten brauchen %1 Bytes, die Datei hat nur %2</translation>
    </message>
    <message>
        <source>Datei konnte nicht gelesen werden</source>
        <translation>Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>die Kacheln (%1 x %2 Pixel) sind größer als das Bild (%3 x %4 Pixel)</source>
        <translation>die Kacheln (%1 x %2 Pixel) sind größer als das Bild (%3 x %4 Pixel)</translation>
    </message>
    <message>
        <source>ein Datenblock reicht über das Dateiende hinaus</source>
        <translation>ein Datenblock reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>ein Datenblock passt nicht zu seinem Bild</source>
        <translation>ein Datenblock passt nicht zu seinem Bild</translation>
    </message>
    <message>
        <source>die Datei setzt ein unbekanntes OpenEXR-Versionsmerkmal (0x%1)</source>
        <translation>die Datei setzt ein unbekanntes OpenEXR-Versionsmerkmal (0x%1)</translation>
    </message>
    <message>
        <source>die OpenEXR-Versionsmerkmale der Datei widersprechen sich (0x%1)</source>
        <translation>die OpenEXR-Versionsmerkmale der Datei widersprechen sich (0x%1)</translation>
    </message>
    <message>
        <source>Bild mit %1 Pixeln ist zu groß für den Speicher: es braucht %2 MB, verfügbar sind %3 MB</source>
        <translation>Bild mit %1 Pixeln ist zu groß für den Speicher: es braucht %2 MB, verfügbar sind %3 MB</translation>
    </message>
    <message>
        <source>OpenEXR-Datei ist unvollständig</source>
        <translation>OpenEXR-Datei ist unvollständig</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>ein IFD wird zweimal erreicht</source>
        <translation>ein IFD wird zweimal erreicht</translation>
    </message>
    <message>
        <source>zu viele IFDs</source>
        <translation>zu viele IFDs</translation>
    </message>
    <message>
        <source>ein IFD-Versatz liegt außerhalb des Blocks</source>
        <translation>ein IFD-Versatz liegt außerhalb des Blocks</translation>
    </message>
    <message>
        <source>zu viele IFD-Einträge</source>
        <translation>zu viele IFD-Einträge</translation>
    </message>
    <message>
        <source>die %1 Einträge eines IFD reichen über den Block hinaus</source>
        <translation>die %1 Einträge eines IFD reichen über den Block hinaus</translation>
    </message>
    <message>
        <source>der Wert des Tags 0x%1 (%2 Bytes) liegt außerhalb des Blocks</source>
        <translation>der Wert des Tags 0x%1 (%2 Bytes) liegt außerhalb des Blocks</translation>
    </message>
    <message>
        <source>ein Verweis auf ein Unter-IFD vom Typ %1</source>
        <translation>ein Verweis auf ein Unter-IFD vom Typ %1</translation>
    </message>
    <message>
        <source>der EXIF-Block ist kürzer als sein Kopf</source>
        <translation>der EXIF-Block ist kürzer als sein Kopf</translation>
    </message>
    <message>
        <source>der EXIF-Block nennt keine Byte-Reihenfolge</source>
        <translation>der EXIF-Block nennt keine Byte-Reihenfolge</translation>
    </message>
    <message>
        <source>dem EXIF-Block fehlt die TIFF-Kennung</source>
        <translation>dem EXIF-Block fehlt die TIFF-Kennung</translation>
    </message>
    <message>
        <source>das Vorschaubild liegt außerhalb des Blocks</source>
        <translation>das Vorschaubild liegt außerhalb des Blocks</translation>
    </message>
    <message>
        <source>Vorschaubilder zu tief verschachtelt</source>
        <translation>Vorschaubilder zu tief verschachtelt</translation>
    </message>
    <message>
        <source>das Vorschaubild: %1</source>
        <translation>das Vorschaubild: %1</translation>
    </message>
    <message>
        <source>eine Bildressource reicht über das Segment hinaus</source>
        <translation>eine Bildressource reicht über das Segment hinaus</translation>
    </message>
    <message>
        <source>die %1 Bytes einer Bildressource reichen über das Segment hinaus</source>
        <translation>die %1 Bytes einer Bildressource reichen über das Segment hinaus</translation>
    </message>
    <message>
        <source>ein IPTC-Datensatz reicht über seine Ressource hinaus</source>
        <translation>ein IPTC-Datensatz reicht über seine Ressource hinaus</translation>
    </message>
    <message>
        <source>die Größe eines IPTC-Datensatzes reicht über seine Ressource hinaus</source>
        <translation>die Größe eines IPTC-Datensatzes reicht über seine Ressource hinaus</translation>
    </message>
    <message>
        <source>die %1 Bytes eines IPTC-Datensatzes reichen über seine Ressource hinaus</source>
        <translation>die %1 Bytes eines IPTC-Datensatzes reichen über seine Ressource hinaus</translation>
    </message>
    <message>
        <source>ein Segment mit einer Länge unter 2</source>
        <translation>ein Segment mit einer Länge unter 2</translation>
    </message>
    <message>
        <source>JPEG-Datei endet vorzeitig</source>
        <translation>JPEG-Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>JPEG-Datenstrom enthält kein Bild</source>
        <translation>JPEG-Datenstrom enthält kein Bild</translation>
    </message>
    <message>
        <source>Keine JPEG-Datei: beginnt mit %1 %2</source>
        <translation>Keine JPEG-Datei: beginnt mit %1 %2</translation>
    </message>
    <message>
        <source>Beschädigte JPEG-Daten: %1 überzählige Bytes vor dem Marker %2</source>
        <translation>Beschädigte JPEG-Daten: %1 überzählige Bytes vor dem Marker %2</translation>
    </message>
    <message>
        <source>Beschädigte JPEG-Daten: Datensegment endet vorzeitig</source>
        <translation>Beschädigte JPEG-Daten: Datensegment endet vorzeitig</translation>
    </message>
    <message>
        <source>Beschädigte JPEG-Daten: ungültiger Huffman-Code</source>
        <translation>Beschädigte JPEG-Daten: ungültiger Huffman-Code</translation>
    </message>
    <message>
        <source>Ungültige Markerlänge</source>
        <translation>Ungültige Markerlänge</translation>
    </message>
    <message>
        <source>Nicht unterstützter Markertyp %1</source>
        <translation>Nicht unterstützter Markertyp %1</translation>
    </message>
    <message>
        <source>Ungültiger Aufbau der JPEG-Datei: zwei SOI-Marker</source>
        <translation>Ungültiger Aufbau der JPEG-Datei: zwei SOI-Marker</translation>
    </message>
    <message>
        <source>Ungültiger Aufbau der JPEG-Datei: SOS vor SOF</source>
        <translation>Ungültiger Aufbau der JPEG-Datei: SOS vor SOF</translation>
    </message>
    <message>
        <source>Ungültiger Aufbau der JPEG-Datei: der SOS-Marker fehlt</source>
        <translation>Ungültiger Aufbau der JPEG-Datei: der SOS-Marker fehlt</translation>
    </message>
    <message>
        <source>Die Datei ist leer</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>Die größte unterstützte Bildseite ist %1 Pixel lang</source>
        <translation>Die größte unterstützte Bildseite ist %1 Pixel lang</translation>
    </message>
    <message>
        <source>Die Huffman-Tabelle %1 ist nicht definiert</source>
        <translation>Die Huffman-Tabelle %1 ist nicht definiert</translation>
    </message>
    <message>
        <source>Die Quantisierungstabelle %1 ist nicht definiert</source>
        <translation>Die Quantisierungstabelle %1 ist nicht definiert</translation>
    </message>
    <message>
        <source>Ungültige Definition einer Huffman-Tabelle</source>
        <translation>Ungültige Definition einer Huffman-Tabelle</translation>
    </message>
    <message>
        <source>Nicht unterstützte Genauigkeit der JPEG-Daten: %1</source>
        <translation>Nicht unterstützte Genauigkeit der JPEG-Daten: %1</translation>
    </message>
    <message>
        <source>Lesefehler: ungültige oder beschädigte PNG-Datei</source>
        <translation>Lesefehler: ungültige oder beschädigte PNG-Datei</translation>
    </message>
    <message>
        <source>%1: Prüfsummenfehler</source>
        <translation>%1: Prüfsummenfehler</translation>
    </message>
    <message>
        <source>Zu wenig Bilddaten</source>
        <translation>Zu wenig Bilddaten</translation>
    </message>
    <message>
        <source>Zu viele Bilddaten</source>
        <translation>Zu viele Bilddaten</translation>
    </message>
    <message>
        <source>Überzählige komprimierte Daten</source>
        <translation>Überzählige komprimierte Daten</translation>
    </message>
    <message>
        <source>Ungültige IHDR-Daten</source>
        <translation>Ungültige IHDR-Daten</translation>
    </message>
    <message>
        <source>IHDR fehlt vor IDAT</source>
        <translation>IHDR fehlt vor IDAT</translation>
    </message>
    <message>
        <source>PNG-Datei durch eine Umwandlung als Text beschädigt</source>
        <translation>PNG-Datei durch eine Umwandlung als Text beschädigt</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der TIFF-Datei: die Daten sind ungültig</source>
        <translation>Fehler beim Öffnen der TIFF-Datei: die Daten sind ungültig</translation>
    </message>
    <message>
        <source>Keine TIFF-Datei, falsche Versionsnummer %1 (%2)</source>
        <translation>Keine TIFF-Datei, falsche Versionsnummer %1 (%2)</translation>
    </message>
    <message>
        <source>Der TIFF-Dateikopf kann nicht gelesen werden</source>
        <translation>Der TIFF-Dateikopf kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Speicher konnte nicht reserviert werden</source>
        <translation>Speicher konnte nicht reserviert werden</translation>
    </message>
    <message>
        <source>Bildspeicher konnte nicht reserviert werden: ungültige Bildgröße oder zu wenig Arbeitsspeicher</source>
        <translation>Bildspeicher konnte nicht reserviert werden: ungültige Bildgröße oder zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Ungültige Dateikennung</source>
        <translation>Ungültige Dateikennung</translation>
    </message>
    <message>
        <source>Nicht unterstütztes Format</source>
        <translation>Nicht unterstütztes Format</translation>
    </message>
    <message>
        <source>Nicht unterstützter Bildtyp</source>
        <translation>Nicht unterstützter Bildtyp</translation>
    </message>
    <message>
        <source>Die Bilddatei kann nicht gelesen werden: %1</source>
        <translation>Die Bilddatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Die Kanalliste im Dateikopf fehlt oder ist leer</source>
        <translation>Die Kanalliste im Dateikopf fehlt oder ist leer</translation>
    </message>
    <message>
        <source>Die Datei endet vorzeitig</source>
        <translation>Die Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>der Hersteller-Tag ist kein Text (Typ %1)</source>
        <translation>der Hersteller-Tag ist kein Text (Typ %1)</translation>
    </message>
    <message>
        <source>die Canon-Herstellernotiz: der Tag 0x%1 hat %2 Werte von je %3 Byte, gelesen werden sie als 16-Bit-Werte</source>
        <translation>die Canon-Herstellernotiz: der Tag 0x%1 hat %2 Werte von je %3 Byte, gelesen werden sie als 16-Bit-Werte</translation>
    </message>
    <message>
        <source>die Herstellernotiz endet vor ihrer Kennung am Ende des Blocks</source>
        <translation>die Herstellernotiz endet vor ihrer Kennung am Ende des Blocks</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;</source>
        <translation>Ungültiger Wert für &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Eine Speicheranforderung von %1 Bytes übersteigt die Grenze von %2 Bytes</source>
        <translation>Eine Speicheranforderung von %1 Bytes übersteigt die Grenze von %2 Bytes</translation>
    </message>
    <message>
        <source>ein Paket der Zeile %1 des Kanals %2 reicht über das Ende der Zeile hinaus</source>
        <translation>ein Paket der Zeile %1 des Kanals %2 reicht über das Ende der Zeile hinaus</translation>
    </message>
    <message>
        <source>die Zeile %1 des Kanals %2 ergibt entpackt %3 Bytes statt %4</source>
        <translation>die Zeile %1 des Kanals %2 ergibt entpackt %3 Bytes statt %4</translation>
    </message>
    <message>
        <source>die Werte seiner %1 Einträge belegen zusammen %2, die Datei ist nur %3 groß: die Einträge verweisen vielfach auf dieselben Bytes</source>
        <translation>die Werte seiner %1 Einträge belegen zusammen %2, die Datei ist nur %3 groß: die Einträge verweisen vielfach auf dieselben Bytes</translation>
    </message>
    <message>
        <source>die Werte der %1 Einträge des EXIF-Blocks belegen zusammen %2, der Block ist nur %3 groß: die Einträge verweisen vielfach auf dieselben Bytes</source>
        <translation>die Werte der %1 Einträge des EXIF-Blocks belegen zusammen %2, der Block ist nur %3 groß: die Einträge verweisen vielfach auf dieselben Bytes</translation>
    </message>
    <message>
        <source>Photoshop-Bilddaten sind beschädigt</source>
        <translation>Photoshop-Bilddaten sind beschädigt</translation>
    </message>
    <message>
        <source>die Zeile %1 des Kanals %2 ergibt entpackt 1 Byte statt %3</source>
        <translation>die Zeile %1 des Kanals %2 ergibt entpackt 1 Byte statt %3</translation>
    </message>
    <message>
        <source>der Dateikopf endet vorzeitig nach 1 Byte</source>
        <translation>der Dateikopf endet vorzeitig nach 1 Byte</translation>
    </message>
    <message>
        <source>die EXIF-Daten der Bildressource %1 sind %2 groß, mehr als %3</source>
        <translation>die EXIF-Daten der Bildressource %1 sind %2 groß, mehr als %3</translation>
    </message>
    <message>
        <source>die EXIF-Daten der Bildressource %1 sind beschädigt: %2</source>
        <translation>die EXIF-Daten der Bildressource %1 sind beschädigt: %2</translation>
    </message>
    <message>
        <source>der EXIF-Block ist %1 groß</source>
        <translation>der EXIF-Block ist %1 groß</translation>
    </message>
    <message>
        <source>PNG-Textdaten sind zu umfangreich</source>
        <translation>PNG-Textdaten sind zu umfangreich</translation>
    </message>
    <message>
        <source>gebraucht werden %1</source>
        <translation>gebraucht werden %1</translation>
    </message>
    <message>
        <source>das Programm belegt schon %1 MB der %2 MB, die es belegen darf</source>
        <translation>das Programm belegt schon %1 MB der %2 MB, die es belegen darf</translation>
    </message>
    <message>
        <source>frei sind %1 MB</source>
        <translation>frei sind %1 MB</translation>
    </message>
    <message>
        <source>die %1 EXIF-Blöcke haben zusammen %2 Einträge, gelesen werden höchstens %3</source>
        <translation>die %1 EXIF-Blöcke haben zusammen %2 Einträge, gelesen werden höchstens %3</translation>
    </message>
    <message>
        <source>die Werte der %1 Einträge der %2 EXIF-Blöcke belegen zusammen %3, die Blöcke sind zusammen nur %4 groß: die Einträge verweisen vielfach auf dieselben Bytes</source>
        <translation>die Werte der %1 Einträge der %2 EXIF-Blöcke belegen zusammen %3, die Blöcke sind zusammen nur %4 groß: die Einträge verweisen vielfach auf dieselben Bytes</translation>
    </message>
    <message>
        <source>die Datei hat %1 Textblöcke (tEXt, zTXt, iTXt), gelesen werden höchstens %2</source>
        <translation>die Datei hat %1 Textblöcke (tEXt, zTXt, iTXt), gelesen werden höchstens %2</translation>
    </message>
    <message>
        <source>die %1 Textblöcke der Datei belegen %2, gelesen werden höchstens %3</source>
        <translation>die %1 Textblöcke der Datei belegen %2, gelesen werden höchstens %3</translation>
    </message>
    <message>
        <source>die Texte der %1 Textblöcke der Datei ergeben entpackt mehr als %2</source>
        <translation>die Texte der %1 Textblöcke der Datei ergeben entpackt mehr als %2</translation>
    </message>
    <message>
        <source>die Datei hat %1 Vorschaubilder (Bildressourcen 1033 und 1036), gelesen werden höchstens %2</source>
        <translation>die Datei hat %1 Vorschaubilder (Bildressourcen 1033 und 1036), gelesen werden höchstens %2</translation>
    </message>
    <message>
        <source>die Datei hat %1 EXIF-Ressourcen (Bildressourcen 1058 und 1059), gelesen werden höchstens %2</source>
        <translation>die Datei hat %1 EXIF-Ressourcen (Bildressourcen 1058 und 1059), gelesen werden höchstens %2</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
    <message>
        <source>Datei ist leer</source>
        <translation>Datei ist leer</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Dateiname nicht lesbar (kein gültiges UTF-8)</source>
        <translation>Dateiname nicht lesbar (kein gültiges UTF-8)</translation>
    </message>
    <message>
        <source>keine Berechtigung, die Datei zu lesen</source>
        <translation>keine Berechtigung, die Datei zu lesen</translation>
    </message>
</context>
<context>
    <name>CMeasureModule</name>
    <message>
        <source>Messmodul</source>
        <translation>Messmodul</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Die Einstellungen des RAW-Moduls konnten nicht gelesen werden:
%1</source>
        <translation>Die Einstellungen des RAW-Moduls konnten nicht gelesen werden:
%1</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Skaliert das korrigierte Bild so, dass es den Rahmen ohne leere Ecken füllt.</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt die Bilder als 360-Grad-Panoramen, deren linker und rechter Rand sich berühren.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Neutrale Farbe im Vorschaubild aufnehmen: Ein Klick auf eine Stelle, die grau oder weiß sein sollte, stellt den Weißabgleich danach ein.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Die aufgenommene Farbe auf ihren Ausgangswert zurücksetzen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt alle Einstellungen dieses Bereichs auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Für diesen Bereich gibt es keine Vorgaben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Vorgaben dieses Bereichs: eine Auswahl wendet sie an.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Bereich Eigene Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Raster über dem Vorschaubild ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Rasterlinien.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Rasterlinien.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatische Adaption</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bildrauschen</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Bildschärfe</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Schwarzkorrektur</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV-Wert</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Helligkeit &amp; Kontrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Schatten &amp; Licht</translation>
    </message>
    <message>
        <source>Schwarz- &amp; Weisspunkt</source>
        <translation>Schwarz- &amp; Weisspunkt</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Farbfehlerkorrektur</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Farb FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Farbkanäle</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Objektiv-Verzeichnung</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizont &amp; Perspektive</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Trapez-Korrektur</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspekt-Ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Bildrettung</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Spezial-Effekte</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation>Sehr warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation>Kühl</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation>Sehr kühl</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation>Rotstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation>Orangestich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation>Gelbstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation>Grünstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation>Türkisstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation>Blaustich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation>Sehr leicht entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation>Leicht entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation>Stark entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation>Stärker entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation>Sehr stark entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation>Nur Farbe entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation>Hotpixel reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation>Leicht schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation>Stark schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation>Intensiv schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation>Leicht glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation>Stark glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation>Intensiv glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation>Roter Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation>Grüner Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation>Blauer Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation>Cross Color 1</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation>Cross Color 2</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation>Cross Color 3</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation>Stark komprimiert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation>Hoher kontrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation>Sehr hell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation>Sehr dunkel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation>Spitzlichter reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation>Spitzlichter stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation>Schatten aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation>Schatten stark aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation>Stark normalisieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation>Details erhöhen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation>Details stark erhöhen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation>Details reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation>Details stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation>Mikrodetails verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation>Intensive Mikrodetails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation>Mikrodetails reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation>Mikrodetails stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation>Rotfilter (gering)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation>Rotfilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation>Orangefilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation>Orange-Gelbfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation>Gelbfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation>Gelb-Grünfilter (leicht)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation>Gelb-Grünfilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation>Grünfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation>Türkisfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation>Blaufilter (leicht)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation>Blaufilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation>Farbe etwas verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation>Farbe deutlich verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation>Farbe etwas reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation>Farbe deutlich reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation>Sommerlich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation>Winterlich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation>CA leicht reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation>CA stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation>Beugung Magenta-Grün</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation>Beugung Gelb-Blau</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation>Beugung Cyan-Rot</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation>Organisch</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation>Intensives Grün</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation>Intensives Himmelblau</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation>Tiefes Rot</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation>Warme Farbtöne</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation>Frische Farbtöne</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation>Randlicht aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation>Randlicht stark aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation>Randlicht abdunkeln</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation>Randlicht stark abdunkeln</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation>Leichte Tonnenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation>Starke Tonnenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation>Leichte Kissenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation>Starke Kissenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation>Bildbereich um 10% verkleinern</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation>Bildbereich um 20% verkleinern</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation>10% breiter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation>10% schmaler</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation>Nach hinten kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation>Nach vorne kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation>Nach links kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation>Nach rechts kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation>Dunst leicht reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation>Dunst stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation>Dunst intensiv reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation>Schwacher Polfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation>Starker Polfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation>Altes Foto</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation>Sehr altes Foto</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation>Leuchtend</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation>Intensiv leuchtend</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation>Sehr weich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation>Schwacher ND Verlaufsfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation>Starker ND Verlaufsfilter</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger im Vorschaubild als Rot, Grün und Blau.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger im Vorschaubild als Farbton, Sättigung und Helligkeit.</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Aufnahmedaten</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Blende des Masterbilds.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Belichtungszeit des Masterbilds.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Brennweite des Masterbilds.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO-Empfindlichkeit des Masterbilds.</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Auflösung: %1x%2 Pixel (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Entwickelt alle Bilder der Belichtungsreihe mit diesen Einstellungen und fügt die Reihe neu zusammen.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne die Belichtungsreihe zu ändern.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Vorschaumodus: Die Vorschau entwickelt die verkleinerten Vorschaubilder statt der Bilder in voller Größe (schneller).</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung des Vorschaubilds.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit der Vorschauanzeige; ändert nur die Ansicht, nicht die Entwicklung.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Neues eigenes Profil mit den Standardwerten anlegen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Neues eigenes Profil mit den aktuellen Einstellungen anlegen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Alle Einstellungen auf die Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Einstellungen auf die gespeicherten Werte des gewählten Profils zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kamera- und eigene Profile. Rechtsklick auf einen Eintrag: auswählen, umbenennen oder löschen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Aktuelle Einstellungen im gewählten Profil speichern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Das Kameraprofil der geladenen Reihe wählen.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:
%1</source>
        <translation>Das Profil konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Soll das Profil wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Es können keine weiteren eigenen Profile hinzugefügt werden.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Eigenes Profil hinzufügen</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mein Profil</translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation>Bildbereiche schützen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Bereichsschutz auf die Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>Bildbereich, den die Entwicklung schont oder auf den sie sich beschränkt.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Geschützten Bereich im Vorschaubild anzeigen.</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <translation>Weichheit der Schutzmaske.</translation>
    </message>
    <message>
        <source>Bereichsschutz: Einstellungen zurücksetzen</source>
        <translation>Bereichsschutz: Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Horizont ziehen: Eine Linie entlang einer Kante im Bild, die waagerecht oder senkrecht sein soll, stellt die Drehung ein.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Winkelanzeige beim Ziehen des Horizonts ein- oder ausblenden.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Zeigt alle Bereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Zeigt nur den Bereich %1.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Farbtemperatur des Lichts in Kelvin: kleinere Werte machen das Bild kühler, größere wärmer.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Genauigkeit von Entrauschen und Schärfen: höhere Werte rechnen länger.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Entfernt Helligkeitsrauschen.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Entfernt Farbrauschen.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entfernt großflächige Farbwolken in gleichmäßigen Flächen.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Vermindert Streifen des Bildsensors.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Glättet feine Strukturen.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entfernt einzelne helle Pixel des Sensors.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Schärft Kanten und feine Details.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Verschiebt alle Farben zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Verschiebt alle Farben zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Verschiebt alle Farben zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Dunkelt die hellen Töne ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Verschiebt die hellen Töne zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Verschiebt die hellen Töne zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Verschiebt die hellen Töne zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Dunkelt die dunklen Töne ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Verschiebt die dunklen Töne zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Verschiebt die dunklen Töne zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Verschiebt die dunklen Töne zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Korrigiert die Belichtung in ganzen Blendenstufen.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV Feinheit</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Korrigiert die Belichtung fein um bis zu eine Blendenstufe.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Verleiht dem Bild mehr Brillanz.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Dunkelt die Mitteltöne ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Passt die Helligkeit dem Bildinhalt an.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Senkt oder erhöht den Kontrast.</translation>
    </message>
    <message>
        <source>Tiefe Schatten</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <translation>Dunkelt die tiefsten Schatten ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Dunkelt die Schatten ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Führt die dunkelsten Töne an Schwarz heran.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Führt die hellsten Töne an Weiß heran.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Dunkelt die Lichter ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Spitzlichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <translation>Dunkelt die hellsten Spitzlichter ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Ändert den Kontrast mit weichen Übergängen.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Töne unter diesem Wert werden schwarz.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Töne über diesem Wert werden weiß.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Verstärkt oder mildert den lokalen Kontrast.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Klarheit in den Schatten.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Klarheit in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Klarheit in den Lichtern.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Verstärkt oder mildert die feinsten Details.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Mikrodetails in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Mikrodetails in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Mikrodetails in den Lichtern.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Macht Details weicher oder betont weiche Strukturen.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Korrigiert Magenta-Grün-Farbsäume.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Korrigiert Gelb-Blau-Farbsäume.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Korrigiert Cyan-Rot-Farbsäume.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Entfernt Farbsäume an kontrastreichen Kanten.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Senkt oder erhöht die Farbigkeit.</translation>
    </message>
    <message>
        <source>Farbdynamik adaptiv</source>
        <translation>Farbdynamik adaptiv</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <translation>Ändert schwache Farben stärker als kräftige.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Sättigung aller Farben.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Farbigkeit der Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Farbigkeit der Lichter.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Verleiht den Farben einen Pastell-Look.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Bleichauslassung: entsättigt und verstärkt den Kontrast.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Hellt den Rotkanal auf.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Hellt den Grünkanal auf.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Hellt den Blaukanal auf.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Farbwinkel</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Dreht alle Farbtöne.</translation>
    </message>
    <message>
        <source>Farbwinkel (RYB)</source>
        <translation>Farbwinkel (RYB)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <translation>Dreht alle Farbtöne auf dem Rot-Gelb-Blau-Farbkreis.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Sättigung der Rottöne.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Sättigung der Orangetöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Sättigung der Gelbtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Sättigung der Grüntöne.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Sättigung der Himmelblautöne.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Sättigung der Königsblautöne.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Sättigung der Violetttöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Sättigung der Magentatöne.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Dunkelt die Bildecken ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Korrigiert tonnen- oder kissenförmige Verzeichnung des Objektivs.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Dreht das Bild, in Bogenminuten.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Kippt das Bild nach vorn oder hinten.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Schwenkt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Korrigiert stürzende Linien zwischen links und rechts.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Korrigiert stürzende Linien zwischen oben und unten.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Streckt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Streckt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Macht das Bild schmaler oder breiter.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verschiebt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verschiebt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Dunst &amp; Nebel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Entfernt Dunst und Nebel.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Holt Zeichnung in ausgefressenen Spitzlichtern zurück.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Streulicht reduzieren</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Vermindert das Streulicht des Objektivs.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Vertieft den Himmel und vermindert Spiegelungen wie ein Polfilter.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gauss-Blur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Fügt hellen Bereichen eine leuchtende Aura hinzu.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tönt das Bild in Sepia.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Fügt Filmkorn hinzu.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Lässt das Bild alt aussehen.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Verlauf oben</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Verlaufsfilter von oben.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Verlauf unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Verlaufsfilter von unten.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Verlauf links</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Verlaufsfilter von links.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Verlauf rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Verlaufsfilter von rechts.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Stärke dieses Farbkanals für den Weißabgleich (255: unverändert).</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>ScalePresetNone</source>
        <translation>Keine Skalierung</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>1/2 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>1/4 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>1/9 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>1/16 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>1/25 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>1/100 der Fläche</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook (1200 px breit)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook (820 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr (2048 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr (1600 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram (1080 px breit)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram (600 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn (1536 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn (974 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn (646 px breit)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn (550 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest (1000 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest (600 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter (600 px breit)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter (1024 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter (400 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing (1280 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing (984 px breit)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube (2560 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube (800 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Monitor (3840 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Monitor (2560 px breit)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Monitor (1920 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Monitor (1600 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Monitor (1280 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Monitor (1024 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Monitor (800 px breit)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Monitor (640 px breit)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Monitor (2160 px hoch)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Monitor (1440 px hoch)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Monitor (1200 px hoch)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Monitor (1080 px hoch)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Monitor (1024 px hoch)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Monitor (768 px hoch)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Monitor (600 px hoch)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Monitor (480 px hoch)</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 Megapixel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Speichert das Bild in der oben gewählten Größe.</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Zurück zum Zuschneidefenster, ohne zu speichern.</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Skalieren und Speichern</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Größenvorgaben</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Wählen Sie eine vorgegebene Ausgabegröße. Angeboten werden nur Größen, die kleiner als der Ausschnitt sind; das Bild wird nie vergrößert.</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Größe selbst festlegen</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Skaliert den Ausschnitt auf diesen Prozentsatz seiner Größe (1 bis 100 %).</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Breite des gespeicherten Bildes in Pixeln, höchstens die Breite des Ausschnitts; die Höhe folgt im gleichen Verhältnis.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Höhe des gespeicherten Bildes in Pixeln, höchstens die Höhe des Ausschnitts; die Breite folgt im gleichen Verhältnis.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Zwischen fließendem und gestuftem Farbkreis umschalten</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Farbkreis ohne Auswahl schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Das ganze Bild mit dem sichtbaren Ausschnitt; Klicken oder Ziehen verschiebt den Ausschnitt, das Mausrad zoomt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Bild in Originalgröße (1:1) anzeigen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Vergrößerung des Bildes</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Sättigung erhöhen</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Sättigung verringern</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Originalfarbe</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Details abschwächen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Rote Augen entfernen</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Hautglättung</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Effekt einblenden</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_skyblue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>mask_colorfilter_magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masken für Standardeffekte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masken für eingefügte Bilder</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masken für Texturen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Tiefenmaske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masken für Farbfilter</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masken zum Einfärben</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation>Nur diese Maske aktivieren</translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation>Alle belegten Masken aktivieren</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>An das Ende</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Einfärbung %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Maske wählen; Rechtsklick für Reihenfolge, Namen und Aktivierung</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Maske umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben Sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Letzte Änderung der Maske zurücknehmen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Zurückgenommene Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Maske leicht glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Maske stark glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Very Strong</source>
        <translation>Maske sehr stark glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Maske umkehren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Maske leeren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Maske leicht verkleinern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Maske stark verkleinern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Maske leicht vergrößern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Maske stark vergrößern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Decrease</source>
        <translation>Maske abschwächen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Increase</source>
        <translation>Maske verstärken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Maske kopieren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Kopierte Maske einfügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Kopierte Maske mit dem Maximum einfügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Kopierte Maske mit dem Minimum einfügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Kopierte Maske abziehen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Add Gradient</source>
        <translation>Verlauf zur Maske hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Maske als Bild speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Maske aus einem Bild laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Maske ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Maske mit allen Einstellungen löschen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Stärke der Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Ebenenmodus der Maske</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Intelligenter Modus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Standard Smart Mode</source>
        <translation>Effekt passt sich dem Bildinhalt an</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Einstellungen der Maske zurücksetzen</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske löschen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Größe horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Breite der Textur</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Größe vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Höhe der Textur</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Perspektive horizontal</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Horizontale Perspektive der Textur</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Perspektive vertikal</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Vertikale Perspektive der Textur</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Versatz horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Textur waagerecht verschieben</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Versatz vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Textur senkrecht verschieben</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Kontrast der Textur</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Rotanteil der Textur</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Grünanteil der Textur</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Blauanteil der Textur</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Farben aus Textur oder Bild</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Glanzlichter der Textur</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie stark die Bildstruktur durchscheint</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Waagerechte Verzerrung der Textur</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Senkrechte Verzerrung der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Quality</source>
        <translation>Qualität der Textur</translation>
    </message>
    <message>
        <source>Texture quality %1</source>
        <translation>Texturqualität %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Horizontale Perspektive im Bild wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Hilfslinien beim Wählen der horizontalen Perspektive</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Vertikale Perspektive im Bild wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Hilfslinien beim Wählen der vertikalen Perspektive</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Seitenverhältnis des Composingbildes</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Größe des Composingbildes</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Horizontal verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Composingbild nach links oder rechts verschieben</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Vertikal verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Composingbild nach oben oder unten verschieben</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des Composingbildes</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Kontrast des Composingbildes</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>bunt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Farbsättigung des Composingbildes</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kuehl</source>
        <translation>kühl</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Color Temperatur</source>
        <translation>Farbtemperatur des Composingbildes</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Spitzlichter</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceLight</source>
        <translation>Helligkeit der Spitzlichter</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceShadow</source>
        <translation>Helligkeit der Schatten</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceRed</source>
        <translation>Farbbalance Cyan/Rot</translation>
    </message>
    <message>
        <source>Magenta/Gruen</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gruen</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceGrn</source>
        <translation>Farbbalance Magenta/Grün</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceBlu</source>
        <translation>Farbbalance Gelb/Blau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Klicken, um ein Foto für diese Composingmaske zu laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Composingbild kacheln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Seitenverhältnis automatisch beibehalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Composingbild horizontal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Composingbild vertikal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Save</source>
        <translation>Composingbild als Datei speichern</translation>
    </message>
    <message>
        <source>Composingbild laden</source>
        <translation>Composingbild laden</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; konnte nicht geladen werden.</source>
        <translation>Das Bild &quot;%1&quot; konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Maske laden</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Deckkraft, mit der die gewählte Maske über dem Bild angezeigt wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Farbe, in der die gewählte Maske angezeigt wird</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Lokale Anpassungen schließen und übernehmen</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Malen: Maske bis zur vollen Stärke aufbauen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Malen: Maske bis zur Deckkraft aufbauen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Radieren: Maske bis auf null abtragen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Radieren: Maske bis zur Deckkraft abtragen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Maske unter dem Pinsel glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Auswahl: Maske aus Farbe, Helligkeit oder Detail an einer Stelle erzeugen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Füllen: Maske von einer Stelle aus fluten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pinsel wächst entlang ähnlicher Pixel (Regionenwachstum)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinsel endet an Kanten entlang seiner Strahlen (Strahlverfolgung)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Auswahl nach Farbe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Auswahl nach Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Detail</source>
        <translation>Auswahl nach Detail</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Wie weit Farben von der gewählten abweichen dürfen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Deckkraft des Pinsels</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Wie stark der Pinsel an Kanten endet</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Weichheit des Pinselrands</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Brush Settings</source>
        <translation>Pinsel dieser Maske speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Brush Settings</source>
        <translation>Pinsel in diese Maske laden</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation>Meine Pinsel Einstellungen</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation>Pinsel Einstellungen speichern</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation>Pinsel Einstellungen</translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation>Pinsel Einstellungen (*.%1)</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen einladen</source>
        <translation>Pinsel Einstellungen einladen</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Texturen nicht verfügbar</source>
        <translation>Texturen nicht verfügbar</translation>
    </message>
    <message>
        <source>Diese Texturdateien konnten nicht gelesen werden; ihre Plätze bleiben leer:</source>
        <translation>Diese Texturdateien konnten nicht gelesen werden; ihre Plätze bleiben leer:</translation>
    </message>
    <message>
        <source>Textur einladen</source>
        <translation>Textur einladen</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht eingeladen werden.</source>
        <translation>Das Bild konnte nicht eingeladen werden.</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Textur löschen</translation>
    </message>
    <message>
        <source>Soll die Textur wirklich gelöscht werden?</source>
        <translation>Soll die Textur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Die Datei ist unvollständig oder beschädigt: ihre Länge passt nicht zu Texturen von 1024 x 1024 Pixeln.</source>
        <translation>Die Datei ist unvollständig oder beschädigt: ihre Länge passt nicht zu Texturen von 1024 x 1024 Pixeln.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank: sie nennt mehr als 64 oder weniger als 0 Texturen.</source>
        <translation>Die Datei ist keine Texturdatenbank: sie nennt mehr als 64 oder weniger als 0 Texturen.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank: ihr Inhaltsverzeichnis ist ungültig.</source>
        <translation>Die Datei ist keine Texturdatenbank: ihr Inhaltsverzeichnis ist ungültig.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden.</source>
        <translation>Eine Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht verarbeitet werden.</source>
        <translation>Die Datei konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank &quot;%1&quot; wurde nicht eingeladen.</source>
        <translation>Die Texturdatenbank &quot;%1&quot; wurde nicht eingeladen.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Die Texturdatenbank &quot;%1&quot; wurde nicht gespeichert.</source>
        <translation>Die Texturdatenbank &quot;%1&quot; wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Texturdatenbank erzeugen</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Soll die Texturdatenbank wirklich erzeugt werden?</translation>
    </message>
    <message>
        <source>Es gibt noch keine lesbare Textur, aus der neue erzeugt werden könnten.</source>
        <translation>Es gibt noch keine lesbare Textur, aus der neue erzeugt werden könnten.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Zeigt die Befehle für die ganze Texturdatenbank: laden, speichern, zurücksetzen und erzeugen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Lädt eine Texturdatenbank-Datei (.tdb); sie ersetzt alle 64 Texturen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Speichert alle Texturen als eine Texturdatenbank-Datei (.tdb).</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Löscht alle eigenen Texturen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Füllt die leeren Plätze mit Texturen, die aus den vorhandenen gemischt werden. Die Plätze, die gefüllt würden, werden blass, solange der Mauszeiger hier ruht.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Schließt die Texturauswahl und behält die zuvor gewählte Textur.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Zeigt die Befehle für diese Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Verbirgt die Befehle für diese Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Lädt ein Bild in diesen Texturplatz.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Speichert diese Textur als Bilddatei.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Löscht diese Textur.</translation>
    </message>
</context>
<context>
    <name>CSePa_Thumbnail</name>
    <message>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Sequenz-Player schließen</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Benachbarte Bilder überblenden (aus: das nähere Bild wird ganz gezeigt)</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Wie stark die Gewichte der Zusammenführung die Bilder abdunkeln oder aufhellen</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Lokale Anpassungen</translation>
    </message>
    <message>
        <source>Selective Painter</source>
        <translation>Selective Painter</translation>
    </message>
    <message>
        <source>Die Daten des Selective Painters konnten nicht gespeichert werden; die zuvor gespeicherten Daten bleiben erhalten.</source>
        <translation>Die Daten des Selective Painters konnten nicht gespeichert werden; die zuvor gespeicherten Daten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Einige Masken oder Bilder des Selective Painters konnten nicht vollständig gelesen werden; was fehlt, bleibt leer.</source>
        <translation>Einige Masken oder Bilder des Selective Painters konnten nicht vollständig gelesen werden; was fehlt, bleibt leer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Datenordner des Projekts fehlt</source>
        <translation>Der Datenordner des Projekts fehlt</translation>
    </message>
    <message>
        <source>Der Ordner konnte nicht angelegt werden</source>
        <translation>Der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Der neue Ordner konnte nicht an seine Stelle gebracht werden</source>
        <translation>Der neue Ordner konnte nicht an seine Stelle gebracht werden</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequenz-Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Ping-Pong: spielt abwechselnd vorwärts und rückwärts</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts: spielt vom ersten bis zum letzten Bild und beginnt dann von vorn</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts: spielt vom letzten bis zum ersten Bild und beginnt dann von vorn</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Sequenz abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Abspielgeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnelle Suche</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gute Suche</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Sehr gute Suche</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Weiträumige Suche</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Sehr weiträumige Suche</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Sensorflecken und Kratzer entfernen</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Allgemeine Elemente</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der großen Ansicht. Der Rahmen in der Übersicht zeigt den sichtbaren Ausschnitt; in der Übersicht ziehen, um ihn zu verschieben.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variationsansicht: zeigt örtliche Helligkeitsänderungen als Graubild, in dem Sensorflecken und Kratzer hervortreten.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Variationsansicht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Bild mit oder ohne die Korrekturen anzeigen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Die Quellkreise aller Korrekturen anzeigen, nicht nur den der ausgewählten.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Wie gründlich die beste Quelle gesucht wird. Weiträumigere Suchen dauern länger; bestehende Korrekturen behalten ihre Quelle, bis sie neu gesucht werden.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Neue Korrektur setzen: auf die zu reparierende Stelle klicken. Die beste Quelle wird automatisch gesucht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Die Quellen aller Korrekturen mit der aktuellen Suchqualität neu suchen (von Hand gesetzte Quellen bleiben).</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Alle Korrekturen löschen.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur; ihre Quelle wird neu gesucht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Die beste Quelle für die ausgewählte Korrektur wieder automatisch suchen (nachdem ihre Quelle von Hand gesetzt wurde).</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Die ausgewählte Korrektur löschen.</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Datenaustausch</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Alle Korrekturen in einer Datei speichern, um sie auf andere Bilder anzuwenden.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Korrekturen aus einer Datei laden; sie ersetzen die bestehenden.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fenster schließen und die Korrekturen auf das Ergebnis anwenden.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Korrekturen speichern</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>Meine Korrekturen</translation>
    </message>
    <message>
        <source>Die Korrekturen konnten nicht nach &quot;%1&quot; geschrieben werden.</source>
        <translation>Die Korrekturen konnten nicht nach &quot;%1&quot; geschrieben werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Korrekturen laden</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Korrekturen wirklich überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>CSuRe_Image</name>
    <message>
        <source>Kein Bild zum Vergleichen</source>
        <translation>Kein Bild zum Vergleichen</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Processed Image FAMILY_HDR</source>
        <translation>Bearbeitetes Bild</translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_HDR</source>
        <translation>Originalbild</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Vergleichsansicht schließen, ohne zu übernehmen</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Vergleichsansicht schließen</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: links das Original, rechts das bearbeitete Bild</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: links das bearbeitete Bild, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das Original, rechts das bearbeitete Bild</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das bearbeitete Bild, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht über das ganze Bild: Klicken oder Ziehen darin verschiebt die Ansicht</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe: vergrößert beide Bilder um den Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Vergrößerung der Lupe</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>Vergrößerung 2×</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>Vergrößerung 3×</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>Vergrößerung 4×</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>Vergrößerung 5×</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>Vergrößerung 6×</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>Vergrößerung 7×</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>Vergrößerung 8×</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>Vergrößerung 9×</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>Vergrößerung 10×</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe mittig unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Quell Farbton</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Ziel Farbton</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Der Farbton in der Mitte des gewählten Farbbereichs.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Der Farbton, den die gewählten Farben erhalten.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Quell Sättigung</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Ziel Sättigung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Die Sättigung in der Mitte des gewählten Farbbereichs.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Die Sättigung, die die gewählten Farben erhalten.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Quell Belichtung</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Ziel Belichtung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Die Helligkeit, ab der Farben gewählt werden.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Die Helligkeit, die die gewählten Farben erhalten.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Ebene hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Fügt eine neue Farbebene hinzu (höchstens zehn).</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Ebenen speichern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Speichert alle Ebenen in einer Ebenen-Datei.</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Ebenen laden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Lädt Ebenen aus einer Ebenen-Datei und ersetzt die bestehenden.</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Layer speichern</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Meine Layer</translation>
    </message>
    <message>
        <source>Die Layer-Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Die Layer-Datei &quot;%1&quot; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Layer laden</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Layer wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Layer einladen</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Ebenen (*.%1)</translation>
    </message>
    <message>
        <source>Die Layer-Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>Die Layer-Datei &quot;%1&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Layer löschen</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Soll dieser Layer wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Öffnet oder schließt die Einstellungen dieser Ebene.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Schaltet die Ebene ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Die zu ändernde Farbe mit der Pipette im Bild wählen (Esc bricht ab).</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Die neue Farbe aus dem Farbkreis wählen (Esc bricht ab).</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Löscht diese Ebene.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Verschiebt die Ebene nach oben.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Verschiebt die Ebene nach unten.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Kehrt die Auswahl um: alle anderen Farben werden geändert.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Kopiert die Einstellungen dieser Ebene.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Ersetzt die Einstellungen dieser Ebene durch die kopierten.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Zeigt im Bild, welche Bereiche diese Ebene ändert.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Speichert die geänderten Bereiche als Maske.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameterbereich</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Der gewählte Farbbereich im Farbkreis; seine Grenzen lassen sich ziehen.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Quell Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Zeigt oder verbirgt die Regler der Quellfarbe.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Quell Weichheit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Wie weich der Übergang am Rand des Farbbereichs ist.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Ziel Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Übernimmt die Quellfarbe als Zielfarbe.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Ziel Sättigungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Kontrast der Sättigung in den geänderten Bereichen.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Ziel Belichtungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Kontrast der Helligkeit in den geänderten Bereichen.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Setzt die Farbeinstellungen dieser Ebene zurück.</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Layer kopieren</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Quell Farbe kopieren</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>Einstellungen der Bildanzeige des Farbmoduls.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Berechnet das Bild schon während des Ziehens im Farbkreis neu.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Farbe, in der die geänderten Bereiche gezeigt werden.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Nicht wählbare Bereiche weiß statt schwarz abdecken.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>Histogramm des Ergebnisses und die Farbe unter dem Mauszeiger.</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Rot, Grün und Blau der Farbe unter dem Mauszeiger.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbton, Sättigung und Helligkeit der Farbe unter dem Mauszeiger.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Schließt das Farbmodul.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Vergrößerung der Bildanzeige.</translation>
    </message>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation>Übersicht des Bildes mit dem sichtbaren Ausschnitt; Klicken oder Ziehen verschiebt ihn, das Mausrad zoomt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Zeigt das Bild in Originalgröße (ein Bildpunkt je Bildschirmpunkt).</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>HDR-Fotografie: Belichtungsreihen ausrichten, zusammenführen, tonemappen und nachbearbeiten.</source>
        <translation>HDR-Fotografie: Belichtungsreihen ausrichten, zusammenführen, tonemappen und nachbearbeiten.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an und beendet das Programm.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Zeigt die Programmversion an und beendet das Programm.</source>
        <translation>Zeigt die Programmversion an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Öffnet die RAW-Entwicklung beim Laden der Bilder.</source>
        <translation>Öffnet die RAW-Entwicklung beim Laden der Bilder.</translation>
    </message>
    <message>
        <source>Speichert nur die Sprache (-Lang_DE, -Lang_EN, -Lang_FR) und beendet das Programm.</source>
        <translation>Speichert nur die Sprache (-Lang_DE, -Lang_EN, -Lang_FR) und beendet das Programm.</translation>
    </message>
    <message>
        <source>Bilder einer Belichtungsreihe, ein einzelnes Bild, eine Projektdatei oder eine Übergabedatei.</source>
        <translation>Bilder einer Belichtungsreihe, ein einzelnes Bild, eine Projektdatei oder eine Übergabedatei.</translation>
    </message>
</context>
<context>
    <name>FilmTypes</name>
    <message>
        <source>kein Fotofilm</source>
        <translation>kein Fotofilm</translation>
    </message>
    <message>
        <source>Farbnegativ warm</source>
        <translation>Farbnegativ warm</translation>
    </message>
    <message>
        <source>Farbnegativ neutral</source>
        <translation>Farbnegativ neutral</translation>
    </message>
    <message>
        <source>Farbnegativ kühl</source>
        <translation>Farbnegativ kühl</translation>
    </message>
    <message>
        <source>Porträtnegativ sanft</source>
        <translation>Porträtnegativ sanft</translation>
    </message>
    <message>
        <source>Hochempfindlicher Farbfilm</source>
        <translation>Hochempfindlicher Farbfilm</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Diafilm brillant</translation>
    </message>
    <message>
        <source>Diafilm gedämpft</source>
        <translation>Diafilm gedämpft</translation>
    </message>
    <message>
        <source>Diafilm Landschaft</source>
        <translation>Diafilm Landschaft</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Schwarzweiß klassisch</translation>
    </message>
    <message>
        <source>Schwarzweiß hart</source>
        <translation>Schwarzweiß hart</translation>
    </message>
    <message>
        <source>Schwarzweiß weich</source>
        <translation>Schwarzweiß weich</translation>
    </message>
    <message>
        <source>Infrarot Schwarzweiß</source>
        <translation>Infrarot Schwarzweiß</translation>
    </message>
    <message>
        <source>Sepia getönt</source>
        <translation>Sepia getönt</translation>
    </message>
    <message>
        <source>Selen getönt</source>
        <translation>Selen getönt</translation>
    </message>
    <message>
        <source>Infrarot Farbe</source>
        <translation>Infrarot Farbe</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Crossentwicklung</translation>
    </message>
    <message>
        <source>Verblasster Abzug</source>
        <translation>Verblasster Abzug</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Sofortbild</translation>
    </message>
    <message>
        <source>Kinofilm Orange und Blaugrün</source>
        <translation>Kinofilm Orange und Blaugrün</translation>
    </message>
    <message>
        <source>Vergilbter Farbabzug</source>
        <translation>Vergilbter Farbabzug</translation>
    </message>
    <message>
        <source>Weicher Traumfilm</source>
        <translation>Weicher Traumfilm</translation>
    </message>
</context>
<context>
    <name>GUI::BrowserPages</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Internetseite</source>
        <translation>Internetseite</translation>
    </message>
    <message>
        <source>Die Internetseite %1 konnte nicht geöffnet werden: kein Browser ist eingerichtet oder die Adresse ist ungültig.</source>
        <translation>Die Internetseite %1 konnte nicht geöffnet werden: kein Browser ist eingerichtet oder die Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>des Herstellers</source>
        <translation>des Herstellers</translation>
    </message>
    <message>
        <source>Im Browser öffnen</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Die Seite wurde als %1 gespeichert, kann aber nicht angezeigt werden: kein Browser ist eingerichtet.</source>
        <translation>Die Seite wurde als %1 gespeichert, kann aber nicht angezeigt werden: kein Browser ist eingerichtet.</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht als %1 gespeichert werden.</source>
        <translation>Die Seite konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden: kein Programm ist dafür eingerichtet.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: kein Programm ist dafür eingerichtet.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden: sie ist nicht vorhanden.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: sie ist nicht vorhanden.</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Text löschen</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>RUVAZOD About copyright text &amp; links</source>
        <translation>&lt;p&gt;Copyright © 2026 Brightmoor. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;https://CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste RUVAZOD</source>
        <translation>&lt;p&gt;Lumivane 10 verwendet:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, The Qt Company&lt;/li&gt;&lt;li&gt;FreeImage, das FreeImage-Projekt&lt;/li&gt;&lt;li&gt;OpenCL, Khronos Group; PoCL, das Portable-Computing-Language-Projekt&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Dank an alle Fotografen, die das Programm getestet haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License Version 3.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License Version 1.0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenCL ICD Loader&lt;/b&gt;: Apache License 2.0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;zlib&lt;/b&gt;: zlib-Lizenz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Taste [Entf] zum Entfernen einer Variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Lässt die markierten Varianten verschwinden, die übrigen füllen das Raster</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Zeigt wieder alle Varianten in der ganzen Ansicht</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser ohne Auswahl</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Gefundene Belichtungsreihe. Das Häkchen nimmt sie in die Stapelverarbeitung auf; ein Rechtsklick bearbeitet die Reihe und ihre Bilder.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Gefundene Belichtungsreihe. Klicken Sie Bilder an, um sie auszuwählen; ein Doppelklick auf die Vorschau öffnet die Reihe als Projekt.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Belichtungsreihe deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Belichtungsreihe entfernen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>HDR Berechnung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post Processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätze Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>kein Ergebnis</source>
        <translation>kein Ergebnis</translation>
    </message>
    <message>
        <source>die Nachbearbeitung lieferte kein Bild</source>
        <translation>die Nachbearbeitung lieferte kein Bild</translation>
    </message>
    <message>
        <source>Übersprungen: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>nicht in die Belichtungsreihe übernommen</source>
        <translation>nicht in die Belichtungsreihe übernommen</translation>
    </message>
</context>
<context>
    <name>HDRBatchRunReport</name>
    <message>
        <source>... und %1 weitere</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen</source>
        <translation>Stapelverarbeitung abgebrochen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgeschlossen</source>
        <translation>Stapelverarbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>Es wurde keine Datei geschrieben.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Geschrieben nach %1 (%2):</source>
        <translation>Geschrieben nach %1 (%2):</translation>
    </message>
    <message>
        <source>Nicht gespeicherte Belichtungsreihen (%1):</source>
        <translation>Nicht gespeicherte Belichtungsreihen (%1):</translation>
    </message>
    <message>
        <source>Übersprungene Dateien (%1):</source>
        <translation>Übersprungene Dateien (%1):</translation>
    </message>
    <message>
        <source>Ersetzt oder nicht angewendet (%1):</source>
        <translation>Ersetzt oder nicht angewendet (%1):</translation>
    </message>
    <message>
        <source>Nach dem Abbruch nicht berechnete Belichtungsreihen: %1</source>
        <translation>Nach dem Abbruch nicht berechnete Belichtungsreihen: %1</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Belichtungsreihen-Browser</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Den Ordner mit den Fotos auswählen.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Wählen, wie die Bilder zu Belichtungsreihen zusammengefasst werden.</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Unterordner des Quellordners durchsuchen.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Den Ordner auswählen, in dem die Ergebnisse gespeichert werden.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Dateiformat der Ergebnisse wählen.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Dateifilter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Nur Dateien dieses Typs laden.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Textfilter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Nur Dateien laden, deren Name diesen Text enthält; mit / am Anfang muss der Name damit beginnen. Mit der Eingabetaste anwenden.</translation>
    </message>
    <message>
        <source>Bildgroesse:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>tooltip Größenfilter wählen</source>
        <translation>Nur Bilder dieser Größe laden.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>Vorbereitung:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Öffnet die RAW-Entwicklung und die Importeinstellungen, mit denen jede Reihe vorbereitet wird.</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR-Vorgabe:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Die HDR-Voreinstellung, mit der jede Reihe zusammengefügt wird.</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Die Nachbearbeitungs-Voreinstellung, mit der jede zusammengefügte Reihe fertiggestellt wird.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Linken und rechten Bildrand als verbunden behandeln, für 360-Grad-Panoramen.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Den Optimierer Rauschminderung, Tonwerte, Kontrast, Farbe und Schärfe jedes Ergebnisses einstellen lassen.</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Die im Quellordner gefundenen Belichtungsreihen. Rechtsklick auf eine Reihe oder ein Bild für mehr.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>1-Bild-Reihen entfernen</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>1-Bild Reihen entfernen</translation>
    </message>
    <message>
        <source>Button selektierte einladen</source>
        <translation>Ausgewählte Bilder laden</translation>
    </message>
    <message>
        <source>Selektierte Bilder einladen</source>
        <translation>Selektierte Bilder einladen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Stapelverarbeitung auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Stapelverarbeitung abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung starten</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Browser beenden</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellpfad auswählen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Kamera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR-Formate</translation>
    </message>
    <message>
        <source>Sizefilter: alle Groessen</source>
        <translation>alle Größen</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 1 Megapixel</source>
        <translation>kleiner als 1 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5 Megapixel</source>
        <translation>kleiner als 5 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10 Megapixel</source>
        <translation>kleiner als 10 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 25 Megapixel</source>
        <translation>kleiner als 25 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50 Megapixel</source>
        <translation>kleiner als 50 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100 Megapixel</source>
        <translation>kleiner als 100 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 1 Megapixel</source>
        <translation>ab 1 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5 Megapixel</source>
        <translation>ab 5 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10 Megapixel</source>
        <translation>ab 10 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 25 Megapixel</source>
        <translation>ab 25 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50 Megapixel</source>
        <translation>ab 50 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100 Megapixel</source>
        <translation>ab 100 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (breiter als hoch)</source>
        <translation>Querformat (breiter als hoch)</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (2:1 oder breiter)</source>
        <translation>Querformat (2:1 oder breiter)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (hoeher als breit)</source>
        <translation>Hochformat (höher als breit)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (1:2 oder hoeher)</source>
        <translation>Hochformat (1:2 oder höher)</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5cm bei 300dpi</source>
        <translation>kürzere Seite unter 5 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10cm bei 300dpi</source>
        <translation>kürzere Seite unter 10 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 20cm bei 300dpi</source>
        <translation>kürzere Seite unter 20 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 30cm bei 300dpi</source>
        <translation>kürzere Seite unter 30 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 40cm bei 300dpi</source>
        <translation>kürzere Seite unter 40 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50cm bei 300dpi</source>
        <translation>kürzere Seite unter 50 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 60cm bei 300dpi</source>
        <translation>kürzere Seite unter 60 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 80cm bei 300dpi</source>
        <translation>kürzere Seite unter 80 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100cm bei 300dpi</source>
        <translation>kürzere Seite unter 100 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5cm bei 300dpi</source>
        <translation>kürzere Seite ab 5 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10cm bei 300dpi</source>
        <translation>kürzere Seite ab 10 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 20cm bei 300dpi</source>
        <translation>kürzere Seite ab 20 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 30cm bei 300dpi</source>
        <translation>kürzere Seite ab 30 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 40cm bei 300dpi</source>
        <translation>kürzere Seite ab 40 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50cm bei 300dpi</source>
        <translation>kürzere Seite ab 50 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 60cm bei 300dpi</source>
        <translation>kürzere Seite ab 60 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 80cm bei 300dpi</source>
        <translation>kürzere Seite ab 80 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100cm bei 300dpi</source>
        <translation>kürzere Seite ab 100 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>Webp 8-Bit (*.webp)</source>
        <translation>WebP 8-Bit (*.webp)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>2-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>3-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>4-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>5-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>6-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>7-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>8-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>9-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>%1-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation>Auflösung: %1 x %2 Pixel&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Previews der gefundenen Belichtungsreihen werden erzeugt...</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Belichtungsreihen-Browser&lt;/b&gt;&lt;br/&gt;Wählen Sie einen Ordner: seine Bilder werden zu Belichtungsreihen zusammengefasst und jede mit ihren Bildern und einer Vorschau des Ergebnisses gezeigt. Klicken Sie die gewünschten Bilder an und laden Sie sie mit &lt;i&gt;Selektierte Bilder einladen&lt;/i&gt;, oder öffnen Sie eine ganze Reihe über ihr Kontextmenü oder mit einem Doppelklick auf die Vorschau als Projekt.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;br/&gt;Wählen Sie einen Quellordner: seine Bilder werden zu Belichtungsreihen zusammengefasst und mit einer Vorschau des Ergebnisses gezeigt. Bearbeiten Sie die Reihen über ihr Kontextmenü, wählen Sie die HDR-Voreinstellung, die Nachbearbeitung und das Ausgabeformat, dann einen Zielordner, und drücken Sie &lt;i&gt;Starten&lt;/i&gt;. Jede aktive Reihe wird zusammengeführt, bearbeitet und gespeichert; vorhandene Dateien werden nie überschrieben.</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell- &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Bitte wählen Sie eine oder mehrere Dateien aus.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Belichtungsreihen anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Order wird nach Belichtungsreihen durchsucht...</translation>
    </message>
    <message>
        <source>Bitte gültigen Quellordner wählen...</source>
        <translation>Bitte gültigen Quellordner wählen...</translation>
    </message>
    <message>
        <source>In den Zielordner kann nicht geschrieben werden. Bitte wählen Sie einen anderen Zielordner.</source>
        <translation>In den Zielordner kann nicht geschrieben werden. Bitte wählen Sie einen anderen Zielordner.</translation>
    </message>
    <message>
        <source>Übersprungene Dateien: %1</source>
        <translation>Übersprungene Dateien: %1</translation>
    </message>
    <message>
        <source>nur %1 von %2 Bilddateien wurden gelesen</source>
        <translation>nur %1 von %2 Bilddateien wurden gelesen</translation>
    </message>
    <message>
        <source>Übersprungen, Datei nicht lesbar: %1</source>
        <translation>Übersprungen, Datei nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Übersprungen, zu wenig Arbeitsspeicher: %1</source>
        <translation>Übersprungen, zu wenig Arbeitsspeicher: %1</translation>
    </message>
    <message>
        <source>Übersprungen, zu dunkel oder zu hell: %1</source>
        <translation>Übersprungen, zu dunkel oder zu hell: %1</translation>
    </message>
    <message>
        <source>Mit der Eingabetaste wird der Ordner durchsucht.</source>
        <translation>Mit der Eingabetaste wird der Ordner durchsucht.</translation>
    </message>
    <message>
        <source>HDR-Preset „%1“ braucht eine Modelldatei; „%2“ wurde stattdessen verwendet.</source>
        <translation>HDR-Preset „%1“ braucht eine Modelldatei; „%2“ wurde stattdessen verwendet.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht: %1 Einträge</source>
        <translation>Der Quellordner wird nach Dateien durchsucht: %1 Einträge</translation>
    </message>
    <message>
        <source>Alle %1 Bilddateien wurden übersprungen.</source>
        <translation>Alle %1 Bilddateien wurden übersprungen.</translation>
    </message>
    <message>
        <source>(alle Gründe im Tooltip)</source>
        <translation>(alle Gründe im Tooltip)</translation>
    </message>
    <message>
        <source>der Decoder lieferte kein Bild</source>
        <translation>der Decoder lieferte kein Bild</translation>
    </message>
    <message>
        <source>Übersprungen, Bild zu klein: %1 hat %2 × %3 Pixel, die Stapelverarbeitung braucht mindestens %4 × %4</source>
        <translation>Übersprungen, Bild zu klein: %1 hat %2 × %3 Pixel, die Stapelverarbeitung braucht mindestens %4 × %4</translation>
    </message>
    <message>
        <source>Übersprungen, Pixelformat nicht unterstützt: %1 (%2 Bit je Pixel)</source>
        <translation>Übersprungen, Pixelformat nicht unterstützt: %1 (%2 Bit je Pixel)</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Schriftgröße des Ergebnistexts</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Textgröße: sehr groß</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Benchmark verlassen</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS-Position auf der Karte zeigen</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet die GPS-Position des Fotos auf einer Webkarte im Browser.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresetsButtons</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Masterbild Auswahlverfahren</source>
        <translation>Masterbild Auswahlverfahren</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Belichtungsreihe analysieren</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
    <message>
        <source>tooltip HDRWeightPresetsButtons Groupbox</source>
        <translation>Legt fest, wie stark jede Belichtung in das HDR-Bild eingeht.</translation>
    </message>
    <message>
        <source>tooltip Masterbild Auswahlverfahren Groupbox</source>
        <translation>Wählt, wie das Masterbild bestimmt wird, die Referenz für Ausrichtung und Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>tooltip Reset Belichtungsreihe analysieren button</source>
        <translation>Schaltet alle Bilder der Belichtungsreihe wieder ein.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihe analysieren button</source>
        <translation>Prüft die Belichtungsreihe auf unscharfe und falsch belichtete Bilder.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Dieses Bild in der Berechnung verwenden oder auslassen.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton1</source>
        <translation>Alle Belichtungen werden gleich gewichtet.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton2</source>
        <translation>Das Masterbild dominiert.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton3</source>
        <translation>Die dunklen Belichtungen dominieren.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton4</source>
        <translation>Die mittleren Belichtungen dominieren.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton5</source>
        <translation>Die hellen Belichtungen dominieren.</translation>
    </message>
    <message>
        <source>tooltip MasterMode1 AdaptivDunkel Button</source>
        <translation>Masterbild: adaptiv, dunkel</translation>
    </message>
    <message>
        <source>tooltip MasterMode2 AdaptivMittel Button</source>
        <translation>Masterbild: adaptiv, mittel</translation>
    </message>
    <message>
        <source>tooltip MasterMode3 AdaptivHell Button</source>
        <translation>Masterbild: adaptiv, hell</translation>
    </message>
    <message>
        <source>tooltip MasterMode4 AnzahlDunkel Button</source>
        <translation>Masterbild: nach Reihenfolge, dunkel</translation>
    </message>
    <message>
        <source>tooltip MasterMode5 AnzahlMittel Button</source>
        <translation>Masterbild: nach Reihenfolge, mittel</translation>
    </message>
    <message>
        <source>tooltip MasterMode6 AnzahlHell Button</source>
        <translation>Masterbild: nach Reihenfolge, hell</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Kongruenz</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminanz und Kongruenz</translation>
    </message>
    <message>
        <source>HDR WeightPreset Master dominant</source>
        <translation>Master dominant</translation>
    </message>
    <message>
        <source>HDR WeightPreset Dunkel dominant</source>
        <translation>Dunkel dominant</translation>
    </message>
    <message>
        <source>HDR WeightPreset Midtone dominant</source>
        <translation>Mitteltöne dominant</translation>
    </message>
    <message>
        <source>HDR WeightPreset Hell dominant</source>
        <translation>Hell dominant</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>synthetisches Bild hinzufügen</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Bild der Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtungskarte dieser Belichtung</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Farbe dieser Belichtung in der Gewichtungskarte</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferImage Button</source>
        <translation>Dieses Bild an den Selektiv-Pinsel übergeben</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferMask Button</source>
        <translation>Diese Gewichtungskarte als Maske an den Selektiv-Pinsel übergeben</translation>
    </message>
    <message>
        <source>Tooltip Als Master setzen</source>
        <translation>Als Masterbild verwenden</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Eine aus dem Masterbild berechnete synthetische Belichtung</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark diese Belichtung in die Berechnung eingeht</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtungswert dieses Bildes in EV</translation>
    </message>
    <message>
        <source>tooltip Belichtung des Bildes</source>
        <translation>Belichtung dieses Bildes gegenüber dem Masterbild in Lichtwerten (EV) und, wenn die Datei sie enthält, seine Belichtungszeit</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorlage auswählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Wählt diese Verlaufsvorlage</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Körnungsstil auswählen</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Welchen Körnungsstil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Ohne Körnung</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Mit Körnung</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Die Körnung ist anfangs ausgeschaltet</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Die Körnung ist anfangs eingeschaltet</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Luminanzkurve zeigen</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Rotanteil zeigen</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Grünanteil zeigen</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Blauanteil zeigen</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Kumulatives Histogramm zeigen: jede Kurve summiert alle dunkleren Werte</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %1 Bildern</source>
        <translation>Belichtungsreihe mit %1 Bildern</translation>
    </message>
    <message>
        <source>HDR aus einem Bild</source>
        <translation>HDR aus einem Bild</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle Einträge des Verlaufs endgültig löschen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Zeigt nur die Einträge, deren Bildpfade diesen Text enthalten (Groß- und Kleinschreibung gleich)</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Zeigt nur die Einträge, die in dieser Zeit hinzugekommen sind</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Zeigt die früher bearbeiteten Bilder</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Zeigt die früher gespeicherten Projekte</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Löscht alle Einträge des Verlaufs</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Lässt das Karussell von selbst durch alle Einträge schwingen</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Schließt den Verlauf, ohne einen Eintrag zu öffnen</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Stab</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Echtzeitberechnung an/aus</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>neu berechnen</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Anzeigequalität der Vorschau</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Grenzpixel anzeigen</translation>
    </message>
    <message>
        <source>Luminance Map anzeigen</source>
        <translation>Luminanzkarte anzeigen</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Zusatzfunktionen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>vertikal spiegeln</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>Align Rotate</source>
        <translation>Rotation korrigieren</translation>
    </message>
    <message>
        <source>Align Zoom</source>
        <translation>Zoom korrigieren</translation>
    </message>
    <message>
        <source>Align MikroDetail</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>Tooltip Brushtype</source>
        <translation>Pinselform</translation>
    </message>
    <message>
        <source>Brushsize</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>promille</source>
        <translation>‰</translation>
    </message>
    <message>
        <source>tooltip m_pBrushSlider</source>
        <translation>Größe des Pinsels</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Deckkraft des Pinsels</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Kein Gewicht</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Gewichtsüberblendung</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Gewicht des Pinselstrichs</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Volles Gewicht</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Orvalo&apos;-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Orvalo&apos;-Produktfamilie.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Orvalo&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der &apos;Orvalo&apos;-Produktfamilie für die Übertragung.</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Freier Stil</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Tiefenkarte wird gespeichert</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Focus-Peaking Maske speichern</source>
        <translation>Focus-Peaking Maske speichern</translation>
    </message>
    <message>
        <source>Focus Peaking Maske</source>
        <translation>Focus Peaking Maske</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Maske wird gespeichert</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation>Composingbild speichern</translation>
    </message>
    <message>
        <source>Mein Composingbild</source>
        <translation>Mein Composingbild</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Zeichenutensilien</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neue Bilddaten geladen werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Add-on installieren</source>
        <translation>Add-on installieren</translation>
    </message>
    <message>
        <source>Wollen Sie das Add-on %1 installieren?</source>
        <translation>Wollen Sie das Add-on %1 installieren?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Rahmenfarbe: Ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Rahmenfarbe: Graukarte</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Lumivane Start</source>
        <translation>Lumivane Start</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Lumivane Projektdatei</source>
        <translation>Lumivane Projektdatei</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projekte...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stile...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Schriftgröße...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Es können maximal %1 Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Die Stapelverarbeitung berechnet viele Belichtungsreihen nacheinander mit den aktuellen Einstellungen. Wählen Sie im nächsten Fenster die Quellordner und den Zielordner.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Gestapeltes Bild einladen</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Wollen Sie das gestapelte Ergebnisbild einladen?</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>gehört nicht zu diesem Projekt und wird nicht überschrieben</source>
        <translation>gehört nicht zu diesem Projekt und wird nicht überschrieben</translation>
    </message>
    <message>
        <source>Das Speichern braucht diesen Namen für seinen Arbeitsordner. Verschieben oder löschen Sie den Ordner, oder speichern Sie das Projekt unter einem anderen Namen.</source>
        <translation>Das Speichern braucht diesen Namen für seinen Arbeitsordner. Verschieben oder löschen Sie den Ordner, oder speichern Sie das Projekt unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>Projektversion ist nicht kompatibel.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo-Wiederherstellung</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht nöglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projekt nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Post Processing</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview-Modus! Neu berechnen für SendTo?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview-Modus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <source>HomepageURL RUVAZOD</source>
        <translation>www.brightmoor.example</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Die Version konnte nicht geprüft werden. Bitte versuchen Sie es später erneut.</source>
        <translation>Die Version konnte nicht geprüft werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutze die aktuelle Version</translation>
    </message>
    <message>
        <source>Forced News Title</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Fenster schliessen</source>
        <translation>Fenster schliessen</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://CODE_HOMEPAGEURL/lumivane</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Der Undo-Punkt kann nicht geladen werden.</source>
        <translation>Der Undo-Punkt kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <source>TMStyle Infobox Messagetext</source>
        <translation>Ihr HDR-Stil ist eingestellt: Neue Bilder erhalten das Tonemapping dieses Stils. Sie können ihn jederzeit mit den Schaltflächen unter „Foto-Stile“ ändern oder über Extras &gt; Zurücksetzen &gt; HDR-Stil neu wählen.</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Interface zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Berechnungseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Einzelbild laden...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Belichtungsreihe laden...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Belichtungsreihen-Browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Verlauf anzeigen...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Ergebnisbild in die Zwischenablage...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Belichtungsreihe exportieren...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz-Player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW-Entwicklung...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>HDR-Stil</source>
        <translation>HDR-Stil</translation>
    </message>
    <message>
        <source>Ruvazod Homepage</source>
        <translation>Lumivane-Homepage</translation>
    </message>
    <message>
        <source>Videoanleitung</source>
        <translation>Videoanleitung</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>Über dieses Programm...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Unterstützte RAW-Kameras...</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>deutlich unterbelichtet</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>leicht unterbelichtet</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>leicht überbelichtet</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>deutlich überbelichtet</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>leicht unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>deutlich unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Die Analyse prüft jedes aktive Bild der Belichtungsreihe auf Unschärfe und Belichtungsprobleme.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Nur ein Bild ist aktiv: es gibt nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Mindestens ein Bild muss aktiv bleiben.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>Dateiformat wird nicht unterstützt:</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stil 7</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Schriftgröße 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Schriftgröße 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Schriftgröße 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Schriftgröße 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Schriftgröße 5</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Bilddaten werden gespiegelt</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Bilddaten werden gedreht</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Belichtungsreihe bearbeiten</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Gewichtungsmaps bearbeiten</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .webp gespeichert.</source>
        <translation>wird als 8-Bit .webp gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <source>Datei kann nicht geöffnet werden</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Diese Dateien gibt es nicht, oder sie sind keine Bilder, Projekte oder Übergabedateien:</source>
        <translation>Diese Dateien gibt es nicht, oder sie sind keine Bilder, Projekte oder Übergabedateien:</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Welches Verfahren soll verwendet werden?</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe kann nur als TIFF (.tif oder .tiff) exportiert werden.</source>
        <translation>Die Belichtungsreihe kann nur als TIFF (.tif oder .tiff) exportiert werden.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Keine ungenutzten Bilder gefunden</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Es konnten keine ungenutzten Bilder gefunden werden.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie es (Paket &quot;ffmpeg&quot;), um Videos in Bildsequenzen umzuwandeln.</source>
        <translation>Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie es (Paket &quot;ffmpeg&quot;), um Videos in Bildsequenzen umzuwandeln.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Programme (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>Der Exportordner des Host-Programms kann nicht verwendet werden: %1</source>
        <translation>Der Exportordner des Host-Programms kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Das Host-Programm hat keinen gültigen Dateinamen für das Ergebnis genannt.</source>
        <translation>Das Host-Programm hat keinen gültigen Dateinamen für das Ergebnis genannt.</translation>
    </message>
    <message>
        <source>Der Ordner des Originalbilds kann nicht verwendet werden: %1</source>
        <translation>Der Ordner des Originalbilds kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht verwendet werden: %1</source>
        <translation>Der Exportordner kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht nach %1 geschrieben werden.</source>
        <translation>Das Ergebnisbild konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Das Programm %1 konnte nicht gestartet werden.</source>
        <translation>Das Programm %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Für diesen Export wird eine Belichtungsreihe mit einem Ergebnisbild benötigt.</source>
        <translation>Für diesen Export wird eine Belichtungsreihe mit einem Ergebnisbild benötigt.</translation>
    </message>
    <message>
        <source>Für den Export ist nicht genügend Speicher vorhanden.</source>
        <translation>Für den Export ist nicht genügend Speicher vorhanden.</translation>
    </message>
    <message>
        <source>Das Bild %1 der Animation konnte nicht geschrieben werden.</source>
        <translation>Das Bild %1 der Animation konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Das Video %1 konnte nicht geschrieben werden: %2</source>
        <translation>Das Video %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Die Seite %1 konnte nicht geschrieben werden: %2</source>
        <translation>Die Seite %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Rote Belichtung</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Grüne Belichtung</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Blaue Belichtung</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Alle Gewichte löschen</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Automatische Geisterbildkorrektur aller Gewichte</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>automatische Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Weightmaps löschen</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Kleiner Pinsel</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Kleiner bis mittlerer Pinsel</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Mittlerer Pinsel</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Mittlerer bis großer Pinsel</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Großer Pinsel</translation>
    </message>
    <message>
        <source>painter Panorama Mode</source>
        <translation>Panoramamodus: Striche laufen über den linken und rechten Rand</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texturdatenbank (*.tdb)</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Meine Texturdatenbank</translation>
    </message>
    <message>
        <source>der Ordner existiert nicht</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>der Ordnerpfad ist kein Ordner</source>
        <translation>der Ordnerpfad ist kein Ordner</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung im Ordner</source>
        <translation>keine Schreibberechtigung im Ordner</translation>
    </message>
    <message>
        <source>die Datei lässt sich nicht anlegen</source>
        <translation>die Datei lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>der Encoder von FreeImage hat abgebrochen</source>
        <translation>der Encoder von FreeImage hat abgebrochen</translation>
    </message>
    <message>
        <source>kein Bild zum Speichern</source>
        <translation>kein Bild zum Speichern</translation>
    </message>
    <message>
        <source>kein Dateiname</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>FreeImage kann dieses Format nicht schreiben</source>
        <translation>FreeImage kann dieses Format nicht schreiben</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgebrochen: Bild und Operator bleiben wie zuvor.</source>
        <translation>HDR-Berechnung abgebrochen: Bild und Operator bleiben wie zuvor.</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
    </message>
    <message>
        <source>Kein Bild konnte gestapelt werden</source>
        <translation>Kein Bild konnte gestapelt werden</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>gestapeltes Bild speichern</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Erneut speichern?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf</source>
        <translation>Addon Menu Aufruf</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.</source>
        <translation>Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Unzulässiger Name</source>
        <translation>Unzulässiger Name</translation>
    </message>
    <message>
        <source>Verweist aus dem Paketordner hinaus</source>
        <translation>Verweist aus dem Paketordner hinaus</translation>
    </message>
    <message>
        <source>Symbolische Verknüpfung</source>
        <translation>Symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>Zu groß oder zu viele Dateien</source>
        <translation>Zu groß oder zu viele Dateien</translation>
    </message>
    <message>
        <source>Unsicheres Ziel im Addon-Ordner</source>
        <translation>Unsicheres Ziel im Addon-Ordner</translation>
    </message>
    <message>
        <source>Das Paket liegt im Addon-Ordner</source>
        <translation>Das Paket liegt im Addon-Ordner</translation>
    </message>
    <message>
        <source>Dieses Addon-Paket wurde abgelehnt; es wurde nichts installiert.</source>
        <translation>Dieses Addon-Paket wurde abgelehnt; es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden. Bereits installierte Addons bleiben unverändert.</source>
        <translation>Das Addon konnte nicht importiert werden. Bereits installierte Addons bleiben unverändert.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon Information</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Es wurde nichts entfernt: für dieses Addon gibt es keine Installationsliste.</source>
        <translation>Es wurde nichts entfernt: für dieses Addon gibt es keine Installationsliste.</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Kurvendatei</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden: %1</source>
        <translation>Die Textur konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zeigt die Neuigkeiten des Herstellers</source>
        <translation>Zeigt die Neuigkeiten des Herstellers</translation>
    </message>
    <message>
        <source>Öffnet die Internetseite des Herstellers im Browser</source>
        <translation>Öffnet die Internetseite des Herstellers im Browser</translation>
    </message>
    <message>
        <source>Video-Einzelbilder laden...</source>
        <translation>Video-Einzelbilder laden...</translation>
    </message>
    <message>
        <source>Bilder stapeln...</source>
        <translation>Bilder stapeln...</translation>
    </message>
    <message>
        <source>Bilder ersetzen...</source>
        <translation>Bilder ersetzen...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung von 32-Bit-HDR-Bildern...</source>
        <translation>Stapelverarbeitung von 32-Bit-HDR-Bildern...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Belichtungsreihe erzeugen...</translation>
    </message>
    <message>
        <source>Der Ordner %1 existiert nicht. Es wurde nichts gespeichert.</source>
        <translation>Der Ordner %1 existiert nicht. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner. Es wurde nichts gespeichert.</source>
        <translation>%1 ist kein Ordner. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>In den Ordner %1 kann nicht geschrieben werden. Es wurde nichts gespeichert.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 existiert bereits. Ersetzen?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Speichern abgebrochen: es wurde keine Datei geschrieben.</source>
        <translation>Speichern abgebrochen: es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Gespeichert als %1: der im Dialog gewählte Dateityp.</source>
        <translation>Gespeichert als %1: der im Dialog gewählte Dateityp.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 ist %2 MB groß; geöffnet werden Projektdateien bis %3 MB.</source>
        <translation>Die Projektdatei %1 ist %2 MB groß; geöffnet werden Projektdateien bis %3 MB.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 enthält einen Eintrag über %2 MB (%3) und wird nicht geöffnet.</source>
        <translation>Die Projektdatei %1 enthält einen Eintrag über %2 MB (%3) und wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 enthält einen Eintrag, den ein Projekt nicht enthalten kann (%2), und wird nicht geöffnet.</source>
        <translation>Die Projektdatei %1 enthält einen Eintrag, den ein Projekt nicht enthalten kann (%2), und wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Dateityp. Es wurde nichts gespeichert.</source>
        <translation>Bitte wählen Sie einen Dateityp. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe wurde nicht gespeichert.</source>
        <translation>Die Belichtungsreihe wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Das Stacking Ergebnis wurde nicht gespeichert. Möchten Sie es erneut speichern?</source>
        <translation>Das Stacking Ergebnis wurde nicht gespeichert. Möchten Sie es erneut speichern?</translation>
    </message>
    <message>
        <source>Im Ordner %1 konnte kein Ordner für die Bilder des Videos angelegt werden: %2</source>
        <translation>Im Ordner %1 konnte kein Ordner für die Bilder des Videos angelegt werden: %2</translation>
    </message>
    <message>
        <source>Als Video speichern...</source>
        <translation>Als Video speichern...</translation>
    </message>
    <message>
        <source>RAW-Anpassungen...</source>
        <translation>RAW-Anpassungen...</translation>
    </message>
    <message>
        <source>Diese Dateinamen sind kein gültiges UTF-8; das Programm kann sie nicht lesen und die Dateien nicht öffnen. Bitte benennen Sie die Dateien um:</source>
        <translation>Diese Dateinamen sind kein gültiges UTF-8; das Programm kann sie nicht lesen und die Dateien nicht öffnen. Bitte benennen Sie die Dateien um:</translation>
    </message>
    <message>
        <source>Bild nicht geladen</source>
        <translation>Bild nicht geladen</translation>
    </message>
    <message>
        <source>Bild mit %1 Pixeln ist zu groß für eine automatische Belichtungsreihe: sie braucht %2 MB Arbeitsspeicher, verfügbar sind %3 MB. Es wurde nichts geladen.</source>
        <translation>Bild mit %1 Pixeln ist zu groß für eine automatische Belichtungsreihe: sie braucht %2 MB Arbeitsspeicher, verfügbar sind %3 MB. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Die automatische Belichtungsreihe aus %1 Bildern mit %2 Pixeln braucht %3 MB auf dem Datenträger von %4, frei sind %5 MB. Es wurde nichts geladen.</source>
        <translation>Die automatische Belichtungsreihe aus %1 Bildern mit %2 Pixeln braucht %3 MB auf dem Datenträger von %4, frei sind %5 MB. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden; das aktuelle Bild bleibt unverändert.</source>
        <translation>Das Bild konnte nicht gelesen werden; das aktuelle Bild bleibt unverändert.</translation>
    </message>
    <message>
        <source>Bilder mit %1 x %2 Pixeln brauchen zum Stapeln %3 MB Speicher, verfügbar sind %4 MB</source>
        <translation>Bilder mit %1 x %2 Pixeln brauchen zum Stapeln %3 MB Speicher, verfügbar sind %4 MB</translation>
    </message>
    <message>
        <source>der Datenordner ist eine Verknüpfung; ein Projekt liest nur einen echten Ordner</source>
        <translation>der Datenordner ist eine Verknüpfung; ein Projekt liest nur einen echten Ordner</translation>
    </message>
    <message>
        <source>der Datenordner fehlt</source>
        <translation>der Datenordner fehlt</translation>
    </message>
    <message>
        <source>der Datenordner ist kein Ordner</source>
        <translation>der Datenordner ist kein Ordner</translation>
    </message>
    <message>
        <source>die Projektdatei nennt keine Belichtungen</source>
        <translation>die Projektdatei nennt keine Belichtungen</translation>
    </message>
    <message>
        <source>Der Rückgängig-Verlauf des Projekts wurde nicht wiederhergestellt</source>
        <translation>Der Rückgängig-Verlauf des Projekts wurde nicht wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>HDR-Algorithmen</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>HDR-Fusions Profile</translation>
    </message>
    <message>
        <source>Profil importieren</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Profil exportieren</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR-Voreinstellungen</translation>
    </message>
    <message>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Schwarz-Weißpunkt Methode</translation>
    </message>
    <message>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>gewogener Schwarz-Weißpunkt</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>DeGhostGradient Benutzer</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>DeGhostGradient Vollständig</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (intensiv)</source>
        <translation>Unterer Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (mittel)</source>
        <translation>Unterer Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (gering)</source>
        <translation>Unterer Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (intensiv)</source>
        <translation>Oberer Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (mittel)</source>
        <translation>Oberer Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (gering)</source>
        <translation>Oberer Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (intensiv)</source>
        <translation>Linker Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (mittel)</source>
        <translation>Linker Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (gering)</source>
        <translation>Linker Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (intensiv)</source>
        <translation>Rechter Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (mittel)</source>
        <translation>Rechter Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (gering)</source>
        <translation>Rechter Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (intensiv)</source>
        <translation>Zentraler Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (mittel)</source>
        <translation>Zentraler Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (gering)</source>
        <translation>Zentraler Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (intensiv)</source>
        <translation>Bildrand (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (mittel)</source>
        <translation>Bildrand (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (gering)</source>
        <translation>Bildrand (gering)</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Automatisch optimieren</source>
        <translation>Automatisch optimieren</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Lokale MTB verwenden</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Gradientengröße</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradientenuntergrenze</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Glättung der Tiefenkarte</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Erosion der Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset AI01 scharf</source>
        <translation>Ausgewogen (AI), scharf</translation>
    </message>
    <message>
        <source>HDR Preset AI01 normal</source>
        <translation>Ausgewogen (AI), normal</translation>
    </message>
    <message>
        <source>HDR Preset AI01 weich</source>
        <translation>Ausgewogen (AI), weich</translation>
    </message>
    <message>
        <source>HDR Preset AI01 sehr weich</source>
        <translation>Ausgewogen (AI), sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset AI02 scharf</source>
        <translation>Weich (AI), scharf</translation>
    </message>
    <message>
        <source>HDR Preset AI02 normal</source>
        <translation>Weich (AI), normal</translation>
    </message>
    <message>
        <source>HDR Preset AI02 weich</source>
        <translation>Weich (AI), weich</translation>
    </message>
    <message>
        <source>HDR Preset AI02 sehr weich</source>
        <translation>Weich (AI), sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie, scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie, normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie, weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminanz Distanz, scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminanz Distanz, normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminanz Distanz, weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminanz Distanz, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix, scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix, weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminanz Entropie, scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminanz Entropie, weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminanz Entropie, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanz RGB, scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanz RGB, weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanz RGB, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Lineare Luminanz, scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Lineare Luminanz, weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Lineare Luminanz, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmische Luminanz, scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmische Luminanz, weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmische Luminanz, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratische Luminanz, scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratische Luminanz, weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratische Luminanz, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Farbsättigung, scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Farbsättigung, weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Farbsättigung, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute Distanz, scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute Distanz, normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute Distanz, weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute Distanz, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Luminanz-Schärfe, scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Luminanz-Schärfe, weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Luminanz-Schärfe, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Farb-Schärfe, scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Farb-Schärfe, weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Farb-Schärfe, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Dia-Scan, scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Dia-Scan, normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Dia-Scan, weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Dia-Scan, sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Dia-Scan intensiv, scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Dia-Scan intensiv, normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Dia-Scan intensiv, weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Dia-Scan intensiv, sehr weich</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Fusionsprofil für die Berechnung</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Ein Fusionsprofil aus einer Datei importieren</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Das aktuelle Fusionsprofil in eine Datei exportieren</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Wie die Belichtungen zu einem HDR-Bild fusioniert werden</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Die Art der Szene, auf die die Fusion abgestimmt wird</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Fusionsverfahren</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Einstellungen der Fusion</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Fertige Kombinationen aus HDR-Methode und Glättung</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung der Gewichtungskarten</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Wie Schwarz- und Weißpunkt des HDR-Bildes gesetzt werden</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Schwarz- und Weißpunkt nach den Belichtungen gewichten</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder durch bewegte Objekte</translation>
    </message>
    <message>
        <source>Tooltip DeGhost Optmize Button</source>
        <translation>Die besten Einstellungen der Geisterbildkorrektur automatisch ermitteln</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Erkennt bewegte Objekte lokal mit Median-Schwellwert-Bildern; die Art der Bewegung wählen Sie darunter.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der Bewegung</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Behandelt linken und rechten Rand als eine Naht, für 360°-Panoramen.</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Den Verlauf der Geisterbildkorrektur zurücksetzen</translation>
    </message>
    <message>
        <source>DeGhost Gradient ComboBox</source>
        <translation>Bereich, in dem die Geisterbildkorrektur wirkt</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Stärke der Geisterbildkorrektur über das Bild</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Nah und fern in der Tiefenkarte vertauschen</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Die Tiefenkarte als Bilddatei speichern</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Dynamikumfang des HDR-Bildes</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamikumfang des HDR-Bildes in EV</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Hohen Kontrast beibehalten</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Ausgewogene Kompression des Dynamikumfangs</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Dynamikumfang stark komprimieren</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Die aktuellen Einstellungen als Fusionsprofil speichern</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Das gewählte Fusionsprofil löschen</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>32-Bit-HDR: die Standardberechnung</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>64-Bit-Ultra-HDR: höhere Genauigkeit für extreme Kontraste</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR Lightprotect</source>
        <translation>64-Bit-Ultra-HDR, das zusätzlich die Lichter schützt</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>In drei Durchgängen fusionieren</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>In fünf Durchgängen fusionieren</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>In sieben Durchgängen fusionieren</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Messerscharfe Fusion für unbewegte Motive</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Kanten der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Größe des Verlaufs der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Geringste Stärke des Verlaufs der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Glättung der Tiefenkarte</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Verkleinert die nahen Bereiche der Tiefenkarte</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Kompression des HDR-Dynamikumfangs</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Geisterbildkorrektur im unteren Bildbereich</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Geisterbildkorrektur im oberen Bildbereich</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Geisterbildkorrektur im linken Bildbereich</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Geisterbildkorrektur im rechten Bildbereich</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Geisterbildkorrektur in der Bildmitte</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Geisterbildkorrektur am Bildrand</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Geisterbildkorrektur im ganzen Bild</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Benutzerdefinierter Bereich der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
    </message>
    <message>
        <source>Automatische Geisterbild-Optimierung</source>
        <translation>Automatische Geisterbild-Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Profilme benennen</source>
        <translation>Profilme benennen</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Vergeben Sie einen Profil-Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Keine Profile aktiv</source>
        <translation>Keine Profile aktiv</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>Es ist kein Profil zum Löschen aktiviert.</translation>
    </message>
    <message>
        <source>Löschen eines Profiles</source>
        <translation>Löschen eines Profiles</translation>
    </message>
    <message>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Wollen Sie das Profil &apos;%1&apos; löschen?</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht gelöscht werden.</source>
        <translation>Das Profil &apos;%1&apos; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Profil existiert bereits</source>
        <translation>Profil existiert bereits</translation>
    </message>
    <message>
        <source>Kopieren fehlgeschlagen</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Importierte Profile</source>
        <translation>Importierte Profile</translation>
    </message>
    <message>
        <source>Nicht importierte Profile</source>
        <translation>Nicht importierte Profile</translation>
    </message>
    <message>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Fusionsprofile importieren</translation>
    </message>
    <message>
        <source>Profile importieren</source>
        <translation>Profile importieren</translation>
    </message>
    <message>
        <source>Keine Profil aktiv</source>
        <translation>Keine Profil aktiv</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>Es ist kein Profil zum Export aktiviert.</translation>
    </message>
    <message>
        <source>MyProfile</source>
        <translation>MeinProfil</translation>
    </message>
    <message>
        <source>FusionProfile exportieren</source>
        <translation>Fusionsprofil exportieren</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamik: nur im Vollbild-Modus</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamik:</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Schließt die Bearbeitung ab und gibt das Ergebnis an Lightroom zurück.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Schließt die Bearbeitung ab und gibt das Ergebnis an Photoshop zurück.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Schließt die Bearbeitung ab und gibt das Ergebnis an Photoshop Elements zurück.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Beendet das Programm, ohne ein Ergebnis an die Host-Anwendung zurückzugeben.</translation>
    </message>
    <message>
        <source>„%1“ braucht eine Modelldatei; „%2“ wird stattdessen verwendet.</source>
        <translation>„%1“ braucht eine Modelldatei; „%2“ wird stattdessen verwendet.</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Größe des Bereichs, mit dem jedes Pixel verglichen wird</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Verringert Halos an kontrastreichen Kanten</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Verringert das Rauschen im HDR-Bild</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Stimmt die Berechnung auf Nacht- oder Tagaufnahmen ab</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Glättung der Gewichtungskarten</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>Ausgewogen (AI)</source>
        <translation>Ausgewogen (AI)</translation>
    </message>
    <message>
        <source>Weich (AI)</source>
        <translation>Weich (AI)</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Luminanz Distanz</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Farbmix</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Luminanz Entropie</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminanz RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>lineare Luminanz</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>logarithmische Luminanz</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>quadrische Luminanz</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Farbsättigung</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>absolute Distanz</translation>
    </message>
    <message>
        <source>Luminanz-Schärfe</source>
        <translation>Luminanz-Schärfe</translation>
    </message>
    <message>
        <source>Farb-Schärfe</source>
        <translation>Farb-Schärfe</translation>
    </message>
    <message>
        <source>Dia-Scan</source>
        <translation>Dia-Scan</translation>
    </message>
    <message>
        <source>Dia-Scan Intensiv</source>
        <translation>Dia-Scan Intensiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Mittelt alle Belichtungen gleichmäßig.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDR01</source>
        <translation>Ausgewogene Fusion, die jedes Pixel nach erlernten Kriterien gewichtet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDR02</source>
        <translation>Weiche Fusion, die jedes Pixel nach erlernten Kriterien gewichtet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Bevorzugt die Belichtung mit der meisten Information um jedes Pixel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Bevorzugt Pixel nahe der mittleren Luminanz.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Gewichtet jeden Farbkanal für sich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Kombiniert Luminanz und lokale Information.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Gewichtet nach Luminanz und Farbkanälen zusammen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Gewichtet linear nach der Luminanz.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRloglinear</source>
        <translation>Gewichtet nach der logarithmischen Luminanz.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRquadriclinear</source>
        <translation>Gewichtet nach der quadratischen Luminanz.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRsatlig</source>
        <translation>Bevorzugt gut gesättigte Pixel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRabsdist</source>
        <translation>Gewichtet nach dem absoluten Abstand zum mittleren Grau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRdetail</source>
        <translation>Bevorzugt die schärfsten Luminanzdetails.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRrgbdetail</source>
        <translation>Bevorzugt die schärfsten Farbdetails.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgbabsdist</source>
        <translation>Natürlicher Eindruck wie ein gescanntes Dia.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRmaxentropy</source>
        <translation>Kräftiger Eindruck wie ein gescanntes Dia mit mehr lokalem Kontrast.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Informationsdialoge immer anzeigen</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Tooltips anzeigen</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>HDR-Algorithmen zurücksetzen</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Körnungs-Engine auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>VirtualDetail auf Standardwerte zurücksetzen</source>
        <translation>VirtualDetail auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Automatische Belichtungsreihe erzeugen</source>
        <translation>Automatische Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Nach einer halben Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Nach einer Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>AutoSeries: -1 EV .. 1 EV, 3 Bilder</source>
        <translation>-1 EV bis +1 EV, 3 Bilder</translation>
    </message>
    <message>
        <source>AutoSeries: -2 EV .. 2 EV, 5 Bilder</source>
        <translation>-2 EV bis +2 EV, 5 Bilder</translation>
    </message>
    <message>
        <source>AutoSeries: -3 EV .. 3 EV, 7 Bilder</source>
        <translation>-3 EV bis +3 EV, 7 Bilder</translation>
    </message>
    <message>
        <source>AutoSeries: -4 EV .. 4 EV, 9 Bilder</source>
        <translation>-4 EV bis +4 EV, 9 Bilder</translation>
    </message>
    <message>
        <source>AutoSeries: -5 EV .. 5 EV, 11 Bilder</source>
        <translation>-5 EV bis +5 EV, 11 Bilder</translation>
    </message>
    <message>
        <source>AutoSeries: -6 EV .. 6 EV, 13 Bilder</source>
        <translation>-6 EV bis +6 EV, 13 Bilder</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Verlustfreies Webp</source>
        <translation>Verlustfreies Webp</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Beim Speichern im Preview-Modus ohne Rückfrage in voller Auflösung neu berechnen</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Beim Speichern CropWindow anzeigen</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welche Ansicht nach dem Laden einer Belichtungsreihe erscheint: das HDR-Bild oder Tonemapping und Post-Processing.</translation>
    </message>
    <message>
        <source>HDR-Algorithmen</source>
        <translation>HDR-Algorithmen</translation>
    </message>
    <message>
        <source>tooltip HDR-Algorithmen</source>
        <translation>Ein neues Projekt setzt die HDR-Einstellungen auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>Optimierungs-Assistent aktivieren bei Programmstart</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>Alle Optimierungsschritte werden beim Programmstart eingeschaltet.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Ein neues Projekt setzt die Körnungs-Engine auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <translation>Ein neues Projekt setzt VirtualDetail auf seine Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Vor zerstörenden oder langwierigen Aktionen nachfragen.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Überspringbare Informationsdialoge anzeigen.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Legt vor dem Öffnen des RAW-Moduls einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Legt vor dem Ein- oder Ausschalten des Weightmap-Zeichnens einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Legt vor dem Öffnen der Sensorfehlerkorrektur einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Legt vor dem Öffnen des selektiven Zeichnens einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatischen Undo-Punkt vor dem Farbmodul</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Legt vor dem Öffnen des Farbmoduls einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Zeigt die Bildvorbereitung für Bilder, die andere Programme übergeben.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Bildspeicherung</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Aktiviert: ein im Preview-Modus gezeigtes Ergebnis wird ohne Rückfrage in voller Auflösung neu berechnet und gespeichert. Deaktiviert: es wird nachgefragt.</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Zeigt vor dem Speichern des Ergebnisses das Beschneidungsfenster.</translation>
    </message>
    <message>
        <source>Point of Interest</source>
        <translation>Bildschwerpunkt</translation>
    </message>
    <message>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>bei Aktivierung automatisch volle Auflösung aktivieren</translation>
    </message>
    <message>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Das Einschalten des Bildschwerpunkts im Preview-Modus berechnet in voller Auflösung neu.</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Bilddatenbrowser / Stapelverarbeitung</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Der Bilddatenbrowser öffnet den Belichtungsreihen-Ordner der Einstellungen oder den zuletzt genutzten Ordner.</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Die Stapelverarbeitung startet mit einbezogenen Unterordnern.</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Video Einstellungen</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Video-Einstellungen mit neuem Video zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Ein neues Video setzt die Video-Einstellungen zurück.</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Reduzierte Video-Zeitleiste</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Zeigt eine reduzierte Video-Zeitleiste.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Wirkt auf alle Filter: Höhere Werte ergeben bessere Ergebnisse, rechnen aber länger.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Größe der Filterkerne: höhere Werte nutzen größere Kerne.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrik</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form der Filterkerne, vom Stern bis zum Quadrat.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Wie dicht die Filterkerne abgetastet werden.</translation>
    </message>
    <message>
        <source>HDR aus einem Bild Optionen</source>
        <translation>HDR aus einem Bild Optionen</translation>
    </message>
    <message>
        <source>Synthetische Bilder erzeugen</source>
        <translation>Synthetische Bilder erzeugen</translation>
    </message>
    <message>
        <source>Tooltip hdrsingleSyntheticCheckBox</source>
        <translation>Ein einzelnes Bild wird so verarbeitet, wie es ist.</translation>
    </message>
    <message>
        <source>Tooltip hdrsingleCreateSeriesCheckBox</source>
        <translation>Aus einem einzelnen Bild wird eine automatische Belichtungsreihe.</translation>
    </message>
    <message>
        <source>Dynamikumfang</source>
        <translation>Dynamikumfang</translation>
    </message>
    <message>
        <source>Tooltip hdrsingleCreateSeriesComboBox</source>
        <translation>Anzahl der Bilder und Umfang der automatischen Belichtungsreihe.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR Optionen</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Wie oft die Weightmaps der HDR-Erzeugung geglättet werden.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Exponent der Optimierung des Belichtungsspielraums.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>SCA (Smart Colorspace Adaption) verwenden</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Die Luminanzgewichte werden aus jedem Bild geschätzt.</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (erhöhte Berechnungszeit)</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Schätzt die Luminanz pro Pixel.</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Gewichte eines Standards für Rot, Grün und Blau.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Gewicht von Rot in der Luminanz.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Gewicht von Grün in der Luminanz.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Gewicht von Blau in der Luminanz.</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation>Bereichsschutz und Masken</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>MaskMode: Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>MaskMode: VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <translation>Maskenmodus.</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format des Bildes, das dem externen Programm übergeben wird.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Das exportierte Bild wird neben die Ausgangsbilder geschrieben.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Prefix eingeben</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Suffix eingeben</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Existiert die Datei schon, werden Datum und Uhrzeit an den Namen angehängt.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Pfad des externen Programms.</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualität von JPEG-Dateien.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Schreibt optimierte Huffman-Tabellen.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Schreibt progressive JPEG-Dateien.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Kompression von TIFF-Dateien.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Kompression von PNG-Dateien.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Schreibt PNG-Dateien mit Zeilensprung.</translation>
    </message>
    <message>
        <source>Webp</source>
        <translation>Webp</translation>
    </message>
    <message>
        <source>Tooltip webp qualitaet</source>
        <translation>Qualität von WebP-Dateien.</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <translation>Schreibt verlustfreie WebP-Dateien; die Qualität gilt dann nicht.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Speicherformate</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen übernehmen und schließen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Nicht übernommene Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache gilt nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Das Programm kann nicht sein eigenes externes Programm sein; der Pfad wurde entfernt.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;h3&gt;Programm&lt;/h3&gt;&lt;p&gt;Standardordner der Dateidialoge, die Anzeigesprache und die GPU-Nutzung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;ToolTips, Statusleiste, Fortschritt:&lt;/b&gt; was die Oberfläche während der Arbeit zeigt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;&lt;b&gt;Gamma:&lt;/b&gt; das Gamma der HDR-Anzeige und der Fließkomma-Bilder.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Projekte:&lt;/b&gt; Kompression der Projektdaten und Nutzung aller Prozessorkerne.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo:&lt;/b&gt; wie viele Undo-Stufen bleiben und wie viel Speicherplatz frei bleibt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Previewgröße:&lt;/b&gt; die Größe, in der Vorschauen berechnet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Berechnung&lt;/h3&gt;&lt;p&gt;Qualität und Form der Filterkerne, die Abtastrate, Einzelbilder, die HDR-Erzeugung und die Luminanzgewichte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;Speicherformate&lt;/h3&gt;&lt;p&gt;Einstellungen der Encoder für JPEG-, TIFF-, PNG- und WebP-Ergebnisse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatiken&lt;/h3&gt;&lt;p&gt;Was das Programm selbständig tut: erste Ansicht, Zurücksetzen, Sicherheitsabfragen, Undo-Punkte und Speichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Ergebnisbilder</translation>
    </message>
    <message>
        <source>PATH_ORVALO</source>
        <translation>Startordner für Projektdateien.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Startordner für Belichtungsreihen.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Startordner für Einzelbilder.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Startordner für Ergebnisbilder.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Startordner für Voreinstellungen.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma Optionen</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma der HDR-Anzeige.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Die Bildanzeige verwendet das HDR-Gamma.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>OpenCL aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL nicht verfügbar</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>ToolTips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>ToolTips aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Groupbox StatusBar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Statusleiste anzeigen</source>
        <translation>Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <translation>Statusleiste anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Fortschrittsbalken:</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann Fortschrittsfenster erscheinen.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompression der Projektdaten: höhere Stufen ergeben kleinere Dateien und dauern länger.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>alle Prozessorkerne nutzen</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Projektdaten werden parallel komprimiert und geschrieben.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Gespeicherte Projekte enthalten auch ihre Undo-Stufen.</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Wie viele Undo-Stufen erhalten bleiben.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Speicherplatz, den Undo-Punkte immer frei lassen.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Die Previewgröße folgt der Bildanzeige, ein Bildpixel pro Bildschirmpixel.</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Die Previewgröße folgt der Bildanzeige in halber Auflösung.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschauen in Megapixeln.</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Englisch GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Englisch US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Die Form der Filterkerne: Sie wächst mit der Berechnungsqualität, die Superquadrik macht sie runder oder eckiger.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Die Belichtungskurve, mit der die Belichtungen beim Zusammenfügen gewichtet werden.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Ein Farbkreis als Vorlage für die Luminanzgewichte.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Der Farbkreis, mit den eingestellten Gewichten in Graustufen umgerechnet: So hell oder dunkel werden diese Farben in der Luminanz.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Den Namen dieses externen Programms ändern</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Dieses Programm wird vom Plug-in benutzt; sein Name bleibt fest.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Pfade exportieren</source>
        <translation>Pfade exportieren</translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <translation>Speichert die Pfade und Namen aller zwölf externen Programme in einer .pth-Datei.</translation>
    </message>
    <message>
        <source>Pfade importieren</source>
        <translation>Pfade importieren</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <translation>Liest Pfade und Namen der externen Programme aus einer .pth-Datei. Sie gelten erst nach Übernehmen oder OK.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Exportfeld umbenennen</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen speichern</source>
        <translation>Pfad-Einstellungen speichern</translation>
    </message>
    <message>
        <source>My Path Export Filename</source>
        <translation>Meine Programmpfade.pth</translation>
    </message>
    <message>
        <source>Die Pfad-Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Die Pfad-Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen importieren</source>
        <translation>Pfad-Einstellungen importieren</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Betrachter</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Kehrt zur Startansicht zurück: Blick auf den Horizont in der Bildmitte, normaler Zoom, Rundgang angehalten.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Kehrt die vertikale Ziehrichtung um. Die Einstellung bleibt für die nächsten Sitzungen erhalten.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Kehrt die horizontale Ziehrichtung um. Die Einstellung bleibt für die nächsten Sitzungen erhalten.</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Rundgang</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Lässt die Ansicht von selbst durch das Panorama schwenken. Ziehen oder Zoomen beendet den Rundgang.</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Schließt den Panorama-Betrachter.</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild wählen: jeder Klick ins Bild setzt die Position, jede andere Eingabe beendet die Auswahl</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Spreizen</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Überspreizen</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Kunstwerk</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Gleichmäßig ansteigend</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme abschneiden</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kopiert die Kurve in die Zwischenablage der Kurven</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Setzt die Kurve aus der Zwischenablage der Kurven ein</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Spiegelt die Kurve horizontal</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Spiegelt die Kurve vertikal</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Speichert die Kurve in eine Kurvendatei</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Lädt die Kurve aus einer Kurvendatei</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>Die Kurvendatei konnte nicht geschrieben werden.</source>
        <translation>Die Kurvendatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Kurvendatei.</source>
        <translation>Die Datei ist keine lesbare Kurvendatei.</translation>
    </message>
    <message>
        <source>Einige Werte der Kurvendatei waren ungültig und wurden angepasst.</source>
        <translation>Einige Werte der Kurvendatei waren ungültig und wurden angepasst.</translation>
    </message>
    <message>
        <source>Farbe übernommen: R %1, G %2, B %3</source>
        <translation>Farbe übernommen: R %1, G %2, B %3</translation>
    </message>
    <message>
        <source>Position übernommen: X %1 %, Y %2 % (weitere Klicks setzen sie neu)</source>
        <translation>Position übernommen: X %1 %, Y %2 % (weitere Klicks setzen sie neu)</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Alle Kategorien zeigen</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Künstlerische Filter</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Maskenfilter</translation>
    </message>
    <message>
        <source>m_pFilterAIAct</source>
        <translation>KI-Filter</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Nur panoramafähige Filter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Alle Kategorien ausblenden</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing Filter</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer Effekt: </translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Wählen, wie der Filter mit dem Bild darunter verrechnet wird</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Stärke des Ebeneneffekts in Prozent</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Eine Textur auswählen</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Die Änderung beim Ziehen in Echtzeit zeigen</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Die gewählten Filter fest in das Bild übernehmen</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Alle Filterparameter anzeigen</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Die Filter nach Namen durchsuchen</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Das Radarfenster mit der Bildübersicht anzeigen</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Lupe: die Stelle unter der Maus 1:1, links das HDR-Bild, rechts das Ergebnis. Ein Klick wechselt die Aufteilung; die Lupen-Taste hält die Lupe fest</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>HDR-Fusions Profile</translation>
    </message>
    <message>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Die Fusionsprofile durchsuchen</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Fusionsprofil für die Berechnung</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Die Radiusanzeige ein- oder ausblenden</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>alle gewählten Filter aktivieren</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>alle bis zum selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>nur selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>alle gewählten Filter deaktivieren</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe ist nur im Vorschaumodus möglich.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Operator entfernen</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Den Bereich bearbeiten, auf den der Filter wirkt</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Den Bereich kopieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Den kopierten Bereich einfügen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Einen vorgefertigten Bereich wählen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Den Bereich löschen: der Filter wirkt auf das ganze Bild</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Masken Filter</translation>
    </message>
    <message>
        <source>AI Filter</source>
        <translation>AI Filter</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <source>Keine Profile vorhanden</source>
        <translation>Keine Profile vorhanden</translation>
    </message>
    <message>
        <source>Es sind keine Profile für die Anzeige vorhanden.</source>
        <translation>Es sind keine Profile für die Anzeige vorhanden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Das aktuelle Ergebnis wird zu den neuen Ausgangsbildern der Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferFusion Button</source>
        <translation>Den selektiven Pinsel mit dem Fusionsergebnis zum Einmalen öffnen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferImage Button</source>
        <translation>Den selektiven Pinsel mit einem Bild zum Einmalen öffnen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferMask Button</source>
        <translation>Den selektiven Pinsel mit einer Maske öffnen</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>begrenzt Addieren</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz Addieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers Addieren</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Schatten/Midtone dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Midtone/Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten schuetzen</source>
        <translation>tiefe Schatten schützen</translation>
    </message>
    <message>
        <source>Blendmode Schatten schuetzen</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>Blendmode Mitteltoene schuetzen</source>
        <translation>Mitteltöne schützen</translation>
    </message>
    <message>
        <source>Blendmode Lichter schuetzen</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter schuetzen</source>
        <translation>helle Lichter schützen</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode Rot-Blau Differenz tauschen</source>
        <translation>Rot-Blau Differenz tauschen</translation>
    </message>
    <message>
        <source>Blendmode Rot-Gruen Differenz tauschen</source>
        <translation>Rot-Grün Differenz tauschen</translation>
    </message>
    <message>
        <source>Blendmode Gruen-Blau Differenz tauschen</source>
        <translation>Grün-Blau Differenz tauschen</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode Ruvazodgrau erhalten</source>
        <translation>Neutralgrau erhalten</translation>
    </message>
    <message>
        <source>Blendmode Luminanzdifferenz begrenzen</source>
        <translation>Luminanzdifferenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Sättigungsdifferenz begrenzen</source>
        <translation>Sättigungsdifferenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode RGB Differenz begrenzen</source>
        <translation>RGB Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Rot Differenz begrenzen</source>
        <translation>Rot Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Grün Differenz begrenzen</source>
        <translation>Grün Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Blau Differenz begrenzen</source>
        <translation>Blau Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Warme Töne schützen</source>
        <translation>Warme Töne schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur warme Töne</source>
        <translation>Nur warme Töne</translation>
    </message>
    <message>
        <source>Blendmode Kühle Töne schützen</source>
        <translation>Kühle Töne schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur Kühle Töne</source>
        <translation>Nur Kühle Töne</translation>
    </message>
    <message>
        <source>Blendmode Organisches Grün schützen</source>
        <translation>Organisches Grün schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur Organisches Grün</source>
        <translation>Nur Organisches Grün</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Tonemapping-Operatoren jeder Wichtigkeit zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 3 (AI) aktivieren</source>
        <translation>Die empfohlenen (KI-)Tonemapping-Operatoren zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Tonemapping-Operatoren der Wichtigkeit 1 zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Tonemapping-Operatoren der Wichtigkeit 2 zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Filter jeder Wichtigkeit zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Filter der Wichtigkeit 1 zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Filter der Wichtigkeit 2 zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Filter der Wichtigkeit 3 zeigen</translation>
    </message>
    <message>
        <source>Panoramafilter</source>
        <translation>Panoramafilter</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Die Tonemapping-Operatoren: ein Doppelklick fügt einen zu den gewählten Filtern hinzu</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Die Nachbearbeitungsfilter: ein Doppelklick fügt einen zu den gewählten Filtern hinzu; das Kontextmenü der Liste filtert nach Kategorie</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die gewählten Filter, von oben nach unten angewendet: abhaken, ziehen oder das Kontextmenü nutzen</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Das Bild als 360-Grad-Panorama behandeln, dessen linker und rechter Rand aneinanderstoßen</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Als Original übernehmen</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>Focus-Peaking Title</source>
        <translation>Focus-Peaking</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Button</source>
        <translation>Markiert scharfe Kanten des Ergebnisses in Blau</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip FocusPeakingValue Slider</source>
        <translation>Ab welchem Kontrast eine Kante markiert wird</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR-Algorithmen</translation>
    </message>
    <message>
        <source>tooltip HDR Algorithmen</source>
        <translation>Fusion, Szenario und Algorithmus der HDR-Berechnung; eine Änderung berechnet HDR-Bild und Nachbearbeitung neu</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>Der Algorithmus, mit dem die Belichtungsreihe zum HDR-Bild fusioniert wird</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Entfernt Kratzer und Sensorflecken durch Retusche</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster öffnen</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Öffnet das Fenster für die Retusche von Kratzern und Sensorflecken</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Retusche im Ergebnis an/aus</translation>
    </message>
    <message>
        <source>ColorModule Title</source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Ersetzt ausgewählte Farben des Bildes</translation>
    </message>
    <message>
        <source>ColorModule öffnen</source>
        <translation>Farbmodul öffnen</translation>
    </message>
    <message>
        <source>tooltip ColorModule Öffnen</source>
        <translation>Öffnet das Farbmodul</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Farbmodul im Ergebnis an/aus</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>lokale Anpassungen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Passt Bildbereiche über gemalte Masken an</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Lokale Anpassungen vor Filmtyp und Filmkorn anwenden statt danach</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Lokale Anpassungen öffnen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Öffnet das Fenster der lokalen Anpassungen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Lokale Anpassungen im Ergebnis an/aus</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vergleichsansicht</translation>
    </message>
    <message>
        <source>Point of Interest</source>
        <translation>Bildschwerpunkt</translation>
    </message>
    <message>
        <source>tooltip Point of Interest</source>
        <translation>Konzentriert die Vorschau-Berechnung auf eine Stelle des Bildes</translation>
    </message>
    <message>
        <source>Tooltip POIResetButton</source>
        <translation>Bildschwerpunkt zurücksetzen</translation>
    </message>
    <message>
        <source>Point of Interest aktivieren</source>
        <translation>Bildschwerpunkt aktivieren</translation>
    </message>
    <message>
        <source>tooltip Point of Interest aktivieren</source>
        <translation>Schaltet den Bildschwerpunkt ein oder aus und zentriert die Vorschau darauf</translation>
    </message>
    <message>
        <source>Tooltip POIOnSaveRemove Button</source>
        <translation>Bildschwerpunkt beim Speichern abschalten</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip POISize Slider</source>
        <translation>Größe des Bereichs um den Bildschwerpunkt</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip POI Position</source>
        <translation>Lage des Bildschwerpunkts im Bild</translation>
    </message>
    <message>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Zeigt das Ergebnis jedes Szenarios zur Auswahl</translation>
    </message>
    <message>
        <source>Tooltip HDR-Algorithmen Browser Button</source>
        <translation>Zeigt das Ergebnis jedes HDR-Algorithmus zur Auswahl</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop zurückgeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Ergebnis an Photoshop Elements zurückgeben</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Beenden, ohne ein Ergebnis zurückzugeben</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Radar</source>
        <translation>Lupe anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar PointOfInterest</source>
        <translation>Bildschwerpunkt anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperSampling</source>
        <translation>Supersampling anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRProfile</source>
        <translation>HDR-Fusionsprofile anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRAlgorithm</source>
        <translation>HDR-Algorithmen anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <translation>Super-Resolution anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ExpertInfo</source>
        <translation>Informations-Assistent anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SCA</source>
        <translation>Intelligenten Farbraum anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Denoise</source>
        <translation>Entrauschen anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Tonemappinglist</source>
        <translation>Tonemapping-Liste anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar GreyConversion</source>
        <translation>Schwarzweiß-Umwandlung anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Filmtypes</source>
        <translation>Fotofilme anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MultipleTonemapping</source>
        <translation>Mehrfach-Tonemapping anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Structure</source>
        <translation>Struktur anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Documents</source>
        <translation>Dokumente anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Emotion</source>
        <translation>Emotionen anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Weather</source>
        <translation>Wetter anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Underwater</source>
        <translation>Unterwasser anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Sharpen</source>
        <translation>Schärfen anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar XColor</source>
        <translation>X Color anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Optimizer</source>
        <translation>Optimierungs-Assistent anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorTones</source>
        <translation>Farbtonung anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <translation>Virtual Detail anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Grain</source>
        <translation>Filmkorn anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SelectivePainter</source>
        <translation>Lokale Anpassungen anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <translation>Farbmodul anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <translation>LUT anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <translation>Neuronale Netze anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <translation>Kratzer/Sensorverunreinigungen anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar FocusPeaking</source>
        <translation>Focus-Peaking anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MeasureModule</source>
        <translation>Messmodul anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar WebAnim</source>
        <translation>Web-Animation anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VRML</source>
        <translation>VRML anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectList</source>
        <translation>Post-Processing-Filter anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <translation>Gewählte Filter anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <translation>Parameter der Filter anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <translation>Alle Bereiche anzeigen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <translation>Alle Bereiche ausblenden</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>intelligenter Farbraum (SCA)</translation>
    </message>
    <message>
        <source>kein Fotofilm</source>
        <translation>kein Fotofilm</translation>
    </message>
    <message>
        <source>Virtual Detail</source>
        <translation>Virtual Detail</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>GrainQuality 1 - körnig</source>
        <translation>Qualität 1 - körnig</translation>
    </message>
    <message>
        <source>GrainQuality 2 - ausgewogen</source>
        <translation>Qualität 2 - ausgewogen</translation>
    </message>
    <message>
        <source>GrainQuality 3 - fein</source>
        <translation>Qualität 3 - fein</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Zum Bereich Farbfilter im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Farbfilter aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Farbfilter abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Zum Bereich Fotofilm im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Fotofilm aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Fotofilm abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Zum Bereich Optimierungs-Assistent im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimierungs-Assistent aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Optimierungs-Assistent abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Zum Bereich X Color im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>X Color abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Zum Bereich Farbtonung im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Farbtonung aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Farbtonung abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Button</source>
        <translation>Zum Bereich Virtual Detail im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>Virtual Detail aktiv</source>
        <translation>Virtual Detail aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Clear Button</source>
        <translation>Virtual Detail abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Zum Bereich natürliches Korn im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natürliches Korn aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>natürliches Korn abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Zum Bereich fraktales Korn im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fraktales Korn aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>fraktales Korn abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Button</source>
        <translation>Zum Bereich Focus-Peaking im Finalisieren-Modus</translation>
    </message>
    <message>
        <source>Focus-Peaking aktiv</source>
        <translation>Focus-Peaking aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Clear Button</source>
        <translation>Focus-Peaking abschalten</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Informations-Assistent</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Zeigt, welche Sonderfunktionen des Finalisierens eingeschaltet sind</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>keine Sonderfunktionen aktiv</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;p&gt;&lt;b&gt;Nachbearbeitung&lt;/b&gt;: im Expertenmodus bauen Sie die Operatoren des Bildes zusammen, im Finalisieren-Modus arbeiten Sie mit den Assistenten und Modulen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;Im Echtzeitmodus wird jede Änderung sofort berechnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>&lt;p&gt;Der Panoramamodus behandelt linken und rechten Bildrand als eine Naht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Die RAW-Entwicklung wirkt auf die Quelldateien, bevor die Belichtungsreihe zusammengefügt wird.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Lokale Anpassungen wirken über gemalte Masken nur auf die gewählten Bildteile des fertigen Ergebnisses.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Die Kratzer- und Sensorkorrektur überdeckt Fehlstellen des Ergebnisses mit Klon-Stempeln aus anderen Bildstellen.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Zeigt Belichtungsreihe und Ergebnis als Animation auf einer Web-Seite</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Überschrift der Animation</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Name des Fotografen, neben dem Titel gezeigt</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualität der JPEG-Bilder der Animation</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Wählt einen Ordner und speichert darin die Web-Seite mit ihren Bildern</translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>Kein Schutz</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Hauttöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Hauttöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Hauttöne intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Blauen Himmel leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Blauen Himmel schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Blauen Himmel intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Glatte Bereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Glatte Bereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Glatte Bereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Mitteltöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Schatten + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Organisches Grün intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>Nur Hauttöne zulassen</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>Nur blauen Himmel zulassen</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>Nur organisches Grün zulassen</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Farben leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Farben schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Farben intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Grautöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Grautöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Grautöne intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Zentrum intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Randbereiche intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Oberen Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Oberen Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Oberen Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Unteren Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Unteren Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Unteren Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Linken Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Linken Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Linken Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Rechten Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Rechten Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Rechten Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Glatte Bereiche + Hauttöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Glatte Bereiche + Hauttöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Glatte Bereiche + Hauttöne stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Glatte Bereiche + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Glatte Bereiche + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Glatte Bereiche + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Glatte Bereiche + Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Glatte Bereiche + Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Glatte Bereiche + Zentrum stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Glatte Bereiche + Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Glatte Bereiche + Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Glatte Bereiche + Randbereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Glatte Bereiche + Himmelblau leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Glatte Bereiche + Himmelblau schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Glatte Bereiche + Himmelblau stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Glatte Bereiche + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Glatte Bereiche + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Glatte Bereiche + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Glatte Bereiche + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Glatte Bereiche + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Glatte Bereiche + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Hauttöne + Himmelblau leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Hauttöne + Himmelblau schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Hauttöne + Himmelblau stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Hauttöne + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Hauttöne + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Hauttöne + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Hauttöne + Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Hauttöne + Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Hauttöne + Zentrum stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Hauttöne + Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Hauttöne + Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Hauttöne + Randbereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Hauttöne + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Hauttöne + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Hauttöne + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Hauttöne + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Hauttöne + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Hauttöne + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Himmelblau + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Himmelblau + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Himmelblau + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Himmelblau + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Himmelblau + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Himmelblau + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Himmelblau + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Himmelblau + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Himmelblau + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Himmelblau + Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Himmelblau + Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Himmelblau + Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Himmelblau + Oben leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Himmelblau + Oben schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Himmelblau + Oben stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Glatte Bereiche minimal schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Glatte Bereiche intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>25% Glatte Bereiche minimal</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>50% Glatte Bereiche minimal</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>75% Glatte Bereiche minimal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Glatte Bereiche + Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Glatte Bereiche + Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Glatte Bereiche + Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten schützen</source>
        <translation>Tiefe Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter schützen</source>
        <translation>Spitzlichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten zulassen</source>
        <translation>Tiefe Schatten zulassen</translation>
    </message>
    <message>
        <source>ShProt: Schatten zulassen</source>
        <translation>Schatten zulassen</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne zulassen</source>
        <translation>Mitteltöne zulassen</translation>
    </message>
    <message>
        <source>ShProt: Lichter zulassen</source>
        <translation>Lichter zulassen</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter zulassen</source>
        <translation>Spitzlichter zulassen</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Entrauscht das Bild so stark, wie die Analyse es empfiehlt.</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Verschiebt die Entrauschung gegenüber dem optimalen Wert (heller Strich).</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Stellt den Tonwert auf den analysierten optimalen Wert.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Verschiebt den Tonwert gegenüber dem optimalen Wert: dunkler oder heller.</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Bringt die Klarheit der Details auf den optimalen Wert.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Verschiebt die Klarheit gegenüber dem optimalen Wert.</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Stellt die Farbdynamik auf den optimalen Wert.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Verschiebt die Farbdynamik gegenüber dem optimalen Wert.</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Schärft das Bild so stark, wie die Analyse es empfiehlt.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Verschiebt die Schärfe gegenüber dem optimalen Wert.</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimierungstyp: natürlich kühl</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimierungstyp: natürlich warm</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimierungstyp: farbenfroh</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimierungstyp: Low Key farbenfroh</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Der Optimierungs-Assistent analysiert das Bild bei jeder Berechnung und wendet in jedem eingeschalteten Schritt den optimalen Wert an. Mit den Reglern verschieben Sie ihn nach Ihrem Geschmack; beim Speichern merkt sich das Programm Ihre Verschiebungen als Trend für die nächsten Bilder.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Zeigt jeden Optimierungstyp als Vorschau zur Auswahl.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Der Optimierungstyp bestimmt, wie die Schritte das Bild abstimmen: natürlich, brillant, High Key und weitere.</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Löscht alle gelernten Trends, setzt die Regler auf die optimalen Werte und die Deckkraft auf 100 % zurück.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Schaltet alle fünf Optimierungsschritte ein; jeder beginnt bei seinem gelernten Trend.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Schaltet alle Optimierungsschritte ab.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft der Optimierung über dem Bild.</translation>
    </message>
    <message>
        <source>Optimizer: Bereiche schützen</source>
        <translation>Optimierung: Bereiche schützen</translation>
    </message>
    <message>
        <source>Tooltip OptimizeProtect Combobox</source>
        <translation>Bereiche, die die Optimierung auslässt.</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <source>tooltip Focus-Peaking Area</source>
        <translation>Focus-Peaking: markiert die scharfen Bereiche des Bildes, um die Schärfe zu beurteilen.</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking Reset</source>
        <translation>Focus-Peaking ausschalten und die Schärfegrenze zurücksetzen</translation>
    </message>
    <message>
        <source>Focus Peaking</source>
        <translation>Focus-Peaking</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking TransferMask</source>
        <translation>Die Schärfemaske in voller Größe als Maske an den selektiven Pinsel übergeben</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking SaveMask</source>
        <translation>Die Schärfemaske in voller Größe als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Schärfegrenze</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Histogramm Label</source>
        <translation>Verteilung der Kantenschärfe im Bild; markiert ist der Teil oberhalb der Schärfegrenze</translation>
    </message>
    <message>
        <source>Focus-Peaking Maske</source>
        <translation>Focus-Peaking Maske</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild vorhanden.</source>
        <translation>Es ist kein Ergebnisbild vorhanden.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn im ganzen Bild</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn nur in den Lichtern</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn nur in den Schatten</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in den Lichtern und Schatten, nicht in den Mitteltönen</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Filmkorn: simuliert das Korn eines analogen Films (natürlich) oder ein fraktales Korn und legt es über das fertige Bild.</translation>
    </message>
    <message>
        <source>Tooltip GrainQuality ComboBox</source>
        <translation>Qualität des Filmkorns: wie viele Kornschichten übereinander gelegt werden (körnig = eine, fein = drei).</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace RGB</source>
        <translation>Das Korn wird in allen drei Farbkanälen (RGB) addiert: farbiges Korn.</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSV</source>
        <translation>Das Korn wird auf die Helligkeit im HSV-Farbraum addiert: die Farben bleiben erhalten.</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSL</source>
        <translation>Das Korn wird auf die Luminanz im HSL-Farbraum addiert: die Farben bleiben erhalten.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Natürliches Filmkorn auf die Grundeinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natürliches Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Natürliches Filmkorn an/aus: das Korn eines analogen Films mit ISO-Wert, Korngröße, Kornform und Tonbereich.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Neue Zufallsverteilung des Korns würfeln</translation>
    </message>
    <message>
        <source>Tooltip GrainAnalogProtect Combobox</source>
        <translation>Bereiche des Bildes vor dem natürlichen Filmkorn schützen</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Form der Filmkörner</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>ISO-Wert des Films: je höher, desto stärker das Korn</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Größe der Filmkörner</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Fraktales Filmkorn auf die Grundeinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fraktales Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Fraktales Filmkorn an/aus: ein unregelmäßiges Korn aus fraktalem Rauschen.</translation>
    </message>
    <message>
        <source>Tooltip GrainFraktalProtect Combobox</source>
        <translation>Bereiche des Bildes vor dem fraktalen Filmkorn schützen</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>ISO-Wert des fraktalen Korns: je höher, desto stärker das Korn</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Qualität des fraktalen Korns: je höher, desto feiner die Struktur</translation>
    </message>
    <message>
        <source>VD Type01 Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>VD Type02 Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>VD Type03 Technic</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>VD Type04 Animal</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>VD Type05 Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>VD Type06 Flower</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>VD Type07 Mountain</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>VD Type08 Dokument</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>VD Preset: Benutzer</source>
        <translation>Eigene Einstellung</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Gering</source>
        <translation>Landschaft - gering</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Stark</source>
        <translation>Landschaft - stark</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Intensiv</source>
        <translation>Landschaft - intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Berge</source>
        <translation>Landschaft - Berge</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Blumen</source>
        <translation>Landschaft - Blumen</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Tropisch</source>
        <translation>Landschaft - tropisch</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Gering</source>
        <translation>Architektur - gering</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Stark</source>
        <translation>Architektur - stark</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Intensiv</source>
        <translation>Architektur - intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Beton</source>
        <translation>Architektur - vorwiegend Beton</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Holz</source>
        <translation>Architektur - vorwiegend Holz</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Gering</source>
        <translation>Porträt - gering</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Stark</source>
        <translation>Porträt - stark</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Intensiv</source>
        <translation>Porträt - intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Haustiere</source>
        <translation>Porträt - Haustiere</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Wildtiere</source>
        <translation>Porträt - Wildtiere</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Gering</source>
        <translation>Technik - gering</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Stark</source>
        <translation>Technik - stark</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Intensiv</source>
        <translation>Technik - intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Gering</source>
        <translation>Dokumente - gering</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Stark</source>
        <translation>Dokumente - stark</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Intensiv</source>
        <translation>Dokumente - intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - vergilbtes Papier</source>
        <translation>Dokumente - vergilbtes Papier</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - altes Dokument</source>
        <translation>Dokumente - altes Dokument</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Strength Slider</source>
        <translation>Stärke der hinzugefügten Struktur</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Grey Slider</source>
        <translation>Struktur in grauen, wenig gesättigten Bereichen</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Red Slider</source>
        <translation>Struktur in roten Bereichen</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Yellow Slider</source>
        <translation>Struktur in gelben Bereichen</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Green Slider</source>
        <translation>Struktur in grünen Bereichen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Cyan Slider</source>
        <translation>Struktur in cyanfarbenen Bereichen</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Blue Slider</source>
        <translation>Struktur in blauen Bereichen</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Purple Slider</source>
        <translation>Struktur in violetten Bereichen</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Area</source>
        <translation>Virtual Detail: fügt dem fertigen Bild feine Strukturen passend zum Motiv hinzu.</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail Reset</source>
        <translation>Virtual Detail auf die Grundeinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail ComboBox</source>
        <translation>Voreinstellungen für Virtual Detail: setzen Materialien und Regler auf einmal</translation>
    </message>
    <message>
        <source>Tooltip VD Material Button</source>
        <translation>Fügt die Struktur dieses Materials hinzu; mehrere Materialien lassen sich kombinieren.</translation>
    </message>
    <message>
        <source>VD: Bereiche schützen</source>
        <translation>Bereiche schützen</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetailProtect Combobox</source>
        <translation>Bereiche des Bildes vor Virtual Detail schützen</translation>
    </message>
    <message>
        <source>VD: Farbtone maskieren</source>
        <translation>Farbtöne maskieren</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Farbtonung 1: warmes Orange</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Farbtonung 2: kräftiges Blau</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Farbtonung 3: helles Grüngelb</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Farbtonung 4: Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Farbtonung 5: Grün</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Farbtonung 6: zartes Violett</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Farbtonung 7: Gold</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Farbtonung 8: Sepia</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Wie stark die Farbtonung das Bild deckt.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Die Sättigung der Tonungsfarbe.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Der Farbton der Tonung.</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tönt das Bild in einer Farbe: wählen Sie eine Vorgabe und passen Sie Farbton, Sättigung und Deckkraft an.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Schaltet die Farbtonung ab.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Zurück zu „kein Fotofilm“.</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Berechnet das Bild mit jedem Filmtyp und zeigt die Varianten nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Wählen Sie einen Filmtyp: sein Filmlook wird über das Ergebnis gelegt.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Eingeschaltet: der Filmtyp wird vor den übrigen Filtern angewendet, sonst danach.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Eingeschaltet: der Filmtyp wird nach den übrigen Filtern angewendet.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Wie stark der Filmtyp wirkt.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Die Stärke des Filmkorns des Filmtyps.</translation>
    </message>
    <message>
        <source>Kein Ergebnisbild</source>
        <translation>Kein Ergebnisbild</translation>
    </message>
    <message>
        <source>Für den Vergleich der Varianten wird ein berechnetes Ergebnisbild gebraucht. Bitte zuerst eine Belichtungsreihe laden und berechnen.</source>
        <translation>Für den Vergleich der Varianten wird ein berechnetes Ergebnisbild gebraucht. Bitte zuerst eine Belichtungsreihe laden und berechnen.</translation>
    </message>
    <message>
        <source>Keine Filmtypen vorhanden</source>
        <translation>Keine Filmtypen vorhanden</translation>
    </message>
    <message>
        <source>Es sind keine Filmtypen für die Anzeige vorhanden.</source>
        <translation>Es sind keine Filmtypen für die Anzeige vorhanden.</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Optimierungen einschalten?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Farbfilter zurücksetzen: neutrale Grauwandlung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Weißer Filter: neutrale Grauwandlung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter: dunkler Himmel, helle Haut, starker Kontrast</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter: dunklerer Himmel, glatte Haut</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter: etwas dunklerer Himmel, natürliche Wirkung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter: helles Laub, dunklere Haut</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter: heller Himmel und helles Wasser</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter: heller Himmel, mehr Dunst</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter: helle Blüten, dunkles Laub</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbe des Filters vor der Grauwandlung</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke des Farbfilters</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tageslicht: das Tonemapping einmal</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dämmerung: das Tonemapping zweimal, weicher und dunkler</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nacht: das Tonemapping dreimal, noch weicher und dunkler</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Lichtwirkung des Tonemappings: jede Stufe wiederholt das Tonemapping einmal mehr</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt Kanten und feine Details vor Halos des Tonemappings</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Bildmittelwert</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <source>Supersampling Konturenschutz</source>
        <translation>Supersampling Konturenschutz</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Wie die Helligkeit aus den Farbkanälen gewonnen wird: feste Gewichte, Gewichte aus dem Bildmittelwert oder für jedes Pixel</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Art des intelligenten Farbraums; Supersampling rechnet für jedes Pixel und braucht länger</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Zeigt die Farbraum-Karte statt des Ergebnisses an/aus</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Wählen Sie die Art der Szene; für jede Art gewichten vier Regler, wie stark die Struktur in ihren Bildbereichen bearbeitet wird. Die Werte gelten für alle Voreinstellungen.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Zeigt die erkannten Bereiche an statt des Ergebnisses an/aus</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle vier Stärken auf 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle vier Stärken auf 100 %</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Stärke der Struktur-Bearbeitung in diesem Bildbereich</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättung der erkannten Bereiche</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Struktur-Bearbeitung</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landschaft: organisch, blauer Himmel, Wolken und Nebel, andere Bereiche</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Altstadt: Himmel, Holz und Steine, Beton und Wolken, andere Bereiche</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strand: Sand, Wasser und Himmel, Wolken und Gischt, andere Bereiche</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Blumen: Himmel, Blüten, organisch, andere Bereiche</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Wald: grünes Laub, Herbstlaub, Himmel und Wolken, andere Bereiche</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Wüste: Sand und Steine, organisch, Himmel und Wolken, andere Bereiche</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Schneeberge: Schnee und Wolken, blauer Himmel, organisch, andere Bereiche</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Schärfe: Bereiche hoher, mittlerer und geringer Schärfe</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Helligkeit: Lichter, Mitteltöne und Schatten</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Farbe: Bereiche kräftiger, normaler und geringer Farbe</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>gringe Farbe</translation>
    </message>
    <message>
        <source>Als Video speichern</source>
        <translation>Als Video speichern</translation>
    </message>
    <message>
        <source>tooltip Als Video speichern</source>
        <translation>Speichert die Bilder der Reihe und das Ergebnis als QuickTime-Film unter einem Namen Ihrer Wahl</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung (A)</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung (B)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vorschau der ersten Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vorschau der zweiten Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vorschau der Kombination: die Operatoren von A, danach die von B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Die Kombination als neue Benutzer-Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Schließen, ohne eine Voreinstellung anzulegen</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Voreinstellungen kombinieren&lt;/b&gt;&lt;br/&gt;Wählen Sie zwei Voreinstellungen. Die neue Voreinstellung enthält alle Operatoren der ersten, gefolgt von allen Operatoren der zweiten. Mit &lt;i&gt;Kombinieren&lt;/i&gt; wird sie unter einem Namen Ihrer Wahl als Benutzer-Voreinstellung gespeichert.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Suchfilter setzen</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Vergeben Sie einen Suchfilter für diese Voreinstellung.</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Voreinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Favourit</source>
        <translation>Favourit</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Post-Processing-Voreinstellungen gefunden. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Voreinstellungen aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Voreinstellungen in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Die Voreinstellungen nach Namen durchsuchen</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Nur Voreinstellungen mit diesem Suchbegriff zeigen</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Eine Voreinstellung anklicken, um sie auf das Bild anzuwenden</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Farbtreue</source>
        <translation>Farbtreue</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Eine Galerie aller Voreinstellungen auf dem Bild erstellen</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Den Voreinstellungs-Browser öffnen</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Zwei Voreinstellungen zu einer neuen kombinieren</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Importierte Presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Presets:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset-Import</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeinPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Clean</source>
        <translation>Foto-Stil Clean: klare, natürliche Tonwerte mit offenen Schatten</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Deep</source>
        <translation>Foto-Stil Deep: kräftige Kontraste und satte, tiefe Farben</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Fine</source>
        <translation>Foto-Stil Fine: feine Details bei ausgewogenem Kontrast</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Grunge</source>
        <translation>Foto-Stil Grunge: harte Strukturen und ausgeprägte Halos</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Soft</source>
        <translation>Foto-Stil Soft: weiche Übergänge mit leuchtender Aura</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 01</source>
        <translation>Eigener Foto-Stil 1</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 02</source>
        <translation>Eigener Foto-Stil 2</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 03</source>
        <translation>Eigener Foto-Stil 3</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 04</source>
        <translation>Eigener Foto-Stil 4</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 05</source>
        <translation>Eigener Foto-Stil 5</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip Iterationen Slider</source>
        <translation>Anzahl der Durchläufe der Tonwertabbildung</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip Weichheit Slider</source>
        <translation>Wie weich die Helligkeitsübergänge werden</translation>
    </message>
    <message>
        <source>Halos</source>
        <translation>Halos</translation>
    </message>
    <message>
        <source>tooltip Halos Slider</source>
        <translation>Stärke der Lichthöfe an Kanten</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip Details Slider</source>
        <translation>Verstärkt die Details</translation>
    </message>
    <message>
        <source>MicroDetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MicroDetails Slider</source>
        <translation>Verstärkt die feinsten Details</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Helligkeit Slider</source>
        <translation>Gesamthelligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>Brillanz</source>
        <translation>Brillanz</translation>
    </message>
    <message>
        <source>tooltip Brillanz Slider</source>
        <translation>Leuchtkraft der mittleren Tonwerte</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip Schatten Slider</source>
        <translation>Hellt die Schatten auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip Lichter Slider</source>
        <translation>Hellt die Lichter auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <source>tooltip Schatten Normalisieren Slider</source>
        <translation>Gleicht die Schatten an einen mittleren Tonwert an</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <source>tooltip Lichter Normalisieren Slider</source>
        <translation>Gleicht die Lichter an einen mittleren Tonwert an</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip Aura Slider</source>
        <translation>Weiches Leuchten um helle Bildbereiche</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Sättigung und Lebendigkeit der Farben</translation>
    </message>
    <message>
        <source>Foto-Stile</source>
        <translation>Foto-Stile</translation>
    </message>
    <message>
        <source>TMStyle Show Values</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>TMStyle Ruvazod Values</source>
        <translation>Neutrale Werte</translation>
    </message>
    <message>
        <source>Stil importieren</source>
        <translation>Stil importieren</translation>
    </message>
    <message>
        <source>Stil exportieren</source>
        <translation>Stil exportieren</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>tooltip HDR-Stil modified</source>
        <translation>Dieser Stil wurde mit eigenen Werten gespeichert.</translation>
    </message>
    <message>
        <source>Foto-Stil speichern</source>
        <translation>Foto-Stil speichern</translation>
    </message>
    <message>
        <source>Wollen Sie den aktuellen Foto-Stil mit den eingestellten Werten überschreiben?</source>
        <translation>Wollen Sie den aktuellen Foto-Stil mit den eingestellten Werten überschreiben?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Foto-Stil zurücksetzen</source>
        <translation>Foto-Stil zurücksetzen</translation>
    </message>
    <message>
        <source>Wollen Sie den Foto-Stil auf Standard werte zurücksetzen?</source>
        <translation>Wollen Sie den Foto-Stil auf Standard werte zurücksetzen?</translation>
    </message>
    <message>
        <source>HDR-Stil exportieren</source>
        <translation>HDR-Stil exportieren</translation>
    </message>
    <message>
        <source>MyHDRStyle</source>
        <translation>MeinHDRStil</translation>
    </message>
    <message>
        <source>HDR-Stil Import</source>
        <translation>HDR-Stil Import</translation>
    </message>
    <message>
        <source>HDR-Stil importieren</source>
        <translation>HDR-Stil importieren</translation>
    </message>
    <message>
        <source>Der HDR-Stil&lt;br/&gt;- %1&lt;br/&gt;wurde erfolgreich importiert.</source>
        <translation>Der HDR-Stil&lt;br/&gt;- %1&lt;br/&gt;wurde erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Diese HDR-Stil Datei ist nicht kompatibel zu &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Diese HDR-Stil Datei ist nicht kompatibel zu &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Die Version der ausgewählten HDR-Stil Datei ist höher als Ihre Programmversion &lt;b&gt;%1&lt;/b&gt; und kann deshalb nicht importiert werden.</source>
        <translation>Die Version der ausgewählten HDR-Stil Datei ist höher als Ihre Programmversion &lt;b&gt;%1&lt;/b&gt; und kann deshalb nicht importiert werden.</translation>
    </message>
    <message>
        <source>Diese HDR-Stil Datei enthält nicht alle notwendigen Werte und kann deshalb nicht importiert werden..</source>
        <translation>Diese HDR-Stil Datei enthält nicht alle notwendigen Werte und kann deshalb nicht importiert werden..</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Groupbox</source>
        <translation>Der Foto-Stil bestimmt die Tonwertabbildung aller Voreinstellungen. Fünf mitgelieferte und fünf eigene Stile stehen zur Wahl.</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Show Values</source>
        <translation>Zeigt die Werte des aktuellen Foto-Stils zum Anpassen</translation>
    </message>
    <message>
        <source>tooltip HDR-Stile Ruvazod Values</source>
        <translation>Setzt alle Werte auf neutral</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Import Button</source>
        <translation>Einen Foto-Stil aus einer Datei als aktuellen Stil übernehmen</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Export Button</source>
        <translation>Die aktuellen Werte als Foto-Stil-Datei speichern</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Speichern Button</source>
        <translation>Die Werte als eigene Version des aktuellen Stils speichern</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Zurücksetzen Button</source>
        <translation>Die eigene Version löschen und die Werkseinstellungen des Stils wiederherstellen</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Leere Auswahl</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aktuell sind keine Voreinstellungen ausgewählt</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Viele Bilder zur Berechnung</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Gallerie in der Vorschaugröße erzeugt werden?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>HDR Ergebnis</source>
        <translation>HDR Ergebnis</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelöscht werden: %2</source>
        <translation>Die Datei %1 konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten: Protokoll ansehen oder fortfahren</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Weißabgleich der RAW-Bilder</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Eine Lichtquelle oder den automatischen Weißabgleich der Kamera wählen</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Glühbirne 60 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Glühbirne 200 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Vor-/Nachmittagssonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>nördliches Himmelslicht</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB (C)</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB (E)</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe und Kirchen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Pflanzen und Blumen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Das Motiv wählen: die Entwicklungseinstellungen werden darauf abgestimmt</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>RAW auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Dieses Fenster bei jedem Laden von RAW-Dateien anzeigen</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Entwickeln</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Die entwickelten Bilder skalieren</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Skalierung in Prozent</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-Spline erster Ordnung</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>Kubischer B-Spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bikubisch</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Sinc-Filter</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Verfahren der Skalierung</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Farbraum der entwickelten Bilder</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Farbraum der Entwicklung</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Weitere Optionen der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatische Farb-Normalisierung</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Gleicht die Farbkanäle automatisch ab </translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Kameradislay Anpassung</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Passt die Helligkeit an das Vorschaubild der Kamera an</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatische Optimieren</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert Belichtung und Kontrast automatisch </translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Die Bilder nach der Ausrichtungsangabe der Kamera drehen</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Das Rauschen der RAW-Bilder verringern</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelle Rauschverminderung</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Gründliche Rauschverminderung</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Beste Rauschverminderung, am langsamsten</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Wie viel Detail die Rauschverminderung erhält</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Das Rauschen dunkler Belichtungen stärker verringern</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Defekte Sensorpixel entfernen</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Die Belichtung der RAW-Bilder optimieren</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Korrigiert die Belichtung jedes Bildes</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Entfernt Farbstiche aus dunklen Bereichen</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Details in hellen Bereichen zurück</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Verwendet die Sensordaten ohne die Korrekturen der Kamera</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Die Bilder der Belichtungsreihe aneinander ausrichten</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualität ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normale Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Genaue Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Sehr genaue Ausrichtung, langsam</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Genaueste Ausrichtung, sehr langsam</translation>
    </message>
    <message>
        <source>Detail-Typ:</source>
        <translation>Detail-Typ:</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Grob</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Größe der Details, nach denen ausgerichtet wird</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Schneidet die Ränder ab, die nach der Ausrichtung leer bleiben</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-Kurve, quadratisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-Kurve, kubisch</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation, die Ausrichtungsartefakte verringert</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Korrigiert eine Verschiebung zwischen den Bildern</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Korrigiert eine Drehung der Kamera zwischen den Aufnahmen</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Korrigiert eine Änderung der Brennweite zwischen den Aufnahmen</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Korrigiert lokale Bewegung, Scherung und Drehung</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Richtet feine Details genau aus</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit die Ausrichtung nach passenden Details sucht</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht die Ausrichtung mit einem genetischen Algorithmus: langsamer, robuster</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder durch bewegte Objekte</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Erkennt bewegte Objekte lokal mit Median-Schwellwert-Bildern; die Art der Bewegung wählen Sie darunter.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der Bewegung</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Kanten der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Behandelt linken und rechten Rand als eine Naht, für 360°-Panoramen.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Gradientengröße</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Größe des Verlaufs der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradientenuntergrenze</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Geringste Stärke des Verlaufs der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;p&gt;&lt;b&gt;RAW-Entwicklung&lt;/b&gt;: die RAW-Dateien werden mit diesen Einstellungen entwickelt, bevor sie fusioniert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;p&gt;Alle Einstellungen gelten für jedes Bild der Belichtungsreihe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;Die Skalierung verkleinert große Bilder und beschleunigt so jeden weiteren Schritt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Die automatische Drehung richtet die Bilder so aus, wie die Kamera sie aufgenommen hat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Achtung: Lange Berechnungszeit</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Geisterbildkorrektur im unteren Bildbereich</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Geisterbildkorrektur im oberen Bildbereich</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Geisterbildkorrektur im linken Bildbereich</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Geisterbildkorrektur im rechten Bildbereich</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Geisterbildkorrektur in der Bildmitte</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Geisterbildkorrektur am Bildrand</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Geisterbildkorrektur im ganzen Bild</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Benutzerdefinierter Bereich der Geisterbildkorrektur</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Wählen Sie den Hersteller, dessen Kameras gelistet werden, oder alle Hersteller.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>alle Hersteller</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Öffnet die angezeigte Kameraliste im Webbrowser, wo Sie sie auch drucken können.</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Schließt die Liste der unterstützten Kameras.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Neues Projekt (Startseite)</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Ergebnisbild in die Zwischenablage</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Belichtungsreihe bearbeiten</translation>
    </message>
    <message>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Gewichtungsmaps bearbeiten</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif-Daten anzeigen</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm anzeigen</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Interface ein-/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Echtzeitmodus ein/aus</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe feststellen</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Variante übernehmen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Variante markieren</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Markierte Varianten zusammenfassen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Roter Pinsel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Grüner Pinsel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Blauer Pinsel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Pinselgröße klein</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Pinselgröße klein bis mittel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Pinselgröße mittel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Pinselgröße mittel bis groß</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Pinselgröße groß</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Ganzes Bild entgeisten</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Ganze Bemalung löschen</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Modus: hinzufügen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Modus: begrenzt hinzufügen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Modus: abziehen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Modus: begrenzt abziehen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Modus: glätten</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Modus: aufnehmen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Modus: füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinsel: füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinsel: Strahlen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusBFast</source>
        <translation>Pinsel viel kleiner</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusBFast</source>
        <translation>Pinsel viel größer</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Deckkraft verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Deckkraft erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Kantenerkennung verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Kantenerkennung erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinsel härter</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinsel weicher</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maskendeckkraft minimal / maximal (mit Shift)</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Stempel nach links</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Stempel nach rechts</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Stempel nach oben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Stempel nach unten</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorheriger Stempel</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächster Stempel</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stempel ein/aus</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Neuer Stempel</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Gewählten Stempel löschen</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Stempel größer</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Stempel kleiner</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorherige Geometrie</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächste Geometrie</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Gewählte Geometrie löschen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Keine Geometrie anzeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Gewählte Geometrie anzeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Alle Geometrien anzeigen</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Ebene 1 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Ebene 2 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Ebene 3 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Ebene 4 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Ebene 5 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Ebene 6 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Ebene 7 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Ebene 8 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Ebene 9 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Ebene 10 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Ebene nach oben</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Ebene nach unten</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Quellfarbe aufnehmen</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Zielfarbe aufnehmen</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Ebene zurücksetzen</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Rahmen nach links</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Rahmen nach rechts</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Rahmen nach oben</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Rahmen nach unten</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Verlaufsansicht</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Category [PaintToolBar]</source>
        <translation>Mal-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Selektives Malen</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Klonstempel</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometriekorrektur</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter (Ziffernblock)</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Öffnet diese Liste im Webbrowser, wo Sie sie auch drucken können.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Schließt die Liste der Tastenkürzel.</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>[Menu]loadVideoExposureLatitudeAct</source>
        <translation>Video-Einzelbilder laden</translation>
    </message>
    <message>
        <source>[Menu]loadAndStackImagesAct</source>
        <translation>Bilder stapeln</translation>
    </message>
    <message>
        <source>[Menu]loadReplaceImageAct</source>
        <translation>Bilder ersetzen</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingHDR32Act</source>
        <translation>Stapelverarbeitung von 32-Bit-HDR-Bildern</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW-Anpassungen</translation>
    </message>
    <message>
        <source>[Menu]saveVideoAct</source>
        <translation>Als Video speichern</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Nutzungsstatistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Schließt das Statistikfenster.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface Stil anpassen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen Sie im Feld, um die Farbe zu wählen, aus der der Interface-Stil abgeleitet wird.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Zeigt das Farbfeld in der hellen Palette.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Gibt Schaltflächen und Rahmen runde Ecken.</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Übernimmt die gewählte Farbe und das Design und schließt das Fenster.</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Schließt das Fenster, ohne den Stil zu ändern.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR-Stil wählen</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Welchen HDR-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>TMStyle Window Explanation</source>
        <translation>Wählen Sie den HDR-Stil, den Sie bevorzugen. Er bestimmt das Tonemapping neuer Bilder; Sie können ihn jederzeit unter „Foto-Stile“ ändern.</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Detailreich</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen Stil verwenden</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Der Undo-Ordner %1 konnte nicht gelöscht oder umbenannt werden. Die Zeitleiste wurde neu eingelesen.</source>
        <translation>Der Undo-Ordner %1 konnte nicht gelöscht oder umbenannt werden. Die Zeitleiste wurde neu eingelesen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Diesen Undo-Punkt laden</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Notiz dieses Undo-Punktes bearbeiten</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Diesen Undo-Punkt löschen</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Notiz eintragen</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Geben Sie eine Notiz ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Löschen eines Undo-Punktes</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Wenn aktiviert, öffnet sich das Willkommensfenster bei jedem Start.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Schließt das Willkommensfenster.</translation>
    </message>
    <message>
        <source>Link nicht geöffnet: %1</source>
        <translation>Link nicht geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden: Pixelformat nicht unterstützt (%1 Bit je Pixel).</source>
        <translation>Datei konnte nicht geladen werden: Pixelformat nicht unterstützt (%1 Bit je Pixel).</translation>
    </message>
    <message>
        <source>Vorbereitung abgebrochen.</source>
        <translation>Vorbereitung abgebrochen.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Hotpixel werden entfernt</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>dunkle Bereiche werden optimiert</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Weißabgleich wird berechnet</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Entrauschen wird berechnet</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passene Auflösung</translation>
    </message>
</context>
<context>
    <name>MeasureModule::CMeasureControls</name>
    <message>
        <source>Messelemente</source>
        <translation>Messelemente</translation>
    </message>
    <message>
        <source>Messlinie %1 hinzufügen</source>
        <translation>Messlinie %1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>MeasureModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MeasureModule::CRadarControls</name>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rastertyp:</source>
        <translation>Rastertyp:</translation>
    </message>
    <message>
        <source>Gridtype None</source>
        <translation>Kein Raster</translation>
    </message>
    <message>
        <source>Gridtype Rectangle</source>
        <translation>Rechteckraster</translation>
    </message>
    <message>
        <source>Gridtype Circle</source>
        <translation>Kreisraster</translation>
    </message>
    <message>
        <source>Rastergröße</source>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>Nur Raster</source>
        <translation>Nur Raster</translation>
    </message>
</context>
<context>
    <name>MeasureModule::CTopControls</name>
    <message>
        <source>Profil %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Referenzbild anzeigen</source>
        <translation>Referenzbild anzeigen</translation>
    </message>
    <message>
        <source>Referenzbild laden...</source>
        <translation>Referenzbild laden...</translation>
    </message>
    <message>
        <source>Profil:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Referenzlänge:</source>
        <translation>Referenzlänge:</translation>
    </message>
    <message>
        <source>Gemessene Länge:</source>
        <translation>Gemessene Länge:</translation>
    </message>
</context>
<context>
    <name>OperatorAvailability</name>
    <message>
        <source>„%1“ ist nicht verfügbar: die Modelldatei „%2“ fehlt (gesucht in %3).</source>
        <translation>„%1“ ist nicht verfügbar: die Modelldatei „%2“ fehlt (gesucht in %3).</translation>
    </message>
    <message>
        <source>„%1“ ist nicht verfügbar: keine seiner Texturen ist geladen (gesucht in %2).</source>
        <translation>„%1“ ist nicht verfügbar: keine seiner Texturen ist geladen (gesucht in %2).</translation>
    </message>
    <message>
        <source>„%1“ ist nicht verfügbar: die Texturdatei „%2“ fehlt (gesucht in %3).</source>
        <translation>„%1“ ist nicht verfügbar: die Texturdatei „%2“ fehlt (gesucht in %3).</translation>
    </message>
    <message>
        <source>%1 (Modelldatei %2 fehlt)</source>
        <translation>%1 (Modelldatei %2 fehlt)</translation>
    </message>
    <message>
        <source>%1 (Textur fehlt)</source>
        <translation>%1 (Textur fehlt)</translation>
    </message>
    <message>
        <source>Nicht angewendet: %1</source>
        <translation>Nicht angewendet: %1</translation>
    </message>
    <message>
        <source>Lokale Anpassungen (Ausgangsbild fehlt)</source>
        <translation>Lokale Anpassungen (Ausgangsbild fehlt)</translation>
    </message>
    <message>
        <source>Lokale Anpassungen (nicht genug Arbeitsspeicher)</source>
        <translation>Lokale Anpassungen (nicht genug Arbeitsspeicher)</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tonemapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Komprimiert den Dynamikumfang über die Bildgradienten; starker lokaler Kontrast.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Größe des Bereichs für den lokalen Kontrast</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Stärke des Tonemappings</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Wie stark helle Bereiche komprimiert werden</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Kontrast großer Strukturen</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Kontrast feiner Details</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Schützt flache Bereiche wie den Himmel vor dem Effekt</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Wie der Filter mit dem Bild darunter verrechnet wird</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Bildbereich, auf den der Filter wirkt</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tonemapping Mittelwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Tonemapping um die logarithmische mittlere Luminanz; natürlicher Eindruck.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tonemapping Mittelwert-Exponent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Tonemapping mit einer Exponentialkurve um die mittlere Luminanz.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tonemapping Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Tonemapping mit einer S-Kurve; weiche Lichter und Schatten.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tonemapping Surreal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Starker lokaler Kontrast für einen surrealen Eindruck.</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Tonemapping Quotient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Teilt jedes Pixel durch seinen lokalen Mittelwert; gleichmäßige Helligkeit.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Tonemapping Gradient-Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Tonemapping über die Luminanzgradienten.</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Tonemapping Konstanter Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Tonemapping mit gleichmäßig komprimierten Gradienten.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Tonemapping Mittelwert-Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Verbindet die mittlere Luminanz mit den Gradienten.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Tonemapping Intensiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Intensives Tonemapping mit kräftigen Details.</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tonemapping Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Retinex-Tonemapping: gleichmäßige Beleuchtung über das Bild.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation>Höhere Qualität braucht länger</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tonemapping Farbkonstanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Retinex nur auf der Luminanz; hält die Farben konstant.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iter Tonemapping Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Iteratives Tonemapping, das den Kontrast Schritt für Schritt anhebt.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iter Tonemapping Brillanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Iteratives Tonemapping für brillante Farben.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AI01</source>
        <translation>Iteratives Tonemapping AI 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01</source>
        <translation>Iteratives Tonemapping mit erlernten Einstellungen, Variante 1.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AI02</source>
        <translation>Iteratives Tonemapping AI 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02</source>
        <translation>Iteratives Tonemapping mit erlernten Einstellungen, Variante 2.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AI03</source>
        <translation>Iteratives Tonemapping AI 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03</source>
        <translation>Iteratives Tonemapping mit erlernten Einstellungen, Variante 3.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AI04</source>
        <translation>Iteratives Tonemapping AI 4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04</source>
        <translation>Iteratives Tonemapping mit erlernten Einstellungen, Variante 4.</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Entfernt die Maske des Filterstapels.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entfernt farbige Rauschwolken.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Größe der zu entfernenden Farbwolken</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Schützt detailreiche Bereiche vor der Korrektur</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Entfernt Streifen und Abrisse in weichen Verläufen.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Größe des geglätteten Bereichs</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Stärke der Glättung</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Schützt Kanten vor der Glättung</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Luminanz schärfen (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärft die Luminanz ohne Farbsäume.</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Qualität</source>
        <translation>Schnelle oder genaue Schärfung</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>genau</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Maskierung</source>
        <translation>Schützt flache Bereiche vor der Schärfung</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Glättet das Rauschen im Himmel.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Größe der Glättung</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Wie scharf der Himmel vom Rest getrennt wird</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Himmelfarbe</source>
        <translation>Farbe des zu glättenden Himmels</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt automatisch.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt von Hand.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip EX manualbwpoint Schwarzpunkt</source>
        <translation>Luminanz, die zu Schwarz wird</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip EX manualbwpoint Weißpunkt</source>
        <translation>Luminanz, die zu Weiß wird</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Entfernt Farbsäume an kontrastreichen Kanten.</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticAberration Radius</source>
        <translation>Breite der Farbsäume</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticAberration Schärfe</source>
        <translation>Schärfe der Korrektur</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>manueller RGB-Punkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Setzt den dunklen und hellen Punkt jedes Farbkanals von Hand.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Dunkelrot</source>
        <translation>Dunkler Punkt des Rotkanals</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Hellrot</source>
        <translation>Heller Punkt des Rotkanals</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Dunkelgrün</source>
        <translation>Dunkler Punkt des Grünkanals</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Hellgrün</source>
        <translation>Heller Punkt des Grünkanals</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Dunkelblau</source>
        <translation>Dunkler Punkt des Blaukanals</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Hellblau</source>
        <translation>Heller Punkt des Blaukanals</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Glättet die Farben eines Farbtons.</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Radius</source>
        <translation>Größe der Glättung</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Schärfe</source>
        <translation>Wie scharf der Farbton abgegrenzt wird</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Farbton</source>
        <translation>Zu glättender Farbton</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Radiale Bewegungsunschärfe von einem Zentrum aus.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Länge der Unschärfe</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Leuchten des verwischten Lichts</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Zentrum des Warps</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Schützt das Zentrum vor der Unschärfe</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Verwandelt das Bild in eine Bleistiftzeichnung.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>tooltip AW PencilPaint Linienstärke</source>
        <translation>Breite der Bleistiftlinien</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>dünn</translation>
    </message>
    <message>
        <source>dick</source>
        <translation>dick</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Linienhärte</translation>
    </message>
    <message>
        <source>tooltip AW PencilPaint Linienhärte</source>
        <translation>Härte der Bleistiftlinien</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip AW PencilPaint Maskierung</source>
        <translation>Schützt flache Bereiche vor den Linien</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Verschiebt die Helligkeit, ändert den Kontrast um das mittlere Grau und wendet eine Gammakurve an.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip EX BasicTools Helligkeit</source>
        <translation>Macht das Bild heller oder dunkler</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip EX BasicTools Kontrast</source>
        <translation>Verringert oder verstärkt den Kontrast um das mittlere Grau</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip EX BasicTools Gamma Korrektur</source>
        <translation>Hellt die Mitteltöne auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <source>tooltip EX BasicTools Maskierung</source>
        <translation>Wie stark die Änderung bei jeder Helligkeit wirkt</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Formt den Tonwertumfang mit einer Kurve um; Farbton und Sättigung bleiben.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve</source>
        <translation>Neue Helligkeit über der alten Helligkeit</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Gradationskurve (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Formt den Tonwertumfang mit einer Kurve um, deren Punkte auf einer Wurzelskala liegen.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve (logarithm.)</source>
        <translation>Neue Helligkeit über der alten Helligkeit, Wurzelskala</translation>
    </message>
    <message>
        <source>Gradationskurve (HSL)</source>
        <translation>Gradationskurve (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSLLagrange</source>
        <translation>Formt die Helligkeit des HSL-Modells mit einer Kurve um.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve (HSL)</source>
        <translation>Neue Helligkeit (HSL) über der alten</translation>
    </message>
    <message>
        <source>Gradationskurve (HSV)</source>
        <translation>Gradationskurve (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSVLagrange</source>
        <translation>Formt den Hellwert des HSV-Modells mit einer Kurve um.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve (HSV)</source>
        <translation>Neuer Hellwert (HSV) über dem alten</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Tonwerte justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Hebt oder senkt acht Tonwertbereiche von den tiefen Schatten bis zu den hellen Lichtern.</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance tiefe Schatten</source>
        <translation>Hebt oder senkt die Helligkeit in den tiefen Schatten</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance Schatten</source>
        <translation>Hebt oder senkt die Helligkeit in den Schatten</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>helle Schatten</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance helle Schatten</source>
        <translation>Hebt oder senkt die Helligkeit in den hellen Schatten</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>dunkle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance dunkle Mitteltöne</source>
        <translation>Hebt oder senkt die Helligkeit in den dunklen Mitteltönen</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>helle Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance helle Mitteltöne</source>
        <translation>Hebt oder senkt die Helligkeit in den hellen Mitteltönen</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>dunkle Lichter</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance dunkle Lichter</source>
        <translation>Hebt oder senkt die Helligkeit in den dunklen Lichtern</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance Lichter</source>
        <translation>Hebt oder senkt die Helligkeit in den Lichtern</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance helle Lichter</source>
        <translation>Hebt oder senkt die Helligkeit in den hellen Lichtern</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Farbkanal Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Gibt jedem Farbkanal eine eigene Kurve über der Helligkeit.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip CL ColorGradation Rot</source>
        <translation>Verstärkung des Kanals Rot über der Helligkeit</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip CL ColorGradation Grün</source>
        <translation>Verstärkung des Kanals Grün über der Helligkeit</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip CL ColorGradation Blau</source>
        <translation>Verstärkung des Kanals Blau über der Helligkeit</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Farbkanal Gradation (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Gibt jedem Farbkanal eine eigene Kurve über der Helligkeit, Punkte auf einer Wurzelskala.</translation>
    </message>
    <message>
        <source>tooltip CL LogColorGradation Rot</source>
        <translation>Verstärkung des Kanals Rot über der Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CL LogColorGradation Grün</source>
        <translation>Verstärkung des Kanals Grün über der Helligkeit</translation>
    </message>
    <message>
        <source>tooltip CL LogColorGradation Blau</source>
        <translation>Verstärkung des Kanals Blau über der Helligkeit</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Zieht jeden Bildpunkt zum Mittel seiner Nachbarn und hält an Kanten zurück.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseAverage Schärfe</source>
        <translation>Gering erhält feine Kanten, hoch glättet auch kleine Unterschiede</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseAverage Maskierung</source>
        <translation>Wie stark jede Helligkeit geglättet wird</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Entrauschen (Median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Entfernt einzelne abweichende Bildpunkte und lässt gerade Kanten an ihrem Platz.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMedian Schärfe</source>
        <translation>Anteil des Medians am Ergebnis</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMedian Maskierung</source>
        <translation>Wie stark jede Helligkeit gefiltert wird</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Entrauschen (Min-Max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Glättet flache Bereiche und lässt Kanten scharf; Farben behalten ihren Farbton.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Schärfe</source>
        <translation>Gering glättet nur sehr flache Bereiche, hoch auch kontrastreichere</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Maskierung</source>
        <translation>Wie stark jede Helligkeit geglättet wird</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Misst die dunkelsten und hellsten Töne und spreizt den Bereich dazwischen.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip EX WeighedBW Spreizung</source>
        <translation>Anteil der dunkelsten und hellsten Töne, der zu Schwarz und Weiß wird</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Belichtung einstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Ändert die Belichtung in Lichtwerten; beim Abdunkeln wird der verbleibende Tonwertumfang etwas gestreckt.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Belichtung</source>
        <translation>Belichtungskorrektur in Lichtwerten</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Justieren</source>
        <translation>Feineinstellung: ein Zehntel des Belichtungsbereichs</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Zieht die dunkelsten Farben zu Schwarz und die hellsten zu Weiß.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceShadowLight Schatten</source>
        <translation>Wie stark die dunkelsten Farben zu Schwarz gezogen werden</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip EX BalanceShadowLight Lichter</source>
        <translation>Wie stark die hellsten Farben zu Weiß gezogen werden</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Dunkelt helle Bereiche ab und holt Zeichnung in fast ausgefressene Lichter zurück.</translation>
    </message>
    <message>
        <source>tooltip EX HighlightRecover Stärke</source>
        <translation>Wie stark helle Bereiche abgedunkelt werden</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip EX HighlightRecover Glättung</source>
        <translation>Größe der Umgebung, nach der helle Bereiche bestimmt werden</translation>
    </message>
    <message>
        <source>tooltip EX HighlightRecover Kontrast</source>
        <translation>Wie deutlich sich helle Bereiche von den übrigen abheben</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Schneidet Lichter und Schatten ab und biegt helle und dunkle Töne mit je einer Kurve.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichter abschneiden</source>
        <translation>Helligkeit, oberhalb der die Lichter abgeschnitten werden</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schatten abschneiden</source>
        <translation>Helligkeit, unterhalb der die Schatten schwarz werden</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichter anpassen</source>
        <translation>Hellt die hellen Töne auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schatten anpassen</source>
        <translation>Hellt die dunklen Töne auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalisieren (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Zieht in jedem Farbkanal die dunkelsten Farben zu Schwarz und die hellsten zu Weiß.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Schatten rot</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Schatten Rot</source>
        <translation>Wie stark der Rotkanal der dunkelsten Farben zu Schwarz gezogen wird</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Lichter rot</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Lichter Rot</source>
        <translation>Wie stark der Rotkanal der hellsten Farben zu Weiß gezogen wird</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Schatten grün</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Schatten Grün</source>
        <translation>Wie stark der Grünkanal der dunkelsten Farben zu Schwarz gezogen wird</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Lichter grün</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Lichter Grün</source>
        <translation>Wie stark der Grünkanal der hellsten Farben zu Weiß gezogen wird</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Schatten blau</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Schatten Blau</source>
        <translation>Wie stark der Blaukanal der dunkelsten Farben zu Schwarz gezogen wird</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Lichter blau</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Lichter Blau</source>
        <translation>Wie stark der Blaukanal der hellsten Farben zu Weiß gezogen wird</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB Transformation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Tonwertkorrektur je Farbkanal mit Schwarzpunkt, Gamma und Weißpunkt.</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Schwarzpunkt Rot</source>
        <translation>Schwarzpunkt im Rotkanal</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Gamma Rot</source>
        <translation>Gamma im Rotkanal</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Weißpunkt Rot</source>
        <translation>Weißpunkt im Rotkanal</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Schwarzpunkt Grün</source>
        <translation>Schwarzpunkt im Grünkanal</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Gamma Grün</source>
        <translation>Gamma im Grünkanal</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Weißpunkt Grün</source>
        <translation>Weißpunkt im Grünkanal</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Schwarzpunkt Blau</source>
        <translation>Schwarzpunkt im Blaukanal</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Gamma Blau</source>
        <translation>Gamma im Blaukanal</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Weißpunkt Blau</source>
        <translation>Weißpunkt im Blaukanal</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>gewogene Farbkanäle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Setzt in jedem Farbkanal einen automatischen Schwarzpunkt aus dem Histogramm.</translation>
    </message>
    <message>
        <source>tooltip CL WeighedRGB Spreizung Rot</source>
        <translation>Anteil der dunkelsten Töne im Rotkanal, der zu Schwarz wird</translation>
    </message>
    <message>
        <source>tooltip CL WeighedRGB Spreizung Grün</source>
        <translation>Anteil der dunkelsten Töne im Grünkanal, der zu Schwarz wird</translation>
    </message>
    <message>
        <source>tooltip CL WeighedRGB Spreizung Blau</source>
        <translation>Anteil der dunkelsten Töne im Blaukanal, der zu Schwarz wird</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Licht/Schatten färben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Verstärkt oder schwächt die Farben heller und dunkler Bildteile, die Helligkeit bleibt.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <source>tooltip CL ColorLightShadow Lichter färben</source>
        <translation>Farbstärke der hellen Töne</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <source>tooltip CL ColorLightShadow Schatten färben</source>
        <translation>Farbstärke der dunklen Töne</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wandelt das Bild in Graustufen; sechs Farbtongewichte bestimmen, wie hell jede Farbe wird.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Rotanteil</source>
        <translation>Wie hell Rottöne im Grau werden</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Gelbanteil</source>
        <translation>Wie hell Gelbtöne im Grau werden</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Grünanteil</source>
        <translation>Wie hell Grüntöne im Grau werden</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyananteil</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Cyananteil</source>
        <translation>Wie hell Cyantöne im Grau werden</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Blauanteil</source>
        <translation>Wie hell Blautöne im Grau werden</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violettanteil</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Violettanteil</source>
        <translation>Wie hell Violetttöne im Grau werden</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Verstärkt schwache Farben mehr als kräftige und schont Hauttöne.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip CL ColorVibrance Dynamik</source>
        <translation>Weniger oder mehr Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip CL ColorVibrance Maskierung</source>
        <translation>Wie stark jede Helligkeit verändert wird</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Farbdynamik (Smart)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Farbdynamik, die bereits gesättigte Farben fast unverändert lässt.</translation>
    </message>
    <message>
        <source>tooltip CL SmartColorVibrance Dynamik</source>
        <translation>Weniger oder mehr Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip CL SmartColorVibrance Maskierung</source>
        <translation>Wie stark jede Helligkeit verändert wird</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Farbkanäle mischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Tauscht schrittweise Rot und Grün, Rot und Blau sowie Grün und Blau.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>tooltip CL ColorExchange Rot-Grün</source>
        <translation>Wie weit Rot und Grün die Plätze tauschen</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rot-Blau</translation>
    </message>
    <message>
        <source>tooltip CL ColorExchange Rot-Blau</source>
        <translation>Wie weit Rot und Blau die Plätze tauschen</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Grün-Blau</translation>
    </message>
    <message>
        <source>tooltip CL ColorExchange Grün-Blau</source>
        <translation>Wie weit Grün und Blau die Plätze tauschen</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Misst die Helligkeit durch einen farbigen Objektivfilter.</translation>
    </message>
    <message>
        <source>tooltip CL ColorFilter Farbton</source>
        <translation>Farbe des Filters</translation>
    </message>
    <message>
        <source>tooltip CL ColorFilter Intensität</source>
        <translation>Stärke des Filters</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <source>tooltip CL ColorFilter Entfärbung</source>
        <translation>Von erhaltenen Farben bis Grau</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Originalbild einblenden</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blendet das unbearbeitete Bild wieder ein oder entfernt das Ergebnis weiter davon.</translation>
    </message>
    <message>
        <source>tooltip CL OriginalBlend Intensität</source>
        <translation>Negativ: weg vom Original, positiv: zurück zum Original</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>invers</translation>
    </message>
    <message>
        <source>tooltip CL OriginalBlend Maskierung</source>
        <translation>Wie stark jede Helligkeit eingeblendet wird</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Farbkanal Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Hellt jeden Farbkanal mit einer eigenen Gammakurve auf oder dunkelt ihn ab.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma Rotanteil</translation>
    </message>
    <message>
        <source>tooltip CL GammaColor Gamma Rotanteil</source>
        <translation>Dunkelt den Rotkanal ab oder hellt ihn auf</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma Grünanteil</translation>
    </message>
    <message>
        <source>tooltip CL GammaColor Gamma Grünanteil</source>
        <translation>Dunkelt den Grünkanal ab oder hellt ihn auf</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma Blauanteil</translation>
    </message>
    <message>
        <source>tooltip CL GammaColor Gamma Blauanteil</source>
        <translation>Dunkelt den Blaukanal ab oder hellt ihn auf</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Macht Farben kräftiger oder blasser; jeder Bildpunkt behält seine Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip CL ColorIntensity Stärke</source>
        <translation>Blassere oder kräftigere Farben</translation>
    </message>
    <message>
        <source>tooltip CL ColorIntensity Maskierung</source>
        <translation>Wie stark jede Helligkeit verändert wird</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Farbton hinzumischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mischt eine gewählte Farbe in der Helligkeit jedes Bildpunkts hinzu.</translation>
    </message>
    <message>
        <source>tooltip CL ColorMix Stärke</source>
        <translation>Wie viel der Farbe hinzugemischt wird</translation>
    </message>
    <message>
        <source>tooltip CL ColorMix Farbton</source>
        <translation>Die hinzugemischte Farbe</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Macht das Bild wärmer oder kälter.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>tooltip CL ColorTemperature Temperatur</source>
        <translation>Kälteres oder wärmeres Licht</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip CL ColorTemperature Maskierung</source>
        <translation>Wie stark jede Helligkeit verändert wird</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>graue Tinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Bleicht das Bild zu Weiß hin aus.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleichung</translation>
    </message>
    <message>
        <source>tooltip CL ColorTint Bleichung</source>
        <translation>Wie weit das Bild ausgebleicht wird</translation>
    </message>
    <message>
        <source>tooltip CL ColorTint Maskierung</source>
        <translation>Wie stark jede Helligkeit ausgebleicht wird</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Kehrt jeden Farbkanal um.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Verschiebt die Farben zwischen Cyan und Rot, Magenta und Grün, Gelb und Blau.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Rot</translation>
    </message>
    <message>
        <source>tooltip CL ColorBalance Cyan-Rot</source>
        <translation>Richtung Cyan oder Richtung Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <source>tooltip CL ColorBalance Magenta-Grün</source>
        <translation>Richtung Magenta oder Richtung Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <source>tooltip CL ColorBalance Gelb-Blau</source>
        <translation>Richtung Gelb oder Richtung Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia Tönung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tönt das Bild in einer gewählten Farbe wie einen alten Abzug.</translation>
    </message>
    <message>
        <source>tooltip CL Sepia Maskierung</source>
        <translation>Wie stark jede Helligkeit getönt wird</translation>
    </message>
    <message>
        <source>tooltip CL Sepia Farbton</source>
        <translation>Die Farbe der Tönung</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Hebt oder senkt die Sättigung von acht Farbbereichen.</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Rot</source>
        <translation>Sättigung der Rottöne</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Orange</source>
        <translation>Sättigung der Orangetöne</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Gelb</source>
        <translation>Sättigung der Gelbtöne</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Grün</source>
        <translation>Sättigung der Grüntöne</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Himmelblau</source>
        <translation>Sättigung der Himmelblautöne</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Königsblau</source>
        <translation>Sättigung der Königsblautöne</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Lila</source>
        <translation>Sättigung der Lilatöne</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Magenta</source>
        <translation>Sättigung der Magentatöne</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Farbkanal Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Gibt jedem Farbkanal eine eigene S-förmige Kurve.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Rotwert</source>
        <translation>Dunkelt den Rotkanal ab oder hellt ihn auf</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Spreizung Rot</source>
        <translation>Steilheit der Rotkurve</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Grünwert</source>
        <translation>Dunkelt den Grünkanal ab oder hellt ihn auf</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Spreizung Grün</source>
        <translation>Steilheit der Grünkurve</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Blauwert</source>
        <translation>Dunkelt den Blaukanal ab oder hellt ihn auf</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Spreizung Blau</source>
        <translation>Steilheit der Blaukurve</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Senkt Rot dort, wo es Grün und Blau deutlich überwiegt.</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>tooltip CL RedEyes Korrektur</source>
        <translation>Schwach: nur grelles Rot, stark: jeder rötliche Ton</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Reduziert die Tonstufen je Farbkanal und verteilt den Rundungsfehler als feines Korn auf die Nachbarpixel.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Intensität</source>
        <translation>Wie grob die Tonstufen werden: je höher, desto weniger Stufen</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Breitet dunkle Bildbereiche in ihre Umgebung aus.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Radius</source>
        <translation>Wie weit sich dunkle Bereiche ausbreiten (Anzahl der Durchgänge)</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Wie stark die direkten Nachbarn gegenüber den diagonalen zählen</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Wie stark die Wirkung je nach Helligkeit ist</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Breitet helle Bildbereiche in ihre Umgebung aus.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>Wie weit sich helle Bereiche ausbreiten (Anzahl der Durchgänge)</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Wie stark die direkten Nachbarn gegenüber den diagonalen zählen</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Wie stark die Wirkung je nach Helligkeit ist</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Dunkelt die Bildränder ab oder hellt sie auf, auf Wunsch mit einem Farbton.</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Intensität</source>
        <translation>Abdunkeln (links) oder Aufhellen (rechts) der Ränder</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Schärfe</source>
        <translation>Wie hart der Übergang zu den Rändern verläuft</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Seitenverhältnis</source>
        <translation>Form der Vignette: Kreis oder dem Bildformat folgende Ellipse</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Position</source>
        <translation>Mittelpunkt der Vignette</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Farbton</source>
        <translation>Farbe, in die die Ränder getönt werden (Grau oder Weiß: keine Tönung)</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Filmlook mit kräftigem Kontrast und entsättigten Farben.</translation>
    </message>
    <message>
        <source>tooltip EX BleachBypass Stärke</source>
        <translation>Wie stark der Kontrast angehoben wird</translation>
    </message>
    <message>
        <source>tooltip EX BleachBypass Entfärbung</source>
        <translation>Wie viel Farbe entfernt wird</translation>
    </message>
    <message>
        <source>tooltip EX BleachBypass Maskierung</source>
        <translation>Wie stark die Wirkung je nach Helligkeit ist</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Zentrum belichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Belichtet die Bildmitte und die Ränder getrennt.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>tooltip EX CenterLight Mitte</source>
        <translation>Abdunkeln oder Aufhellen der Bildmitte</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>tooltip EX CenterLight Ränder</source>
        <translation>Abdunkeln oder Aufhellen der Ränder</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>tooltip EX CenterLight Aspekt</source>
        <translation>Form des Bereichs: Kreis oder dem Bildformat folgende Ellipse</translation>
    </message>
    <message>
        <source>tooltip EX CenterLight Position</source>
        <translation>Mittelpunkt des belichteten Bereichs</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Percentile justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Setzt Schwarz-, Mittel- und Weißpunkt nach dem Anteil der Pixel, die dunkler sind.</translation>
    </message>
    <message>
        <source>tooltip EX percentbwpoint Schatten</source>
        <translation>Anteil der dunkelsten Pixel, die schwarz werden</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>33%</source>
        <translation>33%</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip EX percentbwpoint Mitteltöne</source>
        <translation>Anteil der Pixel unterhalb des mittleren Graus: nach rechts wird das Bild heller</translation>
    </message>
    <message>
        <source>67%</source>
        <translation>67%</translation>
    </message>
    <message>
        <source>tooltip EX percentbwpoint Lichter</source>
        <translation>Anteil der Pixel unterhalb des Weißpunkts</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manueller Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Gleicht die Farben so ab, dass die gewählte Farbe neutral wird.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip CL Whitebalance Farbe</source>
        <translation>Farbe, die neutral werden soll</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Behält nur Farben nahe dem gewählten Farbton, der Rest wird grau.</translation>
    </message>
    <message>
        <source>tooltip AW SinCity Gradationskurve</source>
        <translation>Tonkurve der grauen Bereiche</translation>
    </message>
    <message>
        <source>tooltip AW SinCity Farbton</source>
        <translation>Farbton, der farbig bleibt</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City Invers</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Macht Farben nahe dem gewählten Farbton grau, der Rest bleibt farbig.</translation>
    </message>
    <message>
        <source>tooltip AW InvSinCity Gradationskurve</source>
        <translation>Tonkurve der grauen Bereiche</translation>
    </message>
    <message>
        <source>tooltip AW InvSinCity Farbton</source>
        <translation>Farbton, der grau wird</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Schärft feine Details, indem jedes Pixel gegen die dunkelsten und hellsten Pixel seiner Umgebung gestreckt wird.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Begrenzt die Schärfung auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Lokaler Kontrast (Maske)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Lokaler Kontrast mit einstellbarer Detailmaske, die geglättet, zu Schatten oder Lichtern verschoben, invertiert und angezeigt werden kann.</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Radius</source>
        <translation>Größe des Bereichs, mit dem jedes Pixel verglichen wird</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Stärke</source>
        <translation>Stärke des lokalen Kontrasts; negative Werte mildern ihn</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Details</source>
        <translation>Wie fein Details sein müssen, um in die Maske aufgenommen zu werden</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grob</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fein</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Maske glätten</source>
        <translation>Glättet die Maske</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Luminanz addieren</source>
        <translation>Verschiebt die Maske zu den Schatten oder den Lichtern</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Maske invertieren</source>
        <translation>Wendet den Effekt auf flache statt auf detailreiche Bereiche an</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Maske anzeigen</source>
        <translation>Zeigt die Maske über dem Bild</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Lokaler Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Verstärkt oder mildert den Kontrast feiner und mittlerer Details und erhält dabei die Farben.</translation>
    </message>
    <message>
        <source>tooltip EX LocalContrast Radius</source>
        <translation>Größe des Bereichs, mit dem jedes Pixel verglichen wird</translation>
    </message>
    <message>
        <source>tooltip EX LocalContrast Stärke</source>
        <translation>Stärke des lokalen Kontrasts; negative Werte mildern ihn</translation>
    </message>
    <message>
        <source>tooltip EX LocalContrast Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Hellt Pixel auf, die heller als ihre weichgezeichnete Umgebung sind, und dunkelt dunklere ab.</translation>
    </message>
    <message>
        <source>tooltip EX SoftDetail Glättung</source>
        <translation>Größe der Umgebung, mit der jedes Pixel verglichen wird</translation>
    </message>
    <message>
        <source>tooltip EX SoftDetail Details</source>
        <translation>Stärke der Details; negative Werte mildern sie</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>mehr</translation>
    </message>
    <message>
        <source>tooltip EX SoftDetail Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Überlagert jedes Pixel mit seiner weichgezeichneten Umgebung für einen sanften, großflächigen Kontrast.</translation>
    </message>
    <message>
        <source>tooltip EX SoftContrast Glättung</source>
        <translation>Größe der Umgebung, mit der jedes Pixel verglichen wird</translation>
    </message>
    <message>
        <source>tooltip EX SoftContrast Stärke</source>
        <translation>Stärke des Effekts: nach links heller, nach rechts dunkler</translation>
    </message>
    <message>
        <source>tooltip EX SoftContrast Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Weiche Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Hellt die helle Seite von Konturen sanft auf und dunkelt ihre dunkle Seite ab.</translation>
    </message>
    <message>
        <source>tooltip EX SoftContour Glättung</source>
        <translation>Breite der weichen Kontur</translation>
    </message>
    <message>
        <source>tooltip EX SoftContour Stärke</source>
        <translation>Stärke des Effekts: nach links heller, nach rechts dunkler</translation>
    </message>
    <message>
        <source>tooltip EX SoftContour Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Helligkeitsverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Dunkelt oder hellt das Bild mit wachsendem Abstand von einer gezogenen Linie allmählich ab oder auf.</translation>
    </message>
    <message>
        <source>tooltip EX TiltGamma Helligkeit</source>
        <translation>Nach links dunkler, nach rechts heller</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip EX TiltGamma Weichheit</source>
        <translation>Wie sanft der Effekt mit dem Abstand von der Linie zunimmt</translation>
    </message>
    <message>
        <source>tooltip EX TiltGamma Position</source>
        <translation>Linie, an der der Effekt beginnt</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tönt das Bild mit wachsendem Abstand von einer gezogenen Linie allmählich ein, wie ein Farbverlaufsfilter.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Wie schnell die Tönung mit dem Abstand von der Linie zunimmt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Wie viel der ursprünglichen Helligkeit erhalten bleibt</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Linie, an der die Tönung beginnt</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Farbe der Tönung</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Hält einen Bereich um das gewählte Zentrum scharf und zeichnet den Rest kantenerhaltend weich.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM Focus Weichzeichnung</source>
        <translation>Stärke der Weichzeichnung außerhalb des scharfen Bereichs</translation>
    </message>
    <message>
        <source>tooltip SM Focus Radius</source>
        <translation>Größe des scharfen Bereichs</translation>
    </message>
    <message>
        <source>tooltip SM Focus Zentrum</source>
        <translation>Mitte des scharfen Bereichs</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Miniatur-Look: scharf entlang einer gezogenen Linie, mit wachsendem Abstand unschärfer, mit kräftigeren Farben.</translation>
    </message>
    <message>
        <source>tooltip AW TiltShift Radius</source>
        <translation>Stärke der Unschärfe abseits der Linie</translation>
    </message>
    <message>
        <source>tooltip AW TiltShift Breite</source>
        <translation>Breite des scharfen Bereichs entlang der Linie</translation>
    </message>
    <message>
        <source>tooltip AW TiltShift Farbe</source>
        <translation>Farbstärke</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>blass</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>kräftig</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Schärfegrenze</translation>
    </message>
    <message>
        <source>tooltip AW TiltShift Schärfegrenze</source>
        <translation>Linie, entlang der das Bild scharf bleibt</translation>
    </message>
    <message>
        <source>Randschatten ausgleichen</source>
        <translation>Randschatten ausgleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette</source>
        <translation>Gleicht abgedunkelte Bildränder aus, indem jedes Pixel zur Helligkeit seiner Umgebung gezogen wird, zu den Ecken hin stärker.</translation>
    </message>
    <message>
        <source>tooltip EX ReduceVignette Stärke</source>
        <translation>Wie stark die Ränder aufgehellt werden</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip EX ReduceVignette Iterationen</source>
        <translation>Wie oft die Korrektur wiederholt wird (4 bis 12)</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Zeichnet das Bild weich und hält dabei Kanten zwischen hellen und dunklen Bereichen scharf.</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Radius</source>
        <translation>Größe des gemittelten Bereichs</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Schärfe</source>
        <translation>Nach links bleiben Kanten scharf, nach rechts werden auch sie geglättet</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gauss-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Zeichnet das ganze Bild gleichmäßig weich.</translation>
    </message>
    <message>
        <source>tooltip SM GaussSmooth Radius</source>
        <translation>Stärke der Weichzeichnung als Anteil der kürzeren Bildseite</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung (Farbe)</source>
        <translation>Gauss-Weichzeichnung (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth</source>
        <translation>Zeichnet nur die Farbe weich und erhält die Helligkeitsdetails, gegen Farbrauschen und Farbsäume.</translation>
    </message>
    <message>
        <source>tooltip SM GaussSaturationSmooth Radius</source>
        <translation>Stärke der Farbweichzeichnung als Anteil der kürzeren Bildseite</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Legt ein weiches Leuchten über das Bild und spreizt danach seinen Helligkeitsumfang.</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Radius</source>
        <translation>Nach links ein enges, nach rechts ein weites, weiches Leuchten</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Intensität</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Abdunkeln</source>
        <translation>Wie stark das Bild unter dem Leuchten abgedunkelt wird</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Farbkanal Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Glättet den Rot-, Grün- und Blaukanal mit getrennten Stärken und erhält dabei die Kanten.</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Radius</source>
        <translation>Größe des gemittelten Bereichs</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Rotanteil</source>
        <translation>Wie stark der Rotkanal geglättet wird</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Grünanteil</source>
        <translation>Wie stark der Grünkanal geglättet wird</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Blauanteil</source>
        <translation>Wie stark der Blaukanal geglättet wird</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Entrauschen (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Entfernt Farbrauschen: Jedes Pixel übernimmt die Farbe seiner Umgebung und behält seine eigene Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Radius</source>
        <translation>Größe des Bereichs, dessen Farbe gemittelt wird</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Intensität</source>
        <translation>Wie stark das Farbrauschen entfernt wird</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling Glare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Entfernt den flauen Schleier, den Streulicht über ein Bild legt, und stellt den lokalen Kontrast wieder her.</translation>
    </message>
    <message>
        <source>tooltip EX VeilingGlare Radius</source>
        <translation>Größe der Umgebung, mit der jedes Pixel verglichen wird</translation>
    </message>
    <message>
        <source>tooltip EX VeilingGlare Stärke</source>
        <translation>Wie stark der Schleier entfernt wird</translation>
    </message>
    <message>
        <source>tooltip EX VeilingGlare Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local Contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Verstärkt Kanten und feine Konturen, indem Pixel aufgehellt werden, die sich von ihrer Umgebung abheben.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Größe der Umgebung, mit der jedes Pixel verglichen wird</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Nach links werden Konturen abgedunkelt, nach rechts aufgehellt</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Color Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Erhöht oder verringert den lokalen Farbkontrast und die Sättigung.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Größe der Umgebung, mit der jede Farbe verglichen wird</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Unter 0 % sinkt der Farbkontrast, darüber steigt er</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Entrauschen (Flächen glätten)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Glättet Helligkeitsrauschen in ebenen Flächen und lässt Kanten und Strukturen unberührt.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Radius</source>
        <translation>Größe des Bereichs, dessen Schwankung gemessen wird</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Intensität</source>
        <translation>Wie viel Schwankung eine Fläche haben darf, um noch geglättet zu werden</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Details restaurieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Holt Details zurück, die vorherige Operatoren geglättet haben, aus dem Bild, wie es in den Stapel kam.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Radius</source>
        <translation>Größe des Bereichs, dessen Struktur gemessen wird</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Intensität</source>
        <translation>Wie viel Detail zurückgeholt wird</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Ersetzt jedes Pixel durch einen Mittelwert der Nachbarn, die sich in der Helligkeit von ihm unterscheiden.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Größe der Nachbarschaft: größer ist langsamer</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Nach links zählen nur nahe Nachbarn, nach rechts alle gleich</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Artefakte reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Glättet Blöcke und Stufen in ebenen Flächen und kann die verbleibenden Stufen mit feinem Dithering verbergen.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Wie stark ebene Flächen geglättet werden</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Wie weit die Glättung reicht</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dither</source>
        <translation>Stärke der Fehlerverteilung, die verbleibende Stufen verbirgt</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Chrominanz ausgleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Gleicht starke Farbstiche Pixel für Pixel aus.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>Wie stark der Farbstich verringert wird</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Iterationen</source>
        <translation>Wie viele Ausgleichsschritte gemacht werden (1 bis 20)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Schärfen HD Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Schärft Konturen mit starkem lokalem Kontrast, wo sich die Helligkeit ändert, und lässt ebene Flächen unberührt.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation>Größe des Bereichs, in dem die Helligkeitsänderung gemessen wird</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation>Nach rechts werden nur kräftige Konturen geschärft</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>Wie stark die Konturen geschärft werden</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Qualität der Berechnung</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Entrauschen (soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Glättet ebene Flächen gegen Rauschen und lässt Konturen, wie sie sind.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Radius</source>
        <translation>Größe des Bereichs, in dem die Helligkeitsänderung gemessen wird</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>Nach rechts werden auch Flächen mit etwas Struktur geglättet</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>Wie stark ebene Flächen geglättet werden</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Qualität der Berechnung</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Begrenzt den Effekt auf die in der Kurve gewählten Helligkeitsbereiche</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Fügt eine feine, einfarbige Filmkörnung hinzu; eine Maskierungskurve bestimmt, in welchen Helligkeiten sie wirkt.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Körnung</source>
        <translation>Stärke der Körnung</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Glättung</source>
        <translation>Wie weich die Körner ineinander übergehen; größere Werte geben gröbere Körner</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Maskierung</source>
        <translation>In welchen Helligkeiten die Körnung wirkt</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Fügt Korn in mehreren Größen hinzu, grobe Klumpen mit feinerem Korn darin.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain ISO</source>
        <translation>Stärke des Korns wie bei der Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Zufall</source>
        <translation>Andere Zufallsverteilung des Korns bei gleicher Wirkung</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Iterationen</source>
        <translation>Anzahl der Korngrößen von grob bis fein</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>wenig</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>viel</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Maskierung</source>
        <translation>In welchen Helligkeiten das Korn wirkt</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Ahmt das Korn eines analogen Films mit echten Kornformen in sieben Größen nach.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Typ</source>
        <translation>Form der Körner</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>Form 1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>Form 18</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain ISO</source>
        <translation>Stärke des Korns wie bei der Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Größe</source>
        <translation>Größe der Körner</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Zufall</source>
        <translation>Andere Zufallsverteilung des Korns bei gleicher Wirkung</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Maskierung</source>
        <translation>In welchen Helligkeiten das Korn wirkt</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Farbton</source>
        <translation>Farbe des Korns</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fraktales Korn (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Fügt Korn in mehreren Größen hinzu, grobe Klumpen mit feinerem Korn darin im HSV-Hellwert.</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain ISO</source>
        <translation>Stärke des Korns wie bei der Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Zufall</source>
        <translation>Andere Zufallsverteilung des Korns bei gleicher Wirkung</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Iterationen</source>
        <translation>Anzahl der Korngrößen von grob bis fein</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Maskierung</source>
        <translation>In welchen Helligkeiten das Korn wirkt</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fraktales Korn (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Fügt Korn in mehreren Größen hinzu, grobe Klumpen mit feinerem Korn darin in der HSL-Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain ISO</source>
        <translation>Stärke des Korns wie bei der Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Zufall</source>
        <translation>Andere Zufallsverteilung des Korns bei gleicher Wirkung</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Iterationen</source>
        <translation>Anzahl der Korngrößen von grob bis fein</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Maskierung</source>
        <translation>In welchen Helligkeiten das Korn wirkt</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analoges Korn (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Ahmt das Korn eines analogen Films mit echten Kornformen in sieben Größen nach im HSV-Hellwert.</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Typ</source>
        <translation>Form der Körner</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain ISO</source>
        <translation>Stärke des Korns wie bei der Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Größe</source>
        <translation>Größe der Körner</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Zufall</source>
        <translation>Andere Zufallsverteilung des Korns bei gleicher Wirkung</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Maskierung</source>
        <translation>In welchen Helligkeiten das Korn wirkt</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Farbton</source>
        <translation>Farbe des Korns</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analoges Korn (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Ahmt das Korn eines analogen Films mit echten Kornformen in sieben Größen nach in der HSL-Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Typ</source>
        <translation>Form der Körner</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain ISO</source>
        <translation>Stärke des Korns wie bei der Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Größe</source>
        <translation>Größe der Körner</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Zufall</source>
        <translation>Andere Zufallsverteilung des Korns bei gleicher Wirkung</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Maskierung</source>
        <translation>In welchen Helligkeiten das Korn wirkt</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Farbton</source>
        <translation>Farbe des Korns</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Gibt dem Bild die Tonwerte und Farben eines Referenzbildes; Himmelblau und Hauttöne lassen sich davon ausnehmen.</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Typ</source>
        <translation>Referenzbild des Farbschemas</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Intensität</source>
        <translation>Wie stark das Farbschema wirkt</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Kontrast</source>
        <translation>Kontrast des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Farbe</source>
        <translation>Farbsättigung des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Himmelblau</source>
        <translation>Wie weit Himmelblau das Farbschema annimmt</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Hauttöne</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Hauttöne</source>
        <translation>Wie weit Hauttöne das Farbschema annehmen</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Luminanz entrauschen mit Maske (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Entrauscht die Luminanz dort, wo die Detailmaske es zulässt.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Schärfe</source>
        <translation>Stärke der Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Qualität</source>
        <translation>Schnelle oder genaue Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Details</source>
        <translation>Wie fein die Maske Details erkennt</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maske glätten</source>
        <translation>Weichzeichnung der Maske</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Luminanz addieren</source>
        <translation>Hebt die Maske in Schatten oder Lichtern an</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maske invertieren</source>
        <translation>Kehrt die Maske um</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maske anzeigen</source>
        <translation>Blendet die Maske als Graubild ein</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskierung</source>
        <translation>Schützt helle oder dunkle Bereiche vor der Entrauschung</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Luminanz schärfen mit Maske (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Schärft die Luminanz dort, wo die Detailmaske es zulässt.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Qualität</source>
        <translation>Schnelle oder genaue Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Details</source>
        <translation>Wie fein die Maske Details erkennt</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maske glätten</source>
        <translation>Weichzeichnung der Maske</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Luminanz addieren</source>
        <translation>Hebt die Maske in Schatten oder Lichtern an</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maske invertieren</source>
        <translation>Kehrt die Maske um</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maske anzeigen</source>
        <translation>Blendet die Maske als Graubild ein</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskierung</source>
        <translation>Schützt helle oder dunkle Bereiche vor der Schärfung</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Farbtöne anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Dreht den Farbton in sechs Farbbereichen um je einen eigenen Winkel.</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Rot</source>
        <translation>Winkel, um den sich die Rottöne drehen</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Gelb</source>
        <translation>Winkel, um den sich die Gelbtöne drehen</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Grün</source>
        <translation>Winkel, um den sich die Grüntöne drehen</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Cyan</source>
        <translation>Winkel, um den sich die Cyantöne drehen</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Blau</source>
        <translation>Winkel, um den sich die Blautöne drehen</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Violett</source>
        <translation>Winkel, um den sich die Violetttöne drehen</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Farbtöne belichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Hellt sechs Farbbereiche je nach ihrer Sättigung auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Rot</source>
        <translation>Wie stark die Rottöne aufgehellt oder abgedunkelt werden</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Gelb</source>
        <translation>Wie stark die Gelbtöne aufgehellt oder abgedunkelt werden</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Grün</source>
        <translation>Wie stark die Grüntöne aufgehellt oder abgedunkelt werden</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Cyan</source>
        <translation>Wie stark die Cyantöne aufgehellt oder abgedunkelt werden</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Blau</source>
        <translation>Wie stark die Blautöne aufgehellt oder abgedunkelt werden</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Violett</source>
        <translation>Wie stark die Violetttöne aufgehellt oder abgedunkelt werden</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Farbton korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Ändert Farbton, Sättigung und Helligkeit nur der Farben nahe einer Referenzfarbe.</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Farbton</source>
        <translation>Winkel, um den sich die gewählten Farben drehen</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Sättigung</source>
        <translation>Sättigung der gewählten Farben</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Belichtung</source>
        <translation>Helligkeit der gewählten Farben</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Toleranz</source>
        <translation>Wie eng die Auswahl um die Referenzfarbe liegt</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Referenzfarbe</source>
        <translation>Referenzfarbe der Korrektur</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Farbton Sättigung Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Dreht den Farbton und ändert Sättigung und Helligkeit des ganzen Bildes.</translation>
    </message>
    <message>
        <source>tooltip CL HSL Farbton</source>
        <translation>Winkel, um den sich alle Farbtöne drehen</translation>
    </message>
    <message>
        <source>tooltip CL HSL Sättigung</source>
        <translation>Mehr oder weniger Farbsättigung</translation>
    </message>
    <message>
        <source>tooltip CL HSL Belichtung</source>
        <translation>Heller oder dunkler</translation>
    </message>
    <message>
        <source>tooltip CL HSL Maskierung</source>
        <translation>In welchen Helligkeiten die Änderung wirkt</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung (RYB)</source>
        <translation>Farbton Sättigung Belichtung (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL</source>
        <translation>Dreht den Farbton auf dem Farbkreis der Maler (Rot, Gelb, Blau) und ändert Sättigung und Helligkeit.</translation>
    </message>
    <message>
        <source>Farbton RYB</source>
        <translation>Farbton RYB</translation>
    </message>
    <message>
        <source>tooltip CL RYBHSL Farbton</source>
        <translation>Winkel, um den sich alle Farbtöne drehen</translation>
    </message>
    <message>
        <source>tooltip CL RYBHSL Sättigung</source>
        <translation>Mehr oder weniger Farbsättigung</translation>
    </message>
    <message>
        <source>tooltip CL RYBHSL Belichtung</source>
        <translation>Heller oder dunkler</translation>
    </message>
    <message>
        <source>tooltip CL RYBHSL Maskierung</source>
        <translation>In welchen Helligkeiten die Änderung wirkt</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Zeichnet das Bild weich wie ein unscharf gestelltes Objektiv: Helle Punkte werden zu Abbildern der Blendenform.</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Typ</source>
        <translation>Form der Blende</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Unschärfe</source>
        <translation>Größe der unscharfen Formen</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Winkel</source>
        <translation>Drehung der Blendenform</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Leuchten</source>
        <translation>Wie stark helle Stellen gegenüber dunklen zählen</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Sättigung</source>
        <translation>Farbe der unscharfen Formen: von grau bis kräftiger</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>bunt</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Präzision</source>
        <translation>Auflösung der Weichzeichnung: nach links schneller, nach rechts feiner</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Licht-Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Verwandelt Lichtquellen in unscharfe Abbilder der Blende und dunkelt den Rest des Bildes etwas ab.</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Typ</source>
        <translation>Form der Blende</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Unschärfe</source>
        <translation>Größe der unscharfen Formen</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Winkel</source>
        <translation>Drehung der Blendenform</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Leuchten</source>
        <translation>Stärke der Lichtformen; bei 0 bleibt das Bild, wie es ist</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Sättigung</source>
        <translation>Farbe der Lichtformen: von grau bis kräftiger</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Präzision</source>
        <translation>Auflösung der Weichzeichnung: nach links schneller, nach rechts feiner</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Bildleuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lässt helle Umgebungen in das Bild hineinleuchten, getönt mit einer Farbtemperatur.</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Radius</source>
        <translation>Wie weit das Leuchten reicht</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Stärke</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Temperatur</source>
        <translation>Farbtemperatur des Leuchtens in Kelvin</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Maskierung</source>
        <translation>In welchen Tönen das Leuchten wirkt</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Lässt Flächen der gewählten Farbe wie Neonröhren leuchten und dunkelt den Rest ab.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Stärke</source>
        <translation>Helligkeit des Neonlichts</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Weichheit</source>
        <translation>Wie weit sich das Neonlicht ausbreitet</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Wie stark das übrige Bild abgedunkelt wird</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Farbe, die zu leuchten beginnt</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftAstroDetail</source>
        <translation>Verstärkt die Mitteltonkontraste und gibt dem Bild mehr Klarheit.</translation>
    </message>
    <message>
        <source>tooltip EX SoftAstroDetail Stärke</source>
        <translation>Stärke der Klarheit</translation>
    </message>
    <message>
        <source>tooltip EX SoftAstroDetail Glättung</source>
        <translation>Größe der Umgebung, mit der jeder Bildpunkt verglichen wird</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Randlicht-Verteilung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Hellt das Bild zu jedem Rand hin auf oder dunkelt es ab.</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Glättung</source>
        <translation>Wie weich das Licht vom Rand ins Bild verläuft</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Stärke</source>
        <translation>Stärke der Randlicht-Verteilung</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Links</source>
        <translation>Licht am linken Rand</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Rechts</source>
        <translation>Licht am rechten Rand</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Oben</source>
        <translation>Licht am oberen Rand</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Unten</source>
        <translation>Licht am unteren Rand</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Maskierung</source>
        <translation>In welchen Tönen das Randlicht wirkt</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminanz Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Hebt dunkle Bereiche gegenüber ihrer Umgebung an und verstärkt so den Helligkeitskontrast.</translation>
    </message>
    <message>
        <source>tooltip EX LuminanceContrast Stärke</source>
        <translation>Stärke des Kontrasts</translation>
    </message>
    <message>
        <source>tooltip EX LuminanceContrast Details</source>
        <translation>Größe der Bereiche, die gegeneinander abgesetzt werden</translation>
    </message>
    <message>
        <source>tooltip EX LuminanceContrast Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip EX LuminanceContrast Maskierung</source>
        <translation>In welchen Tönen der Kontrast wirkt</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intensives Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Lässt jeden Farbkanal gegenüber seiner Umgebung leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Wie weit das Leuchten reicht</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>In welchen Tönen das Leuchten wirkt</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Hellt das Bild mit einer Tonkurve auf oder dunkelt es ab und spreizt danach den Tonwertumfang.</translation>
    </message>
    <message>
        <source>tooltip EX DynamicLuminance Intensität</source>
        <translation>Dunkler oder heller</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip EX DynamicLuminance Kompression</source>
        <translation>Wie stark der Kontrast dabei verringert wird</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogramm Abgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Verteilt die Helligkeiten gleichmäßiger über den Tonwertumfang.</translation>
    </message>
    <message>
        <source>tooltip EX HistogramEqualize Stärke</source>
        <translation>Wie weit die Tonkurve zum Ausgleich hin verschoben wird</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Helligkeit ebnen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Gleicht die Helligkeit flacher Flächen nahe der Basisfarbe an.</translation>
    </message>
    <message>
        <source>tooltip EX FlattenLuminance Stärke</source>
        <translation>Stärke des Ausgleichs</translation>
    </message>
    <message>
        <source>tooltip EX FlattenLuminance Glättung</source>
        <translation>Wie weich die Flächen werden und wie weit um die Basisfarbe sie wirken</translation>
    </message>
    <message>
        <source>tooltip EX FlattenLuminance Helligkeit</source>
        <translation>Dunkler oder heller in den ausgeglichenen Flächen</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Basisfarbe</translation>
    </message>
    <message>
        <source>tooltip EX FlattenLuminance Basisfarbe</source>
        <translation>Helligkeit der Flächen, die ausgeglichen werden</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Bewegungsunschärfe reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Verringert Bewegungsunschärfe entlang der gezeichneten Richtung.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Richtung und Länge der Bewegung</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Wie stark jede Helligkeit korrigiert wird</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Lichttuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Beleuchtet das Bild neu, als wäre seine Helligkeit ein Relief, das eine verschiebbare Lichtquelle anstrahlt.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Radius</source>
        <translation>Größe der Umgebung, aus der die Neigung des Reliefs bestimmt wird</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Lichtschärfe</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Lichtschärfe</source>
        <translation>Wie stark die Helligkeit vom Winkel zum Licht abhängt</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Position</source>
        <translation>Richtung, aus der das Licht kommt</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatische Korrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Gleicht die seitliche chromatische Aberration aus, indem jeder Farbkanal um das Zentrum etwas vergrößert oder verkleinert wird.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Beugung Grün</source>
        <translation>Vergrößert oder verkleinert den Grünkanal zum Rand hin</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Beugung Blau</source>
        <translation>Vergrößert oder verkleinert den Blaukanal zum Rand hin</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Beugung Rot</source>
        <translation>Vergrößert oder verkleinert den Rotkanal zum Rand hin</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Zoom</source>
        <translation>Vergrößerung des Bildes</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Zentrum</source>
        <translation>Mittelpunkt der Objektivachse</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatischer lokaler Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Entfernt Farbstiche, die die Umgebung jedes Bildpunkts zeigt.</translation>
    </message>
    <message>
        <source>tooltip CL LocalWhitebalance Radius</source>
        <translation>Größe der Umgebung, deren Farbstich ausgeglichen wird</translation>
    </message>
    <message>
        <source>tooltip CL LocalWhitebalance Stärke</source>
        <translation>Stärke des Ausgleichs</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Foto-Reflektor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Wirft farbiges Licht wie ein seitlich gehaltener Reflektor auf die ihm zugewandten Flächen.</translation>
    </message>
    <message>
        <source>tooltip CL AddReflector Position</source>
        <translation>Wo der Reflektor steht</translation>
    </message>
    <message>
        <source>tooltip CL AddReflector Farbe</source>
        <translation>Farbe des zurückgeworfenen Lichts</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>horizontale Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Zeichnet das Bild waagerecht weich, auf Wunsch mit Leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation>Wie stark die weichgezeichneten Farben leuchten</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Länge</source>
        <translation>Breite der Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation>Wie stark jede Helligkeit weichgezeichnet wird</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>vertikale Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Zeichnet das Bild senkrecht weich, auf Wunsch mit Leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation>Wie stark die weichgezeichneten Farben leuchten</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Länge</source>
        <translation>Höhe der Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation>Wie stark jede Helligkeit weichgezeichnet wird</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>gerichtete Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Zeichnet das Bild entlang der gezeichneten Richtung weich, auf Wunsch mit Leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Wie stark die weichgezeichneten Farben leuchten</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Richtung und Länge der Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Wie stark jede Helligkeit weichgezeichnet wird</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Kreis-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Zeichnet das Bild entlang von Kreisen um die Bildmitte weich, als wäre die Kamera gedreht worden.</translation>
    </message>
    <message>
        <source>tooltip SM RadialBlur Länge</source>
        <translation>Anzahl der Abtastungen entlang des Bogens</translation>
    </message>
    <message>
        <source>tooltip SM RadialBlur Winkel</source>
        <translation>Drehwinkel und Drehrichtung</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Weiches Relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Schattiert das Bild wie eine weich beleuchtete Prägung und tönt es in einer Farbe.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Größe der Umgebung, aus der die Neigung des Reliefs bestimmt wird</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Wie stark die Schattierung vom Winkel zum Licht abhängt</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Wie stark das Relief vor der Schattierung geglättet wird</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Farbtonung</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Anteil der Tönung in der Farbe des Farbtons</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Richtung, aus der das Licht kommt</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Farbe der Tönung</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Entfernt Dunst und Nebel: spreizt die Tonwerte, dunkelt die Lichter ab und verstärkt den Kontrast der Mitteltöne.</translation>
    </message>
    <message>
        <source>tooltip EX ReduceFog Stärke</source>
        <translation>Wie stark der Dunst entfernt wird</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Wirkt wie ein Polarisationsfilter: kräftigere Farben, dunklere Lichter und mehr Kontrast.</translation>
    </message>
    <message>
        <source>tooltip CL Polfilter Details</source>
        <translation>Wie stark die Details hervortreten</translation>
    </message>
    <message>
        <source>tooltip CL Polfilter Lichter</source>
        <translation>Wie stark die Lichter abgedunkelt werden</translation>
    </message>
    <message>
        <source>tooltip CL Polfilter Farbe</source>
        <translation>Wie kräftig die Farben der Lichter werden</translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation>Pastellfarben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Hellt das Bild auf und mildert die Farben zu Pastelltönen.</translation>
    </message>
    <message>
        <source>tooltip CL Pastell Stärke</source>
        <translation>Wie hell und zart die Farben werden</translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation>Detailtiefe</translation>
    </message>
    <message>
        <source>tooltip CL Pastell Detailtiefe</source>
        <translation>Wie stark die Details erhalten bleiben</translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation>Detailgröße</translation>
    </message>
    <message>
        <source>tooltip CL Pastell Detailgröße</source>
        <translation>Größe der Details, die erhalten bleiben</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Korrigiert Helligkeit und Farbstich der Lichter und der Schatten getrennt.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Weiß</source>
        <translation>Helligkeit der Lichter</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Weiß Cyan</source>
        <translation>Cyanstich der Lichter</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Weiß Magenta</source>
        <translation>Magentastich der Lichter</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Weiß Gelb</source>
        <translation>Gelbstich der Lichter</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Schwarz</source>
        <translation>Helligkeit der Schatten</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Schwarz Cyan</source>
        <translation>Cyanstich der Schatten</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Schwarz Magenta</source>
        <translation>Magentastich der Schatten</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Schwarz Gelb</source>
        <translation>Gelbstich der Schatten</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Farbwert kalibrieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Verschiebt die Farbkanäle um eine gewählte Farbe herum.</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Rot</source>
        <translation>Korrektur des Rotkanals um die gewählte Farbe</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Grün</source>
        <translation>Korrektur des Grünkanals um die gewählte Farbe</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Blau</source>
        <translation>Korrektur des Blaukanals um die gewählte Farbe</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Luminanz</source>
        <translation>Korrektur der Helligkeit um die gewählte Farbe</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Glättung</source>
        <translation>Wie weich die Kurven verlaufen</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Anzeige</source>
        <translation>Zeichnet die Kurven ins Bild</translation>
    </message>
    <message>
        <source>an</source>
        <translation>an</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Farbton</source>
        <translation>Farbe, um die kalibriert wird</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB Transformation (autom.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Stellt Schwarzpunkt, Weißpunkt und Gamma jedes Farbkanals selbsttätig ein.</translation>
    </message>
    <message>
        <source>tooltip CL AutoRGBTransform Helligkeit</source>
        <translation>Mittlere Helligkeit, auf die jeder Kanal gebracht wird</translation>
    </message>
    <message>
        <source>tooltip CL AutoRGBTransform Iterationen</source>
        <translation>Wie oft das Gamma nachgeführt wird</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>wenige</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>viele</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Verwacklungen reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Reduziert Verwacklungen: schätzt die Unschärfe aus der Luminanz des Bildes selbst und schärft dagegen über fallende Radien</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Verwacklung</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Größte Verwacklungslänge, nach der die Korrektur sucht</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Unschärfe aus der Luminanz (links) oder aus ihrem Gradienten (rechts) schätzen</translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Abstand der Unschärferadien: fein nutzt mehr, dichtere Radien</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Anteil des geschätzten Unschärfekerns, der verwendet wird</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakte</source>
        <translation>Dämpft die Korrektur, wo sie Säume erzeugen würde</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Rauschreduktion</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschreduktion</source>
        <translation>Korrigiert flache, verrauschte Bereiche weniger</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Verwacklungen reduzieren (Farbe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Reduziert Verwacklungen je Farbkanal: schätzt die Unschärfe jedes Farbkanals und schärft ihn dagegen</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Verwacklung</source>
        <translation>Größte Verwacklungslänge, nach der die Korrektur sucht</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Typ</source>
        <translation>Unschärfe aus dem Kanal (links) oder aus seinen Details (rechts) schätzen</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Stärke</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Feinheit</source>
        <translation>Abstand der Unschärferadien: fein nutzt mehr, dichtere Radien</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Qualität</source>
        <translation>Anteil des geschätzten Unschärfekerns, der verwendet wird</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Artefakte</source>
        <translation>Dämpft die Korrektur, wo sie Säume erzeugen würde</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Rauschreduktion</source>
        <translation>Korrigiert flache, verrauschte Bereiche weniger</translation>
    </message>
    <message>
        <source>_Verwacklungen reduzieren (Lokal)</source>
        <translation>_Verwacklungen reduzieren (Lokal)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen</source>
        <translation>Reduziert Verwacklungen mit einem kleinen Unschärfekern, der für jede Stelle des Bildes aus ähnlichen Nachbarflecken geschätzt wird</translation>
    </message>
    <message>
        <source>tooltip EH LocalKernelSharpen Verwacklung</source>
        <translation>Radius der Nachbarschaft, die die Korrektur vergleicht</translation>
    </message>
    <message>
        <source>tooltip EH LocalKernelSharpen Stärke</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <source>tooltip EH LocalKernelSharpen Artefakte</source>
        <translation>Dämpft die Korrektur, wo sie Säume erzeugen würde</translation>
    </message>
    <message>
        <source>tooltip EH LocalKernelSharpen Rauschreduktion</source>
        <translation>Korrigiert flache, verrauschte Bereiche weniger</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>adaptive Bildschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Schärft entlang und quer zum Helligkeitsverlauf, stärker wo er sich stark ändert</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Größe des Bereichs, der die Schärfungsrichtung bestimmt</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Wie großräumig der Helligkeitsverlauf ist, der die Schärfung führt</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakte</source>
        <translation>Dämpft die Schärfung, wo sie die Helligkeit stark ändern würde</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschreduktion</source>
        <translation>Schärft flache, verrauschte Bereiche weniger</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Behält die Farben des Bildes und schärft nur die Helligkeit</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Entrauschen (Varianz)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Glättet Rauschen über ein Fenster von bis zu 50 Pixeln und lässt Kanten und Details stehen.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Radius</source>
        <translation>Größe des Fensters, über das geglättet wird</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Schärfe</source>
        <translation>Wie viel Glättung bleibt, wo sich die Helligkeit ändert</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Maskierung</source>
        <translation>Wie stark jede Helligkeit geglättet wird</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Entrauschen (Iterativ)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Glättet einmal über ein Fenster und danach mehrmals mit abnehmender Stärke in der 3 × 3-Umgebung.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Radius</source>
        <translation>Größe des Fensters des ersten Durchgangs</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Iterationen</source>
        <translation>Anzahl der Glättungsdurchgänge nach dem ersten</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Schärfe</source>
        <translation>Stärke der Glättung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Maskierung</source>
        <translation>Wie stark jede Helligkeit geglättet wird</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Entrauschen (Gap Fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Ersetzt Bildpunkte mit mäßig unruhiger Umgebung schrittweise durch Median und Mittelwert; flache Flächen und harte Kanten bleiben.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Grenzwert</source>
        <translation>Bis zu welcher Helligkeitsunruhe ein Bildpunkt behandelt wird</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Iterationen</source>
        <translation>Anzahl der Durchgänge</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Glätten</source>
        <translation>Anteil des Mittelwerts gegenüber dem Median</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Maskierung</source>
        <translation>Wie stark jede Helligkeit gefiltert wird</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Verstärkt feine und grobe Details aus der Helligkeit der Umgebung.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Größe der Umgebung, aus der die Details gemessen werden</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Stärke der Verstärkung</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Anteil der feinen, von der Helligkeit unabhängigen Verstärkung</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Wie stark jede Helligkeit verstärkt wird</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Farbton Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Verstärkt Details nur in Bildpunkten, deren Farbton dem gewählten Farbton nahe liegt.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Größe der Umgebung, aus der die Details gemessen werden</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Wie stark auch kleine Helligkeitsunterschiede zählen</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Anteil der feinen, von der Helligkeit unabhängigen Verstärkung</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Farbton, dessen Details verstärkt werden</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>künstlerischer Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Misst Details gegen die mittlere Helligkeit der Umgebung und verstärkt sie als künstlerischen Effekt.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Größe der Umgebung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>Wie stark auch kleine Unterschiede zählen</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 Farben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Ersetzt Pixelblöcke durch die nächste Farbe der 16-Farben-Palette des C64.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>tooltip CL C64 Raster</source>
        <translation>Größe der Farbblöcke</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarisiert das Bild farbig: helle Bereiche werden wieder dunkel, der Farbton bleibt.</translation>
    </message>
    <message>
        <source>tooltip AW ColorSolarize Stärke</source>
        <translation>Wie oft die Helligkeit umschlägt</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduziert die Helligkeit auf flache Stufen, der Farbton bleibt erhalten.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Abstufungen</translation>
    </message>
    <message>
        <source>tooltip AW Posterize Abstufungen</source>
        <translation>Anzahl der Helligkeitsstufen</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Unter Wasser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Lässt Rot, dann Grün, dann Blau mit einer Wassertiefe schwinden, die zum unteren Bildrand hin zunimmt.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Wassertiefe</translation>
    </message>
    <message>
        <source>tooltip AW UnderWater Wassertiefe</source>
        <translation>Wassertiefe am oberen Bildrand</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>tief</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Malt einen einfarbigen Rahmen um das Bild, mit eckigen oder abgerundeten Innenecken.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>tooltip AW Border Rundung</source>
        <translation>Rundung der Innenecken</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>eckig</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rund</translation>
    </message>
    <message>
        <source>tooltip AW Border Breite</source>
        <translation>Breite des Rahmens</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>tooltip AW Border Randfarbe</source>
        <translation>Farbe des Rahmens</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop-Art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Wiederholt das Bild als Raster kleiner Kopien mit je eigenem Farbton und stuft die Helligkeit ab.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>tooltip AW Popart Anzahl</source>
        <translation>Anzahl der Kopien je Seite</translation>
    </message>
    <message>
        <source>tooltip AW Popart Farbton</source>
        <translation>Verschiebung aller Farbtöne</translation>
    </message>
    <message>
        <source>tooltip AW Popart Sättigung</source>
        <translation>Änderung der Sättigung</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Farbabstand</translation>
    </message>
    <message>
        <source>tooltip AW Popart Farbabstand</source>
        <translation>Farbtonabstand zwischen den Kopien</translation>
    </message>
    <message>
        <source>tooltip AW Popart Abstufungen</source>
        <translation>Anzahl der Helligkeitsstufen</translation>
    </message>
    <message>
        <source>Pop-Art RYB</source>
        <translation>Pop-Art RYB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart</source>
        <translation>Pop-Art auf dem Rot-Gelb-Blau-Farbkreis der Malerei.</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Anzahl</source>
        <translation>Anzahl der Kopien je Seite</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Farbton</source>
        <translation>Verschiebung aller Farbtöne</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Sättigung</source>
        <translation>Änderung der Sättigung</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Farbabstand</source>
        <translation>Farbtonabstand zwischen den Kopien</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Abstufungen</source>
        <translation>Anzahl der Helligkeitsstufen</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Verschiebt den Farbton jedes Pixels umso stärker, je heller es ist.</translation>
    </message>
    <message>
        <source>tooltip AW Psycho Farbton</source>
        <translation>Verschiebung aller Farbtöne</translation>
    </message>
    <message>
        <source>tooltip AW Psycho Sättigung</source>
        <translation>Änderung der Sättigung</translation>
    </message>
    <message>
        <source>tooltip AW Psycho Farbabstand</source>
        <translation>Wie weit sich der Farbton mit der Helligkeit verschiebt</translation>
    </message>
    <message>
        <source>tooltip AW Psycho Maskierung</source>
        <translation>Helligkeitsbereich, auf den der Effekt wirkt</translation>
    </message>
    <message>
        <source>Psychedelic RYB</source>
        <translation>Psychedelic RYB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho</source>
        <translation>Psychedelische Farben auf dem Rot-Gelb-Blau-Farbkreis der Malerei.</translation>
    </message>
    <message>
        <source>tooltip AW RybPsycho Farbton</source>
        <translation>Verschiebung aller Farbtöne</translation>
    </message>
    <message>
        <source>tooltip AW RybPsycho Sättigung</source>
        <translation>Änderung der Sättigung</translation>
    </message>
    <message>
        <source>tooltip AW RybPsycho Farbabstand</source>
        <translation>Wie weit sich der Farbton mit der Helligkeit verschiebt</translation>
    </message>
    <message>
        <source>tooltip AW RybPsycho Maskierung</source>
        <translation>Helligkeitsbereich, auf den der Effekt wirkt</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Legt eine Landesflagge über das Bild.</translation>
    </message>
    <message>
        <source>tooltip AW Flags Typ</source>
        <translation>Flagge, die über das Bild gelegt wird</translation>
    </message>
    <message>
        <source>tooltip AW Flags Intensität</source>
        <translation>Stärke der Überlagerung</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motive (Fußball)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Blendet ein Fußballmotiv multiplizierend in das Bild ein.</translation>
    </message>
    <message>
        <source>tooltip AW Motiv Typ</source>
        <translation>Motiv, das über das Bild gelegt wird</translation>
    </message>
    <message>
        <source>tooltip AW Motiv Intensität</source>
        <translation>Stärke der Überlagerung</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motive (Halloween)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Blendet ein Halloween-Motiv multiplizierend in das Bild ein.</translation>
    </message>
    <message>
        <source>tooltip AW HWMotiv Typ</source>
        <translation>Motiv, das über das Bild gelegt wird</translation>
    </message>
    <message>
        <source>tooltip AW HWMotiv Intensität</source>
        <translation>Stärke der Überlagerung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Verschiebt das Bild waagerecht und senkrecht; was an einem Rand hinausgeht, kommt am gegenüberliegenden wieder herein.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation>Waagerechte Verschiebung, bis zur halben Bildbreite</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation>Senkrechte Verschiebung, bis zur halben Bildhöhe</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Trapez entzerren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Korrigiert stürzende Linien (Trapez) und streckt das Bild zu einer Seite hin.</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Trapez oben-unten</source>
        <translation>Trapezkorrektur zwischen oberem und unterem Rand</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Trapez links-rechts</source>
        <translation>Trapezkorrektur zwischen linkem und rechtem Rand</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Strecken oben-unten</source>
        <translation>Streckt das Bild vom oberen oder unteren Rand aus</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Strecken links-rechts</source>
        <translation>Streckt das Bild vom linken oder rechten Rand aus</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Motiv verkleinern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Zeigt das Bild verkleinert um ein Zentrum, mit einem schwarzen Rahmen darum.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Größe des Bildes, von halber bis voller Größe</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halbiert</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Zentrum, zu dem hin das Bild verkleinert wird</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Streckung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Streckt oder staucht das Bild waagerecht und senkrecht um ein Zentrum.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Horizontal</source>
        <translation>Waagerechte Streckung: schmaler oder breiter</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Vertikal</source>
        <translation>Senkrechte Streckung: niedriger oder höher</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zoom</source>
        <translation>Vergrößert das Bild um das Zentrum</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zentrum</source>
        <translation>Zentrum der Streckung</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Schert das Bild waagerecht und senkrecht um ein Zentrum.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Horizontal</source>
        <translation>Waagerechte Scherung: Zeilen verschieben sich seitlich</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Vertikal</source>
        <translation>Senkrechte Scherung: Spalten verschieben sich nach oben oder unten</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zoom</source>
        <translation>Vergrößert das Bild um das Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zentrum</source>
        <translation>Zentrum der Scherung</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Perspektive korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Korrigiert die Perspektive um ein Zentrum.</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Vertikal</source>
        <translation>Senkrechte Perspektivkorrektur</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Horizontal</source>
        <translation>Waagerechte Perspektivkorrektur</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zoom</source>
        <translation>Vergrößert das Bild um das Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zentrum</source>
        <translation>Zentrum der Korrektur</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Spiegelung links-rechts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Ersetzt eine Seite einer senkrechten Spiegelachse durch das Spiegelbild der anderen Seite.</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation>Welche Seite gespiegelt wird, und wie stark</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation>Lage der Spiegelachse</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Spiegelung oben-unten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Ersetzt eine Seite einer waagerechten Spiegelachse durch das Spiegelbild der anderen Seite.</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Richtung</source>
        <translation>Welche Seite gespiegelt wird, und wie stark</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Position</source>
        <translation>Lage der Spiegelachse</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Aufloesen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Löst das Bild auf, indem jedes Pixel viele Male um einige Pixel in zufällige Richtung verschoben wird.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Wie weit die Pixel wandern</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Wählt ein anderes Zufallsmuster</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Glättet das aufgelöste Bild</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Horizont ausrichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Richtet einen schiefen Horizont um bis zu zehn Grad aus.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Bogenminuten</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Bogenminuten</source>
        <translation>Drehwinkel in Bogenminuten</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Vergrößert das Bild um das Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Zentrum der Drehung</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Dreht das Bild um ein Zentrum, mit einer Verdrehung, die mit dem Abstand davon wächst.</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Winkel</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Twist</source>
        <translation>Zusätzliche Drehung, die mit dem Abstand vom Zentrum wächst</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zoom</source>
        <translation>Vergrößert das Bild um das Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zentrum</source>
        <translation>Zentrum der Drehung</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Verwirbeln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Verwirbelt das Innere eines Kreises um ein Zentrum.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Größe des verwirbelten Kreises</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Stärke und Richtung der Verwirbelung</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Vergrößert das Bild um das Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Zentrum der Verwirbelung</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Korrigiert die tonnen- oder kissenförmige Verzeichnung des Objektivs.</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Stärke</source>
        <translation>Stärke der Korrektur: Tonne oder Kissen</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Position</source>
        <translation>Punkt, von dem aus die Verzeichnung gemessen wird</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Chromatische Verschiebung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Skaliert die Farbkanäle unterschiedlich zum Zentrum hin, wie eine laterale chromatische Aberration.</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Beugung</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Beugung</source>
        <translation>Stärke der Verschiebung</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Rot</source>
        <translation>Verschiebung des Rotkanals</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Grün</source>
        <translation>Verschiebung des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Blau</source>
        <translation>Verschiebung des Blaukanals</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Position</source>
        <translation>Punkt, von dem aus die Verschiebung gemessen wird</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Wölbt das Bild um einen Punkt herum auf.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Stärke der Wölbung</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Vergrößert das Bild um den Punkt</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Zentrum der Wölbung</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Zieht das Bild innerhalb eines Kreises an oder stößt es ab.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Stärke und Richtung: anziehen oder abstoßen</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>anziehen</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>abstoßen</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Größe des Kreises</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Vergrößert das Bild um das Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Zentrum des Kreises</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glasscheibe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Zeigt das Bild durch strukturiertes Glas, das es bricht und schattiert.</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Größe der Glasstruktur: grob oder fein</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Stärke der Brechung und Schattierung</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Lage der Lichtquelle</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave Distort</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Zeigt das Bild wie durch eine gekräuselte Wasseroberfläche; in Animationen bewegen sich die Wellen.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>horizontal Frequenz</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort horizontal Frequenz</source>
        <translation>Anzahl der Wellen über die Bildbreite</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>vertikal Frequenz</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort vertikal Frequenz</source>
        <translation>Anzahl der Wellen über die Bildhöhe</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>horizontal Amplitude</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort horizontal Amplitude</source>
        <translation>Waagerechte Höhe der Wellen</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>vertikal Amplitude</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort vertikal Amplitude</source>
        <translation>Senkrechte Höhe der Wellen</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort Zoom</source>
        <translation>Vergrößert das Bild um das Zentrum</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wellenreflektion</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort Wellenreflektion</source>
        <translation>Reflexion der Wellen nach Helligkeit</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Struktur (Glow)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Legt eine Leuchttextur als Licht über das Bild, scharf und mit weichgezeichneter Aura.</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Typ</source>
        <translation>Welche Lichttextur der Familie</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Größe</source>
        <translation>Größe der Lichttextur auf dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Winkel</source>
        <translation>Drehung der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Intensität</source>
        <translation>Stärke des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Farbton</source>
        <translation>Verschiebung des Farbtons des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Sättigung</source>
        <translation>Sättigung des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Position</source>
        <translation>Mitte der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Maskierung</source>
        <translation>Wo das Licht wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Lichtrahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Legt einen Lichtrahmen über das ganze Bild, mit Aura.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Typ</source>
        <translation>Welche Lichttextur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Größe</source>
        <translation>Größe der Lichttextur auf dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Winkel</source>
        <translation>Drehung der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Intensität</source>
        <translation>Stärke des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Aura</source>
        <translation>Stärke und Breite der weichgezeichneten Aura</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Farbton</source>
        <translation>Verschiebung des Farbtons des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Sättigung</source>
        <translation>Sättigung des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Maskierung</source>
        <translation>Wo das Licht wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Belichtungsfehler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Fügt Lichteinfall wie auf versehentlich belichtetem Film hinzu.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Typ</source>
        <translation>Welche Lichttextur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Größe</source>
        <translation>Größe der Lichttextur auf dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Winkel</source>
        <translation>Drehung der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Intensität</source>
        <translation>Stärke des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Aura</source>
        <translation>Stärke und Breite der weichgezeichneten Aura</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Farbton</source>
        <translation>Verschiebung des Farbtons des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Sättigung</source>
        <translation>Sättigung des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Maskierung</source>
        <translation>Wo das Licht wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation>Struktur (Laser)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Legt Laserstrahlen über das ganze Bild, mit Aura.</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Typ</source>
        <translation>Welche Lichttextur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Größe</source>
        <translation>Größe der Lichttextur auf dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Winkel</source>
        <translation>Drehung der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Intensität</source>
        <translation>Stärke des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Aura</source>
        <translation>Stärke und Breite der weichgezeichneten Aura</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Farbton</source>
        <translation>Verschiebung des Farbtons des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Sättigung</source>
        <translation>Sättigung des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Maskierung</source>
        <translation>Wo das Licht wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Lichtfenster</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Licht fällt durch ein Fenster: beleuchtete Bereiche werden heller, der Rest dunkler.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Typ</source>
        <translation>Welche Lichttextur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Größe</source>
        <translation>Größe der Lichttextur auf dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Winkel</source>
        <translation>Drehung der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Intensität</source>
        <translation>Stärke des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Aura</source>
        <translation>Stärke und Breite der weichgezeichneten Aura</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Maskierung</source>
        <translation>Wo das Licht wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Struktur (Spot)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Wirft einen farbigen Lichtfleck auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Typ</source>
        <translation>Welche Lichttextur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Größe</source>
        <translation>Größe der Lichttextur auf dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Winkel</source>
        <translation>Drehung der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Intensität</source>
        <translation>Stärke des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Schärfe</source>
        <translation>Schärfe des Flecks: nur die hellsten Teile behalten ihr Licht</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Position</source>
        <translation>Mitte der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Farbton</source>
        <translation>Farbe des Lichts</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Struktur (Feuerwerk)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Legt ein Feuerwerk als Licht über das Bild, mit wachsender Aura.</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Typ</source>
        <translation>Welche Lichttextur der Familie</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Größe</source>
        <translation>Größe der Lichttextur auf dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Winkel</source>
        <translation>Drehung der Lichttextur</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Intensität</source>
        <translation>Stärke des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Farbton</source>
        <translation>Verschiebung des Farbtons des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Sättigung</source>
        <translation>Sättigung des Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Zufall</source>
        <translation>Muster und Stärke der zufälligen Verzerrung des Feuerwerks</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Position</source>
        <translation>Mitte der Lichttextur</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Verbindet das Bild mit um ein Zentrum gedrehten Kopien seiner selbst wie ein Kaleidoskop.</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Ecken</source>
        <translation>Anzahl der Spiegelecken</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Twist</source>
        <translation>Wie stark sich die Kopien mit dem Abstand vom Zentrum verdrehen</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Zoom</source>
        <translation>Vergrößerung der gedrehten Kopien</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Kontrast</source>
        <translation>Stärke der Kontrastspreizung nach dem Verbinden</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Zentrum</source>
        <translation>Zentrum, um das sich die Kopien drehen</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstrakte Malerei</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Malt das Bild in unregelmäßigen flachen Flecken, die aus seinen dominanten Stellen wachsen.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>tooltip AW Pointilize Pinsel</source>
        <translation>Größe der gemalten Flecken</translation>
    </message>
    <message>
        <source>tooltip AW Pointilize Glättung</source>
        <translation>Wie weich benachbarte Farben ineinander fließen</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Baut das Bild aus kleinen schattierten Würfeln neu auf (benötigt die Texturdatei 2d_cubes.dat).</translation>
    </message>
    <message>
        <source>tooltip AW Cubify Größe</source>
        <translation>Größe der Würfel</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>tooltip AW Cubify Transparenz</source>
        <translation>Wie viel vom Bild durch die Würfel scheint</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>tooltip AW Cubify Rand</source>
        <translation>Breite der dunklen Fuge zwischen den Würfeln</translation>
    </message>
    <message>
        <source>tooltip AW Cubify Maskierung</source>
        <translation>Wie stark die Würfel das Bild ersetzen, nach Helligkeit</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Malt ein symmetrisches Ornament aus leuchtenden Strängen in einer gewählten Farbe über das Bild.</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Länge</source>
        <translation>Länge der Stränge</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Radius</source>
        <translation>Dicke der Stränge</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Ausdehnung</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Ausdehnung</source>
        <translation>Wie weit das Ornament ins Bild reicht</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Strahlen</source>
        <translation>Anzahl der Stränge</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluktuation</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Fluktuation</source>
        <translation>Wie stark die Stränge schwingen</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Anziehung</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Anziehung</source>
        <translation>Wie stark die Stränge zum Rand gezogen werden</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Zufall</source>
        <translation>Zufällige Variante des Ornaments</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Farbe</source>
        <translation>Farbe des Ornaments</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Foto Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Baut das Bild aus kleinen Kacheln neu auf, die aus dem Bild selbst geschnitten sind.</translation>
    </message>
    <message>
        <source>tooltip AW FotoMosaik Feinheit</source>
        <translation>Größe der Kacheln</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Ausschnitte</translation>
    </message>
    <message>
        <source>tooltip AW FotoMosaik Ausschnitte</source>
        <translation>Anzahl der Bereiche je Seite, aus denen die Kacheln geschnitten werden</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Tonung</translation>
    </message>
    <message>
        <source>tooltip AW FotoMosaik Tonung</source>
        <translation>Wie stark jede Kachel die Farbe der abgedeckten Fläche annimmt</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Foto Themen-Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Baut das Bild aus den Kacheln eines Themenbogens neu auf (benötigt die Texturdateien 2d_theme01.dat bis 2d_theme03.dat).</translation>
    </message>
    <message>
        <source>tooltip AW ThemeMosaik Typ</source>
        <translation>Themenbogen, aus dem die Kacheln stammen</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>tooltip AW ThemeMosaik Feinheit</source>
        <translation>Größe der Kacheln</translation>
    </message>
    <message>
        <source>tooltip AW ThemeMosaik Tonung</source>
        <translation>Wie stark jede Kachel die Farbe der abgedeckten Fläche annimmt</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble-Tea</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Baut das Bild aus schattierten Kugeln auf Schwarz neu auf.</translation>
    </message>
    <message>
        <source>tooltip AW Bubble Raster</source>
        <translation>Größe der Kugeln</translation>
    </message>
    <message>
        <source>tooltip AW Bubble Struktur</source>
        <translation>Wie viel eigenes Bilddetail auf den Kugeln zu sehen ist</translation>
    </message>
    <message>
        <source>tooltip AW Bubble Lichtquelle</source>
        <translation>Position des Lichts</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Luftblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lässt Luftblasen aus einem Emitter aufsteigen (benötigt die Texturdateien 2d_bubble1.dat bis 2d_bubble6.dat).</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Dichte</source>
        <translation>Anzahl der Blasen</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Größe</source>
        <translation>Größe der Blasen</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Intensität</source>
        <translation>Helligkeit der Blasen</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Emitter</source>
        <translation>Größe der Fläche, aus der die Blasen kommen</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Position</source>
        <translation>Position des Emitters</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Seifenblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Verteilt bunte Seifenblasen um einen Emitter (benötigt die Texturdateien 2d_bubble1.dat bis 2d_bubble6.dat).</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Dichte</source>
        <translation>Anzahl der Blasen</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Größe</source>
        <translation>Größe der Blasen</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Intensität</source>
        <translation>Helligkeit der Blasen</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Emitter</source>
        <translation>Größe der Fläche, über die sich die Blasen verteilen</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Position</source>
        <translation>Position des Emitters</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Ahmt ein gedrucktes Halbtonraster aus runden Punkten nach.</translation>
    </message>
    <message>
        <source>tooltip EX Halftone Größe</source>
        <translation>Größe der Rasterzellen</translation>
    </message>
    <message>
        <source>tooltip EX Halftone Intensität</source>
        <translation>Wie dunkel die Punkte sind</translation>
    </message>
    <message>
        <source>tooltip EX Halftone Schärfe</source>
        <translation>Wie schnell die Punkte in hellen Bereichen kleiner werden</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Lässt das Foto alt aussehen: Korn, verblasste Farben, getönte Schatten und weniger Kontrast.</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>tooltip EX Aging Alter</source>
        <translation>Wie alt das Foto aussieht</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>tooltip EX Aging Variation</source>
        <translation>Zufallsmuster des Korns</translation>
    </message>
    <message>
        <source>tooltip EX Aging Farbton</source>
        <translation>Tönungsfarbe der Schatten</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic-Stil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Stellt das Bild wie ein Comic dar: flächige Farben, getuschte Kanten und wenige Helligkeitsstufen.</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Radius</source>
        <translation>Größe der Umgebung, die jeder Fläche ihre Farbe gibt</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Linienstärke</source>
        <translation>Wie stark Kanten getuscht werden</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisierung</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Solarisierung</source>
        <translation>Faltet die Helligkeit an ihrer Spitze zurück (Solarisation)</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Abstufungen</source>
        <translation>Anzahl der Helligkeitsstufen der Posterisierung</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Farbe</source>
        <translation>Farbe der Tuschelinien</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Buntstiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Verwandelt das Bild in eine Buntstiftzeichnung in den eigenen Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip AW ColorPencilPaint Linienstärke</source>
        <translation>Stärke der Buntstiftlinien</translation>
    </message>
    <message>
        <source>tooltip AW ColorPencilPaint Linienhärte</source>
        <translation>Härte der Buntstiftlinien</translation>
    </message>
    <message>
        <source>tooltip AW ColorPencilPaint Maskierung</source>
        <translation>Wie viel der Zeichnung das Foto ersetzt, nach Helligkeit</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Verwandelt das Bild in farbige Flächen wie ein Ölgemälde; Kanten bleiben, Sprenkel verschwinden.</translation>
    </message>
    <message>
        <source>tooltip AW Oilpaint Radius</source>
        <translation>Größe der Pinselumgebung</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Lichtzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Zeichnet die Kanten des Bildes als leuchtendes Licht auf Schwarz.</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Intensität</source>
        <translation>Helligkeit der Lichtlinien</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Kontrast</source>
        <translation>Nur Kanten, die stärker sind, geben Licht</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Sättigung</source>
        <translation>Farbsättigung des Lichts</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Glätten</source>
        <translation>Größe des Leuchtens um die Linien</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Blenden</source>
        <translation>Wie viel des Originalbildes durchscheint</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Lässt von jedem strukturierten Pixel verblassende Lichtstreifen entlang des Helligkeitsverlaufs laufen und legt sie auf eine geglättete Kopie des Bildes.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Glättet das Richtungsfeld, dem die Streifen folgen</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Wie langsam ein Streifen verblasst</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Helligkeit der Streifen an ihrem Anfang</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>Wie viel des geglätteten Bildes unter dem Leuchten liegt</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Ob die Streifen zur hellen oder zur dunklen Seite laufen; die Mitte hält sie auf ihrem Startpixel</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Kohäsion</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Wie stark sich die Streifen mit dem Helligkeitsverlauf biegen</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Zufälliges Zittern der Streifen</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Farbe, zu der die Streifen beim Verblassen wechseln</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Verwischt die Farben entlang kurzer Wege, die der Helligkeitsstruktur des Bildes folgen.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Glättet das Richtungsfeld, dem die Wege folgen</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Länge der Wischwege</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Wie stark und in welche Richtung die Wege dem Helligkeitsverlauf folgen</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Verflüssigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Lässt das Bild entlang seiner Helligkeitsstruktur wie eine Flüssigkeit nach oben fließen.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Glättet das Richtungsfeld, entlang dessen das Bild fließt</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Wie weit das Bild fließt</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Wie stark und in welche Richtung der Fluss dem Helligkeitsverlauf folgt</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Lässt Flammen von jedem strukturierten Pixel aufsteigen, umgeben von einer leuchtenden Aura.</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flammen</translation>
    </message>
    <message>
        <source>tooltip AW Fire Flammen</source>
        <translation>Glättet das Richtungsfeld, dem die Flammen folgen</translation>
    </message>
    <message>
        <source>tooltip AW Fire Länge</source>
        <translation>Wie langsam eine Flamme verblasst</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Hitze</translation>
    </message>
    <message>
        <source>tooltip AW Fire Hitze</source>
        <translation>Helligkeit der Flammen</translation>
    </message>
    <message>
        <source>tooltip AW Fire Aura</source>
        <translation>Stärke des weichen Leuchtens um die Flammen</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>tooltip AW Fire Wind</source>
        <translation>Treibt die Flammen nach links oder rechts</translation>
    </message>
    <message>
        <source>tooltip AW Fire Kohäsion</source>
        <translation>Wie stark die Flammen dem Helligkeitsverlauf folgen</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>Ohne Wirkung</translation>
    </message>
    <message>
        <source>tooltip AW Fire LEER</source>
        <translation>Hat keine Wirkung</translation>
    </message>
    <message>
        <source>tooltip AW Fire Farbton</source>
        <translation>Farbe, zu der die Flammen beim Aufsteigen wechseln</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Lässt wirbelnde Rauchfahnen aus den strukturierten Teilen des Bildes aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Glättung</source>
        <translation>Glättet das Richtungsfeld und den Rauch</translation>
    </message>
    <message>
        <source>tooltip AW Smoke LEER</source>
        <translation>Hat keine Wirkung</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Dichte</source>
        <translation>Dichte des Rauchs</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Wind</source>
        <translation>Treibt den Rauch nach links oder rechts</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Kohäsion</source>
        <translation>Wie stark die Rauchfahnen dem Helligkeitsverlauf folgen</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Wirbel</source>
        <translation>Stärke der Wirbel</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Variation</source>
        <translation>Wählt ein anderes Muster der Wirbel</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Struktur (Tonung)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tont das Bild mit den Farben einer kleinen Tonungstextur und behält seine Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Intensität</source>
        <translation>Stärke der Tonung</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Winkel</source>
        <translation>Dreht die Textur</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Farbton</source>
        <translation>Dreht den Farbton der Textur</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Sättigung</source>
        <translation>Ändert die Sättigung der Textur</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Schatten</source>
        <translation>Zieht die Schatten zum mittleren Grau</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Lichter</source>
        <translation>Zieht die Lichter zum mittleren Grau</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Maskierung</source>
        <translation>Wo der Effekt wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Struktur (Staub)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Streut Staubpartikel über das Bild, die es abdunkeln oder aufhellen.</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Dichte</source>
        <translation>Anzahl der Staubpartikel</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Größe</source>
        <translation>Größe der Staubpartikel</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Intensität</source>
        <translation>Dunkelt (rechts) ab oder hellt (links) auf unter den Partikeln</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Schwarz-Weiß</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Wandelt das Bild in reines Schwarz und Weiß mit einer Schwelle, die der Helligkeit der Umgebung jedes Pixels folgt.</translation>
    </message>
    <message>
        <source>tooltip EX BlackWhite Radius</source>
        <translation>Größe der Umgebung, deren Helligkeit die Schwelle bestimmt</translation>
    </message>
    <message>
        <source>tooltip EX BlackWhite Weißpunkt</source>
        <translation>Anteil der Umgebung, den ein Pixel an Helligkeit übertreffen muss, um weiß zu werden</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Zufall</source>
        <translation>Wählt eine andere Verteilung der Partikel</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Position</source>
        <translation>Verschiebt alle Partikel</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Struktur (Licht)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Addiert eine umgefärbte Lichttextur zum Bild und setzt danach seinen Schwarz- und Weißpunkt.</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Intensität</source>
        <translation>Menge des addierten Lichts</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Farbton</source>
        <translation>Dreht den Farbton der Textur</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Sättigung</source>
        <translation>Ändert die Sättigung der Textur</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Position</source>
        <translation>Verschiebt die Textur über dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Maskierung</source>
        <translation>Wo der Effekt wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Struktur (Doppelbelichtung)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Mischt eine zweite Belichtung oder das Bild selbst mit eigenem Kontrast und eigener Sättigung in das Bild.</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Intensität</source>
        <translation>Anteil der zweiten Belichtung</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Kontrast</source>
        <translation>Kontrast der zweiten Belichtung</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Sättigung</source>
        <translation>Ändert die Sättigung der Textur</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Position</source>
        <translation>Verschiebt die Textur über dem Bild</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Maskierung</source>
        <translation>Wo der Effekt wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Struktur (Filmrahmen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Multipliziert eine über das ganze Bild gestreckte Filmrahmentextur auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip ST StructureFilmframe Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureFilmframe Intensität</source>
        <translation>Stärke des Rahmens</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Struktur (Projektion)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Zeigt das Bild, als würde es von einer Camera obscura auf eine Wand projiziert.</translation>
    </message>
    <message>
        <source>tooltip ST StructureProjection Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>tooltip ST StructureProjection Belichtung</source>
        <translation>Anteil des projizierten Bildes gegenüber der Wand</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>tooltip ST StructureProjection Perspektive</source>
        <translation>Wie stark die Raumtiefe die Projektion vergrößert</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>tooltip ST StructureProjection Spiegelung</source>
        <translation>Zeigt die Projektion auf dem Kopf, wie eine Camera obscura</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Struktur (Vignette)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Dunkelt das Bild mit einer texturierten Vignettenmaske ab oder hellt es auf.</translation>
    </message>
    <message>
        <source>tooltip ST StructureVignette Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Fotostil: Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Weicher, heller Look mit pastelligen Farben, bläulichen Schatten und feinem Korn.</translation>
    </message>
    <message>
        <source>tooltip CL StyleButtercream Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleButtercream Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleButtercream Körnung</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>tooltip CL StyleButtercream Farbton</source>
        <translation>Farbe der Tönung</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Fotostil: Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Verträumter Look: weich überstrahlte Mitteltöne über einem scharfen Bild.</translation>
    </message>
    <message>
        <source>tooltip CL StyleOrton Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleOrton Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleOrton Körnung</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Fotostil: Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Look einer Spielzeugkamera: Farbsäume, unscharfe Ränder und ein dunkler Rand.</translation>
    </message>
    <message>
        <source>tooltip CL StyleHolga Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleHolga Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleHolga Körnung</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>tooltip CL StyleHolga Zentrum</source>
        <translation>Mitte des Bildkreises</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Fotostil: Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Lomo-Look: kräftige Farben, hoher Kontrast, unscharfe und dunkle Ränder.</translation>
    </message>
    <message>
        <source>tooltip CL StyleLomo Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleLomo Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleLomo Körnung</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>tooltip CL StyleLomo Zentrum</source>
        <translation>Mitte des Bildkreises</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation>Fotostil: Dragan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Dramatischer Look mit entsättigten Farben, starkem lokalem Kontrast und scharfen Details.</translation>
    </message>
    <message>
        <source>tooltip CL StyleDragan Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleDragan Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleDragan Detail</source>
        <translation>Stärke der Detailverstärkung</translation>
    </message>
    <message>
        <source>tooltip CL StyleDragan Farbe</source>
        <translation>Farbsättigung (links entfärbt)</translation>
    </message>
    <message>
        <source>entfärbt</source>
        <translation>entfärbt</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Fotostil: Lith-Print</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Lith-Abzug: harte Tiefen, weiche Lichter, getönt in der gewählten Farbe, mit Korn.</translation>
    </message>
    <message>
        <source>tooltip CL StyleLithPrint Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleLithPrint Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleLithPrint Körnung</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>tooltip CL StyleLithPrint Farbton</source>
        <translation>Farbe der Tönung</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Fotostil: Infrarot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Infrarot-Look: helles Laub, dunkler Himmel und ein leichtes Leuchten.</translation>
    </message>
    <message>
        <source>tooltip CL StyleInfrared Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleInfrared Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleInfrared Körnung</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Fotostil: Cross-Entwicklung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Cross-Entwicklung: verschobene Farbkurven je Kanal, Korn und Randlicht.</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Rot</source>
        <translation>Verschiebung der Rotkurve</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Grün</source>
        <translation>Verschiebung der Grünkurve</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Blau</source>
        <translation>Verschiebung der Blaukurve</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Körnung</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip ST StructureVignette Vignette</source>
        <translation>Dunkelt (rechts) ab oder hellt (links) auf, nach der Vignettenmaske</translation>
    </message>
    <message>
        <source>tooltip ST StructureVignette Rundung</source>
        <translation>Biegt die Maske zu den Ecken hin</translation>
    </message>
    <message>
        <source>tooltip ST StructureVignette Position</source>
        <translation>Verschiebt die Vignettenmaske</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Struktur (Stoffe)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Druckt das Bild auf eine Stofftextur: das Relief verschiebt und schattiert es.</translation>
    </message>
    <message>
        <source>tooltip ST StructureCloth Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureCloth Feinheit</source>
        <translation>Wie oft sich die Textur über das Bild wiederholt</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Prägung</translation>
    </message>
    <message>
        <source>tooltip ST StructureCloth Prägung</source>
        <translation>Stärke des Reliefs</translation>
    </message>
    <message>
        <source>tooltip ST StructureCloth Unschärfe</source>
        <translation>Wie weit das Relief das Bild verschiebt</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Struktur (Leinen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Druckt das Bild auf eine Leinentextur: das Relief verschiebt und schattiert es.</translation>
    </message>
    <message>
        <source>tooltip ST StructureLinen Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureLinen Feinheit</source>
        <translation>Wie oft sich die Textur über das Bild wiederholt</translation>
    </message>
    <message>
        <source>tooltip ST StructureLinen Prägung</source>
        <translation>Stärke des Reliefs</translation>
    </message>
    <message>
        <source>tooltip ST StructureLinen Unschärfe</source>
        <translation>Wie weit das Relief das Bild verschiebt</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Struktur (Risse)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Druckt das Bild auf eine rissige Oberfläche: das Relief verschiebt und schattiert es.</translation>
    </message>
    <message>
        <source>tooltip ST StructureCrack Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureCrack Feinheit</source>
        <translation>Wie oft sich die Textur über das Bild wiederholt</translation>
    </message>
    <message>
        <source>tooltip ST StructureCrack Prägung</source>
        <translation>Stärke des Reliefs</translation>
    </message>
    <message>
        <source>tooltip ST StructureCrack Unschärfe</source>
        <translation>Wie weit das Relief das Bild verschiebt</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Struktur (Stein)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Druckt das Bild auf Stein: das gedrehte Relief verschiebt und schattiert es.</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Feinheit</source>
        <translation>Wie oft sich die Textur über das Bild wiederholt</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Prägung</source>
        <translation>Stärke des Reliefs</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Unschärfe</source>
        <translation>Wie weit das Relief das Bild verschiebt</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Winkel</source>
        <translation>Dreht die Textur</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Position</source>
        <translation>Verschiebt die Steintextur</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Struktur (Papier)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Druckt das Bild auf Papier: durch die Papierfasern verschoben und in einem Farbton schattiert.</translation>
    </message>
    <message>
        <source>tooltip ST StructurePaper Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructurePaper Feinheit</source>
        <translation>Wie oft sich die Textur über das Bild wiederholt</translation>
    </message>
    <message>
        <source>tooltip ST StructurePaper Prägung</source>
        <translation>Stärke des Reliefs</translation>
    </message>
    <message>
        <source>tooltip ST StructurePaper Farbton</source>
        <translation>Farbton der Papierschattierung</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Struktur (Metalle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Beleuchtet das Bild als Metalloberfläche: verschoben, schattiert und spiegelnd.</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Feinheit</source>
        <translation>Wie oft sich die Textur über das Bild wiederholt</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Prägung</source>
        <translation>Stärke des Reliefs</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Unschärfe</source>
        <translation>Wie weit das Relief das Bild verschiebt</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Lichtquelle</source>
        <translation>Richtung, aus der das Licht kommt</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Struktur (Wellen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Beleuchtet das Bild als Wasseroberfläche mit Wellen: verschoben und schattiert.</translation>
    </message>
    <message>
        <source>tooltip ST StructureWave Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructureWave Prägung</source>
        <translation>Stärke des Reliefs</translation>
    </message>
    <message>
        <source>tooltip ST StructureWave Unschärfe</source>
        <translation>Wie weit die Wellen das Bild verschieben</translation>
    </message>
    <message>
        <source>tooltip ST StructureWave Lichtquelle</source>
        <translation>Richtung, aus der das Licht kommt</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Struktur (Puzzle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Legt Puzzleteile über das Bild, beleuchtet von der Lichtquelle.</translation>
    </message>
    <message>
        <source>tooltip ST StructurePuzzle Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>tooltip ST StructurePuzzle Feinheit</source>
        <translation>Wie oft sich die Textur über das Bild wiederholt</translation>
    </message>
    <message>
        <source>tooltip ST StructurePuzzle Prägung</source>
        <translation>Stärke des Reliefs</translation>
    </message>
    <message>
        <source>tooltip ST StructurePuzzle Lichtquelle</source>
        <translation>Richtung, aus der das Licht kommt</translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation>_Mikrostruktur addieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure</source>
        <translation>Fügt der Helligkeit des Bildes feine Texturdetails hinzu, nach Farbtonbereich, wo es lokalen Kontrast hat.</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Typ</source>
        <translation>Welche Textur der Familie</translation>
    </message>
    <message>
        <source>56</source>
        <translation>56</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Stärke</source>
        <translation>Gesamtstärke der hinzugefügten Details</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Grau</source>
        <translation>Details für schwach gesättigte Bereiche</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Rot</source>
        <translation>Details für rote Bereiche</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Gelb</source>
        <translation>Details für gelbe Bereiche</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Grün</source>
        <translation>Details für grüne Bereiche</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Cyan</source>
        <translation>Details für cyanfarbene Bereiche</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Blau</source>
        <translation>Details für blaue Bereiche</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Lila</source>
        <translation>Details für lilafarbene Bereiche</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Vignette</source>
        <translation>Stärke des Randlichts</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Fotostil: High-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>High-Key: helles, kontrastarmes Bild mit feinen Details in den Lichtern.</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Details</source>
        <translation>Stärke der Details</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Farbe</source>
        <translation>Farbsättigung</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Glättung</source>
        <translation>Glättung der Flächen</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Bleichen</source>
        <translation>Stärke der Bleichung</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Fotostil: Low-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Low-Key: dunkles Bild mit Details in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip CL StyleLowKey Intensität</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip CL StyleLowKey Details</source>
        <translation>Stärke der Details</translation>
    </message>
    <message>
        <source>tooltip CL StyleLowKey Farbe</source>
        <translation>Farbsättigung</translation>
    </message>
    <message>
        <source>tooltip CL StyleLowKey Glättung</source>
        <translation>Glättung der Flächen</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Fotostil: Indian Summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Färbt gelbgrünes Laub herbstlich orange und rot.</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Intensität</source>
        <translation>Wie weit sich das Laub verfärbt</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Sättigung</source>
        <translation>Änderung der Farbsättigung des Laubs</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Körnung</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Leuchten</source>
        <translation>Stärke des warmen Leuchtens</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Färbt das Bild wie zu einer anderen Tageszeit aufgenommen.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>tooltip CL Daytime Uhrzeit</source>
        <translation>Uhrzeit, deren Licht das Bild bekommt</translation>
    </message>
    <message>
        <source>0 h</source>
        <translation>0 h</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>tooltip CL Daytime Maskierung</source>
        <translation>Stärke der Wirkung abhängig von der Helligkeit</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Verschiebt Farben, Farbtemperatur und Lichter in eine andere Jahreszeit.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>tooltip CL Yeartime Tag</source>
        <translation>Tag im Jahr, dessen Farben das Bild bekommt</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>tooltip EX BlackWhite Maskierung</source>
        <translation>Welche Helligkeitsbereiche das Schwarz-Weiß-Ergebnis erhalten</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wachsbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Beleuchtet das Bild wie ein Wachsrelief: Helligkeitsanstiege werden nach ihrem Winkel zum Licht schattiert.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Radius</source>
        <translation>Größe der Umgebung, aus der die Neigung des Reliefs bestimmt wird</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Schärfe</source>
        <translation>Wie scharf das Licht an abgewandten Neigungen abfällt</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Position</source>
        <translation>Richtung, aus der das Licht auf das Relief fällt</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Folie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Lässt das Bild wie in glänzende Kunststofffolie gehüllt erscheinen, mit Glanzlichtern, wo das Licht auftrifft.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Größe der Falten, die die Folie wirft</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Wie viel vom Bild durch die Glanzlichter der Folie scheint</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solide</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Position</source>
        <translation>Richtung, aus der das Licht auf die Folie fällt</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Zeichnet das Mandelbrot-Fraktal farbig über das Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Wie viele Schritte entscheiden, ob ein Punkt zur Menge gehört; mehr Schritte zeigen feinere Details</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Vergrößerung des Fraktals um sein Zentrum</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>FarbOffset</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Verschiebt den Farbzyklus des Fraktals</translation>
    </message>
    <message>
        <source>FarbStreuung</source>
        <translation>FarbStreuung</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbStreuung</source>
        <translation>Wie langsam die Farben von einem Band zum nächsten wechseln</translation>
    </message>
    <message>
        <source>FarbTwirl</source>
        <translation>FarbTwirl</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbTwirl</source>
        <translation>Wie weit die Zyklen von Rot und Blau auseinanderlaufen</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Alias</source>
        <translation>Abtastungen je Pixel und Richtung; mehr Abtastungen glätten die Kanten</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Zentrum des Fraktalausschnitts</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Farbe der Bänder des Fraktals</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Verwandelt das Bild in ein Mosaik aus einfarbigen Dreiecken oder Vierecken, deren Ecken seinen Kanten folgen.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Größe der Umgebung, in der Kanten gesucht werden</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Wie viele Polygone das Bild bedecken</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Pinselzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Malt das Bild mit flachen Pinselstrichen, die vom Bildmittelpunkt aus über ähnliche Farben wachsen.</translation>
    </message>
    <message>
        <source>tooltip AW Painting Pinsel</source>
        <translation>Größte Länge eines Pinselstrichs</translation>
    </message>
    <message>
        <source>tooltip AW Painting Schärfe</source>
        <translation>Wie weit die Farben eines Strichs von seiner Anfangsfarbe abweichen dürfen</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Barock Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Malt das Bild in flachen Farbflächen ähnlicher Helligkeit und gibt ihm ein Relieflicht.</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Stärke des Wachsreliefs über den Polygonen</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Dreiecke oder Vierecke</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Umranden</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Stärke der Umrisse zwischen den Polygonen</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Wie viel von der Struktur des Bildes in den Polygonen sichtbar bleibt</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Fasst Polygone ähnlicher Farbe zu größeren Flächen zusammen</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Farbe der Umrisse</translation>
    </message>
    <message>
        <source>tooltip AW Oelbild Relief</source>
        <translation>Reichweite des Relieflichts</translation>
    </message>
    <message>
        <source>tooltip AW Oelbild Pinsel</source>
        <translation>Größte Ausdehnung einer Farbfläche</translation>
    </message>
    <message>
        <source>tooltip AW Oelbild Schärfe</source>
        <translation>Wie stark sich die Helligkeit innerhalb einer Farbfläche ändern darf</translation>
    </message>
    <message>
        <source>tooltip AW Oelbild Lichtquelle</source>
        <translation>Richtung, aus der das Relieflicht fällt</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Pinselstriche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Malt das Bild in mehreren Schichten mit Abdrücken eines Pinsels nach.</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Typ</source>
        <translation>Form des Pinsels</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Schichten</source>
        <translation>Anzahl der Malschichten, von groben zu feinen Pinselabdrücken</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Größe</source>
        <translation>Größe der Pinselabdrücke</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Deckkraft</source>
        <translation>Wie stark ein Pinselabdruck die Farbe darunter deckt</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Zufall</source>
        <translation>Wählt eine andere Anordnung der Pinselabdrücke</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Relief</source>
        <translation>Stärke des Relieflichts auf der Farbe</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Position</source>
        <translation>Richtung, aus der das Relieflicht fällt</translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation>Pinselstriche (Aquarell)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Malt das Bild als Aquarell auf weißem Papier: grobe Pinsel in ruhigen Flächen, feine in den Details.</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Typ</source>
        <translation>Form des Aquarellpinsels</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Schichten</source>
        <translation>Anzahl der Malschichten, von groben zu feinen Pinselabdrücken</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Deckkraft</source>
        <translation>Wie stark ein Pinselabdruck die Farbe darunter deckt</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Detail</source>
        <translation>Wie stark feine Bildstrukturen als Detail zählen</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Feinheit</source>
        <translation>Wie schnell die Pinselabdrücke von Schicht zu Schicht kleiner werden</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Glätten</source>
        <translation>Überlappung der Schichten zwischen ruhigen und detailreichen Flächen</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Zufall</source>
        <translation>Wählt eine andere Anordnung der Pinselabdrücke</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Kreidezeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Zeichnet die Kanten des Bildes mit Kreide auf eine farbige Tafel.</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Typ</source>
        <translation>Körnung der Kreide</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Details</source>
        <translation>Wie viele schwache Kanten als Kreidestriche erscheinen</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Feinheit</source>
        <translation>Breite der Kreidestriche und Feinheit der Körnung</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Bleichen</source>
        <translation>Wie weiß die Kreide ist, statt die Farben des Bildes zu tragen</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Blenden</source>
        <translation>Anteil des Bildes im Hintergrund der Tafel</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Farbton</source>
        <translation>Farbe der Tafel</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Überzieht das Bild mit kurzen schrägen Strichen in seinen eigenen Farben.</translation>
    </message>
    <message>
        <source>tooltip AW Hatching Dichte</source>
        <translation>Anzahl der Striche</translation>
    </message>
    <message>
        <source>tooltip AW Hatching Länge</source>
        <translation>Länge der Striche</translation>
    </message>
    <message>
        <source>tooltip AW Hatching Richtung</source>
        <translation>Neigung der Striche</translation>
    </message>
    <message>
        <source>tooltip AW Hatching Intensität</source>
        <translation>Deckkraft der Striche</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Farbton</source>
        <translation>Farbe des Rauchs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Spiegelt das Bild unterhalb eines Horizonts in bewegtem Wasser.</translation>
    </message>
    <message>
        <source>tooltip AW Reflection Intensität</source>
        <translation>Stärke der Spiegelung</translation>
    </message>
    <message>
        <source>tooltip AW Reflection Winkel</source>
        <translation>Blickwinkel: bei 1:1 ein genaues Spiegelbild, zu flach hin wird die Spiegelung gestaucht</translation>
    </message>
    <message>
        <source>tooltip AW Reflection Brechung</source>
        <translation>Stärke der Wellen auf dem Wasser</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>tooltip AW Reflection Horizont</source>
        <translation>Höhe des Horizonts: darunter beginnt das Wasser</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Legt ein strukturiertes Nebelband entlang einer Linie.</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Typ</source>
        <translation>Nebeltextur</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Breite</source>
        <translation>Breite des Nebelbands</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Dichte</source>
        <translation>Dichte des Nebels</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Struktur</source>
        <translation>Wie viel weniger Nebel auf hellen Bildteilen liegt</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Position</source>
        <translation>Linie, entlang der das Nebelband liegt</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Farbton</source>
        <translation>Farbe des Nebels</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Malt einen verzweigten Blitz mit leuchtender Aura.</translation>
    </message>
    <message>
        <source>tooltip AW Flash Breite</source>
        <translation>Dicke des Blitzes</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>tooltip AW Flash Energie</source>
        <translation>Energie des Blitzes: wie weit er entlang der Linie reicht</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Teilung</translation>
    </message>
    <message>
        <source>tooltip AW Flash Teilung</source>
        <translation>Wie oft sich der Blitz in Äste teilt</translation>
    </message>
    <message>
        <source>tooltip AW Flash Aura</source>
        <translation>Größe und Stärke des Leuchtens um den Blitz</translation>
    </message>
    <message>
        <source>tooltip AW Flash Dynamik</source>
        <translation>Wie stark der Blitz hin und her springt</translation>
    </message>
    <message>
        <source>tooltip AW Flash Variation</source>
        <translation>Wählt einen anderen Blitz derselben Art</translation>
    </message>
    <message>
        <source>tooltip AW Flash Position</source>
        <translation>Anfang und Ziel des Blitzes</translation>
    </message>
    <message>
        <source>tooltip AW Flash Farbton</source>
        <translation>Farbe des Blitzes</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Sternenhimmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Setzt funkelnde Sterne in den Himmel über einem Horizont.</translation>
    </message>
    <message>
        <source>tooltip AW Stars Dichte</source>
        <translation>Anzahl der Sterne</translation>
    </message>
    <message>
        <source>tooltip AW Stars Größe</source>
        <translation>Größe der Sterne</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Himmelschärfe</translation>
    </message>
    <message>
        <source>tooltip AW Stars Himmelschärfe</source>
        <translation>Wie genau ein Pixel der Himmelfarbe gleichen muss, damit Sterne erscheinen</translation>
    </message>
    <message>
        <source>tooltip AW Stars Himmelfarbe</source>
        <translation>Farbe des Himmels, der die Sterne erhält</translation>
    </message>
    <message>
        <source>tooltip AW Stars Horizont</source>
        <translation>Höhe des Horizonts: nur darüber erscheinen Sterne</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Fügt dem Bild einen Mond mit Phase und Hof hinzu.</translation>
    </message>
    <message>
        <source>tooltip AW Moon Größe</source>
        <translation>Größe des Mondes</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>tooltip AW Moon Phase</source>
        <translation>Mondphase: Vollmond in der Mitte, Neumond an beiden Enden</translation>
    </message>
    <message>
        <source>tooltip AW Moon Intensität</source>
        <translation>Helligkeit des Mondes</translation>
    </message>
    <message>
        <source>tooltip AW Moon Farbe</source>
        <translation>Farbe des Mondes, von Weiß bis Rot</translation>
    </message>
    <message>
        <source>tooltip AW Moon Leuchten</source>
        <translation>Größe und Stärke des Hofs</translation>
    </message>
    <message>
        <source>tooltip AW Moon Position</source>
        <translation>Mitte des Mondes</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Linsenreflexion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Ahmt die Reflexionen eines hellen Lichts im Objektiv nach.</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Intensität</source>
        <translation>Helligkeit der Reflexionen</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Größe</source>
        <translation>Größe der Reflexionen</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Maske - Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche mit feinen Details.</translation>
    </message>
    <message>
        <source>tooltip MA Details Details</source>
        <translation>Wie schwache Strukturen noch als Detail gelten</translation>
    </message>
    <message>
        <source>tooltip MA Maske glätten</source>
        <translation>Weichzeichnung der Maske</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz addieren</source>
        <translation>Nimmt die Schatten (links) oder die Lichter (rechts) in die Maske auf</translation>
    </message>
    <message>
        <source>tooltip MA Maske invertieren</source>
        <translation>Kehrt die Maske um</translation>
    </message>
    <message>
        <source>tooltip MA Maske anzeigen</source>
        <translation>Zeigt die Maske grau über dem Bild</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Maske - Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Beschränkt die folgenden Filter auf die hellen Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz Luminanz</source>
        <translation>Wie viel des Tonwertumfangs die Maske erfasst</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Maske - Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Beschränkt die folgenden Filter auf gesättigte Farben.</translation>
    </message>
    <message>
        <source>tooltip MA Saettigung Sättigung</source>
        <translation>Wie schwache Sättigung die Maske noch erfasst</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Maske - Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Beschränkt die folgenden Filter auf Farben nahe der gewählten Farbe.</translation>
    </message>
    <message>
        <source>tooltip MA Farbton Toleranz</source>
        <translation>Wie weit eine Farbe von der gewählten abweichen darf</translation>
    </message>
    <message>
        <source>tooltip MA Farbton Farbton</source>
        <translation>Die Farbe, die die Maske auswählt</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Maske - Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Beschränkt die folgenden Filter auf die Lichter.</translation>
    </message>
    <message>
        <source>tooltip MA Lichter Lichter</source>
        <translation>Wie viel der Lichter die Maske erfasst</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Maske - Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Beschränkt die folgenden Filter auf die Schatten.</translation>
    </message>
    <message>
        <source>tooltip MA Schatten Schatten</source>
        <translation>Wie viel der Schatten die Maske erfasst</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Maske - Farbanteil Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche mit hohem Rotanteil.</translation>
    </message>
    <message>
        <source>tooltip MA Rot Stärke</source>
        <translation>Wie kleinen Rotanteil die Maske noch erfasst</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Maske - Farbanteil Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche mit hohem Grünanteil.</translation>
    </message>
    <message>
        <source>tooltip MA Gruen Stärke</source>
        <translation>Wie kleinen Grünanteil die Maske noch erfasst</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Maske - Farbanteil Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche mit hohem Blauanteil.</translation>
    </message>
    <message>
        <source>tooltip MA Blau Stärke</source>
        <translation>Wie kleinen Blauanteil die Maske noch erfasst</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Beschränkt die folgenden Filter auf einen Helligkeitsbereich.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Schwarzpunkt</source>
        <translation>Unteres Ende des Helligkeitsbereichs</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Weißpunkt</source>
        <translation>Oberes Ende des Helligkeitsbereichs</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Maske - Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Beschränkt die folgenden Filter über eine Kurve der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Luminanz</source>
        <translation>Maskenwert für jede Helligkeit</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Maske - Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Beschränkt die folgenden Filter auf die Mitteltöne.</translation>
    </message>
    <message>
        <source>tooltip MA Mitteltoene Mitteltöne</source>
        <translation>Wie viel der Mitteltöne die Maske erfasst</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - NonDetails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Beschränkt die folgenden Filter auf glatte Bereiche ohne Details.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>NonDetails</translation>
    </message>
    <message>
        <source>tooltip MA NonDetails NonDetails</source>
        <translation>Wie starke Strukturen noch als glatt gelten</translation>
    </message>
    <message>
        <source>Maske - JPG Artefakte</source>
        <translation>Maske - JPG Artefakte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts</source>
        <translation>Beschränkt die folgenden Filter auf die Ränder der JPEG-Blöcke.</translation>
    </message>
    <message>
        <source>tooltip MA Artefakte Stärke</source>
        <translation>Wie weit die Maske in jeden Block reicht</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Maske - Verlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Beschränkt die folgenden Filter auf ein Band entlang einer Linie.</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Ausdehnung</source>
        <translation>Breite des Bandes</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation>Linie, entlang der das Band verläuft</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Maske - Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Beschränkt die folgenden Filter auf eine Ellipse um ein Zentrum.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Größe der Vignette</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Zentrum der Vignette</translation>
    </message>
    <message>
        <source>Maske - ExpVignette</source>
        <translation>Maske - ExpVignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette</source>
        <translation>Beschränkt die folgenden Filter auf eine Vignette mit einstellbarer Form.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Form</source>
        <translation>Form der Reflexionen, von der Raute über den Kreis zum Rechteck</translation>
    </message>
    <message>
        <source>tooltip MA ExpVignette Form</source>
        <translation>Form der Vignette, von der Raute zum abgerundeten Quadrat</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Strahlen</source>
        <translation>Anzahl der Strahlen</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Stärke</source>
        <translation>Stärke der Strahlen</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Farbton</source>
        <translation>Farbe der Reflexionen</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Lichtquelle</source>
        <translation>Position der Lichtquelle</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lichtschein</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Fügt um eine Lichtquelle einen farbigen Schein mit Strahlen hinzu.</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Intensität</source>
        <translation>Helligkeit des Scheins</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Größe</source>
        <translation>Größe des Scheins</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Form</source>
        <translation>Form des Scheins, von der Raute über den Kreis zum Rechteck</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Strahlen</source>
        <translation>Anzahl der Strahlen</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Stärke</source>
        <translation>Stärke der Strahlen</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Farbton</source>
        <translation>Farbe des Scheins</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Lichtquelle</source>
        <translation>Position der Lichtquelle</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Zeichnet schräge Regenstreifen über das Bild</translation>
    </message>
    <message>
        <source>tooltip AW Rain Dichte</source>
        <translation>Anzahl der Regentropfen</translation>
    </message>
    <message>
        <source>tooltip AW Rain Länge</source>
        <translation>Länge der Regenstreifen</translation>
    </message>
    <message>
        <source>tooltip AW Rain Richtung</source>
        <translation>Neigung der Regenstreifen nach links oder rechts</translation>
    </message>
    <message>
        <source>tooltip AW Rain Transparenz</source>
        <translation>Durchsichtigkeit der Regentropfen</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Streut Schneeflocken in zehn Tiefenebenen über das Bild</translation>
    </message>
    <message>
        <source>tooltip AW Snow Dichte</source>
        <translation>Anzahl der Schneeflocken</translation>
    </message>
    <message>
        <source>tooltip AW Snow Größe</source>
        <translation>Größe der vorderen Schneeflocken</translation>
    </message>
    <message>
        <source>tooltip AW Snow Intensität</source>
        <translation>Helligkeit der Schneeflocken</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Fügt einen Regenbogen über einem Mittelpunkt hinzu</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Intensität</source>
        <translation>Leuchtkraft des Regenbogens</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Radius</source>
        <translation>Radius des Regenbogens</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Breite</source>
        <translation>Breite des Farbbands</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Bogen links</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Bogen links</source>
        <translation>Wo der Bogen links endet</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Bogen rechts</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Bogen rechts</source>
        <translation>Wo der Bogen rechts endet</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Position</source>
        <translation>Mittelpunkt des Regenbogens</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Malt einen Polarlicht-Vorhang entlang einer Linie</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Intensität</source>
        <translation>Helligkeit des Polarlichts</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Höhe</source>
        <translation>Höhe des Lichtvorhangs</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Fluktuation</source>
        <translation>Wie stark Höhe, Helligkeit und Lage der Strahlen schwanken</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Variante</source>
        <translation>Wählt eine andere Form des Polarlichts</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Position</source>
        <translation>Linie, entlang der das Polarlicht steht</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Farbton</source>
        <translation>Farbe des Polarlichts</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Maske - Hauttöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Beschränkt die folgenden Filter auf Hauttöne.</translation>
    </message>
    <message>
        <source>tooltip MA Hauttoene Hauttöne</source>
        <translation>Wie viele Töne als Haut gelten</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Maske - Hauttöne schützen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Hält die folgenden Filter von Hauttönen fern.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Maske - Himmelsfarben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Beschränkt die folgenden Filter auf Himmelsfarben über dem Horizont.</translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation>Himmelsfarben</translation>
    </message>
    <message>
        <source>tooltip MA Himmelsfarben Himmelsfarben</source>
        <translation>Wie viele Farben als Himmel gelten</translation>
    </message>
    <message>
        <source>tooltip MA Himmelsfarben Horizont</source>
        <translation>Unter dem Horizont ist die Maske leer</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Maske - organisches Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Beschränkt die folgenden Filter auf das Grün von Pflanzen.</translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation>Organisches Grün</translation>
    </message>
    <message>
        <source>tooltip MA Gruenes Organisches Grün</source>
        <translation>Wie viele Farben als Pflanzengrün gelten</translation>
    </message>
    <message>
        <source>Maske (KI) - Tiefenkarte</source>
        <translation>Maske (KI) - Tiefenkarte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap</source>
        <translation>Beschränkt die folgenden Filter nach der Tiefe, die ein trainiertes Netz schätzt.</translation>
    </message>
    <message>
        <source>tooltip MA KITiefe Stärke</source>
        <translation>Glättung des Bildes vor der Tiefenschätzung</translation>
    </message>
    <message>
        <source>tooltip MA KITiefe Maske glätten</source>
        <translation>Weichzeichnung der Maske (höchstens 5 Pixel)</translation>
    </message>
    <message>
        <source>Maske (KI) - Himmel</source>
        <translation>Maske (KI) - Himmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky</source>
        <translation>Beschränkt die folgenden Filter auf den Himmel, den ein trainiertes Netz findet.</translation>
    </message>
    <message>
        <source>tooltip MA KIHimmel Stärke</source>
        <translation>Glättung des Bildes vor der Himmelssuche</translation>
    </message>
    <message>
        <source>Iter Tonemapping AIU01</source>
        <translation>Iteratives Tonemapping AI U1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01</source>
        <translation>Iteratives Tonemapping mit erlernten Einstellungen, Variante U1.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AIU02</source>
        <translation>Iteratives Tonemapping AI U2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02</source>
        <translation>Iteratives Tonemapping mit erlernten Einstellungen, Variante U2.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AIU03</source>
        <translation>Iteratives Tonemapping AI U3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03</source>
        <translation>Iteratives Tonemapping mit erlernten Einstellungen, Variante U3.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AIU04</source>
        <translation>Iteratives Tonemapping AI U4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04</source>
        <translation>Iteratives Tonemapping mit erlernten Einstellungen, Variante U4.</translation>
    </message>
    <message>
        <source>AI JpgArtifacts</source>
        <translation>KI JPEG-Artefakte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts</source>
        <translation>Entfernt JPEG-Kompressionsartefakte mit einem trainierten Netz.</translation>
    </message>
    <message>
        <source>tooltip AI JpgArtifacts</source>
        <translation>Wie viel des Netz-Ergebnisses das Bild ersetzt.</translation>
    </message>
    <message>
        <source>tooltip AI Maskierung</source>
        <translation>Wie stark das Netz wirkt, nach der Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>AI DayToNight</source>
        <translation>KI Tag zu Nacht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight</source>
        <translation>Macht mit einem trainierten Netz aus einer Tagaufnahme eine Nachtszene.</translation>
    </message>
    <message>
        <source>tooltip AI DayToNight</source>
        <translation>Stärke der Nachtstimmung</translation>
    </message>
    <message>
        <source>AI Optimize</source>
        <translation>KI Optimieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize</source>
        <translation>Verbessert Töne und Farben mit einem trainierten Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Optimize</source>
        <translation>Stärke der Optimierung</translation>
    </message>
    <message>
        <source>AI Sunlight</source>
        <translation>KI Sonnenlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight</source>
        <translation>Fügt mit einem trainierten Netz warmes Sonnenlicht hinzu.</translation>
    </message>
    <message>
        <source>tooltip AI Sunlight</source>
        <translation>Stärke des Sonnenlichts</translation>
    </message>
    <message>
        <source>AI Compress</source>
        <translation>KI Komprimieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress</source>
        <translation>Komprimiert den Tonwertumfang mit einem trainierten Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Compress</source>
        <translation>Stärke der Komprimierung</translation>
    </message>
    <message>
        <source>AI Microdetails</source>
        <translation>KI Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails</source>
        <translation>Hebt feine Details mit einem trainierten Netz hervor.</translation>
    </message>
    <message>
        <source>tooltip AI Microdetails</source>
        <translation>Stärke der Mikrodetails</translation>
    </message>
    <message>
        <source>AI Sharpen</source>
        <translation>KI Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen</source>
        <translation>Schärft das Bild mit einem trainierten Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Sharpen</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>AI Denoise</source>
        <translation>KI Entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise</source>
        <translation>Entfernt Rauschen mit einem trainierten Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Denoise</source>
        <translation>Stärke der Entrauschung</translation>
    </message>
    <message>
        <source>AI Glamour</source>
        <translation>KI Glamour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour</source>
        <translation>Erzeugt mit einem trainierten Netz einen weichen Glamour-Look.</translation>
    </message>
    <message>
        <source>tooltip AI Glamour</source>
        <translation>Stärke des Glamour-Looks</translation>
    </message>
    <message>
        <source>AI Details</source>
        <translation>KI Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails</source>
        <translation>Verstärkt Details mit einem trainierten Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Details</source>
        <translation>Stärke der Detailverstärkung</translation>
    </message>
    <message>
        <source>AI ColorBalance</source>
        <translation>KI Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance</source>
        <translation>Gleicht die Farben mit einem trainierten Netz aus.</translation>
    </message>
    <message>
        <source>tooltip AI ColorBalance</source>
        <translation>Stärke des Farbausgleichs</translation>
    </message>
    <message>
        <source>AI ColorAge</source>
        <translation>KI Farbalterung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge</source>
        <translation>Gibt den Farben mit einem trainierten Netz einen gealterten Look.</translation>
    </message>
    <message>
        <source>tooltip AI ColorAge</source>
        <translation>Stärke der Alterung</translation>
    </message>
    <message>
        <source>AI Landscape Autumn</source>
        <translation>KI Landschaft Herbst</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn</source>
        <translation>Verwandelt eine Landschaft mit einem trainierten Netz in eine Herbstszene.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Autumn</source>
        <translation>Stärke des Herbst-Looks</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Luminance</source>
        <translation>Helligkeitskorrektur des Looks</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Farbe</source>
        <translation>Farbintensität des Looks</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Contrast</source>
        <translation>Kontrast des Looks</translation>
    </message>
    <message>
        <source>AI Landscape BW2Col</source>
        <translation>KI Landschaft Schwarzweiß zu Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col</source>
        <translation>Färbt eine Schwarzweiß-Landschaft mit einem trainierten Netz ein.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape BW2Col</source>
        <translation>Stärke der Einfärbung</translation>
    </message>
    <message>
        <source>AI Landscape IRPurple</source>
        <translation>KI Landschaft Infrarot Purpur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple</source>
        <translation>Gibt einer Landschaft mit einem trainierten Netz einen purpurnen Infrarot-Look.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape IRPurple</source>
        <translation>Stärke des Infrarot-Looks</translation>
    </message>
    <message>
        <source>AI Landscape Sunset</source>
        <translation>KI Landschaft Sonnenuntergang</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset</source>
        <translation>Verwandelt eine Landschaft mit einem trainierten Netz in eine Sonnenuntergangsszene.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Sunset</source>
        <translation>Stärke des Sonnenuntergangs-Looks</translation>
    </message>
    <message>
        <source>AI Landscape Winter</source>
        <translation>KI Landschaft Winter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter</source>
        <translation>Verwandelt eine Landschaft mit einem trainierten Netz in eine Winterszene.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Winter</source>
        <translation>Stärke des Winter-Looks</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>JPEG-Artefakte entrauschen mit Maske (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation>Entrauscht die Luminanz dort, wo die Maske die Blockkanten der JPEG-Kompression findet.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Schärfe</source>
        <translation>Stärke der Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Qualität</source>
        <translation>Schnelle oder genaue Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Artefakte</source>
        <translation>Wie stark die Maske die Blockkanten erfasst</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maske glätten</source>
        <translation>Weichzeichnung der Maske</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Luminanz addieren</source>
        <translation>Hebt die Maske in Schatten oder Lichtern an</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maske invertieren</source>
        <translation>Kehrt die Maske um</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maske anzeigen</source>
        <translation>Blendet die Maske als Graubild ein</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskierung</source>
        <translation>Schützt helle oder dunkle Bereiche vor der Entrauschung</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Farbrauschen entfernen (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Entfernt Farbrauschen: Jeder Farbkanal wird mit ähnlichen Stellen seiner Umgebung gemittelt.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Schärfe</source>
        <translation>Stärke der Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Qualität</source>
        <translation>Schnelle oder genaue Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Maskierung</source>
        <translation>Schützt helle oder dunkle Bereiche vor der Entrauschung</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Farbrauschen entfernen (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Entfernt Farbrauschen: Jeder Farbkanal wird mit ähnlichen Stellen seiner Umgebung gemittelt.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Schärfe</source>
        <translation>Stärke der Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Qualität</source>
        <translation>Schnelle oder genaue Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Maskierung</source>
        <translation>Schützt helle oder dunkle Bereiche vor der Entrauschung</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Farbrauschen entfernen (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Entfernt Farbrauschen: Jeder Farbkanal wird mit ähnlichen Stellen seiner Umgebung gemittelt.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Schärfe</source>
        <translation>Stärke der Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Qualität</source>
        <translation>Schnelle oder genaue Entrauschung</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Maskierung</source>
        <translation>Schützt helle oder dunkle Bereiche vor der Entrauschung</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Farbkanäle schärfen (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Schärft jeden Farbkanal gegen das, was die Farbentrauschung aus ihm machen würde.</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Qualität</source>
        <translation>Schnelle oder genaue Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Maskierung</source>
        <translation>Schützt flache Bereiche vor der Schärfung</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Luminanz schärfen (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Schärft die Luminanz ohne Farbsäume, mit großem Suchfenster.</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Qualität</source>
        <translation>Schnelle oder genaue Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Maskierung</source>
        <translation>Schützt flache Bereiche vor der Schärfung</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Luminanz schärfen (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Schärft die Luminanz ohne Farbsäume, mit großem Suchfenster.</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Qualität</source>
        <translation>Schnelle oder genaue Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Maskierung</source>
        <translation>Schützt flache Bereiche vor der Schärfung</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Linien</source>
        <translation>Klare Linien</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>Sanftes Leuchten</source>
        <translation>Sanftes Leuchten</translation>
    </message>
    <message>
        <source>Harter Kontrast</source>
        <translation>Harter Kontrast</translation>
    </message>
    <message>
        <source>Weiter Himmel</source>
        <translation>Weiter Himmel</translation>
    </message>
    <message>
        <source>Tiefe Täler</source>
        <translation>Tiefe Täler</translation>
    </message>
    <message>
        <source>Feine Details</source>
        <translation>Feine Details</translation>
    </message>
    <message>
        <source>Klassisches Grau</source>
        <translation>Klassisches Grau</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Sanfte Lichter</source>
        <translation>Sanfte Lichter</translation>
    </message>
    <message>
        <source>Farbtreu</source>
        <translation>Farbtreu</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Traumwelt</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Gebäude, Stadt</source>
        <translation>Gebäude, Stadt</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>glow</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Licht, weich</source>
        <translation>Licht, weich</translation>
    </message>
    <message>
        <source>grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Kontrast, Struktur</source>
        <translation>Kontrast, Struktur</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Himmel, Natur</source>
        <translation>Himmel, Natur</translation>
    </message>
    <message>
        <source>Natur</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Natur, Alltag</source>
        <translation>Natur, Alltag</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>retinex</source>
        <translation>Retinex</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Fantasie, Kontrast</source>
        <translation>Fantasie, Kontrast</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>VERSION_NAME_RUVAZOD</source>
        <translation>Lumivane 10</translation>
    </message>
    <message>
        <source>VERSION_NORMAL</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>V10.31.03926</source>
        <translation>V10.31.03926</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Verlauf aktualisieren</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Belichtungsreihe analysieren</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>HDR Erzeugung</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Signifikanz-Prüfung</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Nicht signifikante Bilder entfernen...</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
    <message>
        <source>KI Himmel Maskieren</source>
        <translation>KI Himmel Maskieren</translation>
    </message>
    <message>
        <source>KI Tiefenkarte erzeugen</source>
        <translation>KI Tiefenkarte erzeugen</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Gestapeltes Bild wird gespeichert...</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Schärfeprüfung der Bildsequenz</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Texturen erzeugen</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Systemtexturen werden geladen...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>die Datei kann nicht gelesen werden: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>die Datei fehlt</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>keine Datei, sondern ein Ordner</source>
        <translation>keine Datei, sondern ein Ordner</translation>
    </message>
    <message>
        <source>keine Datei, sondern eine FIFO (benannte Pipe)</source>
        <translation>keine Datei, sondern eine FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>keine Datei, sondern ein Gerät</source>
        <translation>keine Datei, sondern ein Gerät</translation>
    </message>
    <message>
        <source>keine Datei, sondern ein Socket</source>
        <translation>keine Datei, sondern ein Socket</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CElement</name>
    <message>
        <source>Placeholder</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Max</source>
        <translation>Maske einfügen: das Maximum beider Masken</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Min</source>
        <translation>Maske einfügen: das Minimum beider Masken</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask MaxSubMin</source>
        <translation>Maske einfügen: die Differenz beider Masken (Maximum minus Minimum)</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Open Painter</source>
        <translation>Den selektiven Pinsel mit dieser Maske öffnen</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Image</source>
        <translation>Inhalt dieses Platzes; bei Masken für eingefügte Bilder erscheint das Bild, solange der Mauszeiger darüber steht</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Image</source>
        <translation>Das Bild in diesen Platz einfügen</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask</source>
        <translation>Die Maske einfügen und diese Maske ersetzen</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CMainControls</name>
    <message>
        <source>Selective Painter Transfer Window Type Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type Composite</source>
        <translation>Composing</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type 3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type Colorfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type Colorize</source>
        <translation>Einfärben</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Close</source>
        <translation>Das Fenster schließen, ohne den selektiven Pinsel zu öffnen</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTopControls</name>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masken für Standardeffekte zeigen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masken für eingefügte Bilder zeigen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masken für Texturen zeigen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Tiefenmaske zeigen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Colorfilter</source>
        <translation>Masken für Farbfilter zeigen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Colorize</source>
        <translation>Masken zum Einfärben zeigen</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Current Image</source>
        <translation>Übergebenes Bild</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Current Mask</source>
        <translation>Übergebene Maske</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTransfer</name>
    <message>
        <source>Selective Painter Transfer Window</source>
        <translation>In den selektiven Pinsel übertragen</translation>
    </message>
    <message>
        <source>The handed-over picture (%1 x %2 pixels) has another aspect ratio than the masks of the selective painter (%3 x %4 pixels) and cannot be pasted.</source>
        <translation>Das übergebene Bild (%1 x %2 Pixel) hat ein anderes Seitenverhältnis als die Masken des selektiven Pinsels (%3 x %4 Pixel) und kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>kein Dateiname</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>ein Ordner dieses Namens ist im Weg</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>temporärer Ordner</source>
        <translation>temporärer Ordner</translation>
    </message>
    <message>
        <source>die Einstellungen konnten nicht geschrieben werden</source>
        <translation>die Einstellungen konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Datenordner nicht beschreibbar</source>
        <translation>Datenordner nicht beschreibbar</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt oder beschrieben werden.

Einstellungen, Rückgängig-Schritte und die Wiederherstellung nach einem Absturz können deshalb nicht gespeichert werden. Das Programm läuft ohne sie weiter.</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht angelegt oder beschrieben werden.

Einstellungen, Rückgängig-Schritte und die Wiederherstellung nach einem Absturz können deshalb nicht gespeichert werden. Das Programm läuft ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Einzelbilder eingeladen</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Belichtungsreihen eingeladen</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>In Belichtungsreihen geladene Bilddateien</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An Externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Belichtungsreihen</source>
        <translation>An Externe Programme übertragene Belichtungsreihen</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Vom Plugin importierte Bilddateien</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Gesicherte Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Geladene Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Belichtungsreihen per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Addons importiert</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Addons entfernt</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Echtzeit Animationsmodus</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Voreinstellungen importiert</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Voreinstellungen exportiert</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Preset-Combiner</translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation>Preset-Gallery erstellt</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Bilddaten-Browser geöffnet</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse durchgeführt</source>
        <translation>Belichtungsreihenanalyse durchgeführt</translation>
    </message>
    <message>
        <source>HDR-Painter aktiviert</source>
        <translation>HDR-Painter aktiviert</translation>
    </message>
    <message>
        <source>HDR-Stil Einstellugen geöffnet</source>
        <translation>HDR-Stil Einstellugen geöffnet</translation>
    </message>
    <message>
        <source>HDR-Stil gespeichert</source>
        <translation>HDR-Stil gespeichert</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Panoramaviewer geöffnet</translation>
    </message>
    <message>
        <source>Bildsequenzplayer geöffnet</source>
        <translation>Bildsequenzplayer geöffnet</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramm geöffnet</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Vergleichsfenster geöffnet</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Kratzer &amp; Sensorfehlerkorrektur geöffnet</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>lokale Anpassungen geöffnet</translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation>Farbmodul geöffnet</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Verlaufs-Browser geöffnet</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Hochkontrast&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Optimal&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Komprimiert&apos;</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Grenzpixelanzeige angesehen</translation>
    </message>
    <message>
        <source>Luminance-Map angesehen</source>
        <translation>Luminance-Map angesehen</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark geöffnet</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Über-Fenster angezeigt</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Eingangsbilddaten zugeschnitten</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
    <message>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Verschiebungen nachträglich ausgerichtet</translation>
    </message>
    <message>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotation nachträglich ausgerichtet</translation>
    </message>
    <message>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom nachträglich ausgerichtet</translation>
    </message>
    <message>
        <source>Mikrodetails nachträglich ausgerichtet</source>
        <translation>Mikrodetails nachträglich ausgerichtet</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-Processing &amp; Voreinstellungen</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
</context>
<context>
    <name>StencilFile</name>
    <message>
        <source>Die Korrekturen konnten nicht in %1 gespeichert werden: %2</source>
        <translation>Die Korrekturen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Lumivane Projektdatei</source>
        <translation>Lumivane Projektdatei</translation>
    </message>
    <message>
        <source>Die Projektdateien konnten nicht mit dem Programm verknüpft werden: %1</source>
        <translation>Die Projektdateien konnten nicht mit dem Programm verknüpft werden: %1</translation>
    </message>
    <message>
        <source>der Ordner %1 lässt sich nicht anlegen</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Alle Filter einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Alle Filter umschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Nur dieser Filter</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Alle Filter ausschalten</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Leertaste zum stoppen</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Geisterbild Optimierung wird durchgeführt</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
</context>
<context>
    <name>CRawModuleLabel</name>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>WorkThreads</name>
    <message>
        <source>Nicht genug Arbeitsspeicher, um die Arbeit zu starten</source>
        <translation>Nicht genug Arbeitsspeicher, um die Arbeit zu starten</translation>
    </message>
</context>
</TS>
