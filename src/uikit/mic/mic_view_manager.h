#pragma once

#include <memory>

#include "uikit/mic/mic_view.h"
#include "uikit/view/view_registry.h"

// Makes the microphone icons and keeps each until its frame is destroyed, so that a host needs
// nothing but that frame. Main thread only.
class MicViewManager {
 public:
  static MicViewManager& GetInstance();

  // `data` is the audio data of contract/mic.h. The view's root frame is named "micView".
  std::shared_ptr<MicView> Create(IHVFrame* parent, const framework::Variant& data, MicStyle style);

  std::shared_ptr<MicView> FindByFrame(IHVFrame* root) const { return views_.Find(root); }
  void RemoveByFrame(IHVFrame* root) { views_.Remove(root); }

 private:
  ViewRegistry<MicView> views_;
};

hv::Ref<IHVFrame> CreateMicViewFrame(IHVFrame* parent, const framework::Variant& data,
                                     MicStyle style);
// Ignores a frame that belongs to no such view.
void UpdateMicViewByFrame(IHVFrame* root, const framework::Variant& data);

// For rows and tiles that are reused: updates the icon that `parent` has already, or makes one.
void ShowMicView(IHVFrame* parent, const framework::Variant& data, MicStyle style);
