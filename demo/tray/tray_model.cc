#include "contract/tray.h"
#include "demo/application/client.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/tips/tray_tips.h"

namespace demo {
namespace {

using namespace contract::tray;

// The icon is always there. A left click brings the client forward, a right click opens the menu,
// and resting on the icon shows the tips.
class TrayModel : public ModelOf<Contract> {
 public:
  TrayModel() {
    On(Action::kLeftClick, [this] { client_.Raise(); });
    On(Action::kRightClick, [this](const Variant& cursor) {
      tips_.Dismiss();
      OpenPage(contract::page::kTrayMenu, cursor);
    });
    On(Action::kPointerMoved, [this](const Variant& cursor) { tips_.PointerEnteredIcon(cursor); });
    On(Action::kPointerLeft, [this] { tips_.PointerLeftIcon(); });
    On(Action::kTaskbarCreated, &TrayModel::PublishIcon);
    Follow(meeting_.phase_changed, &TrayModel::PublishIcon);
  }

 private:
  void PublishIcon() {
    const std::string name = Text("IDS_LOADING_WINDOW_TITLE");
    const std::string tip =
        meeting_.in_meeting() ? Text("IDS_DEMO_TRAY_TIP_IN_MEETING", {name}) : name;
    Publish(Property::kUiData, Variant::Object({{UiData::kVisible, true}, {UiData::kTip, tip}}));
  }

  Client& client_ = World::Get<Client>();
  Meeting& meeting_ = World::Get<Meeting>();
  TrayTips& tips_ = World::Get<TrayTips>();
};

const ModelRegistration<TrayModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
