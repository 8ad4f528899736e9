#include "support/gui/ring_pixels.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace test {
namespace {

// Of a channel, out of 255. A pixel that the ring covers by 85 % lies within 39 of its colour.
constexpr int kMostDistance = 64;

int Distance(xvisor::Color a, xvisor::Color b) {
  int most = 0;
  for (const int shift : {0, 8, 16}) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

struct Probe {
  const char* name;
  POINT start;  // As a fraction of the picture, in halves: 0, 1 or 2.
  POINT step;   // Inwards.
};

constexpr Probe kProbes[] = {
    {"top side", {1, 0}, {0, 1}},
    {"bottom side", {1, 2}, {0, -1}},
    {"left side", {0, 1}, {1, 0}},
    {"right side", {2, 1}, {-1, 0}},
    {"top left corner", {0, 0}, {1, 1}},
    {"top right corner", {2, 0}, {-1, 1}},
    {"bottom right corner", {2, 2}, {-1, -1}},
    {"bottom left corner", {0, 2}, {1, -1}},
};

}  // namespace

std::vector<std::string> FindRingGaps(const xvisor::Texture& shot, xvisor::Color color) {
  const int width = shot.width();
  const int height = shot.height();
  // Deep enough for the bend of a round corner, and short of what the element holds inside.
  const int depth = std::max(1, std::min(width, height) / 3);
  std::vector<std::string> gaps;
  for (const Probe& probe : kProbes) {
    const auto along = [](int half, int size) { return half == 2 ? size - 1 : half * (size / 2); };
    const POINT start = {along(probe.start.x, width), along(probe.start.y, height)};
    xvisor::Color nearest = shot.PixelAt(start.x, start.y);
    for (int step = 0; step < depth; ++step) {
      // On a corner's diagonal, and beside it, as a thin bend may cross it between two pixels.
      for (const POINT aside : {POINT{0, 0}, POINT{probe.step.x, 0}, POINT{0, probe.step.y}}) {
        const int x = start.x + step * probe.step.x + aside.x;
        const int y = start.y + step * probe.step.y + aside.y;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        const xvisor::Color pixel = shot.PixelAt(x, y);
        if (Distance(pixel, color) < Distance(nearest, color)) nearest = pixel;
      }
    }
    if (Distance(nearest, color) > kMostDistance) {
      std::ostringstream gap;
      gap << probe.name << ": nearest " << std::hex << (nearest & 0xFFFFFF) << std::dec << ", "
          << Distance(nearest, color) << " away";
      gaps.push_back(gap.str());
    }
  }
  return gaps;
}

}  // namespace test
