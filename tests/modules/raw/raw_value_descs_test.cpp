// The RAW module's control descriptors: the slider catalogue read back
// against its table, the spin boxes and check boxes, the item-id map, the
// default record built from the descriptors, activation by image size and
// the containers' lookups.

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <algorithm>
#include <map>

#include "model/raw_content_lists.h"
#include "model/raw_module_data.h"
#include "modules/raw/raw_value_descs.h"

using V = SRawModuleData;

namespace {

// The slider catalogue, one row per slider in container order: item, value,
// minimum image size, range, default, caption, minimum and maximum text,
// unit ("-" for none), groove stops and the tooltip key after
// "tooltip Raw Adjust Window ". Tab separated.
const char *const kSliderTable = R"(0	eWHITEBALANCE_TEMPERATURE	-1	1000..14500	5700	Temperatur	kalt	warm	K	stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002	Weißabgleich Temperatur
5	eDENOISE_QUALITY	10	1..10	3	Qualität	gering	hoch	-	stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f	EntrauschenSchärfen Qualität
6	eDENOISE_NOISE	10	0..1000	0	Entrauschen	niedrig	hoch	‰	stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f	EntrauschenSchärfen Entrauschen
7	eDENOISE_COLOR	50	0..100	0	Farbrauschen	schwach	stark	%	stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff	EntrauschenSchärfen Farbe
8	eDENOISE_COLORCLOUDS	250	0..100	0	Farbwolken	schwach	stark	%	stop:0 #3f3f3f, stop:1 #bfbfbf	EntrauschenSchärfen Farbwolken
9	eDENOISE_BANDING	500	0..100	0	Banding	schwach	stark	%	stop:0 #3f3f3f, stop:1 #bfbfbf	EntrauschenSchärfen Banding
10	eDENOISE_SMOOTH	50	0..1000	0	Glätten	rau	glatt	‰	stop:0 #7f7f7f, stop:1 #ffffff	EntrauschenSchärfen Glätten
11	eDENOISE_HOTPIXEL	-1	0..1000	0	Hotpixel	scharf	weich	‰	stop:0 #efefef, stop:1 #7f7f7f	EntrauschenSchärfen Hotpixel
12	eDENOISE_SHARPEN	10	0..1000	0	Schärfen	niedrig	hoch	‰	stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f	EntrauschenSchärfen Schärfen
13	eCOLORBALANCE_CR	-1	-100..100	0	Cyan/Rot	Cyan	Rot	%	stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000	Farbbalance CyanRot
14	eCOLORBALANCE_MG	-1	-100..100	0	Magenta/Grün	Magenta	Grün	%	stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00	Farbbalance MagentaGrün
15	eCOLORBALANCE_YB	-1	-100..100	0	Gelb/Blau	Gelb	Blau	%	stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff	Farbbalance GelbBlau
16	eCOLORBALANCE_WHITE	-1	-100..100	0	Weiß	dunkel	hell	%	stop:0 #9f9f9f, stop:1 #ffffff	Farbbalance Weiß
17	eCOLORBALANCE_WHITE_CR	-1	-100..100	0	Cyan/Rot	-	+	%	stop:0 #7fdfdf, stop:1 #df7f7f	Farbbalance Weiß CyanRot
18	eCOLORBALANCE_WHITE_MG	-1	-100..100	0	Magenta/Grün	-	+	%	stop:0 #df7fdf, stop:1 #7fdf7f	Farbbalance Weiß MagentaGrün
19	eCOLORBALANCE_WHITE_YB	-1	-100..100	0	Gelb/Blau	-	+	%	stop:0 #dfdf7f, stop:1 #7f7fdf	Farbbalance Weiß GelbBlau
20	eCOLORBALANCE_BLACK	-1	-100..100	0	Schwarz	dunkel	hell	%	stop:0 #000000, stop:1 #5f5f5f	Farbbalance Schwarz
21	eCOLORBALANCE_BLACK_CR	-1	-100..100	0	Cyan/Rot	-	+	%	stop:0 #1f5f5f, stop:1 #5f1f1f	Farbbalance Schwarz CyanRot
22	eCOLORBALANCE_BLACK_MG	-1	-100..100	0	Magenta/Grün	-	+	%	stop:0 #5f1f5f, stop:1 #1f5f1f	Farbbalance Schwarz MagentaGrün
23	eCOLORBALANCE_BLACK_YB	-1	-100..100	0	Gelb/Blau	-	+	%	stop:0 #5f5f1f, stop:1 #1f1f5f	Farbbalance Schwarz GelbBlau
24	eEXPOSE_EV	-1	-10..10	0	EV	-10 EV	10 EV	-	stop:0 #0f0f0f, stop:1 #ffffff	Belichtung EV
25	eEXPOSE_EV_FINE	-1	-100..100	0	EV Feinheit	-1 EV	1 EV	%	stop:0 #5f5f5f, stop:1 #9f9f9f	Belichtung EV Feinheit
26	eEXPOSE_BRILLIANCE	-1	0..100	0	Brillianz	normal	brilliant	%	stop:0 #7f7f7f, stop:1 #ffffff	Belichtung Brillianz
27	eEXPOSE_GAMMA	-1	-100..100	0	Helligkeit	dunkel	hell	%	stop:0 #0f0f0f, stop:1 #efefef	Belichtung Helligkeit
28	eEXPOSE_DYN_BRIGHTNESS	-1	-100..100	0	Dynamische Helligkeit	dunkel	hell	%	stop:0 #2f2f2f, stop:1 #cfcfcf	Belichtung Dynamische Helligkeit
29	eEXPOSE_CONTRAST	-1	-100..100	0	Kontrast	gering	hoch	%	stop:0 #7f7f7f, stop:1 #ffffff	Belichtung Kontrast
37	eEXPOSE_DEEPSHADOWS	-1	-100..100	0	Tiefe Schatten	dunkler	heller	%	stop:0 #000000, stop:1 #7f7f7f	Belichtung Tiefe Schatten
30	eEXPOSE_SHADOWS	-1	-100..100	0	Schatten	dunkler	heller	%	stop:0 #000000, stop:1 #bfbfbf	Belichtung Schatten
33	eEXPOSE_BALANCE_SHADOWS	-1	0..100	0	Schatten normalisieren	aus	max	%	stop:0 #3f3f3f, stop:1 #000000	Belichtung Schatten Normalisieren
34	eEXPOSE_BALANCE_LIGHTS	-1	0..100	0	Lichter normalisieren	aus	max	%	stop:0 #c0c0c0, stop:1 #ffffff	Belichtung Lichter Normalisieren
31	eEXPOSE_LIGHTS	-1	-100..100	0	Lichter	dunkler	heller	%	stop:0 #404040, stop:1 #ffffff	Belichtung Lichter
38	eEXPOSE_HIGHLIGHTS	-1	-100..100	0	Spitzlichter	dunkler	heller	%	stop:0 #808080, stop:1 #ffffff	Belichtung Spitzlichter
32	eEXPOSE_SOFTCONTRAST	500	-100..100	0	Weicher Kontrast	dunkel	hell	%	stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef	Belichtung Weicher Kontrast
35	eEXPOSE_BLACKPOINT	-1	0..50	0	Schwarzpunkt	schwarz	grau	%	stop:0 #000000, stop:1 #7f7f7f	Belichtung Schwarzpunkt
36	eEXPOSE_WHITEPOINT	-1	50..100	100	Weißpunkt	grau	weiß	%	stop:0 #808080, stop:1 #ffffff	Belichtung Weißpunkt
39	eDETAIL_CLARITY	500	-100..300	0	Klarheit	weich	klar	%	stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f	Detail Klarheit
40	eDETAIL_CLARITY_SHADOWS	500	0..200	100	Schatten	schwach	stark	%	stop:0 #1f1f1f, stop:1 #3f3f3f	Detail Klarheit Schatten
41	eDETAIL_CLARITY_MIDTONES	500	0..200	100	Mitteltöne	schwach	stark	%	stop:0 #3f3f3f, stop:1 #bfbfbf	Detail Klarheit Mitteltöne
42	eDETAIL_CLARITY_LIGHTS	500	0..200	100	Lichter	schwach	stark	%	stop:0 #bfbfbf, stop:1 #efefef	Detail Klarheit Lichter
43	eDETAIL_MICRODETAIL	50	-100..300	0	Mikrodetails	gering	hoch	%	stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf	Detail Mikrodetails
44	eDETAIL_MICRODETAIL_SHADOWS	50	0..200	100	Schatten	schwach	stark	%	stop:0 #1f1f1f, stop:1 #3f3f3f	Detail Mikrodetails Schatten
45	eDETAIL_MICRODETAIL_MIDTONES	50	0..200	100	Mitteltöne	schwach	stark	%	stop:0 #3f3f3f, stop:1 #bfbfbf	Detail Mikrodetails Mitteltöne
46	eDETAIL_MICRODETAIL_LIGHTS	50	0..200	100	Lichter	schwach	stark	%	stop:0 #bfbfbf, stop:1 #efefef	Detail Mikrodetails Lichter
47	eDETAIL_SOFTDETAIL	500	-100..100	0	Weiche Details	weich	details	%	stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f	Detail Weiche Details
48	eCOLOR_CA_GREEN	-1	-1000..1000	0	Beugung Grün	-	+	‰	stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f	Farbe Beugung Grün
49	eCOLOR_CA_BLUE	-1	-1000..1000	0	Beugung Blau	-	+	‰	stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf	Farbe Beugung Blau
50	eCOLOR_CA_RED	-1	-1000..1000	0	Beugung Rot	-	+	‰	stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f	Farbe Beugung Rot
51	eCOLOR_ABERRATION	30	0..100	0	Aberrationsk.	gering	hoch	%	stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff	Farbe Aberrationskorrektur
52	eCOLOR_DYNAMIC	-1	-100..100	0	Farbdynamik	niedrig	hoch	%	stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f	Farbe Farbdynamik
63	eCOLOR_DYNAMICADAPTIVE	-1	-100..100	0	Farbdynamik adaptiv	niedrig	hoch	%	stop:0 #7f7f7f, stop:0.5 #7f7f9f, stop:0.75 #6faf6f, stop:1 #bf5f5f	Farbe Farbdynamik adaptiv
53	eCOLOR_INTENSITY	-1	-100..300	100	Leuchtkraft	niedrig	hoch	%	stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000	Farbe Leuchtkraft
54	eCOLOR_SHADOWS	-1	-100..100	0	Schatten	farblos	farbig	%	stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f	Farbe Schatten
55	eCOLOR_LIGHTS	-1	-100..100	0	Lichter	farblos	farbig	%	stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f	Farbe Lichter
56	eCOLOR_PASTELL	-1	0..100	0	Pastell	gering	hoch	%	stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef	Farbe Pastell
57	eCOLOR_BLEACHBYPASS	-1	0..100	0	Bleichen	gering	hoch	%	stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757	Farbe Bleichen
58	eCOLOR_GAMMA_RED	-1	0..100	0	Gamma Rot	aus	max	%	stop:0 #7f7f7f, stop:1 #ef3f3f	Farbe Gamma Rot
59	eCOLOR_GAMMA_GREEN	-1	0..100	0	Gamma Grün	aus	max	%	stop:0 #7f7f7f, stop:1 #3fef3f	Farbe Gamma Grün
60	eCOLOR_GAMMA_BLUE	-1	0..100	0	Gamma Blau	aus	max	%	stop:0 #7f7f7f, stop:1 #3f3fef	Farbe Gamma Blau
61	60	-1	-180..180	0	Farbwinkel	-180	180	°	stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f	Farbe Farbwinkel
62	eCOLOR_RYBHUE	-1	-180..180	0	Farbwinkel (RYB)	-180	180	°	stop:0.0 #5f5f9f, stop:0.12 #5f9f9f, stop:0.25 #5f5f9f, stop:0.37 #9f5f9f, stop:0.5 #9f5f5f, stop:0.75 #9f9f5f, stop:1.00 #5f9f5f	Farbe Farbwinkel RYB
64	ePALETTE_RED	-1	-100..100	0	Rot	schwach	stark	%	stop:0 #7f7f7f, stop:1 #ff0000	Palette Rot
65	ePALETTE_ORANGE	-1	-100..100	0	Orange	schwach	stark	%	stop:0 #7f7f7f, stop:1 #ff7f00	Palette Orange
66	ePALETTE_YELLOW	-1	-100..100	0	Gelb	schwach	stark	%	stop:0 #7f7f7f, stop:1 #ffff00	Palette Gelb
67	ePALETTE_GREEN	-1	-100..100	0	Grün	schwach	stark	%	stop:0 #7f7f7f, stop:1 #00ff00	Palette Grün
68	ePALETTE_CYAN	-1	-100..100	0	Himmelblau	schwach	stark	%	stop:0 #7f7f7f, stop:1 #007fff	Palette Himmelblau
69	ePALETTE_BLUE	-1	-100..100	0	Königsblau	schwach	stark	%	stop:0 #7f7f7f, stop:1 #0000ff	Palette Königsblau
70	ePALETTE_PURPLE	-1	-100..100	0	Violett	schwach	stark	%	stop:0 #7f7f7f, stop:1 #7f00ff	Palette Violett
71	ePALETTE_MAGENTA	-1	-100..100	0	Magenta	schwach	stark	%	stop:0 #7f7f7f, stop:1 #ff00ff	Palette Magenta
73	eDISTORTION_VIGNETTE	-1	-1000..1000	0	Randlicht	dunkel	hell	‰	stop:0 #0f0f0f, stop:1 #efefef	Verzeichnung Randlicht
74	eDISTORTION_LENS	-1	-1000..1000	0	Linsenkorrektur	Tonne	Kissen	‰	stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf	Verzeichnung Linsenkorrektur
75	eDISTORTION_ROTATE	-1	-1200..1200	0	Drehung	links	rechts	'	stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f	Verzeichnung Drehung
77	eDISTORTION_VERTICAL	-1	-1000..1000	0	Vertikal	vorn	hinten	‰	stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f	Verzeichnung Vertikal
78	eDISTORTION_HORIZONTAL	-1	-1000..1000	0	Horizontal	links	rechts	‰	stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f	Verzeichnung Horizontal
79	eDISTORTION_ZOOM	-1	500..1500	1000	Zoom	kleiner	größer	‰	stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef	Verzeichnung Zoom
80	eDISTORTION_TRAPEZV	-1	-1000..1000	0	Trapez L-R	links	rechts	‰	stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f	Verzeichnung Trapez Vertikal
81	eDISTORTION_TRAPEZH	-1	-1000..1000	0	Trapez O-U	oben	unten	‰	stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f	Verzeichnung Trapez Horizontal
82	eDISTORTION_STRETCHH	-1	-1000..1000	0	Strecken L-R	links	rechts	‰	stop:0 #2f2f2f, stop:1 #dfdfdf	Verzeichnung Strecken Horizontal
83	eDISTORTION_STRETCHV	-1	-1000..1000	0	Strecken O-U	oben	unten	‰	stop:0 #2f2f2f, stop:1 #dfdfdf	Verzeichnung Strecken Vertikal
84	eDISTORTION_ASPECT	-1	-1000..1000	0	Aspekt	schmal	breit	‰	stop:0 #7f7f7f, stop:1 #7f7f7f	Verzeichnung Aspekt
85	eDISTORTION_SCROLLH	-1	-1000..1000	0	Verschiebung L-R	links	rechts 	‰	stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf	Verzeichnung Verschiebung L-R
86	eDISTORTION_SCROLLV	-1	-1000..1000	0	Verschiebung O-U	oben	unten	‰	stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf	Verzeichnung Verschiebung O-U
88	eFX_FOG	250	0..100	0	Dunst & Nebel	gering	hoch	%	stop:0 #8f8f8f, stop:1 #5f5f5f	FX DunstNebel
89	eFX_HIGHLIGHTS	20	0..100	0	Spitzlichter retten	schwach	stark	%	stop:0 #dfdfdf, stop:1 #7f7f7f	FX Spitzlichter Retten
90	eFX_VEILINGGLARE	500	0..100	0	Streulicht reduzieren	gering	hoch	%	stop:0 #afafaf, stop:1 #3f3f3f	FX Streulicht reduzieren
91	eFX_POLFILTER	500	0..100	0	Polfilter	gering	hoch	%	stop:0 #5f5f5f, stop:0.25 #9f9f9f, stop:0.50 #6f6f6f, stop:0.75 #8f8f8f, stop:1 #7f7f7f	FX Polfilter
92	eFX_GAUSS_BLUR	50	0..100	0	Gauss-Blur	aus	stark	%	stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f	FX Gauss-Blur
93	eFX_AURA	50	0..100	0	Aura	keine	stark	%	stop:0 #7f7f7f, stop:1 #efefef	FX Aura
94	eFX_SEPIA	-1	0..100	0	Sepia	schwach	stark	%	stop:0 #7f7f7f, stop:1 #af976f	FX Sepia
95	eFX_GRAIN	20	0..100	0	Filmkorn	schwach	stark	%	stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f	FX Filmkorn
96	eFX_FRACTALGRAIN	-1	0..100	0	Alterung	normal	alt	%	stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757	FX Alterung
97	eFX_ND_TOP	-1	-100..100	0	Verlauf oben	dunkel	hell	%	stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf	FX Verlauf Oben
98	eFX_ND_BOTTOM	-1	-100..100	0	Verlauf unten	dunkel	hell	%	stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf	FX Verlauf Unten
99	eFX_ND_LEFT	-1	-100..100	0	Verlauf links	dunkel	hell	%	stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf	FX Verlauf Links
100	eFX_ND_RIGHT	-1	-100..100	0	Verlauf rechts	dunkel	hell	%	stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf	FX Verlauf Rechts
)";

// Turns the name column of kSliderTable into a value id by asking V::GetValueName for each float
// value in turn. An unknown name gives -1, so a misspelt row shows up as a mismatch with the
// descriptor's eValue instead of being skipped.
int valueIdByName(const QString &name) {
  // The row for item 61 carries "60" in its name column instead of an enumerator name, so it is
  // answered with V::kHueValue before the search by name starts.
  if (name == QLatin1String("60")) return V::kHueValue;
  // Only ids from 0 to eVALUE_FLOAT_COUNT - 1 are searched, which is enough because the table
  // lists sliders only; the check boxes are compared by enumerator in a later test.
  for (int id = 0; id < V::eVALUE_FLOAT_COUNT; ++id)
    if (name == QLatin1String(V::GetValueName(id))) return id;
  return -1;
}

}  // namespace

// Compares row i with descriptor i, so the container's order is checked along with the contents.
// That order is not ascending by item id: 37 stands between 29 and 30, and 63 between 52 and 53.
// Moving a slider in the container means moving its row as well.
TEST(RawModuleSliders, CatalogueMatchesItsTable) {
  const CRawModuleSliderDescContainer sliders;
  // The table holds umlauts and the per mille sign, hence the decoding from UTF-8. The raw string
  // ends with a line break after the last row; without SkipEmptyParts that would add an empty 95th
  // row.
  const QStringList rows = QString::fromUtf8(kSliderTable).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Both counts are asserted, not just expected, because the loop below uses one index for the
  // rows and the descriptors. With unequal sizes the comparison would run past one of them or
  // leave the rest unchecked.
  ASSERT_EQ(rows.size(), 94);
  ASSERT_EQ(sliders.Count(), 94);
  for (int i = 0; i < rows.size(); ++i) {
    const QStringList c = rows[i].split(QLatin1Char('\t'));
    // Columns c[0] to c[10] are read below without further checks, so a row with a lost or extra
    // tab has to end the test here. The whole row is printed to make the place easy to find.
    ASSERT_EQ(c.size(), 11) << rows[i].toStdString();
    const SRawModuleSliderDesc &d = sliders.At(i);
    // Captions are not unique, for example "Schatten" belongs to items 30, 40, 44 and 54. When a
    // failure names such a caption, the item id or the tooltip key tells which row is meant.
    SCOPED_TRACE(c[5].toStdString());
    EXPECT_EQ(d.iItemId, c[0].toInt());
    EXPECT_EQ(d.eValue, valueIdByName(c[1]));
    EXPECT_EQ(d.iMinImageSize, c[2].toInt());
    // Splitting at the two dots leaves the minus sign with its number: "-100..100" gives "-100"
    // and "100".
    const QStringList range = c[3].split(QStringLiteral(".."));
    EXPECT_EQ(d.iMin, range[0].toInt());
    EXPECT_EQ(d.iMax, range[1].toInt());
    EXPECT_EQ(d.iDefault, c[4].toInt());
    EXPECT_EQ(d.strCaption, c[5]);
    EXPECT_EQ(d.strMinText, c[6]);
    // The text is compared as it stands, blanks included. The row of item 85 has a trailing blank
    // after "rechts", and the descriptor has to carry it too, so an editor that trims blanks in
    // the table would make this line fail.
    EXPECT_EQ(d.strMaxText, c[7]);
    // The dash stands for "no unit" in this column only. In the minimum text, as in items 17 to
    // 23, a dash is the real label and is compared literally.
    EXPECT_EQ(d.strUnit, c[8] == QLatin1String("-") ? QString() : c[8]);
    EXPECT_EQ(d.strGradient, c[9]);
    // The prefix ends with a blank and the table holds just the rest of the key, so row 0 expects
    // "tooltip Raw Adjust Window Weißabgleich Temperatur".
    EXPECT_EQ(d.strToolTip, QStringLiteral("tooltip Raw Adjust Window ") + c[10]);
    // Checks the descriptor against itself and not against the table. A default may sit on an end
    // of its range, as the white point does with 100 in 50..100. The round trip of the defaults in
    // a later test relies on this.
    EXPECT_TRUE(d.iMin <= d.iDefault && d.iDefault <= d.iMax);
  }
}

// Checks two partitions: each float value up to id 96 is edited by one slider or spin box and the
// higher ones by none, and each item id is found in just the container that RawItemKindOf names
// for it.
TEST(RawModuleSliders, EveryValueHasOneControlAndTheItemMapHolds) {
  const CRawModuleValueContainer values;
  // Which value each kind of control edits.
  std::map<int, int> editors;
  // A missing map entry starts at 0, so incrementing it counts the controls per value. Two
  // controls on the same value would leave a 2 and fail below.
  for (int i = 0; i < values.Sliders().Count(); ++i) ++editors[values.Sliders().At(i).eValue];
  for (int i = 0; i < values.SpinBoxes().Count(); ++i) ++editors[values.SpinBoxes().At(i).eValue];
  for (int id = 0; id < V::eVALUE_FLOAT_COUNT; ++id) {
    SCOPED_TRACE(id);
    // Ids 0 to 96 are 97 values, which matches 94 sliders plus 3 spin boxes. Reading editors[id]
    // adds a 0 for an id without a control, so higher ids compare equal to 0. A new slider for a
    // higher id needs this limit changed, as well as the table and its row count.
    EXPECT_EQ(editors[id], id <= 96 ? 1 : 0);
  }
  // The check boxes stay out of the tally above because it covers float values only; theirs are
  // read with BoolValue.
  EXPECT_EQ(values.CheckBoxes().Count(), 2);

  // The range goes one step past both ends of the known ids, 0 and 127, so that the lookups and
  // RawItemKindOf must also agree on an id that belongs to no control.
  for (int item = -1; item <= 128; ++item) {
    SCOPED_TRACE(item);
    const ERawItemKind kind = RawItemKindOf(item);
    // Comparing two truth values tests both directions: a slider id has to be found here, and any
    // other id has to give a null pointer.
    EXPECT_EQ(values.Sliders().FindByItemId(item) != nullptr, kind == ERawItemKind::Slider);
    EXPECT_EQ(values.SpinBoxes().FindByItemId(item) != nullptr, kind == ERawItemKind::SpinBox);
    EXPECT_EQ(values.CheckBoxes().FindByItemId(item) != nullptr, kind == ERawItemKind::CheckBox);
    // These ids form the gap between the last check box, 101, and the separator, 126. A control
    // added in this range has to be taken out of this check.
    if (item >= 102 && item <= 125) {
      EXPECT_EQ(kind, ERawItemKind::None);
    }
  }
  // Items 4, 72 and 76 are the ids up to 101 that no slider, spin box or check box container
  // holds. With them the count is complete: 94 + 3 + 2 + 3 = 102 ids, from 0 to 101.
  EXPECT_EQ(RawItemKindOf(4), ERawItemKind::ColorPicker);
  EXPECT_EQ(RawItemKindOf(72), ERawItemKind::GridControl);
  EXPECT_EQ(RawItemKindOf(76), ERawItemKind::RotatePicker);
  EXPECT_EQ(RawItemKindOf(126), ERawItemKind::Separator);
  EXPECT_EQ(RawItemKindOf(127), ERawItemKind::Headline);
  // A separator and a headline have their item id from default construction, while a custom
  // control starts at -1, which is no item in the map.
  EXPECT_EQ(SRawModuleSeperatorDesc().iItemId, 126);
  EXPECT_EQ(SRawModuleHeadlineDesc().iItemId, 127);
  EXPECT_EQ(SRawModuleCustomControlDesc().iItemId, -1);
}

TEST(RawModuleSliders, SpinBoxesAndCheckBoxes) {
  const CRawModuleSpinBoxDescContainer spins;
  ASSERT_EQ(spins.Count(), 3);
  // The border colours are in the order of the container, red, green and blue, and are read with
  // the same index as the descriptor.
  const char *const colours[] = {"#bf2f2f", "#1f6f1f", "#3f3fdf"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const SRawModuleSpinBoxDesc &d = spins.At(i);
    // Item id and value id both run from 1 to 3 here, one ahead of the container index, so
    // spins.At(0) is item 1 and edits value 1.
    EXPECT_EQ(d.iItemId, i + 1);
    EXPECT_EQ(d.eValue, i + 1);
    EXPECT_EQ(d.iMinImageSize, -1);
    EXPECT_EQ(d.iMin, 0);
    EXPECT_EQ(d.iMax, 255);
    EXPECT_EQ(d.iDefault, 255);
    EXPECT_EQ(d.strStyleSheet,
              QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                  .arg(QLatin1String(colours[i])));
    EXPECT_EQ(d.strToolTip, QStringLiteral("tooltip Raw Adjust Window Weißabgleich Farbe"));
  }
  // A stored 0.5 shows 128 (127.5 away from zero); 128 stores 0.501961.
  EXPECT_EQ(spins.At(0).ToPosition(0.5f), 128);
  // 128 / 255 = 0.501961, so a stored 0.5 does not come back unchanged once it has gone through
  // the box; it moves by about 0.002. The tolerance only absorbs the rounding of the six-digit
  // literal and is far below one step of 1 / 255.
  EXPECT_NEAR(spins.At(0).ToStored(128), 0.501961f, 5e-7f);

  const CRawModuleCheckBoxDescContainer checks;
  ASSERT_EQ(checks.Count(), 2);
  EXPECT_EQ(checks.At(0).iItemId, 87);
  EXPECT_EQ(checks.At(0).eValue, V::eDISTORTION_AUTOFIT);
  // This default is what makes BoolValue(eDISTORTION_AUTOFIT) true in the default record, which
  // the next test reads back.
  EXPECT_TRUE(checks.At(0).bDefault);
  EXPECT_EQ(checks.At(0).strCaption, QStringLiteral("Automatisch einpassen"));
  EXPECT_EQ(checks.At(0).strToolTip, QStringLiteral("tooltip Raw Adjust Window DistortionAutofit"));
  EXPECT_EQ(checks.At(1).iItemId, 101);
  EXPECT_EQ(checks.At(1).eValue, V::ePANORAMA_MODE);
  EXPECT_FALSE(checks.At(1).bDefault);
  EXPECT_EQ(checks.At(1).strCaption, QStringLiteral("360-Grad Panorama-Modus"));
  EXPECT_EQ(checks.At(1).strToolTip, QStringLiteral("tooltip Raw Adjust Window PanoramaMode"));

  // Outside the container: the empty descriptor, which a consumer skips.
  for (int index : {-1, 2, 1000}) {
    // At returns a reference even for an index outside the container, so there is no null pointer
    // to test for. Index 2 is the first one past the end, as the container holds two entries.
    const SRawModuleCheckBoxDesc &d = checks.At(index);
    EXPECT_EQ(d.iItemId, -1);
    // The cast makes the comparison one between plain integers, since -1 is a marker for "no
    // value" and not a value to be looked up.
    EXPECT_EQ(static_cast<int>(d.eValue), -1);
    EXPECT_TRUE(d.strCaption.isEmpty());
  }
  // Item 110 lies in the unused gap. A failed lookup by item id gives a null pointer, unlike a bad
  // index, which gives the empty descriptor; callers have to test for the one that fits.
  EXPECT_EQ(spins.FindByItemId(110), nullptr);
}

// The record stores a slider or spin box default as its share of the range: (default - minimum) /
// (maximum - minimum). The test checks samples of that, then the switches, and finally sends each
// slider default back to its position.
TEST(RawModuleSliders, DefaultRecordComesFromTheDescriptors) {
  const CRawModuleValueContainer values;
  const SRawModuleData d = values.DefaultData();
  struct Case {
    int id;
    float stored;
  };
  // Worked from the table: temperature (5700 - 1000) / 13500 = 0.348148, quality (3 - 1) / 9 =
  // 0.222222, clarity (0 + 100) / 400 = 0.25, intensity (100 + 100) / 400 = 0.5, white point (100
  // - 50) / 50 = 1. The last two entries have no slider row or spin box and are expected to be 0.
  const Case cases[] = {{V::eWHITEBALANCE_TEMPERATURE, 0.348148f}, {V::eWHITEBALANCE_RED, 1.0f},
                        {V::eWHITEBALANCE_GREEN, 1.0f},           {V::eWHITEBALANCE_BLUE, 1.0f},
                        {V::eDENOISE_QUALITY, 0.222222f},         {V::eDENOISE_NOISE, 0.0f},
                        {V::eEXPOSE_EV, 0.5f},                    {V::eEXPOSE_WHITEPOINT, 1.0f},
                        {V::eEXPOSE_BLACKPOINT, 0.0f},            {V::eDETAIL_CLARITY, 0.25f},
                        {V::eDETAIL_MICRODETAIL, 0.25f},          {V::eDETAIL_CLARITY_SHADOWS, 0.5f},
                        {V::eCOLOR_INTENSITY, 0.5f},              {V::kHueValue, 0.5f},
                        {V::eDISTORTION_ROTATE, 0.5f},            {V::eDISTORTION_ZOOM, 0.5f},
                        {V::eFX_ND_RIGHT, 0.5f},                  {V::eCOLORFILTER_RED, 0.0f},
                        {V::eAI_LANDSCAPE_WINTER, 0.0f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(V::GetValueName(c.id));
    EXPECT_NEAR(d.Value(c.id), c.stored, 5e-7f);
  }
  EXPECT_TRUE(d.BoolValue(V::eDISTORTION_AUTOFIT));
  EXPECT_FALSE(d.BoolValue(V::ePANORAMA_MODE));
  // No slider row, spin box or check box in these tests covers the two protect fields, so their
  // defaults are pinned here by hand.
  EXPECT_EQ(d.iProtectEffect, 0);
  EXPECT_FLOAT_EQ(d.fProtectSoften, 0.05f);
  // The model's ruvazod record, which the development tests use, is the same.
  EXPECT_TRUE(d.HasEqualValues(SRawModuleData::Neutral()));

  // Every default shows its own position again.
  for (int i = 0; i < values.Sliders().Count(); ++i) {
    const SRawModuleSliderDesc &s = values.Sliders().At(i);
    SCOPED_TRACE(s.strCaption.toStdString());
    // The way back needs rounding. 5700 is stored as roughly 0.348148, and multiplying by 13500
    // and adding 1000 can land just below 5700, where cutting off the fraction would show 5699.
    EXPECT_EQ(s.ToPosition(d.Value(s.eValue)), s.iDefault);
    // Whatever its range, a slider stores 0 at its minimum and 1 at its maximum. For the hue angle
    // that means -180 becomes 0 and 180 becomes 1, so changing a range changes what an already
    // stored value shows.
    EXPECT_FLOAT_EQ(s.ToStored(s.iMin), 0.0f);
    EXPECT_FLOAT_EQ(s.ToStored(s.iMax), 1.0f);
  }
}

TEST(RawModuleSliders, MinimumImageSizeAndActivation) {
  const CRawModuleSliderDescContainer sliders;
  QList<int> activeAt499;
  QList<int> inactiveAt499;
  for (int i = 0; i < sliders.Count(); ++i) {
    // 499 is one below the highest limit in the table, 500. Sliders with that limit must drop out,
    // while those with 250 or less stay active.
    const SRawModuleSliderDesc &s = sliders.At(i);
    (s.PassesMinImageSize(499) ? activeAt499 : inactiveAt499).append(s.iItemId);
    // Without a series only the always-active controls pass.
    EXPECT_EQ(s.PassesMinImageSize(-1), s.iMinImageSize <= 0) << s.iItemId;
  }
  // Sorting makes the comparison depend on the ids alone and not on the container's order, which
  // is not ascending.
  std::sort(inactiveAt499.begin(), inactiveAt499.end());
  // Banding, soft contrast, clarity and its tone sliders, soft details,
  // veiling glare, polariser.
  EXPECT_EQ(inactiveAt499, (QList<int>{9, 32, 39, 40, 41, 42, 47, 90, 91}));
  // These sliders have a limit above zero but below 499: 250 for items 8 and 88, 50 for 7, 30 for
  // 51, 20 for 89 and 95, 10 for 5 and 6. They show that a limit does not switch a control off
  // once the image is large enough.
  for (int item : {8, 88, 6, 7, 51, 89, 95, 5}) EXPECT_TRUE(activeAt499.contains(item)) << item;

  // The active lists belong to RawContent and outlive the descriptors, so they are emptied first.
  // An id left by earlier code would break the exact comparisons below.
  RawContent::ClearActive();
  // Marks a copy, as the container is const. Dereferencing the lookup directly presumes that item
  // 24, the EV slider, is in the catalogue.
  SRawModuleSliderDesc ev = *sliders.FindByItemId(24);
  ev.MarkActive();
  const CRawModuleCheckBoxDescContainer checks;
  SRawModuleCheckBoxDesc panorama = checks.At(1);
  // The kind of descriptor decides the list: the slider's value goes to the float list, the check
  // box's value to the bool list.
  panorama.MarkActive();
  SRawModuleSeperatorDesc separator;
  // A separator edits no value, so marking it must leave all three lists as they were; its item id
  // 126 must not turn up in the item list either.
  separator.MarkActive();
  // The list is compared with the value id, not with the item id 24 used for the lookup. Equality
  // of the whole list also shows that nothing else was added.
  EXPECT_EQ(RawContent::Ids(RawContent::eACTIVE_FLOAT_VALUES), (QVector<int>{V::eEXPOSE_EV}));
  EXPECT_EQ(RawContent::Ids(RawContent::eACTIVE_BOOL_VALUES), (QVector<int>{V::ePANORAMA_MODE}));
  EXPECT_EQ(RawContent::Count(RawContent::eACTIVE_ITEMS), 0);
  // Leaves the shared lists empty for whatever runs next in the same process.
  RawContent::ClearActive();
}
