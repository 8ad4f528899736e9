#pragma once

#include "ui/toast/join_prompt_view.h"

// Asks for the name to join with.
class InputNicknameToastView : public JoinPromptView {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnJoinClick() override;

  void OnNicknameChanged();
};
