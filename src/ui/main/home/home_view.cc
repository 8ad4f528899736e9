/*
 * Puts the home page together from its child views and passes data between them, the model and the
 * main view. Model states and properties fill the list and the head; events from the list come up
 * through OnViewEvent and leave as actions, while the main view's notices arrive by the same
 * method. ShowHomeContent switches between the signed-in and signed-out look, and activates or
 * deactivates this view and the navigation together. The children hang in frames of the skin, so
 * BuildFrame loads that before it makes them.
 */
#include "ui/main/home/home_view.h"

#include "contract/announcement.h"
#include "contract/avatar_red_dot.h"
#include "contract/home.h"
#include "contract/main_page.h"
#include "pages/controller_manager.h"
#include "ui/main/home/meeting_list_view.h"
#include "ui/main/home/red_dot_view.h"
#include "ui/main/home/row_pages.h"
#include "ui/tips/announcement_view.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "util/app_text.h"
#include "util/date_time.h"
#include "util/device.h"
#include "util/log.h"

using namespace contract::home;

namespace {

namespace main_page = contract::main_page;
namespace profile = contract::profile_page;

// ShowPromptBar serves both bars and expects a child named OfflinePrompt in each.
constexpr wchar_t kBreakBar[] = L"NetworkBreakPromptBar";
constexpr wchar_t kReconnectBar[] = L"NetworkReconnectPromptBar";

constexpr int kNavigationPosition = 1;  // Right under the head.
constexpr int kProfileCardGap = 5;      // Device pixels.

}  // namespace

// The navigation comes constructed but not yet built; BuildFrame initialises it. It must not be
// null, since it is used there without a test.
HomeView::HomeView(std::shared_ptr<AppBaseView> navigation) : navigation_(std::move(navigation)) {}

// The header only forward-declares three of the view types it holds, so the destructor is defined
// here, past the includes.
HomeView::~HomeView() = default;

hv::Ref<IHVFrame> HomeView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  const hv::Ref<IHVFrame> root = LoadSkin(L"platformxtml:HomeView.xml|HomeFrame", host);
  // Init has to come before root_frame() is used, because it is what gives the navigation its
  // host.
  navigation_->Init(weak_from_this(), root);
  root->InsertFrame(navigation_->root_frame(), kNavigationPosition);

  // The list adopts a frame that is already in `root` instead of loading a skin. It gets no model
  // id, as this view pushes the rows and the history into it.
  list_ = MakeChild<MeetingListView>(nullptr, root);
  announcement_ = MakeChild<AnnouncementView>(contract::announcement::kModelId, root);
  red_dot_ = MakeChild<RedDotView>(contract::avatar_red_dot::kModelId, root);
  Find(L"HeadFrameContent")->AddFrame(red_dot_->root_frame(), nullptr);
  return root;
}

void HomeView::OnActivate() {
  red_dot_->Reactivate();
  announcement_->Reactivate();
  list_->Reactivate();
  // The list drops its rows on deactivation, so the model's current state is replayed to fill it
  // again.
  if (view_model()) {
    const framework::ModelState current = view_model()->GetCurrentState();
    OnStateEntered(static_cast<State>(current.state), current.data);
  }
  CreateAvatar();
  // Has to follow the replay above, because it chooses between list and empty panel by whether the
  // list has rows.
  ShowHomeContent(true);

  messages_.AddMessageHandler(window(), hv::MessageId::kWindowActivation,
                              &HomeView::OnWindowActivated);
  OnClick(L"historyBtn", [this] { SendDoAction(Action::kOpenHistory); });
  OnClick(L"MainSettingButton", [this] { SendViewEvent(Event::kSettingsClicked); });
  // The flag is read at the time of the click, since ShowUserName may change it after this handler
  // is set.
  OnClick(L"HeadUserName", [this] {
    if (user_name_clickable_) SendViewEvent(Event::kUserNameClicked);
  });
  ReportTimeZone();
}

// The navigation is not handled here; ShowHomeContent(false) deactivates it separately.
void HomeView::OnDeactivate() {
  announcement_->Deactivate();
  red_dot_->Deactivate();
  list_->Deactivate();
}

void HomeView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kOpenPage, &HomeView::OnSchemeUrl);
  Subscribe(model, Property::kCanLoadMore,
            [this](const Variant& more) { list_->set_can_load_more(more.AsBool()); });
  Subscribe(model, Property::kTitle, [this](const Variant& title) {
    SetChildStaticText(Find(L"titleFrame"), L"title", title.AsStr());
    Find(L"titleFrame")->SetHidden(title.empty());
  });
  Subscribe(model, Property::kOpenProfile, &HomeView::OpenProfileCard);
  Subscribe(model, Property::kHistory, &HomeView::OnHistoryChanged);
}

// kListed shows the list, any other state the empty panel. The rows are replaced in either case,
// even after the warning, so that an earlier state's meetings do not stay.
void HomeView::OnStateEntered(State state, const Variant& data) {
  if (!data.Has(kMeetingList)) {
    ORVANE_LOG(Warning) << "meeting list is null when state changed to [" << static_cast<int>(state)
                        << "].";
  }
  const bool listed = state == State::kListed;
  ShowListOrEmptyPanel(listed, !listed);
  list_->SetRows(data[kMeetingList]);
}

// The enum type of the event tells where it belongs. List events count only when they come from
// this view's own list.
bool HomeView::OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                           Variant* /*reply*/) {
  if (const auto from_list = event.As<MeetingListView::Event>()) {
    if (sender == list_.get()) OnListEvent(*from_list, argument);
  } else if (const auto announced = event.As<AnnouncementView::Event>()) {
    AnnouncementShowEvent(announced == AnnouncementView::Event::kShown);
  } else if (const auto notice = event.As<Notice>()) {
    OnNotice(*notice, argument);
  }
  return false;
}

void HomeView::OnNotice(Notice notice, const Variant& value) {
  switch (notice) {
    case Notice::kAuthChanged:
      // Only signing in is handled here; the opposite change is left to kLoggedOut.
      if (value[main_page::kAuthState] == main_page::AuthState::kSignedIn) ShowHomeContent(true);
      return;
    case Notice::kLoggedOut:
      ShowHomeContent(false);
      // An empty prompt takes a bar down, so that a network message from before the logout does
      // not stay on the page.
      ShowPromptBar(kBreakBar, {});
      return ShowPromptBar(kReconnectBar, {});
    case Notice::kNetworkBreak:
      return ShowPromptBar(kBreakBar, value);
    case Notice::kNetworkReconnect:
      return ShowPromptBar(kReconnectBar, value);
    case Notice::kUserName:
      return ShowUserName(value);
    case Notice::kSettingsToolTip:
      return Find(L"MainSettingButton")->SetToolTip(value.AsWStr());
    // kAuthSettled, kAccountChanged and kProfileChanged end here without effect.
    default:
      return;
  }
}

// Arguments go on unchanged: the meeting's id for kOpenMeeting, and for kRowCommand the object
// that the list's HandleRowAction builds.
void HomeView::OnListEvent(MeetingListView::Event event, const Variant& argument) {
  switch (event) {
    case MeetingListView::Event::kOpenMeeting:
      return SendAction(Action::kOpenMeeting, argument);
    case MeetingListView::Event::kRowCommand:
      return SendAction(Action::kRowCommand, argument);
    case MeetingListView::Event::kLoadMore:
      return SendAction(Action::kLoadMore);
    case MeetingListView::Event::kOpenHistory:
      return SendDoAction(Action::kOpenHistory);
  }
}

// Only logs the size of the list; nothing is resized here.
void HomeView::AnnouncementShowEvent(bool show) {
  const SIZE list = Find(L"MeetingListFrame")->GetSize();
  ORVANE_LOG(Trace) << (show ? "anouncement show,home view  zoom out  size: cx:"
                             : "anouncement close,home view reduction  size: cx:")
                    << list.cx << "cy:" << list.cy;
}

// The panels come last, because activation may refill the rows and deactivation empties them. With
// `show` false both arguments are false, so list and empty panel are hidden together.
void HomeView::ShowHomeContent(bool show) {
  navigation_->SetViewShown(show);
  if (show) {
    Reactivate();
    navigation_->Reactivate();
  } else {
    Deactivate();
    navigation_->Deactivate();
  }
  Find(L"Head")->SetHidden(!show);
  Find(L"TopNavigationPanel")->SetHidden(!show);
  ShowListOrEmptyPanel(show && list_->has_rows(), show && !list_->has_rows());
}

// The history link here belongs to the empty panel and needs has_history_ as well. When meetings
// are listed, the first day heading carries a link of its own.
void HomeView::ShowListOrEmptyPanel(bool list, bool empty_panel) {
  Find(L"MeetingListFrame")->SetHidden(!list);
  Find(L"BodyNoMeetingPanel")->SetHidden(!empty_panel);
  Find(L"MeetingHistory")->SetHidden(!empty_panel || !has_history_);
}

void HomeView::ShowPromptBar(std::wstring_view name, const Variant& prompt) {
  const hv::Ref<IHVFrame> bar = Find(name);
  bar->SetHidden(!prompt.GetBool(main_page::kShow));
  SetChildStaticText(bar, L"OfflinePrompt", prompt.GetStr(main_page::kMessage));
}

// A name that cannot be clicked lets the mouse through, and the flag also stops a click that still
// reaches the handler.
void HomeView::ShowUserName(const Variant& user) {
  const auto name = Find<IHVButton>(L"HeadUserName");
  name->SetText(user.GetWStr(main_page::kNickName));
  name->SetTextColor(util::app::ColorFromUtf8(user.GetStr(main_page::kNickNameColor)));
  user_name_clickable_ = user.GetBool(main_page::kNickNameClickable);
  name->SetMouseTransparent(!user_name_clickable_);
}

// The title goes to two places: the text in this view's frame and the link in the list's first day
// heading.
void HomeView::OnHistoryChanged(const Variant& history) {
  has_history_ = history.GetBool(kVisible);
  SetChildStaticText(root_frame(), L"historyText", history.GetStr(kTitle));
  list_->SetHistory(has_history_, history.GetWStr(kTitle));
}

// The kind of the last action menu matters too. The list keeps that flag after the menu has
// closed, so it still holds when the model answers a menu command with this request. No resolved
// page means nothing opens.
void HomeView::OnSchemeUrl(const Variant& request) {
  const auto page = home::ResolveRowPage(request, root_frame(), list_->last_menu_was_recurring());
  if (page) CallPage(page->scheme, contract::command::kShow, page->params);
}

// Without an avatar view the head frame gets no click handler here. The method runs on each
// activation and replaces the view held before.
void HomeView::CreateAvatar() {
  avatar_ = AvatarViewManager::GetInstance().CreateAvatarView(Find(L"HeadFrame"));
  if (!avatar_) return;
  avatar_->Update();
  OnClick(Find(L"HeadFrame"), &HomeView::OnAvatarClicked);
}

void HomeView::OnAvatarClicked() {
  red_dot_->ClearRedDot();
  OpenProfileCard();
  SendViewEvent(Event::kAvatarClicked);
}

// The card hangs centred under the avatar: one from x 20 to 60 with its bottom at 80 gives x 40
// and y 85. The model can ask for it as well, through kOpenProfile.
void HomeView::OpenProfileCard() {
  const RECT avatar = Find(L"HeadFrame")->GetScreenRect();
  CallPage(contract::page::kProfile, contract::command::kShow,
           Variant::Object({{profile::kAppUid, ""},
                            {profile::kAppId, ""},
                            {profile::kX, avatar.left + hv::SizeOf(avatar).cx / 2},
                            {profile::kY, avatar.bottom + kProfileCardGap}}));
}

void HomeView::OnWindowActivated(hv::Message& message) {
  SendAction(Action::kFocusChanged, Variant::Object({{kFocused, message.active}}));
}

// All or nothing: if one of the three zone values is missing, the method returns and the region is
// not sent either.
void HomeView::ReportTimeZone() {
  const util::TimeZoneInfo zone = util::GetTimeZoneInfo();
  auto report = Variant::Object();
  for (const char* key : {kZoneName, kZoneId, kZoneOffset}) {
    if (!zone.contains(key)) return;
    report.Set(key, zone.at(key));
  }
  SendAction(Action::kTimeZone, report);
  SendAction(Action::kRegion, Variant::Object({{kGeoInfo, util::device::GetGeographicalInfo()}}));
}
