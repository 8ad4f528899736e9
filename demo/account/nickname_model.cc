#include "contract/profile_nickname.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::profile_nickname;

// The server refuses a name of blanks only, as it would.
bool IsBlank(std::string_view name) {
  return name.find_first_not_of(" \t") == std::string_view::npos;
}

class NicknameModel : public ModelOf<Contract> {
 public:
  NicknameModel() {
    On(Action::kShown, &NicknameModel::PublishTexts);
    On(Action::kSave, &NicknameModel::Save);
  }

 private:
  void PublishTexts() {
    Publish(Property::kTexts, Variant::Object({{kHeaderTitle, Text("IDS_DEMO_NICKNAME_PAGE")},
                                               {kNameTitle, Text("IDS_DEMO_NICKNAME_TITLE")},
                                               {kPlaceholder, Text("IDS_DEMO_NICKNAME_HINT")},
                                               {kNickname, account_.nickname()}}));
  }

  void Save(const Variant& form) {
    const std::string name = form.GetStr(kNickname);
    if (IsBlank(name)) return Toast(Text("IDS_DEMO_NICKNAME_BLANK"));
    After(kServerDelayMs, [this, name] {
      account_.SetNickname(name);
      Meeting& meeting = World::Get<Meeting>();
      if (meeting.in_meeting()) meeting.roster.SetName(meeting.roster.me().id, name);
      Toast(Text("IDS_DEMO_NICKNAME_SAVED"));
      EnterState(State::kClosed);
    });
  }

  Account& account_ = World::Get<Account>();
};

const ModelRegistration<NicknameModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
