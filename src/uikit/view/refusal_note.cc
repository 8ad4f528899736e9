#include "uikit/view/refusal_note.h"

#include "basalt/i18n.h"
#include "hv/events.h"
#include "uikit/helper/hv_helper_func.h"

namespace uikit {
namespace {

constexpr std::wstring_view kAllButDigits = L"[^0-9]";

}  // namespace

void RefusalNote::Attach(IHVEditBase* edit, IHVStatic* note, Texts texts) {
  events_.Clear();
  edit_ = edit;
  note_ = note;
  texts_ = std::move(texts);
  Hide();
  if (!edit) return;
  events_.Add(edit, hv::event::kTextChanged, hv::event::kTextChanged,
              [this](int, IHVFrame*, IZRData*) { OnTextChanged(); });
  events_.Add(edit, hv::event::kInputRefused, hv::event::kInputRefused,
              [this](int, IHVFrame*, IZRData* data) {
                Refuse(static_cast<hv::Refused>(data->GetInt(hv::event::kRefusedWhat)));
              });
}

void RefusalNote::Refuse(hv::Refused what, std::wstring_view pattern) {
  if (!edit_ || !note_) return;
  refused_text_ = edit_->GetText();
  note_->SetText(TextFor(what, pattern));
  note_->SetHidden(false);
}

std::wstring RefusalNote::Filter(const std::wstring& pattern) {
  if (!edit_) return {};
  const std::wstring before = edit_->GetText();
  const std::wstring after = hv::helper::FilterEditText(edit_, pattern);
  if (after != before) Refuse(hv::Refused::kCharacter, pattern);
  return after;
}

void RefusalNote::Hide() {
  refused_text_.clear();
  if (note_) note_->SetHidden(true);
}

std::wstring RefusalNote::TextFor(hv::Refused what, std::wstring_view pattern) const {
  if (what == hv::Refused::kLength) {
    return texts_.length.empty() ? ZRLoadString(L"IDS_FIELD_REFUSED_LENGTH") : texts_.length;
  }
  if (!texts_.character.empty()) return texts_.character;
  return ZRLoadString(pattern == kAllButDigits ? L"IDS_FIELD_ONLY_DIGITS"
                                               : L"IDS_FIELD_REFUSED_CHARACTER");
}

// The change that the field refused may be told of after the refusal, when a view's own filter
// runs within it: the note stays while the text is what it left.
void RefusalNote::OnTextChanged() {
  if (shown() && edit_ && edit_->GetText() != refused_text_) Hide();
}

}  // namespace uikit
