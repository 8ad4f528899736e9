#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "uikit/element/message_listener_helper.h"
#include "uikit/render/render_key.h"
#include "uikit/render/render_target.h"

// The targets of a render, by key. It listens to their elements.
class RenderTargetManager {
 public:
  // Shared, because asking an element for its place lays the window out, and a listener to that
  // may detach the very target that is being worked on.
  using TargetPtr = std::shared_ptr<RenderTarget>;
  // Only for messages that the target's element has sent itself.
  using MessageHandler = std::function<void(RenderKey key, hv::Message& message)>;

  RenderTargetManager(uikit::CallbackOwner owner, MessageHandler on_message,
                      uikit::DestroyListener::Handler on_destroy);

  // False when the key or the element is taken.
  bool AttachRenderTarget(IHVFrame* frame, RenderKey key, contract::media_engine::ScaleType mode,
                          uint32_t background);
  void DetachRenderTarget(RenderKey key);

  TargetPtr Find(RenderKey key) const;
  std::optional<RenderKey> FindKeyByFrame(IHVElement* frame) const;
  std::optional<RenderKey> FindKeyByRootViewId(std::string_view root_view_id) const;

  // A copy, which may be walked while targets come and go.
  std::map<RenderKey, TargetPtr> Snapshot() const { return targets_; }
  size_t size() const { return targets_.size(); }

 private:
  std::map<RenderKey, TargetPtr> targets_;
  MessageHandler on_message_;
  uikit::MessageListeners messages_;
  uikit::DestroyListener destroy_listener_;
};
