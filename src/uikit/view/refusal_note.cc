/*
 * Shows a note beside an edit field when input is refused, and decides when it goes. Refusals
 * arrive from the field's own event or from the view through Filter and Refuse, and all end in
 * Refuse, which stamps the time and starts the timer. Text changes, loss of focus and the timer
 * then each test whether the note may be hidden.
 */
#include "uikit/view/refusal_note.h"

#include "basalt/i18n.h"
#include "hv/events.h"
#include "uikit/helper/hv_helper_func.h"

namespace uikit {
namespace {

constexpr std::wstring_view kAllButDigits = L"[^0-9]";

}  // namespace

void RefusalNote::Attach(IHVEditBase* edit, IHVStatic* note, Texts texts) {
  // Attaching again first drops the listeners on the former field. Hide comes after the new note
  // is stored, so it hides that one and stops a timer left from before.
  events_.Clear();
  edit_ = edit;
  note_ = note;
  texts_ = std::move(texts);
  Hide();
  if (!edit) return;
  events_.Add(edit, hv::event::kTextChanged, hv::event::kTextChanged,
              [this](int, IHVFrame*, IZRData*) { OnTextChanged(); });
  events_.Add(edit, hv::event::kFocusChanged, hv::event::kFocusChanged,
              [this](int, IHVFrame*, IZRData* data) { OnFocusChanged(data->GetBool(L"bFocus")); });
  events_.Add(edit, hv::event::kInputRefused, hv::event::kInputRefused,
              [this](int, IHVFrame*, IZRData* data) {
                Refuse(static_cast<hv::Refused>(data->GetInt(hv::event::kRefusedWhat)));
              });
}

void RefusalNote::Refuse(hv::Refused what, std::wstring_view pattern) {
  if (!edit_ || !note_) return;
  refused_at_ms_ = basalt::NowMs();
  note_->SetText(TextFor(what, pattern));
  note_->SetHidden(false);
  shown_long_enough_.StartOnce(kShownAtLeastMs, [this] { OnShownLongEnough(); });
}

std::wstring RefusalNote::Filter(const std::wstring& pattern) {
  if (!edit_) return {};
  const std::wstring before = edit_->GetText();
  const std::wstring after = hv::helper::FilterEditText(edit_, pattern);
  // With the pattern "[^0-9]", "12a" becomes "12", which differs, so the note appears; "12" is
  // left alone and shows nothing.
  if (after != before) Refuse(hv::Refused::kCharacter, pattern);
  return after;
}

void RefusalNote::Hide() {
  shown_long_enough_.Stop();
  if (note_) note_->SetHidden(true);
}

std::wstring RefusalNote::TextFor(hv::Refused what, std::wstring_view pattern) const {
  if (what == hv::Refused::kLength) {
    return texts_.length.empty() ? ZRLoadString(L"IDS_FIELD_REFUSED_LENGTH") : texts_.length;
  }
  if (!texts_.character.empty()) return texts_.character;
  // The pattern is compared as text, so another expression for the same characters gets the
  // general wording.
  return ZRLoadString(pattern == kAllButDigits ? L"IDS_FIELD_ONLY_DIGITS"
                                               : L"IDS_FIELD_REFUSED_CHARACTER");
}

bool RefusalNote::ShownLongEnough() const {
  // After a refusal at 10000 ms, typing at 13000 leaves the note and typing at 14000 hides it.
  return basalt::NowMs() - refused_at_ms_ >= kShownAtLeastMs;
}

// A view's own filter changes the text within the refusal, which leaves the note as it is.
void RefusalNote::OnTextChanged() {
  if (shown() && ShownLongEnough()) Hide();
}

void RefusalNote::OnFocusChanged(bool gained) {
  // If focus is lost too early the note stays, and the timer hides it later.
  if (!gained && shown() && ShownLongEnough()) Hide();
}

// A field that still has the keyboard keeps the note until the user types on or leaves it.
void RefusalNote::OnShownLongEnough() {
  if (!edit_ || !edit_->HasFocus()) Hide();
}

}  // namespace uikit
