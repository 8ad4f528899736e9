// The numbers are a drawing's coordinates, on a sheet of 1280 x 720.
#include "demo/media/picture/room.h"

#include <algorithm>

#include "demo/media/picture/sketch.h"

namespace demo {
namespace {

using xvisor::Axis;
using xvisor::WithOpacity;

constexpr float kDesignWidth = 1280;
constexpr int kBlurPasses = 3;

constexpr Color kDaylight = 0xFFFFF8EA;
constexpr Color kShade = 0xFF2A2838;
constexpr Color kWood = 0xFFA9805C;
constexpr Color kLeaf = 0xFF4E8261;

void DrawWindow(const Sketch& room, const Look& look) {
  room.Rect({40, 50, 270, 400}, Mix(look.wall, kDaylight, 0.85f), 6);
  room.Gradient({56, 66, 238, 368}, 0xFFBFDDF3, 0xFFF7F5E8, Axis::kVertical);
  room.Blob({{56, 434},
             {56, 434},
             {56, 300},
             {120, 270},
             {180, 350},
             {250, 320},
             {294, 380},
             {294, 434},
             {294, 434}},
            0xFFBDD6B0);
  room.Rect({168, 60, 12, 380}, kDaylight);
  room.Rect({50, 230, 250, 12}, kDaylight);
  room.Rect({24, 446, 302, 18}, Mix(look.wall, kDaylight, 0.7f), 4);
  // Drawn after the window, so it covers the left end of the frame, from 40 to 70.
  room.Gradient({0, 0, 70, 720}, Mix(look.wall, look.accent, 0.35f),
                Mix(look.wall, kDaylight, 0.6f), Axis::kHorizontal);
}

void DrawPlant(const Sketch& plant, Color pot) {
  // The outer leaves come first and the upright one last, on top. The pot then hides the points
  // where they start.
  for (const float angle : {-1.0f, 0.95f, -0.5f, 0.5f, 0.0f}) {
    // Leaves that lean left, towards the window, are lighter.
    const Color leaf = Mix(kLeaf, angle < 0 ? kDaylight : kShade, 0.15f);
    plant.At({0, -50}, angle).Blob({{0, 0}, {-34, -80}, {0, -165}, {0, -165}, {34, -80}}, leaf);
  }
  plant.Polygon({{-40, -62}, {40, -62}, {30, 0}, {-30, 0}}, pot);
}

// They stand on y = 0.
void DrawBooks(const Sketch& shelf, const Look& look) {
  const Color covers[] = {look.accent, kDaylight, look.clothes, Mix(look.accent, kDaylight, 0.5f),
                          Mix(look.wall, kShade, 0.5f)};
  const float heights[] = {96, 80, 104, 88, 74};
  for (size_t i = 0; i < std::size(covers); ++i) {
    // A step of 27 for a width of 24 leaves gaps of 3. Starting at minus its height puts each
    // book's lower edge on y = 0.
    shelf.Rect({static_cast<float>(i) * 27, -heights[i], 24, heights[i]}, covers[i], 3);
  }
}

void DrawFramedPicture(const Sketch& picture, const Look& look) {
  picture.Rect({6, 8, 170, 210}, WithOpacity(kShade, 0.16f), 4);
  picture.Rect({0, 0, 170, 210}, kWood, 4);
  picture.Rect({9, 9, 152, 192}, kDaylight);
  picture.Ellipse({108, 76}, 28, 28, look.accent);
  picture.Polygon({{26, 180}, {72, 100}, {102, 146}, {120, 126}, {144, 180}},
                  Mix(look.clothes, look.wall, 0.4f));
}

void DrawShelves(const Sketch& room, const Look& look) {
  for (const float top : {210.0f, 400.0f}) {
    room.Rect({920, top + 14, 330, 12}, WithOpacity(kShade, 0.14f));
    room.Rect({910, top, 330, 16}, kWood, 3);
  }
  DrawBooks(room.At({935, 210}), look);
  DrawPlant(room.At({1165, 210}, 0, 0.62f), kDaylight);
  // Stands on the lower shelf: its bottom is at 366 + 36 = 402, just past the shelf's top at 400.
  room.Ellipse({985, 366}, 32, 36, look.accent);
  DrawBooks(room.At({1080, 400}), look);
}

void DrawLamp(const Sketch& lamp) {
  // Fifteen faint discs, from radius 230 down to 62, lie on one another, so the glow builds up
  // towards the middle.
  for (float radius = 230; radius > 60; radius -= 12) {
    lamp.Ellipse({0, 0}, radius, radius, 0x0AFFE2A8);
  }
  lamp.Rect({-5, 40, 10, 520}, Mix(kWood, kShade, 0.6f));
  lamp.Polygon({{-48, -60}, {48, -60}, {78, 56}, {-78, 56}}, 0xFFFFF0CF);
}

void DrawFurniture(const Sketch& room, const Look& look) {
  room.Rect({860, 570, 440, 160}, Mix(kWood, look.wall, 0.35f), 8);
  room.Rect({850, 560, 450, 18}, kWood, 4);
  switch (look.furniture) {
    case Look::Furniture::kShelves:
      return DrawShelves(room, look);
    case Look::Furniture::kPictures:
      DrawFramedPicture(room.At({900, 110}), look);
      DrawFramedPicture(room.At({1105, 190}, 0, 0.62f), look);
      return DrawPlant(room.At({1150, 560}), look.accent);
    case Look::Furniture::kLamp:
      DrawBooks(room.At({930, 560}), look);
      DrawFramedPicture(room.At({850, 120}, 0, 0.7f), look);
      return DrawLamp(room.At({1130, 240}));
  }
}

// One part of each neighbour to two of the pixel itself; `line` holds `count` pixels `step` apart.
void SoftenLine(xvisor::Pixel* line, int count, int step) {
  // One rounds up and the other down, or gradients would turn into bands.
  const auto half_difference = [](xvisor::Pixel a, xvisor::Pixel b) {
    // The mask drops each byte's lowest bit, so that the shift cannot carry it into the next
    // channel. For 10 and 13 the result is 3; the sum below then gives 8 + 3 = 11 and the
    // subtraction 15 - 3 = 12, the two roundings of 11.5.
    return ((a ^ b) & 0xFEFEFEFE) >> 1;
  };
  // The line is changed in place, so the previous pixel's old value is kept here. At both ends a
  // pixel stands in for its missing neighbour. A lone 100 among zeros becomes 25, 50, 25. The
  // count must be at least 1.
  xvisor::Pixel before = line[0];
  for (int i = 0; i < count; ++i) {
    const xvisor::Pixel own = line[i * step];
    const xvisor::Pixel after = line[std::min(i + 1, count - 1) * step];
    const xvisor::Pixel around = (before & after) + half_difference(before, after);
    line[i * step] = (own | around) - half_difference(own, around);
    before = own;
  }
}

void Blur(const xvisor::Pixels& pixels) {
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    for (int y = 0; y < pixels.height; ++y) SoftenLine(pixels.Row(y), pixels.width, 1);
    // Down the columns, where the next pixel is one stride away.
    for (int x = 0; x < pixels.width; ++x)
      SoftenLine(pixels.data + x, pixels.height, pixels.stride);
  }
}

}  // namespace

SIZE RoomSizeFor(SIZE shown) {
  // An empty size, or one larger than the room's in either direction, gives kRoomSize. The blur
  // needs this, as it reads the first pixel of a line unasked.
  const bool small =
      shown.cx > 0 && shown.cy > 0 && shown.cx <= kRoomSize.cx && shown.cy <= kRoomSize.cy;
  return small ? shown : kRoomSize;
}

xvisor::TexturePtr PaintRoom(const Look& look, SIZE size) {
  xvisor::Canvas canvas(size.cx, size.cy);
  // Shapes are given in design units, so every size shows the same scene. The blur counts pixels
  // and is therefore wider, in proportion, in a small room.
  const Sketch room(canvas, kDesignWidth);
  room.Gradient({0, 0, 1280, 720}, Mix(look.wall, kDaylight, 0.35f), Mix(look.wall, kShade, 0.16f),
                Axis::kHorizontal);
  room.Polygon({{330, 90}, {1280, 440}, {1280, 720}, {980, 720}, {330, 470}},
               WithOpacity(kDaylight, 0.1f));
  DrawWindow(room, look);
  DrawPlant(room.At({235, 448}, 0, 0.7f), look.accent);
  DrawFurniture(room, look);
  room.Gradient({0, 420, 1280, 300}, WithOpacity(kShade, 0), WithOpacity(kShade, 0.3f),
                Axis::kVertical);
  // Comes after the last shape, since it softens the finished pixels, and before the texture is
  // made from them.
  Blur(canvas.pixels());
  return canvas.ToTexture();
}

}  // namespace demo
