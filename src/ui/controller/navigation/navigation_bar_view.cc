#include "ui/controller/navigation/navigation_bar_view.h"

#include <algorithm>
#include <utility>

#include "util/log.h"

hv::Ref<IHVFrame> NavigationBarView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadSkin(L"platformxtml:AccountViewXML/NavigationBarView.xml|NavigationBarFrame", host);
}

void NavigationBarView::OnActivate() { OnClick(L"Back", &NavigationBarView::PopView); }

void NavigationBarView::PushView(const std::shared_ptr<AppBaseView>& page) {
  if (std::ranges::count(page_stack_, page) > 0) return;
  // It is on the stack first, because its model may pop it or open another as soon as it is active.
  page_stack_.push_back(page);
  root_frame()->SetHidden(false);
  // Not every page places the focus, and keys must not go to what the page covers.
  Find(L"ViewContainer")->SetFocus();
  if (page->root_frame()) {
    page->root_frame()->SetHidden(false);
    page->Reactivate();
  } else {
    page->Init(weak_from_this(), Find(L"ViewContainer"));
  }
}

void NavigationBarView::PopView() {
  if (page_stack_.empty()) {
    ORVANE_LOG(Error) << "view_container_ is empty";
    return;
  }
  const std::shared_ptr<AppBaseView> page = std::move(page_stack_.back());
  page_stack_.pop_back();
  page->root_frame()->SetHidden(true);
  if (page_stack_.empty()) root_frame()->SetHidden(true);
}

void NavigationBarView::PopAllViews() {
  const auto pages = std::exchange(page_stack_, {});
  root_frame()->SetHidden(true);
}
