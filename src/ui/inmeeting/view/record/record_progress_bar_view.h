#pragma once

#include "contract/record.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The modeless dialog that shows how far the transcoding of a recording has come.
class RecordProgressBarView : public ViewOf<contract::record_progress::Contract> {
 public:
  // Always false: the page lasts until it is closed.
  bool Show(const Variant& params);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  void OnCancel();
  void OnDialogTextChanged(const Variant& texts);
  void OnProgressChanged(const Variant& progress);
};
