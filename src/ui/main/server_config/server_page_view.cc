#include "ui/main/server_config/server_page_view.h"

#include "ui/account/navigation/navigation_bar_view_controller.h"
#include "util/log.h"

void ServerPageView::OnActivate() {
  auto& bars = NavigationBarViewController::GetInstance();
  // A popped page is not deactivated, so the name may still belong to its bar, which is out of
  // sight.
  bars.RemoveNavigationView(bar_name_);
  bars.CreateNavigationViewForParent(bar_name_, shared_from_this());
}

void ServerPageView::OnDeactivate() {
  NavigationBarViewController::GetInstance().RemoveNavigationView(bar_name_);
}

void ServerPageView::SubscribeValue(Model* model, framework::Id property,
                                    std::function<void(const Variant&)> handler,
                                    const char* complaint) {
  Subscribe(model, property, [handler = std::move(handler), complaint](const Variant& value) {
    if (!value.IsNull()) return handler(value);
    ORVANE_LOG(Error) << complaint;
  });
}
