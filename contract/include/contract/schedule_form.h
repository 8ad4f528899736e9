#pragma once

#include <cstdint>

#include "contract/model_id.h"

// The schedule form: a new meeting, or a change of one that exists. The form lies in the schedule
// window (page::kSchedule) beside the completion card; the window shows it with the controller's
// params. Every text of the form comes from the model.
//
// The form is made of sections, each of which owns the blocks below that bear its name; a section
// adds only inside its own blocks.
namespace contract::schedule_form {

inline constexpr ModelId kModelId{9};

enum class Action {
  // ---- The form
  kSchedule = 1,             // The request (the keys below): a new meeting.
  kModify = 2,               // The request with the identity of the meeting that is changed.
  kMeetingTimes = 5,         // {kBeginTime, kEndTime}: the times of the meeting being modified.
  kOpenMeeting = 13,         // The show params, or {kMeetingItem: params} when they have kSubject.
  kUpdateDocList = 14,       // What the documents page sent, as it is.
  kCalendarApp = 21,         // String "Outlook", or the value of Property::kCalendarRequest.
  kPickMembers = 23,         // {kUserType: 1, kInviteList} from the host box, or the boxes' own.
  kCalendarShared = 24,      // {kShareTarget: 0}: the calendar program has the appointment.
  kFaceRecognition = 32,     // None.
  kInviteList = 34,          // The show params that carry kInviteListArray.
  kVote = 40,                // None.
  kActivated = 41,           // {} at the end of every activation; the meeting after a prefill.
  kModifyScene = 42,         // The show params, when they carry kModifyScene and come from a card.
  kSimTipEntered = 56,       // None: the pointer entered the interpretation tip.
  kSimTipLeft = 57,          // None.
  kCapacityCardChange = 59,  // None.
  kCapacityCard = 60,        // What the capacity card picker chose.
  kCapacityCardCancel = 61,  // None.
  kMemberCountLearnMore = 62,  // String: the argument that Property::kMemberCountLearnMore gave.

  // ---- Options (owned by the options section)
  kDocumentSetting = 12,    // {kClickByIcon, kUploadPermission, kHasPassword}: the documents page.
  kClosePayTips = 19,       // Bool: the pay tips bar closed with "no more tips" checked.
  kPayTipsLink = 20,        // {kFrom: 1}: the link of the pay tips.
  kSubjectCleared = 26,     // None.
  kWaitingRoomSwitch = 29,  // {kSwitchId: 0, kChecked}.
  kWatermarkSettings = 54,  // {kWatermark, kWatermarkType, kFromWhere}: the watermark page.
  kWatermarkSwitch = 55,    // Bool.
  kInternalMeetingSwitch = 58,  // Bool.

  // ---- Interpretation (owned by the interpretation section)

  // ---- Time (owned by the time section)
  kBeginTimeTyped = 6,     // {kEntrance, kTimeStamp}: typed, stepped or a day picked.
  kEndTimeTyped = 7,       // The same for the end.
  kBeginTimesOpening = 8,  // None: publish Property::kBeginTimes now.
  kEndTimesOpening = 9,    // None: publish Property::kEndTimes now.
  kBeginTimeListed = 10,   // {kTimeRowText: "", kTimeRowTime}: chosen from the list.
  kEndTimeListed = 11,
  kTimeZoneChosen = 28,  // The zone's row, as the list has it; then publish kTimeZoneDates.

  // ---- Recurrence (owned by the recurrence section)
  kRecurrenceSwitched = 43,  // Bool: the switch is on.
  kRepeatRateChosen = 44,    // Uint32: the index of Property::kRecurrenceRateList's rule.
  kUntilRuleChosen = 45,     // Uint32: the index of Property::kRecurrenceRuleList's rule.
  kUntilDateChosen = 46,     // Uint64: the chosen last day, at 00:00 in the form's zone.
  kRepeatCount = 47,         // {kCountAction: 1 one more, 2 one less, 0 with kCountValue typed}.
  kRepeatRatesOpening = 48,  // None: publish Property::kRecurrenceRateList now.
  kUntilRulesShown = 49,     // None: after the switch, and after the end rules opened.

  // ---- Invitees (owned by the invitee section)
  kLattixPicked = 33,         // {kInviteList: [{kOpenUserId, kName}], kUserType}: Lattix's picks.
  kLattixPick = 35,           // None: a Lattix button, before Lattix is asked for a session.
  kLattixPickDone = 36,       // Int64: Lattix's status, 0, after kLattixPicked.
  kEditLattixList = 37,       // {kUserType}: the edit button of a Lattix strip.
  kLattixSessionFailed = 38,  // Int: why no session with Lattix was made.
  kLattixPickFailed = 39,     // Int64: the code of Lattix's error.
  kMemberBoxFocused = 50,     // {kUserType}: a box's edit took the keyboard, or the host picker.
};

enum class Property {
  // ---- The form
  kMeetingInfo = 370082,         // The meeting to modify, as kMeetingItem: fills the form.
  kCalendarShare = 370087,       // {kCalendarAppName, kShareToCalendar, kShareToEmail}.
  kUiData = 370075,              // The form's texts and the options' first values (keys below).
  kDocumentsText = 370088,       // String: the documents button.
  kScheduleButtonText = 370125,  // String.
  kMaxSubjectLength = 760009,    // Int64: the most that a subject may weigh.
  kVoteNew = 370108,             // Bool: the mark beside the vote entry.
  kCalendarAppName = 370070,     // String: the calendar program that the user chose last.
  kCalendarRequest = 370069,     // Any: Action::kCalendarApp's value for another calendar.
  kWatermarkTypeShown = 370140,  // Bool: the watermark type button.
  kHostSearchNew = 370137,       // Bool: the mark on the host box.

  // ---- The window (owned by the schedule window, which shares the form's model)
  kWindowTitle = 370098,  // String: the schedule window's title.

  // ---- Options (owned by the options section)
  kOpenDocuments = 370081,    // The documents page to open.
  kDocumentOptions = 370142,  // Interpretation and documents offered or not.
  kPrivateDocumentTitle = 370121,
  kCalendarChoiceShown = 370119,  // Bool.
  kLocationShown = 370068,        // Bool.
  kPayTips = 370090,
  kWatermarkShown = 370092,  // Bool.
  kDefaultSubject = 370074,  // String.
  kLoginOnlyShown = 370094,  // Bool.
  kLive = 370095,
  kLiveFaceRecognition = 370096,
  kPrivateDocuments = 370097,
  kMembership = 370099,  // The three-way choice of who may join.
  kVoteEntry = 370107,
  kPasswordPattern = 370109,  // The characters that a password may not have.
  kPasswordShown = 370120,    // Bool.
  kCapacityCardText = 370147,
  kCapacityCardPopup = 370145,
  kCapacityCardState = 370146,

  // ---- Interpretation (owned by the interpretation section)
  kInterpretation = 370102,  // The switch and its title.
  kInterpreters = 370103,    // The rows and their errors.
  kInterpretationTip = 370141,

  // ---- Time (owned by the time section)
  // The time record: per row kBeginTime or kEndTime (0: none), its limits (0: none), week day and
  // error. The rows show it after every time action and change of zone.
  kTimeLimits = 370089,
  // {kTimeZoneShow, kTimeList of zone rows, kTimeSelectIndex}. The first with kTimeZoneShow true
  // shows the zone row and chooses its zone. Later ones bring the offsets in force at the rows'
  // new dates, and come before the time record that follows a change of day.
  kTimeZoneShown = 370104,
  kBeginTimes = 370084,     // {kTimeList of {kTimeRowText, kTimeRowTime}, kTimeSelectIndex}.
  kEndTimes = 370085,       // The same for the end.
  kTimeZoneDates = 370105,  // The record's week days and limits, for the zone just chosen.

  // ---- Recurrence (owned by the recurrence section)
  kRecurrenceRules = 370112,       // {kRecurringRuleDesc, kUntilRuleDesc}: what the rules mean.
  kRecurrenceRuleText = 370113,    // {kSelectedRuleDesc}: the repeat rate in force.
  kRecurrenceEndPickers = 370115,  // {kShowDatePicker, kShowTimesPicker, kSelectedRuleDesc}.
  kRecurrenceRuleList = 370116,    // The end rules: {kRuleList of {kRuleTitle}, kSelectedRuleType}.
  kRecurrenceEndLimits = 370117,   // {kRecurrenceValue: the last day, kRuleLimitMinDate, ...Max}.
  kRecurrenceCount = 370118,       // {kRecurrenceValue, kAddButtonEnabled, kSubButtonEnabled,
                                   //  kShowsError, kErrorTips}: the number of meetings.
  kRecurrence = 370111,            // Bool: the meeting is, or may become, a series.
  kRecurrenceSwitch = 370110,      // Int: kept, unused.
  kRecurrenceFrame = 370122,       // Bool: the switch's row.
  kRecurrenceRateList = 370114,    // The repeat rates, as Property::kRecurrenceRuleList.

  // ---- Invitees (owned by the invitee section)
  kWorkplaceInvitees = 370128,
  kExternalInviteeFrame = 370134,
  kExternalHostFrame = 370135,
  kMemberCount = 370091,
  kInviteeFrame = 370132,
  kInvitees = 370136,
  kHostFrame = 370133,
  kExternalHostPanel = 370139,
  kMemberList = 370127,
  kMemberListChanged = 370126,
  kInviteListState = 370130,  // Visibility, count and over-limit state of the invitees.
  kHostListState = 370131,    // The same of the hosts.
  kMemberCountTips = 370143,
  kMemberCountLearnMore = 370144,
};

enum class State {
  kLoading = 1,  // A request runs: the form takes no input.
  kUpdated = 2,  // Done: the window shows the completion card.
  kFailed = 3,   // {kErrorMessage, kErrorField}: toasted; the form keeps what the user entered.
};

struct Contract {
  using Action = schedule_form::Action;
  using Property = schedule_form::Property;
  using State = schedule_form::State;
};

// ---- The form

// The show params, and the meeting item of a modification.
inline constexpr char kMeetingId[] = "meeting_id";  // Uint64.
inline constexpr char kMeetingItem[] = "meeting_item";
inline constexpr char kInviteListArray[] = "invite_list_array";
inline constexpr char kModifyScene[] = "modify_scene";
inline constexpr char kModifyFrom[] = "modify_from";  // Int: 3 from a card.
inline constexpr char kWatermarkType[] = "watermark_type";

// The request, in the order in which the form writes it.
inline constexpr char kBeginTime[] = "begin_time";  // Uint64, seconds since 1970.
inline constexpr char kEndTime[] = "end_time";
inline constexpr char kSubject[] = "subject";
inline constexpr char kLocation[] = "location";
inline constexpr char kPassword[] = "password";  // Never logged.
inline constexpr char kNeedPassword[] = "need_password";
inline constexpr char kHostUid[] = "host_uid";
inline constexpr char kHostAppId[] = "host_app_id";
inline constexpr char kCustomBuffer[] = "custom_buffer";
inline constexpr char kCreateType[] = "create_type";
inline constexpr char kInviteList[] = "invite_list";
inline constexpr char kAppointedHostList[] = "appointed_host_list";
inline constexpr char kWatermark[] = "watermark";
inline constexpr char kLiveEnable[] = "meeting_live_enable";
inline constexpr char kLoginUsersOnly[] = "login_users_only";  // 0 all, 1 signed in, 2 enterprise.
inline constexpr char kWaitingRoom[] = "allow_auto_enter_waiting_room_switch";
inline constexpr char kEnterBeforeHost[] = "allow_enter_before_host_switch";
inline constexpr char kSiEnable[] = "si_enable";
inline constexpr char kInternalMeeting[] = "enable_internal_meeting";
inline constexpr char kSiMemberList[] = "si_member_list";
inline constexpr char kTimeZoneId[] = "time_zone_id";
inline constexpr char kMeetingLock[] = "meeting_lock";
inline constexpr char kMuteOnJoin[] = "mute_on_join";
inline constexpr char kUploadPermission[] = "upload_permission";
// A modification adds these, from the meeting.
inline constexpr char kMeetingCode[] = "meeting_code";
inline constexpr char kMeetingUrl[] = "meeting_url";
inline constexpr char kNeedAuth[] = "need_auth";
// Read from the meeting only.
inline constexpr char kMeetingLive[] = "meetinglive";
inline constexpr char kDocText[] = "doc_text";
inline constexpr char kPstnPassword[] = "meeting_pstn_password";  // Never logged.

// One interpreter of kSiMemberList.
inline constexpr char kPhoneNo[] = "phone_no";
inline constexpr char kPhoneArea[] = "phone_area";
inline constexpr char kLanguageList[] = "language_list";  // [{kLanguage, kIdentifier}] x 2.
inline constexpr char kLanguage[] = "language";
inline constexpr char kIdentifier[] = "identifier";  // Int64.
inline constexpr char kError[] = "error";            // {kErrorCode: 1, kErrorMessage}.
inline constexpr char kErrorCode[] = "error_code";

// The schedule's working params, beside the request's keys.
inline constexpr char kMeetingType[] = "meeting_type";
inline constexpr char kCurrentPeriodId[] = "current_period_id";
inline constexpr char kRecurringType[] = "recurring_type";
inline constexpr char kRecurringDays[] = "recurring_days";
inline constexpr char kUntilType[] = "until_type";
inline constexpr char kUntilDate[] = "until_date";
inline constexpr char kUntilTimes[] = "until_times";

// The router's params of page::kScheduleInvite, which the form opens for its model.
inline constexpr char kShareTitle[] = "meeting_share_title";
inline constexpr char kShareViewTitle[] = "share_view_title";  // Handed to the invite card.
inline constexpr char kVoteUrl[] = "vote_url";                 // Of page::kVoteList.

// State::kFailed.
inline constexpr char kErrorMessage[] = "error_msg";
// String, when the refusal is of one field: its request key (kSubject, kPassword, kBeginTime,
// kEndTime, kInviteList, kAppointedHostList or kSiMemberList), which the form brings into view.
inline constexpr char kErrorField[] = "error_field";

// Property::kCalendarShare.
inline constexpr char kCalendarAppNameKey[] = "calendar_app_name";
inline constexpr char kShareToCalendar[] = "share_to_calendar";
inline constexpr char kShareToEmail[] = "share_to_email";
inline constexpr char kToRecipients[] = "to_recipients";
inline constexpr char kMessage[] = "message";
inline constexpr char kOutlook[] = "Outlook";
// Action::kCalendarShared.
inline constexpr char kShareTarget[] = "share_target";
// Action::kPickMembers.
inline constexpr char kUserType[] = "user_type";

// Property::kUiData: the texts.
inline constexpr char kTextSubject[] = "text_subject";
inline constexpr char kTextMemberLimitTitle[] = "text_member_limit_title";
inline constexpr char kTextStartTime[] = "text_start_time";
inline constexpr char kTextEndTime[] = "text_end_time";
inline constexpr char kTextDocsTitle[] = "text_docs_title";
inline constexpr char kTextPasswordTitle[] = "text_password_title";
inline constexpr char kTextCalendarTitle[] = "text_calendar_title";
inline constexpr char kTextCheckCalendar[] = "text_check_calendar";
inline constexpr char kTextLocation[] = "text_location";
inline constexpr char kTextSettings[] = "text_settings";
inline constexpr char kTextMembershipLimit[] = "text_membership_limit";
inline constexpr char kVoteLabel[] = "vote_label";
inline constexpr char kTextTimeZone[] = "text_time_zone";
inline constexpr char kTextPeriodSubTime[] = "text_period_meeting_sub_time";
inline constexpr char kTextPeriodEditTips[] = "text_period_meeting_edit_tips";
inline constexpr char kInternalMeetingTitle[] = "internal_meeting_title";
// The switches' captions.
inline constexpr char kTextPasswordSwitch[] = "text_password_switch";
inline constexpr char kTextUploadDocs[] = "text_allow_member_upload_docs";
inline constexpr char kTextJoinMute[] = "text_member_join_mute";
inline constexpr char kTextWatermark[] = "text_watermark";
inline constexpr char kTextLoginUsersOnly[] = "text_login_users_only";
inline constexpr char kTextWaitingRoom[] = "text_allow_auto_enter_waiting_room";
inline constexpr char kTextEnterBeforeHost[] = "text_allow_enter_before_host";
inline constexpr char kTextMembershipAll[] = "text_membership_type_all";
inline constexpr char kTextMembershipInternal[] = "text_membership_type_internal";
inline constexpr char kInternalMeetingText[] = "internal_meeting_text";
inline constexpr char kTextWatermarkButton[] = "text_button_watermark";
// Placeholders and the member boxes.
inline constexpr char kSubjectHint[] = "text_subject_hint";
inline constexpr char kLocationHint[] = "text_location_hint";
inline constexpr char kPasswordHint[] = "text_password_hint";
inline constexpr char kTextInviteMember[] = "text_invite_member";
inline constexpr char kTextInviteMemberHint[] = "text_invite_member_hint";
inline constexpr char kTextHostMember[] = "text_host_member";
inline constexpr char kTextHostMemberHint[] = "text_host_member_hint";
inline constexpr char kAppointHostTips[] = "text_schedule_appoint_host_tips";
inline constexpr char kCapacityCardCancelText[] = "text_capacity_card_cancel_selection";
inline constexpr char kCapacityCardChangeText[] = "text_capacity_card_change_selection";
// The options' first values.
inline constexpr char kSupportWatermarkType[] = "is_support_watermark_type";
inline constexpr char kOpenPassword[] = "is_open_meeting_password";
inline constexpr char kTextPassword[] = "text_password";  // The first password. Never logged.
inline constexpr char kInternalMeetingInfo[] = "internal_meeting_info";
inline constexpr char kInternalMeetingVisible[] = "internal_meeting_visibility";
inline constexpr char kAllowWaitingRoom[] = "is_allow_auto_enter_waiting_room";
inline constexpr char kAllowEnterBeforeHost[] = "is_allow_enter_before_host";
inline constexpr char kMembershipType[] = "membership_type";  // 0, 1 or 2 as kLoginUsersOnly.
inline constexpr char kLoginUserOnlyVisible[] = "login_user_only_visible";

// ---- Options (owned by the options section)

// Action::kDocumentSetting.
inline constexpr char kClickByIcon[] = "click_by_icon";
inline constexpr char kHasPassword[] = "has_password";
// Action::kPayTipsLink: where the link lies, 1 on the form.
inline constexpr char kFrom[] = "from";
// Action::kWaitingRoomSwitch: the waiting room is switch 0.
inline constexpr char kSwitchId[] = "switch_id";
inline constexpr char kChecked[] = "checked";
// Action::kWatermarkSettings: the page that asks, page::kSchedule.
inline constexpr char kFromWhere[] = "from_where";
// Property::kPasswordPattern.
inline constexpr char kPattern[] = "pattern";
// Property::kLive and kLiveFaceRecognition.
inline constexpr char kShowMeetingLive[] = "show_meeting_live";
inline constexpr char kCheckboxTitle[] = "checkbox_title";
inline constexpr char kTitle[] = "title";
inline constexpr char kIdentityVerifyTitle[] = "identity_verify_title";
inline constexpr char kIdentityVerifyButton[] = "identity_verify_button_text";
inline constexpr char kEnableLive[] = "is_enable_live";            // False unless given.
inline constexpr char kShowLiveFace[] = "show_meeting_live_face";  // True unless given.
// Property::kDocumentOptions: each true unless given. Interpretation and documents are offered.
inline constexpr char kEnableInterpretation[] = "is_enable_simultaneous_translate";
inline constexpr char kEnableDocuments[] = "is_enable_doc";
// Property::kPrivateDocumentTitle.
inline constexpr char kVisible[] = "visible";
inline constexpr char kFillInText[] = "fill_in_text";
inline constexpr char kSendInviteText[] = "send_invite_text";
// Property::kVoteEntry; the limited-time badge also serves Property::kInterpretation.
inline constexpr char kShowVoteEntry[] = "show_vote_entry";
inline constexpr char kVoteMessage[] = "vote_msg";
inline constexpr char kShowLimitFreeIcon[] = "is_show_limit_free_icon";
inline constexpr char kLimitFreeTips[] = "limit_free_tips";
inline constexpr char kLimitFreeTipsColor[] = "limit_free_tips_color";  // "#RRGGBB".
// Property::kPayTips. The link is the units from start to end (exclusive) of kDesc.
inline constexpr char kPayTipsVisibility[] = "visibility";
inline constexpr char kDesc[] = "desc";
inline constexpr char kDescClickRangeStart[] = "desc_click_range_start";
inline constexpr char kDescClickRangeEnd[] = "desc_click_range_end";
inline constexpr char kNoMoreTips[] = "text_no_more_tips";
// Property::kCapacityCardState: clickable unless given, the rest false unless given.
inline constexpr char kClickable[] = "clickable";
inline constexpr char kHoverTips[] = "hover_tips";
inline constexpr char kCancellable[] = "cancellable";
inline constexpr char kReselectable[] = "reselectable";

// ---- Interpretation (owned by the interpretation section)

// Property::kInterpretation; also kTitle, kCheckboxTitle and the limited-time badge's keys. Its
// kMemberList holds the rows as kSiMemberList sends them, each language also with kLanguageName.
inline constexpr char kCheckboxEnable[] = "checkbox_enable";
inline constexpr char kShowMeetingSimultaneous[] = "show_meeting_simultaneous";
inline constexpr char kAddTitle[] = "add_title";
inline constexpr char kMemberList[] = "member_list";
inline constexpr char kLanguageName[] = "name";
// Property::kInterpreters: kErrorCode has bit 1 for the number, 2 for the from-language and 4
// for the into-language; a row shows the first of them.
inline constexpr int64_t kNumberRefused = 1;
inline constexpr int64_t kFromLanguageRefused = 2;
inline constexpr int64_t kToLanguageRefused = 4;
// Property::kInterpretationTip.
inline constexpr char kIsShowSiTips[] = "is_show_si_tips";
inline constexpr char kSiTipsText[] = "si_tips_text";

// ---- Time (owned by the time section)

// The time record.
inline constexpr char kBeginMinTime[] = "begin_min_time";  // Uint64; also the start's first day.
inline constexpr char kBeginMaxTime[] = "begin_max_time";
inline constexpr char kEndMinTime[] = "end_min_time";
inline constexpr char kEndMaxTime[] = "end_max_time";
inline constexpr char kBeginWeekDay[] = "begin_week_day";  // String.
inline constexpr char kEndWeekDay[] = "end_week_day";
inline constexpr char kBeginDateErrTips[] = "begin_date_err_tips";  // String; empty: no error.
inline constexpr char kEndDateErrTips[] = "end_date_err_tips";
// Action::kBeginTimeTyped and kEndTimeTyped.
inline constexpr char kEntrance[] = "entrance";
inline constexpr char kEntranceTimePicker[] = "time_picker";  // Typed or stepped.
inline constexpr char kEntranceCalendar[] = "calendar";       // A day picked.
inline constexpr char kTimeStamp[] = "time_stamp";            // Uint64.
// The lists.
inline constexpr char kTimeList[] = "list";
inline constexpr char kTimeSelectIndex[] = "select_index";  // Uint32.
inline constexpr char kTimeRowText[] = "text";
inline constexpr char kTimeRowTime[] = "time";  // Uint64.
inline constexpr char kTimeZoneShow[] = "show";
// A zone's row.
inline constexpr char kZoneId[] = "id";
inline constexpr char kZoneOffset[] = "offset";  // String: minutes east of UTC, such as "-300".
inline constexpr char kZoneDesc[] = "desc";

// ---- Recurrence (owned by the recurrence section)

inline constexpr char kRuleList[] = "rule_list";
inline constexpr char kSelectedRuleType[] = "selected_rule_type";  // Int: an index of kRuleList.
inline constexpr char kRuleTitle[] = "rule_title";
inline constexpr char kRecurringRuleDesc[] = "recurring_rule_desc";
inline constexpr char kUntilRuleDesc[] = "until_rule_desc";
inline constexpr char kSelectedRuleDesc[] = "selected_rule_desc";
inline constexpr char kShowDatePicker[] = "show_date_picker";
inline constexpr char kShowTimesPicker[] = "show_times_picker";
inline constexpr char kRecurrenceValue[] = "value";                 // Uint64.
inline constexpr char kRuleLimitMinDate[] = "rule_limit_min_date";  // Uint64; 0: no limit.
inline constexpr char kRuleLimitMaxDate[] = "rule_limit_max_date";
inline constexpr char kAddButtonEnabled[] = "add_button_enabled";
inline constexpr char kSubButtonEnabled[] = "sub_button_enabled";
inline constexpr char kShowsError[] = "shows_error";
inline constexpr char kErrorTips[] = "error_tips";
// Action::kRepeatCount.
inline constexpr char kCountAction[] = "action";
inline constexpr char kCountValue[] = "value";  // Int.
// Property::kUiData.
inline constexpr char kTextIsPeriodMeeting[] = "text_is_period_meeting";
inline constexpr char kTextRecurringRule[] = "text_period_meeting_recurring_rule";
inline constexpr char kTextUntilRule[] = "text_period_meeting_until_rule";
inline constexpr char kShowPeriodNew[] = "show_period_new";

// ---- Invitees (owned by the invitee section)

// Property::kInviteListState and kHostListState: a Lattix strip.
inline constexpr char kInviteListVisibility[] = "invite_list_visibility";  // Bool: the avatars.
inline constexpr char kInviteCountText[] = "invite_count_text";
inline constexpr char kInviteListCounts[] = "invite_list_counts";  // Int: from 8, the more mark.
inline constexpr char kInviteCountsOverLimit[] = "invite_counts_over_limit";  // Bool.
inline constexpr char kInviteLimitCountText[] = "invite_limit_count_text";
// In the invitees' state only: the text of the hosts' Lattix button.
inline constexpr char kHostPickText[] = "external_invite_title_text_host";
inline constexpr char kUnderLineColor[] = "invite_under_line_color";        // Int: ARGB.
inline constexpr char kInviteCountTextColor[] = "invite_count_text_color";  // "#RRGGBB", or empty.
// kInviteListArray: the avatar data of each person, which the request sends as they are.

// Action::kLattixPicked.
inline constexpr char kOpenUserId[] = "open_userid";
inline constexpr char kName[] = "name";

// Property::kMemberCount.
inline constexpr char kVisibility[] = "visibility";
inline constexpr char kTextDesc[] = "text_desc";
// Property::kMemberCountLearnMore.
inline constexpr char kClickSpan[] = "click_span";  // {kSpan, kUrl}, or absent: no link.
inline constexpr char kSpan[] = "span";
inline constexpr char kUrl[] = "url";  // Sent back as Action::kMemberCountLearnMore.
inline constexpr char kTipsText[] = "text";

}  // namespace contract::schedule_form
