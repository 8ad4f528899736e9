#include "ui/controller/navigation/navigation_bar_view_controller.h"

#include <utility>

#include "basalt/never_destroyed.h"
#include "contract/pages.h"
#include "util/log.h"

namespace {

constexpr char kPushCommand[] = "push";

}  // namespace

NavigationBarViewController& NavigationBarViewController::GetInstance() {
  static basalt::NeverDestroyed<NavigationBarViewController> instance;
  return *instance;
}

void NavigationBarViewController::Call(std::string_view action, framework::Variant params) {
  const std::string name = params.GetStr(contract::param::kNavigationBar);
  if (action != kPushCommand || entries_.contains(name)) return;
  const auto bar = MakeView<NavigationBarView>(nullptr);
  bar->Init({}, nullptr);
  entries_.emplace(name, Entry{.bar = bar});
}

void NavigationBarViewController::CreateNavigationView(std::string_view name,
                                                       std::shared_ptr<AppBaseView> host,
                                                       IHVFrame* frame) {
  if (entries_.contains(name)) return;
  const auto bar = MakeView<NavigationBarView>(nullptr);
  bar->Init(host, frame);
  if (!bar->root_frame()) {
    ORVANE_LOG(Error) << "navigation_bar_view->frame() is nullptr !!!!";
    return;
  }
  bar->root_frame()->SetHidden(true);
  entries_.insert_or_assign(std::string(name), Entry{.host = std::move(host), .bar = bar});
}

void NavigationBarViewController::CreateNavigationViewForParent(
    std::string_view name, const std::shared_ptr<AppBaseView>& host) {
  if (host) CreateNavigationView(name, host, host->root_frame());
}

void NavigationBarViewController::RemoveNavigationView(std::string_view name) { Take(name); }

void NavigationBarViewController::DestroyNavigationView(std::string_view name) {
  const Entry entry = Take(name);
  if (entry.bar) entry.bar->Dispose();
  if (entry.host && entry.host->root_frame()) entry.host->Dispose();
}

void NavigationBarViewController::Clear() { std::exchange(entries_, {}).clear(); }

bool NavigationBarViewController::PushView(std::string_view name,
                                           std::shared_ptr<AppBaseView> page) {
  const auto bar = FindBar(name);
  if (!bar) {
    ORVANE_LOG(Error) << "incorrect navigation bar,not in the map nav=" << name;
    return false;
  }
  if (!bar->root_frame()) {
    ORVANE_LOG(Error) << "incorrect navigation bar, nav=" << name;
    return false;
  }
  if (!page) return false;
  bar->PushView(page);
  bar->SendViewEventTo(page.get(), NavigationBarView::Event::kPagePushed);
  return true;
}

void NavigationBarViewController::PopView(std::string_view name) {
  if (const auto bar = FindBar(name)) bar->PopView();
}

void NavigationBarViewController::PopAllViews(std::string_view name) {
  if (const auto bar = FindBar(name)) bar->PopAllViews();
}

std::shared_ptr<NavigationBarView> NavigationBarViewController::FindBar(
    std::string_view name) const {
  const auto found = entries_.find(name);
  return found != entries_.end() ? found->second.bar : nullptr;
}

NavigationBarViewController::Entry NavigationBarViewController::Take(std::string_view name) {
  const auto found = entries_.find(name);
  return found != entries_.end() ? std::move(entries_.extract(found).mapped()) : Entry();
}
