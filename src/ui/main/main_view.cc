/*
 * Links the main page's model with the home view that it hosts. Property changes and states of the
 * model go down to the home view as notices through TellHome, and clicks in the home view come up
 * through OnViewEvent and leave as actions to the model. Meeting links and the end of a meeting or
 * a login become commands to other pages. BuildFrame has to run before anything that uses the root
 * frame.
 */
#include "ui/main/main_view.h"

#include "contract/main_page.h"
#include "pages/controller_manager.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/main/home/home_view.h"
#include "uikit/system/system_message_window.h"
#include "util/log.h"

using namespace contract::main_page;

namespace {

namespace command = contract::command;
namespace page = contract::page;
using Notice = HomeView::Notice;

// Overwrites the origin in the link's parameters with the scheme page, so the meeting page sees
// where the join came from.
void JoinByLink(framework::Variant params) {
  CallPage(page::kInMeeting, command::kShow,
           params.Set(contract::param::kFromWhere, page::kScheme));
}

}  // namespace

MainView::MainView(std::shared_ptr<HomeView> home) : home_(std::move(home)) {}

MainView::~MainView() = default;

void MainView::HandleScheme(Variant params) {
  if (IHVWin* const window = root_frame()->GetWindow()) window->Restore();
  if (params.GetBool(kIsLink)) JoinByLink(std::move(params));
}

void MainView::Show(bool visible, Variant params) {
  SetViewShown(visible);
  if (params.Has(kIsLink)) JoinByLink(std::move(params));
  TellHome(Notice::kProfileChanged);
}

void MainView::DoModal() { ORVANE_LOG(Error) << "main view frame is empty"; }

void MainView::Logout() {
  // The model hears of the logout first, then the home view, and the join page is closed last.
  SendAction(Action::kLogout);
  TellHome(Notice::kLoggedOut);
  CallPage(page::kJoin, command::kClose);
}

HWND MainView::GetWndHandle() const {
  if (!root_frame()) ORVANE_LOG(Error) << "frame() returned nullptr.";
  return root_frame()->GetHwnd();
}

hv::Ref<IHVFrame> MainView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!LoadSkin(L"platformxtml:MainWnd.xml|MianViewContainerFrame", host)) return nullptr;
  // The home view is built inside this view's root frame, so the skin has to be loaded first. It
  // gets a weak pointer to its parent, which avoids a cycle of ownership, and its own root frame
  // can be named only after Init.
  if (const auto home = home_.shared()) {
    home->Init(weak_from_this(), root_frame());
    home->root_frame()->SetName(L"front_view");
  }
  SystemMessageWindow::GetInstance();
  return root_frame();
}

void MainView::OnActivate() {
  NavigationBarViewController::GetInstance().CreateNavigationViewForParent(
      contract::navigation_bar::kHome, shared_from_this());
  SendAction(Action::kActivated);
}

void MainView::OnDeactivate() {
  NavigationBarViewController::GetInstance().RemoveNavigationView(contract::navigation_bar::kHome);
}

// Lets go of the home view together with this view's own disposal.
void MainView::OnDispose() { home_.Reset(); }

void MainView::SubscribeProperties(Model* model) {
  // The helper runs only within this function and may capture by reference, but the handler it
  // subscribes lives on, so that one copies `notice`.
  const auto relay = [&](Property property, Notice notice) {
    Subscribe(model, property, [this, notice](const Variant& value) { TellHome(notice, value); });
  };
  // For the network properties a null value means that there is nothing to report, so no notice is
  // sent.
  const auto relay_unless_null = [&](Property property, Notice notice) {
    Subscribe(model, property, [this, notice](const Variant& value) {
      if (!value.IsNull()) TellHome(notice, value);
    });
  };
  // This notice goes out without the property's value; the home view gets the empty default
  // argument.
  Subscribe(model, Property::kAccountChanged, [this] { TellHome(Notice::kAccountChanged); });
  relay(Property::kUserName, Notice::kUserName);
  relay(Property::kProfileChanged, Notice::kProfileChanged);
  relay_unless_null(Property::kNetworkBreak, Notice::kNetworkBreak);
  relay_unless_null(Property::kNetworkReconnect, Notice::kNetworkReconnect);
  relay(Property::kSettingsToolTip, Notice::kSettingsToolTip);
}

void MainView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  switch (state) {
    case State::kAuthChanged:
      // Both notices carry the same data, and kAuthSettled follows only after kAuthChanged has
      // been sent.
      TellHome(Notice::kAuthChanged, data);
      return TellHome(Notice::kAuthSettled, data);
    case State::kCloseMeeting:
      return CallPage(page::kInMeeting, command::kClose);
  }
}

bool MainView::OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& /*argument*/,
                           Variant* /*reply*/) {
  const auto from_home = event.As<HomeView::Event>();
  // Events of other senders, and events of another type than the home view's, are left alone. The
  // result is false even for a click that was passed on, and `reply` is not filled.
  if (sender != home_.get() || !from_home) return false;
  switch (*from_home) {
    case HomeView::Event::kUserNameClicked:
      SendAction(Action::kUserNameClicked);
      break;
    case HomeView::Event::kAvatarClicked:
      SendAction(Action::kAvatarClicked);
      break;
    case HomeView::Event::kSettingsClicked:
      SendAction(Action::kSettingsClicked);
      break;
  }
  return false;
}

void MainView::TellHome(Notice notice, const Variant& argument) {
  SendViewEventTo(home_.get(), notice, argument);
}
