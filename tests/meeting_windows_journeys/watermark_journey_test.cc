/*
 * Takes the watermark dialog through a whole client, from the menu entry to the meeting's security
 * settings and the mark on screen. The dialog is opened anew for each change, and the tests wait
 * for it to close before they read the settings.
 */
#include <gtest/gtest.h>

#include "hv/button.h"
#include "support/client/meeting_client.h"

namespace {

using contract::video_item::WatermarkType;
using test::Text;

class WatermarkJourney : public testing::Test {
 protected:
  WatermarkJourney() {
    // Takes the second member of the roster as the sharer, so the roster must start with at least
    // two.
    const std::string colleague = client_.meeting.roster.members()[1].id;
    client_.meeting.share.Set({.member_id = colleague});
  }

  void OpenDialog() {
    user_.Click("safetyButton");
    user_.Click(Text(L"Watermark"));
    user_.WaitUntilShown("watermarkWnd");
  }
  const demo::Security& security() const { return *client_.meeting.security; }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

TEST_F(WatermarkJourney, TheHostMarksTheSharedScreenAndMayNotTileItForFree) {
  OpenDialog();
  // The watermark starts switched off, so no style can be chosen until the switch is clicked.
  EXPECT_FALSE(user_.Find("singleStyleButton")->IsEnabled());
  user_.Click("openWaterMarkBtn");
  user_.Click("PositiveButton");
  user_.WaitUntilGone("watermarkWnd");
  EXPECT_TRUE(security().watermark);
  EXPECT_EQ(security().watermark_type, WatermarkType::kSingle);
  user_.WaitUntilShown("waterMarkStatic");

  // Tiled marks are for the business edition.
  OpenDialog();
  EXPECT_TRUE(user_.Find<IHVCheckButton>("openWaterMarkBtn")->IsChecked());
  user_.Click("multiStyleButton");
  // The tips appear in answer to the chosen style, so the test waits for them before it looks at
  // the confirm button.
  user_.WaitUntilShown("PayTipsFrame");
  EXPECT_FALSE(user_.Find("PositiveButton")->IsEnabled());
  // Going back to the single style lifts the block, and the dialog can be confirmed again.
  user_.Click("singleStyleButton");
  user_.WaitUntilGone("PayTipsFrame");
  user_.Click("openWaterMarkBtn");
  user_.Click("PositiveButton");
  user_.WaitUntilGone("watermarkWnd");
  // Switching off has to reach both the settings and the mark on the shared screen.
  EXPECT_FALSE(security().watermark);
  user_.WaitUntilGone("waterMarkStatic");

  OpenDialog();
  user_.Click("NegativeButton");
  user_.WaitUntilGone("watermarkWnd");
}

TEST_F(WatermarkJourney, LeavingWithTheDialogOpenLeavesNothingForTheNextMeeting) {
  OpenDialog();
  client_.meeting.Leave();
  user_.WaitUntilGone("watermarkWnd");

  client_.Join(demo::MeetingDirectory::kOrdinaryCode);
  // Checked before the dialog is opened again, so a window left from the last meeting would be
  // found here.
  EXPECT_FALSE(user_.IsShown("watermarkWnd"));
  OpenDialog();
  user_.Click("sysButton/closebutton");
  user_.WaitUntilGone("watermarkWnd");
}

}  // namespace
