#pragma once

#include <functional>
#include <optional>

#include "core/element.h"
#include "hv/scroll.h"

namespace hv {

// Lengths along the axis of a scroll bar.
struct ScrollMetrics {
  int content = 0;
  int viewport = 0;
  int position = 0;

  int MaxPosition() const { return std::max(0, content - viewport); }
  bool operator==(const ScrollMetrics&) const = default;
};

// Made with MakePart<ScrollBar>("scroll-bar") and added with AddPart. It floats along the right or
// the bottom edge of its parent, which owns the position and keeps the metrics up to date.
class ScrollBar : public Kind<IHVScrollBar> {
 public:
  // Asked to scroll to a position in device pixels. It may call out to listeners.
  using ScrollHandler = std::function<void(int position)>;

  ScrollBar();

  // Vertical by default.
  void SetAxis(Axis axis);
  void SetScrollHandler(ScrollHandler handler) { scroll_handler_ = std::move(handler); }
  // Only repaints, so it may be called during layout.
  void SetMetrics(const ScrollMetrics& metrics);
  const ScrollMetrics& metrics() const { return metrics_; }
  // Scrolls by a turn of the wheel. False when it is at that end already.
  bool ScrollByWheel(int wheel_delta);
  // For SetRevealOnHover: the pointer has entered or left the parent.
  void OnParentHoverChanged();

  // IHVScrollBar
  void SetPos(int position) override;
  int GetPos() override;
  void SetThickness(int thickness) override;
  int GetThickness() override;
  void SetThumb(IHVDrawing* thumb) override;
  void SetRevealOnHover(bool reveal_on_hover) override;

  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  Element* HitTest(POINT local_point) override;
  bool AcceptsClick() const override { return true; }
  bool FollowsDrag() const override { return true; }

 protected:
  void OnDestroy() override { scroll_handler_ = nullptr; }
  void PaintBackground(xvisor::Canvas& canvas) override;
  void PaintContent(xvisor::Canvas& canvas) override;

 private:
  struct Span {
    int start;
    int length;
  };

  bool vertical() const { return axis_ == Axis::kVertical; }
  int Along(POINT point) const { return vertical() ? point.y : point.x; }
  bool IsShown();
  Span Track() const;
  Span Thumb() const;
  void UpdatePlacement();
  void Press(int along);
  void Drag(int along);
  void ScrollTo(int position);

  Axis axis_ = Axis::kVertical;
  ScrollMetrics metrics_;
  ScrollHandler scroll_handler_;
  Stateful<ATL::CComPtr<IHVDrawing>> thumb_;
  int thickness_ = 0;
  bool reveal_on_hover_ = false;
  std::optional<int> grip_;  // While dragging: where the pointer holds the thumb.
};

}  // namespace hv
