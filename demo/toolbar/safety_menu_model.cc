/*
 * Builds the menu of the meeting's security settings, in three titled groups, from the state at
 * construction. Most rows are switches that write one bool of Security back to the meeting, while
 * the watermark row opens a page. Each callback checks the role again before it acts.
 */
#include "contract/pages.h"
#include "contract/safety_menu.h"
#include "demo/toolbar/menu_model.h"

namespace demo {
namespace {

using namespace contract::safety_menu;

class SafetyMenuModel : public MenuModelOf<Contract> {
 public:
  SafetyMenuModel() : MenuModelOf(Property::kRows, Action::kChoose) {
    AddTitle("IDS_DEMO_SAFETY_MEETING", TitleType::kMeetingControl);
    AddSwitch("IDS_DEMO_SAFETY_LOCK", &Security::locked);
    AddSwitch("IDS_DEMO_SAFETY_WAITING_ROOM", &Security::waiting_room);
    // The dialog chooses the style as well.
    AddRow(Text("IDS_DEMO_SAFETY_WATERMARK"), meeting_.security->watermark, [this] {
      if (meeting_.roster.me().can_manage()) OpenPage(contract::page::kWatermark);
    });
    AddSeparator();
    AddTitle("IDS_DEMO_SAFETY_RIGHTS", TitleType::kAuthority);
    AddSwitch("IDS_DEMO_SAFETY_SHARE", &Security::attendees_may_share);
    AddSwitch("IDS_DEMO_SAFETY_ANNOTATE", &Security::attendees_may_annotate);
    AddSwitch("IDS_DEMO_SAFETY_CHAT", &Security::attendees_may_chat);
    AddSwitch("IDS_DEMO_SAFETY_UNMUTE", &Security::attendees_may_unmute);
    AddSeparator();
    AddTitle("IDS_DEMO_SAFETY_RECORDING", TitleType::kRecord);
    AddSwitch("IDS_DEMO_SAFETY_RECORD", &Security::attendees_may_record);
  }

 private:
  // The new value is fixed when the row is made: a row shown checked writes false, even if the
  // setting has changed in the meantime. The choice thus does what the row promised and does not
  // flip a value that the user has not seen.
  void AddSwitch(std::string_view text_id, bool Security::* setting) {
    const bool on = (*meeting_.security).*setting;
    AddRow(Text(text_id), on, [this, setting, on] {
      // The role may have been taken away while the menu was open.
      if (meeting_.roster.me().can_manage()) meeting_.security.Set(setting, !on);
    });
  }
};

const ModelRegistration<SafetyMenuModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
