#pragma once

#include <string>

#include "uikit/control/ov_table_view.h"
#include "uikit/view/app_view.h"

// How many whole cells fit an area of `device_size`.
int CountWatermarkCells(SIZE device_size, float dpi_scale);

// Repeats a watermark in square cells over its host frame. It has no model; its params may be the
// text.
class MultiWatermarkView : public AppView {
 public:
  // `text` is a string.
  void OnWatermarkInfoupdate(const Variant& text);

 protected:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

 private:
  void Reload();
  int GetItemCount();
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  std::string text_;
  hv::Ref<IOVTableView> table_;
  COVTableViewAdpaterPtr<MultiWatermarkView> adapter_{this, &MultiWatermarkView::GetItemCount,
                                                      &MultiWatermarkView::GetItemFrame};
};
