#pragma once

#include <string>
#include <string_view>

#include "uikit/view/app_view.h"

class EditInputView;

class IEditInputViewDelegate {
 public:
  // After every change, by the user or by code. `text` is UTF-8 and free of emoji.
  virtual void OnEditInputChanged(EditInputView* view, const std::string& text) = 0;

 protected:
  ~IEditInputViewDelegate() = default;
};

// A text field with a title, a clear button and an error prompt. Its texts are UTF-8, and its
// setters are for use once it is built.
class EditInputView : public AppView {
 public:
  // `delegate` may be null; otherwise it outlives the view's activity.
  explicit EditInputView(IEditInputViewDelegate* delegate) : delegate_(delegate) {}

  void SetTitle(std::string_view text);
  void SetText(std::string_view text);
  void SetDefaultText(std::string_view text);
  void SetPlaceholder(std::string_view text);
  void SetMaxLength(int length);
  void SetPasswordStyle();
  void SetEditEnabled(bool enabled);

  // Marks the field as wrong for as long as the prompt is not empty.
  void ShowPrompt(std::string_view text);
  void ClearPrompt();

 protected:
  // The skin of a subclass has "Title", "Edit", "Prompt" and "Clear" too.
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  virtual void SetFrameBorderState(IHVFrame* element, bool focused);

 private:
  void SetPrompt(std::string_view text, bool focused);
  void OnTextChanged();
  void OnFocusChanged(IZRData* data);

  IEditInputViewDelegate* const delegate_;
  hv::Ref<IHVStatic> title_;
  hv::Ref<IHVEdit> edit_;
  hv::Ref<IHVStatic> prompt_;
  hv::Ref<IHVButton> clear_button_;
  std::string prompt_text_;
  std::string text_;
};
