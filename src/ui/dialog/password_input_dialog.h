#pragma once

#include <string>

#include "uikit/dialog/custom_dialog.h"

class PasswordInputDialog;

class PasswordInputDelegate {
 public:
  // With the text as the pattern has left it.
  virtual void OnPasswordInputChanged(PasswordInputDialog* dialog, const std::string& password) = 0;
  virtual void OnPasswordInputCancel(PasswordInputDialog* dialog) = 0;
  virtual void OnPasswordInputConfirm(PasswordInputDialog* dialog) = 0;

 protected:
  ~PasswordInputDelegate() = default;
};

// Asks for a meeting's password, and decides nothing about it: its owner's model sends the texts,
// the error and the buttons' states (contract/password_dialog.h).
class PasswordInputDialog : public CustomDialog {
 public:
  // Opens, updates or closes `dialog` as `description` says. The owner is the delegate, and is kept
  // alive while it is called.
  template <typename Owner>
  static void Follow(ViewHolder<PasswordInputDialog>& dialog, const Variant& description,
                     Owner* owner, bool top_most = false) {
    Follow(dialog, description, {owner->shared_from_this(), owner}, owner->root_frame(), top_most);
  }
  // The same for a delegate that is not the view itself.
  static void Follow(ViewHolder<PasswordInputDialog>& dialog, const Variant& description,
                     const std::shared_ptr<PasswordInputDelegate>& delegate, IHVFrame* host,
                     bool top_most);

  explicit PasswordInputDialog(std::weak_ptr<PasswordInputDelegate> delegate);

  void UpdateUiData(const Variant& data);
  // Returns at once, and leaves the parent window disabled until the dialog goes.
  void DoModal() override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnTextChanged();
  void OnEditPreMessage(hv::Message& message);
  void Cancel();
  void Confirm();

  std::weak_ptr<PasswordInputDelegate> delegate_;
  hv::Ref<IHVEdit> edit_;
  std::wstring pattern_;
};
