// The numbers are a drawing's coordinates. The body's start at the base of the neck and the head's
// in the middle of the face.
#include "demo/media/picture/person.h"

#include <cmath>
#include <numbers>

namespace demo {
namespace {

using Hair = Look::Hair;

constexpr Color kWhite = 0xFFF7F5F2;
constexpr Color kShade = 0xFF2A2030;
constexpr Color kWarmShade = 0xFF8A3F2E;
constexpr Color kInk = 0xFF2B2226;
constexpr Color kBlush = 0x26E2574C;

constexpr double kBlinkPeriodS = 4.3;
constexpr double kBlinkS = 0.16;

// The state of the body at one moment. PoseAt keeps the lean within 0.024 either way, the breath
// within 3 units, the tilt within 0.06 and the gaze within 10 units across and 3.5 up or down.
struct Pose {
  float lean;    // Radians.
  float breath;  // How far the shoulders have risen.
  float tilt;    // Of the head, in radians.
  PointF gaze;   // How far the face has turned.
  float smile;   // 0 to 1.
  bool blinking;
};

// The periods have no common multiple in sight, so that the movement never seems to repeat.
Pose PoseAt(double time_s) {
  const auto wave = [time_s](double period_s) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * time_s / period_s));
  };
  // The time is expected to be zero or more: fmod keeps the sign, so a negative time would count
  // as one long blink.
  return {.lean = 0.016f * wave(9.7) + 0.008f * wave(4.1),
          .breath = 3 * wave(3.9),
          .tilt = 0.045f * wave(7.3) + 0.015f * wave(2.9),
          .gaze = {7 * wave(11.3) + 3 * wave(3.7), 3.5f * wave(2.3) * wave(13.1)},
          .smile = 0.5f + 0.5f * wave(8.9),
          .blinking = std::fmod(time_s, kBlinkPeriodS) < kBlinkS};
}

void DrawHairBehind(const Sketch& head, const Look& look) {
  const Color color = Mix(look.hair_color, kShade, 0.22f);
  switch (look.hair) {
    case Hair::kShort:
      return;
    case Hair::kLong:
      return head.SymmetricBlob({{60, -150}, {132, -90}, {130, 60}, {160, 190}, {110, 250}}, color);
    case Hair::kBob:
      return head.SymmetricBlob({{60, -152}, {130, -95}, {142, 50}, {128, 128}, {60, 124}}, color);
    case Hair::kBun:
      return head.Ellipse({16, -152}, 52, 44, color);
    case Hair::kCurly:
      // Nine curls, from -1.75 to 1.73 radians, each 98 units from a centre above the middle of
      // the face. The bound leaves room for rounding in the sum.
      for (float angle = -1.75f; angle < 1.8f; angle += 0.435f) {
        head.At({0, -26}, angle).Ellipse({0, -98}, 42, 44, look.hair_color);
      }
  }
}

void DrawHairInFront(const Sketch& head, const Look& look) {
  const Color color = look.hair_color;
  switch (look.hair) {
    case Hair::kShort:
      return head.Blob({{-92, 6},
                        {-92, 6},
                        {-112, -70},
                        {-84, -128},
                        {-10, -160},
                        {78, -146},
                        {112, -80},
                        {92, 6},
                        {92, 6},
                        {82, -44},
                        {56, -80},
                        {56, -80},
                        {0, -58},
                        {-66, -70},
                        {-82, -44}},
                       color);
    case Hair::kLong:
    case Hair::kBob:
      return head.Blob({{-104, 50},
                        {-104, 50},
                        {-124, -70},
                        {-64, -148},
                        {56, -150},
                        {122, -76},
                        {104, 50},
                        {104, 50},
                        {84, -36},
                        {34, -88},
                        {34, -88},
                        {-14, -46},
                        {-84, -30}},
                       color);
    case Hair::kBun:
      return head.SymmetricBlob(
          {{50, -142}, {112, -84}, {94, 4}, {94, 4}, {74, -52}, {20, -72}, {0, -92}}, color);
    case Hair::kCurly:
      // Six curls, from -1.1 to 1.1 radians.
      for (float angle = -1.1f; angle < 1.2f; angle += 0.44f) {
        head.At({0, -8}, angle).Ellipse({0, -94}, 32, 32, color);
      }
  }
}

void DrawNeck(const Sketch& body, const Look& look) {
  body.SymmetricBlob({{38, -100}, {38, -100}, {38, -20}, {58, 4}, {58, 4}, {36, 52}}, look.skin);
  // The chin comes to about y = -32 here, so of this darker patch only the part from there to -10
  // stays visible, as a shadow.
  body.SymmetricBlob({{38, -100}, {38, -100}, {38, -34}, {38, -34}, {20, -10}},
                     Mix(look.skin, kWarmShade, 0.24f));
}

void DrawBody(const Sketch& body, const Look& look) {
  body.SymmetricBlob({{50, -8}, {50, -8}, {120, 18}, {210, 40}, {244, 150}, {258, 290}, {258, 290}},
                     look.clothes);
  const Color fold = Mix(look.clothes, kShade, 0.25f);
  body.Curve({-168, 150}, {-160, 200}, {-164, 280}, 5, fold);
  body.Curve({168, 150}, {160, 200}, {164, 280}, 5, fold);

  // The order within each case is the layering: a round neckline and a jacket's shirt lie behind
  // the neck, lapels and a collar in front of it.
  switch (look.neckline) {
    case Look::Neckline::kRound:
      body.SymmetricBlob({{54, -8}, {54, -8}, {74, 0}, {74, 0}, {50, 68}}, fold);
      return DrawNeck(body, look);
    case Look::Neckline::kJacket:
      body.Polygon({{-62, -4}, {62, -4}, {46, 290}, {-46, 290}}, kWhite);
      DrawNeck(body, look);
      for (const float side : {-1.0f, 1.0f}) {
        body.Polygon({{52 * side, -12}, {104 * side, 20}, {108 * side, 84}, {44 * side, 290}},
                     fold);
      }
      return;
    case Look::Neckline::kCollar:
      DrawNeck(body, look);
      for (const float side : {-1.0f, 1.0f}) {
        body.Polygon({{42 * side, -22}, {76 * side, 6}, {54 * side, 76}, {0, 46}}, kWhite);
      }
  }
}

void DrawEye(const Sketch& eye, const Look& look, const Pose& pose) {
  // A smile raises the brows by up to 3 units. Glasses raise them by 11 more, which puts their
  // ends at -36 or higher, above the ring's top at 1 - 31 = -30.
  const float lift = 3 * pose.smile + (look.glasses ? 11.0f : 0.0f);
  eye.Curve({-16, -25 - lift}, {0, -33 - lift}, {16, -25 - lift}, 6,
            Mix(look.hair_color, kInk, 0.3f));
  if (pose.blinking) {
    eye.Curve({-10, 1}, {0, 7}, {10, 1}, 4, kInk);
  } else {
    eye.Ellipse({0, 0}, 8, 10, kInk);
    eye.Ellipse({-2.5f, -3.5f}, 2.4f, 2.4f, kWhite);
  }
  if (look.glasses) eye.Ring({0, 1}, 31, 4.5f, Mix(look.clothes, kInk, 0.7f));
}

void DrawFace(const Sketch& face, const Look& look, const Pose& pose) {
  for (const float side : {-1.0f, 1.0f}) {
    face.Ellipse({54 * side, 44}, 18, 12, kBlush);
    DrawEye(face.At({38 * side, 2}), look, pose);
  }
  // The rings' inner edges are at 38 - 31 = 7 on either side, so a bridge from -8 to 8 meets both.
  if (look.glasses) face.Curve({-8, 0}, {0, -5}, {8, 0}, 4, Mix(look.clothes, kInk, 0.7f));
  face.Curve({-9, 39}, {1, 48}, {11, 38}, 4.5f, Mix(look.skin, kWarmShade, 0.45f));
  // From no smile to a full one the corners move out from 22 to 26 and the middle point sinks from
  // 78 to 87, which deepens the curve.
  const float corner = 22 + 4 * pose.smile;
  face.Curve({-corner, 67}, {0, 78 + 9 * pose.smile}, {corner, 67}, 5.5f,
             Mix(Mix(look.skin, kWarmShade, 0.8f), kInk, 0.2f));
}

void DrawHead(const Sketch& head, const Look& look, const Pose& pose) {
  const Color shaded = Mix(look.skin, kWarmShade, 0.13f);
  for (const float side : {-1.0f, 1.0f}) {
    // The ears move against the gaze: a face turned 10 units to the right takes them 2.5 to the
    // left, so the head seems to turn.
    head.Ellipse({93 * side - pose.gaze.x / 4, 16}, 15, 24, shaded);
  }
  // Painted first and slightly larger than the lit face. That one reaches 91 - 5 = 86 on the right
  // against 96 here, so a shaded rim shows there, while on the left both reach -96.
  head.SymmetricBlob({{50, -124}, {96, -70}, {96, 44}, {46, 122}}, shaded);
  // The light comes from the window, on the left.
  head.At({-5, -1}).SymmetricBlob({{47, -122}, {91, -70}, {90, 44}, {42, 119}}, look.skin);
  DrawFace(head.At(pose.gaze), look, pose);
  // Follows the face, so that the fringe lies over it. The hair hangs on the head's sketch and
  // does not shift with the gaze.
  DrawHairInFront(head, look);
}

}  // namespace

void DrawPerson(const Sketch& sketch, const Look& look, double time_s) {
  const Pose pose = PoseAt(time_s + look.phase_s);
  const Sketch seat = sketch.At({look.seat_offset, 40});
  const Sketch body = seat.At({}, pose.lean).At({0, -256 - pose.breath});
  // At rest the base of the neck is at 720 + 40 - 256 = 504 and the middle of the face at 504 - 50
  // - 104 = 350. The head builds on the body's sketch, so it leans and rises with it, while its
  // tilt turns about a point in the neck.
  const Sketch head = body.At({0, -50}, pose.tilt).At({0, -104});
  // From back to front: each part paints over the ones before it.
  DrawHairBehind(head, look);
  DrawBody(body, look);
  DrawHead(head, look, pose);
}

}  // namespace demo
