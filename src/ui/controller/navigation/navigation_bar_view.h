#pragma once

#include <memory>
#include <vector>

#include "uikit/view/app_view.h"

// A Back button over a stack of pages. The newest page covers the others, which stay shown.
class NavigationBarView : public AppView {
 public:
  enum class Event {
    kPagePushed = 1000,  // To a page, each time it has been pushed: the moment to place the focus.
  };

  // Builds the page, unless it has been built before, and activates it.
  void PushView(const std::shared_ptr<AppBaseView>& page);
  // The page is only hidden, and lives on while its controller holds it.
  void PopView();
  void PopAllViews();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  std::vector<std::shared_ptr<AppBaseView>> page_stack_;  // The top is last.
};
