#pragma once

#include <string_view>

#include "contract/avatar.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// One person's avatar, which fills its host frame: a picture, a name on a disc or a default. Make
// it through AvatarViewManager. Texts and paths are UTF-8.
class AvatarView : public ViewOf<contract::avatar::Contract> {
 public:
  // Hands the avatar data of contract/avatar.h to the model, which answers with what to draw.
  void Update(const Variant& data = {});

  // These take effect with the next drawing.
  void SetPhoneCalling(bool calling) { phone_calling_ = calling; }
  void SetFixedFontSize(bool fixed) { fixed_font_size_ = fixed; }
  void SetDefaultAvatarBackground(bool on) { default_background_ = on; }
  // The next file is read from the disk again.
  void SetUpdateCache(bool update) { update_cache_ = update; }

  // From now on, resting the pointer on the avatar opens its preview.
  void RegisterHoverHandlers();

  void DrawNickname(std::string_view text);
  // Both take a file or a resource, and draw the grey avatar when that is no usable picture.
  void DrawPicture(std::string_view uri);
  void DrawAvatarWithoutCircle(std::string_view path);
  // An unknown name draws the grey avatar.
  void DrawDefaultAvatar(std::string_view name);
  void DrawGrayAvatar();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnFrameDestoryed(IHVFrame* root) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;
  void OnStateEntered(State state, const Variant& data) override;

  void Refresh(const Variant& order);
  ATL::CComPtr<IHVImageDrawing> LoadPicture(std::string_view path);
  void ShowPicture(IHVDrawing* picture);
  void DrawPhoneCalling();
  void SizeNicknameOnce();
  void SizePhoneIcon();

  void OnFrameSizeChanged();
  void OnMouseEnter();
  void OnMouseLeave();

  hv::Ref<IHVStatic> text_;
  hv::Ref<IHVFrame> phone_mask_;
  Variant avatar_data_;
  bool default_background_ = false;
  bool fixed_font_size_ = false;
  bool phone_calling_ = false;
  bool update_cache_ = false;
  bool nickname_sized_ = false;
  bool hovering_ = false;
};
