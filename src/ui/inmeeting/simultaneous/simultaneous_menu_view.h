#pragma once

#include <string_view>

#include "contract/interpretation.h"
#include "uikit/view/view_of.h"

// Where the channels' menu is opened at, in device pixels, so that its body's top edge lies
// kMenuDrop below the button, `anchor_gap` being the gap that the menu keeps to that place.
inline constexpr int kMenuDrop = 6;
RECT ListeningMenuTarget(const RECT& button, int anchor_gap);

// The look of a row at `position` in the channels' menu, beyond its skin's: the theme's style
// name, or empty for the skin's own.
std::wstring_view ListeningRowStyle(std::string_view type, int position, bool checked);

// The menu of interpretation channels at "simButton" of the host frame, below it where there is
// room. Titles are disabled and cannot be chosen.
class SimultaneousMenuView : public ViewOf<contract::interpretation::MenuContract> {
 public:
  // With the latest rows.
  void PopupAtButton();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;

  void CreateMenuItem(IHVMenu* menu, const Variant& row, int position);
  void OnMenuItemClick(int id);

  Variant rows_;
};
