/*
 * Keeps, for each render key, a list of the elements over its video, and tells one handler when
 * such an element is painted, resized, shown or hidden. Adding an element records it and
 * subscribes to its messages; clearing a key drops its list and unsubscribes the elements that no
 * other key lists. The map of lists is the only record, so an element's keys are found by
 * searching it.
 */
#include "uikit/render/overlapped_manager.h"

#include <algorithm>
#include <utility>

#include "util/text.h"

OverlappedManager::OverlappedManager(uikit::CallbackOwner owner, ChangeHandler on_change)
    : on_change_(std::move(on_change)), messages_(owner) {}

void OverlappedManager::AddOverlappedFrame(RenderKey key, IHVFrame* frame, float opacity,
                                           float rotate) {
  // Appended, so callers must add a key's elements from bottom to top.
  frames_[key].push_back({frame, util::Utf16ToUtf8(frame->GetName()), opacity, rotate});
  messages_.AddBubbling(frame, [this, frame](hv::Message& message) { OnMessage(frame, message); });
}

std::vector<ATL::CComPtr<IHVFrame>> OverlappedManager::Clear(RenderKey key) {
  // The copy keeps the frames referenced past the erase, which must come before the search below,
  // or this key would still be found for each of them.
  const std::vector<OverlappedInfo> removed = GetFramesOfKey(key);
  frames_.erase(key);

  std::vector<ATL::CComPtr<IHVFrame>> unused;
  for (const OverlappedInfo& info : removed) {
    // An element over keys 1 and 2 stays subscribed when 1 is cleared, and is answered when 2 is.
    if (!GetKeysOfFrame(info.frame).empty()) continue;
    messages_.RemoveFrame(info.frame);
    unused.push_back(info.frame);
  }
  return unused;
}

std::vector<OverlappedInfo> OverlappedManager::GetFramesOfKey(RenderKey key) const {
  const auto found = frames_.find(key);
  return found == frames_.end() ? std::vector<OverlappedInfo>() : found->second;
}

std::set<RenderKey> OverlappedManager::GetKeysOfFrame(IHVFrame* frame) const {
  std::set<RenderKey> keys;
  const auto is_frame = [frame](const OverlappedInfo& info) { return info.frame.Get() == frame; };
  for (const auto& [key, list] : frames_) {
    if (std::ranges::any_of(list, is_frame)) keys.insert(key);
  }
  return keys;
}

void OverlappedManager::OnMessage(IHVFrame* frame, const hv::Message& message) {
  // A child is never painted without its parent, so the element's own messages tell it all.
  if (!uikit::IsSameElement(message.sender, frame)) return;
  switch (message.id) {
    case hv::MessageId::kPaint:
    case hv::MessageId::kSizeChanged:
    case hv::MessageId::kHiddenChanged:
    case hv::MessageId::kVisibilityChanged:
      on_change_(frame);
      break;
    default:
      break;
  }
}
