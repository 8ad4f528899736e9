#pragma once

#include "uikit/view/app_view.h"

// Asks which of a contact's two numbers to call, and tells the view that made it. Its params are
// the short number and the phone number, an array of two strings. It has no model.
class PstnMemberSearchItemDialog : public AppView {
 public:
  // The number chosen, the event's integer argument.
  enum class Number { kShort = 0, kPhone = 1 };
  enum class Event { kNumberChosen = 0 };

  // Centred over the window that it was built under, and on top.
  void Show();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnPreMessage(hv::Message& message);
  void Choose(Number number);

  hv::Ref<IHVButton> short_number_;
  hv::Ref<IHVButton> phone_number_;
};
