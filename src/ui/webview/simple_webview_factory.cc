/*
 * Keeps one window per key in a map. A lookup passes over an entry whose frame is gone, and an
 * entry leaves when the user closes its window.
 */
#include "ui/webview/simple_webview_factory.h"

#include <algorithm>

#include "basalt/never_destroyed.h"

SimpleWebviewFactory& SimpleWebviewFactory::GetInstance() {
  static basalt::NeverDestroyed<SimpleWebviewFactory> factory;
  return *factory;
}

std::shared_ptr<SimpleWebview> SimpleWebviewFactory::FindView(const std::string& key) const {
  const auto found = views_.find(key);
  return found != views_.end() && found->second.HasFrame() ? found->second.shared() : nullptr;
}

std::shared_ptr<SimpleWebview> SimpleWebviewFactory::CreateView(const std::string& key) {
  const auto view = MakeView<SimpleWebview>(nullptr);
  view->Init({}, nullptr);
  view->SetDelegate(this);
  views_[key] = view;
  return view;
}

void SimpleWebviewFactory::CloseAllViews() {
  // The map is emptied before the first reset, so a call back into the factory during the loop
  // cannot change what it walks over.
  for (auto& [key, view] : std::exchange(views_, {})) view.Reset();
}

void SimpleWebviewFactory::OnWebviewClosed(SimpleWebview* view) {
  const auto found =
      std::ranges::find(views_, view, [](const auto& entry) { return entry.second.get(); });
  if (found != views_.end()) views_.extract(found).mapped().Reset();
}
