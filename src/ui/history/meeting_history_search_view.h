#pragma once

#include <functional>
#include <utility>

#include "contract/meeting_history.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The search box over the meeting history, with a model of its own. Every change of the text is
// a search; the history's own model answers it with a new list.
class MeetingHistorySearchView
    : public ViewOf<contract::meeting_history_search::Contract, AppView> {
 public:
  // Whether the field held text at its last change.
  bool HasSearchText() const { return has_text_; }
  void SetHidden(bool hide);
  void Focus() { search_edit_->SetFocus(); }
  // Down in the box takes the keyboard to what it found: `focus_results` does that.
  void OnDown(std::function<void()> focus_results) { focus_results_ = std::move(focus_results); }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnSearchEditFocus(IZRData* data);
  void SearchEditChanged();
  void OnClearBtnClick();
  void OnPlaceholderChanged(const Variant& text);
  void OnSearchKey(hv::Message& message);

  hv::Ref<IHVEdit> search_edit_;
  hv::Ref<IHVButton> clear_button_;
  std::function<void()> focus_results_;
  bool has_text_ = false;
  CHVMessageListenerHelper<MeetingHistorySearchView> messages_{this};
};
