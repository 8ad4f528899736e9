/*
 * Shows one past meeting as a list of rows and carries out what is clicked in them. The shown
 * action gives the meeting's id, and PublishDetail looks it up and publishes its subject, rows and
 * state, again whenever the history changes. Each row carries a RowAction, which comes back with
 * the click and is what Run switches on. Member rows belong to a second model, which hands a name
 * to the first through the copy signal of MeetingDetailRequests. Both ways of copying end in Copy.
 */
#include <charconv>
#include <string>

#include "contract/chat_record.h"
#include "contract/documents.h"
#include "contract/home.h"
#include "contract/meeting_detail.h"
#include "contract/pages.h"
#include "contract/vote_list.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/documents/meeting_documents.h"
#include "demo/history/history_rows.h"
#include "demo/history/meeting_detail_requests.h"
#include "demo/history/past_meetings.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::meeting_detail;
namespace sub = contract::meeting_detail_sub;

constexpr char kAccentColor[] = "#006FFF";
constexpr char kTextColor[] = "#323650";

// What a row or an action entry stands for, under kAction.
enum class RowAction {
  kNone = 0,
  kCopyValue = 1,
  kCopyMembers = 2,
  kOpenDocuments = 3,
  kCopyDocumentsLink = 4,
  kOpenVotes = 5,
  kOpenChatRecord = 6,
};

// A sub row's operations, under sub::kActionType.
enum class SubOperation { kCopyName = 1 };

// A click copies the value just as it is shown, so a meeting code is copied with its grouping. A
// green value is a status and is not copied.
Variant KeyValueRow(std::string_view key, std::string value, bool green = false) {
  return Variant::Object({{kCellType, CellType::kKeyValue},
                          {kTitle, Text(key)},
                          {kContent, std::move(value)},
                          {kId, green ? kGreenValue : 0},
                          {kTitleAlign, static_cast<uint32_t>(TitleAlign::kLeft)},
                          {kAction, green ? RowAction::kNone : RowAction::kCopyValue}});
}

// What a row says when it has nothing: plain text, copied by no click.
Variant NoneRow(std::string_view key) {
  return Variant::Object({{kCellType, CellType::kKeyValue},
                          {kTitle, Text(key)},
                          {kContent, Text("IDS_DEMO_DETAIL_NONE")},
                          {kId, kPlainValue},
                          {kTitleAlign, static_cast<uint32_t>(TitleAlign::kLeft)},
                          {kAction, RowAction::kNone}});
}

// Here kContent is the button's label and the value is in kDesc. The action must therefore not be
// kCopyValue, for which Run would copy the label.
Variant ButtonRow(std::string_view key, std::string value, std::string_view button,
                  RowAction action) {
  return Variant::Object({{kCellType, CellType::kButton},
                          {kTitle, Text(key)},
                          {kDesc, std::move(value)},
                          {kContent, Text(button)},
                          {kColor, kAccentColor},
                          {kEnable, true},
                          {kAction, action}});
}

Variant Split() { return Variant::Object({{kCellType, CellType::kSplit}}); }

Variant MemberRow(const PastMeeting& meeting, const std::string& name) {
  const bool guest = meeting.guests.contains(name);
  // People are matched by name. The creator is called host even if also listed as a guest, but the
  // guest icon and tip depend on the guest list alone.
  const char* role = name == meeting.creator ? "IDS_DEMO_DETAIL_ROLE_HOST"
                     : guest                 ? "IDS_DEMO_DETAIL_ROLE_GUEST"
                                             : "IDS_DEMO_DETAIL_ROLE_MEMBER";
  return Variant::Object({{kCellType, CellType::kSubRow},
                          {kTitle, name},
                          {kDesc, Text(role)},
                          {sub::kShowIcon, guest},
                          {sub::kWarningTip, guest ? Text("IDS_DEMO_DETAIL_GUEST_TIP") : ""},
                          {sub::kContent, Text("IDS_DEMO_DETAIL_COPY")},
                          {sub::kColor, kAccentColor},
                          {sub::kEnable, true},
                          {sub::kActionType, SubOperation::kCopyName}});
}

std::string DocumentNames(const PastMeeting& meeting) {
  std::string names;
  for (const std::string& id : meeting.documents) {
    const MeetingDocuments::Document* document = World::Get<MeetingDocuments>().Find(id);
    // A document that can no longer be found is left out, and takes no separator with it.
    if (!document) continue;
    if (!names.empty()) names += Text("IDS_DEMO_DETAIL_LIST_SEPARATOR");
    names += Text(document->name);
  }
  return names;
}

Variant DocumentsRow(const PastMeeting& meeting) {
  if (meeting.documents.empty()) {
    return NoneRow("IDS_DEMO_DETAIL_DOCUMENTS");
  }
  // Each button has its own action. The one for more has kNone, so Run does nothing for it; the
  // entries behind it are in kMoreActionItems.
  const auto button = [](std::string_view text, RowAction action) {
    return Variant::Object(
        {{kText, Text(text)}, {kColor, kAccentColor}, {kEnabled, true}, {kAction, action}});
  };
  return Variant::Object(
      {{kCellType, CellType::kActions},
       {kTitle, Text("IDS_DEMO_DETAIL_DOCUMENTS")},
       {kDesc, DocumentNames(meeting)},
       {kActionItems, Variant::Array({button("IDS_DEMO_DETAIL_OPEN", RowAction::kOpenDocuments),
                                      button("IDS_DEMO_DETAIL_MORE", RowAction::kNone)})},
       {kHasMoreActions, true},
       {kMoreActionItems,
        Variant::Array({Variant::Object({{kText, Text("IDS_DEMO_DETAIL_COPY_LINK")},
                                         {kColor, kTextColor},
                                         {kAction, RowAction::kCopyDocumentsLink}})})}});
}

Variant VotesRow(const PastMeeting& meeting) {
  if (meeting.votes.empty()) return NoneRow("IDS_DEMO_DETAIL_VOTES");
  // Only the first vote is named, however many there were; the button opens the page for votes.
  return ButtonRow("IDS_DEMO_DETAIL_VOTES", Text(meeting.votes.front()), "IDS_DEMO_DETAIL_VIEW",
                   RowAction::kOpenVotes);
}

// The detail of one past meeting, which "show" names by its id.
class MeetingDetailModel : public ModelOf<Contract> {
 public:
  MeetingDetailModel() {
    OnDo(Action::kShown, [this](const Variant& params) {
      const std::string id = params.GetStr(kMeetingId);
      // from_chars leaves its target alone when it fails, so without this reset an unreadable or
      // too large id would keep showing the previous meeting.
      shown_id_ = 0;
      std::from_chars(id.data(), id.data() + id.size(), shown_id_);
      PublishDetail();
    });
    OnDo(Action::kOpenRow, &MeetingDetailModel::Run);
    OnDo(Action::kRowAction, &MeetingDetailModel::Run);
    OnDo(Action::kJoinOrEnd, &MeetingDetailModel::Join);
    Publish(Property::kViewTitle, Variant::Object({{kViewTitle, Text("IDS_DEMO_DETAIL_TITLE")}}));
    Watch(history_.changed, &MeetingDetailModel::PublishDetail);
    Watch(World::Get<MeetingDetailRequests>().copy, &MeetingDetailModel::Copy);
  }

 private:
  // Looked up anew at each use instead of keeping a pointer, because the meeting may be deleted
  // from the history while its detail is open.
  const PastMeeting* meeting() const { return history_.FindById(shown_id_); }

  // The room of a meeting that runs still is in the directory, and its host has not ended it. The
  // room of a recurring meeting serves each of its dates, so one of them runs only while its own
  // date is under way.
  bool IsRunning(const PastMeeting& meeting) const {
    // A meeting marked as ended stays so, even if its code is found in the directory.
    if (meeting.ended || !World::Get<MeetingDirectory>().Find(meeting.code)) return false;
    if (!meeting.recurring) return true;
    const std::time_t now = std::time(nullptr);
    const Appointment* date = World::Get<Calendar>().Next(meeting.code, now);
    // Next may give a date still to come, hence the check against now. The other two ask whether
    // the stay overlaps that date. At 10:30, with a date from 10:00 to 11:00, a stay from 10:05 to
    // 10:20 counts as running, while yesterday's ends before 10:00 and does not.
    return date && date->begin <= now && date->begin <= meeting.end && meeting.begin < date->end;
  }

  void PublishDetail() {
    const PastMeeting* shown = meeting();
    // Reached when the id is unknown, and also when the history changes and the meeting is no
    // longer in it. Subject and rows are emptied so that nothing of it stays on the page.
    if (!shown) {
      Publish(Property::kSubject, std::string());
      Publish(Property::kRows, Variant::Array());
      return Publish(Property::kMeetingState,
                     Variant::Object({{kMeetingStateKey, MeetingState::kCancelled},
                                      {kAllText, Text("IDS_DEMO_DETAIL_GONE")}}));
    }
    // Worked out once, so that the state row and the join button agree.
    const bool running = IsRunning(*shown);
    Publish(Property::kSubject, shown->subject);
    Publish(Property::kRows, RowsOf(*shown, running));
    Publish(Property::kMeetingState,
            Variant::Object(
                {{kMeetingStateKey, running ? MeetingState::kRunning : MeetingState::kEnded},
                 {kAllText, Text(running ? "IDS_DEMO_DETAIL_JOIN" : "IDS_DEMO_DETAIL_ENDED")},
                 {kEnable, running}}));
  }

  Variant RowsOf(const PastMeeting& meeting, bool running) const {
    const std::time_t now = std::time(nullptr);
    // The date is that of the beginning. A meeting that runs past midnight reads like 23:30–00:15
    // under its first day.
    const std::string time =
        DateText(LocalDay(meeting.begin), now) + "  " + ClockRange(meeting.begin, meeting.end);
    Variant rows = Variant::Array({KeyValueRow("IDS_DEMO_DETAIL_TIME", time),
                                   KeyValueRow("IDS_DEMO_DETAIL_CODE", FormattedCode(meeting.code)),
                                   KeyValueRow("IDS_DEMO_DETAIL_INITIATOR", meeting.creator)});
    if (meeting.recurring)
      rows.Append(KeyValueRow("IDS_DEMO_DETAIL_TYPE", Text("IDS_DEMO_ROW_RECURRING")));
    if (running)
      rows.Append(KeyValueRow("IDS_DEMO_DETAIL_STATE", Text("IDS_DEMO_DETAIL_RUNNING"), true));
    rows.Append(Split());
    rows.Append(ButtonRow("IDS_DEMO_DETAIL_MEMBERS",
                          CountText(static_cast<int>(meeting.members.size()),
                                    "IDS_DEMO_DETAIL_ONE_MEMBER", "IDS_DEMO_DETAIL_MEMBER_COUNT"),
                          "IDS_DEMO_DETAIL_COPY_ALL", RowAction::kCopyMembers));
    for (const std::string& name : meeting.members) rows.Append(MemberRow(meeting, name));
    rows.Append(Split());
    rows.Append(DocumentsRow(meeting));
    rows.Append(VotesRow(meeting));
    rows.Append(ButtonRow("IDS_DEMO_DETAIL_CHAT", Text("IDS_DEMO_DETAIL_CHAT_SAVED"),
                          "IDS_DEMO_DETAIL_VIEW", RowAction::kOpenChatRecord));
    return rows;
  }

  // Serves both a click on a row and one on an action entry, as both carry kAction. Whatever needs
  // the meeting itself takes it from the history, not from the row.
  void Run(const Variant& chosen) {
    const PastMeeting* shown = meeting();
    if (!shown) return;
    switch (chosen.GetEnum<RowAction>(kAction)) {
      case RowAction::kNone:
        return;
      case RowAction::kCopyValue:
        // The text comes from the clicked row, so nothing is looked up or formatted again.
        return Copy(chosen.GetStr(kContent));
      case RowAction::kCopyMembers: {
        std::string names;
        for (const std::string& name : shown->members) {
          // The separator goes before every name but the first, so one name is copied bare.
          if (!names.empty()) names += Text("IDS_DEMO_DETAIL_LIST_SEPARATOR");
          names += name;
        }
        return Copy(names);
      }
      case RowAction::kOpenDocuments:
        return SendCommand(
            Property::kDocuments,
            Variant::Object({{contract::documents::kListUrl, WebSite::kDocumentsUrl}}));
      case RowAction::kCopyDocumentsLink:
        return Copy(WebSite::kDocumentsUrl);
      case RowAction::kOpenVotes:
        return OpenPage(contract::page::kVoteList,
                        Variant::Object({{contract::vote_list::kVoteUrl, WebSite::kVotesUrl}}));
      case RowAction::kOpenChatRecord:
        // The id travels as decimal text, the form in which the chat record's page parses it.
        return OpenPage(
            contract::page::kChatRecord,
            Variant::Object({{contract::chat_record::kMeetingId, std::to_string(shown->id)}}));
    }
  }

  void Copy(const std::string& text) {
    // Without a text there is neither a copy nor a toast claiming one.
    if (text.empty()) return;
    SendCommand(Property::kCopyText, text);
    Toast(Text("IDS_DEMO_DETAIL_COPIED"));
  }

  void Join() {
    const PastMeeting* shown = meeting();
    // The button shows the state as of the last PublishDetail, which no clock repeats. A recurring
    // meeting's date may have passed since then, so the state is checked again.
    if (!shown || !IsRunning(*shown)) return;
    // IsRunning has just found this code in the directory, which is why the room is used without a
    // check of its own.
    const auto room = World::Get<MeetingDirectory>().Find(shown->code);
    SendCommand(Property::kEnterMeeting,
                Variant::Object({{contract::home::kMeetingItem, room->ToMeetingItem()},
                                 {contract::home::kNickname, World::Get<Account>().nickname()}}));
  }

  PastMeetings& history_ = World::Get<PastMeetings>();
  uint64_t shown_id_ = 0;
};

const ModelRegistration<MeetingDetailModel> kRegistration(kModelId);

// A sub row of the detail: its operation goes to the detail window's model.
class MeetingDetailSubModel : public ModelOf<sub::Contract> {
 public:
  MeetingDetailSubModel() {
    OnDo(sub::Action::kOperation, [](const Variant& row) {
      // The operation arrives under kOperateId, though the row was given it under
      // sub::kActionType.
      if (row.GetEnum<SubOperation>(kOperateId) != SubOperation::kCopyName) return;
      // The title of a member row is the bare name, without the role.
      World::Get<MeetingDetailRequests>().copy.Emit(row.GetStr(kTitle));
    });
  }
};

const ModelRegistration<MeetingDetailSubModel> kSubRegistration(sub::kModelId);

}  // namespace
}  // namespace demo
