#include "uikit/loading/loading_frame.h"

#include <algorithm>

#include "basalt/strings.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"
#include "util/log.h"

REGISTER_CLASS(CLoadingFrame, ILoadingFrame::kClassId);

namespace {

constexpr int kShortestIntervalMs = 50;

}  // namespace

void FrameSequence::SetUpperBound(int bound) {
  upper_bound = bound;
  falling = index >= bound;
}

void FrameSequence::Advance() {
  if (!reverse_play) {
    index = index + 1 < count ? index + 1 : 0;
    return;
  }

  index += falling ? -back_step : forward_step;
  if (!falling && index > upper_bound) {
    index -= back_step;
    falling = true;
  }
  if (upper_bound == 0 || index < 0) {
    index = upper_bound = 0;
    falling = false;
  }
  index = std::min(index, std::max(count - 1, 0));
}

HRESULT CLoadingFrame::Create(IHVElement* parent, IZRData* attributes) {
  if (SUCCEEDED(CustomControl::Create(parent, attributes))) return S_OK;
  ORVANE_LOG(Error) << "Create failed!";
  return E_FAIL;
}

void CLoadingFrame::FinalDestroy() {
  timer_.Stop();
  CustomControl::FinalDestroy();
}

HRESULT CLoadingFrame::SetMetadata(IZRData* attributes) {
  if (!attributes) return S_FALSE;
  CustomControl::SetMetadata(attributes);
  if (attributes->Has(L"fileFormat")) SetFileFormat(attributes->GetString(L"fileFormat"));
  if (attributes->Has(L"upperBound")) SetUpperBound(attributes->GetInt(L"upperBound"));
  if (attributes->Has(L"fileCount")) SetFileCount(attributes->GetInt(L"fileCount"));
  if (attributes->Has(L"time")) SetTime(attributes->GetInt(L"time"));
  if (attributes->Has(L"reversePlay")) SetReversePlay(attributes->GetBool(L"reversePlay"));
  return S_OK;
}

SIZE CLoadingFrame::CalcSize(int /*max_width*/, int /*max_height*/) {
  return sequence_.count > 0 ? hv::dpi::ToCaller(PictureAt(0)->GetNaturalSize()) : SIZE{};
}

// Being painted starts the timer, and a tick that finds nothing to show stops it. So an animation
// that cannot be seen, for whatever reason, does not wake the thread.
void CLoadingFrame::HandleMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kPaint && message.sender == this && sequence_.count > 0) {
    const CDPIScaleIgnoreHelper device_pixels;
    PictureAt(sequence_.index)->Draw(*message.canvas, GetClientRect(), /*corner_radius=*/0);
    StartTimer();
  }
  CustomControl::HandleMessage(message);
}

void CLoadingFrame::SetFileFormat(std::wstring_view format) {
  file_format_ = format;
  Invalidate();
}

void CLoadingFrame::SetFileCount(int count) {
  sequence_.count = sequence_.upper_bound = std::max(count, 0);
  if (sequence_.index >= sequence_.count) sequence_.index = 0;
  Invalidate();
}

void CLoadingFrame::SetTime(int interval_ms) {
  interval_ms = std::max(interval_ms, kShortestIntervalMs);
  if (std::exchange(interval_ms_, interval_ms) == interval_ms || !timer_.IsRunning()) return;
  timer_.Stop();
  StartTimer();
}

void CLoadingFrame::SetUpperBound(int index) {
  sequence_.SetUpperBound(index);
  StartTimer();
}

void CLoadingFrame::SetSteps(int forward, int back) {
  sequence_.forward_step = forward;
  sequence_.back_step = back;
}

IHVDrawing* CLoadingFrame::PictureAt(int index) {
  picture_->SetSource(basalt::Replace(file_format_, L"$index$", std::to_wstring(index + 1)));
  return picture_;
}

void CLoadingFrame::StartTimer() {
  if (timer_.IsRunning() || !IsVisible()) return;
  timer_.StartRepeating(interval_ms_, [this] { OnTimer(); });
}

void CLoadingFrame::OnTimer() {
  if (!IsVisible()) return timer_.Stop();
  const int shown = sequence_.index;
  sequence_.Advance();
  if (sequence_.index != shown) Invalidate();
  if (sequence_.reverse_play && sequence_.upper_bound == 0) timer_.Stop();
}

hv::Ref<ILoadingFrame> FindChildLoadingFrame(IHVElement* root, std::wstring_view name) {
  return FindChild<ILoadingFrame>(root, name);
}

hv::Ref<ILoadingFrame> CreateLoadingFrame(IHVElement* parent) {
  return CreateByXtml<ILoadingFrame>(L"platformxtml:Animations.xml|LoadingFrame", parent);
}

hv::Ref<ILoadingFrame> CreateWaitingFrame(IHVElement* parent) {
  return CreateByXtml<ILoadingFrame>(L"platformxtml:Animations.xml|WaitingFrame", parent);
}
