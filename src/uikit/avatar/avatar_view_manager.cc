/*
 * Creates avatars inside given frames, passes calls made by frame on to the matching view and runs
 * the one hover preview that the avatars share. A view is registered once it has a root frame, and
 * calls for an unknown frame are ignored. A hover builds the preview on demand and its end
 * disposes of it, so the next hover starts with a fresh view.
 */
#include "uikit/avatar/avatar_view_manager.h"

#include "basalt/never_destroyed.h"
#include "contract/avatar.h"
#include "contract/avatar_preview.h"
#include "uikit/avatar/avatar_preview_view.h"

AvatarViewManager& AvatarViewManager::GetInstance() {
  static basalt::NeverDestroyed<AvatarViewManager> instance;
  return *instance;
}

std::shared_ptr<AvatarView> AvatarViewManager::CreateAvatarView(IHVFrame* parent,
                                                                const Variant& params) {
  const auto view = MakeView<AvatarView>(orvane::GetAppViewModel(contract::avatar::kModelId));
  // Without a parent the view comes back before Init and unregistered, so the calls by frame do
  // not reach it.
  if (!parent) return view;

  view->Init({}, parent);
  // Comes after Init because the handlers are attached to the root frame.
  if (params.GetBool(contract::avatar::kHoverShowsPreview)) view->RegisterHoverHandlers();
  if (view->root_frame()) views_.Add(view);
  return view;
}

hv::Ref<IHVFrame> AvatarViewManager::CreateAvatarFrame(IHVFrame* parent, const Variant& params) {
  return CreateAvatarView(parent, params)->root_frame();
}

hv::Ref<IHVFrame> AvatarViewManager::EnsureAvatarFrame(IHVFrame* parent, const Variant& params) {
  const hv::Ref<IHVFrame> existing = FindOptionalChild<IHVFrame>(parent, L"avatarView");
  return existing ? existing : CreateAvatarFrame(parent, params);
}

void AvatarViewManager::UpdateAvatar(IHVFrame* frame, const Variant& data) {
  if (const auto view = FindByFrame(frame)) view->Update(data);
}

void AvatarViewManager::SetPhoneCalling(IHVFrame* frame, bool calling) {
  if (const auto view = FindByFrame(frame)) view->SetPhoneCalling(calling);
}

void AvatarViewManager::SetFixedFontSize(IHVFrame* frame, bool fixed) {
  if (const auto view = FindByFrame(frame)) view->SetFixedFontSize(fixed);
}

void AvatarViewManager::SetDefaultAvatarBackground(IHVFrame* frame, bool on) {
  if (const auto view = FindByFrame(frame)) view->SetDefaultAvatarBackground(on);
}

void AvatarViewManager::RemoveByFrame(IHVFrame* frame) {
  // Only a registered frame closes the preview. The preview's own avatar is not made through
  // CreateAvatarView, so it is not registered and its removal does not close anything.
  if (views_.Remove(frame)) ClosePreview();
}

void AvatarViewManager::ShowPreview(const Variant& request) {
  if (!preview_) {
    preview_ =
        MakeView<AvatarPreviewView>(orvane::GetAppViewModel(contract::avatar_preview::kModelId));
    preview_->Init({}, nullptr);
  }
  if (const auto preview = preview_) {
    preview->UpdatePosition(request);
    preview->ScheduleShow(request);
  }
}

void AvatarViewManager::ClosePreview() {
  // The member is emptied before Dispose, so a nested call finds nothing to close.
  if (const auto preview = std::exchange(preview_, nullptr)) preview->Dispose();
}

void AvatarViewManager::Release() {
  views_.Clear();
  ClosePreview();
}
