/*
 * Runs a table of texts through FindEmojiRuns and compares the runs that it gives back. The cases
 * cover single and joined emoji, symbols with and without a selector, broken or final units, and
 * both edges of the blocks of characters that count.
 */
#include "edit/emoji_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hv {
namespace {

// Which units of a text the emoji face takes: pictographs with what joins and modifies them, and
// symbols only where a selector asks for their emoji.
TEST(EmojiRuns, FindsEmojiWithWhatJoinsThem) {
  // A lone symbol such as U+2764 gives no run without U+FE0F after it, while a pictograph needs no
  // selector. Neighbouring emoji merge into one run, but a space parts them.
  const struct {
    const char* what;
    std::wstring text;
    // Start and end in UTF-16 units, the end excluded. In "Hi \U0001F600!" the emoji is a pair at
    // 3 and 4, so its run is {3, 5}; three pairs with two joiners make {0, 8}.
    std::vector<TextRun> runs;
  } cases[] = {
      {"none", L"Good morning, 早上好 ★ ✓ ❤", {}},
      {"one", L"Hi \U0001F600!", {{3, 5}}},
      {"side by side, as one run", L"\U0001F600\U0001F44D", {{0, 4}}},
      {"apart", L"\U0001F600 \U0001F44D", {{0, 2}, {3, 5}}},
      {"a skin tone", L"a\U0001F44D\U0001F3FDb", {{1, 5}}},
      {"joined into a family", L"\U0001F468\u200D\U0001F469\u200D\U0001F467", {{0, 8}}},
      {"a symbol with its selector", L"I \u2764\uFE0F it", {{2, 4}}},
      {"a symbol joined after a pictograph", L"\U0001F3F3\uFE0F\u200D\u26A7\uFE0F", {{0, 6}}},
      {"a symbol after a pictograph, unjoined", L"\U0001F600\u2764\u200D", {{0, 2}}},
      {"a flag of two regions", L"\U0001F1E8\U0001F1F3", {{0, 4}}},
      {"a symbol's selector at the end alone", L"\u2764", {}},
      {"a lone high surrogate", L"\xD83D", {}},
      {"at the very end", L"ok \U0001F389", {{3, 5}}},
      {"the first and the last of the blocks", L"\U0001F000 \U0001FAFF", {{0, 2}, {3, 5}}},
      {"the first symbols of their blocks", L"\u2300\uFE0F\u2600\uFE0F\u2B00\uFE0F", {{0, 6}}},
      {"the last symbols of their blocks", L"\u23FF\uFE0F\u27BF\uFE0F\u2BFF\uFE0F", {{0, 6}}},
      {"beside the blocks", L"\U0001EFFF\U0001FB00\u22FF\uFE0F\u27C0\uFE0F", {}},
  };
  for (const auto& [what, text, runs] : cases) {
    EXPECT_EQ(FindEmojiRuns(text), runs) << what;
  }
}

}  // namespace
}  // namespace hv
