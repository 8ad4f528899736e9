#pragma once

#include "contract/toolbar.h"
#include "uikit/view/app_view.h"

// What the parts of the toolbar share. It lives as long as they do.
struct ToolbarContext {
  using Variant = framework::Variant;

  // Of the meeting window, and of the window that stands in for it while the user shares.
  hv::Ref<IHVButton> Button(std::wstring_view name) const { return FindChildButton(host, name); }
  hv::Ref<IHVButton> TopButton(std::wstring_view name) const { return FindChildButton(top, name); }

  void Send(contract::toolbar::Action action, const Variant& argument = {}) const {
    view.SendAction(action, argument);
  }

  AppView& view;
  hv::Ref<IHVFrame> host{};
  hv::Ref<IHVFrame> top{};
  bool sharing = false;
};
