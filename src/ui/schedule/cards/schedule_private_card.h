#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/variant.h"
#include "hv/frame.h"
#include "uikit/element/event_listener_helper.h"

class TipsBubble;

// The compact card of one scheduled meeting that a larger view builds into a frame of its own:
// subject, times, code with a copy button, state, and a description with a tip. Not a view: its
// owner hears the copy click through the callback and turns it into an action of its model.
class SchedulePrivateCardSubView {
 public:
  SchedulePrivateCardSubView();
  SchedulePrivateCardSubView(const SchedulePrivateCardSubView&) = delete;
  SchedulePrivateCardSubView& operator=(const SchedulePrivateCardSubView&) = delete;
  ~SchedulePrivateCardSubView();

  // Null when the skin could not be built.
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host);
  // Called with 0 after each copy.
  void SetCopyCallback(std::function<void(int)> callback) { copy_callback_ = std::move(callback); }
  void Update(const framework::Variant& item);

 private:
  void OnCopyMeetingCode();
  void OnDescMouseEnter();
  void OnDescMouseLeave();

  hv::Ref<IHVFrame> card_;
  hv::Ref<IHVFrame> tips_anchor_;
  std::shared_ptr<TipsBubble> bubble_;
  bool bubble_shown_ = false;
  std::string tips_text_;
  std::string meeting_code_;
  std::function<void(int)> copy_callback_;
  CHVEventListenerHelper<SchedulePrivateCardSubView> events_{this};
};
