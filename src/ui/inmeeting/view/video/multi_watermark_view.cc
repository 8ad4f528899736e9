/*
 * Fills a frame with copies of one text, in a table whose cell count follows the frame's size. The
 * table asks back through its adapter: GetItemCount tells how many cells fit, and GetItemFrame
 * hands out a cell with the current text. A new text or a new size therefore needs no more than
 * Reload, which in turn needs the table that BuildFrame makes.
 */
#include "ui/inmeeting/view/video/multi_watermark_view.h"

#include "contract/video_item.h"
#include "ui/inmeeting/view/video/watermark_view_item.h"
#include "util/log.h"

using contract::video_item::kWatermarkCellSize;

// Each direction is cut to whole cells before the product: if a cell came to 200 pixels, 1000 by
// 500 would give 5 * 2 = 10.
int CountWatermarkCells(SIZE device_size, float dpi_scale) {
  const float cell = kWatermarkCellSize * dpi_scale;
  return static_cast<int>(device_size.cx / cell) * static_cast<int>(device_size.cy / cell);
}

void MultiWatermarkView::OnWatermarkInfoupdate(const Variant& text) {
  if (text.IsNull()) {
    ORVANE_LOG(Error) << "param null";
    return;
  }
  if (text.AsStr() == text_) return;
  ORVANE_LOG(Trace) << text;
  text_ = text.AsStr();
  Reload();
}

hv::Ref<IHVFrame> MultiWatermarkView::BuildFrame(IHVFrame* host, const Variant& params) {
  text_ = params.AsStr();
  const auto frame = LoadSkin(L"platformxtml:InmeetingWnd.xml|multiWatermarkTableViewFrame", host);
  table_ = CreateElement<COVTableView>(frame).Get();
  table_->SetName(L"MultiWatermarkView");
  table_->SetFillParent();
  table_->SetItemSize(kWatermarkCellSize, kWatermarkCellSize, 0, 0);
  table_->SetCenterAlign(true);
  table_->SetAdapter(adapter_);
  return frame;
}

void MultiWatermarkView::OnActivate() {
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kSizeChanged,
                              &MultiWatermarkView::Reload);
  Reload();
}

void MultiWatermarkView::Reload() { table_->OnDataSetChanged(/*reset=*/false); }

int MultiWatermarkView::GetItemCount() {
  const CDPIScaleIgnoreHelper device_pixels;
  return CountWatermarkCells(root_frame()->GetSize(), hv::dpi::GetDPIScale());
}

ATL::CComPtr<IHVFrame> MultiWatermarkView::GetItemFrame(const uikit::ItemRequest& request) {
  const auto cell = request.ReuseOrCreate<CZRWatermarkViewItem>();
  // A reused cell may still carry an earlier text, so the text is set on every request.
  if (cell) cell->SetWatermarkText(text_);
  return cell;
}
