#pragma once

#include "core/element.h"
#include "hv/scroll.h"
#include "widgets/scroll_bar.h"

namespace hv {

class ScrollView : public Kind<IHVScrollView> {
 public:
  ScrollView();
  ~ScrollView() override;

  // IHVScrollView
  IHVFrame* GetContentView() override { return content_->self(); }
  IHVScrollBar* GetScrollBar(Axis axis) override;
  void EnableScroll(Axis axis, bool enable) override;
  void SetScrollPos(POINT position) override { ScrollTo(dpi::FromCaller(position)); }
  POINT GetScrollPos() override;

  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;

  void ScrollIntoView(const Element& descendant);

 protected:
  Element* ChildContainer() override { return content_; }
  SIZE MeasureChildren(SIZE limit) override;
  void ArrangeChildren() override;
  void OnStatesChanged() override;

 private:
  void ApplyScrollAttribute(const Attribute& attribute);
  void ApplyBarAttribute(const Attribute& attribute);
  SIZE MeasureContentView(SIZE view);
  void ScrollTo(POINT position);
  bool ScrollByKey(UINT key);
  void AnnounceScroll();

  Held<> content_;
  Held<ScrollBar> horizontal_bar_;
  Held<ScrollBar> vertical_bar_;
  bool scrolls_horizontally_ = false;
  bool scrolls_vertically_ = true;
  POINT position_ = {};
  POINT announced_position_ = {};
};

}  // namespace hv
