/*
 * Keeps the table of attached targets and ties each one to two listeners on its element, for
 * messages and for destruction. Attaching enters the record before it adds the listeners;
 * detaching removes all three. A key has at most one element and an element at most one key, so
 * the searches by element are unambiguous.
 */
#include "uikit/render/render_target_manager.h"

#include <utility>

#include "util/log.h"
#include "util/text.h"

RenderTargetManager::RenderTargetManager(uikit::CallbackOwner owner, MessageHandler on_message,
                                         uikit::DestroyListener::Handler on_destroy)
    : on_message_(std::move(on_message)),
      messages_(owner),
      destroy_listener_(owner, std::move(on_destroy)) {}

bool RenderTargetManager::AttachRenderTarget(IHVFrame* frame, RenderKey key,
                                             contract::media_engine::ScaleType mode,
                                             uint32_t background) {
  if (!frame || frame->IsDestroyed() || targets_.contains(key)) {
    ORVANE_LOG(Error) << "an error occurred.";
    return false;
  }
  if (FindKeyByFrame(frame)) return false;

  const auto target = std::make_shared<RenderTarget>();
  target->frame = frame;
  target->name = util::Utf16ToUtf8(frame->GetName());
  target->mode = mode;
  target->background = background;
  targets_[key] = target;

  // Messages of child elements bubble up to here too; the sender check drops them.
  messages_.AddBubbling(frame, [this, frame, key](hv::Message& message) {
    if (uikit::IsSameElement(message.sender, frame)) on_message_(key, message);
  });
  destroy_listener_.Watch(frame);
  return true;
}

void RenderTargetManager::DetachRenderTarget(RenderKey key) {
  // This pointer keeps the record alive after the erase, for the two calls that still need its
  // frame.
  const TargetPtr target = Find(key);
  if (!target) return;
  targets_.erase(key);
  messages_.RemoveFrame(target->frame);
  destroy_listener_.Unwatch(target->frame);
}

RenderTargetManager::TargetPtr RenderTargetManager::Find(RenderKey key) const {
  const auto found = targets_.find(key);
  return found == targets_.end() ? nullptr : found->second;
}

std::optional<RenderKey> RenderTargetManager::FindKeyByFrame(IHVElement* frame) const {
  for (const auto& [key, target] : targets_) {
    if (uikit::IsSameElement(target->frame, frame)) return key;
  }
  return std::nullopt;
}

// The id must not be empty: an unbound target's id is empty and would match.
std::optional<RenderKey> RenderTargetManager::FindKeyByRootViewId(
    std::string_view root_view_id) const {
  for (const auto& [key, target] : targets_) {
    if (target->root_view_id == root_view_id) return key;
  }
  return std::nullopt;
}
