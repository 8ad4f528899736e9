#pragma once

#include <functional>
#include <string>

#include "contract/live.h"
#include "framework/variant.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/event_listener_helper.h"

// The host's own push targets in the live window: the list on the live page, one row each, and
// the form in which one is entered. The model checks the values; the form only shows its errors
// and keeps the title within its limit while the user types.
class LivePushTargets {
 public:
  using Action = contract::live::Action;
  using Variant = framework::Variant;
  using Send = std::function<void(Action action, const Variant& argument)>;

  // `owner` is the view whose window holds the list and the form.
  LivePushTargets(uikit::CallbackOwner owner, Send send);

  void Attach(IHVFrame* window);
  void Detach();

  void SetTexts(const Variant& texts);
  void SetAvailable(bool available);
  bool available() const { return available_; }
  void SetTargets(const Variant& targets);
  void SetForm(const Variant& form);

 private:
  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  void FillRow(IHVFrame* row, const Variant& target);

  void OnRowClicked(Action action, IHVFrame* button);
  void OnCopyClicked(IHVFrame* button);
  void OnTitleChanged();
  void OnFieldFocusChanged(IHVFrame* edit, IZRData* event);
  void Save();

  hv::Ref<IHVFrame> window_;
  hv::Ref<IOVListView> list_;
  uikit::EventListeners events_;
  uikit::EventListeners row_events_;
  Send send_;
  Variant targets_ = Variant::Array();
  std::string edited_push_id_;
  std::wstring last_accepted_title_;
  bool available_ = false;
  COVListViewAdpaterPtr<LivePushTargets> adapter_{this, &LivePushTargets::GetItemCount,
                                                  &LivePushTargets::GetItemFrame};
};
