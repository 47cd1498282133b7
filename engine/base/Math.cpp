// Matrix arithmetic for transforms.
#include "engine/base/Math.h"

namespace engine {

// Transforms are built, chained and inverted here as three rows of four, with the fourth row (0,
// 0, 0, 1) left implied. TRS fills the left 3x3 with rotation times scale and the last column with
// the position. The product and the inverse both treat that column apart from the rest.
Mat34 Mat34::TRS(Vec3 t, Vec3 e, Vec3 s) {
  const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
  const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
  const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
  // R = Ry * Rx * Rz: roll about z first, then pitch about x, then yaw about y.
  const float r[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Mat34 out;
  for (int i = 0; i < 3; ++i) {
    out.m[i][0] = r[i][0] * s.x;
    out.m[i][1] = r[i][1] * s.y;
    out.m[i][2] = r[i][2] * s.z;
  }
  out.m[0][3] = t.x;
  out.m[1][3] = t.y;
  out.m[2][3] = t.z;
  return out;
}

Mat34 Mat34::operator*(const Mat34& o) const {
  Mat34 out;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
      // The implied fourth row of `o` has its 1 in this column only, so only here is this matrix's
      // own translation added.
      if (j == 3) v += m[i][3];
      out.m[i][j] = v;
    }
  }
  return out;
}

Mat34 Mat34::Inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // The determinant shrinks with the cube of a uniform scale: 0.00005 gives about 1.25e-13 and
  // already counts as singular.
  if (std::fabs(det) < 1e-12f) return Identity();
  const float k = 1.f / det;
  Mat34 out;
  out.m[0][0] = (e * i - f * h) * k;
  out.m[0][1] = (c * h - b * i) * k;
  out.m[0][2] = (b * f - c * e) * k;
  out.m[1][0] = (f * g - d * i) * k;
  out.m[1][1] = (a * i - c * g) * k;
  out.m[1][2] = (c * d - a * f) * k;
  out.m[2][0] = (d * h - e * g) * k;
  out.m[2][1] = (b * g - a * h) * k;
  out.m[2][2] = (a * e - b * d) * k;
  const Vec3 t = Translation();
  // Undoing p' = A p + t gives p = A⁻¹ p' - A⁻¹ t. With a scale of 2 and a translation of 5 along
  // x, the inverse scales by 0.5 and moves by -2.5.
  for (int r = 0; r < 3; ++r) out.m[r][3] = -(out.m[r][0] * t.x + out.m[r][1] * t.y + out.m[r][2] * t.z);
  return out;
}

}  // namespace engine
