/*
 * Builds one greeting from the skin, holds it at its start opacity and, once started, lowers that
 * on a timer until it reaches zero and on_finished_ is told. Losing the frame ends the fade
 * without that call.
 */
#include "ui/inmeeting/im/greeting_line.h"

#include <algorithm>

#include "contract/greeting.h"
#include "hv/events.h"
#include "util/log.h"
#include "util/text.h"

using framework::Variant;
using namespace contract::greeting;

namespace {

constexpr ZRTimerId kFadeTimer = 9142;
constexpr int kMsPerDuration = 10;

}  // namespace

int GreetingLine::Create(IHVFrame* parent, const Variant& greeting, OnFinished on_finished) {
  frame_ = CreateHVControlByXtml(L"platformxtml:SolicitudeWnd.xml|solicitudeMsgItm", parent);
  if (!frame_) {
    ORVANE_LOG(Failure) << "create the container failed";
    return -1;
  }
  frame_->SetOpacity(kStartOpacity);
  events_.AddEventHandler(frame_, hv::event::kDestroying, &GreetingLine::Stop);
  text_label_ = FindChildStatic(frame_, L"nickName");
  if (!text_label_) {
    ORVANE_LOG(Failure) << "get the nickName label failed";
    return -1;
  }
  icon_ = FindChildImage(frame_, L"solicitudeImg");
  if (!icon_) {
    ORVANE_LOG(Failure) << "get the emojiImg failed";
    return -1;
  }
  text_label_->SetText(util::Utf8ToUtf16(greeting.GetStr(kText)));
  const bool clock = greeting.GetEnum(kType, GreetingType{-1}) == GreetingType::kClock;
  icon_->SetHidden(!clock);
  if (clock) icon_->SetImagePath(MakePlatformResPath(L"res:app\\im_wnd\\clock.png"));
  on_finished_ = std::move(on_finished);
  return 0;
}

// A duration below 1 counts as 1, so ticks are at least 10 ms apart; 3 gives one every 30 ms.
void GreetingLine::Start(int duration) {
  if (frame_) timer_.SetInterval(std::max(duration, 1) * kMsPerDuration, kFadeTimer);
}

void GreetingLine::Stop() {
  frame_.Reset();
  timer_.EraseAll();
  events_.Clear();
}

void GreetingLine::OnTimer() {
  if (!frame_) return;
  // From 153 in steps of 5, 30 ticks leave 3, and the 31st would pass below zero, so it is clamped
  // to 0.
  const int opacity = std::max(frame_->GetOpacity() - kFadeStep, 0);
  frame_->SetOpacity(opacity);
  if (opacity > 0) return;
  // Stopped first, so that no later tick reports the end again.
  timer_.EraseAll();
  if (on_finished_) on_finished_(this);
}
