/*
 * Turns linear progress into eased progress. Evaluate first pins anything at or beyond the ends to
 * exactly 0 or 1, then picks a formula by the enum. Families such as quad and sine are written
 * once as an ease-in, from which Out and InOut build the other two shapes by mirroring.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace sg {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature; the later three shift t to the centre of their own arc before
// squaring. At t = 0.5 the second arc gives 7.5625 * 0.0455 * 0.0455 + 0.75, about 0.766.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) return (t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f);
  if (t < 2.5f / 2.75f) return (t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f);
  return (t -= 2.625f / 2.75f, 7.5625f * t * t + 0.984375f);
}
// With InQuad, 0.25 gives in(0.5) / 2 = 0.125 and 0.75 gives the mirrored 0.875; the halves meet
// at 0.5.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power alone would leave about 0.001 at 0, hence the explicit 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
// Negative below about t = 0.63, so it pulls back first: roughly -0.088 at 0.5.
float InBack(float t) { return t * t * (2.70158f * t - 1.70158f); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InElastic(float t) {
  if (t <= 0 || t >= 1) return t;
  // At t = 1 the offset leaves 0.075, a quarter of the 0.3 period, so the sine is -1 and the curve
  // arrives at 1.
  return -std::pow(2.f, 10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
}
}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseInQuad:
      return InQuad(t);
    case Ease::EaseOutQuad:
      return Out(InQuad, t);
    case Ease::EaseInOutQuad:
      return InOut(InQuad, t);
    case Ease::EaseInCubic:
      return InCubic(t);
    case Ease::EaseOutCubic:
      return Out(InCubic, t);
    case Ease::EaseInOutCubic:
      return InOut(InCubic, t);
    case Ease::EaseInQuart:
      return InQuart(t);
    case Ease::EaseOutQuart:
      return Out(InQuart, t);
    case Ease::EaseInOutQuart:
      return InOut(InQuart, t);
    case Ease::EaseInQuint:
      return InQuint(t);
    case Ease::EaseOutQuint:
      return Out(InQuint, t);
    case Ease::EaseInOutQuint:
      return InOut(InQuint, t);
    case Ease::EaseInSine:
      return InSine(t);
    case Ease::EaseOutSine:
      return Out(InSine, t);
    case Ease::EaseInOutSine:
      return InOut(InSine, t);
    case Ease::EaseInExpo:
      return InExpo(t);
    case Ease::EaseOutExpo:
      return 1 - std::pow(2.f, -10 * t);
    case Ease::EaseInOutExpo:
      return InOut(InExpo, t);
    case Ease::EaseInCirc:
      return InCirc(t);
    case Ease::EaseOutCirc:
      return Out(InCirc, t);
    case Ease::EaseInOutCirc:
      return InOut(InCirc, t);
    case Ease::EaseInBack:
      return InBack(t);
    case Ease::EaseOutBack:
      return Out(InBack, t);
    case Ease::EaseInOutBack:
      return InOut(InBack, t);
    case Ease::EaseInBounce:
      return InBounce(t);
    case Ease::EaseOutBounce:
      return OutBounce(t);
    case Ease::EaseInOutBounce:
      return InOut(InBounce, t);
    case Ease::EaseInElastic:
      return InElastic(t);
    case Ease::EaseOutElastic:
      return Out(InElastic, t);
    case Ease::EaseInOutElastic:
      return InOut(InElastic, t);
    case Ease::Spring:
      // Needs t below 1: past it, pow would take a negative base with a fractional exponent and
      // give NaN.
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
             (1 + 1.2f * (1 - t));
  }
  return t;
}

}  // namespace sg
