#pragma once

// The client's pages, by the scheme that opens them. A page added since names its scheme in this
// namespace in its own contract header, so that adding it rebuilds only the files that use it.
namespace contract::page {

// Pages whose controllers take their models from the application runtime.
inline constexpr char kDebug[] = "orvane://page/debug";
inline constexpr char kScheme[] = "orvane://page/scheme";
inline constexpr char kLoading[] = "orvane://page/loading";
inline constexpr char kMain[] = "orvane://page/main";
inline constexpr char kInvite[] = "orvane://page/premeeting/invite";
inline constexpr char kSchedule[] = "orvane://page/premeeting/schedule";
inline constexpr char kIdentityVerification[] = "orvane://page/premeeting/identity_verification";
inline constexpr char kPersonalMeetingSetting[] = "orvane://page/personal_meeting_setting";
inline constexpr char kQuickMeetingSetting[] = "orvane://page/quick_meeting_setting";
inline constexpr char kCastInput[] = "orvane://page/rooms_meeting_setting";
inline constexpr char kMembers[] = "orvane://page/inmeeting/members";
inline constexpr char kHandsup[] = "orvane://page/inmeeting/handsup";
inline constexpr char kLeaveMenu[] = "orvane://page/inmeeting/leave_menu";
inline constexpr char kJoin[] = "orvane://page/premeeting/join";
inline constexpr char kMeetingHistory[] = "orvane://page/history/meeting_list";
inline constexpr char kMeetingDetail[] = "orvane://page/history/meeting_info";
inline constexpr char kInMeeting[] = "orvane://page/inmeeting";
inline constexpr char kAudioSelect[] = "orvane://page/inmeeting/audio_select";
inline constexpr char kShareTracker[] = "orvane://page/inmeeting/share_tracer";
inline constexpr char kCaptcha[] = "orvane://page/captcha";
inline constexpr char kResetPassword[] = "orvane://page/profile/reset_password";
inline constexpr char kCheckSmsCode[] = "orvane://page/common/check_sms_code";
inline constexpr char kProfile[] = "orvane://page/profile";
inline constexpr char kShortProfile[] = "orvane://page/profile/short_profile";
inline constexpr char kProfileNickname[] = "orvane://page/profile/nickname";
inline constexpr char kProfileEmail[] = "orvane://page/profile/email";
inline constexpr char kUnbindRuvion[] = "orvane://page/profile/unbind_ruvion";
inline constexpr char kAboutUs[] = "orvane://page/profile/aboutus";
inline constexpr char kProfileAuthentication[] = "orvane://page/profile/authentication";
inline constexpr char kConfirmRuvionBinding[] = "orvane://page/profile/confirm_ruvion_binding";
inline constexpr char kSetting[] = "orvane://page/setting";
inline constexpr char kLive[] = "orvane://page/inmeeting/live";
inline constexpr char kWhiteboard[] = "orvane://page/inmeeting/whiteboard";
inline constexpr char kWhiteboardText[] = "orvane://page/inmeeting/whiteboard_text";
inline constexpr char kAnnotation[] = "orvane://page/inmeeting/annotation";
inline constexpr char kCooperation[] = "orvane://page/inmeeting/cooperationSetting";
inline constexpr char kServerConfig[] = "orvane://page/server_config";
inline constexpr char kServerConfigDomain[] = "orvane://page/server_config/domain";
inline constexpr char kQualityChart[] = "orvane://page/quality_monitor/chart";
inline constexpr char kNetworkDetector[] = "orvane://page/quality_monitor/network_detector";
inline constexpr char kChatRecord[] = "orvane://page/chatrecord";
inline constexpr char kSimultaneous[] = "orvane://page/simultaneous";
inline constexpr char kKickOut[] = "orvane://page/inmeeting/kickout";
inline constexpr char kEditLattixInvitees[] = "orvane://page/premeeting/editInviteLattixUser";
inline constexpr char kBindRuvion[] = "orvane://page/profile/bind_ruvion";
inline constexpr char kScheduleInvite[] = "orvane://page/premeeting/schedule_invite";
inline constexpr char kPstnNumbers[] = "orvane://page/premeeting/show_pstn_number";
inline constexpr char kScheduleSelect[] = "orvane://page/shedule_select";
inline constexpr char kUpgrade[] = "orvane://page/upgrade";
inline constexpr char kPeriodMeetingList[] = "orvane://page/period_meeting_list";
inline constexpr char kVoteList[] = "orvane://page/vote_list";
inline constexpr char kMessageCenter[] = "orvane://page/profile/message_center";
inline constexpr char kStandardWebview[] = "orvane://page/stardand_webview";
inline constexpr char kTranscodeProgress[] = "orvane://page/transcode_progress";
inline constexpr char kDesktopTips[] = "orvane://page/premeeting/desktop_tips";
inline constexpr char kTray[] = "orvane://page/tray";
inline constexpr char kTrayMenu[] = "orvane://page/tray_menu";
inline constexpr char kWatermark[] = "orvane://page/watermark";
inline constexpr char kBindPhone[] = "orvane://page/bind_phone";
inline constexpr char kPracticeCenter[] = "orvane://page/profile/practice_center";
inline constexpr char kMyCardList[] = "orvane://page/my_card_list_webview";
inline constexpr char kAfterMeetingAward[] = "orvane://page/after_meeting_award";

// Pages of the sign-in runtime. They exist once the UI module kLoginModule has been loaded.
inline constexpr char kPasswordLogin[] = "orvane://page/login/password_login";
inline constexpr char kSmsCodeLogin[] = "orvane://page/login/sms_code_login";
inline constexpr char kSelectAccount[] = "orvane://page/login/select_account";
inline constexpr char kSwitchLogin[] = "orvane://page/login/switch_login";
inline constexpr char kSsoInputDomain[] = "orvane://page/sso_input_domain";
inline constexpr char kSsoInputEmail[] = "orvane://page/sso_input_email";
inline constexpr char kGuide[] = "orvane://page/guide";
inline constexpr char kGuestCheckPhone[] = "orvane://page/join/guest_check_phone";
inline constexpr char kSetPassword[] = "orvane://page/register/set_password";

// Names no page of its own: the router and the navigator serve it as kMain.
inline constexpr char kHome[] = "orvane://page/home";
// Names no page of its own: the home page opens kSchedule for the meeting.
inline constexpr char kMeetingInfo[] = "orvane://page/premeeting/meetinginfo";

inline constexpr char kLoginModule[] = "login";

}  // namespace contract::page

// What most controllers carry out. A page's own commands stand in its own header.
namespace contract::command {

inline constexpr char kShow[] = "show";
inline constexpr char kHide[] = "hide";
inline constexpr char kClose[] = "close";
inline constexpr char kDoModal[] = "domodal";
inline constexpr char kBringToTop[] = "bringtotop";

}  // namespace contract::command

// What most controllers answer.
namespace contract::query {

inline constexpr char kWindow[] = "get_window";  // Pointer: the page's IHVWin, lent.

}  // namespace contract::query

// Keys that the router and the navigator add to a command's params.
namespace contract::param {

inline constexpr char kFrame[] = "frame";               // Pointer: the asking view's root frame.
inline constexpr char kParentFrame[] = "parent_frame";  // Pointer: the frame to build under.
inline constexpr char kFromWhere[] = "from_where";      // String; "router" unless the asker says.
inline constexpr char kNavigationBar[] = "router_navigation_scheme";  // One of the names below.
// Bool. When true, the params are also the context that the page's model is attached with.
inline constexpr char kIsNavigatorContext[] = "__is_navigator_context__";

}  // namespace contract::param

// The params of the menus that hang under a button: page::kQuickMeetingSetting and
// page::kScheduleSelect. The point is on the screen, in device pixels.
namespace contract::menu_page {

inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";
// Int64, for kScheduleSelect: the view context of the view that hears the choice.
inline constexpr char kReportTo[] = "target_frame";

}  // namespace contract::menu_page

// The params of page::kProfile, the card under the user's avatar. The point is that of the card's
// arrow, on the screen in device pixels.
namespace contract::profile_page {

inline constexpr char kAppUid[] = "app_uid";  // Empty: the signed-in user.
inline constexpr char kAppId[] = "app_id";
inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";

}  // namespace contract::profile_page

// The page stacks that sign-in and account pages are pushed onto.
namespace contract::navigation_bar {

inline constexpr char kGuide[] = "navgitaion_guide";
inline constexpr char kHome[] = "navgitaion_home";
inline constexpr char kModifyPassword[] = "navgitaion_profile_modify_pw";
inline constexpr char kJoin[] = "navigation_join";
inline constexpr char kMeetingHistory[] = "navigation_meeting_history";
inline constexpr char kPrivateMain[] = "navigation_private_main";

}  // namespace contract::navigation_bar
