#pragma once

#include "uikit/view/app_view.h"

// The small modal window in which a member is renamed:
//
//   const auto dialog = MakeChild<ModifyNicknameToastView>(
//       nullptr, window(), Variant::Object({{ModifyNicknameToastView::kNickname, name},
//                                           {ModifyNicknameToastView::kButtonText, text}}));
//   const Variant answer = dialog->DoModal(window());
class ModifyNicknameToastView : public AppView {
 public:
  static constexpr char kNickname[] = "nickname";       // In the params and in the answer.
  static constexpr char kButtonText[] = "button_text";  // In the params: the confirm button's.
  static constexpr char kResult[] = "result";           // 1 when a new name was confirmed, else 0.

  // Returns when the window has gone. Null for a view that was not built.
  Variant DoModal(IHVWin* owner);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnNicknameChanged();
  void OnConfirmClick();
  void OnEditPreMessage(hv::Message& message);

  hv::Ref<IHVEdit> edit_;
  hv::Ref<IHVButton> confirm_button_;
  Variant result_;
};
