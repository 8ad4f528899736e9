#pragma once

#include <memory>

#include "uikit/avatar/avatar_view.h"
#include "uikit/view/view_registry.h"

class AvatarPreviewView;

// Makes the avatars and keeps each until its frame is destroyed, so that a host needs nothing but
// that frame. A frame that belongs to no avatar is ignored. Main thread only.
class AvatarViewManager {
 public:
  using Variant = framework::Variant;

  static AvatarViewManager& GetInstance();

  // The avatar fills `parent`, and is blank until its first update. Its root frame is named
  // "avatarView". Of `params`, only contract::avatar::kHoverShowsPreview is read.
  std::shared_ptr<AvatarView> CreateAvatarView(IHVFrame* parent, const Variant& params = {});
  hv::Ref<IHVFrame> CreateAvatarFrame(IHVFrame* parent, const Variant& params = {});
  // For rows and tiles that are reused: the avatar that `parent` has already, else a new one.
  hv::Ref<IHVFrame> EnsureAvatarFrame(IHVFrame* parent, const Variant& params = {});

  // See AvatarView for these four.
  void UpdateAvatar(IHVFrame* frame, const Variant& data = {});
  void SetPhoneCalling(IHVFrame* frame, bool calling);
  void SetFixedFontSize(IHVFrame* frame, bool fixed);
  void SetDefaultAvatarBackground(IHVFrame* frame, bool on);

  std::shared_ptr<AvatarView> FindByFrame(IHVFrame* frame) const { return views_.Find(frame); }
  // Also closes the preview, whichever avatar opened it.
  void RemoveByFrame(IHVFrame* frame);

  // `request` is that of contract/avatar_preview.h.
  void ShowPreview(const Variant& request);
  void ClosePreview();

  // When the client ends.
  void Release();

 private:
  ViewRegistry<AvatarView> views_;
  std::shared_ptr<AvatarPreviewView> preview_;
};
