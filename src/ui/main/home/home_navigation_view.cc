/*
 * Turns clicks on the large buttons into actions for the model, and the model's properties into
 * opened pages, toasts and the layout of the row. The two menus are separate pages: hovering over
 * or clicking an arrow sends kShow with a screen position, and a timer then watches the pointer.
 * Once a check finds it on neither the arrow nor the menu, the page gets kClose. Deactivation
 * erases both timers, so a menu is watched again only after its arrow is used again.
 */
#include "ui/main/home/home_navigation_view.h"

#include "contract/home_navigation.h"
#include "contract/pages.h"
#include "contract/quick_meeting_setting.h"
#include "pages/controller_manager.h"
#include "ui/main/home/navigation_layout.h"

using namespace contract::home_navigation;

namespace {

namespace command = contract::command;
namespace menu = contract::menu_page;
namespace page = contract::page;

// A menu closes at the first check that finds the pointer elsewhere, so it outlasts the pointer by
// about half a second at most.
constexpr int kMenuCheckIntervalMs = 500;
using contract::quick_meeting_setting::kSubWindowQuery;

// LayoutButtons moves and hides the frame; the button takes the click, and its width is measured
// along with the frame's.
struct Tile {
  const wchar_t* frame;
  const wchar_t* button;
  Action action;
};

// From left to right. Only the last may be missing.
constexpr Tile kTiles[] = {
    {L"JoinBtnFrame", L"JoinBtn", Action::kJoin},
    {L"CreateBtnFrame", L"CreateBtn", Action::kQuickMeeting},
    {L"ScheduleBtnFrame", L"ScheduleBtn", Action::kSchedule},
    {L"ShareBtnFrame", L"ShareBtn", Action::kShare},
};

// A null frame counts as not containing the pointer. Both the rectangle and the pointer are in
// screen coordinates.
bool ContainsPointer(IHVFrame* frame) {
  return frame && hv::Contains(frame->GetScreenRect(), hv::CursorPosition());
}

// Asks the page that owns the menu for a window; a null answer reads as the pointer being
// elsewhere.
bool IsPointerOverPage(std::string_view scheme, std::string_view query) {
  return ContainsPointer(QueryPage(scheme, query).AsPtr<IHVWin>());
}

}  // namespace

hv::Ref<IHVFrame> HomeNavigationView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadSkin(L"platformxtml:HomeView.xml|TopNavigationPanel", host);
}

void HomeNavigationView::OnActivate() {
  for (const Tile& tile : kTiles) {
    OnClick(tile.button, [this, action = tile.action] { SendAction(action); });
  }
  // The menus open as the pointer comes to rest, and again on a click, which may have closed them.
  for (const int event : {hv::event::kPointerEnter, hv::event::kClick}) {
    On(L"MenuBtn", event, &HomeNavigationView::OnMenuBtnHover);
    On(L"ScheduleMenuBtn", event, &HomeNavigationView::OnScheduleMenuBtnHover);
  }
  if (quick_menu_hidden_) Find(L"MenuBtn")->SetHidden(true);
}

// The timers go first, so that no check runs for an inactive view. The flag limits the kClose call
// to a schedule menu that this view opened and has not closed itself.
void HomeNavigationView::OnDeactivate() {
  timer_.EraseAll();
  if (schedule_menu_open_) CloseScheduleMenu();
}

void HomeNavigationView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kOpenPage, &HomeNavigationView::OnSchemeUrl);
  Subscribe(model, Property::kError, &HomeNavigationView::OnErrorMessage);
  Subscribe(model, Property::kButtonsHidden, &HomeNavigationView::OnButtonsHidden);
  Subscribe(model, Property::kShareButton, &HomeNavigationView::OnShareButtonChanged);
}

// Picks arrive here because OnScheduleMenuBtnHover hands out view_context(). They become the same
// action as the schedule tile's, told apart by kIsPrivate.
bool HomeNavigationView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                     const Variant& /*argument*/, Variant* /*reply*/) {
  if (event.Is(Event::kPicked)) {
    SendAction(Action::kSchedule, Variant::Object({{kIsPrivate, true}}));
  }
  return true;
}

// The join and schedule pages open without parameters, the in-meeting page needs the meeting item,
// and any other scheme is dropped.
void HomeNavigationView::OnSchemeUrl(const Variant& request) {
  const std::string scheme = request.GetStr(kSchemeUrl);
  if (scheme == page::kJoin || scheme == page::kSchedule) return CallPage(scheme, command::kShow);
  if (scheme != page::kInMeeting) return;

  // The page takes one flat object, so values from two levels of the request are merged into the
  // meeting item: the nickname from the top, the join origin from kAppendParam.
  Variant item = request[kAppendParam][kMeetingItem];
  item.Set(kNickname, request[kNickname])
      .Set(contract::param::kFromWhere, page::kMain)
      .Set(kJoinFrom, request[kAppendParam][kJoinFrom]);
  CallPage(scheme, command::kShow, std::move(item));
}

void HomeNavigationView::OnErrorMessage(const Variant& error) {
  if (error[kParam].Has(kErrorMessage)) ShowToastText(error[kParam].GetWStr(kErrorMessage));
}

void HomeNavigationView::OnButtonsHidden(const Variant& hidden) {
  quick_menu_hidden_ = hidden.GetBool(kQuickMenuHidden);
  Find(L"ScheduleMenuBtn")->SetHidden(hidden.GetBool(kScheduleMenuHidden));
}

// An update with an empty title leaves the button's caption as it is.
void HomeNavigationView::OnShareButtonChanged(const Variant& share) {
  LayoutButtons(share.GetBool(kVisibility));
  if (!share[kTitle].empty()) Find<IHVButton>(L"ShareBtn")->SetText(share.GetWStr(kTitle));
}

void HomeNavigationView::LayoutButtons(bool share_visible) {
  // Must live until the method returns, so that the widths read and the margins set below are in
  // the same unit.
  const CDPIScaleIgnoreHelper device_pixels;
  const float scale = hv::dpi::GetDPIScale();
  Find(L"ShareBtnFrame")->SetHidden(!share_visible);

  std::vector<home::TileWidths> widths;
  for (const Tile& tile : kTiles) {
    widths.push_back({Find(tile.frame)->GetWidth(), Find(tile.button)->GetWidth()});
  }
  // Dropping the last width matches the share tile's place at the end of kTiles. The three widths
  // left belong to tiles 0 to 2, so margins[i] still goes with kTiles[i].
  if (!share_visible) widths.pop_back();
  const std::vector<int> margins = home::SpreadTiles(widths, root_frame()->GetWidth(), scale);
  for (size_t i = 0; i < margins.size(); ++i)
    Find(kTiles[i].frame)->SetMargin({.left = margins[i]});

  Find(L"MenuBtn")->SetMargin(home::MenuButtonMargin(Find(L"CreateBtn")->GetWidth(), scale));
  Find(L"ScheduleMenuBtn")
      ->SetMargin(home::MenuButtonMargin(Find(L"ScheduleBtn")->GetWidth(), scale));
}

void HomeNavigationView::OnMenuBtnHover() {
  const RECT arrow = Find(L"MenuBtn")->GetScreenRect();
  // Opened from the keyboard, the menu stays until it is closed or left for another window.
  if (ContainsPointer(Find(L"MenuBtn"))) timer_.SetInterval(kMenuCheckIntervalMs, kQuickMenuTimer);
  // The arrow stands beside the tile's caption, which the options must not cover.
  CallPage(page::kQuickMeetingSetting, command::kShow,
           Variant::Object({{menu::kX, arrow.left}, {menu::kY, arrow.bottom}}));
}

void HomeNavigationView::OnScheduleMenuBtnHover() {
  const RECT arrow = Find(L"ScheduleMenuBtn")->GetScreenRect();
  // Set even when no timer starts, as on opening from the keyboard, so that OnDeactivate still
  // closes the menu.
  schedule_menu_open_ = true;
  if (ContainsPointer(Find(L"ScheduleMenuBtn"))) {
    timer_.SetInterval(kMenuCheckIntervalMs, kScheduleMenuTimer);
  }
  // The anchor is the middle of the arrow's lower edge: an arrow from x 200 to 220 gives 210.
  CallPage(page::kScheduleSelect, command::kShow,
           Variant::Object({{menu::kX, arrow.left + hv::SizeOf(arrow).cx / 2},
                            {menu::kY, arrow.bottom},
                            {contract::param::kParentFrame, parent_frame().Get()},
                            {menu::kReportTo, view_context()}}));
}

void HomeNavigationView::OnMenuTimer(ZRTimerId id) {
  using contract::query::kWindow;
  if (id == kScheduleMenuTimer) {
    if (ContainsPointer(Find(L"ScheduleMenuBtn"))) return;
    if (!IsPointerOverPage(page::kScheduleSelect, kWindow)) CloseScheduleMenu();
    return;
  }
  // The quick menu can have a second window, and resting on that one must count too, or the menu
  // would close under the pointer.
  if (ContainsPointer(Find(L"MenuBtn")) || IsPointerOverPage(page::kQuickMeetingSetting, kWindow) ||
      IsPointerOverPage(page::kQuickMeetingSetting, kSubWindowQuery)) {
    return;
  }
  // Without this the timer would go on sending kClose at each tick.
  timer_.Erase(kQuickMenuTimer);
  CallPage(page::kQuickMeetingSetting, command::kClose);
}

// Flag and timer are cleared along with the call, so neither a later tick nor OnDeactivate closes
// the menu a second time.
void HomeNavigationView::CloseScheduleMenu() {
  schedule_menu_open_ = false;
  timer_.Erase(kScheduleMenuTimer);
  CallPage(page::kScheduleSelect, command::kClose);
}
