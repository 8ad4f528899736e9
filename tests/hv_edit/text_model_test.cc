/*
 * Drives a text model through short strings in which brackets enclose the selection and a bar
 * stands for the caret. One helper turns such a string into a model and another turns the model
 * back into a string, so a single comparison covers text, selection and caret. The tests then
 * check what input is kept or refused, how offsets inside surrogate pairs and words are resolved,
 * and where undo stops.
 */
#include "edit/text_model.h"

#include <gtest/gtest.h>

#include <optional>

namespace hv {
namespace {

// "a[bc]d" has "bc" selected, and "ab|" the caret at its end.
TextModel Parse(std::wstring marked, InputRules rules = {}) {
  // The opening mark goes first, so the offset of the closing bracket is already one in the clean
  // text: "a[bc]d" becomes "abc]d", which gives 1 to 3 in "abcd". A string with neither mark makes
  // erase throw.
  const size_t start = marked.find_first_of(L"[|");
  marked.erase(start, 1);
  const size_t bracket = marked.find(L']');
  const size_t end = bracket == std::wstring::npos ? start : bracket;
  std::erase(marked, L']');

  TextModel model;
  model.rules() = rules;
  model.Reset(marked);
  model.Select(start, end);
  return model;
}

std::wstring Show(const TextModel& model) {
  std::wstring marked = model.text();
  if (!model.HasSelection()) return marked.insert(model.caret(), L"|");
  // The end mark is inserted first, because inserting the start mark would shift the end by one.
  return marked.insert(model.selection_end(), L"]").insert(model.selection_start(), L"[");
}

void TypeEach(TextModel& model, std::wstring_view text) {
  // Taking the unit by reference lets the one-character view point into the caller's text.
  for (const wchar_t& unit : text) model.Type({&unit, 1});
}

TEST(TextModel, TakesWhatItsRulesAllowAndSaysWhatItRefused) {
  constexpr std::optional<Refused> kNone;
  constexpr std::optional<Refused> kCharacter = Refused::kCharacter;
  constexpr std::optional<Refused> kLength = Refused::kLength;
  // With a limit of 4, "a|b" and "a[bc]d" both have room for two units, as selected text is about
  // to go. The emoji takes two units, so with one unit of room it is left out whole. When a
  // character and the length are both refused, the length is what gets reported.
  const struct {
    const wchar_t* before;
    InputRules rules;
    const wchar_t* input;
    const wchar_t* after;
    std::optional<Refused> refused;
  } kCases[] = {
      {L"a[bc]d", {}, L"X", L"aX|d", kNone},
      {L"|", {}, L"one\r\ntwo\tthree\a\r\n", L"one two three|", kNone},
      {L"|", {.multi_line = true}, L"a\r\nb\nc\r\r", L"a\rb\rc\r\r|", kNone},
      {L"1|", {.digits_only = true}, L"2a 3-\uFF14", L"123|", kCharacter},
      {L"[12]", {.digits_only = true}, L"x", L"[12]", kCharacter},
      {L"|", {.digits_only = true}, L"2468\r\n", L"2468|", kNone},
      {L"|", {.digits_only = true}, L" ", L"|", kCharacter},
      {L"|", {.digits_only = true}, L"24a68", L"2468|", kCharacter},
      {L"a|b", {.max_length = 4}, L"12", L"a12|b", kNone},
      {L"a|b", {.max_length = 4}, L"12345", L"a12|b", kLength},
      {L"a[bc]d", {.max_length = 4}, L"12345", L"a12|d", kLength},
      {L"abcdef|", {.max_length = 4}, L"x", L"abcdef|", kLength},
      {L"a|", {.max_length = 3}, L"b\U0001F600", L"ab|", kLength},
      {L"|", {.max_length = 3, .digits_only = true}, L"1a2345", L"123|", kLength},
  };
  for (const auto& [before, rules, input, after, refused] : kCases) {
    TextModel model = Parse(before, rules);
    const std::wstring old_text = model.text();
    const bool changed = model.Paste(input);
    EXPECT_EQ(Show(model), after);
    EXPECT_EQ(changed, model.text() != old_text) << after;
    EXPECT_EQ(model.TakeRefusal(), refused) << input;
    EXPECT_EQ(model.TakeRefusal(), kNone) << "told once: " << input;
  }
}

TEST(TextModel, NeverSplitsASurrogatePair) {
  TextModel model = Parse(L"a|\U0001F600b");
  // Offset 2 lies between the halves of the pair at 1 and 2, so the selection must grow to 3.
  model.MoveCaret(2, /*extend=*/true);
  EXPECT_EQ(Show(model), L"a[\U0001F600]b");

  model.MoveCaret(3, /*extend=*/false);
  EXPECT_TRUE(model.Erase(2));
  EXPECT_EQ(Show(model), L"a|b");
}

TEST(TextModel, ReportsNoChangeWhenTheTextStays) {
  TextModel model = Parse(L"[a]b");
  // Resetting to equal text must leave even the selection alone, while typing "a" over "a" still
  // moves the caret.
  EXPECT_FALSE(model.Reset(L"ab"));
  EXPECT_EQ(Show(model), L"[a]b");
  EXPECT_FALSE(model.Type(L"a"));
  EXPECT_FALSE(model.Erase(1));
  EXPECT_FALSE(model.Undo());
  EXPECT_EQ(Show(model), L"a|b");
}

TEST(TextModel, FindsWords) {
  constexpr std::wstring_view kText = L"ann_lee@orvane.example  is\rhere";
  // An underscore belongs to its word, while "@", "." and the paragraph break stand alone. Spaces
  // go with the word before them, so "example" runs from 15 to 24.
  const std::vector<size_t> kStarts = {0, 7, 8, 14, 15, 24, 26, 27, kText.size()};
  for (size_t i = 1; i < kStarts.size(); ++i) {
    EXPECT_EQ(NextWordStart(kText, kStarts[i - 1]), kStarts[i]);
    EXPECT_EQ(PreviousWordStart(kText, kStarts[i]), kStarts[i - 1]);
  }
  EXPECT_EQ(NextWordStart(kText, kText.size()), kText.size());
  EXPECT_EQ(PreviousWordStart(L"  a", 2), 0u);

  TextModel model = Parse(L"|one two");
  model.SelectWordAt(99);
  EXPECT_EQ(Show(model), L"one [two]");
}

TEST(TextModel, UndoesByWordsAndRestoresTheSelection) {
  TextModel model = Parse(L"[old]");
  TypeEach(model, L"one two");
  // Both erasures go back in one undo step, whereas the typed words take two.
  model.Erase(6);
  model.Erase(5);

  for (const wchar_t* expected : {L"one two|", L"one|", L"[old]"}) {
    EXPECT_TRUE(model.Undo());
    EXPECT_EQ(Show(model), expected);
  }
  EXPECT_FALSE(model.Undo());
  EXPECT_TRUE(model.Redo());
  EXPECT_EQ(Show(model), L"one|");

  model.Type(L"!");
  EXPECT_FALSE(model.Redo());
  model.Reset(L"new");
  EXPECT_FALSE(model.Undo());
}

TEST(TextModel, UndoesACorrectionWithTheChangeThatCausedIt) {
  TextModel model = Parse(L"|");
  model.Paste(L"1234");
  model.Correct(L"123 4");
  // The second correction restores "123 4", so pasting "x" leaves no step of its own and one undo
  // reaches the empty text.
  model.Paste(L"x");
  model.Correct(L"123 4");

  EXPECT_TRUE(model.Undo());
  EXPECT_EQ(Show(model), L"|");
}

}  // namespace
}  // namespace hv
