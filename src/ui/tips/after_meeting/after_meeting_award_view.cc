#include "ui/tips/after_meeting/after_meeting_award_view.h"

#include "contract/after_meeting_award.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "ui/common/image_view.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::after_meeting_award;

namespace {

// The start page keeps the main window above all others.
bool IsMainWindowTopmost() {
  const auto main = QueryPage(contract::page::kLoading, contract::query::kWindow).AsPtr<IHVWin>();
  return main && main->IsVisible() && main->IsTopMost();
}

}  // namespace

void AfterMeetingAwardView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUiData, &AfterMeetingAwardView::OnUIData);
}

hv::Ref<IHVFrame> AfterMeetingAwardView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  window_ = LoadSkin<IHVStandardWin>(L"platformxtml:AfterMeetingAwardWnd.xml|AfterMeetingAwardWnd",
                                     nullptr);
  if (!window_) return nullptr;
  window_->Center();
  // A button of its own on the task bar, since nothing else of the client may be on show.
  window_->ModifyExStyle(0, WS_EX_APPWINDOW);
  more_button_ = Find<IHVButton>(L"more_button");
  check_button_ = Find<IHVButton>(L"check_button");
  return root_frame();
}

void AfterMeetingAwardView::OnActivate() {
  OnClick(L"close_btn", [this] { SendAction(Action::kClose); });
  OnClick(more_button_, [this] { SendAction(Action::kMoreButton); });
  OnClick(check_button_, [this] { SendAction(Action::kMainButton); });
}

void AfterMeetingAwardView::Show(bool show) {
  if (!window_) return;
  if (!show) return window_->Show(SW_HIDE);
  // Beneath it the award would be hidden, since both lie in the middle of the screen.
  window_->SetTopMost(IsMainWindowTopmost());
  window_->Show(SW_SHOWNORMAL);
  window_->BringToTop();
}

void AfterMeetingAwardView::OnUIData(const Variant& data) {
  if (data.IsNull()) {
    ORVANE_LOG(Error) << "params is nulptr.";
    return;
  }
  const std::string more_text = data.GetStr(UiData::kMoreButtonText);
  SetChildStaticText(root_frame(), L"title", data.GetStr(UiData::kTitle));
  SetChildStaticText(root_frame(), L"content", data.GetStr(UiData::kContent));
  check_button_->SetText(util::Utf8ToUtf16(data.GetStr(UiData::kMainButtonText)));
  ShowPicture(data.GetStr(UiData::kPictureUrl));
  if (!more_text.empty()) more_button_->SetText(util::Utf8ToUtf16(more_text));
  more_button_->SetHidden(more_text.empty());
}

// The first picture stays for the life of the window.
void AfterMeetingAwardView::ShowPicture(const std::string& url) {
  if (url.empty() || image_view_ || !root_frame()) return;
  image_view_ = MakeChild<ImageView>(contract::image::kModelId, Find(L"imageFrame"), {}, url);
}
