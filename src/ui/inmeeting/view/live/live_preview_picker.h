#pragma once

#include <array>
#include <functional>

#include "contract/live.h"
#include "framework/variant.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/event_listener_helper.h"

// What the live stream shows, in the live window: a preview of the layout, one main slot and three
// beside it, and the members that can be put into a slot. The model decides the layout; the user
// clicks a slot, then picks a member for it.
class LivePreviewPicker {
 public:
  using Action = contract::live::Action;
  using Variant = framework::Variant;
  using Send = std::function<void(Action action, const Variant& argument)>;

  static constexpr int kSlots = 4;
  static constexpr int kNone = -1;

  // `owner` is the view whose window holds the preview and the list.
  LivePreviewPicker(uikit::CallbackOwner owner, Send send);

  void Attach(IHVFrame* window);
  void Detach();

  void SetSelectTips(const Variant& text);
  void SetPreview(const Variant& slots);
  void SetMembers(const Variant& members);

 private:
  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  void OnSlotClicked(int slot);
  void OnMemberChosen(IZRData* event);
  // kNone hides the hint in every slot.
  void ShowSelectMemberTips(int slot);

  hv::Ref<IHVFrame> window_;
  std::array<hv::Ref<IHVFrame>, kSlots> slots_;
  hv::Ref<IOVListView> list_;
  uikit::EventListeners events_;
  Send send_;
  Variant members_ = Variant::Array();
  int pending_slot_ = kNone;  // The slot that waits for a member.
  int selected_row_ = kNone;
  COVListViewAdpaterPtr<LivePreviewPicker> adapter_{this, &LivePreviewPicker::GetItemCount,
                                                    &LivePreviewPicker::GetItemFrame};
};
