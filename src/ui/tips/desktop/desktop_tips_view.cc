#include "ui/tips/desktop/desktop_tips_view.h"

#include "contract/desktop_tips.h"
#include "hv/images.h"
#include "uikit/element/standard_wnd_impl.h"
#include "uikit/helper/monitors.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

using namespace contract::desktop_tips;
using framework::Variant;

namespace {

bool IsOfType(const Variant& tip, TipType type) { return tip.GetEnum<TipType>(Tip::kType) == type; }

SIZE PictureSize(const std::wstring& path) {
  return path.empty() ? SIZE{} : Util::HV::GetImageSize(path);
}

}  // namespace

SIZE DesktopTipsView::CalculateWndSize(const Variant& tip, SIZE picture) {
  constexpr int kTextHeight = 226;
  constexpr int kPageBarHeight = 30;

  SIZE size = {kTipWidth, kTextHeight};
  if (!IsOfType(tip, TipType::kText)) {
    if (!IsOfType(tip, TipType::kPicture) || picture.cx <= 0 || picture.cy <= 0) return {};
    size.cy = static_cast<LONG>(int64_t{picture.cy} * kTipWidth / picture.cx);
    if (tip.GetBool(Tip::kKeepPictureSize)) size = picture;
  }
  if (tip.GetBool(Tip::kHasPageBar)) size.cy += kPageBarHeight;
  return {size.cx + 2 * kShadowWidth, size.cy + 2 * kShadowWidth};
}

void DesktopTipsView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTip, &DesktopTipsView::OnTipsData);
  Subscribe(model, Property::kWindowRect, &DesktopTipsView::OnWindowRect);
}

hv::Ref<IHVFrame> DesktopTipsView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  AdoptFrame(CreateStandardWnd(L"platformxtml:DesktopTipsWnd.xml|DesktopTipsWnd"));
  window()->SetFixedPosition(true);
  cursor_ = hv::CursorPosition();
  return root_frame();
}

void DesktopTipsView::OnActivate() {
  On(L"switch_check_button", hv::event::kCheckChanged, &DesktopTipsView::OnCheckChanged);
  OnClick(L"detail_button", [this] { SendDoAction(Action::kOpenDetails); });
  OnClick(L"image_button", [this] { SendDoAction(Action::kOpenDetails); });
  OnClick(L"close_button", [this] { SendDoAction(Action::kClose); });
  OnClick(L"pre_page_btn", [this] { SendDoAction(Action::kPreviousPage); });
  OnClick(L"next_page_btn", [this] { SendDoAction(Action::kNextPage); });
  messages_.AddMessageHandler(window(), hv::MessageId::kPointerEnter,
                              [this] { SendDoAction(Action::kPointerInside, true); });
  messages_.AddMessageHandler(window(), hv::MessageId::kPointerLeave,
                              [this] { SendDoAction(Action::kPointerInside, false); });
}

void DesktopTipsView::Show(Variant request) {
  if (!window()) {
    ORVANE_LOG(Error) << " desktop_tips_wnd_ is nullptr.";
    return;
  }
  if (request.Has(kCursorX) && request.Has(kCursorY)) {
    cursor_ = {request.GetInt32(kCursorX), request.GetInt32(kCursorY)};
  }
  const SIZE picture = PictureSize(request.GetWStr(kImagePath));
  request.Set(kImageWidth, static_cast<uint32_t>(picture.cx))
      .Set(kImageHeight, static_cast<uint32_t>(picture.cy));
  SendDoAction(Action::kShowRequested, request);
}

void DesktopTipsView::OnTipsData(const Variant& tip) {
  UpdateSize(tip);
  UpdateTexts(tip);
  UpdateImage(tip);
  UpdateCheckPanel(tip);
  UpdatePageBar(tip);
  ReportPlacement();
  window()->SetTopMost(true);
  window()->Show(SW_SHOWNOACTIVATE);
  BringFrameWindowToTop(window(), /*activate=*/false);
}

void DesktopTipsView::UpdateSize(const Variant& tip) {
  SIZE picture = {};
  if (IsOfType(tip, TipType::kPicture)) {
    picture = PictureSize(tip.GetWStr(Tip::kPicturePath));
    if (picture == SIZE{}) ORVANE_LOG(Error) << "get image size fail";
  }
  window()->SetSize(CalculateWndSize(tip, picture));
}

void DesktopTipsView::UpdateTexts(const Variant& tip) {
  const bool is_text = IsOfType(tip, TipType::kText);
  Find(L"text_frame")->SetHidden(!is_text);
  Find(L"detail_button")->SetHidden(!is_text);
  Find<IHVStatic>(L"detail_button")->SetText(tip.GetWStr(Tip::kDetailsText));
  Find<IHVStatic>(L"title_txt")->SetText(tip.GetWStr(Tip::kTitle));
  Find<IHVStatic>(L"subject_txt")->SetText(tip.GetWStr(Tip::kSubject));
  Find<IHVStatic>(L"content_txt")->SetText(tip.GetWStr(Tip::kContent));
}

void DesktopTipsView::UpdateImage(const Variant& tip) {
  const bool is_picture = IsOfType(tip, TipType::kPicture);
  Find(L"image_frame")->SetHidden(!is_picture);
  if (is_picture) Find<IHVImage>(L"image_static")->SetImagePath(tip.GetWStr(Tip::kPicturePath));
}

void DesktopTipsView::UpdateCheckPanel(const Variant& tip) {
  constexpr int kLiftBesideButton = 5;
  const auto panel = Find(L"check_button_panel");
  panel->SetHidden(!tip.GetBool(Tip::kHasSwitch));
  panel->SetMargin({.bottom = IsOfType(tip, TipType::kText) ? kLiftBesideButton : 0});
}

void DesktopTipsView::UpdatePageBar(const Variant& tip) {
  Find(L"page_bar")->SetHidden(!tip.GetBool(Tip::kHasPageBar));
  Find<IHVStatic>(L"page_text")->SetText(tip.GetWStr(Tip::kPageText));
  Find(L"pre_page_btn")->SetEnabled(tip.GetBool(Tip::kHasPreviousPage));
  Find(L"next_page_btn")->SetEnabled(tip.GetBool(Tip::kHasNextPage));
}

void DesktopTipsView::ReportPlacement() {
  const MONITORINFO primary = hv::helper::GetMonitorInfoOfWindow(nullptr);
  const RECT& work_area = primary.rcWork;
  const SIZE size = hv::SizeOf(window()->GetScreenRect());
  SendDoAction(Action::kPlacementNeeded,
               Variant::Object({{Placement::kCursorX, cursor_.x},
                                {Placement::kCursorY, cursor_.y},
                                {Placement::kWorkAreaLeft, work_area.left},
                                {Placement::kWorkAreaRight, work_area.right},
                                {Placement::kWorkAreaTop, work_area.top},
                                {Placement::kWorkAreaBottom, work_area.bottom},
                                {Placement::kWindowWidth, size.cx},
                                {Placement::kWindowHeight, size.cy},
                                {Placement::kScreenHeight, hv::Height(primary.rcMonitor)}}));
}

void DesktopTipsView::OnWindowRect(const Variant& edges) {
  window()->SetRect({edges.GetInt32(Edge::kLeft), edges.GetInt32(Edge::kTop),
                     edges.GetInt32(Edge::kRight), edges.GetInt32(Edge::kBottom)});
}

void DesktopTipsView::OnCheckChanged() {
  SendDoAction(Action::kSwitchChanged, !Find<IHVCheckButton>(L"switch_check_button")->IsChecked());
}
