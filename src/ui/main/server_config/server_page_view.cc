/*
 * Gives a page its navigation bar while it is active and offers a subscription that keeps null
 * values away from the handler. The bar is registered under the page's bar name on activation and
 * removed under the same name on deactivation.
 */
#include "ui/main/server_config/server_page_view.h"

#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "util/log.h"

template <class Contract>
void ServerPageView<Contract>::OnActivate() {
  auto& bars = NavigationBarViewController::GetInstance();
  // A popped page is not deactivated, so the name may still belong to its bar, which is out of
  // sight.
  bars.RemoveNavigationView(bar_name_);
  bars.CreateNavigationViewForParent(bar_name_, this->shared_from_this());
}

template <class Contract>
void ServerPageView<Contract>::OnDeactivate() {
  NavigationBarViewController::GetInstance().RemoveNavigationView(bar_name_);
}

template <class Contract>
void ServerPageView<Contract>::SubscribeValue(Model* model, Property property,
                                              std::function<void(const Variant&)> handler,
                                              const char* complaint) {
  // Only the pointer `complaint` is kept, so the text must outlive the subscription, as a string
  // literal does.
  this->Subscribe(model, property, [handler = std::move(handler), complaint](const Variant& value) {
    if (!value.IsNull()) return handler(value);
    ORVANE_LOG(Error) << complaint;
  });
}

// The template's bodies are in this file, so a page with another contract needs an instantiation
// here as well.
template class ServerPageView<contract::server_domain::Contract>;
template class ServerPageView<contract::server_config::Contract>;
