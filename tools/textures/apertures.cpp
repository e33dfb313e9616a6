// Aperture shapes for the lens blur: white on black, centred, no taller
// than wide (the square slot), with a soft edge of about one texel.

#include "tools/textures/texture_families.h"

namespace TexGen {

namespace {

enum class Shape { Polygon, Rounded, Circle, CatsEye, Ring, Star, Heart, Bubble };

struct Aperture {
  Shape shape;
  int blades;  // polygons and stars
  float turn;  // radians
};

// The shapes in file order; the list repeats for longer runs.
constexpr Aperture kShapes[] = {
    {Shape::Polygon, 5, 0.0f},  {Shape::Polygon, 6, 0.0f},  {Shape::Polygon, 7, 0.0f},  {Shape::Polygon, 8, 0.2f},
    {Shape::Polygon, 9, 0.0f},  {Shape::Rounded, 5, 0.3f},  {Shape::Rounded, 6, 0.0f},  {Shape::Rounded, 7, 0.1f},
    {Shape::Rounded, 8, 0.0f},  {Shape::Rounded, 9, 0.2f},  {Shape::Circle, 0, 0.0f},   {Shape::CatsEye, 0, 0.0f},
    {Shape::Ring, 0, 0.0f},     {Shape::Star, 5, 0.0f},     {Shape::Heart, 0, 0.0f},    {Shape::Bubble, 0, 0.0f},
    {Shape::Star, 6, 0.0f},     {Shape::CatsEye, 0, 0.8f},  {Shape::Polygon, 6, 0.26f}, {Shape::Ring, 1, 0.0f},
    {Shape::Star, 4, 0.78f},    {Shape::Rounded, 6, 0.26f}, {Shape::Polygon, 5, 0.63f}, {Shape::Heart, 1, 0.0f},
    {Shape::Polygon, 7, 0.45f}, {Shape::Bubble, 1, 0.0f},   {Shape::Star, 8, 0.2f},     {Shape::Rounded, 5, 0.0f},
    {Shape::Circle, 1, 0.0f},   {Shape::Polygon, 9, 0.17f}, {Shape::Star, 5, 0.63f},    {Shape::Polygon, 8, 0.0f},
};

// Distance-like value in units of the shape's radius: negative inside.
float ShapeDistance(const Aperture &s, float x, float y) {
  const float r = std::hypot(x, y);
  const float a = std::atan2(y, x);
  switch (s.shape) {
    case Shape::Polygon: return r / PolygonRadius(a, s.blades, s.turn - kPi / 2.0f) - 1.0f;
    case Shape::Rounded: return r / (0.5f * PolygonRadius(a, s.blades, s.turn) + 0.5f) - 1.0f;
    case Shape::Circle: return r - 1.0f;
    case Shape::CatsEye: {  // the disc cut by a second, offset one: the vignetted pupil near the picture's edge
      const float ca = std::cos(s.turn), sa = std::sin(s.turn);
      const float u = x * ca + y * sa, v = -x * sa + y * ca;
      return std::max(std::hypot(u, v) - 1.0f, std::hypot(u - 0.85f, v) - 1.25f);
    }
    case Shape::Ring: return std::fabs(r - (s.blades ? 0.8f : 0.75f)) - (s.blades ? 0.2f : 0.25f);
    case Shape::Star: {
      const float k = float(s.blades);
      const float reach = 0.62f + 0.38f * std::pow(std::fabs(std::cos(k * 0.5f * (a - s.turn + kPi / 2.0f))), 3.0f);
      return r / reach - 1.0f;
    }
    case Shape::Heart: {  // the implicit heart curve (x^2 + y^2 - 1)^3 = x^2 y^3, scaled into the disc
      const float hx = x * 1.15f, hy = -y * 1.15f + 0.15f;
      const float q = hx * hx + hy * hy - 1.0f;
      return (q * q * q - hx * hx * hy * hy * hy) * 0.6f;
    }
    case Shape::Bubble: return r - 1.0f;
  }
  return 1.0f;
}

}  // namespace

void DrawAperture(Canvas &c, int n, uint32_t) {
  const Aperture &s = kShapes[size_t(n - 1) % (sizeof kShapes / sizeof kShapes[0])];
  const float side = float(std::min(c.width(), c.height()));
  const float radius = side * 0.5f - 2.0f;
  const float texel = 1.0f / radius;
  c.paint([&](float u, float v) {
    const float x = (u * float(c.width()) - float(c.width()) * 0.5f) / radius;
    const float y = (v * float(c.height()) - float(c.height()) * 0.5f) / radius;
    // Four samples a texel smooth the outline.
    float cover = 0.0f;
    for (int k = 0; k < 4; ++k) {
      const float ox = ((k & 1) ? 0.25f : -0.25f) * texel, oy = ((k & 2) ? 0.25f : -0.25f) * texel;
      cover += ShapeDistance(s, x + ox, y + oy) < 0.0f ? 0.25f : 0.0f;
    }
    const float r = std::hypot(x, y);
    float level = 1.0f;
    if (s.shape == Shape::Bubble) level = 0.55f + 0.45f * SmoothStep(0.6f, 0.95f, r);  // bright rim
    else if (s.blades == 1 && s.shape == Shape::Circle) level = 1.0f - 0.3f * SmoothStep(0.2f, 0.0f, r);  // a darker core
    else level = 0.92f + 0.08f * SmoothStep(0.5f, 0.95f, r);  // a slight edge brightening
    return Grey(cover * level);
  });
}

}  // namespace TexGen
