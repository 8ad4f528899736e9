#include "ui/common/image_view.h"

#include "contract/image.h"
#include "util/log.h"

using namespace contract::image;

void ImageView::SetzOrder(int z_order) {
  if (!root_frame()) {
    ORVANE_LOG(Error) << "iamge view is null";
    return;
  }
  root_frame()->SetZOrder(z_order);
}

hv::Ref<IHVFrame> ImageView::BuildFrame(IHVFrame* host, const Variant&) {
  if (root_frame()) return root_frame();
  return LoadSkin(L"platformxtml:AccountViewXML/ImageView.xml|ImageView", host);
}

void ImageView::OnActivate() { SendAction(Action::kLoad, Variant::Object({{kUrl, image_path_}})); }

void ImageView::OnStateEntered(State state, const Variant& data) {
  if (state != State::kReady) return;
  Find<IHVImage>(L"ImageStatic")->SetImagePath(data.GetWStr(kPath));
}
