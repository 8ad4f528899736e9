/*
 * Shows a member's watermark text on a big tile, either as one large label or tiled over the
 * picture. Update picks the frame by the watermark type, hides the other one and hands the text
 * on. The label and the tiled view are made when first needed, and later texts go to the same
 * ones.
 */
#include "ui/inmeeting/view/video/tile_watermark.h"

#include "contract/video_item.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::video_item;

constexpr double kSingleFontSize = 26;

}  // namespace

TileWatermark::TileWatermark(IHVFrame* layout)
    : single_frame_(FindChildFrame(layout, L"waterMarkFrame")),
      tiled_frame_(FindChildFrame(layout, L"multiWaterMarkFrame")) {}

TileWatermark::~TileWatermark() { hv::helper::RemoveFrame(single_); }

void TileWatermark::Update(const framework::Variant& info) {
  if (!single_frame_ || !tiled_frame_) return;
  const std::string text = info.GetStr(member::kWatermarkText);
  // A paused tile shows neither form, even when there is a text.
  const bool shown = !text.empty() && !info.GetBool(member::kPaused);
  const bool single =
      info.GetEnum(member::kWatermarkType, WatermarkType::kTiled) == WatermarkType::kSingle;

  single_frame_->SetHidden(!shown || !single);
  tiled_frame_->SetHidden(!shown || single);
  if (shown) single ? ShowSingle(text) : ShowTiled(text);
}

void TileWatermark::ShowSingle(const std::string& text) {
  if (!single_) {
    single_ = CreateElement<CZRWatermarkViewItem>(single_frame_);
    if (!single_) return;
    single_->SetName(L"waterMarkStatic");
    single_->SetFontSize(kSingleFontSize);
  }
  single_->SetWatermarkText(text);
}

void TileWatermark::ShowTiled(const std::string& text) {
  // Init runs only for the first text, since a second view would lie over the first.
  if (tiled_) return tiled_->OnWatermarkInfoupdate(text);
  tiled_ = MakeView<MultiWatermarkView>(nullptr);
  tiled_->Init({}, tiled_frame_, text);
}
