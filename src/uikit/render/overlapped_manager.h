#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "uikit/element/message_listener_helper.h"
#include "uikit/render/render_key.h"

struct OverlappedInfo {
  // HV cannot give the same look, so the render draws the element even while HV paints.
  bool HasEffect() const { return opacity != 1 || rotate != 0; }

  ATL::CComPtr<IHVFrame> frame;
  std::string name;
  float opacity = 1;
  float rotate = 0;
};

// The elements that lie over each key's video. One may lie over several keys.
class OverlappedManager {
 public:
  // The element was repainted, resized, shown or hidden.
  using ChangeHandler = std::function<void(IHVFrame* frame)>;

  OverlappedManager(uikit::CallbackOwner owner, ChangeHandler on_change);

  void AddOverlappedFrame(RenderKey key, IHVFrame* frame, float opacity, float rotate);
  // Answers the elements that lie over no key any more.
  std::vector<ATL::CComPtr<IHVFrame>> Clear(RenderKey key);

  // Bottom to top.
  std::vector<OverlappedInfo> GetFramesOfKey(RenderKey key) const;
  std::set<RenderKey> GetKeysOfFrame(IHVFrame* frame) const;
  size_t size() const { return frames_.size(); }

 private:
  void OnMessage(IHVFrame* frame, const hv::Message& message);

  std::map<RenderKey, std::vector<OverlappedInfo>> frames_;
  ChangeHandler on_change_;
  uikit::MessageListeners messages_;
};
