#pragma once

#include <string>

#include "contract/handsup.h"
#include "uikit/control/ov_table_view.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The window in which the host agrees to raised hands, or rejects them.
class HandsupView : public ViewOf<contract::handsup::Contract> {
 public:
  // Never modal, so it always answers false.
  bool Show(const Variant& params);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnHandsupInfoChanged(const Variant& info);
  void Reload();
  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  // Nothing is sent for a hand that has gone down since its row was filled.
  void Answer(Action action, const std::string& user_id);

  Variant hands_;
  Variant texts_;
  bool is_host_ = false;
  hv::Ref<IOVTableView> table_;
  COVTableViewAdpaterPtr<HandsupView> adapter_{this, &HandsupView::GetItemCount,
                                               &HandsupView::GetItemFrame};
};
