/*
 * Shows the recent meetings as rows in a window of its own and reports the clicks on it to the
 * parent as view events. All its data travels in one params object: MakeParams packs it,
 * BuildFrame reads it to choose a skin and place the window, and the adapter's callbacks read it
 * again for each row. The rows are made in OnActivate, which then grows the window by their height
 * and shows it last.
 */
#include "ui/premeeting/join/history_meeting_list_view.h"

#include "contract/join_meeting.h"
#include "hv/theme.h"

using namespace contract::join_meeting;
using framework::Variant;

namespace {

constexpr char kMeetings[] = "history_meeting_list";
constexpr char kClearText[] = "history_meeting_clear_text";
constexpr char kLeft[] = "left";
constexpr char kTop[] = "top";

constexpr int kRowsWithoutScrolling = 5;

}  // namespace

Variant HistoryMeetingListView::MakeParams(const Variant& meetings, const Variant& clear_text,
                                           POINT origin) {
  return Variant::Object(
      {{kMeetings, meetings}, {kClearText, clear_text}, {kLeft, origin.x}, {kTop, origin.y}});
}

hv::Ref<IHVFrame> HistoryMeetingListView::BuildFrame(IHVFrame* host, const Variant& params) {
  // Without params there is nothing to count or place, so no window is built.
  if (params.IsNull()) return nullptr;
  // Five meetings still load HistoryMeetingListWnd; the sixth switches to
  // MoreHistoryMeetingListWnd.
  LoadSkin(GetItemCount() > kRowsWithoutScrolling
               ? L"platformxtml:JoinWnd.xml|MoreHistoryMeetingListWnd"
               : L"platformxtml:JoinWnd.xml|HistoryMeetingListWnd",
           host);
  Find<IHVButton>(L"clearHistoryBtn")->SetText(params.GetWStr(kClearText));
  MoveBodyTo({params.GetInt32(kLeft), params.GetInt32(kTop)});
  return root_frame();
}

void HistoryMeetingListView::OnActivate() {
  const auto list = Find<IOVListView>(L"historyMeetingList");
  list->HighlightItems();
  list->SetAdapter(adapter_);
  list->OnDataSetChanged(/*reset=*/true);
  // The skin's height is without the rows.
  window()->SetHeight(window()->GetHeight() + list->GetContentView()->GetHeight());

  On(list, uikit::list_event::kClick, &HistoryMeetingListView::OnRowClicked);
  // JoinMeetingView drops this view while it handles kClear, so nothing may follow the call here.
  OnClick(L"clearHistoryBtn", [this] { SendViewEvent(Event::kClear); });
  window()->Show(SW_SHOW);
}

// The window's position includes its shadow, so it starts above and to the left of the body: an
// origin of (100, 200) with insets of 8 puts the window at (92, 192).
void HistoryMeetingListView::MoveBodyTo(POINT origin) {
  const CDPIScaleIgnoreHelper device_pixels;
  const hv::Insets shadow = window()->GetBorderInsets();
  window()->SetPosition({origin.x - shadow.left, origin.y - shadow.top});
}

const Variant& HistoryMeetingListView::meetings() const { return params()[kMeetings]; }

int HistoryMeetingListView::GetItemCount() const {
  return static_cast<int>(meetings().AsArray().size());
}

ATL::CComPtr<IHVFrame> HistoryMeetingListView::GetItemFrame(const uikit::ItemRequest& request) {
  const auto row = request.ReuseOrLoad(L"platformxtml:JoinWnd.xml|HistoryMeetingListItem");
  const Variant& meeting = meetings()[request.index];
  SetChildStaticTextFromVariant(row, meeting, L"name", kSubject);
  SetChildStaticTextFromVariant(row, meeting, L"code", kMeetingCode);
  return row;
}

void HistoryMeetingListView::OnRowClicked(IZRData* data) {
  const int index = uikit::ItemIndexOf(data);
  // A click that belongs to no row carries no index to look up.
  if (index == uikit::kNoItem) return;
  const std::string code = meetings()[index].GetStr(kMeetingCode);
  SendViewEvent(Event::kChosen, Variant::Object({{kMeetingCode, code}, {kIndex, index}}));
}
