#pragma once

#include <d2d1.h>

// Where the whole scaled picture lies in the tile's parent.
struct DisplayArea {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float parent_width = 0;
  float parent_height = 0;
};

// Which part of a zoomed picture is drawn where. The render holds the picture in the middle of a
// square of its larger edge. All lengths are device pixels.
class RenderAreaCalculator {
 public:
  static constexpr float kFit = 0;

  // These two keep the point that is in the middle, as far as the picture's edges allow.
  void SetFrame(const RECT& frame);
  void SetScale(float scale);
  // Returns to the picture's middle. An empty size is ignored.
  void SetSourceSize(SIZE size);
  // The picture follows the pointer, in each direction in which it overflows the frame.
  void Pan(POINT by);

  bool CanPan() const { return x_.overflows || y_.overflows; }
  // In the square.
  D2D_RECT_F source() const;
  // In the coordinates of the frame's rectangle.
  D2D_RECT_F destination() const;
  DisplayArea ComputeDisplayArea(const RECT& parent) const;

 private:
  static constexpr float kDefaultExtent = 1920;

  struct Span {
    float start = 0;
    float length = 0;
  };

  // Both directions follow the same rules.
  struct Axis {
    void Place(float scale);
    void Pan(int by);
    Span Display(Span parent, float scale) const;

    float picture = kDefaultExtent;
    Span frame;
    Span source = {0, kDefaultExtent};  // In the picture.
    Span destination;
    bool overflows = false;
  };

  float FittingScale(float width, float height) const;
  void Calculate();

  float scale_ = kFit;
  Axis x_;
  Axis y_;
};
