#include "uikit/element/custom_scroll_view.h"

namespace uikit {

CustomScrollView::CustomScrollView() : CustomControl(hv::Make<IHVScrollView>()) {}

// IHVScrollView
IHVFrame* CustomScrollView::GetContentView() { return InnerAs<IHVScrollView>()->GetContentView(); }
IHVScrollBar* CustomScrollView::GetScrollBar(hv::Axis axis) {
  return InnerAs<IHVScrollView>()->GetScrollBar(axis);
}
void CustomScrollView::EnableScroll(hv::Axis axis, bool enable) {
  InnerAs<IHVScrollView>()->EnableScroll(axis, enable);
}
void CustomScrollView::SetScrollPos(POINT position) {
  InnerAs<IHVScrollView>()->SetScrollPos(position);
}
POINT CustomScrollView::GetScrollPos() { return InnerAs<IHVScrollView>()->GetScrollPos(); }

}  // namespace uikit
