#include "ui/history/meeting_history_search_view.h"

#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

using namespace contract::meeting_history_search;

void MeetingHistorySearchView::SetHidden(bool hide) { root_frame()->SetHidden(hide); }

void MeetingHistorySearchView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kPlaceholder, &MeetingHistorySearchView::OnPlaceholderChanged);
}

hv::Ref<IHVFrame> MeetingHistorySearchView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!AdoptFrame(LoadSkin(L"platformxtml:HistoryWnd.xml|SearchFrame", host))) return nullptr;
  search_edit_ = Find<IHVEdit>(L"SearchEdit");
  clear_button_ = Find<IHVButton>(L"ClearBtn");
  return root_frame();
}

void MeetingHistorySearchView::OnActivate() {
  On(search_edit_.Get(), hv::event::kFocusChanged, &MeetingHistorySearchView::OnSearchEditFocus);
  On(search_edit_.Get(), hv::event::kTextChanged, &MeetingHistorySearchView::SearchEditChanged);
  OnClick(clear_button_.Get(), &MeetingHistorySearchView::OnClearBtnClick);
  messages_.AddMessageHandler(search_edit_, hv::MessageId::kKeyDown,
                              &MeetingHistorySearchView::OnSearchKey);
}

void MeetingHistorySearchView::OnSearchKey(hv::Message& message) {
  if (message.key != VK_DOWN || !focus_results_) return;
  message.handled = true;
  focus_results_();
}

void MeetingHistorySearchView::OnSearchEditFocus(IZRData* data) {
  const bool focused = data && data->GetInt(L"bFocus") != 0;
  search_edit_->SetStyle(focused ? L"frame-border-focus" : L"frame-border-normal");
  if (focused) SendDoAction(Action::kFocus, FocusEvent::kFocused);
}

void MeetingHistorySearchView::SearchEditChanged() {
  const std::string text = hv::helper::GetEditText(search_edit_);
  has_text_ = !text.empty();
  clear_button_->SetHidden(!has_text_);
  ORVANE_LOG(Trace) << "search_text: " << text;
  if (has_text_) return SendDoAction(Action::kSearch, text);
  SendDoAction(Action::kCleared);
  SendDoAction(Action::kFocus, FocusEvent::kEmptied);
}

void MeetingHistorySearchView::OnPlaceholderChanged(const Variant& text) {
  search_edit_->SetPlaceholder(text.AsWStr());
}

void MeetingHistorySearchView::OnClearBtnClick() {
  SendDoAction(Action::kFocus, FocusEvent::kClearClicked);
  search_edit_->SetText(L"");
}
