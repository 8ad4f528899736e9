/*
 * Keeps a button and a menu behind one view, so that the tile deals with plain calls and with the
 * two values of Event, while an owning holder keeps the menu's lifetime inside this class.
 */
#pragma once

#include <string>

#include "contract/video_lock.h"
#include "hv/owned.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

// Works "multiScreenLockBtn" of the tile that hosts it, and the menu that the model answers with.
class MultiScreenLockButtonView : public ViewOf<contract::lock_menu::Contract, WindowTypeAppView> {
 public:
  enum class Event {
    kMenuClosed = 0,        // To the tile.
    kTileRightClicked = 1,  // From the tile.
  };

  void SetUserStream(const std::string& user_id, const std::string& stream_id);
  // The call goes straight through button_, so it has to be set by then.
  void ShowButton(bool shown) { button_->SetHidden(!shown); }
  // Having no menu counts as closed, and that test comes first so that IsOpen is not asked of an
  // empty holder.
  bool IsMenuShown() const { return menu_ && menu_->IsOpen(); }
  bool menu_is_from_button() const { return menu_is_from_button_; }

 protected:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

 private:
  void LockBtnClick();
  void OnLockMenuChanged(const Variant& items);
  void AddMenuItem(const Variant& item);
  void PopUpMenu();
  void OnMenuHide();
  void CloseMenu();
  void DestroyMenu();

  hv::Ref<IHVButton> button_;
  hv::OwnedMenu menu_;
  bool menu_is_from_button_ = false;
};
