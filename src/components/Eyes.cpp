// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/Eyes.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The integer steps are those of signed 32-bit arithmetic, wrapping on
// overflow. They are done on unsigned values, where wrapping is defined, so
// an absurd position gives an odd pupil, never undefined behaviour.
std::int32_t Sub32(std::int32_t a, std::int32_t b) {
  return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}
std::int32_t Add32(std::int32_t a, std::int32_t b) {
  return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}
std::int32_t Mul32(std::int32_t a, std::int32_t b) {
  return std::int32_t(std::uint32_t(a) * std::uint32_t(b));
}

// Truncation toward zero; NaN and values beyond the int range (possible
// only after a wrap) give 0 or the nearest limit instead of undefined
// behaviour.
int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

void TEyes::LookAt(int px, int py) {
  if (!Face) return;

  // The point's distance from between the eyes decides how far they turn.
  const std::int32_t mx =
      Add32(Add32(Mul32(2, Face->Left), LeftEye.x), Add32(RightEye.x, RightEye.width)) / 2;
  const std::int32_t my = Add32(Add32(Face->Top, LeftEye.y), RightEye.height / 2);
  const std::int32_t ax = Sub32(mx, px), ay = Sub32(my, py);
  const std::int32_t squares = Add32(Mul32(ax, ax), Mul32(ay, ay));
  // A sum wrapped below zero stands for a point very far away.
  const int c = squares < 0 ? std::numeric_limits<int>::max() : TruncToInt(std::sqrt(double(squares)));
  const int near = (RightEye.x + RightEye.width - LeftEye.x + LeftEye.width) / 2;
  const int mid = TruncToInt(near * 1.5);
  constexpr int far = 300;

  auto place = [&](const EyeBox& eye, int radius, QPoint& pupil) {
    const std::int32_t w = eye.width, h = eye.height;
    const std::int32_t cx = Face->Left + eye.x + w / 2, cy = Face->Top + eye.y + h / 2;
    const std::int32_t dx = Sub32(px, cx), dy = Sub32(cy, py);

    // Where the line from the centre toward the point meets the ellipse.
    const double hx = 2.0 * h * dx, wy = 2.0 * w * dy;
    const double l = std::sqrt(hx * hx + wy * wy);
    const double x = dx == 0 ? 0.0 : Mul32(Mul32(dx, w), h) / l;
    const double y = dy == 0 ? 0.0 : Mul32(Mul32(dy, w), h) / l;
    const double d = std::sqrt(x * x + y * y);
    // Full deflection: the pupil just touches the ellipse from inside.
    const double f = (dx == 0 && dy == 0) ? 0.0 : 1 - radius / d;

    double g = f;
    if (c > near && c < mid)
      g = f * (mid - c) / (mid - near);
    else if (c >= mid && c <= far)
      g = f * (c - mid) / (far - mid);

    pupil = QPoint(Sub32(Add32(cx, TruncToInt(g * x)), Face->Left),
                   Sub32(Sub32(cy, TruncToInt(g * y)), Face->Top));
  };
  place(LeftEye, LeftRadius, LeftPupil);
  place(RightEye, RightRadius, RightPupil);
  Draw();
}

void TEyes::LookAhead() {
  LeftPupil = QPoint(LeftEye.x + LeftEye.width / 2, LeftEye.y + LeftEye.height / 2);
  RightPupil = QPoint(RightEye.x + RightEye.width / 2, RightEye.y + RightEye.height / 2);
  Draw();
}

void TEyes::Draw() {
  if (!Target || !Face) return;
  const canvas::Canvas::Batch batch(*Target);
  Target->Draw(Face->Left, Face->Top, Face->Picture);
  if (LeftPupilImage)
    Target->Draw(Face->Left + LeftPupil.x() - LeftRadius, Face->Top + LeftPupil.y() - LeftRadius,
                 LeftPupilImage->Picture);
  if (RightPupilImage)
    Target->Draw(Face->Left + RightPupil.x() - RightRadius, Face->Top + RightPupil.y() - RightRadius,
                 RightPupilImage->Picture);
}
