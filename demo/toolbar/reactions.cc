/*
 * Keeps the table of reaction emojis and shows the user's chosen one in the roster until a timer
 * clears it. An emoji's place in the table is also the number in its picture's file name, so the
 * two orders have to change together. Outside a meeting, sending does nothing.
 */
#include "demo/toolbar/reactions.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace demo {
namespace {

// As resources/images/emoji.list draws them.
const std::string kEmojis[] = {"\U0001F44D", "\U0001F44F", "\U0001F602", "\U0001F62E",
                               "\U0001F496", "\U0001F389", "\U0001F914", "\U0001F64F"};

}  // namespace

const std::string* Reactions::Emoji(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kEmojis)) ? &kEmojis[index] : nullptr;
}

std::string Reactions::ImagePath(int index) {
  return "platformres:app\\emoji\\reaction_" + std::to_string(index) + ".png";
}

int Reactions::IndexOf(std::string_view emoji) {
  const auto found = std::ranges::find(kEmojis, emoji);
  return found == std::end(kEmojis) ? -1 : static_cast<int>(found - std::begin(kEmojis));
}

void Reactions::Send(std::string emoji) {
  if (!meeting_.in_meeting()) return;
  // Kept for the timer, whose callback clears the reaction of this member after kShownMs.
  member_id_ = meeting_.roster.me().id;
  meeting_.roster.SetReaction(member_id_, std::move(emoji));
  fade_.StartOnce(kShownMs, [this] { meeting_.roster.SetReaction(member_id_, {}); });
}

}  // namespace demo
