#pragma once

#include "contract/tray.h"
#include "uikit/view/view_of.h"

// The menu over the tray icon. Its rows come from the model, which hears which one was chosen.
// contract/tray.h has the conversation.
class TrayMenuView : public ViewOf<contract::tray_menu::Contract> {
 public:
  // With the latest rows, at the place that the page was first shown at. A menu without rows is
  // closed instead.
  void Popup();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  bool CreateMenu();
  void RemoveItems();
  hv::Ref<IHVMenuItem> CreateEntry(const Variant& entry);
  void ShowRedDot(IHVMenuItem* item, bool shown);
  void LayoutRedDot(IHVMenuItem* item);
  void OnRedDotChanged(const Variant& entry);
  void OnMenuClose();

  POINT position_ = {};
  Variant entries_;
  hv::Ref<IHVMenu> menu_;
};
