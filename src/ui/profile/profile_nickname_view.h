#pragma once

#include <string>

#include "contract/profile_nickname.h"
#include "ui/profile/profile_page_view.h"
#include "uikit/view/refusal_note.h"

// A small window in which the user changes the account's name. The model says whether the name
// is taken, and closes the page.
class ProfileNicknameView : public ProfilePageView<contract::profile_nickname::Contract> {
 public:
  ProfileNicknameView() : ProfilePageView("profile_nickname_wnd_") {}

  // Over the window of the params' contract::param::kFrame, else centred.
  void Show(const Variant& params);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnTexts(const Variant& texts);
  void OnEditChanged();
  void Save();

  hv::Ref<IHVEdit> edit_;
  std::wstring accepted_nickname_;
  uikit::RefusalNote note_;
};
