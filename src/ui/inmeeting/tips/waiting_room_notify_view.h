#pragma once

#include <string_view>

#include "contract/waiting_room_notice.h"
#include "ui/inmeeting/tips/sliding_notice.h"
#include "uikit/view/view_of.h"

// Tells the host that people are in the waiting room. Its model says what it shows, where and when:
// see contract/waiting_room_notice.h.
class WaitingRoomNotifyView : public ViewOf<contract::waiting_room_notice::Contract> {
 public:
  // The host frame for Init. It goes with the window of `owner`.
  static hv::Ref<IHVFrame> CreateHostWindow(IHVFrame* owner);

  // The notice is placed by `anchor`, which the model's first values need.
  explicit WaitingRoomNotifyView(IHVFrame* anchor) : anchor_(anchor) {}

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnCaptionsChanged(const Variant& captions);
  void OnTextChanged(const Variant& value);
  void OnVisibilityChanged(const Variant& visibility);
  void OnPositionChanged(const Variant& on_monitor);

  hv::Ref<IHVFrame> anchor_;
  SlidingNotice notice_;
};

struct CountedText {
  bool operator==(const CountedText&) const = default;

  std::wstring_view before;  // All of a text without digits.
  std::wstring_view count;
  std::wstring_view after;
};

CountedText SplitAtFirstNumber(std::wstring_view text);
