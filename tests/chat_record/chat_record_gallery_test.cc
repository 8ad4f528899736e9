// The chat record window on the demo's saved chat, as a user finds it.

#include <gtest/gtest.h>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "contract/chat_record.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/history/past_chat.h"
#include "demo/history/past_meetings.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/im/message/chat_conversation.h"

namespace {

using demo::World;
using framework::Variant;

// Runs the real window over the demo's own model. The constructor signs in and opens the record of
// the first past meeting, so each test body starts with the window on screen. Members are built
// before the constructor body runs, which is why `meeting_` can already supply the page's
// parameter.
class ChatRecordGallery : public testing::Test {
 protected:
  ChatRecordGallery() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    CallPage(contract::page::kChatRecord, contract::command::kShow,
             Variant::Object({{contract::chat_record::kMeetingId, std::to_string(meeting_.id)}}));
    user_.WaitUntilShown("ChatRecordWnd");
  }
  ~ChatRecordGallery() override {
    CallPage(contract::page::kChatRecord, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // Moves the manual clock past the demo server's delay, then drains the loop so that the reply
  // has reached the window before the caller checks it.
  void AwaitServer() {
    clock_.Advance(demo::kServerDelayMs);
    user_.RunUntilIdle();
  }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
  // Looks in the World, so it must stay below `world_`.
  const demo::PastMeeting& meeting_ = *World::Get<demo::PastMeetings>().Find("").front();
  test::Driver user_;
};

TEST_F(ChatRecordGallery, ScrollingUpLoadsOlderMessages) {
  user_.Shoot("chat_record");
  for (int page = 0; page < 3; ++page) {
    // The list notes where it is at each tick, and asks once it has come to the top from below.
    user_.Advance(ChatConversation::kTickMs);
    user_.Wheel("ChatRecordRichEdit", 80);
    // Polls in 50 ms steps and stops as soon as the loading frame shows, so that the check below
    // sees it before AwaitServer lets the reply in.
    for (int waited = 0; waited <= ChatConversation::kTickMs && !user_.IsShown("LoadingFrame");
         waited += 50) {
      user_.Advance(50);
    }
    ASSERT_TRUE(user_.IsShown("LoadingFrame")) << page;
    if (page == 0) user_.Shoot("chat_record_loading");
    AwaitServer();
    EXPECT_FALSE(user_.IsShown("LoadingFrame"));
  }
  user_.Shoot("chat_record_older");
}

TEST_F(ChatRecordGallery, ClearAllAsksFirst) {
  user_.Click("RecordClearAll");
  // The question is found by its text in the demo's string table, so the test holds no wording of
  // its own.
  user_.WaitUntilShown(
      test::Text(basalt::ToWide(demo::Text("IDS_DEMO_CHAT_RECORD_CLEAR_QUESTION"))));
  user_.Shoot("chat_record_clear");
  user_.Click(test::Text(basalt::ToWide(demo::Text("IDS_DEMO_CHAT_RECORD_CLEAR"))));
  user_.WaitUntilGone("ChatRecordWnd");
  EXPECT_TRUE(World::Get<demo::PastChats>().Of(meeting_).empty());
}

}  // namespace
