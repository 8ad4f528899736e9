#pragma once

#include "contract/record.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// Drives "recordButton" of the toolbar's skin, and the menu that its model may open there. The
// toolbar sizes that button along with its own.
class RecordMainButtonView : public ViewOf<contract::record_button::Contract> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDispose() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OpenRecordMenu();
  void OnNewImageChanged(const Variant& shown);
  void OnRecordStateChanged(const Variant& description);

  ViewHolder<AppView> menu_;
};
