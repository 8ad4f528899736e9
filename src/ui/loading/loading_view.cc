#include "ui/loading/loading_view.h"

#include "contract/channels.h"
#include "contract/loading.h"
#include "contract/router.h"
#include "pages/controller_manager.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_system.h"
#include "util/log.h"

namespace loading = contract::loading;
namespace router = contract::router;
using contract::loading::Action;
using contract::loading::Property;
using contract::loading::State;

LoadingView::LoadingView() { ORVANE_LOG(Trace); }

void LoadingView::DoModal() {
  if (!root_frame()) {
    ORVANE_LOG(Error) << "loding view frame is empty";
    return;
  }
  window()->RunModal(/*owner=*/nullptr);
}

void LoadingView::Show(bool show) {
  if (!root_frame()) return;
  const hv::Ref<IHVWin> main_window = window();
  main_window->Show(show ? SW_SHOWNORMAL : SW_HIDE);
  main_window->BringToTop();
}

void LoadingView::BringToTop() { hv::helper::BringWindowToFront(window()); }

hv::Ref<IHVFrame> LoadingView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  const hv::Ref<IHVFrame> root = LoadSkin(L"platformxtml:LoadingWnd.xml|LoadingWnd", nullptr);
  container_ = Find(L"LoadingViewContainerFrame");
  splash_ = Find(L"LoadingView");
  return root;
}

void LoadingView::OnFrameDestoryed(IHVFrame* root) {
  AppView::OnFrameDestoryed(root);
  container_ = nullptr;
}

void LoadingView::OnActivate() {
  for (const int type : {hv::event::kSysMinimize, hv::event::kSysClose}) {
    On(L"SysButton", type, [this, type](IZRData* command) { OnSysButtonEvt(type, command); });
  }
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kCloseRequest,
                              &LoadingView::OnCloseRequest);
}

void LoadingView::SubscribeProperties(framework::StatefulViewModel* model) {
  Subscribe(model, Property::kSplash, &LoadingView::OnSplashChanged);
  Subscribe(model, Property::kWindowTitle,
            [this](const Variant& title) { window()->SetTitle(title.AsWStr()); });
  Subscribe(model, Property::kShowWindow, [this](const Variant& show) { Show(show.AsBool()); });
}

void LoadingView::OnStateEntered(State state, const Variant& /*data*/) {
  switch (state) {
    case State::kSignedOut:
      return ShowGuidePage();
    case State::kSignedIn:
      return ShowMainPage();
    case State::kHidden:
      return Show(false);
    case State::kFinished:
      // First, as when the page is closed: see the controller.
      util::app::Quit();
      return Dispose();
  }
}

void LoadingView::ShowGuidePage() {
  SendRouterEvent(orvane::GetAppChannel(contract::Channel::kRouter),
                  Variant::Object({{router::kScheme, contract::page::kGuide}}));
  splash_->SetHidden(true);
  KeepKeyboardOnPage();
}

void LoadingView::ShowMainPage() {
  SendRouterEvent(orvane::GetAppChannel(contract::Channel::kRouter),
                  Variant::Object({{router::kScheme, contract::page::kGuide},
                                   {router::kActionFlag, router::kClose}}));
  CallPage(contract::page::kMain, contract::command::kShow,
           Variant::Object({{contract::param::kParentFrame, GetContainerFrame()}}));
  BringToTop();
  splash_->SetHidden(true);
  KeepKeyboardOnPage();
}

// The keyboard goes to the new page, and Tab from there to its first control. Else it would stay
// where it went on from the page that went: on the title bar, where Enter minimises the window.
void LoadingView::KeepKeyboardOnPage() {
  if (window() && container_ && GetActiveWindow() == window()->GetHwnd()) container_->SetFocus();
}

void LoadingView::OnSplashChanged(const Variant& splash) {
  SetChildStaticText(splash_, L"slogan", splash.GetStr(loading::kSlogan));
  if (splash.Has(loading::kSplashLogoPath)) {
    SetChildImagePath(splash_, L"SplashLogo", splash.GetWStr(loading::kSplashLogoPath));
  }
  if (splash.Has(loading::kCloudLogoPath)) {
    SetChildImagePath(splash_, L"CloudLogo", splash.GetWStr(loading::kCloudLogoPath));
  }
}

// The bar minimises the window itself, whereas closing is for the model to say.
void LoadingView::OnSysButtonEvt(int type, IZRData* command) {
  if (type == hv::event::kSysClose) command->SetBool(hv::event::kCancelCommand, true);
  if (!window()->GetHwnd()) return;
  ORVANE_LOG(Trace) << "[UI Click] The clicked system button type is " << type;
  if (type == hv::event::kSysClose) SendAction(Action::kCloseRequested);
}

// Whether the window goes is for the model to say.
void LoadingView::OnCloseRequest(hv::Message& message) {
  message.handled = true;
  SendAction(Action::kCloseRequested);
}
