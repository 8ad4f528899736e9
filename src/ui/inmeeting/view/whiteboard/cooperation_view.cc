#include "ui/inmeeting/view/whiteboard/cooperation_view.h"

#include <algorithm>

#include "contract/in_meeting.h"
#include "contract/pages.h"
#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "util/log.h"

namespace {

namespace wb = contract::whiteboard;
namespace big_video = contract::in_meeting::big_video;
namespace meeting_window = contract::meeting_window;

// Far beyond any screen, and small enough that a place and a size add up within an int.
constexpr int kMaxPixels = 1 << 24;

// The model sends numbers that may have fractions; the board takes whole pixels, and none for a
// number beyond them.
int ReadPixels(const framework::Variant& wanted, framework::Variant::Key key) {
  return std::clamp(wanted.GetInt32(key), -kMaxPixels, kMaxPixels);
}

// The in-meeting page places the tile in the window; the board lies in the presenter.
framework::Variant InPresenter(framework::Variant video_frame, IHVFrame* presenter) {
  if (!presenter || !video_frame.IsObject()) return video_frame;
  const RECT origin = presenter->GetRectInWindow();
  for (const auto& [key, offset] :
       {std::pair{big_video::kLeft, origin.left}, std::pair{big_video::kTop, origin.top}}) {
    if (video_frame.Has(key)) video_frame.Set(key, ReadPixels(video_frame, key) - offset);
  }
  return video_frame;
}

}  // namespace

RECT CooperationBoardRect(const framework::Variant& wanted, const framework::Variant& video_frame) {
  const bool has_frame = video_frame.IsObject();
  const auto fallback = [&](int value, const char* key) {
    return value <= 0 && has_frame && video_frame.Has(key) ? ReadPixels(video_frame, key) : value;
  };
  const int left = fallback(ReadPixels(wanted, wb::kBoardLeft), big_video::kLeft);
  const int top = fallback(ReadPixels(wanted, wb::kBoardTop), big_video::kTop);
  const int width = fallback(ReadPixels(wanted, wb::kBoardWidth), big_video::kWidth);
  const int height = fallback(ReadPixels(wanted, wb::kBoardHeight), big_video::kHeight);
  return {left, top, left + width, top + height};
}

CooperationView::~CooperationView() {
  if (presenter_ && frame_) presenter_->DelFrame(frame_);
}

hv::Ref<IHVFrame> CooperationView::BuildFrame(IHVFrame*, const Variant& params) {
  if (frame_) return frame_;
  frame_ = CreateHVFrameByXtml(L"platformxtml:CooperationWnd.xml|cooperationViewFrame", nullptr);
  if (!frame_) return nullptr;
  presenter_ = params.GetPtr<IHVFrame>(meeting_window::kCooperationParent);
  if (presenter_) {
    presenter_->AddFrame(frame_, nullptr);
  } else {
    ORVANE_LOG(Error) << "video presenter is null";
  }
  BuildBoard(frame_);
  // Shown by the controller, once its toolbar is there too.
  frame_->SetHidden(true);
  return frame_;
}

void CooperationView::SubscribeProperties(Model* model) {
  WhiteboardBaseView::SubscribeProperties(model);
  if (!model) return;
  Subscribe(model, Property::kCooperationRect, &CooperationView::OnCooperationViewChange);
  Subscribe(model, Property::kCooperationInput, &CooperationView::OnBoardEnable);
}

void CooperationView::SetVisible(bool show) {
  if (frame_) frame_->SetHidden(!show);
}

void CooperationView::SetToolbar(std::shared_ptr<CooperationToolbarView> toolbar) {
  toolbar_ = std::move(toolbar);
  if (toolbar_) toolbar_->SetCaptureRect(board_rect_);
}

void CooperationView::OnCooperationViewChange(const Variant& wanted) {
  if (!frame_) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT rect = CooperationBoardRect(
      wanted, InPresenter(QueryPage(contract::page::kInMeeting, big_video::kQuery), presenter_));
  // The rectangle read back last time is on the screen; the one asked for is in the presenter.
  const RECT placed = frame_->GetRect();
  if (EqualRect(&rect, &placed)) return;
  frame_->SetRect(rect);
  ORVANE_LOG(Trace) << "cooperation view size changed : size = (" << rect.right - rect.left << ", "
                    << rect.bottom - rect.top << ")";
  board_rect_ = frame_->GetScreenRect();
  if (toolbar_) toolbar_->SetCaptureRect(board_rect_);
}

// Disabled, the board lets the pointer through to the video beneath.
void CooperationView::OnBoardEnable(const Variant& enabled) {
  EnableBoard(enabled.AsBool());
  if (frame_) frame_->SetMouseTransparent(!enabled.AsBool());
}

void CooperationView::OnBoardIdleMessage() {
  if (toolbar_) toolbar_->SelectMouseItem();
}

void CooperationView::OnBoardPressWithoutShift() {
  if (toolbar_) toolbar_->ResetShiftState();
}

void CooperationView::OnBoardPointerDown() {
  if (!toolbar_) return;
  toolbar_->HideBrushStateTips();
  toolbar_->ActivateToolbarWindow();
}
