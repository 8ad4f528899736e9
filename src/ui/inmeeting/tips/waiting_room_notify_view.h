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

  // F6 in the meeting: a notice that shows takes the keyboard, on "See who". F6 gives it back, and
  // Escape closes the notice.
  bool TakeKeyboard();
  // On the monitor, the notice lies clear of the share's bar, in device pixels; empty for none.
  void KeepClearOf(const RECT& bar) { notice_.KeepClearOf(bar); }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnCaptionsChanged(const Variant& captions);
  void OnTextChanged(const Variant& value);
  void OnVisibilityChanged(const Variant& visibility);
  void OnPositionChanged(const Variant& on_monitor);
  void OnWindowMessage(hv::Message& message);
  void GiveKeyboardBack();

  hv::Ref<IHVFrame> anchor_;
  SlidingNotice notice_;
  bool has_keyboard_ = false;
  CHVMessageListenerHelper<WaitingRoomNotifyView> messages_{this};
};

struct CountedText {
  bool operator==(const CountedText&) const = default;

  std::wstring_view before;  // All of a text without digits.
  std::wstring_view count;
  std::wstring_view after;
};

CountedText SplitAtFirstNumber(std::wstring_view text);
