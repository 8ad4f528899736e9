/*
 * Hosts one named navigation bar: activating the page creates the bar's view and deactivating it
 * removes that view. Commands sent through Call carry the bar's name.
 */
#include "support/navigation/bar_host.h"

#include "pages/controller_manager.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"

namespace test {

std::shared_ptr<BarHost> BarHost::Open(std::string_view bar) {
  const auto host = std::make_shared<BarHost>(bar);
  // The page must belong to a shared_ptr before it is activated, because OnActivate calls
  // shared_from_this, which throws while there is no owner.
  host->Init({}, nullptr);
  return host;
}

void BarHost::Call(std::string_view scheme, std::string_view command, Variant params) const {
  CallPage(scheme, command, params.Set(contract::param::kNavigationBar, bar_));
}

hv::Ref<IHVFrame> BarHost::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // The source is added before LoadSkin, which asks for the same path and, after the "|", for the
  // window by its name.
  hv::AddSkinSource(L"platformxtml:BarHost.xml", R"(<skin>
      <window name="BarHost" size="376 628"><button name="Beneath" text="Host"/></window></skin>)");
  return LoadSkin(L"platformxtml:BarHost.xml|BarHost", host);
}

void BarHost::OnActivate() {
  NavigationBarViewController::GetInstance().CreateNavigationViewForParent(bar_,
                                                                           shared_from_this());
  root_frame()->Show(SW_SHOW);
}

void BarHost::OnDeactivate() {
  NavigationBarViewController::GetInstance().RemoveNavigationView(bar_);
}

}  // namespace test
