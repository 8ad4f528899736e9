#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/variant.h"
#include "hv/image.h"
#include "hv/text.h"
#include "uikit/control/scroll_menu_itm.h"

class TipsBubble;

// A row of the schedule menu: a wording, an information icon whose description shows in a bubble
// while the pointer is over it, and a check mark for the current choice.
class ScheduleSelectItem : public ScrollMenuItm {
 public:
  using ClickCallback = std::function<void(const framework::Variant& info)>;

  ScheduleSelectItem(ClickCallback on_click, std::wstring skin);
  ~ScheduleSelectItem() override;

  // `info` holds the keys of a picked row (contract/schedule_select.h).
  void SetInfo(const framework::Variant& info);
  // The logical width that the row needs for its wording and icon.
  int GetItemWidth();

 private:
  void OnLButtonClick() override;
  int BuildFrame() override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;

  void OnPointerMove(hv::Message& message);
  void ShowBubble();
  void HideBubble();

  hv::Ref<IHVFrame> info_;
  hv::Ref<IHVStatic> wording_;
  hv::Ref<IHVImage> check_;
  hv::Ref<IHVFrame> menu_item_panel_;
  hv::Ref<IHVFrame> hover_back_;
  framework::Variant info_data_;
  CHVMessageListenerHelper<ScheduleSelectItem> messages_{this};
  ClickCallback on_click_;
  std::wstring skin_;
  std::wstring desc_;
  std::shared_ptr<TipsBubble> bubble_;
  bool hovering_ = false;
};
