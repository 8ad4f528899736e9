/*
 * Reads, filters, styles and measures the text of edits and labels. Filtering applies a regular
 * expression and writes back only a changed text, moving the caret to match. The measuring
 * functions all end in CalcTextSize, which sets the text in a new format object.
 */
#include <algorithm>
#include <regex>

#include "contract/theme.h"
#include "hv/theme.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace hv::helper {
namespace {

ATL::CComPtr<IHVFont> MakeFontOf(double points, std::wstring_view face) {
  const ATL::CComPtr<IHVFont> font = MakeFont();
  font->SetSize(points);
  font->SetFace(face);
  return font;
}

// Patterns come from the back end, so one may be malformed.
std::wstring RemoveMatches(const std::wstring& text, const std::wstring& pattern) {
  // The wregex constructor throws on a malformed pattern. The text then comes back unchanged, so
  // the caller sees nothing to remove.
  try {
    return std::regex_replace(text, std::wregex(pattern), L"");
  } catch (const std::regex_error& error) {
    ORVANE_LOG(Error) << "invalid pattern: " << error.what();
    return text;
  }
}

}  // namespace

std::string GetEditText(IHVEditBase* edit) {
  if (edit) return util::Utf16ToUtf8(edit->GetText());
  ORVANE_LOG(Error) << "edit is nullptr.";
  return {};
}

std::wstring FilterEditText(IHVEditBase* edit, const std::wstring& pattern) {
  // The reference keeps the edit alive through SetText and SetSel, whatever those calls set off.
  const ATL::CComPtr<IHVEditBase> held(edit);
  if (!held) return {};
  const std::wstring text = held->GetText();
  const std::wstring filtered = RemoveMatches(text, pattern);
  // Skipping the write leaves the caret and any selection where they were.
  if (filtered == text) return filtered;

  // What was removed has just been typed or pasted, and so stood before the caret.
  const int removed = static_cast<int>(text.size() - filtered.size());
  // Read before SetText replaces the content. With "12a3", the caret at 3 and "[^0-9]" as the
  // pattern, one character goes and the caret lands at 2, still before the "3". The lower bound
  // covers removals that outnumber the characters before the caret.
  const int caret = std::max(held->GetSel().start - removed, 0);
  held->SetText(filtered);
  held->SetSel(caret, caret);
  return filtered;
}

void ApplyEditStyle(IHVEditBase* edit, std::wstring_view placeholder) {
  constexpr Color kBlack = 0xFF000000;
  if (!edit) return;
  edit->SetTextColor(kBlack);
  edit->SetPlaceholder(placeholder);
  edit->SetCaretColor(theme::GetColor(contract::theme::kAccent));
}

void SetLabelFont(IHVStatic* label, double points, std::wstring_view face) {
  if (label) label->SetFont(MakeFontOf(points, face));
}

SIZE CalcTextSize(IHVFont* font, std::wstring_view text) {
  const ATL::CComPtr<IHVTextFormat> format = MakeTextFormat();
  // Without a font the format keeps the one it was made with.
  if (font) format->SetFont(font);
  format->SetText(text);
  const auto measurer = ATL::QueryAs<IHVCalcSizeSupporter>(format);
  return measurer ? measurer->CalcSize(0, 0) : SIZE{};
}

SIZE CalcLabelTextSize(IHVStatic* label) {
  return label ? CalcTextSize(label->GetFont(), label->GetText()) : SIZE{};
}

SIZE MeasureText(int points, std::wstring_view text) {
  return CalcTextSize(MakeFontOf(points, L"Microsoft YaHei"), text);
}

}  // namespace hv::helper
