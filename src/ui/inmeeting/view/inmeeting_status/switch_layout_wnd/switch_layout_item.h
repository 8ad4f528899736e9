#pragma once

#include <string>
#include <string_view>

#include "contract/switch_layout.h"
#include "uikit/view/app_view.h"

// One layout to choose: its picture and its name. A list reuses it for other layouts.
class SwitchLayoutItem : public AppView {
 public:
  using State = contract::switch_layout::ItemState;

  // To the parent view, with the id.
  enum class Event { kChosen = 1 };

  void SetId(std::string id) { id_ = std::move(id); }
  const std::string& GetId() const { return id_; }
  // Also the name's tool tip.
  void SetTitle(std::wstring_view text);
  void SetTooltip(std::wstring_view text);
  void SetImage(std::wstring_view path);
  void SetSelectState(State state);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnButtonClick();

  std::string id_;
  hv::Ref<IHVButton> layout_button_;
  hv::Ref<IHVButton> image_button_;
};
