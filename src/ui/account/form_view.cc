#include "ui/account/form_view.h"

#include "contract/captcha.h"
#include "pages/controller_manager.h"
#include "ui/account/input/field_look.h"
#include "uikit/helper/edit_helper.h"
#include "util/shell/shell.h"

namespace form = contract::account_form;
using framework::Variant;

namespace {

// The Enter is used up, so that the window's default button, which is often the same, is not
// pressed as well.
void Submit(hv::Message& enter, const std::function<void()>& submit) {
  enter.handled = true;
  submit();
}

}  // namespace

void FormView::BindPlaceholder(Model* model, framework::Id property, const wchar_t* edit) {
  Subscribe(model, property, [this, edit](const Variant& text) {
    Find<IHVEdit>(edit)->SetPlaceholder(text.AsWStr());
  });
}

void FormView::BindLink(Model* model, framework::Id property) {
  Subscribe(model, property, [](const Variant& link) {
    const std::wstring url = link.GetWStr(form::kUrl);
    if (!url.empty()) util::shell().open({.target = url, .show = SW_SHOWNORMAL});
  });
}

void FormView::SendFieldChange(framework::Id action, Field field, std::string_view content) {
  SendAction(action, Variant::Object({{form::kContent, content}, {form::kField, field}}));
}

void FormView::UnderlineOnFocus(IHVEdit* edit, const wchar_t* line) {
  messages_.AddMessageHandler(
      edit, hv::MessageId::kFocusChanged,
      [this, line](hv::Message& message) { PaintUnderline(Find(line), message.active); });
}

void FormView::SubmitOnEnter(IHVFrame* fields, IHVFrame* submit_button,
                             std::function<void()> submit) {
  messages_.AddPreListener(fields,
                           [submit = std::move(submit),
                            button = hv::Ref<IHVFrame>(submit_button)](hv::Message& message) {
                             if (!submit || !hv::helper::IsEnterKey(message)) return;
                             if (button->IsEnabled()) Submit(message, submit);
                           });
}

void FormView::PairEdits(IHVEdit* first, IHVEdit* second, IHVFrame* submit_button,
                         std::function<void()> submit) {
  const auto key_handler = [&](hv::Ref<IHVEdit> next) {
    return [next, submit, button = hv::Ref<IHVFrame>(submit_button)](hv::Message& message) {
      if (message.key == VK_RETURN && submit && button->IsEnabled()) Submit(message, submit);
      if (!next || message.key != VK_TAB || GetKeyState(VK_SHIFT) < 0) return;
      next->SetFocus();
      message.handled = true;
    };
  };
  messages_.AddMessageHandler(first, hv::MessageId::kKeyDown, key_handler(second));
  messages_.AddMessageHandler(second, hv::MessageId::kKeyDown, key_handler(nullptr));
}

Variant FormView::RunCaptcha(std::string_view url) {
  return QueryPage(contract::page::kCaptcha, contract::command::kDoModal,
                   Variant::Object({{contract::captcha::kCaptchaUrl, url},
                                    {contract::param::kParentFrame, parent_frame().Get()}}));
}

Variant FormView::WithCaptchaProof(Variant request, const Variant& answer) {
  return request.Set(form::kRandString, answer.GetStr(contract::captcha::kRandomString))
      .Set(form::kTicket, answer.GetStr(contract::captcha::kTicket));
}
