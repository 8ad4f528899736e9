// Every list that drops down in the schedule form and in the settings answers the keyboard alike.

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "hv/combo_box.h"
#include "hv/text.h"
#include "pages/controller_manager.h"
#include "schedule_form/form_driving.h"
#include "support/client/client.h"

namespace {

// A box that drops a list down, as the user sees it: what it shows, and whether its list is open.
struct Box {
  const char* name;
  std::function<void(test::Driver&)> reach;  // Brings the box into view.
  std::function<std::wstring(test::Driver&)> shown;
  std::function<bool(test::Driver&)> open;
};

Box FormList(const char* button, const char* text, const char* list,
             std::function<void(test::Driver&)> reach = {}) {
  return {button,
          [reach, button](test::Driver& user) {
            if (reach) reach(user);
            test::ScrollFormTo(user, user.Find(button));
          },
          [text](test::Driver& user) { return user.TextOf(text); },
          [list](test::Driver& user) { return user.IsShown(list); }};
}

Box SettingList(const char* tab, const char* combo) {
  return {combo, [tab](test::Driver& user) { user.Click(tab); },
          [combo](test::Driver& user) {
            const auto box = user.Find<IHVComboBox>(combo);
            return box->GetItemText(box->GetCurSel());
          },
          // The rows of the list that are not the box's own text.
          [combo](test::Driver& user) {
            const auto box = user.Find<IHVComboBox>(combo);
            for (int index = 0; index < box->GetItemCount(); ++index) {
              if (index == box->GetCurSel()) continue;
              if (user.IsShown(test::Text(box->GetItemText(index)))) return true;
            }
            return false;
          }};
}

class ListKeysJourney : public testing::Test {
 protected:
  // Each key goes to the box or its list, which the test does not point at.
  void Press(UINT key) { user_.Press(key); }
  void PressWithAlt(UINT key) { user_.Press({VK_MENU, key}); }
  // A list fades out as it closes.
  bool Closes(const Box& box) {
    return user_.WaitUntil([&] { return !box.open(user_); });
  }

  void ExpectAnswersTheKeys(const Box& box) {
    SCOPED_TRACE(box.name);
    box.reach(user_);
    user_.Find(box.name)->SetFocus();
    const std::wstring first = box.shown(user_);

    // Space opens it on the row chosen: Down marks the next, Enter chooses that one.
    Press(VK_SPACE);
    ASSERT_TRUE(box.open(user_));
    Press(VK_DOWN);
    EXPECT_TRUE(box.open(user_)) << "Down keeps the list open";
    EXPECT_EQ(box.shown(user_), first) << "a marked row is not chosen yet";
    Press(VK_RETURN);
    EXPECT_TRUE(Closes(box));
    const std::wstring second = box.shown(user_);
    EXPECT_NE(second, first);
    EXPECT_TRUE(user_.Find(box.name)->HasFocus()) << "the keyboard is back on the box";

    // Opened again, Up marks the row before the chosen one; Escape closes without a choice.
    PressWithAlt(VK_DOWN);
    ASSERT_TRUE(box.open(user_));
    Press(VK_UP);
    Press(VK_ESCAPE);
    EXPECT_TRUE(Closes(box));
    EXPECT_EQ(box.shown(user_), second);
    EXPECT_TRUE(user_.Find(box.name)->HasFocus());
    Press(VK_F4);
    ASSERT_TRUE(box.open(user_));
    Press(VK_UP);
    Press(VK_RETURN);
    EXPECT_EQ(box.shown(user_), first);

    // Home and End mark the ends.
    Press(VK_SPACE);
    Press(VK_END);
    Press(VK_RETURN);
    const std::wstring last = box.shown(user_);
    Press(VK_SPACE);
    Press(VK_HOME);
    Press(VK_RETURN);
    const std::wstring top = box.shown(user_);
    EXPECT_NE(last, top);

    // Closed, the arrows choose at once, as the list would.
    Press(VK_DOWN);
    EXPECT_TRUE(Closes(box));
    EXPECT_NE(box.shown(user_), top);
    Press(VK_UP);
    EXPECT_EQ(box.shown(user_), top);
    Press(VK_END);
    EXPECT_EQ(box.shown(user_), last);
    Press(VK_HOME);
    EXPECT_EQ(box.shown(user_), top);
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(ListKeysJourney, EveryListOfTheFormAndOfTheSettingsAnswersTheKeysAlike) {
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client_.Start();
  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/ScheduleView");
  const auto recurring = [](test::Driver& user) {
    if (!user.IsShown("scheduleWnd/PeriodEndTimeSelectBtn")) {
      test::ScrollFormTo(user, user.Find("scheduleWnd/PeriodMeetingButton"));
      user.Click("scheduleWnd/PeriodMeetingButton");
    }
  };
  const auto interpreted = [](test::Driver& user) {
    if (!user.IsShown("scheduleWnd/FromLangBtn")) {
      test::ScrollFormTo(user, user.Find("scheduleWnd/SimultaneousStatic"));
      user.Click("scheduleWnd/SimultaneousBtn");
      user.Click("scheduleWnd/AddSimultaneousBtn");
    }
  };
  const Box kForm[] = {
      FormList("scheduleWnd/TimeZoneSelectBtn", "scheduleWnd/TimeZoneSelectStatic",
               "TimeZoneListView"),
      FormList("scheduleWnd/PeriodEndTimeSelectBtn", "scheduleWnd/RepeatEdit",
               "PeroidRepeatRateListView", recurring),
      FormList("scheduleWnd/PeriodUntilRuleBtn", "scheduleWnd/UntilRule", "PeriodUntilRuleListView",
               recurring),
      FormList("scheduleWnd/FromLangBtn", "scheduleWnd/FromLangStatic", "LangListView",
               interpreted),
      // Down on a box without a choice chooses the first row.
      FormList("scheduleWnd/ToLangBtn", "scheduleWnd/ToLangStatic", "LangListView",
               [interpreted](test::Driver& user) {
                 interpreted(user);
                 user.Find("scheduleWnd/ToLangBtn")->SetFocus();
                 user.Press(VK_DOWN);
               }),
  };
  for (const Box& box : kForm) ExpectAnswersTheKeys(box);

  CallPage(contract::page::kSetting, contract::command::kShow);
  user_.WaitUntilShown("SettingMainWnd");
  const Box kSettings[] = {
      SettingList("TabButtonAudio", "AudioList"),
      SettingList("TabButtonAudio", "MicList"),
      SettingList("TabButtonVideo", "CameraList"),
      SettingList("TabButtonProxy", "ProxyType"),
  };
  for (const Box& box : kSettings) ExpectAnswersTheKeys(box);
  CallPage(contract::page::kSetting, contract::command::kClose);
}

}  // namespace
