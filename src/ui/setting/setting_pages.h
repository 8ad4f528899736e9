#pragma once

#include <array>
#include <functional>
#include <memory>

#include "contract/setting.h"
#include "hv/frame.h"

class AppBaseView;
class SettingView;

// How the settings window makes the page of a tab. Each page registers itself in its own source
// file, with SettingView::CreateTabPage or CreateRenderTabPage; a tab with no page registered is
// not shown.
using SettingPageMaker =
    std::function<std::shared_ptr<AppBaseView>(SettingView& window, IHVFrame* container)>;

// By tab; empty for a tab without a page.
using SettingPages = std::array<SettingPageMaker, contract::setting::kTabCount>;

class SettingPageRegistration {
 public:
  SettingPageRegistration(contract::setting::Tab tab, SettingPageMaker maker);

  static const SettingPages& All();
};
