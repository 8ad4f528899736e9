/*
 * Fills and searches the list of interpreters. The list starts from the meeting's booking and is
 * replaced whole by SetInterpreters, which uses PairOf to see whether the user still has a
 * language pair.
 */
#include "demo/interpretation/interpretation.h"

#include <utility>

#include "contract/interpretation.h"
#include "demo/interpretation/languages.h"

namespace demo {

framework::Variant Interpretation::BookedInterpreters() {
  using namespace contract::interpretation;
  using framework::Variant;
  auto entries = Variant::Array();
  const Meeting& meeting = World::Get<Meeting>();
  if (meeting.phase() == Meeting::Phase::kIdle) return entries;
  for (const Interpreter& one : meeting.info().interpreters) {
    auto languages = Variant::Array();
    for (const std::string& code : one.languages) {
      const Language* const language = FindLanguage(code);
      // An unknown code still adds an empty object, because position carries meaning: the first
      // language is from, the second is to.
      languages.Append(language ? DescribeLanguage(*language) : Variant::Object());
    }
    entries.Append(Variant::Object({{kType, kTypePhone},
                                    {kPhoneArea, one.phone_area},
                                    {kPhoneNumber, one.phone_no},
                                    {kEnable, true},
                                    {kLanguageList, languages}}));
  }
  return entries;
}

void Interpretation::SetInterpreters(framework::Variant entries) {
  interpreters = std::move(entries);
  // Must follow the assignment, as PairOf reads the new list. The signal goes out last, so that
  // its listeners find list and state already matching.
  if (PairOf(World::Get<Meeting>().roster.me().id).IsNull()) state.Set(&State::interpreting, false);
  interpreters_changed.Emit();
}

framework::Variant Interpretation::PairOf(const std::string& member_id) const {
  using namespace contract::interpretation;
  for (const framework::Variant& entry : interpreters.AsArray()) {
    // Entries by phone name no member of the meeting and are passed over, so a booked interpreter
    // gives nobody a pair.
    if (entry.GetStr(kType) != kTypePhone && entry[kUserInfo].GetStr(kAppUid) == member_id)
      return entry[kLanguageList];
  }
  return {};
}

}  // namespace demo
