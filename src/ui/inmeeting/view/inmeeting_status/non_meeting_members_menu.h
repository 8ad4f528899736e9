#pragma once

#include <memory>

#include "framework/variant.h"
#include "hv/owned.h"
#include "hv/window.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"

class NoVideoMeetingView;

// The two entries under the button for members without video. Its owner holds it by
// std::shared_ptr, and is told once of each closing.
class NonMeetingMembersMenu : public std::enable_shared_from_this<NonMeetingMembersMenu> {
 public:
  enum class Item { kShowMembers = 1, kManageMembers = 2 };

  explicit NonMeetingMembersMenu(NoVideoMeetingView& owner) : owner_(owner) {}
  ~NonMeetingMembersMenu();

  void Init(IHVFrame* button);
  // A null value keeps the texts.
  void SetTexts(const framework::Variant& texts);
  void Show();

 private:
  void Choose(Item item);
  void Close();
  void OnMessage(hv::Message& message);
  bool IsPointerInside() const;

  NoVideoMeetingView& owner_;
  hv::Ref<IHVFrame> button_;
  hv::Owned<IHVPopupWin> window_;
  bool open_ = false;
  CHVEventListenerHelper<NonMeetingMembersMenu> events_{this};
  CHVMessageListenerHelper<NonMeetingMembersMenu> messages_{this};
};
