#pragma once

#include <optional>

#include "core/element.h"
#include "hv/panels.h"

namespace hv {

class Splitter : public Kind<IHVSplitter> {
 public:
  // IHVSplitter
  void SetMinExtent(int extent) override;
  void SetMaxExtent(int extent) override;

  // Element
  void HandleMessage(Message& message) override;
  bool AcceptsClick() const override { return true; }
  bool FollowsDrag() const override { return true; }
  bool IsPushButton() const override { return false; }
  std::wstring CursorAt(POINT local_point) override;

 private:
  // The neighbours' lengths along the stack as the press began, in device pixels.
  struct Drag {
    POINT start;
    Element* before;
    Element* after;
    int before_length;
    int after_length;
  };

  bool MovesSideways() const;
  int Along(POINT point) const;
  int LengthOf(const Element& element) const;
  std::optional<int>& SizeAlong(Element& element) const;
  // The nearest shown sibling before (-1) or after (+1) the bar.
  Element* Neighbour(int step) const;
  void Press(POINT screen_point);
  void DragTo(POINT screen_point);

  std::optional<Drag> drag_;
  int min_extent_ = 0;  // Device pixels; 0 is no limit.
  int max_extent_ = 0;
};

}  // namespace hv
