#include "widgets/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kProgress = RegisterKind<ProgressBar, IHVProgressBar>("progress");

constexpr int kDefaultWidth = 160;
constexpr int kSegmentGap = 3;
constexpr int kSegmentRadius = 2;

}  // namespace

void ProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  Invalidate();
  SetPos(position_);
}

void ProgressBar::SetPos(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  Invalidate();
  OnPositionChanged();
}

bool ProgressBar::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("min")) {
    SetRange(attribute.AsInt(), max_);
  } else if (attribute.Is("max")) {
    SetRange(min_, attribute.AsInt());
  } else if (attribute.Is("value")) {
    SetPos(attribute.AsInt());
  } else if (attribute.Is("thickness")) {
    thickness_ = attribute.AsLength();
  } else if (attribute.Is("segments")) {
    segments_ = attribute.AsInt();
  } else if (attribute.IsStateful("track")) {
    attribute.Store(track_color_, attribute.AsColor());
  } else if (attribute.IsStateful("bar")) {
    attribute.Store(bar_color_, attribute.AsColor());
  } else {
    return Element::ApplyAttribute(attribute);
  }
  return true;
}

SIZE ProgressBar::MeasureContent(SIZE limit) {
  return {std::min<int>(dpi::Scale(kDefaultWidth), limit.cx), thickness_};
}

void ProgressBar::PaintContent(xvisor::Canvas& canvas) {
  const RECT area = content_bounds();
  const RECT track =
      MakeRect({area.left, area.top + (Height(area) - thickness_) / 2}, {Width(area), thickness_});
  if (segments_ > 0) return PaintSegments(canvas, track);

  canvas.FillRoundRect(track, xvisor::Radii::kRound, track_color_.Get(states()));
  canvas.FillRoundRect(MakeRect(OriginOf(track), {FilledWidth(Width(track)), thickness_}),
                       xvisor::Radii::kRound, BarColor());
}

int ProgressBar::FilledWidth(int width) const {
  if (max_ == min_) return 0;
  return std::lround((static_cast<double>(position_) - min_) / span() * width);
}

void ProgressBar::PaintSegments(xvisor::Canvas& canvas, const RECT& track) {
  const int gap = dpi::Scale(kSegmentGap);
  const int lit = FilledWidth(segments_);
  const auto start = [&](int index) {
    return track.left + MulDiv(Width(track) + gap, index, segments_);
  };
  for (int index = 0; index < segments_; ++index) {
    canvas.FillRoundRect({start(index), track.top, start(index + 1) - gap, track.bottom},
                         static_cast<float>(dpi::Scale(kSegmentRadius)),
                         index < lit ? BarColor() : track_color_.Get(states()));
  }
}

}  // namespace hv
