#pragma once

#include <cstdint>

#include "contract/model_id.h"

// The card of a scheduled meeting in the schedule window: its details, and the buttons to join,
// invite, modify, cancel and join by phone. The window shows it for a meeting opened from home's
// list or from a meeting.
namespace contract::schedule_complete {

inline constexpr ModelId kModelId{10};

enum class Action {
  kShow = 1,              // The window's show params, or the data of State::kUpdate with kRefresh.
                          // From the invite card: {kMeetingId}, after each Property::kLabels.
  kCancel = 2,            // Int64: the meeting's kMeetingId, bare.
  kJoin = 3,              // The meeting item, with kNickname set.
  kInvite = 5,            // None.
  kModify = 6,            // None. The window has shown the form with the item already.
  kReviewDocuments = 10,  // None.
  kPayTips = 11,          // {kFrom: 1}: the button of the pay tips.
  kPayTipsHovered = 12,   // None: the pointer entered the pay tips' icon.
  kEditInvitees = 13,     // {kUserType}: the edit button of the Lattix invitees or hosts.
  kMeetingItem = 15,      // The show params' kMeetingItem, before kShow.
  kCodeCopied = 17,       // None: the card mode's copy button.
  kOccurrences = 16,      // None: the count of a recurring meeting's dates.
  kJoinByPhone = 18,      // None.
  kDescriptionHovered = 19,  // None: the pointer entered the card mode's description.
  kLiveLink = 21,            // None.
  kAddToCalendar = 23,       // {kOperateFrom: 1 from the invite card, 2 from this card}.
  kAppointmentMade = 24,     // None: the calendar program has the appointment.
  kCalendarChosen = 25,      // {kCalendarType}: the calendar dialog was confirmed.
};

enum class Property {
  kInviteesShown = 190117,        // Bool. Also folds both full lists.
  kLocationShown = 190118,        // Bool.
  kDocumentsShown = 190119,       // Bool.
  kDialInShown = 190120,          // Bool.
  kMeetingType = 190121,          // {kIsInternal, kTitle, kDescription}.
  kOpenDocuments = 190126,        // {contract::documents::kListUrl, ...}: the documents page.
  kLiveShown = 190127,            // {kShowLiveUrl}.
  kDocumentsText = 190128,        // String: the documents button; kept in the item as kDocText.
  kLabels = 190130,               // {kLabel... below}: the titles of the rows.
  kPayTips = 190131,              // {kVisibility, kDesc, kChangePlanText, kDescMore}.
  kMemberLimit = 190132,          // {kVisibility, kMemberLimitDesc, kCapacityCardDesc}.
  kPasswordShown = 190133,        // Bool.
  kPhonePasswordShown = 190134,   // Bool.
  kInviteesText = 190135,         // String: the short list of invitees.
  kLattixInviteesShown = 190136,  // Bool: the avatars of the invitees picked in Lattix.
  kLattixInviteesMore = 190137,   // String: what stands for the fifth invitee and later.
  kLattixInvitees = 190138,       // {kInviteListArray}: their avatar data.
  kVote = 190141,                 // {kShowVoteEntry, kVoteMessage, kVoteLimitFreeIcon,
                                  // kLimitFreeTips, kLimitFreeTipsColor}.
  kHostsShown = 190145,           // Bool.
  kHostsText = 190146,            // String: the short list of hosts.
  kLattixHostsShown = 190147,     // Bool: the same of the hosts.
  kLattixHostsMore = 190148,      // String.
  kLattixHosts = 190149,          // {kAppointedHostList}.
  kShareToCalendar =
      190150,  // {kCalendarType, kShareToCalendar, kShareToEmail} or {kCalendarType, kIcsFilePath}.
  kCalendarLoading = 190151,      // Bool: the calendar dialog waits.
  kShowCalendarDialog = 190152,   // The dialog's description (contract/alerts.h).
  kCloseCalendarDialog = 190153,  // Any.
  kCalendarDialogData = 190154,   // The user's earlier choice, for the next dialog.
};

enum class State {
  kUpdate = 2,  // {kAction: Answer, kMeetingItem, kSchemeUrl, kJoinFrom}.
  kError = 3,   // {kAction: Answer, kErrorMessage}.
  kClose = 4,   // None: the window closes the schedule page.
};

// What kAction names in State::kUpdate and State::kError.
enum class Answer {
  kDetails = 1,  // kMeetingItem is shown, as with any other number.
  kRefresh = 4,  // Sent back as Action::kShow.
  kCancelled = 2,
  kJoin = 3,
  kInvite = 5,
  kJoinByPhone = 18,
  // Any other: the card shows kMeetingItem and closes the dial-in numbers.
};

struct Contract {
  using Action = schedule_complete::Action;
  using Property = schedule_complete::Property;
  using State = schedule_complete::State;
};

// Action::kEditInvitees: 1 hosts, 2 invitees, as contract::schedule_search::UserType.
inline constexpr char kUserType[] = "user_type";
// Property::kLattixInvitees and kLattixHosts.
inline constexpr char kInviteListArray[] = "invite_list_array";
inline constexpr char kAppointedHostList[] = "appointed_host_list";

// The show params.
inline constexpr char kFromWhere[] = "from_where";
inline constexpr char kFromHomeList[] = "home_list";
inline constexpr char kFromMeeting[] = "inmeeting";

// State data.
inline constexpr char kAction[] = "action";
inline constexpr char kMeetingItem[] = "meeting_item";
inline constexpr char kSchemeUrl[] = "scheme_url";
inline constexpr char kJoinFrom[] = "join_from";  // Int64, handed on to the meeting.
inline constexpr char kErrorMessage[] = "error_msg";

// The meeting item. Texts are the model's, formatted.
inline constexpr char kCardViewMode[] = "card_view_mode";
inline constexpr char kSubject[] = "subject";
inline constexpr char kDuration[] = "duration";
inline constexpr char kStartTime[] = "formatted_start_time";
inline constexpr char kEndTime[] = "formatted_end_time";
inline constexpr char kStartDate[] = "formatted_start_date";
inline constexpr char kEndDate[] = "formatted_end_date";
// The zone that the times are in, as "(UTC+11:00) Sydney"; empty: the computer's, unnamed.
inline constexpr char kTimeZoneText[] = "time_zone_text";
inline constexpr char kFormattedCode[] = "formatted_meeting_code";
inline constexpr char kStateText[] = "state_text";
inline constexpr char kStateTextColor[] = "state_text_color";  // "#RRGGBB".
inline constexpr char kShowPeriodInfo[] = "should_show_period_info";
inline constexpr char kRecurringRuleText[] = "recurring_rule_text";
inline constexpr char kPeriodDetailText[] = "period_meeting_detail_text";
inline constexpr char kPstnNumbers[] = "meeting_pstn_numbers";  // [{kPhoneNumberDisplay}].
inline constexpr char kPhoneNumberDisplay[] = "phone_number_display";
inline constexpr char kLocation[] = "location";
inline constexpr char kPassword[] = "password";                   // Never logged.
inline constexpr char kPstnPassword[] = "meeting_pstn_password";  // Never logged.
inline constexpr char kTextNone[] = "meeting_text_none";          // Shown for no phone password.
inline constexpr char kInviteListText[] = "invite_list_text";
inline constexpr char kHostListText[] = "appointed_host_list_text";
inline constexpr char kLiveEnable[] = "meeting_live_enable";  // Any: kLiveWatch is set.
inline constexpr char kLiveWatch[] = "meeting_live_watch";
inline constexpr char kSiEnable[] = "si_enable";
inline constexpr char kSiLimitFreeIcon[] = "is_si_show_limit_free_icon";
inline constexpr char kLimitFreeTips[] = "limit_free_tips";
inline constexpr char kLimitFreeTipsColor[] = "limit_free_tips_color";
inline constexpr char kSiMemberList[] =
    "si_member_list";  // [{kPhoneArea, kPhoneNo, kLanguageList}].
inline constexpr char kPhoneArea[] = "phone_area";
inline constexpr char kPhoneNo[] = "phone_no";
inline constexpr char kLanguageList[] = "language_list";  // [{kName}], from and into.
inline constexpr char kName[] = "name";
inline constexpr char kIsCreator[] = "is_creator";  // The interpreters may be unfolded.
inline constexpr char kSiExpandTitle[] = "si_member_list_expand_title";
inline constexpr char kSiCollapseTitle[] = "si_member_list_collapse_title";
inline constexpr char kMeetingId[] = "meeting_id";  // Int64.
// In card mode.
inline constexpr char kPrivateDescription[] = "text_private_meeting_desc";
inline constexpr char kPrivateDescriptionTips[] = "text_private_meeting_desc_tooltips";
inline constexpr char kNickname[] = "nickname";  // Set by the card when joining.
inline constexpr char kDocText[] = "doc_text";   // Set by the card from kDocumentsText.
// The buttons.
inline constexpr char kModifyHidden[] = "modify_button_hidden";
inline constexpr char kModifyText[] = "modify_button_text";
inline constexpr char kCancelHidden[] = "cancel_button_hidden";
inline constexpr char kCancelText[] = "cancel_button_text";
inline constexpr char kJoinEnabled[] = "join_and_invite_button_enabled";
inline constexpr char kJoinText[] = "join_button_text";
inline constexpr char kInviteHidden[] = "invite_button_hidden";
inline constexpr char kInviteText[] = "invite_button_text";
inline constexpr char kJoinByPhoneHidden[] = "join_from_pstn_hidden";
inline constexpr char kJoinByPhoneText[] = "join_from_pstn_button_text";
inline constexpr char kMoreText[] = "more_operate_button_text";
// The buttons of card mode; modify takes kModifyText.
inline constexpr char kAddToCalendarText[] = "circular_add_to_calendar_button_text";
inline constexpr char kAddToCalendarHidden[] = "circular_add_to_calendar_button_hidden";
inline constexpr char kCardModifyHidden[] = "circular_modify_button_hidden";
inline constexpr char kCardCancelText[] = "circular_cancel_button_text";
inline constexpr char kCardCancelHidden[] = "circular_cancel_button_hidden";
inline constexpr char kCardDeleteText[] = "circular_delete_button_text";
inline constexpr char kCardDeleteHidden[] = "circular_delete_button_hidden";

// kMeetingType.
inline constexpr char kIsInternal[] = "is_internal_meeting";
inline constexpr char kTitle[] = "title";
inline constexpr char kDescription[] = "tips_description";
// kLiveShown.
inline constexpr char kShowLiveUrl[] = "should_show_live_url";
// kPayTips and kMemberLimit.
inline constexpr char kVisibility[] = "visibility";
inline constexpr char kDesc[] = "desc";
inline constexpr char kChangePlanText[] = "btn_text_change_plan";
inline constexpr char kDescMore[] = "desc_more";
inline constexpr char kMemberLimitDesc[] = "member_limit_desc";
inline constexpr char kCapacityCardDesc[] = "capacity_card_desc";
// kVote.
inline constexpr char kShowVoteEntry[] = "show_vote_entry";
inline constexpr char kVoteMessage[] = "vote_msg";
inline constexpr char kVoteLimitFreeIcon[] = "is_show_limit_free_icon";
// Action::kPayTips.
inline constexpr char kFrom[] = "from";

// Action::kAddToCalendar and Property::kShareToCalendar.
inline constexpr char kOperateFrom[] = "operate_from";
inline constexpr char kCalendarType[] = "calendar_type";         // CalendarType.
inline constexpr char kShareToCalendar[] = "share_to_calendar";  // The calendar entry below.
inline constexpr char kShareToEmail[] = "share_to_email";        // kToRecipients, kMessage.
// With CalendarType::kOther in place of the two above: the meeting's calendar file (UTF-8 path),
// which the card hands to the system's calendar program.
inline constexpr char kIcsFilePath[] = "ics_file_path";
// The calendar entry, which the card completes with kToRecipients and kMessage of kShareToEmail
// before the schedule window exports it. It also has kSubject.
inline constexpr char kEntryUrl[] = "url";                // String: the appointment's location.
inline constexpr char kEntryBegin[] = "begin_time";       // Uint64: seconds since 1970 UTC.
inline constexpr char kEntryEnd[] = "end_time";           // Uint64: seconds since 1970 UTC.
inline constexpr char kToRecipients[] = "to_recipients";  // Array of addresses.
inline constexpr char kMessage[] = "message";             // String: the appointment's body.
enum class CalendarType : uint32_t { kOutlook = 370191, kOther = 370193 };
enum class OperateFrom { kInviteCard = 1, kCompletionCard = 2 };

// The invite card's kLabels.
inline constexpr char kPrivateHead[] = "private_head";  // {kSendInviteText, kFillInText}.
inline constexpr char kSendInviteText[] = "send_invite_text";
inline constexpr char kFillInText[] = "fill_in_text";
inline constexpr char kTitleText[] = "text_title";
inline constexpr char kPrivateMeetingTitle[] = "text_private_meeting_title";
inline constexpr char kAddToCalendarLabel[] = "text_add_to_calendar";
// The invite card's page params.
inline constexpr char kMeetingCode[] = "meeting_code";

// kLabels.
inline constexpr char kLabelCode[] = "text_meeting_code";
inline constexpr char kLabelPassword[] = "text_meeting_pw";
inline constexpr char kLabelPstnPassword[] = "text_meeting_pstn_pw";
inline constexpr char kLabelPstn[] = "text_meeting_pstn";
inline constexpr char kLabelLocation[] = "text_meeting_location";
inline constexpr char kLabelLive[] = "text_meeting_live_title";
inline constexpr char kLabelMembers[] = "text_meeting_member";
inline constexpr char kLabelHosts[] = "text_appointed_host";
inline constexpr char kLabelJoin[] = "text_join_meeting";
inline constexpr char kLabelDocuments[] = "text_meeting_docs";
inline constexpr char kLabelMemberLimit[] = "text_meeting_member_limit";
inline constexpr char kLabelUpgrade[] = "text_meeting_member_limit_upgrade";
inline constexpr char kLabelVote[] = "vote_label";
inline constexpr char kLabelFold[] = "text_fold_members";
inline constexpr char kLabelUnfold[] = "text_expand_members";

}  // namespace contract::schedule_complete
