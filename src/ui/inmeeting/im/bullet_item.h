#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/variant.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/timer_callback.h"

// One chat message that floats over the meeting as a bullet: it stays a few seconds, fades out and
// then tells its owner, which removes it.
class BulletItem : public std::enable_shared_from_this<BulletItem> {
 public:
  using OnFinished = std::function<void(BulletItem* item)>;

  static constexpr int kTickMs = 100;
  static constexpr int kWaitTicks = 51;
  static constexpr int kFadeStep = 9;

  // Builds the bullet of `message` under `parent`: 0, or -1 when the message makes none.
  int Create(IHVFrame* parent, const framework::Variant& message, OnFinished on_finished);
  void Start();
  // Lets go of the frame; the owner's list may still hold the item.
  void Stop();

  const hv::Ref<IHVControl>& frame() const { return frame_; }

 private:
  bool Build(IHVFrame* parent, const framework::Variant& message);
  bool CreateEmoji(IHVFrame* parent, const framework::Variant& message);
  bool CreateRedPacktMsg(IHVFrame* parent, const framework::Variant& message);
  bool CreateText(IHVFrame* parent, const framework::Variant& message);
  bool BuildFrame(IHVFrame* parent, std::wstring_view skin);
  void SetChildLabelTextFitted(std::wstring_view name, std::string_view text, int limit);
  void OnTimer();

  hv::Ref<IHVControl> frame_;
  CZRTimerCallbackPtr<BulletItem> timer_{this, &BulletItem::OnTimer};
  OnFinished on_finished_;
  CHVEventListenerHelper<BulletItem> events_{this};
  int wait_ticks_ = 0;
};

// A label that ends in an ellipsis once its text is `limit` logical pixels wide.
void SetLabelTextFitted(IHVStatic* label, std::string_view text, int limit);
