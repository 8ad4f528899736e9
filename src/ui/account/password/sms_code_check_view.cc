#include "ui/account/password/sms_code_check_view.h"

#include <algorithm>
#include <utility>

#include "contract/captcha.h"
#include "contract/sms_code_check.h"
#include "ui/account/base_account_controller.h"
#include "ui/controller/page_route.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::sms_code_check;
namespace captcha = contract::captcha;
namespace form = contract::account_form;

using SmsCodeCheckController = AccountPageController<SmsCodeCheckView, kModelId>;
const PageRoute<SmsCodeCheckController> kRoute(contract::page::kCheckSmsCode);

void SmsCodeCheckView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"SmsCodeSendTitleStatic");
  BindText(model, Property::kPhoneNumber, L"PhoneNumberStatic");
  BindEnabled(model, Property::kResendEnabled, L"RetrySendBtn");
  BindText(model, Property::kResendText, L"RetrySendBtn");
}

hv::Ref<IHVFrame> SmsCodeCheckView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:AccountViewXML/SmsCodeCheckView.xml|SmsCodeCheckWnd", host);
  for (int i = 0; i < kBoxCount; ++i) {
    boxes_[i] = Find<IHVEdit>(L"SmsCodeInputEdit" + std::to_wstring(i + 1));
  }
  return root_frame();
}

void SmsCodeCheckView::OnActivate() {
  constexpr int kFirstFocusDelayMs = 100;
  for (int i = 0; i < kBoxCount; ++i) {
    On(boxes_[i], hv::event::kTextChanged, [this, i] { OnBoxChanged(i); });
    On(boxes_[i], hv::event::kEditKeyDown, [this, i](IZRData* data) { OnBoxKey(i, data); });
    On(boxes_[i], hv::event::kEditFocusGained, [this, i] { OnBoxFocusedByTab(i); });
    messages_.AddMessageHandler(boxes_[i], hv::MessageId::kKeyDown,
                                [this](hv::Message& message) { PassBoxesByTab(message); });
  }
  OnClick(L"RetrySendBtn", [this] { RequestAgain({}); });
  first_focus_.SetTimeout(kFirstFocusDelayMs);
  SendAction(Action::kRequestCode, std::as_const(request_));
}

void SmsCodeCheckView::OnDeactivate() { first_focus_.EraseAll(); }

void SmsCodeCheckView::OnStateEntered(State state, const Variant& data) {
  if (state != State::kCaptchaNeeded) return;
  const Variant answer = RunCaptcha(data.GetStr(form::kUrl));
  const bool cancelled =
      answer.GetInt32(captcha::kResult, captcha::kCancelled) == captcha::kCancelled;
  if (!cancelled && root_frame()) RequestAgain(answer);
}

void SmsCodeCheckView::OnBoxChanged(int index) {
  if (index == kBoxCount - 1) return SubmitIfComplete();
  if (!boxes_[index]->GetText().empty()) FocusBox(index + 1);
}

void SmsCodeCheckView::OnBoxKey(int index, IZRData* data) {
  const int key = data->GetInt(L"key");
  const bool erases_previous = key == VK_BACK && boxes_[index]->GetText().empty();
  if (key == VK_LEFT || erases_previous) FocusBox(index - 1);
  if (key == VK_RIGHT) FocusBox(index + 1);
}

// The boxes are one field to Tab: it goes on from the last box and back from the first, and the
// window's Tab goes on from there.
void SmsCodeCheckView::PassBoxesByTab(hv::Message& message) {
  if (message.key != VK_TAB) return;
  const bool backwards = GetKeyState(VK_SHIFT) < 0;
  passing_boxes_ = true;
  boxes_[backwards ? 0 : kBoxCount - 1]->SetFocus();
  passing_boxes_ = false;
}

// Tab comes into the field where the code goes on, so that no box is left empty before a digit.
void SmsCodeCheckView::OnBoxFocusedByTab(int index) {
  if (passing_boxes_ || GetKeyState(VK_TAB) >= 0) return;
  const auto empty =
      std::ranges::find_if(boxes_, [](const auto& box) { return box->GetText().empty(); });
  if (empty != boxes_.end() && empty - boxes_.begin() != index) (*empty)->SetFocus();
}

void SmsCodeCheckView::FocusBox(int index) {
  const hv::Ref<IHVEdit> box = boxes_[std::clamp(index, 0, kBoxCount - 1)];
  box->SetText({});
  box->SetFocus();
}

void SmsCodeCheckView::FocusFirstBox() {
  if (boxes_.front()->IsVisible()) boxes_.front()->SetFocus();
}

void SmsCodeCheckView::SubmitIfComplete() {
  std::string code;
  for (const auto& box : boxes_) code += hv::helper::GetEditText(box);
  request_.Set(form::kSmsCode, code);
  if (std::ssize(code) >= kBoxCount) SendAction(Action::kCheckCode, std::as_const(request_));
}

void SmsCodeCheckView::RequestAgain(const Variant& captcha_answer) {
  request_ = WithCaptchaProof(std::move(request_), captcha_answer);
  SendAction(Action::kRequestCode, std::as_const(request_));
}
