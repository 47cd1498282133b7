// Small value types of the engine: points, vectors, colours, and the affine matrix of a transform.
#pragma once

#include <cmath>

namespace engine {

// Plain value types and helpers for geometry and colour, nearly all inline. Angles are held in
// degrees where a matrix is built and turned into radians by the constant here. Vec2 widens to
// Vec3, and Mat34 carries Vec3 points and directions from one space to another. The interpolations
// here do not clamp t; a caller that needs it within [0, 1] passes it through Clamp01 first.
inline constexpr float kDegToRad = 0.01745329252f;
inline constexpr float kRadToDeg = 57.29578f;
inline constexpr float kTwoPi = 6.2831853f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison of the components, with no tolerance; Approximately is the one that allows
  // for rounding.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when lengths are only compared; the limit must then be squared too.
  constexpr float SqrLength() const { return x * x + y * y; }
  // A length of 1e-5 or less gives the zero vector instead of a division by almost nothing, so the
  // result is not always of length 1. (3, 4) becomes (0.6, 0.8).
  Vec2 Normalized() const { float l = Length(); return l > 1e-5f ? *this / l : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // t outside [0, 1] runs past the ends: from 0 to 10, a t of 1.5 gives 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands at z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const { float l = Length(); return l > 1e-5f ? *this / l : Vec3{}; }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Colour with components in [0, 1]; alpha 1 is opaque.
struct Color {
  // The default is opaque white, which leaves the other colour unchanged in a product.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Alpha is multiplied as well: two half-transparent colours give an alpha of 0.25.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  // Transparent black, so a Lerp from White towards it darkens as it fades: halfway, all four
  // components are 0.5.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Affine 3D transform stored as a 3x4 matrix (rows), column vectors: p' = M p.
struct Mat34 {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  static Mat34 Identity() { return {}; }
  // Translation * rotation (Euler degrees, applied z, then x, then y) * scale.
  static Mat34 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s);
  // The right-hand matrix acts first: (a * b).MultiplyPoint(p) is
  // a.MultiplyPoint(b.MultiplyPoint(p)), up to rounding.
  Mat34 operator*(const Mat34& o) const;
  Vec3 MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // Leaves out the translation, as a direction or an offset has no position; rotation and scale
  // still apply, so the length may change.
  Vec3 MultiplyVector(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
  }
  Vec3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  // Inverse of an affine matrix; a singular one (a zero scale) inverts to the identity.
  Mat34 Inverse() const;
};

// NaN fails both comparisons and comes back as NaN.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Needs lo <= hi.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The z of the 3D cross product: positive when b turns counter-clockwise from a.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// The tolerance is 1e-5 for values up to 1 and grows with the larger one beyond: near 1000 it is
// about 0.01.
inline bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f * std::fmax(1.f, std::fmax(std::fabs(a), std::fabs(b))); }

}  // namespace engine
