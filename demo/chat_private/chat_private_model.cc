#include <string>

#include "contract/chat_authority.h"
#include "contract/chat_member_select.h"
#include "demo/chat/chat.h"
#include "demo/members/member_order.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

namespace row = contract::chat_member_row;
namespace authority = contract::chat_authority;
using namespace contract::chat_member_select;

// The search without the blanks around it; empty for one of blanks only.
std::string_view Trimmed(std::string_view search) {
  const size_t first = search.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return search.substr(first, search.find_last_not_of(' ') - first + 1);
}

// An empty search, or one of blanks, matches everybody.
bool Matches(const Member& member, std::string_view search) {
  return Trimmed(search).empty() || MatchesSearch(member, FoldForSearch(Trimmed(search)));
}

// Everyone is a row like the others: a search lists it only where its words match, so that the
// first match is the first row.
bool Matches(std::string_view everyone, std::string_view search) {
  return Trimmed(search).empty() || MatchesSearch(everyone, FoldForSearch(Trimmed(search)));
}

std::string RemarkOf(const Member& member) {
  if (member.is_host()) return Text("IDS_DEMO_CHAT_PRIVATE_HOST");
  if (member.can_manage()) return Text("IDS_DEMO_CHAT_PRIVATE_CO_HOST");
  return {};
}

// Whom the user writes to: everyone, or a member found by search, among those whom the host's
// limit allows. The choice is the chat's, so that the chat panel sends to them.
class ChatMemberSelectModel : public ModelOf<Contract, StageModel> {
 public:
  ChatMemberSelectModel() {
    On(Action::kPick, &ChatMemberSelectModel::Pick);
    On(Action::kSearch, [this](const Variant& search) {
      search_ = search.GetStr(kSearchText);
      Refresh();
    });
    On(Action::kClosed, [this] { search_.clear(); });
  }

 private:
  void OnAttach() override {
    Watch(chat_.permission.changed, &ChatMemberSelectModel::Refresh);
    Watch(chat_.receiver.changed, &ChatMemberSelectModel::Refresh);
    FollowMeeting();
  }

  void Pick(const Variant& entry) {
    const std::string id = entry.IsObject() ? entry.GetStr(kUserId) : std::string();
    if (chat_.MayWrite(meeting_.roster.me().id, id)) chat_.receiver.Set(id);
    Refresh();
  }

  void Refresh() override {
    const Member& me = meeting_.roster.me();
    // The receiver may have left, or the limit changed meanwhile.
    chat_.KeepReceiverAllowed();
    auto users = Variant::Array();
    int found = 0;
    if (const std::string everyone = Text("IDS_DEMO_CHAT_PRIVATE_EVERYONE");
        chat_.MayWrite(me.id, {}) && Matches(everyone, search_)) {
      users.Append(Variant::Object({{kStatus, kStatusEveryone}, {kAllMemberDesc, everyone}}));
      ++found;
    }
    for (const Member& member : meeting_.roster.members()) {
      if (member.id == me.id || !chat_.MayWrite(me.id, member.id) || !Matches(member, search_)) {
        continue;
      }
      users.Append(Variant::Object({{kStatus, 0}, {kUserIndex, member.id}, {kUserId, member.id}}));
      ++found;
    }
    const bool not_found = found == 0 && !search_.empty();
    PublishChange(Property::kMenu,
                  Variant::Object(
                      {{kUserList, users},
                       {kNotFoundDesc, not_found ? Text("IDS_DEMO_CHAT_PRIVATE_NOT_FOUND") : ""}}));
    const bool hosts_only = *chat_.permission == ChatPermission::kHostsOnly && !me.can_manage();
    PublishChange(Property::kAuthorityHint,
                  Variant::Object({{kHidden, !hosts_only},
                                   {kText, Text("IDS_DEMO_CHAT_PRIVATE_HOSTS_ONLY_HINT")}}));
    const Member* receiver = meeting_.roster.Find(*chat_.receiver);
    PublishChange(Property::kReceiver,
                  receiver ? Variant::Object({{kUserId, receiver->id}}) : Variant::Object());
    PublishChange(Property::kButtonText,
                  receiver ? receiver->name : Text("IDS_DEMO_CHAT_PRIVATE_EVERYONE"));
  }

  Chat& chat_ = World::Get<Chat>();
  std::string search_;
};

// One member's row of the receiver list, as the meeting knows them now.
class ChatMemberRowModel : public ModelOf<row::Contract, StageModel> {
 public:
  ChatMemberRowModel() {
    On(row::Action::kSetUserIndex, [this](const Variant& user_index) {
      user_id_ = user_index.AsStr();
      Refresh();
    });
  }

 private:
  void OnAttach() override { FollowMeeting(); }

  void Refresh() override {
    const Member* member = meeting_.roster.Find(user_id_);
    if (!member) return;
    PublishChange(row::Property::kUserInfo, Variant::Object({{row::kUserId, member->id},
                                                             {row::kNickname, member->name},
                                                             {row::kRemark, RemarkOf(*member)}}));
  }

  std::string user_id_;
};

constexpr char kPermission[] = "permission";

// The host's menu of who may chat. A pick is carried out by the chat, which refuses it to anyone
// but the host and the co-hosts.
class ChatAuthorityModel : public ModelOf<authority::Contract, StageModel> {
 public:
  ChatAuthorityModel() {
    On(authority::Action::kPick, [this](const Variant& option) {
      if (!option.Has(kPermission)) return;
      const CommandResult result = chat_.SetPermission(
          meeting_.roster.me().id, option.GetEnum(kPermission, ChatPermission::kFree));
      if (result != CommandResult::kDone) Toast(DescribeRefusal(result));
    });
  }

 private:
  void OnAttach() override {
    Watch(chat_.permission.changed, &ChatAuthorityModel::Refresh);
    FollowMeeting();
  }

  void Refresh() override {
    auto options = Variant::Array();
    for (const auto& [permission, wording] :
         {std::pair{ChatPermission::kFree, "IDS_DEMO_CHAT_PERMISSION_FREE"},
          std::pair{ChatPermission::kHostsOnly, "IDS_DEMO_CHAT_PERMISSION_HOSTS_ONLY"},
          std::pair{ChatPermission::kOff, "IDS_DEMO_CHAT_PERMISSION_OFF"}}) {
      options.Append(Variant::Object({{authority::kWording, Text(wording)},
                                      {authority::kChecked, *chat_.permission == permission},
                                      {kPermission, static_cast<int>(permission)}}));
    }
    PublishChange(authority::Property::kOptions, options);
  }

  Chat& chat_ = World::Get<Chat>();
};

const ModelRegistration<ChatMemberSelectModel> kRegistration(kModelId);
const ModelRegistration<ChatMemberRowModel> kRowRegistration(row::kModelId);
const ModelRegistration<ChatAuthorityModel> kAuthorityRegistration(authority::kModelId);

}  // namespace
}  // namespace demo
