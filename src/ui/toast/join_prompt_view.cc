#include "ui/toast/join_prompt_view.h"

#include "contract/join_prompt.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "uikit/helper/edit_helper.h"
#include "util/log.h"

using namespace contract::join_prompt;

void JoinPromptView::LoadPrompt(std::wstring_view skin, IHVFrame* host, const Variant& params) {
  // The controller has no window to name while the meeting window is still being built.
  IHVWin* owner = QueryPage(contract::page::kInMeeting, contract::query::kWindow).AsPtr<IHVWin>();
  LoadSkin(skin, owner ? owner : host);
  nickname_edit_ = Find<IHVEdit>(L"NickNameEdit");
  join_button_ = Find<IHVButton>(L"JoinBtn");
  camera_button_ = Find<IHVCheckButton>(L"CameraCBtn");
  mic_button_ = Find<IHVCheckButton>(L"MicCBtn");

  nickname_edit_->SetText(params.GetWStr(kNickname));
  camera_button_->SetChecked(params.GetBool(kCameraOn));
  mic_button_->SetChecked(params.GetBool(kNoAudio));
  Find<IHVStatic>(L"micBtnStatic")->SetText(params.GetWStr(kNoAudioText));
  Find(L"CheckBtnPanel")->SetHidden(!params.GetBool(kSwitchesVisible));
  window()->SetFixedPosition(true);
  window()->Center();
}

void JoinPromptView::OnActivate() {
  OnClick(join_button_, &JoinPromptView::OnJoinClick);
  OnClick(L"closeButton", &JoinPromptView::OnLeaveClick);
  OnClick(L"CancelBtn", &JoinPromptView::OnLeaveClick);
  On(camera_button_, hv::event::kCheckChanged, &JoinPromptView::OnCBCameraClick);
  On(mic_button_, hv::event::kCheckChanged, &JoinPromptView::OnCBMicClick);
  messages_.AddPreListener(window(), &JoinPromptView::OnWindowPreMessage);
}

void JoinPromptView::Show() {
  if (!window()) {
    ORVANE_LOG(Error) << "toast_wnd_ is nullptr.";
    return;
  }
  window()->Show(SW_SHOWNORMAL);
}

void JoinPromptView::SendJoin() {
  result_.Set(kCameraOn, camera_button_->IsChecked())
      .Set(kNoAudio, mic_button_->IsChecked())
      .Set(kCameraAdapt, false)
      .Set(kFromJoinView, true);
  SendViewEvent(Event::kAnswered, Variant(result_));
}

void JoinPromptView::OnLeaveClick() {
  SendViewEvent(Event::kAnswered, Variant(result_.Set(kLeaveMeeting, true)));
}

void JoinPromptView::OnCBCameraClick() {
  ORVANE_LOG(Trace) << "[UI Click] The status of disable checkbox changes to "
                    << camera_button_->IsChecked();
}

void JoinPromptView::OnCBMicClick() {
  ORVANE_LOG(Trace) << "[UI Click] The status of disable mic changes to "
                    << mic_button_->IsChecked();
}

void JoinPromptView::OnWindowPreMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kCloseRequest) {
    // Without an answer, the meeting window would go on waiting for one.
    message.handled = true;
    OnLeaveClick();
  } else if (hv::helper::IsEnterKey(message) && CanJoin()) {
    // Join is the default button, which must not be pressed a second time.
    message.handled = true;
    OnJoinClick();
  }
}
