#pragma once

#include "core/element.h"
#include "hv/range.h"

namespace hv {

class ProgressBar : public Kind<IHVProgressBar> {
 public:
  // IHVProgressBar
  void SetRange(int min, int max) override;
  void SetPos(int position) override;
  int GetPos() override { return position_; }

  // Element
  bool ApplyAttribute(const Attribute& attribute) override;

 protected:
  SIZE MeasureContent(SIZE limit) override;
  void PaintContent(xvisor::Canvas& canvas) override;

  // May call out to listeners.
  virtual void OnPositionChanged() {}
  // How much of the track's `width` is filled.
  virtual int FilledWidth(int width) const;

  int min() const { return min_; }
  int max() const { return max_; }
  double span() const { return static_cast<double>(max_) - min_; }
  Color BarColor() const { return bar_color_.Get(states()); }

 private:
  void PaintSegments(xvisor::Canvas& canvas, const RECT& track);

  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int thickness_ = 0;
  int segments_ = 0;
  Stateful<Color> track_color_;
  Stateful<Color> bar_color_;
};

}  // namespace hv
