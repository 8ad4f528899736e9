#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "basalt/timer.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "uikit/element/event_listener_helper.h"

namespace uikit {

// Says beside a field what it refused of what the user typed or pasted. The note stays for
// kShownAtLeastMs after the last refusal, whatever is typed meanwhile, so that a user who types on
// can read it; after that it goes as the user types on or leaves the field, or at once if the
// field no longer has the keyboard. The field refuses by its own rules (digits only, its limit)
// or by the view's: a view that filters the text itself calls Filter or Refuse. `note` is a text
// of the field's skin with the style "field-note", where the field's own error would go.
class RefusalNote {
 public:
  static constexpr int kShownAtLeastMs = 4000;

  // What the note says of each refusal. Empty takes the common wording.
  struct Texts {
    std::wstring character;
    std::wstring length;
  };

  void Attach(IHVEditBase* edit, IHVStatic* note, Texts texts = {});
  // `pattern` is what the view's filter removed, if it has one: "[^0-9]" is said as digits only.
  void Refuse(hv::Refused what, std::wstring_view pattern = {});
  // Removes what `pattern`, a regular expression, matches, says so when that was anything, and
  // answers what is left.
  std::wstring Filter(const std::wstring& pattern);
  // At once, as when the field itself goes away.
  void Hide();

  bool shown() const { return note_ && !note_->IsHidden(); }

 private:
  std::wstring TextFor(hv::Refused what, std::wstring_view pattern) const;
  bool ShownLongEnough() const;
  void OnTextChanged();
  void OnFocusChanged(bool gained);
  void OnShownLongEnough();

  EventListeners events_;
  hv::Ref<IHVEditBase> edit_;
  hv::Ref<IHVStatic> note_;
  Texts texts_;
  int64_t refused_at_ms_ = 0;
  basalt::Timer shown_long_enough_;
};

}  // namespace uikit
