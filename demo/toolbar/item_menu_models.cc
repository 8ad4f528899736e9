/*
 * Builds the menus for sharing, for cooperating on a share and for recording. Each constructor
 * reads the meeting's state once to decide which rows to add and which are checked, and gives each
 * choice a callback that writes to the meeting. The rows are not rebuilt when that state changes
 * later, so a menu shows how things stood when its model was made.
 */
#include "contract/toolbar_menus.h"
#include "demo/toolbar/menu_model.h"

namespace demo {
namespace {

using namespace contract::toolbar_item_menu;

// A menu that chooses whether the attendees have one of the rights of Security.
class RightMenuModel : public MenuModelOf<Contract> {
 protected:
  using MenuModelOf::MenuModelOf;

  // The two rows work as a pair: the one whose value equals the current right is checked, so
  // exactly one is. With the right withheld, the row of `without_id` is checked and choosing the
  // other sets true.
  void AddRight(bool Security::* right, std::string_view title_id, std::string_view without_id) {
    AddTitle(title_id, kTitleWithIcon);
    for (const bool granted : {true, false}) {
      AddRow(Text(granted ? "IDS_DEMO_TOOLBAR_EVERYONE" : without_id),
             (*meeting_.security).*right == granted,
             [this, right, granted] { meeting_.security.Set(right, granted); });
    }
  }
};

class ShareMenuModel : public RightMenuModel {
 public:
  ShareMenuModel() : RightMenuModel(Property::kShareRows, Action::kChoose) {
    const bool manages = meeting_.roster.me().can_manage();
    if (manages) {
      AddRight(&Security::attendees_may_share, "IDS_DEMO_TOOLBAR_WHO_SHARES",
               "IDS_DEMO_TOOLBAR_HOSTS");
    }
    if (!meeting_.i_am_sharing()) return;
    // Without the rows of the right above, there is nothing to separate.
    if (manages) AddSeparator();
    // The callback reads the setting again, so it flips the value as it is at the time of the
    // choice.
    AddRow(Text("IDS_DEMO_TOOLBAR_SHARE_SOUND"), meeting_.share->with_sound,
           [this] { meeting_.share.Set(&ScreenShare::with_sound, !meeting_.share->with_sound); });
  }
};

class CooperationMenuModel : public RightMenuModel {
 public:
  CooperationMenuModel()
      : RightMenuModel(Property::kShareCooperationRows, Action::kChooseCooperation) {
    AddRight(&Security::attendees_may_annotate, "IDS_DEMO_TOOLBAR_WHO_ANNOTATES",
             "IDS_DEMO_TOOLBAR_ONLY_ME");
  }
};

class RecordMenuModel : public MenuModelOf<Contract> {
 public:
  // The property is a parameter so that the same rows can go out under another one, as
  // RecordButtonMenuModel has them do.
  explicit RecordMenuModel(Property rows = Property::kRecordRows)
      : MenuModelOf(rows, Action::kChoose) {
    // Any state but kOff leaves stopping as the only choice.
    if (meeting_.recording->state != Recording::State::kOff) {
      AddRow(Text("IDS_DEMO_TOOLBAR_RECORD_STOP"), /*checked=*/false, [this] {
        meeting_.recording.Set(&Recording::state, Recording::State::kOff);
      }).Set(kTextColor, "#FF635C");
      return;
    }
    AddTitle("IDS_DEMO_TOOLBAR_RECORD_TO", kTitleWithIcon);
    AddStart("IDS_DEMO_TOOLBAR_RECORD_LOCAL", /*in_cloud=*/false);
    if (meeting_.roster.me().can_manage()) {
      AddStart("IDS_DEMO_TOOLBAR_RECORD_CLOUD", /*in_cloud=*/true);
    }
  }

 private:
  void AddStart(std::string_view text_id, bool in_cloud) {
    Variant& row = AddRow(Text(text_id), /*checked=*/false, [this, in_cloud] {
      meeting_.recording.Set({.state = Recording::State::kRunning, .in_cloud = in_cloud});
    });
    // A manager always returns here, so only the local row can end up disabled: the cloud row is
    // added for managers alone.
    if (meeting_.roster.me().can_manage() || meeting_.security->attendees_may_record) return;
    row.Set(contract::toolbar_menu::kId, kConditionalRow)
        .Set(kEnabled, false)
        .Set(kDisabledTip, Text("IDS_DEMO_TOOLBAR_MAY_NOT_RECORD"));
  }
};

class RecordButtonMenuModel : public RecordMenuModel {
 public:
  RecordButtonMenuModel() : RecordMenuModel(Property::kRecordButtonRows) {}
};

const ModelRegistration<ShareMenuModel> kShareRegistration(kShareModelId);
const ModelRegistration<CooperationMenuModel> kCooperationRegistration(kShareCooperationModelId);
const ModelRegistration<RecordMenuModel> kRecordRegistration(kRecordModelId);
const ModelRegistration<RecordButtonMenuModel> kRecordButtonRegistration(kRecordButtonModelId);

}  // namespace
}  // namespace demo
