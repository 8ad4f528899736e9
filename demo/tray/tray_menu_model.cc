/*
 * Publishes the rows of the tray icon's menu and carries out the one that the user picks. The
 * account and the meeting's phase decide which rows there are, and a change of either builds the
 * whole list anew. A row carries a number that comes back with the chosen action to Choose, so the
 * list and the switch have to agree on the ids.
 */
#include "contract/home_navigation.h"
#include "contract/tray.h"
#include "demo/account/account.h"
#include "demo/application/client.h"
#include "demo/core/model.h"
#include "demo/home/quick_meeting_options.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::tray_menu;

// Rows without an icon of their own.
constexpr uint32_t kOpenClient = 6;
// Both numbers share one range with EntryId, since Choose switches over the two sets together. A
// number equal to an id that is handled there would be a duplicate case and not compile.
constexpr uint32_t kCheckForUpdates = 7;

Variant Item(uint32_t id, const std::string& text) {
  return Variant::Object(
      {{Entry::kId, id}, {Entry::kKind, EntryKind::kItem}, {Entry::kText, text}});
}

Variant Item(EntryId id, std::string_view text) {
  return Item(static_cast<uint32_t>(id), Text(text));
}

Variant Separator() { return Variant::Object({{Entry::kKind, EntryKind::kSeparator}}); }

// What the client can do from the tray: meetings first, then the client itself.
class TrayMenuModel : public ModelOf<Contract> {
 public:
  TrayMenuModel() {
    On(Action::kChosen, [this](const Variant& id) { Choose(id.AsUint32()); });
    // The page reads its position only when it is made.
    On(Action::kClosed, [this] { ClosePage(contract::page::kTrayMenu); });
    Follow(account_.changed, &TrayMenuModel::PublishEntries);
    Watch(meeting_.phase_changed, &TrayMenuModel::PublishEntries);
  }

 private:
  void PublishEntries() {
    Variant entries = Variant::Array();
    if (meeting_.phase() != Meeting::Phase::kIdle) {
      entries.Append(Item(EntryId::kEndMeeting, "IDS_DEMO_TRAY_LEAVE_MEETING"));
    } else {
      entries.Append(Item(EntryId::kJoin, "IDS_DEMO_TRAY_JOIN"));
      // Joining works without an account, while these two rows are offered only to a user who is
      // signed in.
      if (account_.signed_in()) {
        entries.Append(Item(EntryId::kQuickMeeting, "IDS_DEMO_TRAY_QUICK_MEETING"));
        entries.Append(Item(EntryId::kSchedule, "IDS_DEMO_TRAY_SCHEDULE"));
      }
    }
    entries.Append(Separator());
    entries.Append(
        Item(kOpenClient, Text("IDS_DEMO_TRAY_OPEN", {Text("IDS_LOADING_WINDOW_TITLE")})));
    entries.Append(Item(kCheckForUpdates, Text("IDS_DEMO_TRAY_CHECK_UPDATES")));
    entries.Append(Separator());
    entries.Append(Item(EntryId::kQuit, "IDS_DEMO_TRAY_QUIT"));
    Publish(Property::kEntries, std::move(entries));
  }

  // An id without a case does nothing, so a new row needs its case here as well as its entry in
  // PublishEntries.
  void Choose(uint32_t id) {
    switch (id) {
      case static_cast<uint32_t>(EntryId::kJoin):
        return OpenPage(contract::page::kJoin);
      case static_cast<uint32_t>(EntryId::kQuickMeeting):
        return StartQuickMeeting();
      case static_cast<uint32_t>(EntryId::kSchedule):
        return OpenPage(contract::page::kSchedule);
      case static_cast<uint32_t>(EntryId::kEndMeeting):
        client_.Raise();
        return meeting_.RequestLeave();
      case static_cast<uint32_t>(EntryId::kQuit):
        return client_.Quit();
      case kOpenClient:
        return client_.Raise();
      case kCheckForUpdates:
        return SendCommand(Property::kCheckUpdate, true);
    }
  }

  void StartQuickMeeting() {
    // PublishEntries offers this row only while no meeting runs, but a menu that is already open
    // may be older than the meeting. Checking again keeps a second one from being started.
    if (meeting_.phase() != Meeting::Phase::kIdle) return;
    Variant item = World::Get<QuickMeetingOptions>().MakeMeetingItem();
    // The nickname is read at the click, so the meeting gets the one that the account has now.
    item.Set(contract::home_navigation::kNickname, account_.nickname());
    item.Set(contract::param::kFromWhere, contract::page::kMain);
    OpenPage(contract::page::kInMeeting, std::move(item));
  }

  Account& account_ = World::Get<Account>();
  Client& client_ = World::Get<Client>();
  Meeting& meeting_ = World::Get<Meeting>();
};

const ModelRegistration<TrayMenuModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
