<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AssetImages</name>
    <message>
        <source>%1 ist keine lesbare Bilddatei.</source>
        <translation>%1 is not a readable image file.</translation>
    </message>
    <message>
        <source>%1 ist mit %2 x %3 Pixeln zu groß.</source>
        <translation>%1 is too large at %2 x %3 pixels.</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Detail extraction</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Color tones</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>%1 logical cores</source>
        <translation>%1 logical cores</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Color Adjustment</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Die Einstellungen des Farbmoduls konnten nicht gespeichert werden:
%1</source>
        <translation>The color module&apos;s settings could not be saved:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Verknüpfung an der Stelle des Ordners konnte nicht entfernt werden</source>
        <translation>The link in place of the folder could not be removed</translation>
    </message>
    <message>
        <source>Eine Datei steht an der Stelle des Ordners</source>
        <translation>A file stands in place of the folder</translation>
    </message>
    <message>
        <source>Der Ordner konnte nicht angelegt werden</source>
        <translation>The folder could not be created</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Split the view vertically: the first picture on the left, the second on the right. Drag the line to move it.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Split the view horizontally: the first picture above, the second below. Drag the line to move it.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Split the view along the diagonal from the upper right to the lower left corner.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Split the view along the diagonal from the upper left to the lower right corner.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap the two pictures between the sides of the split line.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Hatch the pixels whose luminance the selection marks.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Choose which luminances are marked: near either threshold, between the thresholds, or outside them.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Drag the low and the high luminance threshold; double-click a handle to put it back to its default.</translation>
    </message>
    <message>
        <source>HDR Compare Window Post Processing</source>
        <translation>HDR / post-processing</translation>
    </message>
    <message>
        <source>HDR Compare Window Exposure Series</source>
        <translation>Exposure / HDR</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Start over with the whole image and the default settings</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Scale and Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Choose a smaller output size, then save</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Save the image with this crop</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crop every image of the exposure series to this rectangle</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Close without cropping the exposure series</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text written into the saved image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Darkened box behind the text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text at the top</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Image ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Custom ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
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
        <translation>Medium format 6 x 4.5</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>35 mm half frame</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Ratio</translation>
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
        <translation>Golden ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postcard, large</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>US postcard, large</translation>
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
        <translation>Start the crop again from the largest rectangle of the chosen aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Aspect ratio of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Width of your own aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Height of your own aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Crop symmetrically about the center</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No help lines</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Golden section</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Rule of thirds</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mark the center of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Mirror the golden spiral horizontally</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Mirror the golden spiral vertically</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the crop on the full-size image</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop Exposure Series</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 megapixels)</translation>
    </message>
</context>
<context>
    <name>CDataFile</name>
    <message>
        <source>ein Teil der Datei fehlt; die Daten enden vorzeitig</source>
        <translation>a part of the file is missing; the data ends early</translation>
    </message>
    <message>
        <source>der Teil ist leer</source>
        <translation>the part is empty</translation>
    </message>
    <message>
        <source>der Teil enthält mehr Bytes als das Bild</source>
        <translation>the part holds more bytes than the picture</translation>
    </message>
    <message>
        <source>der Teil ist zu kurz für seine Längenangabe</source>
        <translation>the part is too short for its length header</translation>
    </message>
    <message>
        <source>die Längenangabe passt nicht zum Bild</source>
        <translation>the length header does not fit the picture</translation>
    </message>
    <message>
        <source>der komprimierte Teil passt nicht zu seiner Längenangabe</source>
        <translation>the compressed part does not fit its length header</translation>
    </message>
    <message>
        <source>kein Speicher zum Einlesen</source>
        <translation>no buffer to read into</translation>
    </message>
    <message>
        <source>der Teil passt nicht zur Bildgröße des Projekts</source>
        <translation>the part does not fit the picture size of the project</translation>
    </message>
    <message>
        <source>der Teil kann nicht vollständig gelesen werden</source>
        <translation>the part cannot be read completely</translation>
    </message>
    <message>
        <source>die komprimierten Daten sind beschädigt oder passen nicht zu ihrer Längenangabe</source>
        <translation>the compressed data is damaged or does not match its length header</translation>
    </message>
</context>
<context>
    <name>CExposure</name>
    <message>
        <source>(%1, nicht angezeigt)</source>
        <translation>(%1, not shown)</translation>
    </message>
    <message>
        <source>Weitere Einträge werden nicht angezeigt.</source>
        <translation>Further entries are not shown.</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Composingbild speichern</source>
        <translation>Save composite image</translation>
    </message>
    <message>
        <source>Composingbild speichern Warnung</source>
        <translation>The composite image replaces the current result. Save it first?</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation>Replace current image</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen Warnungen</source>
        <translation>The current image will be replaced and its settings lost. Continue?</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Automatic exposure</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nicht genug physikalischer Speicher vorhanden</source>
        <translation>Not enough physical memory available</translation>
    </message>
    <message>
        <source>Bilder verkleinern?</source>
        <translation>Reduce the images?</translation>
    </message>
    <message>
        <source>Reduzieren (empfohlen)</source>
        <translation>Reduce (recommended)</translation>
    </message>
    <message>
        <source>Trotzdem laden?</source>
        <translation>Load anyway?</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Exposure series analysis</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Turn off blurred images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Turn off badly exposed images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of images has been reached.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The resolution of the loaded image is too low.</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded borders</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring master image</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating preview exposure series</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Aligning images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master image is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Keine aktive Belichtung: das HDR-Bild bleibt unverändert.</source>
        <translation>No active exposure: the HDR image stays unchanged.</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgebrochen: das HDR-Bild bleibt unverändert.</source>
        <translation>HDR merge cancelled: the HDR image stays unchanged.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Merging to HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalising weight maps</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Smoothing weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing exposure series</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Denoising HDR image</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating luminance map</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR merge finished</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht geladen werden</source>
        <translation>The project could not be loaded</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Optimising exposure series</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>A file could not be read</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Aligning rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Aligning shift</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Aligning zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Aligning details</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Aligning micro details</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>could not be improved</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>holds too little information</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>holds no image data</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory</translation>
    </message>
    <message>
        <source>Ausrichtung abgebrochen: die Bilder bleiben unverändert.</source>
        <translation>Alignment canceled: the images stay unchanged.</translation>
    </message>
    <message>
        <source>Bildgröße %1 x %2 weicht von der Reihe ab (%3 x %4), das Bild wurde angepasst</source>
        <translation>Picture size %1 x %2 differs from the series (%3 x %4); the picture was fitted</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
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
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method should the significance test use?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Weight-based</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Content-based</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Remove the unused image found from memory?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Remove the unused images found from memory?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced image sequence?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Load the reduced image sequence again?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video to image sequence</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Every frame of the video is written as an image into a folder beside the video. A long video needs a lot of disk space and time. The frames stay on disk after loading.</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Show image preparation</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Open the image preparation?</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>without image preparation</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>with image preparation</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Choose image format</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In which image format should the sequence be created?</translation>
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
        <translation>Load the image sequence from the video now?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Load the image sequence created from the video now?</translation>
    </message>
    <message>
        <source>Jedes Bild</source>
        <translation>Every image</translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation>Every 2nd image</translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation>Every 5th image</translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation>Every 10th image</translation>
    </message>
    <message>
        <source>Jedes 30-te Bild</source>
        <translation>Every 30th image</translation>
    </message>
    <message>
        <source>Jedes 50-te Bild</source>
        <translation>Every 50th image</translation>
    </message>
    <message>
        <source>KI Himmel Konturenschärfe Auswahl</source>
        <translation>AI sky edge sharpness</translation>
    </message>
    <message>
        <source>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</source>
        <translation>Which edge sharpness should the AI sky masking use</translation>
    </message>
    <message>
        <source>Schwach</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>KI Depthmap Weichheit Auswahl</source>
        <translation>AI depth map softness</translation>
    </message>
    <message>
        <source>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</source>
        <translation>How strongly should the AI depth map be softened?</translation>
    </message>
    <message>
        <source>Konturiert</source>
        <translation>Contoured</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Sehr weich</source>
        <translation>Very soft</translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Use last settings</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Do you want to use the last settings of the stacking module again?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Last settings</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>New settings</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of images do you want to stack?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Calculate sharpness check?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Do you want a sharpness check to be calculated?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Check sharpness</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>no check</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?

Sigma: %1 von %2 Bildern
90%: %3 von %4 Bildern
50%: %5 von %6 Bildern
10%: %7 von %8 Bildern

Bericht: %9</source>
        <translation>Which sharpness limit do you want to set?

Sigma: %1 of %2 images
90%: %3 of %4 images
50%: %5 of %6 images
10%: %7 of %8 images

Report: %9</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Set sharpness limit</translation>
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
        <translation>do not remove</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>Stencil copy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>very fine structures</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>fine structures</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>coarse structures</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Even out brightness</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Keep brightness</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method should be used to match the edges so that the texture repeats without seams?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

Stencil copy: patches of the picture itself are copied over the seams. Best for irregular structures such as stone, bark or foliage.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: the centre of the picture is kept and fades into a copy shifted by half its size towards the edges.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetry: the picture is blended with its own mirror image, so opposite edges match exactly.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

No edge matching: the picture is only scaled to 1024 x 1024 pixels.</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>What kind of structures do you want to match?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Very fine structures: many small patches, for sand, grain or fine fabric.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Fine structures: medium patches, for gravel, leaves or paper.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Coarse structures: few large patches, for stones, bricks or clouds.</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be evened out automatically?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Evening out removes gradual changes of brightness across the picture, such as vignetting or uneven light, which would otherwise show as a pattern when the texture repeats.</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge matching</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Structure size</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Brightness matching</translation>
    </message>
    <message>
        <source>Bild mit %1 Pixeln braucht als Belichtungsreihe %2 MB Speicher, verfügbar sind %3 MB</source>
        <translation>A picture of %1 pixels needs %2 MB of memory as an exposure series; %3 MB are available</translation>
    </message>
    <message>
        <source>%1 ist %2 x %3 Pixel groß, die Belichtungsreihe %4 x %5: die Bilder einer Belichtungsreihe müssen gleich groß sein, es wurde keine 32-Bit-Datei geschrieben.</source>
        <translation>%1 is %2 x %3 pixels, the bracket %4 x %5: the pictures of a bracket must be of one size; no 32-bit file was written.</translation>
    </message>
    <message>
        <source>Das Licht der Belichtungsreihe ließ sich nicht zusammenführen: zu wenig Speicher, oder die Helligkeit einer Belichtung liegt mehr als 100 Blendenstufen von der der anderen entfernt. Es wurde keine 32-Bit-Datei geschrieben.</source>
        <translation>The light of the bracket could not be merged: too little memory, or the brightness of an exposure lies more than 100 stops from that of the others. No 32-bit file was written.</translation>
    </message>
    <message>
        <source>unbekannte Ursache</source>
        <translation>unknown cause</translation>
    </message>
    <message>
        <source>die Anzahl der Belichtungen ist nicht verwendbar</source>
        <translation>the number of exposures is not usable</translation>
    </message>
    <message>
        <source>die Bildgrößen sind nicht verwendbar</source>
        <translation>the picture sizes are not usable</translation>
    </message>
    <message>
        <source>die Vorschaugrößen sind größer als das Bild</source>
        <translation>the preview sizes are larger than the picture</translation>
    </message>
    <message>
        <source>die Belichtung hat keinen Speicher</source>
        <translation>the exposure has no buffers</translation>
    </message>
    <message>
        <source>die Datendateien passen nicht zu den Bildgrößen des Projekts</source>
        <translation>the data files do not fit the picture sizes of the project</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher: die Belichtungen brauchen %1 MB, verfügbar sind %2 MB</source>
        <translation>not enough memory: the exposures need %1 MB, %2 MB are available</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher: die Bilder der Belichtungen können nicht angelegt werden</source>
        <translation>not enough memory: the pictures of the exposures cannot be allocated</translation>
    </message>
    <message>
        <source>eine Datendatei fehlt oder ist beschädigt</source>
        <translation>a data file is missing or damaged</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für die HDR-Berechnung: das HDR-Bild bleibt unverändert.</source>
        <translation>Not enough memory for the HDR calculation: the HDR image stays as it was.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong display</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Faint display</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Add a shape where the operator acts</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Add a shape cut out of the operator&apos;s area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Swap adding and cutting out for the selected shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicate the selected shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Delete the selected shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Swap adding and cutting out for all shapes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Preview without shapes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Preview the selected and the hovered shape (right-click: strength)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Preview all shapes (right-click: strength)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Select the next shape</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Select the previous shape</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the geometry painter; every change is stored already</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape of the selected geometry: diamond, ellipse or rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>How hard the edge of the selected shape is</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>How strongly the selected shape adds or cuts out</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all shapes?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Selective Painter Gradient Window</source>
        <translation>Choose a gradient</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Selective Painter Gradient Window Close</source>
        <translation>Close without a gradient</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>The file is not an image</translation>
    </message>
    <message>
        <source>EXIF- oder IPTC-Daten sind beschädigt</source>
        <translation>The EXIF or IPTC data are damaged</translation>
    </message>
    <message>
        <source>Bild mit %1 Pixeln ist zu groß (höchstens %2 Megapixel)</source>
        <translation>Image with %1 pixels is too large (at most %2 megapixels)</translation>
    </message>
    <message>
        <source>Datei ist unvollständig: %1 Bytes für ein Bild mit %2 Pixeln</source>
        <translation>File is incomplete: %1 bytes for an image with %2 pixels</translation>
    </message>
    <message>
        <source>Datei ist unvollständig</source>
        <translation>File is incomplete</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
    <message>
        <source>der Dateikopf endet vorzeitig nach %1 Bytes</source>
        <translation>the header ends early, after %1 bytes</translation>
    </message>
    <message>
        <source>das Attribut &quot;%1&quot; ist beschädigt</source>
        <translation>the attribute &quot;%1&quot; is damaged</translation>
    </message>
    <message>
        <source>ein Attributname ist zu lang</source>
        <translation>an attribute name is too long</translation>
    </message>
    <message>
        <source>das Pflichtattribut &quot;%1&quot; fehlt</source>
        <translation>the required attribute &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>die Kanalliste ist leer</source>
        <translation>the channel list is empty</translation>
    </message>
    <message>
        <source>das Datenfenster ist ungültig</source>
        <translation>the data window is invalid</translation>
    </message>
    <message>
        <source>die Tabelle der Zeilenblöcke passt nicht in die Datei</source>
        <translation>the table of line blocks does not fit in the file</translation>
    </message>
    <message>
        <source>ein Zeilenblock liegt außerhalb der Datei (Datei unvollständig?)</source>
        <translation>a line block lies outside the file (file incomplete?)</translation>
    </message>
    <message>
        <source>die Datei ist keine OpenEXR-Datei</source>
        <translation>the file is no OpenEXR file</translation>
    </message>
    <message>
        <source>die OpenEXR-Version %1 wird nicht unterstützt</source>
        <translation>OpenEXR version %1 is not supported</translation>
    </message>
    <message>
        <source>die Datei enthält kein Bild</source>
        <translation>the file holds no picture</translation>
    </message>
    <message>
        <source>die Datei hat zu viele Teile</source>
        <translation>the file has too many parts</translation>
    </message>
    <message>
        <source>OpenEXR-Dateikopf ist beschädigt</source>
        <translation>OpenEXR header is damaged</translation>
    </message>
    <message>
        <source>Photoshop-Dateikopf ist beschädigt</source>
        <translation>Photoshop header is damaged</translation>
    </message>
    <message>
        <source>Photoshop-Datei ist unvollständig</source>
        <translation>Photoshop file is incomplete</translation>
    </message>
    <message>
        <source>TIFF-Dateikopf ist beschädigt</source>
        <translation>TIFF header is damaged</translation>
    </message>
    <message>
        <source>Farbmodusdaten</source>
        <translation>color mode data</translation>
    </message>
    <message>
        <source>Bildressourcen</source>
        <translation>image resources</translation>
    </message>
    <message>
        <source>Ebenen und Masken</source>
        <translation>layer and mask information</translation>
    </message>
    <message>
        <source>der Abschnitt &quot;%1&quot; soll %2 Bytes lang sein, die Datei hat danach nur %3 Bytes</source>
        <translation>the section &quot;%1&quot; claims %2 bytes, but only %3 bytes of the file follow it</translation>
    </message>
    <message>
        <source>die Datei ist keine Photoshop-Datei</source>
        <translation>the file is not a Photoshop file</translation>
    </message>
    <message>
        <source>die Photoshop-Version %1 wird nicht unterstützt</source>
        <translation>Photoshop version %1 is not supported</translation>
    </message>
    <message>
        <source>die Zahl der Kanäle (%1) liegt nicht zwischen 1 und %2</source>
        <translation>the number of channels (%1) is not between 1 and %2</translation>
    </message>
    <message>
        <source>die Bildgröße %1 x %2 liegt nicht zwischen 1 und %3 Pixeln je Seite</source>
        <translation>the picture size %1 x %2 is not between 1 and %3 pixels a side</translation>
    </message>
    <message>
        <source>die Farbtiefe von %1 Bit wird nicht unterstützt</source>
        <translation>a depth of %1 bits is not supported</translation>
    </message>
    <message>
        <source>der Farbmodus %1 ist unbekannt</source>
        <translation>the color mode %1 is unknown</translation>
    </message>
    <message>
        <source>die Bildressource %1 ist beschädigt</source>
        <translation>the image resource %1 is damaged</translation>
    </message>
    <message>
        <source>die Bildressourcen passen nicht in ihren Abschnitt</source>
        <translation>the image resources do not fit their section</translation>
    </message>
    <message>
        <source>die Bilddaten fehlen</source>
        <translation>the image data is missing</translation>
    </message>
    <message>
        <source>die Kompression %1 der Bilddaten wird nicht unterstützt</source>
        <translation>compression %1 of the image data is not supported</translation>
    </message>
    <message>
        <source>die Bilddaten brauchen %1 Bytes, die Datei hat nur %2</source>
        <translation>the image data needs %1 bytes, the file holds only %2</translation>
    </message>
    <message>
        <source>Datei konnte nicht gelesen werden</source>
        <translation>File could not be read</translation>
    </message>
    <message>
        <source>die Kacheln (%1 x %2 Pixel) sind größer als das Bild (%3 x %4 Pixel)</source>
        <translation>the tiles (%1 x %2 pixels) are larger than the image (%3 x %4 pixels)</translation>
    </message>
    <message>
        <source>ein Datenblock reicht über das Dateiende hinaus</source>
        <translation>a data block reaches past the end of the file</translation>
    </message>
    <message>
        <source>ein Datenblock passt nicht zu seinem Bild</source>
        <translation>a data block does not match its image</translation>
    </message>
    <message>
        <source>die Datei setzt ein unbekanntes OpenEXR-Versionsmerkmal (0x%1)</source>
        <translation>the file sets an unknown OpenEXR version flag (0x%1)</translation>
    </message>
    <message>
        <source>die OpenEXR-Versionsmerkmale der Datei widersprechen sich (0x%1)</source>
        <translation>the file's OpenEXR version flags contradict each other (0x%1)</translation>
    </message>
    <message>
        <source>Bild mit %1 Pixeln ist zu groß für den Speicher: es braucht %2 MB, verfügbar sind %3 MB</source>
        <translation>Image with %1 pixels is too large for the memory: it needs %2 MB, %3 MB are available</translation>
    </message>
    <message>
        <source>OpenEXR-Datei ist unvollständig</source>
        <translation>OpenEXR file is incomplete</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>ein IFD wird zweimal erreicht</source>
        <translation>an IFD is reached twice</translation>
    </message>
    <message>
        <source>zu viele IFDs</source>
        <translation>too many IFDs</translation>
    </message>
    <message>
        <source>ein IFD-Versatz liegt außerhalb des Blocks</source>
        <translation>an IFD offset lies outside the block</translation>
    </message>
    <message>
        <source>zu viele IFD-Einträge</source>
        <translation>too many IFD entries</translation>
    </message>
    <message>
        <source>die %1 Einträge eines IFD reichen über den Block hinaus</source>
        <translation>an IFD&apos;s %1 entries run past the block</translation>
    </message>
    <message>
        <source>der Wert des Tags 0x%1 (%2 Bytes) liegt außerhalb des Blocks</source>
        <translation>the value of tag 0x%1 (%2 bytes) lies outside the block</translation>
    </message>
    <message>
        <source>ein Verweis auf ein Unter-IFD vom Typ %1</source>
        <translation>a sub-IFD pointer of type %1</translation>
    </message>
    <message>
        <source>der EXIF-Block ist kürzer als sein Kopf</source>
        <translation>the EXIF block is shorter than its header</translation>
    </message>
    <message>
        <source>der EXIF-Block nennt keine Byte-Reihenfolge</source>
        <translation>the EXIF block has no byte order</translation>
    </message>
    <message>
        <source>dem EXIF-Block fehlt die TIFF-Kennung</source>
        <translation>the EXIF block has no TIFF mark</translation>
    </message>
    <message>
        <source>das Vorschaubild liegt außerhalb des Blocks</source>
        <translation>the thumbnail lies outside the block</translation>
    </message>
    <message>
        <source>Vorschaubilder zu tief verschachtelt</source>
        <translation>thumbnails nested too deep</translation>
    </message>
    <message>
        <source>das Vorschaubild: %1</source>
        <translation>the thumbnail: %1</translation>
    </message>
    <message>
        <source>eine Bildressource reicht über das Segment hinaus</source>
        <translation>an image resource runs past the segment</translation>
    </message>
    <message>
        <source>die %1 Bytes einer Bildressource reichen über das Segment hinaus</source>
        <translation>an image resource&apos;s %1 bytes run past the segment</translation>
    </message>
    <message>
        <source>ein IPTC-Datensatz reicht über seine Ressource hinaus</source>
        <translation>an IPTC dataset runs past its resource</translation>
    </message>
    <message>
        <source>die Größe eines IPTC-Datensatzes reicht über seine Ressource hinaus</source>
        <translation>an IPTC dataset&apos;s size runs past its resource</translation>
    </message>
    <message>
        <source>die %1 Bytes eines IPTC-Datensatzes reichen über seine Ressource hinaus</source>
        <translation>an IPTC dataset&apos;s %1 bytes run past its resource</translation>
    </message>
    <message>
        <source>ein Segment mit einer Länge unter 2</source>
        <translation>a segment with a length below 2</translation>
    </message>
    <message>
        <source>JPEG-Datei endet vorzeitig</source>
        <translation>Premature end of JPEG file</translation>
    </message>
    <message>
        <source>JPEG-Datenstrom enthält kein Bild</source>
        <translation>JPEG datastream contains no image</translation>
    </message>
    <message>
        <source>Keine JPEG-Datei: beginnt mit %1 %2</source>
        <translation>Not a JPEG file: starts with %1 %2</translation>
    </message>
    <message>
        <source>Beschädigte JPEG-Daten: %1 überzählige Bytes vor dem Marker %2</source>
        <translation>Corrupt JPEG data: %1 extraneous bytes before marker %2</translation>
    </message>
    <message>
        <source>Beschädigte JPEG-Daten: Datensegment endet vorzeitig</source>
        <translation>Corrupt JPEG data: premature end of data segment</translation>
    </message>
    <message>
        <source>Beschädigte JPEG-Daten: ungültiger Huffman-Code</source>
        <translation>Corrupt JPEG data: bad Huffman code</translation>
    </message>
    <message>
        <source>Ungültige Markerlänge</source>
        <translation>Bogus marker length</translation>
    </message>
    <message>
        <source>Nicht unterstützter Markertyp %1</source>
        <translation>Unsupported marker type %1</translation>
    </message>
    <message>
        <source>Ungültiger Aufbau der JPEG-Datei: zwei SOI-Marker</source>
        <translation>Invalid JPEG file structure: two SOI markers</translation>
    </message>
    <message>
        <source>Ungültiger Aufbau der JPEG-Datei: SOS vor SOF</source>
        <translation>Invalid JPEG file structure: SOS before SOF</translation>
    </message>
    <message>
        <source>Ungültiger Aufbau der JPEG-Datei: der SOS-Marker fehlt</source>
        <translation>Invalid JPEG file structure: missing SOS marker</translation>
    </message>
    <message>
        <source>Die Datei ist leer</source>
        <translation>Empty input file</translation>
    </message>
    <message>
        <source>Die größte unterstützte Bildseite ist %1 Pixel lang</source>
        <translation>Maximum supported image dimension is %1 pixels</translation>
    </message>
    <message>
        <source>Die Huffman-Tabelle %1 ist nicht definiert</source>
        <translation>Huffman table %1 was not defined</translation>
    </message>
    <message>
        <source>Die Quantisierungstabelle %1 ist nicht definiert</source>
        <translation>Quantization table %1 was not defined</translation>
    </message>
    <message>
        <source>Ungültige Definition einer Huffman-Tabelle</source>
        <translation>Bogus Huffman table definition</translation>
    </message>
    <message>
        <source>Nicht unterstützte Genauigkeit der JPEG-Daten: %1</source>
        <translation>Unsupported JPEG data precision %1</translation>
    </message>
    <message>
        <source>Lesefehler: ungültige oder beschädigte PNG-Datei</source>
        <translation>Read error: invalid or corrupted PNG file</translation>
    </message>
    <message>
        <source>%1: Prüfsummenfehler</source>
        <translation>%1: CRC error</translation>
    </message>
    <message>
        <source>Zu wenig Bilddaten</source>
        <translation>Not enough image data</translation>
    </message>
    <message>
        <source>Zu viele Bilddaten</source>
        <translation>Too much image data</translation>
    </message>
    <message>
        <source>Überzählige komprimierte Daten</source>
        <translation>Extra compressed data</translation>
    </message>
    <message>
        <source>Ungültige IHDR-Daten</source>
        <translation>Invalid IHDR data</translation>
    </message>
    <message>
        <source>IHDR fehlt vor IDAT</source>
        <translation>Missing IHDR before IDAT</translation>
    </message>
    <message>
        <source>PNG-Datei durch eine Umwandlung als Text beschädigt</source>
        <translation>PNG file corrupted by ASCII conversion</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der TIFF-Datei: die Daten sind ungültig</source>
        <translation>Error while opening TIFF: data is invalid</translation>
    </message>
    <message>
        <source>Keine TIFF-Datei, falsche Versionsnummer %1 (%2)</source>
        <translation>Not a TIFF file, bad version number %1 (%2)</translation>
    </message>
    <message>
        <source>Der TIFF-Dateikopf kann nicht gelesen werden</source>
        <translation>Cannot read TIFF header</translation>
    </message>
    <message>
        <source>Speicher konnte nicht reserviert werden</source>
        <translation>Memory allocation failed</translation>
    </message>
    <message>
        <source>Bildspeicher konnte nicht reserviert werden: ungültige Bildgröße oder zu wenig Arbeitsspeicher</source>
        <translation>DIB allocation failed: invalid image size or not enough memory</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden</source>
        <translation>Parsing error</translation>
    </message>
    <message>
        <source>Ungültige Dateikennung</source>
        <translation>Invalid magic number</translation>
    </message>
    <message>
        <source>Nicht unterstütztes Format</source>
        <translation>Unsupported format</translation>
    </message>
    <message>
        <source>Nicht unterstützter Bildtyp</source>
        <translation>Unsupported image type</translation>
    </message>
    <message>
        <source>Die Bilddatei kann nicht gelesen werden: %1</source>
        <translation>Cannot read the image file: %1</translation>
    </message>
    <message>
        <source>Die Kanalliste im Dateikopf fehlt oder ist leer</source>
        <translation>Missing or empty channel list in header</translation>
    </message>
    <message>
        <source>Die Datei endet vorzeitig</source>
        <translation>Unexpected end of file</translation>
    </message>
    <message>
        <source>der Hersteller-Tag ist kein Text (Typ %1)</source>
        <translation>the Make tag is no text (type %1)</translation>
    </message>
    <message>
        <source>die Canon-Herstellernotiz: der Tag 0x%1 hat %2 Werte von je %3 Byte, gelesen werden sie als 16-Bit-Werte</source>
        <translation>the Canon maker note: tag 0x%1 has %2 values of %3 byte each, and they are read as 16-bit values</translation>
    </message>
    <message>
        <source>die Herstellernotiz endet vor ihrer Kennung am Ende des Blocks</source>
        <translation>the maker note runs past the end of the block before its signature ends</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;</source>
        <translation>Incorrect value for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Eine Speicheranforderung von %1 Bytes übersteigt die Grenze von %2 Bytes</source>
        <translation>A memory request of %1 bytes exceeds the limit of %2 bytes</translation>
    </message>
    <message>
        <source>ein Paket der Zeile %1 des Kanals %2 reicht über das Ende der Zeile hinaus</source>
        <translation>a packet of line %1 of channel %2 runs past the end of the line</translation>
    </message>
    <message>
        <source>die Zeile %1 des Kanals %2 ergibt entpackt %3 Bytes statt %4</source>
        <translation>line %1 of channel %2 unpacks to %3 bytes instead of %4</translation>
    </message>
    <message>
        <source>die Werte seiner %1 Einträge belegen zusammen %2, die Datei ist nur %3 groß: die Einträge verweisen vielfach auf dieselben Bytes</source>
        <translation>the values of its %1 entries take %2 together, the file is only %3: the entries name the same bytes many times over</translation>
    </message>
    <message>
        <source>die Werte der %1 Einträge des EXIF-Blocks belegen zusammen %2, der Block ist nur %3 groß: die Einträge verweisen vielfach auf dieselben Bytes</source>
        <translation>the values of the EXIF block's %1 entries take %2 together, the block is only %3: the entries name the same bytes many times over</translation>
    </message>
    <message>
        <source>Photoshop-Bilddaten sind beschädigt</source>
        <translation>Photoshop image data is damaged</translation>
    </message>
    <message>
        <source>die Zeile %1 des Kanals %2 ergibt entpackt 1 Byte statt %3</source>
        <translation>line %1 of channel %2 unpacks to 1 byte instead of %3</translation>
    </message>
    <message>
        <source>der Dateikopf endet vorzeitig nach 1 Byte</source>
        <translation>the header ends early, after 1 byte</translation>
    </message>
    <message>
        <source>die EXIF-Daten der Bildressource %1 sind %2 groß, mehr als %3</source>
        <translation>the EXIF data of image resource %1 take %2, more than %3</translation>
    </message>
    <message>
        <source>die EXIF-Daten der Bildressource %1 sind beschädigt: %2</source>
        <translation>the EXIF data of image resource %1 are damaged: %2</translation>
    </message>
    <message>
        <source>der EXIF-Block ist %1 groß</source>
        <translation>the EXIF block takes %1</translation>
    </message>
    <message>
        <source>PNG-Textdaten sind zu umfangreich</source>
        <translation>PNG text data is too large</translation>
    </message>
    <message>
        <source>gebraucht werden %1</source>
        <translation>%1 needed</translation>
    </message>
    <message>
        <source>das Programm belegt schon %1 MB der %2 MB, die es belegen darf</source>
        <translation>the program already takes %1 MB of the %2 MB it may take</translation>
    </message>
    <message>
        <source>frei sind %1 MB</source>
        <translation>%1 MB free</translation>
    </message>
    <message>
        <source>die %1 EXIF-Blöcke haben zusammen %2 Einträge, gelesen werden höchstens %3</source>
        <translation>the %1 EXIF blocks hold %2 entries together, at most %3 are read</translation>
    </message>
    <message>
        <source>die Werte der %1 Einträge der %2 EXIF-Blöcke belegen zusammen %3, die Blöcke sind zusammen nur %4 groß: die Einträge verweisen vielfach auf dieselben Bytes</source>
        <translation>the values of the %1 entries of the %2 EXIF blocks take %3 together, the blocks are only %4 together: the entries name the same bytes many times over</translation>
    </message>
    <message>
        <source>die Datei hat %1 Textblöcke (tEXt, zTXt, iTXt), gelesen werden höchstens %2</source>
        <translation>the file has %1 text chunks (tEXt, zTXt, iTXt), at most %2 are read</translation>
    </message>
    <message>
        <source>die %1 Textblöcke der Datei belegen %2, gelesen werden höchstens %3</source>
        <translation>the file&apos;s %1 text chunks take %2, at most %3 are read</translation>
    </message>
    <message>
        <source>die Texte der %1 Textblöcke der Datei ergeben entpackt mehr als %2</source>
        <translation>the texts of the file&apos;s %1 text chunks unpack to more than %2</translation>
    </message>
    <message>
        <source>die Datei hat %1 Vorschaubilder (Bildressourcen 1033 und 1036), gelesen werden höchstens %2</source>
        <translation>the file holds %1 thumbnails (image resources 1033 and 1036), at most %2 are read</translation>
    </message>
    <message>
        <source>die Datei hat %1 EXIF-Ressourcen (Bildressourcen 1058 und 1059), gelesen werden höchstens %2</source>
        <translation>the file holds %1 EXIF resources (image resources 1058 and 1059), at most %2 are read</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>The file is not an image</translation>
    </message>
    <message>
        <source>Datei ist leer</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Dateiname nicht lesbar (kein gültiges UTF-8)</source>
        <translation>File name not readable (not valid UTF-8)</translation>
    </message>
    <message>
        <source>keine Berechtigung, die Datei zu lesen</source>
        <translation>no permission to read the file</translation>
    </message>
</context>
<context>
    <name>CMeasureModule</name>
    <message>
        <source>Messmodul</source>
        <translation>Measure Module</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW Adjustment</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their default values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Critical Error</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Die Einstellungen des RAW-Moduls konnten nicht gelesen werden:
%1</source>
        <translation>The settings of the RAW module could not be read:
%1</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Scales the corrected image so that it fills the frame without empty corners.</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the images as 360-degree panoramas whose left and right edges meet.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pick a neutral colour in the preview: a click on a spot that should be grey or white sets the white balance from it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Put the picked colour back to its starting value.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Puts every setting of this section back to its default value.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>This section has no presets.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Presets of this section: choosing one applies it.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their default values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Overwrite own settings of the section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Really overwrite your own settings of this section?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Show or hide a grid over the preview.</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid lines.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / Sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Color balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Color filter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; lights</translation>
    </message>
    <message>
        <source>Schwarz- &amp; Weisspunkt</source>
        <translation>Black &amp; white point</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-details</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Color fringe correction</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Color FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Color channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Color palette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation>Very warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation>Very cool</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation>Correct a red cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation>Correct an orange cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation>Correct a yellow cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation>Correct a green cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation>Correct a turquoise cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation>Correct a blue cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation>Denoise very lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation>Denoise lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation>Denoise strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation>Denoise more strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation>Denoise very strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation>Denoise color only</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation>Reduce hot pixels</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation>Sharpen lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation>Sharpen strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation>Sharpen intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation>Smooth lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation>Smooth strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation>Smooth intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation>Red tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation>Green tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation>Blue tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation>Cross color 1</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation>Cross color 2</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation>Cross color 3</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation>Strongly compressed</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation>Very bright</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation>Very dark</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation>Reduce highlights</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation>Reduce highlights strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation>Brighten shadows</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation>Brighten shadows strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation>Normalize</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation>Normalize strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation>Increase details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation>Increase details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation>Reduce details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation>Reduce details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation>Strengthen micro-details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation>Intense micro-details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation>Reduce micro-details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation>Reduce micro-details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation>Red filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation>Red filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation>Orange filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation>Orange-yellow filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation>Yellow filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation>Yellow-green filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation>Yellow-green filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation>Turquoise filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation>Blue filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation>Blue filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation>Strengthen color slightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation>Strengthen color clearly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation>Reduce color slightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation>Reduce color clearly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation>Summery</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation>Wintry</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation>Reduce CA lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation>Reduce CA strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation>Fringe magenta-green</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation>Fringe yellow-blue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation>Fringe cyan-red</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation>Organic</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation>Intense green</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation>Intense sky blue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation>Deep red</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation>Warm hues</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation>Fresh hues</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation>Brighten vignetting</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation>Brighten vignetting strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation>Darken vignetting</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation>Darken vignetting strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation>Correct slight barrel distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation>Correct strong barrel distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation>Correct slight pincushion distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation>Correct strong pincushion distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation>Reduce the image area by 10%</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation>Reduce the image area by 20%</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation>10% wider</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation>10% narrower</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation>Tilt backwards</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation>Tilt forwards</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation>Tilt to the left</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation>Tilt to the right</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation>Reduce haze lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation>Reduce haze strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation>Reduce haze intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation>Weak polarizer</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation>Strong polarizer</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation>Old photo</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation>Very old photo</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation>Glowing</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation>Intensely glowing</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation>Very soft</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation>Weak ND graduated filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation>Strong ND graduated filter</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Color under the mouse pointer in the preview as red, green and blue.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Color under the mouse pointer in the preview as hue, saturation and lightness.</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Recording data</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Aperture of the master image.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Shutter speed of the master image.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focal length of the master image.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO speed of the master image.</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Resolution: %1x%2 Pixel (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Develops every image of the series with these settings and merges the series anew.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without changing the series.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Preview mode: the preview develops the reduced preview images instead of the full-size images (faster).</translation>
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
        <translation>Magnification of the preview.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightness of the preview display; changes only the view, not the development.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Add a user profile with the default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Add a user profile with the current settings.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Reset every setting to its default.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Reset the settings to the stored values of the selected profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera and user profiles. Right-click an entry to select, rename or delete it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Save the current settings in the selected profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Select the camera profile of the loaded series.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Reset the settings to the stored values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:
%1</source>
        <translation>The profile could not be saved:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Really delete the profile?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No more user profiles can be added.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation>Protect image areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Reset the area protection to its defaults.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>Image area that the development spares or is limited to.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Show the protected area in the preview.</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Soften</translation>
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
        <translation>Softness of the protection mask.</translation>
    </message>
    <message>
        <source>Bereichsschutz: Einstellungen zurücksetzen</source>
        <translation>Area protection: reset settings</translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Area protection: reset every setting to its default?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Draw the horizon: a line along an edge of the picture that should be level or upright sets the rotation.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Show or hide the angle wedge while the horizon is drawn.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Shows all sections.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Shows only the section %1.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Color temperature of the light in Kelvin: lower values cool the image, higher values warm it.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Precision of denoising and sharpening: higher values take longer.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Removes brightness noise.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Color noise</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Removes color noise.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Color blotches</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Removes large color blotches in even areas.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Reduces stripes of the image sensor.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Smooths fine structures.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Removes single bright pixels of the sensor.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Sharpens edges and fine details.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Shifts all colors between cyan and red.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Shifts all colors between magenta and green.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Shifts all colors between yellow and blue.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Darkens or brightens the bright tones.</translation>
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
        <translation>Shifts the bright tones between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Shifts the bright tones between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Shifts the bright tones between yellow and blue.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Darkens or brightens the dark tones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Shifts the dark tones between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Shifts the dark tones between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Shifts the dark tones between yellow and blue.</translation>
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
        <translation>Corrects the exposure in whole stops.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV fine</translation>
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
        <translation>Corrects the exposure by up to one stop in fine steps.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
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
        <translation>Gives the image more brilliance.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Darkens or brightens the midtones.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Adapts the brightness to the image content.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Lowers or raises the contrast.</translation>
    </message>
    <message>
        <source>Tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <translation>Darkens or brightens the deepest shadows.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Darkens or brightens the shadows.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalize shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Lifts the darkest tones towards black.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalize lights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Lifts the brightest tones towards white.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Darkens or brightens the lights.</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <translation>Darkens or brightens the brightest highlights.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Changes the contrast with soft transitions.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Tones below this value become black.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Tones above this value become white.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Strengthens or softens local contrast.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Clarity in the shadows.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Clarity in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Clarity in the lights.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Strengthens or softens the finest details.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Micro-details in the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Micro-details in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Micro-details in the lights.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Softens details or brings out soft structures.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Fringe green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrects magenta-green color fringes.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Fringe blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrects yellow-blue color fringes.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Fringe red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrects cyan-red color fringes.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Removes color fringes at high-contrast edges.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Lowers or raises the colorfulness.</translation>
    </message>
    <message>
        <source>Farbdynamik adaptiv</source>
        <translation>Adaptive vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <translation>Changes weak colors more than strong ones.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturation of all colors.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colorless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Colorfulness of the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Colorfulness of the lights.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Gives the colors a pastel look.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Bleach bypass: desaturates and adds contrast.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Brightens the red channel.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Brightens the green channel.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Brightens the blue channel.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue</translation>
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
        <translation>Rotates all hues.</translation>
    </message>
    <message>
        <source>Farbwinkel (RYB)</source>
        <translation>Hue (RYB)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <translation>Rotates all hues on the red-yellow-blue color wheel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturation of the reds.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturation of the oranges.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturation of the yellows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturation of the greens.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturation of the sky blues.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturation of the royal blues.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturation of the violets.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturation of the magentas.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Darkens or brightens the image corners.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrects barrel or pincushion distortion of the lens.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Rotates the image, in arc minutes.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Tilts the image forwards or backwards.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Turns the image to the left or right.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Enlarges or reduces the image.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Corrects converging lines between left and right.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Corrects converging lines between top and bottom.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stretches the image towards the left or right.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stretches the image towards the top or bottom.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Makes the image narrower or wider.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Shifts the image to the left or right.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Shifts the image up or down.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Removes haze and fog.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Rescue highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Brings back detail in burnt-out highlights.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Reduce veiling glare</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Reduces the veiling glare of the lens.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarizer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Deepens the sky and reduces reflections, like a polarizing filter.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Blurs the image.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Adds a glowing aura to bright areas.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tones the image in sepia.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Adds film grain.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Aging</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Makes the image look old.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Graduated filter from the top.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Graduated filter from the bottom.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Graduated filter from the left.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Graduated filter from the right.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Strength of this color channel for the white balance (255: unchanged).</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>ScalePresetNone</source>
        <translation>No scaling</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Custom size</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>1/2 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>1/4 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>1/9 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>1/16 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>1/25 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>1/100 of the area</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook (1200 px wide)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook (820 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr (2048 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr (1600 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram (1080 px wide)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram (600 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn (1536 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn (974 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn (646 px wide)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn (550 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest (1000 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest (600 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter (600 px wide)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter (1024 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter (400 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing (1280 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing (984 px wide)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube (2560 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube (800 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Monitor (3840 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Monitor (2560 px wide)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Monitor (1920 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Monitor (1600 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Monitor (1280 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Monitor (1024 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Monitor (800 px wide)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Monitor (640 px wide)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Monitor (2160 px high)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Monitor (1440 px high)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Monitor (1200 px high)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Monitor (1080 px high)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Monitor (1024 px high)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Monitor (768 px high)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Monitor (600 px high)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Monitor (480 px high)</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 megapixel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Save the image at the size chosen above.</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Back to the crop window without saving.</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Scale and Save</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Size presets</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Choose a ready-made output size. Only sizes smaller than the crop are offered; the image is never enlarged.</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Set your own size</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Scale the crop to this percentage of its size (1 to 100 %).</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Width of the saved image in pixels, at most the width of the crop; the height follows in proportion.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Height of the saved image in pixels, at most the height of the crop; the width follows in proportion.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Switch between the smooth and the stepped color wheel</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Close the color wheel without choosing</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>The whole image with the visible part framed; click or drag to move the view, use the wheel to zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Show the image at its actual size (1:1)</translation>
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
        <translation>Magnification of the image</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Blend in the original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Increase saturation</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Reduce saturation</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Original color</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Enhance details</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Soften details</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Increase contrast</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Reduce contrast</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Remove red eyes</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Skin smoothing</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Blend in the effect</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Yellow-green</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_skyblue</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>mask_colorfilter_magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masks for standard effects</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masks for composite images</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masks for textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Depth mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masks for color filters</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masks for colorizing</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation>Activate only this mask</translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation>Activate all painted masks</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Move to the top</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Move to the bottom</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Coloring %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choose the mask; right-click for order, name and activation</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Rename mask</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Undo the last change of the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Redo the undone change</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Smooth the mask lightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Smooth the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Very Strong</source>
        <translation>Smooth the mask very strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Invert the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Clear the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Shrink the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Shrink the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Grow the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Grow the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Decrease</source>
        <translation>Weaken the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Increase</source>
        <translation>Strengthen the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copy the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Paste the copied mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Paste the copied mask by maximum</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Paste the copied mask by minimum</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Subtract the copied mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Add Gradient</source>
        <translation>Add a gradient to the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Save the mask as an image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Load the mask from an image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Switch the mask on or off</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Delete the mask with all its settings</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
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
        <translation>Strength of the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Blend mode of the mask</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Smart mode</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Standard Smart Mode</source>
        <translation>The effect adapts to the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Reset the mask&apos;s settings</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask with all its settings?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Reset the settings of this section?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Size of the texture</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Horizontal scale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Width of the texture</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Vertical scale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Height of the texture</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Horizontal perspective</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Horizontal perspective of the texture</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Vertical perspective</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Vertical perspective of the texture</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Move the texture horizontally</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Move the texture vertically</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Brightness of the texture</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contrast of the texture</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Red of the texture</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Green of the texture</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Blue of the texture</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Color source</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Colors from the texture or the picture</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Highlights of the texture</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>How much of the picture&apos;s structure shows through</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Horizontal distortion of the texture</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Vertical distortion of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Choose the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Quality</source>
        <translation>Quality of the texture</translation>
    </message>
    <message>
        <source>Texture quality %1</source>
        <translation>Texture quality %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Pick the horizontal perspective on the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Helper lines while picking the horizontal perspective</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Pick the vertical perspective on the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Helper lines while picking the vertical perspective</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Aspect ratio of the composite image</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Size of the composite image</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Move horizontally</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Move the composite image left or right</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Move vertically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Move the composite image up or down</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Brightness of the composite image</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Contrast of the composite image</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Colour saturation of the composite image</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kuehl</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Color Temperatur</source>
        <translation>Colour temperature of the composite image</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceLight</source>
        <translation>Brightness of the highlights</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceShadow</source>
        <translation>Brightness of the shadows</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceRed</source>
        <translation>Colour balance cyan/red</translation>
    </message>
    <message>
        <source>Magenta/Gruen</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gruen</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceGrn</source>
        <translation>Colour balance magenta/green</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceBlu</source>
        <translation>Colour balance yellow/blue</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Click to load a photo for this composite mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Tile the composite image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Keep the aspect ratio automatically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Mirror the composite image left to right</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Flip the composite image top to bottom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Save</source>
        <translation>Save the composite image to a file</translation>
    </message>
    <message>
        <source>Composingbild laden</source>
        <translation>Load composite image</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; konnte nicht geladen werden.</source>
        <translation>The picture &quot;%1&quot; could not be loaded.</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Load mask</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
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
        <translation>Opacity with which the selected mask is shown over the image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Color in which the selected mask is shown</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Close the local adjustments and apply them</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Paint: raise the mask towards full strength</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint: raise the mask up to the opacity level</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase: lower the mask towards nothing</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase: lower the mask down to the opacity level</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Smooth the mask under the brush</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Pick: build the mask from the color, luminance or detail at a point</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill: flood the mask from a point</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Brush grows along similar pixels (region growing)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Brush stops at edges along its rays (ray casting)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Pick by color</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Pick by luminance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Detail</source>
        <translation>Pick by detail</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>How far colors may differ from the picked one</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Brush opacity</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>How strongly the brush stops at edges</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Softness of the brush edge</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Brush Settings</source>
        <translation>Save the brush of this mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Brush Settings</source>
        <translation>Load a brush into this mask</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation>My brush settings</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation>Save brush settings</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation>Brush settings</translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite the current brush settings?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation>Brush settings (*.%1)</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen einladen</source>
        <translation>Load brush settings</translation>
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
        <translation>Textures unavailable</translation>
    </message>
    <message>
        <source>Diese Texturdateien konnten nicht gelesen werden; ihre Plätze bleiben leer:</source>
        <translation>These texture files could not be read; their slots stay empty:</translation>
    </message>
    <message>
        <source>Textur einladen</source>
        <translation>Load texture</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht eingeladen werden.</source>
        <translation>The image could not be loaded.</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Delete texture</translation>
    </message>
    <message>
        <source>Soll die Textur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this texture?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Die Datei ist unvollständig oder beschädigt: ihre Länge passt nicht zu Texturen von 1024 x 1024 Pixeln.</source>
        <translation>The file is incomplete or damaged: its length does not match textures of 1024 x 1024 pixels.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank: sie nennt mehr als 64 oder weniger als 0 Texturen.</source>
        <translation>The file is not a texture database: it names more than 64 or fewer than 0 textures.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank: ihr Inhaltsverzeichnis ist ungültig.</source>
        <translation>The file is not a texture database: its table of contents is invalid.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden.</source>
        <translation>A file could not be written.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht verarbeitet werden.</source>
        <translation>The file could not be processed.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Do you really want to replace the current texture database?</translation>
    </message>
    <message>
        <source>Die Texturdatenbank &quot;%1&quot; wurde nicht eingeladen.</source>
        <translation>The texture database &quot;%1&quot; was not loaded.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Die Texturdatenbank &quot;%1&quot; wurde nicht gespeichert.</source>
        <translation>The texture database &quot;%1&quot; was not saved.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the current texture database?</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Create texture database</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Do you really want to create the texture database?</translation>
    </message>
    <message>
        <source>Es gibt noch keine lesbare Textur, aus der neue erzeugt werden könnten.</source>
        <translation>There is no readable texture yet from which new ones could be created.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Show the commands for the whole texture database: load, save, reset and create.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Load a texture database file (.tdb); it replaces all 64 textures.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Save all textures as one texture database file (.tdb).</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Delete all your textures.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Fill the empty slots with textures blended from the existing ones. The slots that would be filled fade while the pointer rests here.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Close the texture selection and keep the texture chosen before.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Show the commands for this texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Hide the commands for this texture.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Load an image into this texture slot.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Save this texture as an image file.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Delete this texture.</translation>
    </message>
</context>
<context>
    <name>CSePa_Thumbnail</name>
    <message>
        <source>nicht verfügbar</source>
        <translation>unavailable</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the sequence player</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fade neighboring images (off: the nearer image is shown whole)</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>How strongly the merge weights darken or brighten the images</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Local Adjustments</translation>
    </message>
    <message>
        <source>Selective Painter</source>
        <translation>Selective Painter</translation>
    </message>
    <message>
        <source>Die Daten des Selective Painters konnten nicht gespeichert werden; die zuvor gespeicherten Daten bleiben erhalten.</source>
        <translation>The Selective Painter&apos;s data could not be saved; the data saved before are kept.</translation>
    </message>
    <message>
        <source>Einige Masken oder Bilder des Selective Painters konnten nicht vollständig gelesen werden; was fehlt, bleibt leer.</source>
        <translation>Some masks or images of the Selective Painter could not be read completely; what is missing stays empty.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Datenordner des Projekts fehlt</source>
        <translation>The project's data folder is missing</translation>
    </message>
    <message>
        <source>Der Ordner konnte nicht angelegt werden</source>
        <translation>The folder could not be created</translation>
    </message>
    <message>
        <source>Der neue Ordner konnte nicht an seine Stelle gebracht werden</source>
        <translation>The new folder could not be moved into place</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Ping-pong: plays forward and backward in turn</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Forward: plays from the first image to the last, then starts over</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Backward: plays from the last image to the first, then starts over</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Play or pause the sequence</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast search</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good search</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent search</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide-range search</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Very wide-range search</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Dust and Scratch Removal</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Zoom of the large view. The frame in the overview shows the visible part; drag in the overview to move it.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variation view: shows local brightness changes as a grey map, on which dust spots and scratches stand out.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the variation view.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Show the image with or without the corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Show the source circles of all corrections, not only of the selected one.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>How thoroughly the best source is searched. Wider searches take longer; existing corrections keep their sources until they are searched again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Place a new correction: click on the spot to repair. The best source is searched automatically.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Search the sources of all corrections again with the current search quality (corrections whose source was placed by hand keep it).</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Delete all corrections.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction; its source is searched again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Search the best source for the selected correction again (after its source was placed by hand).</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Delete the selected correction.</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Save all corrections to a file, to apply them to other images.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Load corrections from a file; they replace the current ones.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Close the window and apply the corrections to the result.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Save corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>My corrections</translation>
    </message>
    <message>
        <source>Die Korrekturen konnten nicht nach &quot;%1&quot; geschrieben werden.</source>
        <translation>The corrections could not be written to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Load corrections</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Do you really want to replace the existing corrections?</translation>
    </message>
</context>
<context>
    <name>CSuRe_Image</name>
    <message>
        <source>Kein Bild zum Vergleichen</source>
        <translation>No image to compare</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Processed Image FAMILY_HDR</source>
        <translation>Processed image</translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_HDR</source>
        <translation>Original image</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Close the compare view without accepting</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Close the compare view</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: original on the left, processed image on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: processed image on the left, original on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original on the left, processed image on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: processed image on the left, original on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Overview of the whole image: click or drag in it to move the view</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe: magnifies both images around the mouse pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Magnification of the loupe</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>Magnification 2×</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>Magnification 3×</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>Magnification 4×</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>Magnification 5×</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>Magnification 6×</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>Magnification 7×</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>Magnification 8×</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>Magnification 9×</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>Magnification 10×</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centered on the mouse pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe beside the mouse pointer</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture Selector</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Destination hue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>The hue at the centre of the selected color range.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>The hue the selected colors are given.</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Destination saturation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>The saturation at the centre of the selected color range.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>The saturation the selected colors are given.</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source brightness</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Destination brightness</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>The brightness from which colors are selected.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>The brightness the selected colors are given.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Add Layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Adds a new color layer (ten at most).</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Save Layers</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Saves all layers to a layer set file.</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Load Layers</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Loads layers from a layer set file, replacing the current ones.</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Save layers</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>My Layers</translation>
    </message>
    <message>
        <source>Die Layer-Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The layer file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Do you really want to replace the current layers?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layers (*.%1)</translation>
    </message>
    <message>
        <source>Die Layer-Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The layer file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this layer?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Opens or closes this layer&apos;s settings.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Switches the layer on or off.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Pick the color to change from the image with the pipette (Esc cancels).</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Pick the new color from the color wheel (Esc cancels).</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Deletes this layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Moves the layer up.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Moves the layer down.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverts the selection: all other colors are changed.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copies this layer&apos;s settings.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Replaces this layer&apos;s settings with the copied ones.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Shows in the image which areas this layer changes.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Saves the changed areas as a mask.</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameter range</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>The selected color range on the color wheel; drag its limits to change it.</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Shows or hides the source color sliders.</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>How soft the transition at the edge of the color range is.</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Destination parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Takes the source color over as the destination color.</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Destination saturation contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Saturation contrast in the changed areas.</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Destination brightness contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Brightness contrast in the changed areas.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Resets this layer&apos;s color settings.</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Destination color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Paste layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Do you really want to replace this layer with the copied settings?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset color settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the color settings?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source color</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Do you really want to copy the source color to the destination?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>Display settings of the color module&apos;s image.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recalculates the image while dragging on the color wheel.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Color in which the changed areas are shown.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Cover areas that cannot be picked in white instead of black.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>Histogram of the result and the color under the mouse pointer.</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Red, green and blue of the color under the mouse pointer.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Hue, saturation and lightness of the color under the mouse pointer.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Closes the color module.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Magnification of the image view.</translation>
    </message>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation>Overview of the image with the visible part framed; click or drag to move it, the mouse wheel zooms.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Shows the image at its original size (one image pixel per screen pixel).</translation>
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
        <translation>HDR photography: align, merge, tone-map and finish bracketed exposures.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an und beendet das Programm.</source>
        <translation>Displays this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Programmversion an und beendet das Programm.</source>
        <translation>Displays the program version and exits.</translation>
    </message>
    <message>
        <source>Öffnet die RAW-Entwicklung beim Laden der Bilder.</source>
        <translation>Opens the RAW development when the images are loaded.</translation>
    </message>
    <message>
        <source>Speichert nur die Sprache (-Lang_DE, -Lang_EN, -Lang_FR) und beendet das Programm.</source>
        <translation>Only stores the language (-Lang_DE, -Lang_EN, -Lang_FR) and exits.</translation>
    </message>
    <message>
        <source>Bilder einer Belichtungsreihe, ein einzelnes Bild, eine Projektdatei oder eine Übergabedatei.</source>
        <translation>Images of an exposure series, a single image, a project file or a hand-over file.</translation>
    </message>
</context>
<context>
    <name>FilmTypes</name>
    <message>
        <source>kein Fotofilm</source>
        <translation>No film type</translation>
    </message>
    <message>
        <source>Farbnegativ warm</source>
        <translation>Color negative, warm</translation>
    </message>
    <message>
        <source>Farbnegativ neutral</source>
        <translation>Color negative, neutral</translation>
    </message>
    <message>
        <source>Farbnegativ kühl</source>
        <translation>Color negative, cool</translation>
    </message>
    <message>
        <source>Porträtnegativ sanft</source>
        <translation>Portrait negative, soft</translation>
    </message>
    <message>
        <source>Hochempfindlicher Farbfilm</source>
        <translation>High-speed color film</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Slide film, vivid</translation>
    </message>
    <message>
        <source>Diafilm gedämpft</source>
        <translation>Slide film, muted</translation>
    </message>
    <message>
        <source>Diafilm Landschaft</source>
        <translation>Slide film, landscape</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Black and white, classic</translation>
    </message>
    <message>
        <source>Schwarzweiß hart</source>
        <translation>Black and white, high contrast</translation>
    </message>
    <message>
        <source>Schwarzweiß weich</source>
        <translation>Black and white, soft</translation>
    </message>
    <message>
        <source>Infrarot Schwarzweiß</source>
        <translation>Infrared, black and white</translation>
    </message>
    <message>
        <source>Sepia getönt</source>
        <translation>Sepia toned</translation>
    </message>
    <message>
        <source>Selen getönt</source>
        <translation>Selenium toned</translation>
    </message>
    <message>
        <source>Infrarot Farbe</source>
        <translation>Infrared, color</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Cross-processed</translation>
    </message>
    <message>
        <source>Verblasster Abzug</source>
        <translation>Faded print</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Instant print</translation>
    </message>
    <message>
        <source>Kinofilm Orange und Blaugrün</source>
        <translation>Cinema, orange and teal</translation>
    </message>
    <message>
        <source>Vergilbter Farbabzug</source>
        <translation>Yellowed color print</translation>
    </message>
    <message>
        <source>Weicher Traumfilm</source>
        <translation>Dreamy soft focus</translation>
    </message>
</context>
<context>
    <name>GUI::BrowserPages</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Internetseite</source>
        <translation>Web site</translation>
    </message>
    <message>
        <source>Die Internetseite %1 konnte nicht geöffnet werden: kein Browser ist eingerichtet oder die Adresse ist ungültig.</source>
        <translation>The web site %1 could not be opened: no browser is set up or the address is not valid.</translation>
    </message>
    <message>
        <source>des Herstellers</source>
        <translation>of the maker</translation>
    </message>
    <message>
        <source>Im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Die Seite wurde als %1 gespeichert, kann aber nicht angezeigt werden: kein Browser ist eingerichtet.</source>
        <translation>The page was saved as %1 but cannot be shown: no browser is set up.</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht als %1 gespeichert werden.</source>
        <translation>The page could not be saved as %1.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden: kein Programm ist dafür eingerichtet.</source>
        <translation>The file %1 could not be opened: no program is set up to open it.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden: sie ist nicht vorhanden.</source>
        <translation>The file %1 could not be opened: it does not exist.</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the text</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>RUVAZOD About copyright text &amp; links</source>
        <translation>&lt;p&gt;Copyright © 2026 Brightmoor. All rights reserved.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;https://CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste RUVAZOD</source>
        <translation>&lt;p&gt;Lumivane 10 is built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, The Qt Company&lt;/li&gt;&lt;li&gt;FreeImage, the FreeImage project&lt;/li&gt;&lt;li&gt;OpenCL, Khronos Group; PoCL, the Portable Computing Language project&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Thanks to every photographer who tested the program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License version 3.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License version 1.0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenCL ICD loader&lt;/b&gt;: Apache License 2.0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;zlib&lt;/b&gt;: zlib licence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variants browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Lets the marked variants vanish; the others fill the grid</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Shows every variant again in the whole view</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without a choice</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file was saved; it will be loaded automatically at the next regular start.</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error occurred</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Exposure series found. The tick includes it in the batch; right-click for the series and its images.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Exposure series found. Click images to select them; double-click the preview to open the series as a project.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Deactivate exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove exposure series</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image to a new series</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>HDR calculation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Canceling</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time remaining</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>kein Ergebnis</source>
        <translation>no result</translation>
    </message>
    <message>
        <source>die Nachbearbeitung lieferte kein Bild</source>
        <translation>the post-processing gave no picture</translation>
    </message>
    <message>
        <source>Übersprungen: %1</source>
        <translation>Skipped: %1</translation>
    </message>
    <message>
        <source>nicht in die Belichtungsreihe übernommen</source>
        <translation>not taken into the exposure series</translation>
    </message>
</context>
<context>
    <name>HDRBatchRunReport</name>
    <message>
        <source>... und %1 weitere</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen</source>
        <translation>Batch processing stopped</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgeschlossen</source>
        <translation>Batch processing finished</translation>
    </message>
    <message>
        <source>Es wurde keine Datei geschrieben.</source>
        <translation>No file was written.</translation>
    </message>
    <message>
        <source>Geschrieben nach %1 (%2):</source>
        <translation>Written to %1 (%2):</translation>
    </message>
    <message>
        <source>Nicht gespeicherte Belichtungsreihen (%1):</source>
        <translation>Exposure series not saved (%1):</translation>
    </message>
    <message>
        <source>Übersprungene Dateien (%1):</source>
        <translation>Skipped files (%1):</translation>
    </message>
    <message>
        <source>Ersetzt oder nicht angewendet (%1):</source>
        <translation>Replaced or not applied (%1):</translation>
    </message>
    <message>
        <source>Nach dem Abbruch nicht berechnete Belichtungsreihen: %1</source>
        <translation>Exposure series not computed after the stop: %1</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Exposure series browser</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder that holds the photographs.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how the images are grouped into exposure series.</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also search the subfolders of the source folder.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder the results are saved in.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Load only files of this type.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Load only files whose name contains this text; begin with / to match the start of the name. Press Return to apply.</translation>
    </message>
    <message>
        <source>Bildgroesse:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>tooltip Größenfilter wählen</source>
        <translation>Load only images of this size.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>Preparation:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Open the RAW development and import settings every series is prepared with.</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR preset:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>The HDR preset every series is merged with.</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>The post-processing preset every merged series is finished with.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the left and right edges as joined, for 360° panoramas.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatic image optimization</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Let the optimizer set denoising, tone, contrast, color and sharpening of every result.</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>The exposure series found in the source folder. Right-click a series or an image for more.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activate all series</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Include every series in the run.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Deactivate all series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Leave every series out of the run.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove single images</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Remove every series of only one image.</translation>
    </message>
    <message>
        <source>Button selektierte einladen</source>
        <translation>Load selected images</translation>
    </message>
    <message>
        <source>Selektierte Bilder einladen</source>
        <translation>Open the selected images in the main window.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its defaults</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Start batch processing</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the browser</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>All images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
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
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>Sizefilter: alle Groessen</source>
        <translation>All sizes</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 1 Megapixel</source>
        <translation>Smaller than 1 megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5 Megapixel</source>
        <translation>Smaller than 5 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10 Megapixel</source>
        <translation>Smaller than 10 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 25 Megapixel</source>
        <translation>Smaller than 25 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50 Megapixel</source>
        <translation>Smaller than 50 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100 Megapixel</source>
        <translation>Smaller than 100 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 1 Megapixel</source>
        <translation>1 megapixel or larger</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5 Megapixel</source>
        <translation>5 megapixels or larger</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10 Megapixel</source>
        <translation>10 megapixels or larger</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 25 Megapixel</source>
        <translation>25 megapixels or larger</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50 Megapixel</source>
        <translation>50 megapixels or larger</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100 Megapixel</source>
        <translation>100 megapixels or larger</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (breiter als hoch)</source>
        <translation>Landscape (wider than high)</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (2:1 oder breiter)</source>
        <translation>Landscape (2:1 or wider)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (hoeher als breit)</source>
        <translation>Portrait (higher than wide)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (1:2 oder hoeher)</source>
        <translation>Portrait (1:2 or higher)</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5cm bei 300dpi</source>
        <translation>Shorter side under 5 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10cm bei 300dpi</source>
        <translation>Shorter side under 10 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 20cm bei 300dpi</source>
        <translation>Shorter side under 20 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 30cm bei 300dpi</source>
        <translation>Shorter side under 30 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 40cm bei 300dpi</source>
        <translation>Shorter side under 40 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50cm bei 300dpi</source>
        <translation>Shorter side under 50 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 60cm bei 300dpi</source>
        <translation>Shorter side under 60 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 80cm bei 300dpi</source>
        <translation>Shorter side under 80 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100cm bei 300dpi</source>
        <translation>Shorter side under 100 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5cm bei 300dpi</source>
        <translation>Shorter side 5 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10cm bei 300dpi</source>
        <translation>Shorter side 10 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 20cm bei 300dpi</source>
        <translation>Shorter side 20 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 30cm bei 300dpi</source>
        <translation>Shorter side 30 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 40cm bei 300dpi</source>
        <translation>Shorter side 40 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50cm bei 300dpi</source>
        <translation>Shorter side 50 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 60cm bei 300dpi</source>
        <translation>Shorter side 60 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 80cm bei 300dpi</source>
        <translation>Shorter side 80 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100cm bei 300dpi</source>
        <translation>Shorter side 100 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Webp 8-Bit (*.webp)</source>
        <translation>WebP 8-bit (*.webp)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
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
        <translation>TIFF 32-bit (*.tif)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groups of 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groups of 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groups of 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groups of 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groups of 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groups of 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groups of 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groups of 9 images</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groups of %1 images</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation>Resolution: %1 x %2 pixels&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder contains no image files.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creating previews of the exposure series found...</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Exposure series browser&lt;/b&gt;&lt;br/&gt;Choose a folder: its images are grouped into exposure series, each shown with its images and a preview of the result. Click the images you want and load them with &lt;i&gt;Load selected images&lt;/i&gt;, or open a whole series as a project from its context menu or with a double-click on its preview.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Batch processing&lt;/b&gt;&lt;br/&gt;Choose a source folder: its images are grouped into exposure series and shown with a preview of the result. Edit the series with their context menus, choose the HDR preset, the post-processing preset and the output format, choose a target folder and press &lt;i&gt;Start&lt;/i&gt;. Each active series is merged, finished and saved; existing files are never overwritten.</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and target folder...</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Please select one or more files.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Adjust the exposure series or start the calculation</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Searching the folder for exposure series...</translation>
    </message>
    <message>
        <source>Bitte gültigen Quellordner wählen...</source>
        <translation>Please choose a valid source folder...</translation>
    </message>
    <message>
        <source>In den Zielordner kann nicht geschrieben werden. Bitte wählen Sie einen anderen Zielordner.</source>
        <translation>The results cannot be written into the target folder. Please choose another target folder.</translation>
    </message>
    <message>
        <source>Übersprungene Dateien: %1</source>
        <translation>Skipped files: %1</translation>
    </message>
    <message>
        <source>nur %1 von %2 Bilddateien wurden gelesen</source>
        <translation>only %1 of %2 picture files were read</translation>
    </message>
    <message>
        <source>Übersprungen, Datei nicht lesbar: %1</source>
        <translation>Skipped, the file cannot be read: %1</translation>
    </message>
    <message>
        <source>Übersprungen, zu wenig Arbeitsspeicher: %1</source>
        <translation>Skipped, not enough memory: %1</translation>
    </message>
    <message>
        <source>Übersprungen, zu dunkel oder zu hell: %1</source>
        <translation>Skipped, too dark or too bright: %1</translation>
    </message>
    <message>
        <source>Mit der Eingabetaste wird der Ordner durchsucht.</source>
        <translation>Press Enter to search the folder.</translation>
    </message>
    <message>
        <source>HDR-Preset „%1“ braucht eine Modelldatei; „%2“ wurde stattdessen verwendet.</source>
        <translation>HDR preset “%1” needs a model file; “%2” was used instead.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht: %1 Einträge</source>
        <translation>Searching the source folder for files: %1 entries</translation>
    </message>
    <message>
        <source>Alle %1 Bilddateien wurden übersprungen.</source>
        <translation>All %1 image files were skipped.</translation>
    </message>
    <message>
        <source>(alle Gründe im Tooltip)</source>
        <translation>(every reason in the tooltip)</translation>
    </message>
    <message>
        <source>der Decoder lieferte kein Bild</source>
        <translation>the decoder gave no picture</translation>
    </message>
    <message>
        <source>Übersprungen, Bild zu klein: %1 hat %2 × %3 Pixel, die Stapelverarbeitung braucht mindestens %4 × %4</source>
        <translation>Skipped, picture too small: %1 has %2 × %3 pixels, batch processing needs at least %4 × %4</translation>
    </message>
    <message>
        <source>Übersprungen, Pixelformat nicht unterstützt: %1 (%2 Bit je Pixel)</source>
        <translation>Skipped, pixel format not supported: %1 (%2 bits per pixel)</translation>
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
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Size of the result text</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Text size: very large</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Leave the benchmark</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Show the GPS position on a map</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Opens the photo&apos;s GPS position on a web map in your browser.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresetsButtons</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>Masterbild Auswahlverfahren</source>
        <translation>Master image selection</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse exposure series</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>tooltip HDRWeightPresetsButtons Groupbox</source>
        <translation>Sets how strongly each exposure contributes to the HDR image.</translation>
    </message>
    <message>
        <source>tooltip Masterbild Auswahlverfahren Groupbox</source>
        <translation>Chooses how the master image, the reference for alignment and deghosting, is picked.</translation>
    </message>
    <message>
        <source>tooltip Reset Belichtungsreihe analysieren button</source>
        <translation>Turns every image of the series on again.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihe analysieren button</source>
        <translation>Checks the series for blurred and badly exposed images.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Use this image in the merge or leave it out.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton1</source>
        <translation>All exposures weigh the same.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton2</source>
        <translation>The master image dominates.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton3</source>
        <translation>The dark exposures dominate.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton4</source>
        <translation>The mid-tone exposures dominate.</translation>
    </message>
    <message>
        <source>tooltip weightPresetButton5</source>
        <translation>The bright exposures dominate.</translation>
    </message>
    <message>
        <source>tooltip MasterMode1 AdaptivDunkel Button</source>
        <translation>Master image: adaptive, dark</translation>
    </message>
    <message>
        <source>tooltip MasterMode2 AdaptivMittel Button</source>
        <translation>Master image: adaptive, medium</translation>
    </message>
    <message>
        <source>tooltip MasterMode3 AdaptivHell Button</source>
        <translation>Master image: adaptive, bright</translation>
    </message>
    <message>
        <source>tooltip MasterMode4 AnzahlDunkel Button</source>
        <translation>Master image: by order, dark</translation>
    </message>
    <message>
        <source>tooltip MasterMode5 AnzahlMittel Button</source>
        <translation>Master image: by order, medium</translation>
    </message>
    <message>
        <source>tooltip MasterMode6 AnzahlHell Button</source>
        <translation>Master image: by order, bright</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminance and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset Master dominant</source>
        <translation>Master dominant</translation>
    </message>
    <message>
        <source>HDR WeightPreset Dunkel dominant</source>
        <translation>Darks dominant</translation>
    </message>
    <message>
        <source>HDR WeightPreset Midtone dominant</source>
        <translation>Mid-tones dominant</translation>
    </message>
    <message>
        <source>HDR WeightPreset Hell dominant</source>
        <translation>Lights dominant</translation>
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
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>Add synthetic image</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be deleted because it is the only active image.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Exposure of the series</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Weight map of this exposure</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Colour of this exposure in the weight map</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferImage Button</source>
        <translation>Send this image to the selective painter</translation>
    </message>
    <message>
        <source>tooltip HDR Fusion SelectivePainter TransferMask Button</source>
        <translation>Send this weight map to the selective painter as a mask</translation>
    </message>
    <message>
        <source>Tooltip Als Master setzen</source>
        <translation>Use as master image</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>A synthetic exposure computed from the master image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How strongly this exposure contributes to the merge</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Exposure value of this image in EV</translation>
    </message>
    <message>
        <source>tooltip Belichtung des Bildes</source>
        <translation>Exposure of this image against the master image in EV and, where the file records it, its exposure time</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a gradient preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Selects this gradient preset</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Select a grain style</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Which grain style do you prefer?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Without grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>With grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Grain starts switched off</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Grain starts switched on</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Show the luminance curve</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Show the red channel</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Show the green channel</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Show the blue channel</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Show the cumulative histogram: each curve adds up all darker values</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %1 Bildern</source>
        <translation>Exposure series of %1 images</translation>
    </message>
    <message>
        <source>HDR aus einem Bild</source>
        <translation>HDR from a single image</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear the history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries for good?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Shows only the entries whose image paths contain this text (upper and lower case alike)</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Shows only the entries added within this time</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Shows the images processed earlier</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Shows the projects saved earlier</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Auto play</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Deletes all entries of the history</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Lets the carousel swing through all entries by itself</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Closes the history without opening an entry</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Stab</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Real-time rendering on/off</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Display quality of the preview</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Luminance Map anzeigen</source>
        <translation>Show luminance map</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide extra tools</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Rotate 90° left</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Rotate 90° right</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>Align Rotate</source>
        <translation>Correct rotation</translation>
    </message>
    <message>
        <source>Align Zoom</source>
        <translation>Correct zoom</translation>
    </message>
    <message>
        <source>Align MikroDetail</source>
        <translation>Correct micro detail</translation>
    </message>
    <message>
        <source>Tooltip Brushtype</source>
        <translation>Brush shape</translation>
    </message>
    <message>
        <source>Brushsize</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>promille</source>
        <translation>‰</translation>
    </message>
    <message>
        <source>tooltip m_pBrushSlider</source>
        <translation>Size of the brush</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Opacity of the brush</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>No weight</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Weight blending</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>none</translation>
    </message>
    <message>
        <source>full</source>
        <translation>full</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Weight of the brush stroke</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Full weight</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Orvalo&apos;-Produktfamilie.</source>
        <translation>Sends the current image to the chosen application of the &apos;Orvalo&apos; product family.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Orvalo&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the &apos;Orvalo&apos; product family to send to.</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Custom style</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough memory to save.</translation>
    </message>
    <message>
        <source>Focus-Peaking Maske speichern</source>
        <translation>Save focus peaking mask</translation>
    </message>
    <message>
        <source>Focus Peaking Maske</source>
        <translation>Focus peaking mask</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation>Save composite image</translation>
    </message>
    <message>
        <source>Mein Composingbild</source>
        <translation>My composite image</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Automatic exposure</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Drawing tools</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new images can be loaded while a calculation runs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add-on installieren</source>
        <translation>Install add-on</translation>
    </message>
    <message>
        <source>Wollen Sie das Add-on %1 installieren?</source>
        <translation>Do you want to install the add-on %1?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR methods</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Lumivane Start</source>
        <translation>Lumivane start</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Lumivane Projektdatei</source>
        <translation>Lumivane project file</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image tools</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Load exposure series</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>At most %1 images can be loaded.</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Batch processing merges and tone-maps many exposure series one after another with the current settings. Choose the source folders and the output folder in the next window.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Load stacked image</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Do you want to load the stacked result image?</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>gehört nicht zu diesem Projekt und wird nicht überschrieben</source>
        <translation>does not belong to this project and is not overwritten</translation>
    </message>
    <message>
        <source>Das Speichern braucht diesen Namen für seinen Arbeitsordner. Verschieben oder löschen Sie den Ordner, oder speichern Sie das Projekt unter einem anderen Namen.</source>
        <translation>Saving needs this name for its working folder. Move or delete the folder, or save the project under another name.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files are incomplete.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>Project version is not compatible.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Cannot overwrite project</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>The project is not saved. Save it?</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is saved as HDR (.hdr).</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is saved as OpenEXR (.exr).</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is saved as 32-bit TIFF (.tif32).</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is saved as 32-bit PFM (.pfm).</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory to save.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Applying post-processing</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate at full size before sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate at full size?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The selected crop is below the minimum size. The crop is adjusted</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image</translation>
    </message>
    <message>
        <source>HomepageURL RUVAZOD</source>
        <translation>www.brightmoor.example</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Die Version konnte nicht geprüft werden. Bitte versuchen Sie es später erneut.</source>
        <translation>The version could not be checked. Please try again later.</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the latest version</translation>
    </message>
    <message>
        <source>Forced News Title</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Fenster schliessen</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://CODE_HOMEPAGEURL/lumivane</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>The image size cannot be changed in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New images cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Images from the filter plug-in cannot be loaded in stand-alone mode. Please close stand-alone mode.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, images can only be sent back to the filter plug-in.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Der Undo-Punkt kann nicht geladen werden.</source>
        <translation>The undo point cannot be loaded.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Little space is left for further undo points. Do you want to clean up the undo points automatically?</translation>
    </message>
    <message>
        <source>TMStyle Infobox Messagetext</source>
        <translation>Your HDR style is set: new images are tone-mapped in this style. You can change it at any time with the buttons under “Photo styles”, or choose again with Tools &gt; Reset &gt; HDR style.</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Click the link to download</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Reset interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all interface settings to their defaults?</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset calculation settings</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all calculation settings to their defaults?</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory to crop the image.</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Load single image...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Load exposure series...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Exposure series browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Show history...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to clipboard...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Export exposure series...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW development...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation settings</translation>
    </message>
    <message>
        <source>HDR-Stil</source>
        <translation>HDR style</translation>
    </message>
    <message>
        <source>Ruvazod Homepage</source>
        <translation>Lumivane homepage</translation>
    </message>
    <message>
        <source>Videoanleitung</source>
        <translation>Video tutorial</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Supported RAW cameras...</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>clearly underexposed</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>slightly underexposed</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>slightly overexposed</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>clearly overexposed</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>slightly blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>clearly blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>The analysis checks every active image of the series for blur and for exposure problems.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Only one image is active: there is nothing to compare.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image no.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>At least one image must stay active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>No problems were found in the active images of the exposure series.</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>File format not supported:</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Font size 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Font size 5</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Flipping image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Edit exposure series</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Edit weight maps</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is saved as 8-bit TIFF (.tif).</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is saved as 8-bit PNG (.png).</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is saved as 8-bit JPEG (.jpg).</translation>
    </message>
    <message>
        <source>wird als 8-Bit .webp gespeichert.</source>
        <translation>is saved as 8-bit WebP (.webp).</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is saved as 16-bit TIFF (.tiff).</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is saved as 16-bit PNG (.png).</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is saved as 16-bit JPEG 2000 (.jp2).</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is saved as 16-bit PPM (.ppm).</translation>
    </message>
    <message>
        <source>Datei kann nicht geöffnet werden</source>
        <translation>File cannot be opened</translation>
    </message>
    <message>
        <source>Diese Dateien gibt es nicht, oder sie sind keine Bilder, Projekte oder Übergabedateien:</source>
        <translation>These files do not exist, or they are no images, projects or hand-over files:</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the series contain?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Which exposure range should the series cover?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Open the created exposure series in your external editor?</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe kann nur als TIFF (.tif oder .tiff) exportiert werden.</source>
        <translation>The exposure series can only be exported as TIFF (.tif or .tiff).</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused images could be found.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video to image sequence</translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie es (Paket &quot;ffmpeg&quot;), um Videos in Bildsequenzen umzuwandeln.</source>
        <translation>The program ffmpeg was not found. Please install it (package &quot;ffmpeg&quot;) to convert videos into image sequences.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Programme (*)</source>
        <translation>Programs (*)</translation>
    </message>
    <message>
        <source>Der Exportordner des Host-Programms kann nicht verwendet werden: %1</source>
        <translation>The host program&apos;s export folder cannot be used: %1</translation>
    </message>
    <message>
        <source>Das Host-Programm hat keinen gültigen Dateinamen für das Ergebnis genannt.</source>
        <translation>The host program did not name a valid file name for the result.</translation>
    </message>
    <message>
        <source>Der Ordner des Originalbilds kann nicht verwendet werden: %1</source>
        <translation>The folder of the original image cannot be used: %1</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht verwendet werden: %1</source>
        <translation>The export folder cannot be used: %1</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht nach %1 geschrieben werden.</source>
        <translation>The result image could not be written to %1.</translation>
    </message>
    <message>
        <source>Das Programm %1 konnte nicht gestartet werden.</source>
        <translation>The program %1 could not be started.</translation>
    </message>
    <message>
        <source>Für diesen Export wird eine Belichtungsreihe mit einem Ergebnisbild benötigt.</source>
        <translation>This export needs an exposure series with a result image.</translation>
    </message>
    <message>
        <source>Für den Export ist nicht genügend Speicher vorhanden.</source>
        <translation>There is not enough memory for the export.</translation>
    </message>
    <message>
        <source>Das Bild %1 der Animation konnte nicht geschrieben werden.</source>
        <translation>The animation frame %1 could not be written.</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Das Video %1 konnte nicht geschrieben werden: %2</source>
        <translation>The video %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder to save in</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Made with</translation>
    </message>
    <message>
        <source>Die Seite %1 konnte nicht geschrieben werden: %2</source>
        <translation>The page %1 could not be written: %2</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Red exposure</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Green exposure</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Blue exposure</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Soften</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Erase all weights</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Automatic deghosting of all weights</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>automatic deghosting</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Really delete the current weights and replace them by an automatic deghosting?</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Delete weight maps</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Really delete the current weights?</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Small brush</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Small to medium brush</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Medium brush</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Medium to large brush</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Large brush</translation>
    </message>
    <message>
        <source>painter Panorama Mode</source>
        <translation>Panorama mode: strokes wrap across the left and right edges</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My Texturdatabase</translation>
    </message>
    <message>
        <source>der Ordner existiert nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>der Ordnerpfad ist kein Ordner</source>
        <translation>the folder path is not a folder</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung im Ordner</source>
        <translation>no permission to write in the folder</translation>
    </message>
    <message>
        <source>die Datei lässt sich nicht anlegen</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>der Encoder von FreeImage hat abgebrochen</source>
        <translation>FreeImage&apos;s encoder gave up</translation>
    </message>
    <message>
        <source>kein Bild zum Speichern</source>
        <translation>no picture to save</translation>
    </message>
    <message>
        <source>kein Dateiname</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>FreeImage kann dieses Format nicht schreiben</source>
        <translation>FreeImage cannot write this format</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgebrochen: Bild und Operator bleiben wie zuvor.</source>
        <translation>HDR merge canceled: the image and the operator stay as they were.</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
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
        <translation>Not enough memory for the stacking result image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory for the image calculation</translation>
    </message>
    <message>
        <source>Kein Bild konnte gestapelt werden</source>
        <translation>No image could be stacked</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>save stacked image</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Save again?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Do you want to save the stacking result in another format?</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf</source>
        <translation>Add-on menu call</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.</source>
        <translation>The add-on menu can only be used when an image is loaded.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on requires at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Unzulässiger Name</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Verweist aus dem Paketordner hinaus</source>
        <translation>Points outside the package folder</translation>
    </message>
    <message>
        <source>Symbolische Verknüpfung</source>
        <translation>Symbolic link</translation>
    </message>
    <message>
        <source>Zu groß oder zu viele Dateien</source>
        <translation>Too large or too many files</translation>
    </message>
    <message>
        <source>Unsicheres Ziel im Addon-Ordner</source>
        <translation>Unsafe target in the add-on folder</translation>
    </message>
    <message>
        <source>Das Paket liegt im Addon-Ordner</source>
        <translation>The package lies in the add-on folder</translation>
    </message>
    <message>
        <source>Dieses Addon-Paket wurde abgelehnt; es wurde nichts installiert.</source>
        <translation>This add-on package was refused; nothing was installed.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden. Bereits installierte Addons bleiben unverändert.</source>
        <translation>The add-on could not be imported. Add-ons already installed remain unchanged.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons could be found.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were detected.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>deactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Es wurde nichts entfernt: für dieses Addon gibt es keine Installationsliste.</source>
        <translation>Nothing was removed: there is no installation list for this add-on.</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This extension takes effect the next time the main application starts.</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My Curve</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Create texture</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden: %1</source>
        <translation>The texture could not be saved: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zeigt die Neuigkeiten des Herstellers</source>
        <translation>Shows the maker&apos;s news</translation>
    </message>
    <message>
        <source>Öffnet die Internetseite des Herstellers im Browser</source>
        <translation>Opens the maker&apos;s web site in the browser</translation>
    </message>
    <message>
        <source>Video-Einzelbilder laden...</source>
        <translation>Load video frames...</translation>
    </message>
    <message>
        <source>Bilder stapeln...</source>
        <translation>Stack images...</translation>
    </message>
    <message>
        <source>Bilder ersetzen...</source>
        <translation>Replace images...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung von 32-Bit-HDR-Bildern...</source>
        <translation>Batch processing of 32-bit HDR images...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Create exposure series...</translation>
    </message>
    <message>
        <source>Der Ordner %1 existiert nicht. Es wurde nichts gespeichert.</source>
        <translation>The folder %1 does not exist. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner. Es wurde nichts gespeichert.</source>
        <translation>%1 is not a folder. Nothing was saved.</translation>
    </message>
    <message>
        <source>In den Ordner %1 kann nicht geschrieben werden. Es wurde nichts gespeichert.</source>
        <translation>The folder %1 cannot be written to. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 existiert bereits. Ersetzen?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Speichern abgebrochen: es wurde keine Datei geschrieben.</source>
        <translation>Saving canceled: no file was written.</translation>
    </message>
    <message>
        <source>Gespeichert als %1: der im Dialog gewählte Dateityp.</source>
        <translation>Saved as %1: the file type chosen in the dialog.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 ist %2 MB groß; geöffnet werden Projektdateien bis %3 MB.</source>
        <translation>The project file %1 is %2 MB; project files of up to %3 MB are opened.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 enthält einen Eintrag über %2 MB (%3) und wird nicht geöffnet.</source>
        <translation>The project file %1 holds an entry above %2 MB (%3) and is not opened.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 enthält einen Eintrag, den ein Projekt nicht enthalten kann (%2), und wird nicht geöffnet.</source>
        <translation>The project file %1 holds an entry that no project can hold (%2) and is not opened.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Dateityp. Es wurde nichts gespeichert.</source>
        <translation>Please choose a file type. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.</source>
        <translation>%1 could not be written.</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe wurde nicht gespeichert.</source>
        <translation>The exposure series was not saved.</translation>
    </message>
    <message>
        <source>Das Stacking Ergebnis wurde nicht gespeichert. Möchten Sie es erneut speichern?</source>
        <translation>The stacking result was not saved. Would you like to save it again?</translation>
    </message>
    <message>
        <source>Im Ordner %1 konnte kein Ordner für die Bilder des Videos angelegt werden: %2</source>
        <translation>No folder for the video’s frames could be created in %1: %2</translation>
    </message>
    <message>
        <source>Als Video speichern...</source>
        <translation>Save as video...</translation>
    </message>
    <message>
        <source>RAW-Anpassungen...</source>
        <translation>RAW adjustments...</translation>
    </message>
    <message>
        <source>Diese Dateinamen sind kein gültiges UTF-8; das Programm kann sie nicht lesen und die Dateien nicht öffnen. Bitte benennen Sie die Dateien um:</source>
        <translation>These file names are not valid UTF-8; the program cannot read them and cannot open the files. Please rename the files:</translation>
    </message>
    <message>
        <source>Bild nicht geladen</source>
        <translation>Image not loaded</translation>
    </message>
    <message>
        <source>Bild mit %1 Pixeln ist zu groß für eine automatische Belichtungsreihe: sie braucht %2 MB Arbeitsspeicher, verfügbar sind %3 MB. Es wurde nichts geladen.</source>
        <translation>Image of %1 pixels is too large for an automatic exposure series: it needs %2 MB of memory, %3 MB are available. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Die automatische Belichtungsreihe aus %1 Bildern mit %2 Pixeln braucht %3 MB auf dem Datenträger von %4, frei sind %5 MB. Es wurde nichts geladen.</source>
        <translation>The automatic exposure series of %1 images of %2 pixels needs %3 MB on the disk of %4, %5 MB are free. Nothing was loaded.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden; das aktuelle Bild bleibt unverändert.</source>
        <translation>The image could not be read; the current image stays unchanged.</translation>
    </message>
    <message>
        <source>Bilder mit %1 x %2 Pixeln brauchen zum Stapeln %3 MB Speicher, verfügbar sind %4 MB</source>
        <translation>Images of %1 x %2 pixels need %3 MB of memory for stacking, %4 MB are available</translation>
    </message>
    <message>
        <source>der Datenordner ist eine Verknüpfung; ein Projekt liest nur einen echten Ordner</source>
        <translation>the data folder is a link; a project is read only from a real folder</translation>
    </message>
    <message>
        <source>der Datenordner fehlt</source>
        <translation>the data folder is missing</translation>
    </message>
    <message>
        <source>der Datenordner ist kein Ordner</source>
        <translation>the data folder is not a folder</translation>
    </message>
    <message>
        <source>die Projektdatei nennt keine Belichtungen</source>
        <translation>the project file names no exposures</translation>
    </message>
    <message>
        <source>Der Rückgängig-Verlauf des Projekts wurde nicht wiederhergestellt</source>
        <translation>The project&apos;s undo history was not restored</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>HDR methods</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>HDR fusion profiles</translation>
    </message>
    <message>
        <source>Profil importieren</source>
        <translation>Import profile</translation>
    </message>
    <message>
        <source>Profil exportieren</source>
        <translation>Export profile</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: interior and exterior</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Black/white point method</translation>
    </message>
    <message>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Choose profile</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>DeGhostGradient Benutzer</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>DeGhostGradient Vollständig</source>
        <translation>Whole image</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (intensiv)</source>
        <translation>Bottom (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (mittel)</source>
        <translation>Bottom (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (gering)</source>
        <translation>Bottom (light)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (intensiv)</source>
        <translation>Top (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (mittel)</source>
        <translation>Top (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (gering)</source>
        <translation>Top (light)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (intensiv)</source>
        <translation>Left (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (mittel)</source>
        <translation>Left (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (gering)</source>
        <translation>Left (light)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (intensiv)</source>
        <translation>Right (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (mittel)</source>
        <translation>Right (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (gering)</source>
        <translation>Right (light)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (intensiv)</source>
        <translation>Centre (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (mittel)</source>
        <translation>Centre (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (gering)</source>
        <translation>Centre (light)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (intensiv)</source>
        <translation>Edges (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (mittel)</source>
        <translation>Edges (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (gering)</source>
        <translation>Edges (light)</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Deghosting</translation>
    </message>
    <message>
        <source>Automatisch optimieren</source>
        <translation>Optimise automatically</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local MTB</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Gradient size</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradient minimum</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Depth map erosion</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamic range</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset AI01 scharf</source>
        <translation>Balanced (AI), sharp</translation>
    </message>
    <message>
        <source>HDR Preset AI01 normal</source>
        <translation>Balanced (AI), normal</translation>
    </message>
    <message>
        <source>HDR Preset AI01 weich</source>
        <translation>Balanced (AI), soft</translation>
    </message>
    <message>
        <source>HDR Preset AI01 sehr weich</source>
        <translation>Balanced (AI), very soft</translation>
    </message>
    <message>
        <source>HDR Preset AI02 scharf</source>
        <translation>Soft (AI), sharp</translation>
    </message>
    <message>
        <source>HDR Preset AI02 normal</source>
        <translation>Soft (AI), normal</translation>
    </message>
    <message>
        <source>HDR Preset AI02 weich</source>
        <translation>Soft (AI), soft</translation>
    </message>
    <message>
        <source>HDR Preset AI02 sehr weich</source>
        <translation>Soft (AI), very soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy, sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy, normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy, soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy, very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminance distance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminance distance, normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminance distance, soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminance distance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Colour mix, sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Colour mix, soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Colour mix, very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminance entropy, sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminance entropy, soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminance entropy, very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RGB, sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RGB, soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RGB, very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Linear luminance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Linear luminance, soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Linear luminance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmic luminance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmic luminance, soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmic luminance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratic luminance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratic luminance, soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratic luminance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation, sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation, soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation, very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute distance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute distance, normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute distance, soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute distance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Luminance sharpness, sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Luminance sharpness, soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Luminance sharpness, very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Colour sharpness, sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Colour sharpness, soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Colour sharpness, very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Slide scan, sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Slide scan, normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Slide scan, soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Slide scan, very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Slide scan intense, sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Slide scan intense, normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Slide scan intense, soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Slide scan intense, very soft</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Fusion profile for the merge</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Import a fusion profile from a file</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Export the current fusion profile to a file</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>How the exposures are fused into one HDR image</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>The kind of scene the fusion is tuned for</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Fusion method</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Settings of the fusion</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Ready-made combinations of HDR method and smoothing</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing of the weight maps</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>How the black and white points of the HDR image are set</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Weight the black and white points by the exposures</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts caused by moving objects</translation>
    </message>
    <message>
        <source>Tooltip DeGhost Optmize Button</source>
        <translation>Find the best deghosting settings automatically</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detects moving objects locally with median threshold bitmaps; choose the kind of motion below.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of motion</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Treats the left and right edges as one seam, for 360° panoramas.</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Reset the deghosting gradient</translation>
    </message>
    <message>
        <source>DeGhost Gradient ComboBox</source>
        <translation>Area where deghosting applies</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Deghosting strength across the image</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swap near and far in the depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Save the depth map as an image file</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Dynamic range of the HDR image</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamic range of the HDR image in EV</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Keep a high contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Balanced compression of the dynamic range</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compress the dynamic range strongly</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Save the current settings as a fusion profile</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Delete the chosen fusion profile</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>32-bit HDR: the standard merge</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>64-bit ultra HDR: higher precision for extreme contrast</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR Lightprotect</source>
        <translation>64-bit ultra HDR that also protects the highlights</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Fuse in three passes</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Fuse in five passes</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Fuse in seven passes</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Razor-sharp fusion for still subjects</translation>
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
        <translation>Strength of the deghosting</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the deghosting edges</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Size of the deghosting gradient</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Lowest strength of the deghosting gradient</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Smoothing of the depth map</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Shrinks the near areas of the depth map</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression of the HDR dynamic range</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Deghost the bottom of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Deghost the top of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Deghost the left of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Deghost the right of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Deghost the centre of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Deghost the edges of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Deghost the whole image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Custom deghosting area</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch on automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Do you really want to discard the current weights and switch on automatic ghost removal?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch off automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Do you really want to discard the current weights and switch off ghost removal?</translation>
    </message>
    <message>
        <source>Automatische Geisterbild-Optimierung</source>
        <translation>Automatic ghost removal optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>It is recommended to optimise the ghost removal in preview mode. Switch preview mode on for the optimisation?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Profilme benennen</source>
        <translation>Name profile</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Enter a profile name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Keine Profile aktiv</source>
        <translation>No profile active</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>No profile is chosen to delete.</translation>
    </message>
    <message>
        <source>Löschen eines Profiles</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Do you want to delete the profile &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht gelöscht werden.</source>
        <translation>The profile &apos;%1&apos; could not be deleted.</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>Profil existiert bereits</source>
        <translation>profile exists already</translation>
    </message>
    <message>
        <source>Kopieren fehlgeschlagen</source>
        <translation>copy failed</translation>
    </message>
    <message>
        <source>Importierte Profile</source>
        <translation>Imported profiles</translation>
    </message>
    <message>
        <source>Nicht importierte Profile</source>
        <translation>Profiles not imported</translation>
    </message>
    <message>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Fusion profile import</translation>
    </message>
    <message>
        <source>Profile importieren</source>
        <translation>Import profiles</translation>
    </message>
    <message>
        <source>Keine Profil aktiv</source>
        <translation>No profile active</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>No profile is chosen to export.</translation>
    </message>
    <message>
        <source>MyProfile</source>
        <translation>MyProfile</translation>
    </message>
    <message>
        <source>FusionProfile exportieren</source>
        <translation>Export fusion profile</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: full-size mode only</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamic range optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>It is recommended to optimise the HDR dynamic range in preview mode. Switch preview mode on for the optimisation?</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finishes the work and sends the result back to Lightroom.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finishes the work and sends the result back to Photoshop.</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finishes the work and sends the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Closes the program without sending a result back to the host application.</translation>
    </message>
    <message>
        <source>„%1“ braucht eine Modelldatei; „%2“ wird stattdessen verwendet.</source>
        <translation>“%1” needs a model file; “%2” is used instead.</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Size of the area each pixel is compared with</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduces halos along high-contrast edges</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Reduces noise in the HDR image</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Tunes the merge for night or day shots</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smoothing of the weight maps</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Ausgewogen (AI)</source>
        <translation>Balanced (AI)</translation>
    </message>
    <message>
        <source>Weich (AI)</source>
        <translation>Soft (AI)</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Luminance distance</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Colour mix</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Luminance entropy</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminance RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Linear luminance</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>Logarithmic luminance</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>Quadratic luminance</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>Absolute distance</translation>
    </message>
    <message>
        <source>Luminanz-Schärfe</source>
        <translation>Luminance sharpness</translation>
    </message>
    <message>
        <source>Farb-Schärfe</source>
        <translation>Colour sharpness</translation>
    </message>
    <message>
        <source>Dia-Scan</source>
        <translation>Slide scan</translation>
    </message>
    <message>
        <source>Dia-Scan Intensiv</source>
        <translation>Slide scan intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Averages all exposures evenly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDR01</source>
        <translation>Balanced merge that weighs each pixel by learned criteria.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDR02</source>
        <translation>Soft merge that weighs each pixel by learned criteria.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Prefers the exposure with the most information around each pixel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Prefers pixels close to mid-grey luminance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Weighs each colour channel on its own.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Combines luminance and local information.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Weighs by luminance and colour channels together.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Weighs linearly by luminance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRloglinear</source>
        <translation>Weighs by logarithmic luminance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRquadriclinear</source>
        <translation>Weighs by quadratic luminance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRsatlig</source>
        <translation>Prefers well-saturated pixels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRabsdist</source>
        <translation>Weighs by the absolute distance from mid-grey.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRdetail</source>
        <translation>Prefers the sharpest luminance detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRrgbdetail</source>
        <translation>Prefers the sharpest colour detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgbabsdist</source>
        <translation>Natural look, like a scanned slide.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRmaxentropy</source>
        <translation>Strong look, like a scanned slide with more local contrast.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always ask for confirmation</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tool tips</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>Reset HDR methods</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Reset grain engine to defaults</translation>
    </message>
    <message>
        <source>VirtualDetail auf Standardwerte zurücksetzen</source>
        <translation>Reset VirtualDetail to defaults</translation>
    </message>
    <message>
        <source>Automatische Belichtungsreihe erzeugen</source>
        <translation>Create exposure series automatically</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Minimum free disk space</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>After half a second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>After one second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>AutoSeries: -1 EV .. 1 EV, 3 Bilder</source>
        <translation>-1 EV to +1 EV, 3 images</translation>
    </message>
    <message>
        <source>AutoSeries: -2 EV .. 2 EV, 5 Bilder</source>
        <translation>-2 EV to +2 EV, 5 images</translation>
    </message>
    <message>
        <source>AutoSeries: -3 EV .. 3 EV, 7 Bilder</source>
        <translation>-3 EV to +3 EV, 7 images</translation>
    </message>
    <message>
        <source>AutoSeries: -4 EV .. 4 EV, 9 Bilder</source>
        <translation>-4 EV to +4 EV, 9 images</translation>
    </message>
    <message>
        <source>AutoSeries: -5 EV .. 5 EV, 11 Bilder</source>
        <translation>-5 EV to +5 EV, 11 images</translation>
    </message>
    <message>
        <source>AutoSeries: -6 EV .. 6 EV, 13 Bilder</source>
        <translation>-6 EV to +6 EV, 13 images</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image shown:</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>Uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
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
        <translation>Fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Verlustfreies Webp</source>
        <translation>Lossless WebP</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Recompute at full resolution without asking when saving in preview mode</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Show crop window when saving</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary view</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which view follows the loading of a series: the HDR image or tone mapping and post-processing.</translation>
    </message>
    <message>
        <source>HDR-Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>tooltip HDR-Algorithmen</source>
        <translation>A new project resets the HDR merge settings to their defaults.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>Switch on the optimization assistant at program start</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>All optimization steps are switched on when the program starts.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>A new project resets the grain engine to its defaults.</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <translation>A new project resets VirtualDetail to its defaults.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Ask before destructive or lengthy actions.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Show information boxes that can be skipped.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Takes an undo point before the RAW module opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Takes an undo point before weight-map painting starts or ends.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Automatic undo point before the sensor defect correction</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Takes an undo point before the sensor defect correction opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Takes an undo point before the selective painter opens.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>Automatic undo point before the color module</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Takes an undo point before the color module opens.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Shows the image preparation for images handed over by other programs.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Saving images</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Checked: a result shown in preview mode is recomputed at full resolution before saving, without a question. Unchecked: you are asked.</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Shows the crop window before the result is saved.</translation>
    </message>
    <message>
        <source>Point of Interest</source>
        <translation>Point of interest</translation>
    </message>
    <message>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>Switch to full resolution when activated</translation>
    </message>
    <message>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Switching on the point of interest in preview mode recomputes at full resolution.</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Image browser / batch processing</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Start the image browser with the folder used last</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>The image browser opens the series folder of the options or the folder used last.</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Switch on &apos;Include sub-folders&apos; in the image browser / batch processing</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>The batch window starts with sub-folders included.</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Video settings</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Reset the video settings with a new video</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>A new video resets the video settings.</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Reduced video timeline</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Shows a reduced video timeline.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Affects every filter: higher values give better results but take longer.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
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
        <translation>Size of the filter kernels: higher values use larger kernels.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the filter kernels, from a star to a square.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>How densely the filter kernels are sampled.</translation>
    </message>
    <message>
        <source>HDR aus einem Bild Optionen</source>
        <translation>HDR from one image</translation>
    </message>
    <message>
        <source>Synthetische Bilder erzeugen</source>
        <translation>Create synthetic images</translation>
    </message>
    <message>
        <source>Tooltip hdrsingleSyntheticCheckBox</source>
        <translation>A single image is processed as it is.</translation>
    </message>
    <message>
        <source>Tooltip hdrsingleCreateSeriesCheckBox</source>
        <translation>A single image becomes an automatic exposure series.</translation>
    </message>
    <message>
        <source>Dynamikumfang</source>
        <translation>Dynamic range</translation>
    </message>
    <message>
        <source>Tooltip hdrsingleCreateSeriesComboBox</source>
        <translation>Number of images and range of the automatic series.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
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
        <translation>How often the weight maps of the merge are smoothed.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Exponent of the exposure latitude optimization.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Use SCA (Smart Colorspace Adaption)</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>The luminance weights are estimated from each image.</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (longer calculation)</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Estimates the luminance per pixel.</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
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
        <translation>Weights of a standard for red, green and blue.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Weight of red in the luminance.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Weight of green in the luminance.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Weight of blue in the luminance.</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation>Range protection and masks</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode:</translation>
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
        <translation>Mask mode.</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format of the image handed to the external program.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>The exported image is written beside the source images.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Enter a prefix</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Enter a suffix</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>When the file exists, the date and time are added to its name.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Path of the external program.</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Quality of JPEG files.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Writes optimized Huffman tables.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Writes progressive JPEG files.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression of TIFF files.</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression of PNG files.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Writes interlaced PNG files.</translation>
    </message>
    <message>
        <source>Webp</source>
        <translation>Webp</translation>
    </message>
    <message>
        <source>Tooltip webp qualitaet</source>
        <translation>Quality of WebP files.</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <translation>Writes lossless WebP files; the quality does not apply.</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>File formats</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatics</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings of this page to their defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard the changes that were not applied</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply the settings</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language takes effect after a restart of the program.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching off the confirmations is dangerous.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>The program cannot be its own external program; the path was removed.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;h3&gt;Program&lt;/h3&gt;&lt;p&gt;Default folders of the file dialogs, the display language and GPU use.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tooltips, status bar, progress:&lt;/b&gt; what the interface shows while you work.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;&lt;b&gt;Gamma:&lt;/b&gt; the gamma of the HDR display and of floating-point images.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Projects:&lt;/b&gt; compression of project data and use of all processor cores.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo:&lt;/b&gt; how many undo levels are kept and how much disk space stays free.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Preview size:&lt;/b&gt; the size at which previews are computed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Calculation&lt;/h3&gt;&lt;p&gt;Quality and shape of the filter kernels, the sample rate, single images, the HDR merge and the luminance weights.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;File formats&lt;/h3&gt;&lt;p&gt;Encoder settings of JPEG, TIFF, PNG and WebP results.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatics&lt;/h3&gt;&lt;p&gt;What the program does on its own: first view, resets, confirmations, undo points and saving.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>PATH_ORVALO</source>
        <translation>Start folder for project files.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Start folder for exposure series.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Start folder for single images.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Start folder for result images.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Start folder for presets.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma of the HDR display.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used only with floating-point image formats.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image view</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>The image view applies the HDR gamma.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Switch OpenCL on or off</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Switch tooltips on or off</translation>
    </message>
    <message>
        <source>Groupbox StatusBar</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Statusleiste anzeigen</source>
        <translation>Show the status bar</translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When progress windows appear.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression of project data: higher levels give smaller files and take longer.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>Use all processor cores</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Project data is compressed and written in parallel.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo levels in projects</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Saved projects also hold their undo levels.</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Maximum undo levels</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>How many undo levels are kept.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Disk space that undo points always leave free.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixel</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>The preview size follows the image view, one image pixel per screen pixel.</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>The preview size follows the image view at half resolution.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the previews in megapixels.</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>The shape of the filter kernels: it grows with the calculation quality, and the superquadric setting makes it rounder or squarer.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>The exposure curve with which the exposures are weighted when they are merged.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>A color wheel as a reference for the luminance weights.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>The color wheel converted to gray with the chosen weights: this is how bright or dark these colors become in the luminance.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename this external program</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>The plug-in uses this program; its name cannot be changed.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Pfade exportieren</source>
        <translation>Export paths</translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <translation>Saves the paths and names of all twelve external programs in a .pth file.</translation>
    </message>
    <message>
        <source>Pfade importieren</source>
        <translation>Import paths</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <translation>Reads the paths and names of the external programs from a .pth file. They take effect after Apply or OK.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename export entry</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen speichern</source>
        <translation>Save path settings</translation>
    </message>
    <message>
        <source>My Path Export Filename</source>
        <translation>My program paths.pth</translation>
    </message>
    <message>
        <source>Die Pfad-Einstellungen konnten nicht gespeichert werden.</source>
        <translation>The path settings could not be saved.</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen importieren</source>
        <translation>Import path settings</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Returns to the start view: looking at the horizon in the middle of the image, normal zoom, tour stopped.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Reverses the vertical drag direction. The setting is kept for your next sessions.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Reverses the horizontal drag direction. The setting is kept for your next sessions.</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Lets the view turn by itself through the panorama. Dragging or zooming ends the tour.</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Closes the panorama viewer.</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Eyedropper</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick the position in the image: every click into the image sets it, any other input ends the pick</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Overexpand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Steadily rising</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Cut extremes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect lights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect lights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copies the curve to the curve clipboard</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Pastes the curve from the curve clipboard</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Mirrors the curve horizontally</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Mirrors the curve vertically</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Saves the curve to a curve file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Loads the curve from a curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>Die Kurvendatei konnte nicht geschrieben werden.</source>
        <translation>The curve file could not be written.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Kurvendatei.</source>
        <translation>The file is not a readable curve file.</translation>
    </message>
    <message>
        <source>Einige Werte der Kurvendatei waren ungültig und wurden angepasst.</source>
        <translation>Some values of the curve file were invalid and have been adjusted.</translation>
    </message>
    <message>
        <source>Farbe übernommen: R %1, G %2, B %3</source>
        <translation>Color taken: R %1, G %2, B %3</translation>
    </message>
    <message>
        <source>Position übernommen: X %1 %, Y %2 % (weitere Klicks setzen sie neu)</source>
        <translation>Position taken: X %1 %, Y %2 % (further clicks set it again)</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Show all categories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Enhance filters</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Color filters</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>m_pFilterAIAct</source>
        <translation>AI filters</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Only panorama-capable filters</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all categories</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Choose how the filter is blended with the image below</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Strength of the layer effect in percent</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose a texture</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Show the change in real time while dragging</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>No parameters available</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalise</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Bake the chosen filters into the image</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Show all filter parameters</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Turn all on</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Turn all off</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Search the filters by name</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Show the radar window with the image overview</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Magnifier: the spot under the mouse at 1:1, the HDR image on the left and the result on the right. A click switches the layout; the magnifier key locks it</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>HDR fusion profiles</translation>
    </message>
    <message>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Browse the fusion profiles</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Fusion profile for the merge</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show or hide the radius</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Turn on all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Turn on all up to the selected filter</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Turn on only the selected filter</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Turn off all chosen filters</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback is only available in preview mode.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Remove filter</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Remove the filter &quot;%1&quot; from the list?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all filters</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all filters from the list?</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Edit the area the filter works on</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the area</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the copied area</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choose a ready-made area</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Clear the area: the filter works on the whole image</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>AI Filter</source>
        <translation>AI filters</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Choose profile</translation>
    </message>
    <message>
        <source>Keine Profile vorhanden</source>
        <translation>No profiles</translation>
    </message>
    <message>
        <source>Es sind keine Profile für die Anzeige vorhanden.</source>
        <translation>There are no profiles to show.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Make the current result the new source images of the series</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferFusion Button</source>
        <translation>Open the selective painter with the merge result to paint in</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferImage Button</source>
        <translation>Open the selective painter with an image to paint in</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter TransferMask Button</source>
        <translation>Open the selective painter with a mask</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Difference add</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Cross-fade</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Color dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Color burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand color</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress color</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratic division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Shadows/midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Midtones/highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten schuetzen</source>
        <translation>Protect deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Schatten schuetzen</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>Blendmode Mitteltoene schuetzen</source>
        <translation>Protect midtones</translation>
    </message>
    <message>
        <source>Blendmode Lichter schuetzen</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter schuetzen</source>
        <translation>Protect bright highlights</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Grayscale dominates</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colors dominate</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode Rot-Blau Differenz tauschen</source>
        <translation>Swap red-blue difference</translation>
    </message>
    <message>
        <source>Blendmode Rot-Gruen Differenz tauschen</source>
        <translation>Swap red-green difference</translation>
    </message>
    <message>
        <source>Blendmode Gruen-Blau Differenz tauschen</source>
        <translation>Swap green-blue difference</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV hue</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV color</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometric</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimum color</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximum color</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL color</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometric</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimum color</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximum color</translation>
    </message>
    <message>
        <source>Blendmode Ruvazodgrau erhalten</source>
        <translation>Keep neutral gray</translation>
    </message>
    <message>
        <source>Blendmode Luminanzdifferenz begrenzen</source>
        <translation>Limit luminance difference</translation>
    </message>
    <message>
        <source>Blendmode Sättigungsdifferenz begrenzen</source>
        <translation>Limit saturation difference</translation>
    </message>
    <message>
        <source>Blendmode RGB Differenz begrenzen</source>
        <translation>Limit RGB difference</translation>
    </message>
    <message>
        <source>Blendmode Rot Differenz begrenzen</source>
        <translation>Limit red difference</translation>
    </message>
    <message>
        <source>Blendmode Grün Differenz begrenzen</source>
        <translation>Limit green difference</translation>
    </message>
    <message>
        <source>Blendmode Blau Differenz begrenzen</source>
        <translation>Limit blue difference</translation>
    </message>
    <message>
        <source>Blendmode Warme Töne schützen</source>
        <translation>Protect warm tones</translation>
    </message>
    <message>
        <source>Blendmode Nur warme Töne</source>
        <translation>Warm tones only</translation>
    </message>
    <message>
        <source>Blendmode Kühle Töne schützen</source>
        <translation>Protect cool tones</translation>
    </message>
    <message>
        <source>Blendmode Nur Kühle Töne</source>
        <translation>Cool tones only</translation>
    </message>
    <message>
        <source>Blendmode Organisches Grün schützen</source>
        <translation>Protect organic green</translation>
    </message>
    <message>
        <source>Blendmode Nur Organisches Grün</source>
        <translation>Organic green only</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Show tone-mapping operators of every importance</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 3 (AI) aktivieren</source>
        <translation>Show the recommended (AI) tone-mapping operators</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Show tone-mapping operators of importance 1</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Show tone-mapping operators of importance 2</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Show filters of every importance</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Show filters of importance 1</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Show filters of importance 2</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Show filters of importance 3</translation>
    </message>
    <message>
        <source>Panoramafilter</source>
        <translation>Panorama filters</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>The tone-mapping operators: double-click one to add it to the chosen filters</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>The post-processing filters: double-click one to add it to the chosen filters; the list&apos;s context menu filters by category</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The chosen filters, applied from top to bottom: tick, drag or use the context menu</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the image as a 360° panorama whose left and right edges meet</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Use as original</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimization assistant</translation>
    </message>
    <message>
        <source>Focus-Peaking Title</source>
        <translation>Focus peaking</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Button</source>
        <translation>Marks the sharp edges of the result in blue</translation>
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
        <translation>The contrast from which an edge is marked</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>tooltip HDR Algorithmen</source>
        <translation>Fusion, scene and algorithm of the HDR merge; a change merges again and reruns the finishing</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>The algorithm that merges the bracket into the HDR image</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Removes scratches and sensor dust by retouching</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the window for retouching scratches and sensor dust</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Retouching in the result on/off</translation>
    </message>
    <message>
        <source>ColorModule Title</source>
        <translation>Color module</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Replaces chosen colors of the image</translation>
    </message>
    <message>
        <source>ColorModule öffnen</source>
        <translation>Open color module</translation>
    </message>
    <message>
        <source>tooltip ColorModule Öffnen</source>
        <translation>Opens the color module</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Color module in the result on/off</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Adjusts areas of the image through painted masks</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Apply local adjustments before film type and grain instead of after them</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Opens the local adjustments window</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Local adjustments in the result on/off</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Compare view</translation>
    </message>
    <message>
        <source>Point of Interest</source>
        <translation>Point of interest</translation>
    </message>
    <message>
        <source>tooltip Point of Interest</source>
        <translation>Focuses the interactive computation on one spot of the image</translation>
    </message>
    <message>
        <source>Tooltip POIResetButton</source>
        <translation>Reset the point of interest</translation>
    </message>
    <message>
        <source>Point of Interest aktivieren</source>
        <translation>Activate point of interest</translation>
    </message>
    <message>
        <source>tooltip Point of Interest aktivieren</source>
        <translation>Switches the point of interest on or off and centers the preview on it</translation>
    </message>
    <message>
        <source>Tooltip POIOnSaveRemove Button</source>
        <translation>Switch the point of interest off while saving</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip POISize Slider</source>
        <translation>Size of the area around the point of interest</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip POI Position</source>
        <translation>Where the point of interest lies in the image</translation>
    </message>
    <message>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Shows the result of every scene to choose from</translation>
    </message>
    <message>
        <source>Tooltip HDR-Algorithmen Browser Button</source>
        <translation>Shows the result of every HDR algorithm to choose from</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and hand the result back to Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and hand the result back to Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and hand the result back to Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Quit without handing a result back</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Radar</source>
        <translation>Show the magnifier</translation>
    </message>
    <message>
        <source>tooltip PPToolbar PointOfInterest</source>
        <translation>Show the point of interest</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperSampling</source>
        <translation>Show supersampling</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRProfile</source>
        <translation>Show the HDR fusion profiles</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRAlgorithm</source>
        <translation>Show the HDR algorithms</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <translation>Show super resolution</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ExpertInfo</source>
        <translation>Show the information assistant</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SCA</source>
        <translation>Show the smart color space</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Denoise</source>
        <translation>Show denoising</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Tonemappinglist</source>
        <translation>Show the tone-mapping list</translation>
    </message>
    <message>
        <source>tooltip PPToolbar GreyConversion</source>
        <translation>Show the black and white conversion</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Filmtypes</source>
        <translation>Show the film types</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MultipleTonemapping</source>
        <translation>Show multiple tone mapping</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Structure</source>
        <translation>Show structure</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Documents</source>
        <translation>Show documents</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Emotion</source>
        <translation>Show emotions</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Weather</source>
        <translation>Show weather</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Underwater</source>
        <translation>Show underwater</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Sharpen</source>
        <translation>Show sharpening</translation>
    </message>
    <message>
        <source>tooltip PPToolbar XColor</source>
        <translation>Show X Color</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Optimizer</source>
        <translation>Show the optimization assistant</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorTones</source>
        <translation>Show color toning</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <translation>Show virtual detail</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Grain</source>
        <translation>Show film grain</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SelectivePainter</source>
        <translation>Show local adjustments</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <translation>Show the color module</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <translation>Show LUT</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <translation>Show neural networks</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <translation>Show scratches/sensor dust</translation>
    </message>
    <message>
        <source>tooltip PPToolbar FocusPeaking</source>
        <translation>Show focus peaking</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MeasureModule</source>
        <translation>Show the measure module</translation>
    </message>
    <message>
        <source>tooltip PPToolbar WebAnim</source>
        <translation>Show the web animation</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VRML</source>
        <translation>Show VRML</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectList</source>
        <translation>Show the post-processing filters</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <translation>Show the chosen filters</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <translation>Show the filter parameters</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <translation>Show all areas</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <translation>Hide all areas</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Smart color space (SCA)</translation>
    </message>
    <message>
        <source>kein Fotofilm</source>
        <translation>No film type</translation>
    </message>
    <message>
        <source>Virtual Detail</source>
        <translation>Virtual detail</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>GrainQuality 1 - körnig</source>
        <translation>Quality 1 - coarse</translation>
    </message>
    <message>
        <source>GrainQuality 2 - ausgewogen</source>
        <translation>Quality 2 - balanced</translation>
    </message>
    <message>
        <source>GrainQuality 3 - fein</source>
        <translation>Quality 3 - fine</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Go to the color filter area in finish mode</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Color filter on</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Switch color filter off</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Go to the film type area in finish mode</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film type on</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Switch film type off</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Go to the optimization assistant area in finish mode</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimization assistant on</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Switch optimization assistant off</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Go to the X Color area in finish mode</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color on</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Switch X Color off</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Go to the color toning area in finish mode</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Color toning on</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Switch color toning off</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Button</source>
        <translation>Go to the virtual detail area in finish mode</translation>
    </message>
    <message>
        <source>Virtual Detail aktiv</source>
        <translation>Virtual detail on</translation>
    </message>
    <message>
        <source>tooltip InfoArea VirtualDetail Clear Button</source>
        <translation>Switch virtual detail off</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Go to the natural grain area in finish mode</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natural grain on</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Switch natural grain off</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Go to the fractal grain area in finish mode</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fractal grain on</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Switch fractal grain off</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Button</source>
        <translation>Go to the focus peaking area in finish mode</translation>
    </message>
    <message>
        <source>Focus-Peaking aktiv</source>
        <translation>Focus peaking on</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Clear Button</source>
        <translation>Switch focus peaking off</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Information assistant</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Shows which special finishing functions are switched on</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>no special functions on</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;p&gt;&lt;b&gt;Post-processing&lt;/b&gt;: in expert mode you build the operators of the image, in finish mode you work with the assistants and modules.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;In real-time mode every change is computed at once.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>&lt;p&gt;Panorama mode treats the left and right edge of the image as one seam.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>RAW development works on the source files before the series is merged.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Local adjustments act through painted masks on chosen parts of the finished result only.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>The scratch and sensor correction covers flaws in the result with clone stamps taken from other parts of the image.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all shapes from the clipboard?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all shapes of this effect?</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Shows the exposure series and the result as an animation on a web page</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Heading of the animation</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>The photographer&apos;s name, shown beside the title</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Quality of the animation&apos;s JPEG images</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Chooses a folder and saves the web page with its images in it</translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Protect skin tones slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Protect skin tones</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Protect skin tones intensively</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Protect blue sky slightly</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Protect blue sky</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Protect blue sky intensively</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Protect smooth areas slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Protect smooth areas</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Protect smooth areas strongly</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Protect details slightly</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Protect details</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Protect details strongly</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Protect midtones</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Protect lights</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Protect shadows + lights</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Protect organic green slightly</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Protect organic green</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Protect organic green intensively</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>Allow only skin tones</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>Allow only blue sky</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>Allow only organic green</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Protect colors slightly</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Protect colors</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Protect colors intensively</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Protect gray tones slightly</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Protect gray tones</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Protect gray tones intensively</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Protect center slightly</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Protect center</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Protect center intensively</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Protect borders slightly</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Protect borders</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Protect borders intensively</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Protect top edge slightly</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Protect top edge</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Protect top edge intensively</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Protect bottom edge slightly</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Protect bottom edge</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Protect bottom edge intensively</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Protect left edge slightly</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Protect left edge</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Protect left edge intensively</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Protect right edge slightly</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Protect right edge</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Protect right edge intensively</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Protect smooth areas + skin tones slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Protect smooth areas + skin tones</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Protect smooth areas + skin tones strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Protect smooth areas + organic green slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Protect smooth areas + organic green</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Protect smooth areas + organic green strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Protect smooth areas + center slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Protect smooth areas + center</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Protect smooth areas + center strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Protect smooth areas + borders slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Protect smooth areas + borders</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Protect smooth areas + borders strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Protect smooth areas + sky blue slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Protect smooth areas + sky blue</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Protect smooth areas + sky blue strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Protect smooth areas + shadows slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Protect smooth areas + shadows</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Protect smooth areas + shadows strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Protect smooth areas + lights slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Protect smooth areas + lights</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Protect smooth areas + lights strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Protect skin tones + sky blue slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Protect skin tones + sky blue</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Protect skin tones + sky blue strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Protect skin tones + organic green slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Protect skin tones + organic green</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Protect skin tones + organic green strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Protect skin tones + center slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Protect skin tones + center</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Protect skin tones + center strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Protect skin tones + borders slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Protect skin tones + borders</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Protect skin tones + borders strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Protect skin tones + shadows slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Protect skin tones + shadows</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Protect skin tones + shadows strongly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Protect skin tones + lights slightly</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Protect skin tones + lights</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Protect skin tones + lights strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Protect sky blue + organic green slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Protect sky blue + organic green</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Protect sky blue + organic green strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Protect sky blue + shadows slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Protect sky blue + shadows</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Protect sky blue + shadows strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Protect sky blue + lights slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Protect sky blue + lights</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Protect sky blue + lights strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Protect sky blue + details slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Protect sky blue + details</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Protect sky blue + details strongly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Protect sky blue + top slightly</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Protect sky blue + top</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Protect sky blue + top strongly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Protect smooth areas minimally</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Protect smooth areas intensively</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>25% smooth areas, minimal</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>50% smooth areas, minimal</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>75% smooth areas, minimal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Protect smooth areas + details slightly</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Protect smooth areas + details</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Protect smooth areas + details strongly</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten schützen</source>
        <translation>Protect deep shadows</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter schützen</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten zulassen</source>
        <translation>Allow deep shadows</translation>
    </message>
    <message>
        <source>ShProt: Schatten zulassen</source>
        <translation>Allow shadows</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne zulassen</source>
        <translation>Allow midtones</translation>
    </message>
    <message>
        <source>ShProt: Lichter zulassen</source>
        <translation>Allow lights</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter zulassen</source>
        <translation>Allow highlights</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Optimal noise reduction</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Reduces noise as strongly as the analysis recommends.</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Shifts the noise reduction away from its optimum (the light line).</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Optimal tonal value</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Sets the tonal value to the analyzed optimum.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Shifts the tonal value away from its optimum: darker or brighter.</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Brings the clarity of the details to its optimum.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Shifts the clarity away from its optimum.</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Optimal color dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Sets the color dynamics to their optimum.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Shifts the color dynamics away from their optimum.</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Sharpens the picture as strongly as the analysis recommends.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Shifts the sharpness away from its optimum.</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimization type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimization type: natural cool</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimization type: natural warm</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimization type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimization type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimization type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimization type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimization type: muted colors</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimization type: colorful</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimization type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimization type: low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimization type: low key colorful</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>The optimizer assistant analyzes the image at every calculation and applies the optimum value in every step that is switched on. The sliders shift it to your taste; when you save a result, the program remembers your shifts as a trend for the next pictures.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Shows every optimization type as a preview to choose from.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>The optimization type decides how the steps tune the picture: natural, brilliant, high key and more.</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Deletes every learned trend and returns the sliders to their optimum values and the opacity to 100 %.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switches all five optimization steps on; each starts from its learned trend.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switches every optimization step off.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of the optimization over the picture.</translation>
    </message>
    <message>
        <source>Optimizer: Bereiche schützen</source>
        <translation>Optimizer: protect areas</translation>
    </message>
    <message>
        <source>Tooltip OptimizeProtect Combobox</source>
        <translation>Areas the optimization leaves out.</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Should all learned trends be deleted?</translation>
    </message>
    <message>
        <source>tooltip Focus-Peaking Area</source>
        <translation>Focus peaking: marks the sharp areas of the image so that you can judge the focus.</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking Reset</source>
        <translation>Switch focus peaking off and reset the sharpness limit</translation>
    </message>
    <message>
        <source>Focus Peaking</source>
        <translation>Focus peaking</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking TransferMask</source>
        <translation>Hand the full-size sharpness mask to the selective painter as a mask</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking SaveMask</source>
        <translation>Save the full-size sharpness mask as an image file</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Sharpness limit</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Histogramm Label</source>
        <translation>Distribution of the edge sharpness in the image; the part above the sharpness limit is marked</translation>
    </message>
    <message>
        <source>Focus-Peaking Maske</source>
        <translation>Focus peaking mask</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild vorhanden.</source>
        <translation>There is no result image.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain in the whole image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain in the highlights only</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain in the shadows only</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain in the highlights and shadows, not in the midtones</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Film grain: simulates the grain of analog film (natural) or a fractal grain and lays it over the finished image.</translation>
    </message>
    <message>
        <source>Tooltip GrainQuality ComboBox</source>
        <translation>Grain quality: how many grain layers are laid over each other (coarse = one, fine = three).</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace RGB</source>
        <translation>The grain is added in all three color channels (RGB): colored grain.</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSV</source>
        <translation>The grain is added to the value in the HSV color space: the colors are kept.</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSL</source>
        <translation>The grain is added to the lightness in the HSL color space: the colors are kept.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Reset natural film grain to its defaults</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natural film grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Natural film grain on/off: the grain of analog film with ISO value, grain size, grain shape and tonal range.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Roll a new random distribution of the grain</translation>
    </message>
    <message>
        <source>Tooltip GrainAnalogProtect Combobox</source>
        <translation>Protect areas of the image from the natural film grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Shape of the film grains</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>ISO value of the film: the higher, the stronger the grain</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Size of the film grains</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Reset fractal film grain to its defaults</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal film grain</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Fractal film grain on/off: an irregular grain made of fractal noise.</translation>
    </message>
    <message>
        <source>Tooltip GrainFraktalProtect Combobox</source>
        <translation>Protect areas of the image from the fractal film grain</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>ISO value of the fractal grain: the higher, the stronger the grain</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Quality of the fractal grain: the higher, the finer the structure</translation>
    </message>
    <message>
        <source>VD Type01 Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>VD Type02 Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>VD Type03 Technic</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>VD Type04 Animal</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>VD Type05 Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>VD Type06 Flower</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>VD Type07 Mountain</source>
        <translation>Mountains</translation>
    </message>
    <message>
        <source>VD Type08 Dokument</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>VD Preset: Benutzer</source>
        <translation>Own setting</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Gering</source>
        <translation>Landscape - low</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Stark</source>
        <translation>Landscape - strong</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Intensiv</source>
        <translation>Landscape - intense</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Berge</source>
        <translation>Landscape - mountains</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Blumen</source>
        <translation>Landscape - flowers</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Tropisch</source>
        <translation>Landscape - tropical</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Gering</source>
        <translation>Architecture - low</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Stark</source>
        <translation>Architecture - strong</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Intensiv</source>
        <translation>Architecture - intense</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Beton</source>
        <translation>Architecture - mostly concrete</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Holz</source>
        <translation>Architecture - mostly wood</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Gering</source>
        <translation>Portrait - low</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Stark</source>
        <translation>Portrait - strong</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Intensiv</source>
        <translation>Portrait - intense</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Haustiere</source>
        <translation>Portrait - pets</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Wildtiere</source>
        <translation>Portrait - wildlife</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Gering</source>
        <translation>Technology - low</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Stark</source>
        <translation>Technology - strong</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Intensiv</source>
        <translation>Technology - intense</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Gering</source>
        <translation>Documents - low</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Stark</source>
        <translation>Documents - strong</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Intensiv</source>
        <translation>Documents - intense</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - vergilbtes Papier</source>
        <translation>Documents - yellowed paper</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - altes Dokument</source>
        <translation>Documents - old document</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Strength Slider</source>
        <translation>Strength of the added structure</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Grey Slider</source>
        <translation>Structure in gray, weakly saturated areas</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Red Slider</source>
        <translation>Structure in red areas</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Yellow Slider</source>
        <translation>Structure in yellow areas</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Green Slider</source>
        <translation>Structure in green areas</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Cyan Slider</source>
        <translation>Structure in cyan areas</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Blue Slider</source>
        <translation>Structure in blue areas</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Purple Slider</source>
        <translation>Structure in purple areas</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Area</source>
        <translation>Virtual Detail: adds fine structure matching the subject to the finished image.</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail Reset</source>
        <translation>Reset Virtual Detail to its defaults</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail ComboBox</source>
        <translation>Virtual Detail presets: set the materials and sliders at once</translation>
    </message>
    <message>
        <source>Tooltip VD Material Button</source>
        <translation>Adds the structure of this material; several materials can be combined.</translation>
    </message>
    <message>
        <source>VD: Bereiche schützen</source>
        <translation>Protect areas</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetailProtect Combobox</source>
        <translation>Protect areas of the image from Virtual Detail</translation>
    </message>
    <message>
        <source>VD: Farbtone maskieren</source>
        <translation>Mask color tones</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Color tone 1: warm orange</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Color tone 2: strong blue</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Color tone 3: light yellow-green</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Color tone 4: cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Color tone 5: green</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Color tone 6: soft violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Color tone 7: gold</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Color tone 8: sepia</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>How strongly the color tone covers the picture.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>The saturation of the toning color.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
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
        <translation>The hue of the toning.</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Color tones</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tones the picture in one color: choose a preset and adjust hue, saturation and opacity.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Switches the color toning off.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Back to no film type.</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Computes the picture with every film type and shows the variants side by side to choose from.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Choose a film type: its film look is laid over the result.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>On: the film type is applied before the other filters, otherwise after them.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>On: the film type is applied after the other filters.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>How strongly the film type acts.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Graining</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>The strength of the film type&apos;s grain.</translation>
    </message>
    <message>
        <source>Kein Ergebnisbild</source>
        <translation>No result image</translation>
    </message>
    <message>
        <source>Für den Vergleich der Varianten wird ein berechnetes Ergebnisbild gebraucht. Bitte zuerst eine Belichtungsreihe laden und berechnen.</source>
        <translation>Comparing the variants needs a computed result image. Please load and compute an exposure series first.</translation>
    </message>
    <message>
        <source>Keine Filmtypen vorhanden</source>
        <translation>No film types available</translation>
    </message>
    <message>
        <source>Es sind keine Filmtypen für die Anzeige vorhanden.</source>
        <translation>There are no film types to show.</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimizations on?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimizer assistant&apos;s presets, the tone and clarity optimizations should be on. Do you want to switch these optimizations on?</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Reset the color filter: neutral conversion</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>White filter: neutral conversion</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter: dark sky, light skin, strong contrast</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter: darker sky, smooth skin</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter: slightly darker sky, natural look</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter: light foliage, darker skin</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter: light sky and water</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter: light sky, more haze</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter: light blossoms, dark foliage</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Color of the filter in front of the black-and-white conversion</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the color filter</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Daylight: the tone mapping once</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dusk: the tone mapping twice, softer and darker</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Night: the tone mapping three times, softer and darker still</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light mood</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Light mood of the tone mapping: each step repeats the tone mapping once more</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protects edges and fine detail from tone-mapping halos</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Image mean</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <source>Supersampling Konturenschutz</source>
        <translation>Supersampling with contour protection</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>How the brightness is taken from the color channels: fixed weights, weights from the image mean, or for every pixel</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Kind of smart color space; supersampling works per pixel and takes longer</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Shows the color-space map instead of the result on/off</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Choose the kind of scene; for each kind four sliders weight how strongly the structure of its image regions is treated. The values apply to every preset.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Shows the detected regions instead of the result on/off</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>All four strengths to 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>All four strengths to 100 %</translation>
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
        <translation>Strength of the structure treatment in this image region</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smoothing of the detected regions</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure treatment</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landscape: organic matter, blue sky, clouds and fog, other regions</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town: sky, wood and stone, concrete and clouds, other regions</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach: sand, water and sky, clouds and spray, other regions</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers: sky, blossoms, organic matter, other regions</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest: green leaves, autumn leaves, sky and clouds, other regions</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert: sand and stone, organic matter, sky and clouds, other regions</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stone</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains: snow and clouds, blue sky, organic matter, other regions</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Sharpness: regions of high, medium and low sharpness</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Brightness: highlights, midtones and shadows</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Color: regions of strong, normal and weak color</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong color</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal color</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak color</translation>
    </message>
    <message>
        <source>Als Video speichern</source>
        <translation>Save as video</translation>
    </message>
    <message>
        <source>tooltip Als Video speichern</source>
        <translation>Saves the images of the series and the result as a QuickTime movie under a name of your choice</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>First preset (A)</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second preset (B)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preview of the first preset</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preview of the second preset</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Preview of the combination: the operators of A followed by those of B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Save the combination as a new user preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Close without creating a preset</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combine presets&lt;/b&gt;&lt;br/&gt;Choose two presets. The new preset holds every operator of the first, followed by every operator of the second. &lt;i&gt;Combine&lt;/i&gt; saves it as a user preset under a name of your choice.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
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
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Set search tag</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Enter a search tag for this preset.</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Favourit</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found. Please reinstall the program.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Import/export</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Import presets from a file</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Export presets to a file</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Search the presets by name</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Show only presets with this search tag</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click a preset to apply it to the image</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Farbtreue</source>
        <translation>True colour</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Create a gallery of all presets applied to the image</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Open the preset browser</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combine two presets into a new one</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Clean</source>
        <translation>Photo style Clean: clear, natural tones with open shadows</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Deep</source>
        <translation>Photo style Deep: strong contrast and rich, deep colours</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Fine</source>
        <translation>Photo style Fine: fine detail with balanced contrast</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Grunge</source>
        <translation>Photo style Grunge: hard textures and pronounced halos</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil Soft</source>
        <translation>Photo style Soft: soft transitions with a glowing aura</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 01</source>
        <translation>Your photo style 1</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 02</source>
        <translation>Your photo style 2</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 03</source>
        <translation>Your photo style 3</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 04</source>
        <translation>Your photo style 4</translation>
    </message>
    <message>
        <source>tooltip Foto-Stil User 05</source>
        <translation>Your photo style 5</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip Iterationen Slider</source>
        <translation>Number of passes of the tone mapping</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip Weichheit Slider</source>
        <translation>How soft the transitions of brightness become</translation>
    </message>
    <message>
        <source>Halos</source>
        <translation>Halos</translation>
    </message>
    <message>
        <source>tooltip Halos Slider</source>
        <translation>Strength of the halos along edges</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip Details Slider</source>
        <translation>Strengthens the detail</translation>
    </message>
    <message>
        <source>MicroDetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip MicroDetails Slider</source>
        <translation>Strengthens the finest detail</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Helligkeit Slider</source>
        <translation>Overall brightness of the result</translation>
    </message>
    <message>
        <source>Brillanz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>tooltip Brillanz Slider</source>
        <translation>Luminosity of the middle tones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip Schatten Slider</source>
        <translation>Lightens or darkens the shadows</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Lichter Slider</source>
        <translation>Lightens or darkens the highlights</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <source>tooltip Schatten Normalisieren Slider</source>
        <translation>Pulls the shadows towards a middle tone</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise highlights</translation>
    </message>
    <message>
        <source>tooltip Lichter Normalisieren Slider</source>
        <translation>Pulls the highlights towards a middle tone</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip Aura Slider</source>
        <translation>Soft glow around bright areas</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Colour dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Saturation and liveliness of the colours</translation>
    </message>
    <message>
        <source>Foto-Stile</source>
        <translation>Photo styles</translation>
    </message>
    <message>
        <source>TMStyle Show Values</source>
        <translation>Adjust style</translation>
    </message>
    <message>
        <source>TMStyle Ruvazod Values</source>
        <translation>Neutral values</translation>
    </message>
    <message>
        <source>Stil importieren</source>
        <translation>Import style</translation>
    </message>
    <message>
        <source>Stil exportieren</source>
        <translation>Export style</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>tooltip HDR-Stil modified</source>
        <translation>This style has been saved with your own values.</translation>
    </message>
    <message>
        <source>Foto-Stil speichern</source>
        <translation>Save photo style</translation>
    </message>
    <message>
        <source>Wollen Sie den aktuellen Foto-Stil mit den eingestellten Werten überschreiben?</source>
        <translation>Do you want to overwrite the current photo style with the values set?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Foto-Stil zurücksetzen</source>
        <translation>Reset photo style</translation>
    </message>
    <message>
        <source>Wollen Sie den Foto-Stil auf Standard werte zurücksetzen?</source>
        <translation>Do you want to reset the photo style to its factory values?</translation>
    </message>
    <message>
        <source>HDR-Stil exportieren</source>
        <translation>Export HDR style</translation>
    </message>
    <message>
        <source>MyHDRStyle</source>
        <translation>MyHDRStyle</translation>
    </message>
    <message>
        <source>HDR-Stil Import</source>
        <translation>HDR style import</translation>
    </message>
    <message>
        <source>HDR-Stil importieren</source>
        <translation>Import HDR style</translation>
    </message>
    <message>
        <source>Der HDR-Stil&lt;br/&gt;- %1&lt;br/&gt;wurde erfolgreich importiert.</source>
        <translation>The HDR style&lt;br/&gt;- %1&lt;br/&gt;was imported successfully.</translation>
    </message>
    <message>
        <source>Diese HDR-Stil Datei ist nicht kompatibel zu &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>This HDR style file is not compatible with &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Die Version der ausgewählten HDR-Stil Datei ist höher als Ihre Programmversion &lt;b&gt;%1&lt;/b&gt; und kann deshalb nicht importiert werden.</source>
        <translation>The version of the chosen HDR style file is newer than your program version &lt;b&gt;%1&lt;/b&gt;, so it cannot be imported.</translation>
    </message>
    <message>
        <source>Diese HDR-Stil Datei enthält nicht alle notwendigen Werte und kann deshalb nicht importiert werden..</source>
        <translation>This HDR style file does not hold all the values needed, so it cannot be imported.</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Groupbox</source>
        <translation>The photo style sets the tone mapping of every preset. Choose one of five built-in or five of your own styles.</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Show Values</source>
        <translation>Shows the values of the current photo style for adjusting</translation>
    </message>
    <message>
        <source>tooltip HDR-Stile Ruvazod Values</source>
        <translation>Sets every value to neutral</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Import Button</source>
        <translation>Take a photo style from a file as the current style</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Export Button</source>
        <translation>Save the current values as a photo style file</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Speichern Button</source>
        <translation>Save the values as your own version of the current style</translation>
    </message>
    <message>
        <source>tooltip Foto-Stile Zurücksetzen Button</source>
        <translation>Delete your own version and restore the style&apos;s factory values</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are selected at the moment</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many pictures to compute</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>A great many presets are active for the browser. Do you really want them all computed?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Should the gallery be made at preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose the folder</translation>
    </message>
    <message>
        <source>HDR Ergebnis</source>
        <translation>HDR result</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Cancel the computation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel the gallery?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelöscht werden: %2</source>
        <translation>The file %1 could not be deleted: %2</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: view the log or continue</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>White balance of the RAW images</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Choose a light source or the camera&apos;s automatic white balance</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 W</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 W</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Forenoon/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>North skylight</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin</translation>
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
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults and churches</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plants and flowers</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Choose the subject: the development settings are tuned for it</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset RAW settings to defaults</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Show this window every time RAW files are loaded</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Develop</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Scale the developed images</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Scale in percent</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline, first order</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>Cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bicubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Sinc filter</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Method used for scaling</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Colour space of the developed images</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Colour space for development</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Further options of the RAW development</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Automatic colour normalisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Balances the colour channels automatically </translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Match camera display</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Matches the brightness of the camera&apos;s preview image</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimise automatically</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises exposure and contrast automatically </translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotate automatically</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Rotate the images as the camera&apos;s orientation tag says</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduce the noise of the RAW images</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Fast noise reduction</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Thorough noise reduction</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Best noise reduction, slowest</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>How much detail the noise reduction keeps</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Denoise dark images more</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Reduce the noise of dark exposures more strongly</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Remove stuck sensor pixels</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise the exposure of the RAW images</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Corrects the exposure of each image</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Improve colours in dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Removes colour casts from dark areas</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Recover highlight detail</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recovers detail in bright areas</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Use original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Uses the sensor data without the camera&apos;s corrections</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Align the images of the series with each other</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Ultra plus</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normal alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Precise alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very precise alignment, slow</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Most precise alignment, very slow</translation>
    </message>
    <message>
        <source>Detail-Typ:</source>
        <translation>Detail type:</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Coarse</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Size of the details used for alignment</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Crop aligned images automatically</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Cuts off the borders that alignment leaves empty</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-curve, quadratic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-curve, cubic</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation that reduces alignment artefacts</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects a shift between the images</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects a rotation of the camera between shots</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correct camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects a change of focal length between shots</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct motion/shear/rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects local motion, shear and rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct micro details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligns fine details precisely</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches for matching details</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Use genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches the alignment with a genetic algorithm: slower, more robust</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Deghosting</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts caused by moving objects</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detects moving objects locally with median threshold bitmaps; choose the kind of motion below.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of motion</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the deghosting</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the deghosting edges</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Treats the left and right edges as one seam, for 360° panoramas.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Gradient size</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Size of the deghosting gradient</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradient minimum</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Lowest strength of the deghosting gradient</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;p&gt;&lt;b&gt;RAW development&lt;/b&gt;: the RAW files are developed with these settings before they are merged.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;p&gt;All settings apply to every image of the series.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;Scaling makes large images smaller, which speeds up every later step.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Automatic rotation turns the images as the camera recorded them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Note: long calculation time</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Ultra alignment leads to very long calculation times.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Deghost the bottom of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Deghost the top of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Deghost the left of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Deghost the right of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Deghost the centre of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Deghost the edges of the image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Deghost the whole image</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Custom deghosting area</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Maker:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Choose the maker whose cameras are listed, or all makers.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>all makers</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Opens the camera list as shown in your web browser, where you can print it.</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Closes the list of supported cameras.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>New project (start page)</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Load exposure series</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Print result image</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copy result image to the clipboard</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open result image in another program</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Edit exposure series</translation>
    </message>
    <message>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Edit weight maps</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping / post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset window positions</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Show Exif data</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Show histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Show or hide the interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Frame color</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Real-time mode on/off</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock the magnifier</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>First entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Last entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Back to the start</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>To the centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Choose the variant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Mark the variant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compress the marked variants</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Red brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Green brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Blue brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Soften</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Brush size small</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Brush size small to medium</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Brush size medium</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Brush size medium to large</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Brush size large</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>De-ghost the whole image</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Erase the whole painting</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Mode: add</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Mode: add within limits</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Mode: subtract</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Mode: subtract within limits</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Mode: smooth</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Mode: pick</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Mode: fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Brush: fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Brush: ray cast</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusBFast</source>
        <translation>Much smaller brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusBFast</source>
        <translation>Much larger brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Less opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>More opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Less edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>More edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Harder brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Softer brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Mask opacity lowest / highest (with Shift)</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move the stencil left</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Move the stencil right</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Move the stencil up</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Move the stencil down</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Previous stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Next stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stencils on/off</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>New stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete the selected stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Larger stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Smaller stencil</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Previous geometry</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Next geometry</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Delete the selected geometry</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Show no geometry</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Show the selected geometry</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Show all geometries</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Open layer 1</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Open layer 2</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Open layer 3</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Open layer 4</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Open layer 5</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Open layer 6</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Open layer 7</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Open layer 8</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Open layer 9</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Open layer 10</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Move layer up</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Move layer down</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Pick the source color</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Pick the target color</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Invert the selection</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Show the mask</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Save the mask</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Reset layer</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Move the frame left</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Move the frame right</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Move the frame up</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Move the frame down</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Image view</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History viewer</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variants browser</translation>
    </message>
    <message>
        <source>Category [PaintToolBar]</source>
        <translation>Paint tool bar</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Selective painter</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Clone stamp</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometry correction</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Color module</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right arrow</translation>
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
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter (keypad)</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Opens this list in your web browser, where you can print it.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Closes the list of keyboard shortcuts.</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>[Menu]loadVideoExposureLatitudeAct</source>
        <translation>Load video frames</translation>
    </message>
    <message>
        <source>[Menu]loadAndStackImagesAct</source>
        <translation>Stack images</translation>
    </message>
    <message>
        <source>[Menu]loadReplaceImageAct</source>
        <translation>Replace images</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingHDR32Act</source>
        <translation>Batch processing of 32-bit HDR images</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW adjustments</translation>
    </message>
    <message>
        <source>[Menu]saveVideoAct</source>
        <translation>Save as video</translation>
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
        <translation>Usage statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Closes the statistics window.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Customize the interface style</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Customize style</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Rounded design</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag in the field to pick the color the interface style is derived from.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The picked color.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Bright design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Shows the color field in the bright palette.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Gives buttons and frames rounded corners.</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applies the picked color and design and closes the window.</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Closes the window without changing the style.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choose an HDR style</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
    <message>
        <source>TMStyle Window Explanation</source>
        <translation>Choose the HDR style you prefer. It sets the tone mapping of new images; you can change it at any time under “Photo styles”.</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Use this style</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Der Undo-Ordner %1 konnte nicht gelöscht oder umbenannt werden. Die Zeitleiste wurde neu eingelesen.</source>
        <translation>The undo folder %1 could not be deleted or renamed. The timeline has been read in again.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Load this undo point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Edit the note of this undo point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Delete this undo point</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Enter note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Enter a note:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete undo point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>When checked, the welcome window opens at every start.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Closes the welcome window.</translation>
    </message>
    <message>
        <source>Link nicht geöffnet: %1</source>
        <translation>Link not opened: %1</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>The file could not be loaded.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden: Pixelformat nicht unterstützt (%1 Bit je Pixel).</source>
        <translation>The file could not be loaded: pixel format not supported (%1 bits per pixel).</translation>
    </message>
    <message>
        <source>Vorbereitung abgebrochen.</source>
        <translation>Preparation cancelled.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Computing white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Reducing noise</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
</context>
<context>
    <name>MeasureModule::CMeasureControls</name>
    <message>
        <source>Messelemente</source>
        <translation>Measuring elements</translation>
    </message>
    <message>
        <source>Messlinie %1 hinzufügen</source>
        <translation>Add measuring line %1</translation>
    </message>
</context>
<context>
    <name>MeasureModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MeasureModule::CRadarControls</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rastertyp:</source>
        <translation>Grid type:</translation>
    </message>
    <message>
        <source>Gridtype None</source>
        <translation>No grid</translation>
    </message>
    <message>
        <source>Gridtype Rectangle</source>
        <translation>Rectangular grid</translation>
    </message>
    <message>
        <source>Gridtype Circle</source>
        <translation>Circular grid</translation>
    </message>
    <message>
        <source>Rastergröße</source>
        <translation>Grid size</translation>
    </message>
    <message>
        <source>Nur Raster</source>
        <translation>Grid only</translation>
    </message>
</context>
<context>
    <name>MeasureModule::CTopControls</name>
    <message>
        <source>Profil %1</source>
        <translation>Profile %1</translation>
    </message>
    <message>
        <source>Referenzbild anzeigen</source>
        <translation>Show reference image</translation>
    </message>
    <message>
        <source>Referenzbild laden...</source>
        <translation>Load reference image...</translation>
    </message>
    <message>
        <source>Profil:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Referenzlänge:</source>
        <translation>Reference length:</translation>
    </message>
    <message>
        <source>Gemessene Länge:</source>
        <translation>Measured length:</translation>
    </message>
</context>
<context>
    <name>OperatorAvailability</name>
    <message>
        <source>„%1“ ist nicht verfügbar: die Modelldatei „%2“ fehlt (gesucht in %3).</source>
        <translation>“%1” is unavailable: the model file “%2” is missing (looked for in %3).</translation>
    </message>
    <message>
        <source>„%1“ ist nicht verfügbar: keine seiner Texturen ist geladen (gesucht in %2).</source>
        <translation>“%1” is unavailable: none of its textures is loaded (looked for in %2).</translation>
    </message>
    <message>
        <source>„%1“ ist nicht verfügbar: die Texturdatei „%2“ fehlt (gesucht in %3).</source>
        <translation>“%1” is unavailable: the texture file “%2” is missing (looked for in %3).</translation>
    </message>
    <message>
        <source>%1 (Modelldatei %2 fehlt)</source>
        <translation>%1 (model file %2 missing)</translation>
    </message>
    <message>
        <source>%1 (Textur fehlt)</source>
        <translation>%1 (texture missing)</translation>
    </message>
    <message>
        <source>Nicht angewendet: %1</source>
        <translation>Not applied: %1</translation>
    </message>
    <message>
        <source>Lokale Anpassungen (Ausgangsbild fehlt)</source>
        <translation>Local adjustments (unedited picture missing)</translation>
    </message>
    <message>
        <source>Lokale Anpassungen (nicht genug Arbeitsspeicher)</source>
        <translation>Local adjustments (not enough memory)</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Compresses the dynamic range through the image gradients; strong local contrast.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Size of the area for local contrast</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Strength of the tone mapping</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Highlight compression</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>How strongly bright areas are compressed</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Contrast of large structures</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Contrast of fine detail</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Protects flat areas such as the sky from the effect</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>How the filter is blended with the image below</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Area of the image the filter works on</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tone mapping mean</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Tone mapping around the logarithmic mean luminance; natural look.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tone mapping mean exponent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Tone mapping with an exponential curve around the mean luminance.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone mapping sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Tone mapping with an S-curve; soft highlights and shadows.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tone mapping surreal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Strong local contrast for a surreal look.</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Tone mapping quotient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Divides each pixel by its local mean; even brightness.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Tone mapping gradient luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Tone mapping through the luminance gradients.</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Tone mapping constant gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Tone mapping with evenly compressed gradients.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Tone mapping mean gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Combines the mean luminance with the gradients.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Tone mapping intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Intense tone mapping with strong detail.</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tone mapping Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Retinex tone mapping: even lighting across the image.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip TM Qualität</source>
        <translation>Higher quality takes longer</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tone mapping colour constancy</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Retinex on the luminance only; keeps the colours constant.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iterative tone mapping contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Iterative tone mapping that raises the contrast step by step.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iterative tone mapping brilliance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Iterative tone mapping for brilliant colours.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AI01</source>
        <translation>Iterative tone mapping AI 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01</source>
        <translation>Iterative tone mapping with learned settings, variant 1.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AI02</source>
        <translation>Iterative tone mapping AI 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02</source>
        <translation>Iterative tone mapping with learned settings, variant 2.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AI03</source>
        <translation>Iterative tone mapping AI 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03</source>
        <translation>Iterative tone mapping with learned settings, variant 3.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AI04</source>
        <translation>Iterative tone mapping AI 4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04</source>
        <translation>Iterative tone mapping with learned settings, variant 4.</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Removes the mask of the filter stack.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Denoise colour blotches</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Removes coloured noise blotches.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Size of the colour blotches to remove</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Strength of the correction</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Protects detailed areas from the correction</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Removes stripes and banding in smooth gradients.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Size of the area that is smoothed</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Strength of the smoothing</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Protects edges from the smoothing</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpens the luminance without colour fringes.</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Stärke</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Qualität</source>
        <translation>Fast or precise sharpening</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>precise</translation>
    </message>
    <message>
        <source>tooltip EH HDLumSharpen Maskierung</source>
        <translation>Protects flat areas from sharpening</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Smooths noise in the sky.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Size of the smoothing</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>How sharply the sky is separated from the rest</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Himmelfarbe</source>
        <translation>Colour of the sky to smooth</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Sets the black and white points automatically.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Sets the black and white points by hand.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>tooltip EX manualbwpoint Schwarzpunkt</source>
        <translation>Luminance that becomes black</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip EX manualbwpoint Weißpunkt</source>
        <translation>Luminance that becomes white</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct chromatic aberration</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Removes colour fringes at contrasty edges.</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticAberration Radius</source>
        <translation>Width of the colour fringes</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticAberration Schärfe</source>
        <translation>Sharpness of the correction</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Manual RGB point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Sets the dark and bright point of each colour channel by hand.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Dunkelrot</source>
        <translation>Dark point of the red channel</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Hellrot</source>
        <translation>Bright point of the red channel</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Dunkelgrün</source>
        <translation>Dark point of the green channel</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Hellgrün</source>
        <translation>Bright point of the green channel</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Dunkelblau</source>
        <translation>Dark point of the blue channel</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>tooltip CL ManualRGBpoint Hellblau</source>
        <translation>Bright point of the blue channel</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Smooths the colours of one hue.</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Radius</source>
        <translation>Size of the smoothing</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Schärfe</source>
        <translation>How sharply the hue is separated</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip SM ColorSmooth Farbton</source>
        <translation>Hue to smooth</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Radial motion blur from a centre.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Length of the blur</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Glow of the blurred light</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Centre of the warp</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Protects the centre from the blur</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Turns the image into a pencil drawing.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>tooltip AW PencilPaint Linienstärke</source>
        <translation>Width of the pencil lines</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>dick</source>
        <translation>thick</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>tooltip AW PencilPaint Linienhärte</source>
        <translation>Hardness of the pencil lines</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip AW PencilPaint Maskierung</source>
        <translation>Protects flat areas from the lines</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness Contrast Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Shifts the brightness, scales the contrast about mid-grey and applies a gamma curve.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip EX BasicTools Helligkeit</source>
        <translation>Makes the picture brighter or darker</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip EX BasicTools Kontrast</source>
        <translation>Lowers or raises the contrast about mid-grey</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>tooltip EX BasicTools Gamma Korrektur</source>
        <translation>Brightens or darkens the middle tones</translation>
    </message>
    <message>
        <source>tooltip EX BasicTools Maskierung</source>
        <translation>How strongly the change acts at each brightness</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Reshapes the tonal range with a curve; hue and saturation stay.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve</source>
        <translation>New brightness over the old brightness</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Tone curve (logarithmic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Reshapes the tonal range with a curve whose points lie on a square-root scale.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve (logarithm.)</source>
        <translation>New brightness over the old brightness, square-root scale</translation>
    </message>
    <message>
        <source>Gradationskurve (HSL)</source>
        <translation>Tone curve (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSLLagrange</source>
        <translation>Reshapes the lightness of the HSL model with a curve.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve (HSL)</source>
        <translation>New lightness (HSL) over the old one</translation>
    </message>
    <message>
        <source>Gradationskurve (HSV)</source>
        <translation>Tone curve (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSVLagrange</source>
        <translation>Reshapes the value of the HSV model with a curve.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve (HSV)</source>
        <translation>New value (HSV) over the old one</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Adjust tonal values</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Raises or lowers eight tonal zones from the deep shadows to the bright highlights.</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance tiefe Schatten</source>
        <translation>Raises or lowers the brightness in the deep shadows</translation>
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
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance Schatten</source>
        <translation>Raises or lowers the brightness in the shadows</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>Light shadows</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance helle Schatten</source>
        <translation>Raises or lowers the brightness in the light shadows</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>Dark middle tones</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance dunkle Mitteltöne</source>
        <translation>Raises or lowers the brightness in the dark middle tones</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>Light middle tones</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance helle Mitteltöne</source>
        <translation>Raises or lowers the brightness in the light middle tones</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>Dark highlights</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance dunkle Lichter</source>
        <translation>Raises or lowers the brightness in the dark highlights</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance Lichter</source>
        <translation>Raises or lowers the brightness in the highlights</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance helle Lichter</source>
        <translation>Raises or lowers the brightness in the bright highlights</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Colour channel curves</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Gives each colour channel a curve of its own over the brightness.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip CL ColorGradation Rot</source>
        <translation>Gain of the red channel over the brightness</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip CL ColorGradation Grün</source>
        <translation>Gain of the green channel over the brightness</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip CL ColorGradation Blau</source>
        <translation>Gain of the blue channel over the brightness</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Colour channel curves (logarithmic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Gives each colour channel a curve of its own over the brightness, points on a square-root scale.</translation>
    </message>
    <message>
        <source>tooltip CL LogColorGradation Rot</source>
        <translation>Gain of the red channel over the brightness</translation>
    </message>
    <message>
        <source>tooltip CL LogColorGradation Grün</source>
        <translation>Gain of the green channel over the brightness</translation>
    </message>
    <message>
        <source>tooltip CL LogColorGradation Blau</source>
        <translation>Gain of the blue channel over the brightness</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Pulls each pixel towards the mean of its neighbours and holds back at edges.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseAverage Schärfe</source>
        <translation>Low keeps fine edges, high also smooths small differences</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseAverage Maskierung</source>
        <translation>How strongly each brightness is smoothed</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Removes single outlying pixels and keeps straight edges in place.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMedian Schärfe</source>
        <translation>Share of the median in the result</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMedian Maskierung</source>
        <translation>How strongly each brightness is filtered</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Denoise (min-max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Evens out flat areas and leaves edges sharp; colours keep their hue.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Schärfe</source>
        <translation>Low smooths only very flat areas, high also areas of more contrast</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseMinMax Maskierung</source>
        <translation>How strongly each brightness is smoothed</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Measures the darkest and brightest tones and stretches the range between them.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip EX WeighedBW Spreizung</source>
        <translation>Share of the darkest and brightest tones clipped to black and white</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Set exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Changes the exposure in EV; when darkening, the remaining tonal range is stretched a little.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Belichtung</source>
        <translation>Exposure correction in EV</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Fine adjustment</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Justieren</source>
        <translation>Fine adjustment: a tenth of the exposure range</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Pulls the darkest colors toward black and the brightest toward white.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceShadowLight Schatten</source>
        <translation>How strongly the darkest colors are pulled toward black</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip EX BalanceShadowLight Lichter</source>
        <translation>How strongly the brightest colors are pulled toward white</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Darkens bright areas and brings back detail in nearly blown highlights.</translation>
    </message>
    <message>
        <source>tooltip EX HighlightRecover Stärke</source>
        <translation>How strongly bright areas are darkened</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip EX HighlightRecover Glättung</source>
        <translation>Size of the surroundings by which bright areas are found</translation>
    </message>
    <message>
        <source>tooltip EX HighlightRecover Kontrast</source>
        <translation>How clearly bright areas stand out from the rest</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust lights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Clips highlights and shadows and bends bright and dark tones with a curve each.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichter abschneiden</source>
        <translation>Brightness above which the highlights are clipped</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schatten abschneiden</source>
        <translation>Brightness below which the shadows turn black</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichter anpassen</source>
        <translation>Brightens or darkens the bright tones</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schatten anpassen</source>
        <translation>Brightens or darkens the dark tones</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalize (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Pulls the darkest colors toward black and the brightest toward white in each color channel.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Red shadows</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Schatten Rot</source>
        <translation>How strongly the red channel of the darkest colors is pulled toward black</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Red highlights</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Lichter Rot</source>
        <translation>How strongly the red channel of the brightest colors is pulled toward white</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Green shadows</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Schatten Grün</source>
        <translation>How strongly the green channel of the darkest colors is pulled toward black</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Green highlights</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Lichter Grün</source>
        <translation>How strongly the green channel of the brightest colors is pulled toward white</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Blue shadows</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Schatten Blau</source>
        <translation>How strongly the blue channel of the darkest colors is pulled toward black</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Blue highlights</translation>
    </message>
    <message>
        <source>tooltip CL BalanceRGBShadowLight Lichter Blau</source>
        <translation>How strongly the blue channel of the brightest colors is pulled toward white</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB transformation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Levels per color channel with black point, gamma and white point.</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Schwarzpunkt Rot</source>
        <translation>Black point of the red channel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Gamma Rot</source>
        <translation>Gamma of the red channel</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Weißpunkt Rot</source>
        <translation>White point of the red channel</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Schwarzpunkt Grün</source>
        <translation>Black point of the green channel</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Gamma Grün</source>
        <translation>Gamma of the green channel</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Weißpunkt Grün</source>
        <translation>White point of the green channel</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Schwarzpunkt Blau</source>
        <translation>Black point of the blue channel</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Gamma Blau</source>
        <translation>Gamma of the blue channel</translation>
    </message>
    <message>
        <source>tooltip CL RGBTransform Weißpunkt Blau</source>
        <translation>White point of the blue channel</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Weighted color channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Sets an automatic black point in each color channel from its histogram.</translation>
    </message>
    <message>
        <source>tooltip CL WeighedRGB Spreizung Rot</source>
        <translation>Share of the darkest tones of the red channel that becomes black</translation>
    </message>
    <message>
        <source>tooltip CL WeighedRGB Spreizung Grün</source>
        <translation>Share of the darkest tones of the green channel that becomes black</translation>
    </message>
    <message>
        <source>tooltip CL WeighedRGB Spreizung Blau</source>
        <translation>Share of the darkest tones of the blue channel that becomes black</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Color lights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Strengthens or weakens the colors of bright and dark parts; the brightness stays.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Color highlights</translation>
    </message>
    <message>
        <source>tooltip CL ColorLightShadow Lichter färben</source>
        <translation>Color strength of the bright tones</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Color shadows</translation>
    </message>
    <message>
        <source>tooltip CL ColorLightShadow Schatten färben</source>
        <translation>Color strength of the dark tones</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Grayscale conversion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Turns the picture gray; six hue weights decide how bright each color becomes.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Rotanteil</source>
        <translation>How bright reds become in gray</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Gelbanteil</source>
        <translation>How bright yellows become in gray</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Grünanteil</source>
        <translation>How bright greens become in gray</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Cyananteil</source>
        <translation>How bright cyans become in gray</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Blauanteil</source>
        <translation>How bright blues become in gray</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet share</translation>
    </message>
    <message>
        <source>tooltip EX Greyscale Violettanteil</source>
        <translation>How bright violets become in gray</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Strengthens weak colors more than strong ones and spares skin tones.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip CL ColorVibrance Dynamik</source>
        <translation>Less or more vibrant colors</translation>
    </message>
    <message>
        <source>tooltip CL ColorVibrance Maskierung</source>
        <translation>How strongly each brightness is changed</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Vibrance (smart)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Vibrance that leaves already saturated colors almost alone.</translation>
    </message>
    <message>
        <source>tooltip CL SmartColorVibrance Dynamik</source>
        <translation>Less or more vibrant colors</translation>
    </message>
    <message>
        <source>tooltip CL SmartColorVibrance Maskierung</source>
        <translation>How strongly each brightness is changed</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mix color channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Exchanges red and green, red and blue, and green and blue step by step.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-green</translation>
    </message>
    <message>
        <source>tooltip CL ColorExchange Rot-Grün</source>
        <translation>How far red and green change places</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Red-blue</translation>
    </message>
    <message>
        <source>tooltip CL ColorExchange Rot-Blau</source>
        <translation>How far red and blue change places</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green-blue</translation>
    </message>
    <message>
        <source>tooltip CL ColorExchange Grün-Blau</source>
        <translation>How far green and blue change places</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Color filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Measures the brightness through a colored lens filter.</translation>
    </message>
    <message>
        <source>tooltip CL ColorFilter Farbton</source>
        <translation>Color of the filter</translation>
    </message>
    <message>
        <source>tooltip CL ColorFilter Intensität</source>
        <translation>Strength of the filter</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Decoloring</translation>
    </message>
    <message>
        <source>tooltip CL ColorFilter Entfärbung</source>
        <translation>From the colors kept to gray</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorful</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colorless</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Blend in the original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Brings back the unprocessed picture, or pushes the result away from it.</translation>
    </message>
    <message>
        <source>tooltip CL OriginalBlend Intensität</source>
        <translation>Negative: away from the original, positive: back to it</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>tooltip CL OriginalBlend Maskierung</source>
        <translation>How strongly each brightness is blended</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Color channel gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Brightens or darkens each color channel with its own gamma curve.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Red gamma</translation>
    </message>
    <message>
        <source>tooltip CL GammaColor Gamma Rotanteil</source>
        <translation>Darkens or brightens the red channel</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Green gamma</translation>
    </message>
    <message>
        <source>tooltip CL GammaColor Gamma Grünanteil</source>
        <translation>Darkens or brightens the green channel</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Blue gamma</translation>
    </message>
    <message>
        <source>tooltip CL GammaColor Gamma Blauanteil</source>
        <translation>Darkens or brightens the blue channel</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Color intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Makes colors more or less intense while each pixel keeps its brightness.</translation>
    </message>
    <message>
        <source>tooltip CL ColorIntensity Stärke</source>
        <translation>Paler or more intense colors</translation>
    </message>
    <message>
        <source>tooltip CL ColorIntensity Maskierung</source>
        <translation>How strongly each brightness is changed</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mix in a color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mixes a chosen color into the picture at each pixel&apos;s brightness.</translation>
    </message>
    <message>
        <source>tooltip CL ColorMix Stärke</source>
        <translation>How much of the color is mixed in</translation>
    </message>
    <message>
        <source>tooltip CL ColorMix Farbton</source>
        <translation>The color mixed in</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Color temperature</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Warms or cools the picture.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>tooltip CL ColorTemperature Temperatur</source>
        <translation>Colder or warmer light</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip CL ColorTemperature Maskierung</source>
        <translation>How strongly each brightness is changed</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Gray ink</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Bleaches the picture towards white.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>tooltip CL ColorTint Bleichung</source>
        <translation>How far the picture is bleached</translation>
    </message>
    <message>
        <source>tooltip CL ColorTint Maskierung</source>
        <translation>How strongly each brightness is bleached</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverts every color channel.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Color balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Shifts the colors between cyan and red, magenta and green, yellow and blue.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>tooltip CL ColorBalance Cyan-Rot</source>
        <translation>Towards cyan or towards red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>tooltip CL ColorBalance Magenta-Grün</source>
        <translation>Towards magenta or towards green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>tooltip CL ColorBalance Gelb-Blau</source>
        <translation>Towards yellow or towards blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia toning</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tones the picture in a chosen color, like an old print.</translation>
    </message>
    <message>
        <source>tooltip CL Sepia Maskierung</source>
        <translation>How strongly each brightness is toned</translation>
    </message>
    <message>
        <source>tooltip CL Sepia Farbton</source>
        <translation>The toning color</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Color palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Raises or lowers the saturation of eight color ranges.</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Rot</source>
        <translation>Saturation of reds</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Orange</source>
        <translation>Saturation of oranges</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Gelb</source>
        <translation>Saturation of yellows</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Grün</source>
        <translation>Saturation of greens</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Himmelblau</source>
        <translation>Saturation of sky blues</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Königsblau</source>
        <translation>Saturation of royal blues</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Lila</source>
        <translation>Saturation of purples</translation>
    </message>
    <message>
        <source>tooltip CL ColorPalette Magenta</source>
        <translation>Saturation of magentas</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Color channel sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Gives each color channel its own S-shaped curve.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Rotwert</source>
        <translation>Darkens or brightens the red channel</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Spreizung Rot</source>
        <translation>Steepness of the red curve</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Grünwert</source>
        <translation>Darkens or brightens the green channel</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Spreizung Grün</source>
        <translation>Steepness of the green curve</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Blauwert</source>
        <translation>Darkens or brightens the blue channel</translation>
    </message>
    <message>
        <source>tooltip CL SigmoidColor Spreizung Blau</source>
        <translation>Steepness of the blue curve</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Pulls red down where it clearly outweighs green and blue.</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>tooltip CL RedEyes Korrektur</source>
        <translation>Weak: only glaring red, strong: every reddish tone</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Reduces the levels per color channel and spreads the rounding error to neighboring pixels as fine grain.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Intensität</source>
        <translation>How coarse the levels become: the higher, the fewer levels</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Spreads dark image areas into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Radius</source>
        <translation>How far dark areas spread (number of passes)</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>How much the direct neighbors count against the diagonal ones</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>How strong the effect is depending on brightness</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Spreads bright image areas into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>How far bright areas spread (number of passes)</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>How much the direct neighbors count against the diagonal ones</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>How strong the effect is depending on brightness</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Darkens or brightens the picture&apos;s borders, optionally with a tint.</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Intensität</source>
        <translation>Darken (left) or brighten (right) the borders</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Schärfe</source>
        <translation>How hard the transition towards the borders is</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Seitenverhältnis</source>
        <translation>Shape of the vignette: a circle or an ellipse following the picture</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Position</source>
        <translation>Center of the vignette</translation>
    </message>
    <message>
        <source>tooltip EX Vignette Farbton</source>
        <translation>Color the borders are tinted towards (gray or white: no tint)</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Film look with strong contrast and muted colors.</translation>
    </message>
    <message>
        <source>tooltip EX BleachBypass Stärke</source>
        <translation>How much the contrast is raised</translation>
    </message>
    <message>
        <source>tooltip EX BleachBypass Entfärbung</source>
        <translation>How much color is removed</translation>
    </message>
    <message>
        <source>tooltip EX BleachBypass Maskierung</source>
        <translation>How strong the effect is depending on brightness</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Expose center</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Exposes the center and the borders of the picture separately.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>tooltip EX CenterLight Mitte</source>
        <translation>Darken or brighten the center</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Borders</translation>
    </message>
    <message>
        <source>tooltip EX CenterLight Ränder</source>
        <translation>Darken or brighten the borders</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>tooltip EX CenterLight Aspekt</source>
        <translation>Shape of the area: a circle or an ellipse following the picture</translation>
    </message>
    <message>
        <source>tooltip EX CenterLight Position</source>
        <translation>Center of the exposed area</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust percentiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Sets the black, middle and white points by the share of pixels that are darker.</translation>
    </message>
    <message>
        <source>tooltip EX percentbwpoint Schatten</source>
        <translation>Share of the darkest pixels that become black</translation>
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
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip EX percentbwpoint Mitteltöne</source>
        <translation>Share of pixels below middle gray: to the right the picture gets brighter</translation>
    </message>
    <message>
        <source>67%</source>
        <translation>67%</translation>
    </message>
    <message>
        <source>tooltip EX percentbwpoint Lichter</source>
        <translation>Share of pixels below the white point</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Manual white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Balances the colors so that the chosen color becomes neutral.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip CL Whitebalance Farbe</source>
        <translation>Color that should become neutral</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Keeps only colors close to the chosen hue; the rest turns gray.</translation>
    </message>
    <message>
        <source>tooltip AW SinCity Gradationskurve</source>
        <translation>Tone curve of the gray areas</translation>
    </message>
    <message>
        <source>tooltip AW SinCity Farbton</source>
        <translation>Hue that keeps its color</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inverse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Turns colors close to the chosen hue gray; the rest keeps its color.</translation>
    </message>
    <message>
        <source>tooltip AW InvSinCity Gradationskurve</source>
        <translation>Tone curve of the gray areas</translation>
    </message>
    <message>
        <source>tooltip AW InvSinCity Farbton</source>
        <translation>Hue that turns gray</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Sharpens fine detail by stretching each pixel against the darkest and brightest pixels around it.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Limits the sharpening to the brightness ranges chosen on the curve</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local Contrast (Mask)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Local contrast with an adjustable detail mask that can be smoothed, shifted towards shadows or highlights, inverted and shown.</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Radius</source>
        <translation>Size of the area each pixel is compared with</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Stärke</source>
        <translation>Strength of the local contrast; negative values soften it</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Details</source>
        <translation>How fine the detail must be to enter the mask</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Maske glätten</source>
        <translation>Smooths the mask</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Luminanz addieren</source>
        <translation>Shifts the mask towards the shadows or the highlights</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Maske invertieren</source>
        <translation>Applies the effect to flat areas instead of detailed ones</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Maske anzeigen</source>
        <translation>Shows the mask over the picture</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>full</translation>
    </message>
    <message>
        <source>tooltip EX MaskLocalContrast Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen on the curve</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Raises or lowers the contrast of fine and medium detail while keeping colours.</translation>
    </message>
    <message>
        <source>tooltip EX LocalContrast Radius</source>
        <translation>Size of the area each pixel is compared with</translation>
    </message>
    <message>
        <source>tooltip EX LocalContrast Stärke</source>
        <translation>Strength of the local contrast; negative values soften it</translation>
    </message>
    <message>
        <source>tooltip EX LocalContrast Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen on the curve</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft Detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Brightens pixels that are brighter than their softened surroundings and darkens those that are darker.</translation>
    </message>
    <message>
        <source>tooltip EX SoftDetail Glättung</source>
        <translation>Size of the surroundings each pixel is compared with</translation>
    </message>
    <message>
        <source>tooltip EX SoftDetail Details</source>
        <translation>Strength of the detail; negative values soften it</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>less</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>more</translation>
    </message>
    <message>
        <source>tooltip EX SoftDetail Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen on the curve</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Overlays each pixel with its softened surroundings for a gentle, large-scale contrast.</translation>
    </message>
    <message>
        <source>tooltip EX SoftContrast Glättung</source>
        <translation>Size of the surroundings each pixel is compared with</translation>
    </message>
    <message>
        <source>tooltip EX SoftContrast Stärke</source>
        <translation>Strength of the effect: brighter to the left, darker to the right</translation>
    </message>
    <message>
        <source>tooltip EX SoftContrast Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen on the curve</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Soft Contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Softly brightens the bright side and darkens the dark side of contours.</translation>
    </message>
    <message>
        <source>tooltip EX SoftContour Glättung</source>
        <translation>Width of the soft contour</translation>
    </message>
    <message>
        <source>tooltip EX SoftContour Stärke</source>
        <translation>Strength of the effect: brighter to the left, darker to the right</translation>
    </message>
    <message>
        <source>tooltip EX SoftContour Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen on the curve</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Graduated Brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Darkens or brightens the picture gradually away from a line you draw.</translation>
    </message>
    <message>
        <source>tooltip EX TiltGamma Helligkeit</source>
        <translation>Darker to the left, brighter to the right</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip EX TiltGamma Weichheit</source>
        <translation>How gently the effect grows away from the line</translation>
    </message>
    <message>
        <source>tooltip EX TiltGamma Position</source>
        <translation>Line where the effect starts</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Graduated Colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tints the picture gradually away from a line you draw, like a graduated colour filter.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>How quickly the tint grows away from the line</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>How much of the original brightness is kept</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Line where the tint starts</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Colour of the tint</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Keeps a zone around the chosen centre sharp and softens the rest while keeping edges.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Softening</translation>
    </message>
    <message>
        <source>tooltip SM Focus Weichzeichnung</source>
        <translation>Strength of the softening outside the sharp zone</translation>
    </message>
    <message>
        <source>tooltip SM Focus Radius</source>
        <translation>Size of the sharp zone</translation>
    </message>
    <message>
        <source>tooltip SM Focus Zentrum</source>
        <translation>Centre of the sharp zone</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Miniature look: sharp along a line you draw, increasingly blurred away from it, with richer colours.</translation>
    </message>
    <message>
        <source>tooltip AW TiltShift Radius</source>
        <translation>Strength of the blur away from the line</translation>
    </message>
    <message>
        <source>tooltip AW TiltShift Breite</source>
        <translation>Width of the sharp zone along the line</translation>
    </message>
    <message>
        <source>tooltip AW TiltShift Farbe</source>
        <translation>Colour strength</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pale</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>rich</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Sharpness line</translation>
    </message>
    <message>
        <source>tooltip AW TiltShift Schärfegrenze</source>
        <translation>Line along which the picture stays sharp</translation>
    </message>
    <message>
        <source>Randschatten ausgleichen</source>
        <translation>Reduce vignetting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette</source>
        <translation>Evens out darkened picture edges by pulling each pixel towards the brightness of its surroundings, more strongly towards the corners.</translation>
    </message>
    <message>
        <source>tooltip EX ReduceVignette Stärke</source>
        <translation>How strongly the edges are brightened</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip EX ReduceVignette Iterationen</source>
        <translation>How many times the correction is repeated (4 to 12)</translation>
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
        <translation>Edge-preserving blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Smooths the picture while keeping edges between bright and dark areas sharp.</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Radius</source>
        <translation>Size of the area that is averaged</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Schärfe</source>
        <translation>To the left edges stay sharp, to the right they are smoothed too</translation>
    </message>
    <message>
        <source>tooltip SM ImageSmooth Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Blurs the whole picture evenly.</translation>
    </message>
    <message>
        <source>tooltip SM GaussSmooth Radius</source>
        <translation>Size of the blur as a share of the shorter picture side</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung (Farbe)</source>
        <translation>Gaussian blur (color)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth</source>
        <translation>Blurs only the color and keeps the brightness detail, against color noise and color fringes.</translation>
    </message>
    <message>
        <source>tooltip SM GaussSaturationSmooth Radius</source>
        <translation>Size of the color blur as a share of the shorter picture side</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Lays a soft glow over the picture and then stretches its brightness range.</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Radius</source>
        <translation>To the left a tight glow, to the right a wide soft one</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Intensität</source>
        <translation>Strength of the glow</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>tooltip SM GaussAura Abdunkeln</source>
        <translation>How much the picture is darkened under the glow</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Color channel blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Smooths the red, green and blue channels with separate strengths while keeping edges.</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Radius</source>
        <translation>Size of the area that is averaged</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Rotanteil</source>
        <translation>How strongly the red channel is smoothed</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Grünanteil</source>
        <translation>How strongly the green channel is smoothed</translation>
    </message>
    <message>
        <source>tooltip SM ChannelSmooth Blauanteil</source>
        <translation>How strongly the blue channel is smoothed</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Denoise (color)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Removes color noise: every pixel takes the color of its surroundings and keeps its own brightness.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Radius</source>
        <translation>Size of the area whose color is averaged</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Intensität</source>
        <translation>How strongly the color noise is removed</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseColor Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Removes the flat veil that scattered light lays over a picture and brings back local contrast.</translation>
    </message>
    <message>
        <source>tooltip EX VeilingGlare Radius</source>
        <translation>Size of the surroundings each pixel is compared with</translation>
    </message>
    <message>
        <source>tooltip EX VeilingGlare Stärke</source>
        <translation>How strongly the veil is removed</translation>
    </message>
    <message>
        <source>tooltip EX VeilingGlare Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Strengthens edges and fine contours by brightening pixels that stand out from their surroundings.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Size of the surroundings each pixel is compared with</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>To the left contours are darkened, to the right brightened</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Color contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Raises or lowers local color contrast and saturation.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Size of the surroundings each color is compared with</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Below 0 % color contrast falls, above it rises</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Denoise (flatten areas)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Calms luminance noise in flat areas and leaves edges and texture alone.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Radius</source>
        <translation>Size of the area whose variation is measured</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Intensität</source>
        <translation>How much variation an area may have and still be smoothed</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseFlatten Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restore details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Brings back detail that earlier operators smoothed away, from the picture as it entered the stack.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Radius</source>
        <translation>Size of the area whose structure is measured</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Intensität</source>
        <translation>How much detail is brought back</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseRecover Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Replaces each pixel by an average of neighbors that differ from it in brightness.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Size of the neighborhood: larger is slower</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>To the left only close neighbors count, to the right all alike</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reduce artifacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Smooths blocks and bands in flat areas and can hide the remaining steps with a fine dither.</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>How strongly flat areas are smoothed</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>How far the smoothing reaches</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dither</source>
        <translation>Strength of the error diffusion that hides remaining steps</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Balance chroma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Evens out strong color casts pixel by pixel.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>How strongly the cast is reduced</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Iterationen</source>
        <translation>How many balancing steps are made (1 to 20)</translation>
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
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Sharpen HD gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Sharpens contours with strong local contrast where the brightness changes and leaves flat areas alone.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation>Size of the area in which the brightness change is measured</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation>To the right only strong contours are sharpened</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>How strongly the contours are sharpened</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Quality of the calculation</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Denoise (soften)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Softens flat areas against noise and leaves contours as they are.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Radius</source>
        <translation>Size of the area in which the brightness change is measured</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>To the right even areas with some structure are softened</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>How strongly flat areas are softened</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Quality of the calculation</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Limits the effect to the brightness ranges chosen in the curve</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Adds fine monochrome film grain; a mask curve decides in which tones it shows.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Körnung</source>
        <translation>Strength of the grain</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Glättung</source>
        <translation>How softly the grains run into each other; higher values give coarser grain</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Maskierung</source>
        <translation>In which tones the grain shows</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Adds grain at several scales, coarse clumps carrying finer grain.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain ISO</source>
        <translation>Strength of the grain, like the film speed</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Zufall</source>
        <translation>A different random layout of the grain with the same look</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Iterationen</source>
        <translation>Number of grain scales from coarse to fine</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>few</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>many</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Maskierung</source>
        <translation>In which tones the grain shows</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analog grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Imitates the grain of analog film with real grain shapes in seven sizes.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Typ</source>
        <translation>Shape of the grains</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>Shape 1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>Shape 18</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain ISO</source>
        <translation>Strength of the grain, like the film speed</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Größe</source>
        <translation>Size of the grains</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Zufall</source>
        <translation>A different random layout of the grain with the same look</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Maskierung</source>
        <translation>In which tones the grain shows</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Farbton</source>
        <translation>Colour of the grain</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fractal grain (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Adds grain at several scales, coarse clumps carrying finer grain in the HSV value.</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain ISO</source>
        <translation>Strength of the grain, like the film speed</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Zufall</source>
        <translation>A different random layout of the grain with the same look</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Iterationen</source>
        <translation>Number of grain scales from coarse to fine</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Maskierung</source>
        <translation>In which tones the grain shows</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fractal grain (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Adds grain at several scales, coarse clumps carrying finer grain in the HSL lightness.</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain ISO</source>
        <translation>Strength of the grain, like the film speed</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Zufall</source>
        <translation>A different random layout of the grain with the same look</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Iterationen</source>
        <translation>Number of grain scales from coarse to fine</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Maskierung</source>
        <translation>In which tones the grain shows</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analog grain (HSV)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Imitates the grain of analog film with real grain shapes in seven sizes in the HSV value.</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Typ</source>
        <translation>Shape of the grains</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain ISO</source>
        <translation>Strength of the grain, like the film speed</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Größe</source>
        <translation>Size of the grains</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Zufall</source>
        <translation>A different random layout of the grain with the same look</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Maskierung</source>
        <translation>In which tones the grain shows</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Farbton</source>
        <translation>Colour of the grain</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analog grain (HSL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Imitates the grain of analog film with real grain shapes in seven sizes in the HSL lightness.</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Typ</source>
        <translation>Shape of the grains</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain ISO</source>
        <translation>Strength of the grain, like the film speed</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Größe</source>
        <translation>Size of the grains</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Zufall</source>
        <translation>A different random layout of the grain with the same look</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Maskierung</source>
        <translation>In which tones the grain shows</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Farbton</source>
        <translation>Colour of the grain</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Gives the picture the tones and colours of a reference texture; sky blue and skin tones can be kept out of it.</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Typ</source>
        <translation>Reference texture of the colour scheme</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Intensität</source>
        <translation>How strongly the colour scheme acts</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Kontrast</source>
        <translation>Contrast of the result</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Farbe</source>
        <translation>Colour saturation of the result</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Himmelblau</source>
        <translation>How far sky blue takes on the colour scheme</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Skin tones</translation>
    </message>
    <message>
        <source>tooltip CL ColorHarmonic Hauttöne</source>
        <translation>How far skin tones take on the colour scheme</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Masked luminance denoise (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Removes luminance noise where the detail mask lets it.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Schärfe</source>
        <translation>Strength of the noise removal</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Qualität</source>
        <translation>Fast or precise noise removal</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Details</source>
        <translation>How finely the mask detects detail</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maske glätten</source>
        <translation>Softens the mask</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Luminanz addieren</source>
        <translation>Raises the mask in the shadows or the highlights</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maske invertieren</source>
        <translation>Inverts the mask</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maske anzeigen</source>
        <translation>Shows the mask as a gray image</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseLumHD Maskierung</source>
        <translation>Protects bright or dark areas from the noise removal</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Masked luminance sharpening (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Sharpens the luminance where the detail mask lets it.</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Stärke</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Qualität</source>
        <translation>Fast or precise sharpening</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Details</source>
        <translation>How finely the mask detects detail</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maske glätten</source>
        <translation>Softens the mask</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Luminanz addieren</source>
        <translation>Raises the mask in the shadows or the highlights</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maske invertieren</source>
        <translation>Inverts the mask</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maske anzeigen</source>
        <translation>Shows the mask as a gray image</translation>
    </message>
    <message>
        <source>tooltip EH MaskHDLumSharpen Maskierung</source>
        <translation>Protects bright or dark areas from the sharpening</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Turns the hue of six colour ranges, each by its own angle.</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Rot</source>
        <translation>Angle by which the reds turn</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Gelb</source>
        <translation>Angle by which the yellows turn</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Grün</source>
        <translation>Angle by which the greens turn</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Cyan</source>
        <translation>Angle by which the cyans turn</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Blau</source>
        <translation>Angle by which the blues turn</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip CL HueShift Violett</source>
        <translation>Angle by which the violets turn</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Brightens or darkens six colour ranges in proportion to their saturation.</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Rot</source>
        <translation>How far the reds are brightened or darkened</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Gelb</source>
        <translation>How far the yellows are brightened or darkened</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Grün</source>
        <translation>How far the greens are brightened or darkened</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Cyan</source>
        <translation>How far the cyans are brightened or darkened</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Blau</source>
        <translation>How far the blues are brightened or darkened</translation>
    </message>
    <message>
        <source>tooltip CL HueExpose Violett</source>
        <translation>How far the violets are brightened or darkened</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Changes hue, saturation and brightness only of the colours near a reference colour.</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Farbton</source>
        <translation>Angle by which the chosen colours turn</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Sättigung</source>
        <translation>Saturation of the chosen colours</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Belichtung</source>
        <translation>Brightness of the chosen colours</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Toleranz</source>
        <translation>How closely the selection lies around the reference colour</translation>
    </message>
    <message>
        <source>tooltip CL AdjustHSL Referenzfarbe</source>
        <translation>Reference colour of the correction</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Turns the hue and changes saturation and brightness of the whole picture.</translation>
    </message>
    <message>
        <source>tooltip CL HSL Farbton</source>
        <translation>Angle by which all hues turn</translation>
    </message>
    <message>
        <source>tooltip CL HSL Sättigung</source>
        <translation>More or less colour saturation</translation>
    </message>
    <message>
        <source>tooltip CL HSL Belichtung</source>
        <translation>Brighter or darker</translation>
    </message>
    <message>
        <source>tooltip CL HSL Maskierung</source>
        <translation>In which tones the change acts</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung (RYB)</source>
        <translation>Hue saturation exposure (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL</source>
        <translation>Turns the hue on the painters&apos; colour wheel (red, yellow, blue) and changes saturation and brightness.</translation>
    </message>
    <message>
        <source>Farbton RYB</source>
        <translation>Hue RYB</translation>
    </message>
    <message>
        <source>tooltip CL RYBHSL Farbton</source>
        <translation>Angle by which all hues turn</translation>
    </message>
    <message>
        <source>tooltip CL RYBHSL Sättigung</source>
        <translation>More or less colour saturation</translation>
    </message>
    <message>
        <source>tooltip CL RYBHSL Belichtung</source>
        <translation>Brighter or darker</translation>
    </message>
    <message>
        <source>tooltip CL RYBHSL Maskierung</source>
        <translation>In which tones the change acts</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Blurs the picture like an out-of-focus lens: bright spots turn into copies of the aperture shape.</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Typ</source>
        <translation>Shape of the aperture</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Unschärfe</source>
        <translation>Size of the out-of-focus shapes</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Winkel</source>
        <translation>Rotation of the aperture shape</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Leuchten</source>
        <translation>How much bright spots outweigh dark ones</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Sättigung</source>
        <translation>Color of the blurred shapes: from gray to more colorful</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>colorful</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>tooltip SM BokehBlur Präzision</source>
        <translation>Resolution of the blur: faster to the left, finer to the right</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Light bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Turns light sources into out-of-focus shapes of the aperture and darkens the rest of the picture a little.</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Typ</source>
        <translation>Shape of the aperture</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Unschärfe</source>
        <translation>Size of the out-of-focus shapes</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Winkel</source>
        <translation>Rotation of the aperture shape</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Leuchten</source>
        <translation>Strength of the light shapes; at 0 the picture stays as it is</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Sättigung</source>
        <translation>Color of the light shapes: from gray to more colorful</translation>
    </message>
    <message>
        <source>tooltip SM BokehLight Präzision</source>
        <translation>Resolution of the blur: faster to the left, finer to the right</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Image bloom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lets bright surroundings glow into the picture, tinted with a color temperature.</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Radius</source>
        <translation>How far the glow reaches</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Stärke</source>
        <translation>Strength of the glow</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Temperatur</source>
        <translation>Color temperature of the glow in kelvin</translation>
    </message>
    <message>
        <source>tooltip SM ImageBloom Maskierung</source>
        <translation>In which tones the glow acts</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Makes areas of the chosen color glow like neon tubes and darkens the rest.</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Stärke</source>
        <translation>Brightness of the neon light</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Weichheit</source>
        <translation>How far the neon light spreads</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>How much the rest of the picture is darkened</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Color that starts to glow</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftAstroDetail</source>
        <translation>Strengthens the midtone contrast and gives the picture more clarity.</translation>
    </message>
    <message>
        <source>tooltip EX SoftAstroDetail Stärke</source>
        <translation>Strength of the clarity</translation>
    </message>
    <message>
        <source>tooltip EX SoftAstroDetail Glättung</source>
        <translation>Size of the surroundings each pixel is compared with</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Border light distribution</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Brightens or darkens the picture towards each border.</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Glättung</source>
        <translation>How softly the light runs from the border into the picture</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Stärke</source>
        <translation>Strength of the border light</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Links</source>
        <translation>Light at the left border</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Rechts</source>
        <translation>Light at the right border</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Oben</source>
        <translation>Light at the top border</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Unten</source>
        <translation>Light at the bottom border</translation>
    </message>
    <message>
        <source>tooltip EX SoftBorderlight Maskierung</source>
        <translation>In which tones the border light acts</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminance contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Lifts dark areas against their surroundings and so strengthens the luminance contrast.</translation>
    </message>
    <message>
        <source>tooltip EX LuminanceContrast Stärke</source>
        <translation>Strength of the contrast</translation>
    </message>
    <message>
        <source>tooltip EX LuminanceContrast Details</source>
        <translation>Size of the areas that are set off against each other</translation>
    </message>
    <message>
        <source>tooltip EX LuminanceContrast Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip EX LuminanceContrast Maskierung</source>
        <translation>In which tones the contrast acts</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intensive glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Makes every color channel glow against its surroundings.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>How far the glow reaches</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Strength of the glow</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>In which tones the glow acts</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Brightens or darkens the picture with a tone curve and then stretches its tonal range.</translation>
    </message>
    <message>
        <source>tooltip EX DynamicLuminance Intensität</source>
        <translation>Darker or brighter</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip EX DynamicLuminance Kompression</source>
        <translation>How much the contrast is reduced along the way</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram equalization</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Spreads the brightness levels more evenly over the tonal range.</translation>
    </message>
    <message>
        <source>tooltip EX HistogramEqualize Stärke</source>
        <translation>How far the tone curve moves toward the equalization</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Even out brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Evens out the brightness of flat areas near the base color.</translation>
    </message>
    <message>
        <source>tooltip EX FlattenLuminance Stärke</source>
        <translation>Strength of the evening out</translation>
    </message>
    <message>
        <source>tooltip EX FlattenLuminance Glättung</source>
        <translation>How soft the areas become and how far around the base color it acts</translation>
    </message>
    <message>
        <source>tooltip EX FlattenLuminance Helligkeit</source>
        <translation>Darker or brighter in the evened-out areas</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Base color</translation>
    </message>
    <message>
        <source>tooltip EX FlattenLuminance Basisfarbe</source>
        <translation>Brightness of the areas that are evened out</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reduce motion blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Reduces motion blur along the drawn direction.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Strength of the correction</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Direction and length of the motion</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>How strongly each brightness is corrected</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Light tuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Relights the picture as if its brightness were a relief lit by a movable light.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Radius</source>
        <translation>Size of the surroundings from which the slope of the relief is taken</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Light sharpness</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Lichtschärfe</source>
        <translation>How strongly the brightness depends on the angle to the light</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Position</source>
        <translation>Direction the light comes from</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Chromatic correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Corrects lateral chromatic aberration by scaling each colour channel slightly about the centre.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Green diffraction</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Beugung Grün</source>
        <translation>Scales the green channel in or out towards the edges</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>inwards</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>outwards</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Blue diffraction</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Beugung Blau</source>
        <translation>Scales the blue channel in or out towards the edges</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Red diffraction</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Beugung Rot</source>
        <translation>Scales the red channel in or out towards the edges</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Zoom</source>
        <translation>Magnification of the picture</translation>
    </message>
    <message>
        <source>tooltip CL ChromaticZoom Zentrum</source>
        <translation>Centre of the lens axis</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Automatic local white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Removes the colour cast of each pixel&apos;s surroundings.</translation>
    </message>
    <message>
        <source>tooltip CL LocalWhitebalance Radius</source>
        <translation>Size of the surroundings whose cast is balanced</translation>
    </message>
    <message>
        <source>tooltip CL LocalWhitebalance Stärke</source>
        <translation>Strength of the balance</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Photo reflector</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Casts coloured light onto the surfaces facing it, like a reflector held beside the subject.</translation>
    </message>
    <message>
        <source>tooltip CL AddReflector Position</source>
        <translation>Where the reflector stands</translation>
    </message>
    <message>
        <source>tooltip CL AddReflector Farbe</source>
        <translation>Colour of the reflected light</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Horizontal blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Blurs the picture horizontally, with glow if wished.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation>How strongly the blurred colours glow</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Länge</source>
        <translation>Width of the blur</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation>How strongly each brightness is blurred</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Vertical blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Blurs the picture vertically, with glow if wished.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation>How strongly the blurred colours glow</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Länge</source>
        <translation>Height of the blur</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation>How strongly each brightness is blurred</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Directional blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Blurs the picture along the drawn direction, with glow if wished.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>How strongly the blurred colours glow</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Direction and length of the blur</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>How strongly each brightness is blurred</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Radial blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Blurs the picture along circles about its centre, as if the camera had turned.</translation>
    </message>
    <message>
        <source>tooltip SM RadialBlur Länge</source>
        <translation>Number of samples along the arc</translation>
    </message>
    <message>
        <source>tooltip SM RadialBlur Winkel</source>
        <translation>Angle and sense of the turn</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Shades the picture like a softly lit embossing and tints it in one colour.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Size of the surroundings from which the slope of the relief is taken</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>How strongly the shading depends on the angle to the light</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>How much the relief is smoothed before shading</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Tinting</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Share of the tint in the chosen colour</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Direction the light comes from</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Colour of the tint</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Removes haze and fog: stretches the tonal range, darkens the highlights and strengthens the midtone contrast.</translation>
    </message>
    <message>
        <source>tooltip EX ReduceFog Stärke</source>
        <translation>How much of the haze is removed</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarizing filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Acts like a polarizing filter: stronger colors, darker highlights and more contrast.</translation>
    </message>
    <message>
        <source>tooltip CL Polfilter Details</source>
        <translation>How strongly the details stand out</translation>
    </message>
    <message>
        <source>tooltip CL Polfilter Lichter</source>
        <translation>How much the highlights are darkened</translation>
    </message>
    <message>
        <source>tooltip CL Polfilter Farbe</source>
        <translation>How strong the colors of the highlights become</translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation>Pastel colors</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Brightens the picture and softens the colors into pastel tones.</translation>
    </message>
    <message>
        <source>tooltip CL Pastell Stärke</source>
        <translation>How light and soft the colors become</translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation>Detail depth</translation>
    </message>
    <message>
        <source>tooltip CL Pastell Detailtiefe</source>
        <translation>How strongly the details are kept</translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation>Detail size</translation>
    </message>
    <message>
        <source>tooltip CL Pastell Detailgröße</source>
        <translation>Size of the details that are kept</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrects the brightness and the color cast of the highlights and of the shadows separately.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Weiß</source>
        <translation>Brightness of the highlights</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Weiß Cyan</source>
        <translation>Cyan cast of the highlights</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Weiß Magenta</source>
        <translation>Magenta cast of the highlights</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Weiß Gelb</source>
        <translation>Yellow cast of the highlights</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Schwarz</source>
        <translation>Brightness of the shadows</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Schwarz Cyan</source>
        <translation>Cyan cast of the shadows</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Schwarz Magenta</source>
        <translation>Magenta cast of the shadows</translation>
    </message>
    <message>
        <source>tooltip EX BWcorrection Schwarz Gelb</source>
        <translation>Yellow cast of the shadows</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrate color value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Shifts the color channels around a chosen color.</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Rot</source>
        <translation>Correction of the red channel around the chosen color</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Grün</source>
        <translation>Correction of the green channel around the chosen color</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Blau</source>
        <translation>Correction of the blue channel around the chosen color</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Luminanz</source>
        <translation>Correction of the brightness around the chosen color</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Glättung</source>
        <translation>How softly the curves run</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Anzeige</source>
        <translation>Draws the curves into the picture</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>tooltip CL ToneCalibrate Farbton</source>
        <translation>Color around which the calibration acts</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB transformation (auto)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Sets the black point, white point and gamma of every color channel automatically.</translation>
    </message>
    <message>
        <source>tooltip CL AutoRGBTransform Helligkeit</source>
        <translation>Middle brightness each channel is brought to</translation>
    </message>
    <message>
        <source>tooltip CL AutoRGBTransform Iterationen</source>
        <translation>How often the gamma is adjusted</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Reduce camera shake</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Reduces camera shake: estimates the blur from the picture&apos;s own luminance and sharpens against it over falling radii</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Shake</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Largest blur length the correction looks for</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Estimate the blur from the luminance (left) or from its gradient (right)</translation>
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
        <translation>Strength of the correction</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Step between the blur radii: fine uses more, closer radii</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Share of the estimated blur kernel that is used</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artifacts</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakte</source>
        <translation>Damps the correction where it would cause halos</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschreduktion</source>
        <translation>Corrects flat, noisy areas less</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Reduce camera shake (color)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Reduces camera shake channel by channel: estimates the blur of each color channel and sharpens it against it</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Verwacklung</source>
        <translation>Largest blur length the correction looks for</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Typ</source>
        <translation>Estimate the blur from the channel (left) or from its detail (right)</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Stärke</source>
        <translation>Strength of the correction</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Feinheit</source>
        <translation>Step between the blur radii: fine uses more, closer radii</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Qualität</source>
        <translation>Share of the estimated blur kernel that is used</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Artefakte</source>
        <translation>Damps the correction where it would cause halos</translation>
    </message>
    <message>
        <source>tooltip EH KernelRGBSharpen Rauschreduktion</source>
        <translation>Corrects flat, noisy areas less</translation>
    </message>
    <message>
        <source>_Verwacklungen reduzieren (Lokal)</source>
        <translation>_Reduce camera shake (local)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen</source>
        <translation>Reduces camera shake with a small blur kernel estimated for every spot of the picture from similar neighboring patches</translation>
    </message>
    <message>
        <source>tooltip EH LocalKernelSharpen Verwacklung</source>
        <translation>Radius of the neighborhood the correction compares</translation>
    </message>
    <message>
        <source>tooltip EH LocalKernelSharpen Stärke</source>
        <translation>Strength of the correction</translation>
    </message>
    <message>
        <source>tooltip EH LocalKernelSharpen Artefakte</source>
        <translation>Damps the correction where it would cause halos</translation>
    </message>
    <message>
        <source>tooltip EH LocalKernelSharpen Rauschreduktion</source>
        <translation>Corrects flat, noisy areas less</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Adaptive sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Sharpens along and across the course of the brightness, more where it changes strongly</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Size of the area that sets the direction of sharpening</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>How broad the brightness course is that guides the sharpening</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakte</source>
        <translation>Damps the sharpening where it would change the brightness strongly</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschreduktion</source>
        <translation>Sharpens flat, noisy areas less</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Color correction</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Keeps the colors of the picture and sharpens only the brightness</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Denoise (variance)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Smooths noise over a window of up to 50 pixels while keeping edges and detail.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Radius</source>
        <translation>Size of the window that is smoothed over</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Schärfe</source>
        <translation>How much smoothing remains where the brightness changes</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseVariance Maskierung</source>
        <translation>How strongly each brightness is smoothed</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Denoise (iterative)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Smooths once over a window, then several times with falling strength in the 3 × 3 neighbourhood.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Radius</source>
        <translation>Size of the window of the first pass</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Iterationen</source>
        <translation>Number of smoothing passes after the first</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Schärfe</source>
        <translation>Strength of the smoothing</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseIterative Maskierung</source>
        <translation>How strongly each brightness is smoothed</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Denoise (gap fill)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Step by step replaces pixels in a moderately restless neighbourhood by median and mean; flat areas and hard edges stay.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Grenzwert</source>
        <translation>Up to which brightness unrest a pixel is treated</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Iterationen</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Glätten</source>
        <translation>Share of the mean against the median</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapfill Maskierung</source>
        <translation>How strongly each brightness is filtered</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Enhances fine and coarse detail from the brightness of the surroundings.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Size of the surroundings the detail is measured from</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Strength of the enhancement</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Share of the fine enhancement that does not depend on brightness</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>How strongly each brightness is enhanced</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Hue edge enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Enhances detail only in pixels whose hue lies close to the chosen hue.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Size of the surroundings the detail is measured from</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>How much small brightness differences count too</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Share of the fine enhancement that does not depend on brightness</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Hue whose detail is enhanced</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Artistic edge enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Measures detail against the mean brightness of the surroundings and enhances it as an artistic effect.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Size of the surroundings</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>How much small differences count too</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 colors</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Replaces blocks of pixels by the nearest color of the 16-color C64 palette.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>tooltip CL C64 Raster</source>
        <translation>Size of the color blocks</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarizes the image in color: bright areas turn dark again while the hue stays.</translation>
    </message>
    <message>
        <source>tooltip AW ColorSolarize Stärke</source>
        <translation>How often the brightness folds over</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduces the brightness to flat steps while keeping the hue.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>tooltip AW Posterize Abstufungen</source>
        <translation>Number of brightness levels</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Underwater</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Fades red, then green, then blue with a water depth that grows towards the bottom of the image.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water depth</translation>
    </message>
    <message>
        <source>tooltip AW UnderWater Wassertiefe</source>
        <translation>Depth of the water at the top of the image</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>shallow</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>deep</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Paints a frame of one color around the image, with square or rounded inner corners.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>tooltip AW Border Rundung</source>
        <translation>Rounding of the inner corners</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>square</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>tooltip AW Border Breite</source>
        <translation>Width of the frame</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Frame color</translation>
    </message>
    <message>
        <source>tooltip AW Border Randfarbe</source>
        <translation>Color of the frame</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Repeats the image as a grid of small copies, each with its own hue, and posterizes the brightness.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>tooltip AW Popart Anzahl</source>
        <translation>Number of copies per side</translation>
    </message>
    <message>
        <source>tooltip AW Popart Farbton</source>
        <translation>Shift of all hues</translation>
    </message>
    <message>
        <source>tooltip AW Popart Sättigung</source>
        <translation>Change of the saturation</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Hue spacing</translation>
    </message>
    <message>
        <source>tooltip AW Popart Farbabstand</source>
        <translation>Hue difference between the copies</translation>
    </message>
    <message>
        <source>tooltip AW Popart Abstufungen</source>
        <translation>Number of brightness levels</translation>
    </message>
    <message>
        <source>Pop-Art RYB</source>
        <translation>Pop art RYB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart</source>
        <translation>Pop art on the painter&apos;s red-yellow-blue color wheel.</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Anzahl</source>
        <translation>Number of copies per side</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Farbton</source>
        <translation>Shift of all hues</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Sättigung</source>
        <translation>Change of the saturation</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Farbabstand</source>
        <translation>Hue difference between the copies</translation>
    </message>
    <message>
        <source>tooltip AW RybPopart Abstufungen</source>
        <translation>Number of brightness levels</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Shifts the hue of every pixel by an amount that grows with its brightness.</translation>
    </message>
    <message>
        <source>tooltip AW Psycho Farbton</source>
        <translation>Shift of all hues</translation>
    </message>
    <message>
        <source>tooltip AW Psycho Sättigung</source>
        <translation>Change of the saturation</translation>
    </message>
    <message>
        <source>tooltip AW Psycho Farbabstand</source>
        <translation>How far the hue moves with the brightness</translation>
    </message>
    <message>
        <source>tooltip AW Psycho Maskierung</source>
        <translation>Brightness range the effect acts on</translation>
    </message>
    <message>
        <source>Psychedelic RYB</source>
        <translation>Psychedelic RYB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho</source>
        <translation>Psychedelic colors on the painter&apos;s red-yellow-blue color wheel.</translation>
    </message>
    <message>
        <source>tooltip AW RybPsycho Farbton</source>
        <translation>Shift of all hues</translation>
    </message>
    <message>
        <source>tooltip AW RybPsycho Sättigung</source>
        <translation>Change of the saturation</translation>
    </message>
    <message>
        <source>tooltip AW RybPsycho Farbabstand</source>
        <translation>How far the hue moves with the brightness</translation>
    </message>
    <message>
        <source>tooltip AW RybPsycho Maskierung</source>
        <translation>Brightness range the effect acts on</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Lays a national flag over the image.</translation>
    </message>
    <message>
        <source>tooltip AW Flags Typ</source>
        <translation>Flag to lay over the image</translation>
    </message>
    <message>
        <source>tooltip AW Flags Intensität</source>
        <translation>Strength of the overlay</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motifs (football)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Multiplies a football motif into the image.</translation>
    </message>
    <message>
        <source>tooltip AW Motiv Typ</source>
        <translation>Motif to lay over the image</translation>
    </message>
    <message>
        <source>tooltip AW Motiv Intensität</source>
        <translation>Strength of the overlay</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motifs (Halloween)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Multiplies a Halloween motif into the image.</translation>
    </message>
    <message>
        <source>tooltip AW HWMotiv Typ</source>
        <translation>Motif to lay over the image</translation>
    </message>
    <message>
        <source>tooltip AW HWMotiv Intensität</source>
        <translation>Strength of the overlay</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Shifts the picture horizontally and vertically; what leaves one edge comes back at the opposite edge.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation>Horizontal shift, up to half the picture width</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation>Vertical shift, up to half the picture height</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Corrects converging verticals and horizontals (keystone) and stretches the picture towards one side.</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Trapez oben-unten</source>
        <translation>Keystone correction between the top and the bottom edge</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Trapez links-rechts</source>
        <translation>Keystone correction between the left and the right edge</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Strecken oben-unten</source>
        <translation>Stretches the picture from the top or the bottom edge</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Strecken links-rechts</source>
        <translation>Stretches the picture from the left or the right edge</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Shrink subject</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Shows the picture smaller about a center, with a black frame around it.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Size of the picture, from half to full size</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halved</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Center the picture shrinks towards</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Stretching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Stretches or squeezes the picture horizontally and vertically about a center.</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Horizontal</source>
        <translation>Horizontal stretching: narrower or wider</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Vertikal</source>
        <translation>Vertical stretching: lower or higher</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zoom</source>
        <translation>Enlarges the picture about the center</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zentrum</source>
        <translation>Center of the stretching</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Shears the picture horizontally and vertically about a center.</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Horizontal</source>
        <translation>Horizontal shear: rows move sideways</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Vertikal</source>
        <translation>Vertical shear: columns move up or down</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zoom</source>
        <translation>Enlarges the picture about the center</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zentrum</source>
        <translation>Center of the shear</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrects the perspective about a center.</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Vertikal</source>
        <translation>Vertical perspective correction</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Horizontal</source>
        <translation>Horizontal perspective correction</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zoom</source>
        <translation>Enlarges the picture about the center</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zentrum</source>
        <translation>Center of the correction</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Mirror left-right</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Replaces one side of a vertical mirror line by the mirror image of the other side.</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation>Which side is mirrored, and how strongly</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation>Position of the mirror line</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Mirror top-bottom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Replaces one side of a horizontal mirror line by the mirror image of the other side.</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Richtung</source>
        <translation>Which side is mirrored, and how strongly</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Position</source>
        <translation>Position of the mirror line</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissolves the picture by moving every pixel a few pixels in a random direction, many times over.</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>How far the pixels travel</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Selects another random pattern</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Softens the dissolved picture</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Straighten horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Straightens a tilted horizon by up to ten degrees.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Bogenminuten</source>
        <translation>Angle of the turn in arc minutes</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Enlarges the picture about the center</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Center of the turn</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotates the picture about a center, with a twist that grows with the distance from it.</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Winkel</source>
        <translation>Angle of the rotation</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Twist</source>
        <translation>Additional turn that grows with the distance from the center</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zoom</source>
        <translation>Enlarges the picture about the center</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zentrum</source>
        <translation>Center of the rotation</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Swirls the inside of a circle about a center.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Size of the swirled circle</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Strength and direction of the swirl</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Enlarges the picture about the center</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Center of the swirl</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrects barrel or pincushion distortion of the lens.</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Stärke</source>
        <translation>Strength of the correction: barrel or pincushion</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Position</source>
        <translation>Point the distortion is measured from</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Chromatic shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Scales the color channels differently towards the center, like a lateral chromatic aberration.</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Beugung</source>
        <translation>Strength of the shift</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Rot</source>
        <translation>Shift of the red channel</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Grün</source>
        <translation>Shift of the green channel</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Blau</source>
        <translation>Shift of the blue channel</translation>
    </message>
    <message>
        <source>tooltip GE ChromaticMove Position</source>
        <translation>Point the shift is measured from</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bulges the picture around a point.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Strength of the bulge</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Enlarges the picture about the point</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Center of the bulge</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Pulls or pushes the picture inside a circle.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Strength and direction: attract or repel</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attract</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repel</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Size of the circle</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Enlarges the picture about the center</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Center of the circle</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glass pane</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Shows the picture through structured glass that refracts and shades it.</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Size of the glass structure: coarse or fine</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Strength of the refraction and shading</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Position of the light source</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave Distort</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Shows the picture as if seen through a rippled water surface; the waves move in animations.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort horizontal Frequenz</source>
        <translation>Number of waves across the picture</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Vertical frequency</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort vertikal Frequenz</source>
        <translation>Number of waves down the picture</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort horizontal Amplitude</source>
        <translation>Horizontal height of the waves</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort vertikal Amplitude</source>
        <translation>Vertical height of the waves</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort Zoom</source>
        <translation>Enlarges the picture about the center</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave reflection</translation>
    </message>
    <message>
        <source>tooltip GE WaveDistort Wellenreflektion</source>
        <translation>Reflection of the waves by brightness</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Structure (glow)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Lays a glow texture over the picture as light, sharp and with a blurred aura.</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Typ</source>
        <translation>Which light texture of the family</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Größe</source>
        <translation>Size of the light texture on the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Winkel</source>
        <translation>Rotation of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Intensität</source>
        <translation>Strength of the light</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Farbton</source>
        <translation>Shift of the light&apos;s hue</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Sättigung</source>
        <translation>Saturation of the light</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Position</source>
        <translation>Center of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureGlow Maskierung</source>
        <translation>Where the light acts, by the picture&apos;s luminance</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Light frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Lays a light frame over the whole picture, with an aura.</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Typ</source>
        <translation>Which light texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Größe</source>
        <translation>Size of the light texture on the picture</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Winkel</source>
        <translation>Rotation of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Intensität</source>
        <translation>Strength of the light</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Aura</source>
        <translation>Strength and width of the blurred aura</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Farbton</source>
        <translation>Shift of the light&apos;s hue</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Sättigung</source>
        <translation>Saturation of the light</translation>
    </message>
    <message>
        <source>tooltip ST LightBorder Maskierung</source>
        <translation>Where the light acts, by the picture&apos;s luminance</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Light leaks</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Adds light leaks as on film that was exposed by mistake.</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Typ</source>
        <translation>Which light texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Größe</source>
        <translation>Size of the light texture on the picture</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Winkel</source>
        <translation>Rotation of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Intensität</source>
        <translation>Strength of the light</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Aura</source>
        <translation>Strength and width of the blurred aura</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Farbton</source>
        <translation>Shift of the light&apos;s hue</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Sättigung</source>
        <translation>Saturation of the light</translation>
    </message>
    <message>
        <source>tooltip ST FaultExposure Maskierung</source>
        <translation>Where the light acts, by the picture&apos;s luminance</translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation>Structure (laser)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Lays laser beams over the whole picture, with an aura.</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Typ</source>
        <translation>Which light texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Größe</source>
        <translation>Size of the light texture on the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Winkel</source>
        <translation>Rotation of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Intensität</source>
        <translation>Strength of the light</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Aura</source>
        <translation>Strength and width of the blurred aura</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Farbton</source>
        <translation>Shift of the light&apos;s hue</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Sättigung</source>
        <translation>Saturation of the light</translation>
    </message>
    <message>
        <source>tooltip ST StructureLaser Maskierung</source>
        <translation>Where the light acts, by the picture&apos;s luminance</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Window light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Light falling through a window: lit areas brighten, the rest darkens.</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Typ</source>
        <translation>Which light texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Größe</source>
        <translation>Size of the light texture on the picture</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Winkel</source>
        <translation>Rotation of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Intensität</source>
        <translation>Strength of the light</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Aura</source>
        <translation>Strength and width of the blurred aura</translation>
    </message>
    <message>
        <source>tooltip ST LightWindow Maskierung</source>
        <translation>Where the light acts, by the picture&apos;s luminance</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Structure (spot light)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Throws a colored spot of light onto the picture.</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Typ</source>
        <translation>Which light texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Größe</source>
        <translation>Size of the light texture on the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Winkel</source>
        <translation>Rotation of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Intensität</source>
        <translation>Strength of the light</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Schärfe</source>
        <translation>Sharpness of the spot: only the brightest parts keep their light</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Position</source>
        <translation>Center of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureSpot Farbton</source>
        <translation>Color of the light</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Structure (fireworks)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Lays a firework burst over the picture as light, with a growing aura.</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Typ</source>
        <translation>Which light texture of the family</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Größe</source>
        <translation>Size of the light texture on the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Winkel</source>
        <translation>Rotation of the light texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Intensität</source>
        <translation>Strength of the light</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Farbton</source>
        <translation>Shift of the light&apos;s hue</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Sättigung</source>
        <translation>Saturation of the light</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Zufall</source>
        <translation>Pattern and strength of the random distortion of the burst</translation>
    </message>
    <message>
        <source>tooltip ST StructureFirework Position</source>
        <translation>Center of the light texture</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Combines the image with copies of itself turned around a centre, like a kaleidoscope.</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Ecken</source>
        <translation>Number of mirror corners</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Twist</source>
        <translation>How much the copies twist with the distance from the centre</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Zoom</source>
        <translation>Enlargement of the turned copies</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Kontrast</source>
        <translation>Strength of the contrast stretch after combining</translation>
    </message>
    <message>
        <source>tooltip AW Kaleidoskop Zentrum</source>
        <translation>Center the copies turn around</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstract painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Paints the image in irregular flat patches that grow from its dominant spots.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>tooltip AW Pointilize Pinsel</source>
        <translation>Size of the painted patches</translation>
    </message>
    <message>
        <source>tooltip AW Pointilize Glättung</source>
        <translation>How softly neighboring colors flow into each other</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Rebuilds the image from small shaded cubes (needs the texture file 2d_cubes.dat).</translation>
    </message>
    <message>
        <source>tooltip AW Cubify Größe</source>
        <translation>Size of the cubes</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>tooltip AW Cubify Transparenz</source>
        <translation>How much of the image shows through the cubes</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>tooltip AW Cubify Rand</source>
        <translation>Width of the dark gap between the cubes</translation>
    </message>
    <message>
        <source>tooltip AW Cubify Maskierung</source>
        <translation>How strongly the cubes replace the image, by brightness</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Paints a symmetric ornament of glowing strands in a chosen color over the image.</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Länge</source>
        <translation>Length of the strands</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Radius</source>
        <translation>Thickness of the strands</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Extent</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Ausdehnung</source>
        <translation>How far the ornament reaches into the image</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Strands</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Strahlen</source>
        <translation>Number of strands</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Fluktuation</source>
        <translation>How strongly the strands wave</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Anziehung</source>
        <translation>How much the strands are drawn towards the edge</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Zufall</source>
        <translation>Random variant of the ornament</translation>
    </message>
    <message>
        <source>tooltip AW Ornament Farbe</source>
        <translation>Color of the ornament</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Rebuilds the image from small tiles cut from the image itself.</translation>
    </message>
    <message>
        <source>tooltip AW FotoMosaik Feinheit</source>
        <translation>Size of the tiles</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Cut-outs</translation>
    </message>
    <message>
        <source>tooltip AW FotoMosaik Ausschnitte</source>
        <translation>Number of regions per side the tiles are cut from</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>tooltip AW FotoMosaik Tonung</source>
        <translation>How strongly each tile takes the color of the area it covers</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Theme photo mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Rebuilds the image from the tiles of a theme sheet (needs the texture files 2d_theme01.dat to 2d_theme03.dat).</translation>
    </message>
    <message>
        <source>tooltip AW ThemeMosaik Typ</source>
        <translation>Theme sheet the tiles come from</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>tooltip AW ThemeMosaik Feinheit</source>
        <translation>Size of the tiles</translation>
    </message>
    <message>
        <source>tooltip AW ThemeMosaik Tonung</source>
        <translation>How strongly each tile takes the color of the area it covers</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble tea</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Rebuilds the image as shaded spheres on black.</translation>
    </message>
    <message>
        <source>tooltip AW Bubble Raster</source>
        <translation>Size of the spheres</translation>
    </message>
    <message>
        <source>tooltip AW Bubble Struktur</source>
        <translation>How much of the image&apos;s own detail shows on the spheres</translation>
    </message>
    <message>
        <source>tooltip AW Bubble Lichtquelle</source>
        <translation>Position of the light</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lets air bubbles rise from an emitter (needs the texture files 2d_bubble1.dat to 2d_bubble6.dat).</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Dichte</source>
        <translation>Number of bubbles</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Größe</source>
        <translation>Size of the bubbles</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Intensität</source>
        <translation>Brightness of the bubbles</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Emitter</source>
        <translation>Size of the area the bubbles come from</translation>
    </message>
    <message>
        <source>tooltip AW AirBubbles Position</source>
        <translation>Position of the emitter</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Spreads colored soap bubbles around an emitter (needs the texture files 2d_bubble1.dat to 2d_bubble6.dat).</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Dichte</source>
        <translation>Number of bubbles</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Größe</source>
        <translation>Size of the bubbles</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Intensität</source>
        <translation>Brightness of the bubbles</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Emitter</source>
        <translation>Size of the area the bubbles spread over</translation>
    </message>
    <message>
        <source>tooltip AW SoapBubbles Position</source>
        <translation>Position of the emitter</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Imitates a printed halftone screen of round dots.</translation>
    </message>
    <message>
        <source>tooltip EX Halftone Größe</source>
        <translation>Size of the screen cells</translation>
    </message>
    <message>
        <source>tooltip EX Halftone Intensität</source>
        <translation>How dark the dots are</translation>
    </message>
    <message>
        <source>tooltip EX Halftone Schärfe</source>
        <translation>How quickly the dots shrink in bright areas</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Aging</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Makes the photograph look old: grain, faded colors, toned shadows and lower contrast.</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>tooltip EX Aging Alter</source>
        <translation>How old the photograph looks</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>tooltip EX Aging Variation</source>
        <translation>Random pattern of the grain</translation>
    </message>
    <message>
        <source>tooltip EX Aging Farbton</source>
        <translation>Toning color of the shadows</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic style</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Renders the picture like a comic panel: flat areas of color, inked edges and few brightness steps.</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Radius</source>
        <translation>Size of the neighborhood that gives each area its color</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Linienstärke</source>
        <translation>How strongly edges are inked</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarization</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Solarisierung</source>
        <translation>Folds the brightness back at its peak for a solarized look</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Abstufungen</source>
        <translation>Number of brightness steps of the posterization</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>tooltip AW ComicPaint Farbe</source>
        <translation>Color of the ink lines</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Colored pencil drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Turns the image into a drawing with colored pencils in the picture&apos;s own colors.</translation>
    </message>
    <message>
        <source>tooltip AW ColorPencilPaint Linienstärke</source>
        <translation>Thickness of the colored pencil lines</translation>
    </message>
    <message>
        <source>tooltip AW ColorPencilPaint Linienhärte</source>
        <translation>Hardness of the colored pencil lines</translation>
    </message>
    <message>
        <source>tooltip AW ColorPencilPaint Maskierung</source>
        <translation>How much of the drawing replaces the photograph, by brightness</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Flattens the picture into paint-like patches; edges stay, specks melt away.</translation>
    </message>
    <message>
        <source>tooltip AW Oilpaint Radius</source>
        <translation>Size of the brush neighborhood</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Light drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Draws the edges of the picture as glowing light on black.</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Intensität</source>
        <translation>Brightness of the light lines</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Kontrast</source>
        <translation>Only edges stronger than this give light</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Sättigung</source>
        <translation>Color saturation of the light</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Glätten</source>
        <translation>Size of the glow around the lines</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>tooltip AW LightPaint Blenden</source>
        <translation>How much of the original picture shows through</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Lets fading light streaks run from every textured pixel along the brightness gradient and adds them onto a smoothed copy of the picture.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Smooths the direction field the streaks follow</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>How slowly a streak fades</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Brightness of the streaks where they start</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>How much of the smoothed picture lies under the glow</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Whether the streaks run toward the bright or the dark side; the middle keeps them on their start pixel</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohesion</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>How strongly the streaks bend with the brightness gradient</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unrest</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Random jitter of the streaks</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Color the streaks turn toward as they fade</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian smear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Smears the colors along short paths that follow the brightness structure of the picture.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Smooths the direction field the paths follow</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Length of the smear paths</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>How strongly and in which direction the paths follow the brightness gradient</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquify</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Lets the picture run upward like a liquid along its brightness structure.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Smooths the direction field the picture flows along</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>How far the picture runs</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>How strongly and in which direction the flow follows the brightness gradient</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Lets flames rise from every textured pixel, with a glowing aura around them.</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flames</translation>
    </message>
    <message>
        <source>tooltip AW Fire Flammen</source>
        <translation>Smooths the direction field the flames follow</translation>
    </message>
    <message>
        <source>tooltip AW Fire Länge</source>
        <translation>How slowly a flame fades</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Heat</translation>
    </message>
    <message>
        <source>tooltip AW Fire Hitze</source>
        <translation>Brightness of the flames</translation>
    </message>
    <message>
        <source>tooltip AW Fire Aura</source>
        <translation>Strength of the blurred glow around the flames</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>tooltip AW Fire Wind</source>
        <translation>Drives the flames to the left or the right</translation>
    </message>
    <message>
        <source>tooltip AW Fire Kohäsion</source>
        <translation>How strongly the flames follow the brightness gradient</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>tooltip AW Fire LEER</source>
        <translation>Has no effect</translation>
    </message>
    <message>
        <source>tooltip AW Fire Farbton</source>
        <translation>Color the flames turn toward as they rise</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Lets swirling smoke plumes rise from the textured parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Glättung</source>
        <translation>Smooths the direction field and the smoke</translation>
    </message>
    <message>
        <source>tooltip AW Smoke LEER</source>
        <translation>Has no effect</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Dichte</source>
        <translation>Density of the smoke</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Wind</source>
        <translation>Drives the smoke to the left or the right</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Kohäsion</source>
        <translation>How strongly the plumes follow the brightness gradient</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Wirbel</source>
        <translation>Strength of the swirls</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Variation</source>
        <translation>Chooses another pattern of swirls</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Structure (toning)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tones the picture with the colors of a small tone texture, keeping its luminance.</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Intensität</source>
        <translation>Strength of the toning</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Winkel</source>
        <translation>Turns the texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Farbton</source>
        <translation>Turns the hue of the texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Sättigung</source>
        <translation>Changes the saturation of the texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Schatten</source>
        <translation>Pulls the shadows towards middle gray</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Lichter</source>
        <translation>Pulls the highlights towards middle gray</translation>
    </message>
    <message>
        <source>tooltip ST StructureTone Maskierung</source>
        <translation>Where the effect acts, by the picture&apos;s luminance</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Structure (dust)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Sprinkles dust particles over the picture, darkening or lightening it.</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Dichte</source>
        <translation>Number of dust particles</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Größe</source>
        <translation>Size of the dust particles</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Intensität</source>
        <translation>Darkens (right) or lightens (left) under the particles</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Turns the picture into pure black and white with a threshold that follows the brightness of each pixel&apos;s surroundings.</translation>
    </message>
    <message>
        <source>tooltip EX BlackWhite Radius</source>
        <translation>Size of the surroundings whose brightness sets the threshold</translation>
    </message>
    <message>
        <source>tooltip EX BlackWhite Weißpunkt</source>
        <translation>Share of the surroundings a pixel must be brighter than to turn white</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Zufall</source>
        <translation>Chooses another placement of the particles</translation>
    </message>
    <message>
        <source>tooltip ST StructureDust Position</source>
        <translation>Shifts all particles</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Structure (light)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Adds a recolored light texture to the picture, then sets its black and white point.</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Intensität</source>
        <translation>Amount of light added</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Farbton</source>
        <translation>Turns the hue of the texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Sättigung</source>
        <translation>Changes the saturation of the texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Position</source>
        <translation>Shifts the texture over the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureLight Maskierung</source>
        <translation>Where the effect acts, by the picture&apos;s luminance</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Structure (double exposure)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Mixes a second exposure, or the picture itself, into the picture with its own contrast and saturation.</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Intensität</source>
        <translation>Share of the second exposure</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Kontrast</source>
        <translation>Contrast of the second exposure</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Sättigung</source>
        <translation>Changes the saturation of the texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Position</source>
        <translation>Shifts the texture over the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureDouble Maskierung</source>
        <translation>Where the effect acts, by the picture&apos;s luminance</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Structure (film frame)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Multiplies a film frame texture, stretched over the whole picture, onto the picture.</translation>
    </message>
    <message>
        <source>tooltip ST StructureFilmframe Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureFilmframe Intensität</source>
        <translation>Strength of the frame</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Structure (projection)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Shows the picture as if projected by a camera obscura onto a wall.</translation>
    </message>
    <message>
        <source>tooltip ST StructureProjection Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>tooltip ST StructureProjection Belichtung</source>
        <translation>Share of the projected picture against the wall</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>tooltip ST StructureProjection Perspektive</source>
        <translation>How much the depth of the room enlarges the projection</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>tooltip ST StructureProjection Spiegelung</source>
        <translation>Shows the projection upside down, as a camera obscura does</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Structure (vignette)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Darkens or lightens the picture by a textured vignette mask.</translation>
    </message>
    <message>
        <source>tooltip ST StructureVignette Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Photo style: Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Soft, bright look with pastel colors, bluish shadows and fine grain.</translation>
    </message>
    <message>
        <source>tooltip CL StyleButtercream Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleButtercream Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleButtercream Körnung</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>tooltip CL StyleButtercream Farbton</source>
        <translation>Color of the toning</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Photo style: Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Dreamy look: softly glowing mid-tones over a sharp picture.</translation>
    </message>
    <message>
        <source>tooltip CL StyleOrton Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleOrton Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleOrton Körnung</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Photo style: Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Toy camera look: color fringes, blurred edges and dark corners.</translation>
    </message>
    <message>
        <source>tooltip CL StyleHolga Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleHolga Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleHolga Körnung</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>tooltip CL StyleHolga Zentrum</source>
        <translation>Center of the image circle</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Photo style: Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Lomo look: strong colors, high contrast, blurred and dark edges.</translation>
    </message>
    <message>
        <source>tooltip CL StyleLomo Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleLomo Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleLomo Körnung</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>tooltip CL StyleLomo Zentrum</source>
        <translation>Center of the image circle</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation>Photo style: Dragan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Dramatic look with muted colors, strong local contrast and crisp detail.</translation>
    </message>
    <message>
        <source>tooltip CL StyleDragan Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleDragan Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleDragan Detail</source>
        <translation>Strength of the detail enhancement</translation>
    </message>
    <message>
        <source>tooltip CL StyleDragan Farbe</source>
        <translation>Color saturation (left: desaturated)</translation>
    </message>
    <message>
        <source>entfärbt</source>
        <translation>desaturated</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Photo style: Lith print</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Lith print: hard shadows, soft highlights, toned in the chosen color, with grain.</translation>
    </message>
    <message>
        <source>tooltip CL StyleLithPrint Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleLithPrint Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleLithPrint Körnung</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>tooltip CL StyleLithPrint Farbton</source>
        <translation>Color of the toning</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Photo style: Infrared</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Infrared look: bright foliage, dark sky and a slight glow.</translation>
    </message>
    <message>
        <source>tooltip CL StyleInfrared Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleInfrared Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleInfrared Körnung</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Photo style: Cross processing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Cross processing: shifted color curves per channel, grain and edge light.</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Rot</source>
        <translation>Shift of the red curve</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Grün</source>
        <translation>Shift of the green curve</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Blau</source>
        <translation>Shift of the blue curve</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Körnung</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip ST StructureVignette Vignette</source>
        <translation>Darkens (right) or lightens (left) by the vignette mask</translation>
    </message>
    <message>
        <source>tooltip ST StructureVignette Rundung</source>
        <translation>Bends the mask towards the corners</translation>
    </message>
    <message>
        <source>tooltip ST StructureVignette Position</source>
        <translation>Shifts the vignette mask</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Structure (fabrics)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Prints the picture onto a fabric texture: the relief shifts and shades it.</translation>
    </message>
    <message>
        <source>tooltip ST StructureCloth Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureCloth Feinheit</source>
        <translation>How often the texture repeats across the picture</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>tooltip ST StructureCloth Prägung</source>
        <translation>Strength of the relief</translation>
    </message>
    <message>
        <source>tooltip ST StructureCloth Unschärfe</source>
        <translation>How far the relief shifts the picture</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Structure (linen)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Prints the picture onto a linen texture: the relief shifts and shades it.</translation>
    </message>
    <message>
        <source>tooltip ST StructureLinen Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureLinen Feinheit</source>
        <translation>How often the texture repeats across the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureLinen Prägung</source>
        <translation>Strength of the relief</translation>
    </message>
    <message>
        <source>tooltip ST StructureLinen Unschärfe</source>
        <translation>How far the relief shifts the picture</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Structure (cracks)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Prints the picture onto a cracked surface: the relief shifts and shades it.</translation>
    </message>
    <message>
        <source>tooltip ST StructureCrack Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureCrack Feinheit</source>
        <translation>How often the texture repeats across the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureCrack Prägung</source>
        <translation>Strength of the relief</translation>
    </message>
    <message>
        <source>tooltip ST StructureCrack Unschärfe</source>
        <translation>How far the relief shifts the picture</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Structure (stone)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Prints the picture onto stone: the turned relief shifts and shades it.</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Feinheit</source>
        <translation>How often the texture repeats across the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Prägung</source>
        <translation>Strength of the relief</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Unschärfe</source>
        <translation>How far the relief shifts the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Winkel</source>
        <translation>Turns the texture</translation>
    </message>
    <message>
        <source>tooltip ST StructureStone Position</source>
        <translation>Shifts the stone texture</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Structure (paper)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Prints the picture onto paper: shifted by the paper&apos;s fibres and shaded in a tint.</translation>
    </message>
    <message>
        <source>tooltip ST StructurePaper Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructurePaper Feinheit</source>
        <translation>How often the texture repeats across the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructurePaper Prägung</source>
        <translation>Strength of the relief</translation>
    </message>
    <message>
        <source>tooltip ST StructurePaper Farbton</source>
        <translation>Tint of the paper&apos;s shading</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Structure (metals)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Lights the picture as a metal surface: shifted, shaded and reflecting.</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Feinheit</source>
        <translation>How often the texture repeats across the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Prägung</source>
        <translation>Strength of the relief</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Unschärfe</source>
        <translation>How far the relief shifts the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureMetal Lichtquelle</source>
        <translation>Direction the light comes from</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Structure (waves)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Lights the picture as a water surface with waves: shifted and shaded.</translation>
    </message>
    <message>
        <source>tooltip ST StructureWave Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructureWave Prägung</source>
        <translation>Strength of the relief</translation>
    </message>
    <message>
        <source>tooltip ST StructureWave Unschärfe</source>
        <translation>How far the waves shift the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructureWave Lichtquelle</source>
        <translation>Direction the light comes from</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Structure (puzzle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Lays puzzle pieces over the picture, lit from the light source.</translation>
    </message>
    <message>
        <source>tooltip ST StructurePuzzle Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>tooltip ST StructurePuzzle Feinheit</source>
        <translation>How often the texture repeats across the picture</translation>
    </message>
    <message>
        <source>tooltip ST StructurePuzzle Prägung</source>
        <translation>Strength of the relief</translation>
    </message>
    <message>
        <source>tooltip ST StructurePuzzle Lichtquelle</source>
        <translation>Direction the light comes from</translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation>_Add micro-structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure</source>
        <translation>Adds fine texture detail to the brightness of the picture, by hue sector, where it has local contrast.</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Typ</source>
        <translation>Which texture of the family</translation>
    </message>
    <message>
        <source>56</source>
        <translation>56</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Stärke</source>
        <translation>Overall strength of the added detail</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Grau</source>
        <translation>Detail for weakly saturated areas</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Rot</source>
        <translation>Detail for red areas</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Gelb</source>
        <translation>Detail for yellow areas</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Grün</source>
        <translation>Detail for green areas</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Cyan</source>
        <translation>Detail for cyan areas</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Blau</source>
        <translation>Detail for blue areas</translation>
    </message>
    <message>
        <source>tooltip ST AddMicroStructure Lila</source>
        <translation>Detail for purple areas</translation>
    </message>
    <message>
        <source>tooltip CL StyleCross Vignette</source>
        <translation>Strength of the edge light</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Photo style: High key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>High key: bright, low-contrast picture with fine detail in the highlights.</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Details</source>
        <translation>Strength of the detail</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Farbe</source>
        <translation>Color saturation</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Glättung</source>
        <translation>Smoothing of flat areas</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>tooltip CL StyleHighKey Bleichen</source>
        <translation>Strength of the bleaching</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Photo style: Low key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Low key: dark picture with detail in the shadows.</translation>
    </message>
    <message>
        <source>tooltip CL StyleLowKey Intensität</source>
        <translation>Strength of the look</translation>
    </message>
    <message>
        <source>tooltip CL StyleLowKey Details</source>
        <translation>Strength of the detail</translation>
    </message>
    <message>
        <source>tooltip CL StyleLowKey Farbe</source>
        <translation>Color saturation</translation>
    </message>
    <message>
        <source>tooltip CL StyleLowKey Glättung</source>
        <translation>Smoothing of flat areas</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Photo style: Indian summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Turns yellow-green foliage fall orange and red.</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Intensität</source>
        <translation>How far the foliage turns</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Helligkeit</source>
        <translation>Brightness of the result</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Sättigung</source>
        <translation>Change of the foliage&apos;s saturation</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Körnung</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>tooltip CL StyleIndianSummer Leuchten</source>
        <translation>Strength of the warm glow</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Colors the picture as if taken at another time of day.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>tooltip CL Daytime Uhrzeit</source>
        <translation>Time of day whose light the picture receives</translation>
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
        <translation>Strength of the effect by brightness</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Shifts colors, color temperature and highlights toward another season.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>tooltip CL Yeartime Tag</source>
        <translation>Day of the year whose colors the picture receives</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>tooltip EX BlackWhite Maskierung</source>
        <translation>Which brightness ranges take the black-and-white result</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Lights the picture like a wax relief: slopes of the brightness are shaded by their angle to the light.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Radius</source>
        <translation>Size of the surroundings from which the slope of the relief is taken</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Schärfe</source>
        <translation>How sharply the light falls off on slopes turned away from it</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Position</source>
        <translation>Direction from which the light falls onto the relief</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Makes the picture look wrapped in shiny plastic foil with highlights where the light strikes.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Size of the folds the foil forms</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>How much of the picture shows through the foil&apos;s highlights</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Position</source>
        <translation>Direction from which the light falls onto the foil</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Renders the Mandelbrot fractal in color over the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>How many steps decide whether a point belongs to the set; more steps show finer detail</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Magnification of the fractal around its center</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Color offset</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Shifts the color cycle of the fractal</translation>
    </message>
    <message>
        <source>FarbStreuung</source>
        <translation>Color spread</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbStreuung</source>
        <translation>How slowly the colors change from one band to the next</translation>
    </message>
    <message>
        <source>FarbTwirl</source>
        <translation>Color twirl</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbTwirl</source>
        <translation>How far the red and blue cycles run apart</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Anti-aliasing</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Alias</source>
        <translation>Samples per pixel and direction; more samples give smoother edges</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Center of the fractal&apos;s view</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Color of the fractal&apos;s bands</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Turns the picture into a mosaic of flat-colored triangles or quadrilaterals whose corners follow its edges.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Size of the surroundings in which edges are sought</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>How many polygons cover the picture</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Brush strokes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Paints the picture with flat brush strokes that grow from the center outward over similar colors.</translation>
    </message>
    <message>
        <source>tooltip AW Painting Pinsel</source>
        <translation>Longest length of a brush stroke</translation>
    </message>
    <message>
        <source>tooltip AW Painting Schärfe</source>
        <translation>How far the colors of a stroke may differ from its starting color</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Baroque painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Paints the picture in flat patches of similar brightness and gives it a relief light.</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Strength of the wax relief laid over the polygons</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Triangles or quadrilaterals</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Strength of the outlines between the polygons</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>How much of the picture&apos;s own structure shows inside the polygons</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Merges polygons of similar color into larger areas</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Color of the outlines</translation>
    </message>
    <message>
        <source>tooltip AW Oelbild Relief</source>
        <translation>Reach of the relief light</translation>
    </message>
    <message>
        <source>tooltip AW Oelbild Pinsel</source>
        <translation>Largest extent of a paint patch</translation>
    </message>
    <message>
        <source>tooltip AW Oelbild Schärfe</source>
        <translation>How much the brightness may change within a paint patch</translation>
    </message>
    <message>
        <source>tooltip AW Oelbild Lichtquelle</source>
        <translation>Direction the relief light comes from</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Brush stamps</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Repaints the picture in several layers with the prints of a brush.</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Typ</source>
        <translation>Shape of the brush</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Schichten</source>
        <translation>Number of paint layers, from coarse to fine brush prints</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Größe</source>
        <translation>Size of the brush prints</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Deckkraft</source>
        <translation>How strongly a brush print covers the color beneath it</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Zufall</source>
        <translation>Chooses another arrangement of the brush prints</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Relief</source>
        <translation>Strength of the relief light on the paint</translation>
    </message>
    <message>
        <source>tooltip AW Paintbrush Position</source>
        <translation>Direction the relief light comes from</translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation>Brush stamps (watercolor)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Paints the picture as a watercolor on white paper: coarse brushes in calm areas, fine ones in the details.</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Typ</source>
        <translation>Shape of the watercolor brush</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Schichten</source>
        <translation>Number of paint layers, from coarse to fine brush prints</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Deckkraft</source>
        <translation>How strongly a brush print covers the color beneath it</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Detail</source>
        <translation>How strongly fine structures of the picture count as detail</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Feinheit</source>
        <translation>How quickly the brush prints get smaller from layer to layer</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Glätten</source>
        <translation>Overlap of the layers between calm and detailed areas</translation>
    </message>
    <message>
        <source>tooltip AW AquaPaintbrush Zufall</source>
        <translation>Chooses another arrangement of the brush prints</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Draws the edges of the picture in chalk on a colored board.</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Typ</source>
        <translation>Grain of the chalk</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Details</source>
        <translation>How many faint edges appear as chalk lines</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Feinheit</source>
        <translation>Width of the chalk lines and fineness of the grain</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Bleichen</source>
        <translation>How white the chalk is instead of carrying the colors of the picture</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Blenden</source>
        <translation>Share of the picture in the background of the board</translation>
    </message>
    <message>
        <source>tooltip AW ChalkPaint Farbton</source>
        <translation>Color of the board</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Covers the picture with short slanted strokes in its own colors.</translation>
    </message>
    <message>
        <source>tooltip AW Hatching Dichte</source>
        <translation>Number of strokes</translation>
    </message>
    <message>
        <source>tooltip AW Hatching Länge</source>
        <translation>Length of the strokes</translation>
    </message>
    <message>
        <source>tooltip AW Hatching Richtung</source>
        <translation>Slant of the strokes</translation>
    </message>
    <message>
        <source>tooltip AW Hatching Intensität</source>
        <translation>Opacity of the strokes</translation>
    </message>
    <message>
        <source>tooltip AW Smoke Farbton</source>
        <translation>Color of the smoke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Mirrors the picture below a horizon in rippled water.</translation>
    </message>
    <message>
        <source>tooltip AW Reflection Intensität</source>
        <translation>Strength of the reflection</translation>
    </message>
    <message>
        <source>tooltip AW Reflection Winkel</source>
        <translation>Viewing angle: at 1:1 an exact mirror image, towards flat the reflection is compressed</translation>
    </message>
    <message>
        <source>tooltip AW Reflection Brechung</source>
        <translation>Strength of the ripples on the water</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip AW Reflection Horizont</source>
        <translation>Height of the horizon: the water begins below it</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Lays a textured band of fog along a line.</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Typ</source>
        <translation>Fog texture</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Breite</source>
        <translation>Width of the fog band</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Dichte</source>
        <translation>Density of the fog</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Struktur</source>
        <translation>How much less fog lies on bright parts of the picture</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Position</source>
        <translation>Line along which the fog band lies</translation>
    </message>
    <message>
        <source>tooltip AW TiltFog Farbton</source>
        <translation>Color of the fog</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Paints a branching lightning bolt with a glowing aura.</translation>
    </message>
    <message>
        <source>tooltip AW Flash Breite</source>
        <translation>Thickness of the bolt</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>tooltip AW Flash Energie</source>
        <translation>Energy of the bolt: how far it reaches along the line</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Branching</translation>
    </message>
    <message>
        <source>tooltip AW Flash Teilung</source>
        <translation>How often the bolt splits into branches</translation>
    </message>
    <message>
        <source>tooltip AW Flash Aura</source>
        <translation>Size and strength of the glow around the bolt</translation>
    </message>
    <message>
        <source>tooltip AW Flash Dynamik</source>
        <translation>How much the bolt zigzags</translation>
    </message>
    <message>
        <source>tooltip AW Flash Variation</source>
        <translation>Chooses another bolt of the same kind</translation>
    </message>
    <message>
        <source>tooltip AW Flash Position</source>
        <translation>Start and aim of the bolt</translation>
    </message>
    <message>
        <source>tooltip AW Flash Farbton</source>
        <translation>Color of the bolt</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Puts twinkling stars into the sky above a horizon.</translation>
    </message>
    <message>
        <source>tooltip AW Stars Dichte</source>
        <translation>Number of stars</translation>
    </message>
    <message>
        <source>tooltip AW Stars Größe</source>
        <translation>Size of the stars</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Sky selectivity</translation>
    </message>
    <message>
        <source>tooltip AW Stars Himmelschärfe</source>
        <translation>How closely a pixel must match the sky color to show stars</translation>
    </message>
    <message>
        <source>tooltip AW Stars Himmelfarbe</source>
        <translation>Color of the sky that receives the stars</translation>
    </message>
    <message>
        <source>tooltip AW Stars Horizont</source>
        <translation>Height of the horizon: stars appear only above it</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Adds a moon with phase and halo to the picture.</translation>
    </message>
    <message>
        <source>tooltip AW Moon Größe</source>
        <translation>Size of the moon</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>tooltip AW Moon Phase</source>
        <translation>Phase of the moon: full moon in the middle, new moon at both ends</translation>
    </message>
    <message>
        <source>tooltip AW Moon Intensität</source>
        <translation>Brightness of the moon</translation>
    </message>
    <message>
        <source>tooltip AW Moon Farbe</source>
        <translation>Color of the moon, from white to red</translation>
    </message>
    <message>
        <source>tooltip AW Moon Leuchten</source>
        <translation>Size and strength of the halo</translation>
    </message>
    <message>
        <source>tooltip AW Moon Position</source>
        <translation>Center of the moon</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Simulates the reflections of a bright light in the lens.</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Intensität</source>
        <translation>Brightness of the reflections</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Größe</source>
        <translation>Size of the reflections</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask - Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Limits the following filters to areas with fine detail.</translation>
    </message>
    <message>
        <source>tooltip MA Details Details</source>
        <translation>How weak a texture still counts as detail</translation>
    </message>
    <message>
        <source>tooltip MA Maske glätten</source>
        <translation>Softens the mask</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz addieren</source>
        <translation>Adds the shadows (left) or the highlights (right) to the mask</translation>
    </message>
    <message>
        <source>tooltip MA Maske invertieren</source>
        <translation>Inverts the mask</translation>
    </message>
    <message>
        <source>tooltip MA Maske anzeigen</source>
        <translation>Shows the mask in grey over the picture</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask - Luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Limits the following filters to the bright areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Luminanz Luminanz</source>
        <translation>How much of the tonal range the mask takes in</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask - Saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Limits the following filters to saturated colors.</translation>
    </message>
    <message>
        <source>tooltip MA Saettigung Sättigung</source>
        <translation>How weak a saturation the mask still takes in</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask - Hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Limits the following filters to colors close to the chosen color.</translation>
    </message>
    <message>
        <source>tooltip MA Farbton Toleranz</source>
        <translation>How far a color may lie from the chosen one</translation>
    </message>
    <message>
        <source>tooltip MA Farbton Farbton</source>
        <translation>The color the mask selects</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask - Highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Limits the following filters to the highlights.</translation>
    </message>
    <message>
        <source>tooltip MA Lichter Lichter</source>
        <translation>How much of the highlights the mask takes in</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask - Shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Limits the following filters to the shadows.</translation>
    </message>
    <message>
        <source>tooltip MA Schatten Schatten</source>
        <translation>How much of the shadows the mask takes in</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Mask - Red share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Limits the following filters to areas with a high share of red.</translation>
    </message>
    <message>
        <source>tooltip MA Rot Stärke</source>
        <translation>How small a share of red the mask still takes in</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Mask - Green share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limits the following filters to areas with a high share of green.</translation>
    </message>
    <message>
        <source>tooltip MA Gruen Stärke</source>
        <translation>How small a share of green the mask still takes in</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Mask - Blue share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limits the following filters to areas with a high share of blue.</translation>
    </message>
    <message>
        <source>tooltip MA Blau Stärke</source>
        <translation>How small a share of blue the mask still takes in</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask - Min/max</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Limits the following filters to a range of brightness.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Schwarzpunkt</source>
        <translation>Lower end of the brightness range</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Weißpunkt</source>
        <translation>Upper end of the brightness range</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask - Curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Limits the following filters by a curve over the brightness.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Luminanz</source>
        <translation>Mask value for each brightness</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask - Midtones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Limits the following filters to the midtones.</translation>
    </message>
    <message>
        <source>tooltip MA Mitteltoene Mitteltöne</source>
        <translation>How much of the midtones the mask takes in</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask - Non-details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Limits the following filters to smooth areas without detail.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Non-details</translation>
    </message>
    <message>
        <source>tooltip MA NonDetails NonDetails</source>
        <translation>How strong a texture still counts as smooth</translation>
    </message>
    <message>
        <source>Maske - JPG Artefakte</source>
        <translation>Mask - JPEG artifacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts</source>
        <translation>Limits the following filters to the edges of the JPEG blocks.</translation>
    </message>
    <message>
        <source>tooltip MA Artefakte Stärke</source>
        <translation>How far the mask reaches into each block</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Mask - Gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Limits the following filters to a band along a line.</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Ausdehnung</source>
        <translation>Width of the band</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation>Line along which the band runs</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Mask - Vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Limits the following filters to an ellipse around a center.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Size of the vignette</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Center of the vignette</translation>
    </message>
    <message>
        <source>Maske - ExpVignette</source>
        <translation>Mask - Shaped vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette</source>
        <translation>Limits the following filters to a vignette of adjustable shape.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Form</source>
        <translation>Shape of the reflections, from rhombus through circle to rectangle</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Strahlen</source>
        <translation>Number of rays</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Stärke</source>
        <translation>Strength of the rays</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Farbton</source>
        <translation>Color of the reflections</translation>
    </message>
    <message>
        <source>tooltip AW LensFlare Lichtquelle</source>
        <translation>Position of the light source</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Light glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Adds a colored glow with rays around a light source.</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Intensität</source>
        <translation>Brightness of the glow</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Größe</source>
        <translation>Size of the glow</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Form</source>
        <translation>Shape of the glow, from rhombus through circle to rectangle</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Strahlen</source>
        <translation>Number of rays</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Stärke</source>
        <translation>Strength of the rays</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Farbton</source>
        <translation>Color of the glow</translation>
    </message>
    <message>
        <source>tooltip AW LensGlow Lichtquelle</source>
        <translation>Position of the light source</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Draws slanted rain streaks over the picture</translation>
    </message>
    <message>
        <source>tooltip AW Rain Dichte</source>
        <translation>Number of raindrops</translation>
    </message>
    <message>
        <source>tooltip AW Rain Länge</source>
        <translation>Length of the rain streaks</translation>
    </message>
    <message>
        <source>tooltip AW Rain Richtung</source>
        <translation>Slant of the rain streaks to the left or right</translation>
    </message>
    <message>
        <source>tooltip AW Rain Transparenz</source>
        <translation>Transparency of the raindrops</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Scatters snowflakes over the picture in ten depth layers</translation>
    </message>
    <message>
        <source>tooltip AW Snow Dichte</source>
        <translation>Number of snowflakes</translation>
    </message>
    <message>
        <source>tooltip AW Snow Größe</source>
        <translation>Size of the nearer snowflakes</translation>
    </message>
    <message>
        <source>tooltip AW Snow Intensität</source>
        <translation>Brightness of the snowflakes</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Adds a rainbow above a center point</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Intensität</source>
        <translation>Brightness of the rainbow</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Radius</source>
        <translation>Radius of the rainbow</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Breite</source>
        <translation>Width of the color band</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Arc left</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Bogen links</source>
        <translation>Where the arc ends on the left</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Arc right</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Bogen rechts</source>
        <translation>Where the arc ends on the right</translation>
    </message>
    <message>
        <source>tooltip AW Regenbogen Position</source>
        <translation>Center of the rainbow</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polar light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Paints an aurora curtain along a line</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Intensität</source>
        <translation>Brightness of the polar light</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Höhe</source>
        <translation>Height of the light curtain</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Fluktuation</source>
        <translation>How much the rays&apos; height, brightness and place vary</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Variante</source>
        <translation>Chooses another form of the polar light</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Position</source>
        <translation>Line along which the polar light stands</translation>
    </message>
    <message>
        <source>tooltip AW PolarLight Farbton</source>
        <translation>Color of the polar light</translation>
    </message>
    <message>
        <source>tooltip MA ExpVignette Form</source>
        <translation>Shape of the vignette, from a diamond to a rounded square</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>square</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Mask - Skin tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Limits the following filters to skin tones.</translation>
    </message>
    <message>
        <source>tooltip MA Hauttoene Hauttöne</source>
        <translation>How many tones count as skin</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Mask - Protect skin tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Keeps the following filters away from skin tones.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Mask - Sky colors</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Limits the following filters to sky colors above the horizon.</translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation>Sky colors</translation>
    </message>
    <message>
        <source>tooltip MA Himmelsfarben Himmelsfarben</source>
        <translation>How many colors count as sky</translation>
    </message>
    <message>
        <source>tooltip MA Himmelsfarben Horizont</source>
        <translation>Below the horizon the mask is empty</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Mask - Organic green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Limits the following filters to the green of plants.</translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation>Organic green</translation>
    </message>
    <message>
        <source>tooltip MA Gruenes Organisches Grün</source>
        <translation>How many colors count as plant green</translation>
    </message>
    <message>
        <source>Maske (KI) - Tiefenkarte</source>
        <translation>Mask (AI) - Depth map</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap</source>
        <translation>Limits the following filters by the depth a trained network estimates.</translation>
    </message>
    <message>
        <source>tooltip MA KITiefe Stärke</source>
        <translation>Smoothing of the picture before the depth estimate</translation>
    </message>
    <message>
        <source>tooltip MA KITiefe Maske glätten</source>
        <translation>Softens the mask (at most 5 pixels)</translation>
    </message>
    <message>
        <source>Maske (KI) - Himmel</source>
        <translation>Mask (AI) - Sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky</source>
        <translation>Limits the following filters to the sky a trained network finds.</translation>
    </message>
    <message>
        <source>tooltip MA KIHimmel Stärke</source>
        <translation>Smoothing of the picture before the sky search</translation>
    </message>
    <message>
        <source>Iter Tonemapping AIU01</source>
        <translation>Iterative tone mapping AI U1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01</source>
        <translation>Iterative tone mapping with learned settings, variant U1.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AIU02</source>
        <translation>Iterative tone mapping AI U2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02</source>
        <translation>Iterative tone mapping with learned settings, variant U2.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AIU03</source>
        <translation>Iterative tone mapping AI U3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03</source>
        <translation>Iterative tone mapping with learned settings, variant U3.</translation>
    </message>
    <message>
        <source>Iter Tonemapping AIU04</source>
        <translation>Iterative tone mapping AI U4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04</source>
        <translation>Iterative tone mapping with learned settings, variant U4.</translation>
    </message>
    <message>
        <source>AI JpgArtifacts</source>
        <translation>AI JPEG artifacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts</source>
        <translation>Removes JPEG compression artifacts with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI JpgArtifacts</source>
        <translation>How much of the network result replaces the picture.</translation>
    </message>
    <message>
        <source>tooltip AI Maskierung</source>
        <translation>How strongly the network acts, by the brightness of the picture</translation>
    </message>
    <message>
        <source>AI DayToNight</source>
        <translation>AI day to night</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight</source>
        <translation>Turns a daytime picture into a night scene with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI DayToNight</source>
        <translation>Strength of the night look</translation>
    </message>
    <message>
        <source>AI Optimize</source>
        <translation>AI optimize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize</source>
        <translation>Improves tones and colors with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Optimize</source>
        <translation>Strength of the optimization</translation>
    </message>
    <message>
        <source>AI Sunlight</source>
        <translation>AI sunlight</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight</source>
        <translation>Adds warm sunlight with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Sunlight</source>
        <translation>Strength of the sunlight</translation>
    </message>
    <message>
        <source>AI Compress</source>
        <translation>AI compress</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress</source>
        <translation>Compresses the tonal range with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Compress</source>
        <translation>Strength of the compression</translation>
    </message>
    <message>
        <source>AI Microdetails</source>
        <translation>AI micro details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails</source>
        <translation>Brings out fine details with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Microdetails</source>
        <translation>Strength of the micro details</translation>
    </message>
    <message>
        <source>AI Sharpen</source>
        <translation>AI sharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen</source>
        <translation>Sharpens the picture with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Sharpen</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>AI Denoise</source>
        <translation>AI denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise</source>
        <translation>Removes noise with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Denoise</source>
        <translation>Strength of the noise removal</translation>
    </message>
    <message>
        <source>AI Glamour</source>
        <translation>AI glamour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour</source>
        <translation>Gives a soft glamour look with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Glamour</source>
        <translation>Strength of the glamour look</translation>
    </message>
    <message>
        <source>AI Details</source>
        <translation>AI details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails</source>
        <translation>Enhances details with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Details</source>
        <translation>Strength of the detail enhancement</translation>
    </message>
    <message>
        <source>AI ColorBalance</source>
        <translation>AI color balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance</source>
        <translation>Balances the colors with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI ColorBalance</source>
        <translation>Strength of the color balance</translation>
    </message>
    <message>
        <source>AI ColorAge</source>
        <translation>AI color aging</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge</source>
        <translation>Gives the colors an aged look with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI ColorAge</source>
        <translation>Strength of the aging</translation>
    </message>
    <message>
        <source>AI Landscape Autumn</source>
        <translation>AI landscape fall</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn</source>
        <translation>Turns a landscape into a fall scene with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Autumn</source>
        <translation>Strength of the fall look</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Luminance</source>
        <translation>Brightness correction of the look</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Farbe</source>
        <translation>Color intensity of the look</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Contrast</source>
        <translation>Contrast of the look</translation>
    </message>
    <message>
        <source>AI Landscape BW2Col</source>
        <translation>AI landscape black and white to color</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col</source>
        <translation>Colors a black-and-white landscape with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape BW2Col</source>
        <translation>Strength of the coloring</translation>
    </message>
    <message>
        <source>AI Landscape IRPurple</source>
        <translation>AI landscape infrared purple</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple</source>
        <translation>Gives a landscape a purple infrared look with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape IRPurple</source>
        <translation>Strength of the infrared look</translation>
    </message>
    <message>
        <source>AI Landscape Sunset</source>
        <translation>AI landscape sunset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset</source>
        <translation>Turns a landscape into a sunset scene with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Sunset</source>
        <translation>Strength of the sunset look</translation>
    </message>
    <message>
        <source>AI Landscape Winter</source>
        <translation>AI landscape winter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter</source>
        <translation>Turns a landscape into a winter scene with a trained network.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Winter</source>
        <translation>Strength of the winter look</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Masked artifact denoise (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation>Removes luminance noise where the mask finds the block edges of JPEG compression.</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Schärfe</source>
        <translation>Strength of the noise removal</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Qualität</source>
        <translation>Fast or precise noise removal</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Artefakte</source>
        <translation>How strongly the mask picks up the block edges</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maske glätten</source>
        <translation>Softens the mask</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Luminanz addieren</source>
        <translation>Raises the mask in the shadows or the highlights</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maske invertieren</source>
        <translation>Inverts the mask</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maske anzeigen</source>
        <translation>Shows the mask as a gray image</translation>
    </message>
    <message>
        <source>tooltip EH MaskDeNoiseArtifactsLumHD Maskierung</source>
        <translation>Protects bright or dark areas from the noise removal</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Denoise chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Removes color noise: each color channel is averaged with similar places of its surroundings.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Schärfe</source>
        <translation>Strength of the noise removal</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Qualität</source>
        <translation>Fast or precise noise removal</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseHD Maskierung</source>
        <translation>Protects bright or dark areas from the noise removal</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Denoise chrominance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Removes color noise: each color channel is averaged with similar places of its surroundings.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Schärfe</source>
        <translation>Strength of the noise removal</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Qualität</source>
        <translation>Fast or precise noise removal</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseUHD Maskierung</source>
        <translation>Protects bright or dark areas from the noise removal</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Denoise chrominance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Removes color noise: each color channel is averaged with similar places of its surroundings.</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Schärfe</source>
        <translation>Strength of the noise removal</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Qualität</source>
        <translation>Fast or precise noise removal</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseU2HD Maskierung</source>
        <translation>Protects bright or dark areas from the noise removal</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Sharpen chrominance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Sharpens each color channel against what the color denoise would make of it.</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Stärke</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Qualität</source>
        <translation>Fast or precise sharpening</translation>
    </message>
    <message>
        <source>tooltip EH HDSharpen Maskierung</source>
        <translation>Protects flat areas from sharpening</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Sharpen luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Sharpens the luminance without color fringes, with a large search window.</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Stärke</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Qualität</source>
        <translation>Fast or precise sharpening</translation>
    </message>
    <message>
        <source>tooltip EH UHDLumSharpen Maskierung</source>
        <translation>Protects flat areas from sharpening</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Sharpen luminance (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Sharpens the luminance without color fringes, with a large search window.</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Stärke</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Qualität</source>
        <translation>Fast or precise sharpening</translation>
    </message>
    <message>
        <source>tooltip EH U2HDLumSharpen Maskierung</source>
        <translation>Protects flat areas from sharpening</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Linien</source>
        <translation>Clear lines</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>Sanftes Leuchten</source>
        <translation>Soft glow</translation>
    </message>
    <message>
        <source>Harter Kontrast</source>
        <translation>Hard contrast</translation>
    </message>
    <message>
        <source>Weiter Himmel</source>
        <translation>Wide sky</translation>
    </message>
    <message>
        <source>Tiefe Täler</source>
        <translation>Deep valleys</translation>
    </message>
    <message>
        <source>Feine Details</source>
        <translation>Fine details</translation>
    </message>
    <message>
        <source>Klassisches Grau</source>
        <translation>Classic grey</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Sanfte Lichter</source>
        <translation>Soft lights</translation>
    </message>
    <message>
        <source>Farbtreu</source>
        <translation>True colour</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Dream world</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Gebäude, Stadt</source>
        <translation>Buildings, city</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>glow</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Licht, weich</source>
        <translation>Light, soft</translation>
    </message>
    <message>
        <source>grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Kontrast, Struktur</source>
        <translation>Contrast, texture</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Himmel, Natur</source>
        <translation>Sky, nature</translation>
    </message>
    <message>
        <source>Natur</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Natur, Alltag</source>
        <translation>Nature, everyday</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>retinex</source>
        <translation>Retinex</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Fantasie, Kontrast</source>
        <translation>Fantasy, contrast</translation>
    </message>
    <message>
        <source>user</source>
        <translation>User</translation>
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
        <translation>Saving texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Loading texture database</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Aligning images</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Saving image</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analysing exposure series</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Merging to HDR</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Deghosting</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparing images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimising exposure</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Loading project</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Significance test</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing insignificant images...</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video to image sequence</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>KI Himmel Maskieren</source>
        <translation>AI sky masking</translation>
    </message>
    <message>
        <source>KI Tiefenkarte erzeugen</source>
        <translation>Creating the AI depth map</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing the print</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving stacked image...</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking image sequence</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Sharpness check of the image sequence</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Create texture</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Create textures</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>die Datei kann nicht gelesen werden: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>die Datei fehlt</source>
        <translation>the file is missing</translation>
    </message>
    <message>
        <source>keine Datei, sondern ein Ordner</source>
        <translation>not a file but a folder</translation>
    </message>
    <message>
        <source>keine Datei, sondern eine FIFO (benannte Pipe)</source>
        <translation>not a file but a FIFO (named pipe)</translation>
    </message>
    <message>
        <source>keine Datei, sondern ein Gerät</source>
        <translation>not a file but a device</translation>
    </message>
    <message>
        <source>keine Datei, sondern ein Socket</source>
        <translation>not a file but a socket</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CElement</name>
    <message>
        <source>Placeholder</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Max</source>
        <translation>Paste the mask: the maximum of both masks</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask Min</source>
        <translation>Paste the mask: the minimum of both masks</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask MaxSubMin</source>
        <translation>Paste the mask: the difference of both masks (maximum minus minimum)</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Open Painter</source>
        <translation>Open the selective painter on this mask</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Image</source>
        <translation>Content of this slot; for a composite mask the image appears while the pointer is over it</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Image</source>
        <translation>Paste the image into this slot</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Paste Mask</source>
        <translation>Paste the mask, replacing this mask</translation>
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
        <translation>Composite</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type 3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type Colorfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Type Colorize</source>
        <translation>Colourise</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Close</source>
        <translation>Close the window without opening the selective painter</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTopControls</name>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Show the masks for standard effects</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Show the masks for composite images</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Show the masks for textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Show the depth mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Colorfilter</source>
        <translation>Show the masks for colour filters</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Colorize</source>
        <translation>Show the masks for colourizing</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Current Image</source>
        <translation>Handed-over image</translation>
    </message>
    <message>
        <source>Selective Painter Transfer Window Current Mask</source>
        <translation>Handed-over mask</translation>
    </message>
</context>
<context>
    <name>SelectivePainterTransfer::CTransfer</name>
    <message>
        <source>Selective Painter Transfer Window</source>
        <translation>Transfer to the selective painter</translation>
    </message>
    <message>
        <source>The handed-over picture (%1 x %2 pixels) has another aspect ratio than the masks of the selective painter (%3 x %4 pixels) and cannot be pasted.</source>
        <translation>The handed-over picture (%1 x %2 pixels) has another aspect ratio than the masks of the selective painter (%3 x %4 pixels) and cannot be pasted.</translation>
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
        <translation>no file name</translation>
    </message>
    <message>
        <source>ein Ordner dieses Namens ist im Weg</source>
        <translation>a folder of that name is in the way</translation>
    </message>
    <message>
        <source>temporärer Ordner</source>
        <translation>temporary folder</translation>
    </message>
    <message>
        <source>die Einstellungen konnten nicht geschrieben werden</source>
        <translation>the settings could not be written</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Starting up</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Datenordner nicht beschreibbar</source>
        <translation>Data folder not writable</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt oder beschrieben werden.

Einstellungen, Rückgängig-Schritte und die Wiederherstellung nach einem Absturz können deshalb nicht gespeichert werden. Das Programm läuft ohne sie weiter.</source>
        <translation>The folder &quot;%1&quot; cannot be created or written.

Settings, undo steps and crash recovery therefore cannot be saved. The program carries on without them.</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single images loaded</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Exposure series loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Image files loaded in exposure series</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Most image files in one exposure series</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Image files sent to other programs</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Belichtungsreihen</source>
        <translation>Exposure series sent to other programs</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Image files imported from the plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Undo points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Undo points restored</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag and drop</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Exposure series loaded by drag and drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag and drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag and drop</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Add-ons imported</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Add-ons removed</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Real-time animation mode</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Presets imported</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Presets exported</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Preset combiner</translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation>Preset galleries created</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image browser opened</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse durchgeführt</source>
        <translation>Exposure series analyses run</translation>
    </message>
    <message>
        <source>HDR-Painter aktiviert</source>
        <translation>HDR painter turned on</translation>
    </message>
    <message>
        <source>HDR-Stil Einstellugen geöffnet</source>
        <translation>HDR style settings opened</translation>
    </message>
    <message>
        <source>HDR-Stil gespeichert</source>
        <translation>HDR style saved</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Panorama viewer opened</translation>
    </message>
    <message>
        <source>Bildsequenzplayer geöffnet</source>
        <translation>Image sequence player opened</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Exif information opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Compare window opened</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Scratch and sensor defect correction opened</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Local adjustments opened</translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation>Colour module opened</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>History browser opened</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>HDR dynamic range automatic &apos;High contrast&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>HDR dynamic range automatic &apos;Optimal&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>HDR dynamic range automatic &apos;Compressed&apos;</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipped pixel display viewed</translation>
    </message>
    <message>
        <source>Luminance-Map angesehen</source>
        <translation>Luminance map viewed</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Settings opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Input images cropped</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series flipped horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series flipped vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
    <message>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Shifts aligned afterwards</translation>
    </message>
    <message>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotation aligned afterwards</translation>
    </message>
    <message>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom aligned afterwards</translation>
    </message>
    <message>
        <source>Mikrodetails nachträglich ausgerichtet</source>
        <translation>Micro details aligned afterwards</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Average number of image files per exposure series</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image file loaded (megapixels)</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (seconds)</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading and saving</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing and presets</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module use</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Extra functions</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>StencilFile</name>
    <message>
        <source>Die Korrekturen konnten nicht in %1 gespeichert werden: %2</source>
        <translation>The corrections could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>write error</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Lumivane Projektdatei</source>
        <translation>Lumivane project file</translation>
    </message>
    <message>
        <source>Die Projektdateien konnten nicht mit dem Programm verknüpft werden: %1</source>
        <translation>Project files could not be linked to the program: %1</translation>
    </message>
    <message>
        <source>der Ordner %1 lässt sich nicht anlegen</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Turn all filters on</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Toggle all filters</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Only this filter</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Turn all filters off</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Space to stop</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Optimising deghosting</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating gallery</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Esc to cancel</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Time remaining</translation>
    </message>
</context>
<context>
    <name>CRawModuleLabel</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WorkThreads</name>
    <message>
        <source>Nicht genug Arbeitsspeicher, um die Arbeit zu starten</source>
        <translation>Not enough memory to start the work</translation>
    </message>
</context>
</TS>
