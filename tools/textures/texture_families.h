#pragma once
// The texture families: each draws one picture of its kind onto a canvas of
// the slot's size. `n` is the number of the file in its run (1 for
// "2d_paper01.dat", 0 for "st_port00.dat"), `seed` comes from the file name.

#include <cstdint>

#include "tools/textures/texture_canvas.h"

namespace TexGen {

// weaves.cpp: relief in green (and the same grey in red and blue).
void DrawFabric(Canvas &c, int n, uint32_t seed);
void DrawLinen(Canvas &c, int n, uint32_t seed);
// Normals: red the horizontal, blue the vertical slope around 0.5.
void DrawPuzzle(Canvas &c, int n, uint32_t seed);
void DrawWaves(Canvas &c, int n, uint32_t seed);

// paper.cpp: paper with fibres (normals in red and blue, brightness in
// green); chalk grain (green).
void DrawPaper(Canvas &c, int n, uint32_t seed);
void DrawChalkGrain(Canvas &c, int n, uint32_t seed);

// stone.cpp: stone and cracks as relief in green; the glass relief as
// normals in red and blue.
void DrawStone(Canvas &c, int n, uint32_t seed);
void DrawCracks(Canvas &c, int n, uint32_t seed);
void DrawGlassRelief(Canvas &c, int n, uint32_t seed);

// metal.cpp: normals in red and blue, brightness in green.
void DrawMetal(Canvas &c, int n, uint32_t seed);

// light.cpp: light on black.
void DrawLightLeak(Canvas &c, int n, uint32_t seed);
void DrawGlow(Canvas &c, int n, uint32_t seed);
void DrawLightBorder(Canvas &c, int n, uint32_t seed);
void DrawFirework(Canvas &c, int n, uint32_t seed);
void DrawSpot(Canvas &c, int n, uint32_t seed);
void DrawLightWindow(Canvas &c, int n, uint32_t seed);
void DrawLaser(Canvas &c, int n, uint32_t seed);

// frames.cpp: frames (white where the picture shows), vignettes (green),
// projection walls (red the wall, green the depth), second exposures and
// colour toning fields.
void DrawFilmFrame(Canvas &c, int n, uint32_t seed);
void DrawVignette(Canvas &c, int n, uint32_t seed);
void DrawProjectionWall(Canvas &c, int n, uint32_t seed);
void DrawDoubleExposure(Canvas &c, int n, uint32_t seed);
void DrawToneField(Canvas &c, int n, uint32_t seed);

// apertures.cpp: white aperture shapes on black.
void DrawAperture(Canvas &c, int n, uint32_t seed);

// brushes.cpp: brush coverage in green, black outside the brush.
void DrawBrushTip(Canvas &c, int n, uint32_t seed);
void DrawWatercolourTip(Canvas &c, int n, uint32_t seed);

// grain.cpp: one film grain (green) and the dust sheet (dark on white).
void DrawGrain(Canvas &c, int n, uint32_t seed);
void DrawDustSheet(Canvas &c, int n, uint32_t seed);

// scene.cpp: fog density (green), the moon's face, the snow sprite sheet.
void DrawFog(Canvas &c, int n, uint32_t seed);
void DrawMoon(Canvas &c, int n, uint32_t seed);
void DrawSnowSheet(Canvas &c, int n, uint32_t seed);

// sprites.cpp: cube bands (red 0 transparent), bubbles, theme tile sheets.
void DrawCubeSheet(Canvas &c, int n, uint32_t seed);
void DrawBubble(Canvas &c, int n, uint32_t seed);
void DrawThemeSheet(Canvas &c, int n, uint32_t seed);

// designs.cpp: invented flags, football and Halloween motifs, colour
// schemes and the micro structures (detail in green around 0.5).
void DrawFlag(Canvas &c, int n, uint32_t seed);
void DrawFootballMotif(Canvas &c, int n, uint32_t seed);
void DrawHalloweenMotif(Canvas &c, int n, uint32_t seed);
void DrawColourScheme(Canvas &c, int n, uint32_t seed);
void DrawMicroStructure(Canvas &c, int group, int n, uint32_t seed);

}  // namespace TexGen
