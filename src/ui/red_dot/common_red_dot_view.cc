#include "ui/red_dot/common_red_dot_view.h"

#include "contract/red_dot.h"
#include "hv/images.h"
#include "util/log.h"

using namespace contract::red_dot;

namespace {

constexpr wchar_t kPointPicture[] = L"platformres:app\\UIKit\\redpoint.png";
constexpr SIZE kPointSize = {8, 8};
constexpr int kPicturePixelsPerUnit = 3;

}  // namespace

void CommonRedDotView::SetPath(std::string_view path) {
  SendAction(Action::kSetPath, Variant::Object({{kPath, path}}));
}

void CommonRedDotView::NotifyClicked() { SendAction(Action::kClicked); }

hv::Ref<IHVFrame> CommonRedDotView::BuildFrame(IHVFrame*, const Variant&) {
  if (!LoadSkin(L"platformxtml:HomeView.xml|commonRedDotImageFrame", parent_frame())) {
    ORVANE_LOG(Error) << "create red_dot_frame failed!";
  }
  image_ = Find<IHVImage>(L"redDotImage");
  return root_frame();
}

void CommonRedDotView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kStatus, &CommonRedDotView::OnUpdateRedDotStatus);
}

void CommonRedDotView::OnUpdateRedDotStatus(const Variant& status) {
  if (status.IsNull()) return;
  const bool shown = status.GetBool(kIsShown);
  image_->SetHidden(!shown);
  if (!shown) return;

  switch (status.GetEnum<Style>(kStyle)) {
    case Style::kPoint:
      image_->SetImagePath(kPointPicture);
      return UpdateSize(kPointSize);
    case Style::kPicture:
      return ApplyImage(status[kContent].GetWStr(kLocalPath));
  }
  ORVANE_LOG(Error) << "red dot style is invalid";
}

void CommonRedDotView::ApplyImage(const std::wstring& path) {
  image_->SetImagePath(path);
  const SIZE pixels = Util::HV::GetImageSize(path);
  if (pixels == SIZE{}) return;
  UpdateSize({pixels.cx / kPicturePixelsPerUnit, pixels.cy / kPicturePixelsPerUnit});
}

void CommonRedDotView::UpdateSize(SIZE size) {
  image_->SetSize(size);
  root_frame()->SetSize(size);
}
