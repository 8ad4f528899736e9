/*
 * Turns the state of the meeting and of the world into the values that the toolbar's views take.
 * DescribeToolbar gives one value for each property, and DescribeMoreMenu the rows of the menu
 * behind the toolbar's last button. Both only read, and describe everything afresh on each call;
 * ToolbarModel compares successive toolbar values to decide what to publish. What a user may do
 * follows from the role together with the meeting's Security.
 */
#include "demo/toolbar/toolbar_state.h"

#include <string>

#include "contract/whiteboard.h"
#include "demo/chat/chat.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/interpretation/interpretation.h"
#include "demo/meeting/network.h"
#include "demo/whiteboard/annotation_boards.h"

namespace demo {
namespace {

using namespace contract::toolbar;
using framework::Variant;

Variant DescribeShownButtons() {
  Variant shown = Variant::Object();
  for (const char* button :
       {feature::kSafety, feature::kChat, feature::kRecord, feature::kEmoji, feature::kMore}) {
    shown.Set(ShownKey(button), true);
  }
  return shown;
}

// `feature` is enabled, or else disabled for the reason `tips_id`.
void DescribeEnabling(Variant& list, std::string_view feature, bool enabled,
                      std::string_view tips_id) {
  // The tip is set for an enabled button too, so the list has the same keys in both cases.
  list.Set(EnabledKey(feature), enabled).Set(DisabledTipsKey(feature), Text(tips_id));
}

Variant DescribeEnabledButtons(const Meeting& meeting) {
  const bool manages = meeting.roster.me().can_manage();
  Variant list = Variant::Object();
  // Safety depends on the role alone, while chat is open to attendees as well when Security allows
  // it.
  DescribeEnabling(list, feature::kSafety, manages, "IDS_DEMO_TOOLBAR_HOST_ONLY");
  DescribeEnabling(list, feature::kChat, manages || meeting.security->attendees_may_chat,
                   "IDS_DEMO_TOOLBAR_CHAT_OFF");
  return list;
}

Variant DescribeCamera(bool on) {
  return Variant::Object(
      {{kCameraOn, on},
       {kText, Text(on ? "IDS_DEMO_TOOLBAR_STOP_VIDEO" : "IDS_DEMO_TOOLBAR_START_VIDEO")}});
}

Variant DescribeInvite(bool locked) {
  // A locked meeting disables inviting and says why; an unlocked one sends an empty tip.
  return Variant::Object(
      {{kEnabled, !locked}, {kTips, locked ? Text("IDS_DEMO_TOOLBAR_LOCKED") : ""}});
}

Variant DescribePause(bool paused) {
  return Variant::Object(
      {{kPaused, paused},
       {kTitle, Text(paused ? "IDS_DEMO_TOOLBAR_RESUME" : "IDS_TOOLBAR_PAUSE")}});
}

Variant DescribeSmallBar(const ScreenShare& share) {
  return Variant::Object({{kSmallBarText, Text(share.paused ? "IDS_DEMO_TOOLBAR_SHARING_PAUSED"
                                                            : "IDS_DEMO_TOOLBAR_SHARING")},
                          {kSmallBarColor, "#1B1D23"},
                          {kSmallBarAlpha, 0.94},
                          {kSmallBarDot, share.paused ? "yellow" : "green"},
                          {kSmallBarAudio, share.with_sound}});
}

// The overlay follows a shared window, or stands alone over a whole screen below the top bar.
Variant DescribeAnnotation(const Meeting& meeting) {
  const AnnotationBoard& annotation = World::Get<AnnotationBoard>();
  namespace wb = contract::whiteboard;
  // An open board counts only while the user is the one who shares, so a board still open after
  // the share has ended shows as off.
  const bool on = annotation.open() && meeting.i_am_sharing();
  Variant description = Variant::Object(
      {{kAnnotating, on},
       {kAnnotationToolsShown, *annotation.tools_shown},
       {kButtonText, Text(on ? "IDS_DEMO_TOOLBAR_STOP_ANNOTATING" : "IDS_TOOLBAR_ANNOTATE")}});
  // With a window shared, the overlay gets that window to follow. Without one, the type says that
  // the top bar owns the overlay, and no window is sent.
  if (meeting.share->window) {
    return description.Set(kAnnotationType, static_cast<int>(wb::OverlayType::kFollowsWindow))
        .Set(wb::kSharedWindow, meeting.share->window);
  }
  return description.Set(kAnnotationType, kOwnedByTopBar);
}

}  // namespace

// Managers may share at all times, the others only with the right. ToolbarModel asks this again
// before it opens the picker or a whiteboard, so what is shown and what is done agree.
bool MayShare(const Meeting& meeting) {
  return meeting.roster.me().can_manage() || meeting.security->attendees_may_share;
}

std::map<Property, Variant> DescribeToolbar(const Meeting& meeting) {
  const Member& me = meeting.roster.me();
  const std::string members = std::to_string(meeting.roster.members().size());
  // With the network down, the quality that the roster holds for the user is passed over in favour
  // of kDisconnected.
  const NetworkQuality network =
      *World::Get<Network>().up ? me.network : NetworkQuality::kDisconnected;
  const int unread = *World::Get<Chat>().unread;
  // The map holds one entry for each key, so a property must not be listed twice. The member badge
  // counts those who wait for managers only and is 0 for the others. kLive is absent because
  // ToolbarModel publishes it from ShowLive.
  return {
      {Property::kShownButtons, DescribeShownButtons()},
      {Property::kEnabledButtons, DescribeEnabledButtons(meeting)},
      {Property::kCamera, DescribeCamera(me.camera_on)},
      {Property::kMembersText, meeting.in_meeting() ? Text("IDS_DEMO_TOOLBAR_MEMBERS", {members})
                                                    : Text("IDS_TOOLBAR_MEMBERS")},
      {Property::kMemberBadge,
       me.can_manage() ? static_cast<int>(meeting.waiting_members->size()) : 0},
      {Property::kInterpretationShown, World::Get<Interpretation>().state->running},
      {Property::kLocked, meeting.security->locked},
      {Property::kInvite, DescribeInvite(meeting.security->locked)},
      {Property::kUnreadMessages,
       Variant::Object({{kUnreadCount, unread}, {kUnreadVisible, true}})},
      {Property::kRecordArrow, true},
      {Property::kLeaveText,
       Variant::Object({{kLeaveButtonText,
                         Text(me.is_host() ? "IDS_DEMO_TOOLBAR_END" : "IDS_DEMO_TOOLBAR_LEAVE")}})},

      {Property::kSharing, meeting.i_am_sharing()},
      {Property::kShareAvailable, MayShare(meeting)},
      {Property::kShareArrow, me.can_manage()},
      {Property::kShareArrowTop, true},
      {Property::kSharePause, DescribePause(meeting.share->paused)},
      {Property::kAnnotationShown, true},
      {Property::kAnnotation, DescribeAnnotation(meeting)},
      {Property::kWhiteboard, World::Get<Board>().open()},
      {Property::kCooperation, Variant::Object({{kCooperationPermitted, true}})},
      {Property::kTopBarTitle, meeting.info().subject},
      {Property::kSmallBar, DescribeSmallBar(*meeting.share)},
      {Property::kNetworkState, Variant::Object({{kNetworkDisplayState, network}})},
  };
}

// No value and 0 mean different things: no value, for a user who cannot manage, leaves the row of
// raised hands out, while 0 keeps it but disabled.
std::optional<size_t> RaisedHandsInMenu(const Meeting& meeting) {
  if (!meeting.roster.me().can_manage()) return std::nullopt;
  return meeting.roster.raised_hands().size();
}

Variant DescribeMoreMenu(const Meeting& meeting, MenuType type) {
  Variant rows = Variant::Array();
  // The answer refers into the array, so further keys have to be set before the next row is added,
  // as the chained Set calls do.
  const auto add = [&rows](Variant id, std::string title) -> Variant& {
    rows.Append(Variant::Object({{contract::toolbar_menu::kId, id}, {kTitle, std::move(title)}}));
    return rows.MutableArray().back();
  };

  if (type == MenuType::kTop) {
    add(MoreRow::kChat, Text("IDS_TOOLBAR_CHAT"));
    add(MoreRow::kEmoji, Text("IDS_TOOLBAR_EMOJI"));
    add(MoreRow::kRecord, Text("IDS_TOOLBAR_RECORD"));
    // A locked meeting leaves this row out, whereas DescribeInvite keeps the toolbar's button and
    // disables it.
    if (!meeting.security->locked) add(DemoRow::kInvite, Text("IDS_TOOLBAR_INVITE"));
  }

  const Member& me = meeting.roster.me();
  // Managers get the raised hands and the watermark, the others a row for their own hand. With 3
  // hands up, the row's text takes "3" and the row is enabled; with none it takes "0" and is
  // disabled.
  if (const std::optional<size_t> hands_shown = RaisedHandsInMenu(meeting)) {
    const size_t hands = *hands_shown;
    add(MoreRow::kConditional, Text("IDS_DEMO_TOOLBAR_RAISED_HANDS", {std::to_string(hands)}))
        .Set(kRowEnabled, hands > 0)
        .Set(kHoverContent, Text("IDS_DEMO_TOOLBAR_NO_HANDS"));
    add(DemoRow::kWatermark, Text(meeting.security->watermark ? "IDS_DEMO_TOOLBAR_HIDE_WATERMARK"
                                                              : "IDS_DEMO_TOOLBAR_SHOW_WATERMARK"));
  } else {
    add(DemoRow::kRaiseHand,
        Text(me.hand_raised ? "IDS_DEMO_TOOLBAR_LOWER_HAND" : "IDS_DEMO_TOOLBAR_RAISE_HAND"));
  }
  add(DemoRow::kSecondWindow, Text(meeting.window->has_secondary ? "IDS_DEMO_TOOLBAR_CLOSE_SECOND"
                                                                 : "IDS_DEMO_TOOLBAR_OPEN_SECOND"));
  add(MoreRow::kDocuments, Text("IDS_DEMO_TOOLBAR_DOCUMENTS"));
  add(DemoRow::kVotes, Text("IDS_DEMO_TOOLBAR_VOTES"));
  add(DemoRow::kWhiteboard, Text("IDS_DEMO_TOOLBAR_WHITEBOARD"));
  // Co-editing concerns somebody else's share, so the user's own brings no such row.
  if (meeting.other_is_sharing()) {
    add(DemoRow::kCoEdit,
        Text(World::Get<CooperationBoard>().open() ? "IDS_DEMO_TOOLBAR_STOP_CO_EDIT"
                                                   : "IDS_DEMO_TOOLBAR_CO_EDIT"));
  }
  // These two rows ask for is_host() and not can_manage(), so a member who manages without being
  // the host does not get them.
  if (me.is_host()) add(DemoRow::kLive, Text("IDS_DEMO_TOOLBAR_LIVE"));
  if (me.is_host()) add(DemoRow::kInterpretation, Text("IDS_DEMO_INTERPRETATION_SETUP"));
  add(DemoRow::kSettings, Text("IDS_TOOLBAR_SETTINGS"));
  if (type == MenuType::kTop) add(DemoRow::kLeave, Text("IDS_DEMO_TOOLBAR_LEAVE_MEETING"));
  return rows;
}

}  // namespace demo
