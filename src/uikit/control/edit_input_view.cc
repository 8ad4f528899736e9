/*
 * Runs a text field whose edit, title, prompt and clear button come from a skin. BuildFrame loads
 * the skin and OnActivate looks up the parts, which the setters then use without a null check.
 * OnTextChanged strips emoji, keeps a UTF-8 copy in text_ and tells the delegate, while the border
 * follows the focus and the prompt together.
 */
#include "uikit/control/edit_input_view.h"

#include "util/text.h"

hv::Ref<IHVFrame> EditInputView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  LoadSkin(L"platformxtml:CompositeViewXML/EditInputView.xml|EditViewFrame", host);
  // A host that takes its width from its content has none to give.
  if (host && host->GetWidth() > 0) Find(L"EditFrame")->SetWidth(host->GetWidth());
  return root_frame();
}

void EditInputView::OnActivate() {
  title_ = Find<IHVStatic>(L"Title");
  edit_ = Find<IHVEdit>(L"Edit");
  prompt_ = Find<IHVStatic>(L"Prompt");
  clear_button_ = Find<IHVButton>(L"Clear");

  On(edit_, hv::event::kTextChanged, &EditInputView::OnTextChanged);
  On(edit_, hv::event::kFocusChanged, &EditInputView::OnFocusChanged);
  OnClick(clear_button_, [this] { edit_->SetText({}); });
}

void EditInputView::SetTitle(std::string_view text) {
  title_->SetText(util::Utf8ToUtf16(text));
  title_->SetHidden(text.empty());
}

void EditInputView::SetText(std::string_view text) {
  if (text != text_) SetDefaultText(text);
}

void EditInputView::SetDefaultText(std::string_view text) {
  edit_->SetText(util::Utf8ToUtf16(text));
}

void EditInputView::SetPlaceholder(std::string_view text) {
  edit_->SetPlaceholder(util::Utf8ToUtf16(text));
}

void EditInputView::SetMaxLength(int length) { edit_->SetMaxLength(length); }

void EditInputView::SetPasswordStyle() { edit_->SetPassword(true); }

void EditInputView::SetEditEnabled(bool enabled) {
  edit_->SetEnabled(enabled);
  edit_->SetStyle(enabled ? L"frame-border-normal" : L"frame-border-disable");
  // Enabling leaves the button as it is; the next change of text or focus decides whether it
  // shows.
  if (!enabled) clear_button_->SetHidden(true);
}

void EditInputView::ShowPrompt(std::string_view text) { SetPrompt(text, /*focused=*/true); }

void EditInputView::ClearPrompt() { SetPrompt({}, /*focused=*/false); }

void EditInputView::SetPrompt(std::string_view text, bool focused) {
  // Stored before the border is set, since SetFrameBorderState reads it to pick the style.
  prompt_text_ = text;
  prompt_->SetText(util::Utf8ToUtf16(text));
  SetFrameBorderState(edit_, focused);
}

void EditInputView::SetFrameBorderState(IHVFrame* element, bool focused) {
  if (!element) return;
  // A prompt outranks the focus, so entering or leaving the field does not take the error border
  // off.
  if (!prompt_text_.empty()) return element->SetStyle(L"frame-border-danger");
  element->SetStyle(focused ? L"frame-border-focus" : L"frame-border-normal");
}

void EditInputView::OnTextChanged() {
  const std::wstring typed = edit_->GetText();
  const std::wstring filtered = util::RemoveEmoji(typed);
  if (filtered != typed) {
    // The caret moves back by what was removed before it: after "ab" and an emoji of two UTF-16
    // units it stood at 4, the filtered prefix is "ab", and it goes to 2.
    const int caret =
        static_cast<int>(util::RemoveEmoji(typed.substr(0, edit_->GetSel().end)).size());
    edit_->SetText(filtered);
    edit_->SetSel(caret, caret);
  }

  // Set before the delegate is called, so that passing the same text back to SetText changes
  // nothing.
  text_ = util::Utf16ToUtf8(filtered);
  if (delegate_) delegate_->OnEditInputChanged(this, std::string(text_));
  // The delegate may have corrected the text, which raises no second event.
  text_ = util::Utf16ToUtf8(edit_->GetText());
  clear_button_->SetHidden(text_.empty() || !edit_->IsEnabled());
}

void EditInputView::OnFocusChanged(IZRData* data) {
  const bool focused = data->GetBool(L"bFocus");
  SetFrameBorderState(edit_, focused);
  // A press on the button takes the focus, and still has to end in a click.
  clear_button_->SetHidden(focused ? text_.empty() : !clear_button_->IsHovered());
}
