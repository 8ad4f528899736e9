#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/controller.h"
#include "ui/controller/navigation/navigation_bar_view.h"

// The navigation bars of the process, by the names of contract::navigation_bar. A host page makes
// its bar when it is activated, and must remove it when it is deactivated: until then the registry
// holds the host too. Names that are not registered are ignored. Main thread only.
class NavigationBarViewController : public framework::Controller {
 public:
  static NavigationBarViewController& GetInstance();
  // Only empties the registry.
  static void ReleaseInstance() { GetInstance().Clear(); }

  // "push" registers a bar without a host under the name in the params.
  void Call(std::string_view action, framework::Variant params) override;

  // The bar covers `frame`, and is hidden while it has no page. A name in use keeps its bar.
  void CreateNavigationView(std::string_view name, std::shared_ptr<AppBaseView> host,
                            IHVFrame* frame);
  // The same over the host's root frame.
  void CreateNavigationViewForParent(std::string_view name,
                                     const std::shared_ptr<AppBaseView>& host);
  void RemoveNavigationView(std::string_view name);
  // Also disposes the bar and its host.
  void DestroyNavigationView(std::string_view name);
  void Clear();

  // False, after a log line, when there is no such bar.
  bool PushView(std::string_view name, std::shared_ptr<AppBaseView> page);
  void PopView(std::string_view name);
  void PopAllViews(std::string_view name);

 private:
  struct Entry {
    std::shared_ptr<AppBaseView> host;
    std::shared_ptr<NavigationBarView> bar;
  };

  std::shared_ptr<NavigationBarView> FindBar(std::string_view name) const;
  // Views that go call back into the registry, so an entry leaves the map before it is dropped.
  Entry Take(std::string_view name);

  std::map<std::string, Entry, std::less<>> entries_;
};
