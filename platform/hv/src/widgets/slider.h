#pragma once

#include <optional>

#include "widgets/progress_bar.h"

namespace hv {

class Slider : public Kind<IHVSlider, ProgressBar> {
 public:
  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  bool AcceptsClick() const override { return true; }
  bool FollowsDrag() const override { return true; }
  bool IsPushButton() const override { return false; }
  bool IsFocusable() const override { return true; }

 protected:
  SIZE MeasureContent(SIZE limit) override;
  void PaintContent(xvisor::Canvas& canvas) override;
  void OnPositionChanged() override { FireEvent(event::kSliderMoved); }
  // Up to the middle of the thumb, which stays within the track.
  int FilledWidth(int width) const override;

 private:
  RECT ThumbRect() const;
  void Press(POINT local_point);
  void DragTo(POINT local_point);
  std::optional<double> PositionAfterKey(UINT key);
  void HandleKey(Message& message);
  void MoveTo(double position);

  int thumb_size_ = 0;
  Color thumb_color_ = 0;
  Color thumb_focus_color_ = 0;
  std::optional<int> grip_;  // While dragging: from the thumb's middle to the pointer.
  bool moved_by_key_ = false;
};

}  // namespace hv
