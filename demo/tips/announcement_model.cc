#include "contract/announcement.h"
#include "contract/pages.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {
namespace {

using namespace contract::announcement;

Variant Run(std::string text, const char* color = "#323650") {
  return Variant::Object({{kText, std::move(text)}, {kFontColor, color}});
}

Variant Welcome() {
  const std::string code = MeetingInfo{.code = MeetingDirectory::kOrdinaryCode}.formatted_code();
  const Variant link =
      Run(Text("IDS_DEMO_ANNOUNCE_JOIN"), "#006FFF").Set(kScheme, contract::page::kJoin);
  return Variant::Object(
      {{kIcon, kAnnouncementIcon},
       {kBackgroundColor, "#EBF4FF"},
       {kClosable, true},
       {kContent, Variant::Array({Run(Text("IDS_DEMO_ANNOUNCE_WELCOME", {code})), link})}});
}

// Welcomes the user until it is closed.
class AnnouncementModel : public ModelOf<Contract> {
 public:
  AnnouncementModel() {
    On(Action::kOpenLink, [this](const Variant& run) { OpenPage(run.GetStr(kScheme)); });
    On(Action::kClose, [this] {
      preferences_.Set(Preferences::kWelcomeAnnouncementClosed, true);
      Refresh();
    });
  }

 private:
  void OnAttach() override { Refresh(); }

  void Refresh() {
    if (preferences_.Get(Preferences::kWelcomeAnnouncementClosed).AsBool()) {
      return EnterState(State::kHidden);
    }
    EnterState(State::kShown, Welcome());
  }

  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<AnnouncementModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
