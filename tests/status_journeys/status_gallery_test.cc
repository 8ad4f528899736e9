/*
 * Takes pictures of the meeting's status displays in chosen states. A test sets up the roster, the
 * share or the layout, brings the pointer to where a bubble or a hover look is wanted, waits if
 * something has to appear, and then shoots under a fixed name.
 */
#include <gtest/gtest.h>

#include "hv/window.h"
#include "quiet_meeting.h"

namespace {

TEST(StatusGallery, AudioOnlyAndHands) {
  QuietMeeting client;
  client.roster.SetRole("member-0", demo::Role::kCoHost);
  client.roster.SetMic("member-1", true);
  client.roster.SetSpeakingLevel("member-1", 70);
  client.roster.SetNetworkQuality("member-3", demo::NetworkQuality::kBad);
  for (const char* id : {"member-2", "member-3", "member-4"}) client.roster.SetHandRaised(id, true);
  client.user.Hover("meetingInfoIcon");
  client.user.WaitUntilShown("innerframe");
  client.user.Shoot("status_audio_only");

  client.user.Click("handsupButton");
  // The bubble from the first picture has to be gone before the next is taken, or it would show in
  // it.
  client.user.WaitUntilGone("innerframe");
  client.user.Shoot("status_raised_hands");
  client.user.Click("rejectAllButton");
  client.user.Shoot("status_raised_hands_none");
}

TEST(StatusGallery, LargeAudioOnly) {
  QuietMeeting client({}, demo::MeetingDirectory::kLargeCode);
  client.user.Hover("networkQualityIcon");
  client.user.WaitUntilShown("innerframe");
  client.user.Shoot("status_audio_only_large");

  // As small as the window goes: two rows still fit, and the others scroll.
  client.user.Find<IHVWin>("InMeetingWnd")->SetSize({1, 1});
  // The pointer still rests on the network icon, whose bubble would stay in the picture.
  client.user.MoveAway();
  client.user.Shoot("status_audio_only_smallest");
}

TEST(StatusGallery, HandWhileSharing) {
  QuietMeeting client;
  client.roster.SetHandRaised("member-2", true);
  // The share is set to the user's own id, so this is the view of the one who shares.
  client.meeting.share.Set({.member_id = client.roster.me().id});
  client.user.Hover("handsupButtonTop");
  client.user.Shoot("status_hand_while_sharing");
}

TEST(StatusGallery, Layouts) {
  // One camera stays on, so the meeting is not audio only; the members without video are in the
  // menu shot below.
  QuietMeeting client({"member-0"});
  client.meeting.layout.Set(&demo::Layout::stored_id, "spotlight");
  client.user.Click("switchLayoutButton");
  client.user.Hover("defaultFrame/imageBtn");
  client.user.Shoot("status_layout_window");
  // Escape leaves the layout window before the next menu is opened.
  client.user.Press(VK_ESCAPE);
  client.user.Click("nonVideoMemberButton");
  client.user.Hover("ShowNonMembersBtn");
  client.user.Shoot("status_no_video_menu");
}

}  // namespace
