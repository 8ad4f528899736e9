// The personal room's settings on the demo, as the user changes them and finds them again.

#include <gmock/gmock.h>

#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/saved_state.h"
#include "demo/core/world.h"
#include "demo/personal_room/personal_room.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "ui/controller/route_tables.h"

namespace {

namespace page = contract::page;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PersonalRoomTest : public testing::Test {
 protected:
  PersonalRoomTest() { StartPages(); }
  ~PersonalRoomTest() override {
    CallPage(page::kPersonalMeetingSetting, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // As the client starts: its pages take their models from the demo that runs now.
  static void StartPages() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
  }

  void Open() {
    CallPage(page::kPersonalMeetingSetting, contract::command::kShow);
    user_.WaitUntilShown("SaveButton");
    user_.MoveAway();
  }

  void SwitchPasswordOnAndType(std::wstring_view text) {
    user_.Click("PasswordButton");
    user_.Click("PasswordEdit");
    user_.Type(text);
  }

  void AddHost(std::wstring_view name) {
    user_.Click("HostSearchContactFrame/SearchEdit");
    user_.Type(name);
    user_.WaitUntilShown("SimMemberQueryListView");
    user_.Press(VK_DOWN);
    user_.Press(VK_RETURN);
    user_.WaitForText("SelectedTable/NicknameStatic", name);
  }

  std::wstring PasswordText() { return user_.Find<IHVEdit>("PasswordEdit")->GetText(); }

  test::DemoWorld world_;
  test::Driver user_;
};

TEST_F(PersonalRoomTest, KeepsThePasswordAndTheHostsOverARestart) {
  Open();
  SwitchPasswordOnAndType(L"73a9164");
  user_.Click("PasswordVisibleButton");
  EXPECT_FALSE(user_.Find<IHVEdit>("PasswordEdit")->IsPassword());
  AddHost(L"Mei Lin");
  user_.Click("muteBtn");
  user_.Click("SaveButton");
  user_.WaitUntilGone("SaveButton");

  world_.Restart();
  StartPages();
  Open();
  EXPECT_TRUE(user_.Find<IHVCheckButton>("PasswordButton")->IsChecked());
  EXPECT_EQ(PasswordText(), L"739164");
  EXPECT_TRUE(user_.Find<IHVCheckButton>("muteBtn")->IsChecked());
  user_.WaitForText("SelectedTable/NicknameStatic", L"Mei Lin");
  EXPECT_THAT(demo::World::Get<demo::PersonalRoom>().settings().host_ids, ElementsAre("u1003"));
  // The password is kept, but not as it was typed, and no log holds it.
  EXPECT_THAT(world_.ReadLog(), Not(HasSubstr("739164")));
  const auto saved = demo::World::Get<demo::SavedState>().Load("personal_room");
  EXPECT_THAT(framework::VariantToString(saved), Not(HasSubstr("739164")));
}

TEST_F(PersonalRoomTest, RefusesAPasswordThatBreaksTheRule) {
  Open();
  SwitchPasswordOnAndType(L"12");
  user_.Click("SaveButton");
  user_.WaitUntilShown("ToastContent");
  EXPECT_TRUE(user_.IsShown("SaveButton"));
  EXPECT_FALSE(demo::World::Get<demo::PersonalRoom>().settings().password_on);
}

// What the user finds when they open the room's settings and set a password.
class PersonalRoomGallery : public PersonalRoomTest {};

TEST_F(PersonalRoomGallery, PasswordAndHosts) {
  Open();
  user_.Shoot("personal_room");
  SwitchPasswordOnAndType(L"739164\U0001F680");  // The rocket is refused beside the field.
  user_.Click("PasswordVisibleButton");
  user_.Shoot("personal_room_password_refused");
  AddHost(L"Mei Lin");
  user_.Click("HostSearchContactFrame/SearchEdit");
  user_.Type(L"d");
  user_.WaitUntilShown("SimMemberQueryListView");
  user_.Press(VK_DOWN);
  user_.Shoot("personal_room_hosts");
}

// A company's account, whose hosts were picked in Lattix.
TEST_F(PersonalRoomGallery, LattixHosts) {
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  demo::PersonalRoom::Settings settings;
  for (const char* name : {"Priya Raman", "Daniel Okafor", "Mei Lin", "Lucas Ferreira",
                           "Dana Whitfield", "Kenji Watanabe", "Sofia Marino", "Diego Alvarez"}) {
    settings.workplace_hosts.push_back({name, name});
  }
  ASSERT_TRUE(demo::World::Get<demo::PersonalRoom>().Apply(settings));
  Open();
  user_.WaitUntilShown("HostHasMore");
  user_.Shoot("personal_room_lattix");
}

}  // namespace
