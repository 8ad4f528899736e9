#include "ui/tips/announcement_view.h"

#include "contract/announcement.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"

using namespace contract::announcement;

namespace {

constexpr char kDefaultColor[] = "#ffffff";

std::wstring_view IconPath(std::string_view icon) {
  if (icon == kAnnouncementIcon) return L"res:app\\announcementWnd\\alert_icon.png";
  if (icon == kErrorIcon) return L"res:app\\announcementWnd\\error_icon.png";
  if (icon == kReminderIcon) return L"res:app\\announcementWnd\\reminder_icon.png";
  return {};
}

}  // namespace

hv::Ref<IHVFrame> AnnouncementView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!AdoptFrame(FindChildFrame(host, L"announcementFrameBar"))) {
    ORVANE_LOG(Failure) << "get frame err";
    return nullptr;
  }
  run_font_ = Find<IHVStatic>(L"contentFont")->GetFont();
  text_ = Find<IHVTextView>(L"announcementText");
  return root_frame();
}

void AnnouncementView::OnActivate() {
  On(text_, hv::event::kRunClick, &AnnouncementView::OnLButtonClick);
  OnClick(L"Cancel", [this] { SendAction(Action::kClose); });
}

void AnnouncementView::OnStateEntered(State state, const Variant& data) {
  if (!root_frame()) return;
  switch (state) {
    case State::kShown:
      return ShowContent(data);
    case State::kHidden:
      return HideBar();
  }
  ORVANE_LOG(Error) << "error state";
}

void AnnouncementView::ShowContent(const Variant& data) {
  if (!data.Has(kContent)) {
    ORVANE_LOG(Failure) << "not have content";
    return HideBar();
  }
  const std::wstring_view icon = IconPath(data.GetStr(kIcon));
  SetChildImagePath(root_frame(), L"AlertIcon", icon);
  Find(L"AlertIcon")->SetHidden(icon.empty());
  Find(L"Cancel")->SetHidden(!data.GetBool(kClosable));
  hv::helper::SetBackgroundColor(
      root_frame(), util::app::ColorFromUtf8(data.GetStr(kBackgroundColor), kDefaultColor));

  runs_ = data[kContent];
  text_->ClearRuns();
  for (const Variant& run : runs_.AsArray()) AppendRun(run);
  root_frame()->SetHidden(false);
  ReportBarSize(true);
}

void AnnouncementView::AppendRun(const Variant& run) {
  const std::wstring scheme = run.GetWStr(kScheme);
  text_->AppendRun({.text = run.GetWStr(kText),
                    .color = util::app::ColorFromUtf8(run.GetStr(kFontColor), kDefaultColor),
                    .font = run_font_,
                    .label = scheme,
                    .cursor = scheme.empty() ? L"arrow" : L"hand"});
}

void AnnouncementView::HideBar() {
  text_->ClearRuns();
  root_frame()->SetHidden(true);
  ReportBarSize(false);
}

void AnnouncementView::ReportBarSize(bool shown) {
  if (shown) {
    SendViewEvent(Event::kShown, Variant::Object({{kHeight, root_frame()->GetHeight()}}));
  } else {
    SendViewEvent(Event::kHidden);
  }
}

void AnnouncementView::OnLButtonClick(IZRData* event) {
  const auto index = static_cast<size_t>(event->GetInt(L"nIndex"));
  if (index >= runs_.size()) {
    ORVANE_LOG(Error) << "nIndex err :" << index << "  ,size:" << runs_.size();
    return;
  }
  if (runs_[index].Has(kScheme)) SendAction(Action::kOpenLink, runs_[index]);
}
