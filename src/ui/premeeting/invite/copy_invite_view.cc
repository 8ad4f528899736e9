/*
 * Shows the invitation text of a meeting and lets the user copy it or add the meeting to a
 * calendar. On activation it sends the model a request built from the page's launch parameters;
 * the text comes back through OnTextChanged, which also enables copying. The calendar button sends
 * the last meeting item received, and the file that the model answers with is opened.
 */
#include "ui/premeeting/invite/copy_invite_view.h"

#include "basalt/i18n.h"
#include "contract/pages.h"
#include "hv/edit.h"
#include "ui/schedule/window/outlook_export.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/text.h"

using namespace contract::copy_invite;
namespace invite = contract::invite;
namespace page = contract::page;
using framework::Variant;

namespace {

constexpr wchar_t kSkin[] = L"platformxtml:InviteWnd.xml|CopyInviteFrame";

// The edit ends its lines with CR alone; other programs expect CR LF.
std::wstring WithWindowsLineEnds(std::wstring_view text) {
  std::wstring result;
  for (size_t index = 0; index < text.size(); ++index) {
    result += text[index];
    // A CR that already has its LF is left alone, and one at the very end counts as lone:
    // "a\rb\r\nc\r" becomes "a\r\nb\r\nc\r\n".
    const bool lone_cr =
        text[index] == L'\r' && (index + 1 == text.size() || text[index + 1] != L'\n');
    if (lone_cr) result += L'\n';
  }
  return result;
}

}  // namespace

void CopyInviteView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kText, &CopyInviteView::OnTextChanged);
  Subscribe(model, Property::kCalendarFile, &CopyInviteView::OnCalendarFile);
  Subscribe(model, Property::kMeetingItem, [this](const Variant& item) {
    if (!item.IsNull()) meeting_item_ = item;
  });
}

hv::Ref<IHVFrame> CopyInviteView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  if (!LoadSkin(kSkin, host)) return nullptr;
  copy_button_ = Find<IHVButton>(L"CopyInviteButton");
  // Stays disabled until OnTextChanged has put a text in place to copy.
  copy_button_->SetEnabled(false);
  return root_frame();
}

void CopyInviteView::OnActivate() {
  SendAction(Action::kRequest, Request());
  OnClick(copy_button_, &CopyInviteView::Copy);
  OnClick(L"SyncCalendarButton", [this] {
    SendAction(Action::kAddToCalendar,
               Variant::Object({{kMeetingItem, meeting_item_}, {kType, kCalendarType}}));
  });
}

// Chooses what to ask for by the page that opened this one, and as a side effect shows the
// calendar button where it applies. An unknown origin gives an empty request.
Variant CopyInviteView::Request() {
  const Variant& launch = params();
  const std::string from = launch.GetStr(contract::param::kFromWhere);
  const auto show_calendar = [this] { Find(L"SyncCalendarButton")->SetHidden(false); };
  if (from == page::kMain) {
    return Variant::Object({{kMeetingId, launch.GetInt64(invite::kMeetingId)}});
  }
  if (from == page::kSchedule) {
    if (launch.Has(invite::kShareViewTitle)) show_calendar();
    return Variant::Object({{kMeetingItem, launch}});
  }
  if (from == page::kScheduleInvite) {
    show_calendar();
    return Variant::Object({{kMeetingItem, launch[invite::kMeetingItem]}});
  }
  if (from == page::kQuickMeetingSetting) {
    // With a kPmiCode the launch parameters go on whole; without one the request is empty.
    return launch.Has(invite::kPmiCode) ? launch : Variant::Object();
  }
  if (from == invite::kFromRouter && launch.Has(invite::kMeetingItem)) {
    return Variant::Object({{kMeetingItem, launch[invite::kMeetingItem]}});
  }
  return Variant::Object();
}

void CopyInviteView::OnTextChanged(const Variant& text) {
  Find(L"loadingFrame")->SetHidden(true);
  copy_button_->SetEnabled(true);
  const auto content = Find<IHVEdit>(L"Content");
  content->SetText(text.AsWStr());
  // Puts the caret at the start with nothing selected.
  content->SetSel(0, 0);
}

// A failed write leaves the clipboard as it was, so nothing says that it was copied.
void CopyInviteView::Copy() {
  const std::wstring text = WithWindowsLineEnds(Find<IHVEdit>(L"Content")->GetText());
  if (!hv::helper::CopyTextToClipboard(text)) return;
  ShowToastText(ZRLoadString(L"IDS_COPY_MEETING_INVITE_INFO_OK"));
  SendAction(Action::kCopied);
}

void CopyInviteView::OnCalendarFile(const Variant& file) {
  const std::wstring path = file.GetWStr(kIcsFilePath);
  // No path means there is no file to open.
  if (path.empty()) return;
  schedule::OpenCalendarFile(*this, path);
}
