/*
 * Fills a window of removable members and the single rows inside it. The window model rebuilds its
 * list from the roster on each refresh, filtered by rights and by the search text, while the row
 * model answers for one member. Pointing at a row only stores an id; the remove action looks that
 * id up, asks for confirmation and hands the order to Moderation. Both models keep ids between
 * calls instead of members, so a use starts with a lookup that may find nobody.
 */
#include <cwctype>
#include <string>

#include "basalt/strings.h"
#include "contract/kick_out.h"
#include "contract/pages.h"
#include "demo/meeting/moderation.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

namespace row = contract::kick_out_row;
using namespace contract::kick_out;

// Widens before lowering, so that towlower gets wide characters and not the bytes of the narrow
// text. Matches folds both sides with it.
std::wstring Folded(std::string_view text) {
  std::wstring folded = basalt::ToWide(text);
  for (wchar_t& character : folded) character = static_cast<wchar_t>(std::towlower(character));
  return folded;
}

// Blanks around the search do not count; an empty one matches everybody.
bool Matches(const Member& member, std::string_view search) {
  std::wstring needle = Folded(search);
  const size_t first = needle.find_first_not_of(L' ');
  if (first == std::wstring::npos) return true;
  // With "  ann " the first non-blank is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters
  // remain: "ann". Blanks inside the text stay and must match.
  needle = needle.substr(first, needle.find_last_not_of(L' ') - first + 1);
  return Folded(member.name).find(needle) != std::wstring::npos;
}

// The remove-members window: the members whom the user may remove, searched by name. A removal
// is confirmed first and carried out by Moderation, so that the whole meeting follows it.
class KickOutModel : public ModelOf<Contract, StageModel> {
 public:
  KickOutModel() {
    On(Action::kPointAt, [this](const Variant& member) { pointed_at_ = member.GetStr(kUserId); });
    On(Action::kRemove, &KickOutModel::AskToRemove);
    On(Action::kSearch, [this](const Variant& search) {
      search_ = search.GetStr(kSearchText);
      Refresh();
    });
    Publish(Property::kTitle, Variant::Object({{kTitleName, Text("IDS_DEMO_KICK_OUT_TITLE")}}));
  }

 private:
  void OnAttach() override {
    Watch(meeting_.phase_changed, &KickOutModel::Refresh);
    FollowMeeting();
  }

  void Refresh() override {
    const Member& me = meeting_.roster.me();
    // The window closes itself once the meeting is over or the user has lost the right to manage,
    // so no list is built for somebody who may not remove.
    if (!meeting_.in_meeting() || !me.can_manage()) {
      ClosePage(contract::page::kKickOut);
      return;
    }
    auto users = Variant::Array();
    for (const Member& member : meeting_.roster.members()) {
      if (member.id == me.id || !MayActOn(me, member) || !Matches(member, search_)) continue;
      users.Append(Variant::Object({{kUserId, member.id}, {kNickname, member.name}}));
    }
    PublishChange(Property::kUserList,
                  Variant::Object({{kInSearching, !search_.empty()}, {kUserList, users}}));
  }

  void AskToRemove() {
    const Member* member = meeting_.roster.Find(pointed_at_);
    if (!member) return Toast(DescribeRefusal(CommandResult::kUnknownMember));
    // The callback takes copies of id and name, since the roster may have changed by the time the
    // user answers. The acting user's id is read only then.
    Confirm(
        Text("IDS_DEMO_KICK_OUT_CONFIRM", {member->name}),
        Text("IDS_DEMO_KICK_OUT_CONFIRM_CONTENT"), Text("IDS_DEMO_KICK_OUT_REMOVE"),
        [this, id = member->id, name = member->name] {
          const CommandResult result = World::Get<Moderation>().Remove(meeting_.roster.me().id, id);
          Toast(result == CommandResult::kDone ? Text("IDS_DEMO_KICK_OUT_DONE", {name})
                                               : DescribeRefusal(result));
        },
        Ending::kYes);
  }

  std::string search_;
  std::string pointed_at_;
};

// One row of the window: the member that it shows, as the meeting knows them now.
class KickOutRowModel : public ModelOf<row::Contract, StageModel> {
 public:
  KickOutRowModel() {
    On(row::Action::kSetMember, [this](const Variant& member) {
      user_id_ = member.GetStr(row::kUserId);
      Refresh();
    });
  }

 private:
  void OnAttach() override { FollowMeeting(); }

  void Refresh() override {
    const Member* member = meeting_.roster.Find(user_id_);
    // A row whose member is gone publishes nothing and so keeps what it last showed.
    if (!member) return;
    PublishChange(row::Property::kUserInfo,
                  Variant::Object({{row::kUserId, member->id},
                                   {row::kNickname, member->name},
                                   {row::kRemoveText, Text("IDS_DEMO_KICK_OUT_REMOVE")}}));
  }

  std::string user_id_;
};

const ModelRegistration<KickOutModel> kRegistration(kModelId);
const ModelRegistration<KickOutRowModel> kRowRegistration(row::kModelId);

}  // namespace
}  // namespace demo
