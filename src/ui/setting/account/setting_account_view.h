#pragma once

#include <map>
#include <vector>

#include "contract/setting_account.h"
#include "ui/setting/account/account_setting_item.h"
#include "uikit/view/hv_list_view.h"
#include "uikit/view/view_of.h"

// The settings' Account tab: the edition's banner with its upgrade button, and a list of rows
// that the model gives, each with a help tip, a button and details that unfold under it. Every
// click goes to the model, which answers through its properties.
class SettingAccountView : public ViewOf<contract::setting_account::Contract, HVListView>,
                           private IAccountSettingEvent {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  int GetItemCount() override { return static_cast<int>(rows_.size()); }
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override;

  void OnUIData(const Variant& card);
  void OnItemDetailsChanged(const Variant& details);
  // Events name a row by its type, and act on the first row of that type.
  Variant* FindRow(int type);
  void OnItemActionClick(int type) override;
  void OnItemTips(bool show, const std::wstring& tips, IHVFrame* frame) override;
  void OnItemFoldClick(int type, bool by_keyboard) override;
  void OnItemDetailClick() override { SendAction(Action::kDetailClick); }

  Variant upgrade_;
  std::vector<Variant> rows_;
  // The frame last given to each type of row, and the type whose fold arrow keeps the keyboard.
  std::map<int, ATL::CComPtr<IAccountSettingItem>> row_frames_;
  int keyboard_fold_ = -1;
};
