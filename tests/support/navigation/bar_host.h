#pragma once

#include <string>
#include <string_view>

#include "uikit/view/app_base_view.h"

namespace test {

// A page that only hosts a navigation bar, over a button "Beneath". It is a window of the
// size that the main window gives its pages.
//
//   const ViewHolder<test::BarHost> host = test::BarHost::Open(contract::navigation_bar::kGuide);
//   host->Call(contract::page::kPasswordLogin, contract::command::kShow);
class BarHost : public AppBaseView {
 public:
  static std::shared_ptr<BarHost> Open(std::string_view bar);

  explicit BarHost(std::string_view bar) : bar_(bar) {}

  // A page command that names this bar.
  void Call(std::string_view scheme, std::string_view command, Variant params = {}) const;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  const std::string bar_;
};

}  // namespace test
