/*
 * Puts edits, combo boxes and menus into the states a user can meet and hands each state to the
 * driver's Shoot under a picture name. Each test builds one window from a skin, fills in by code
 * what the skin leaves out, then moves the pointer and the focus before shooting. Nothing here is
 * checked with an EXPECT. The steps within a test build on each other, because focus, selection
 * and open menus carry over from one picture to the next.
 */
#include <gtest/gtest.h>

#include "hv/combo_box.h"
#include "hv/edit.h"
#include "hv/menu.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"

namespace hv {
namespace {

// Each {{English|Chinese}} pair becomes one text before the skin is loaded. The hovered field has
// its pair the other way round, so either run also draws the other script, next to an emoji. The
// reference &#10; stands for a line feed, which gives the second text area its four lines.
constexpr std::string_view kFields = R"(
    <window size="640 440" layout="row" padding="24" gap="24" content-align="top">
      <column width="fill" gap="12">
        <edit placeholder="{{Meeting ID|会议号}}"/>
        <edit name="focused" text="{{Weekly design review|每周设计评审}}"/>
        <edit name="hovered" text="{{产品设计周会|Product design}} 😀"/>
        <edit password="true" text="correct horse"/>
        <edit style="frame-border-danger" text="ann.lee@"/>
        <edit enabled="false" text="{{Set by your organisation|由您的组织统一设置}}"/>
        <edit style="large" text="{{A long subject that does not fit into the field at all|一个很长的会议主题，这个输入框根本放不下它}}"/>
        <row gap="8">
          <edit size="40" padding="0" text-align="center" font="title" text="4"/>
          <edit size="40" padding="0" text-align="center" font="title" text="7"/>
          <edit size="40" padding="0" text-align="center" font="title"/>
        </row>
      </column>
      <column width="fill" gap="12">
        <combo-box name="speaker"/>
        <combo-box name="none" enabled="false"/>
        <edit style="text-area" height="72" placeholder="{{What should the others prepare?|其他人需要提前准备什么？}}"/>
        <edit style="text-area" height="72"
              text="{{1. Last week's numbers&#10;2. The new sign-in page&#10;3. Hiring&#10;4. Other|1. 上周的数据&#10;2. 新的登录页面&#10;3. 招聘&#10;4. 其他}}"/>
        <edit style="body-edit"
              text="{{Ann Lee invites you to a meeting. Join a few minutes early to try your sound.|Ann Lee 邀请您参加会议。请提前几分钟入会，试一试您的声音。}}"/>
      </column>
    </window>)";

// One function for both uses: the text put into the list must equal the text by which the row is
// found again for hovering.
const wchar_t* UsbHeadset() { return test::InRunLanguage(L"USB headset", L"USB 耳机"); }

void FillCombos(const test::TestWindow& window) {
  const auto speaker = window.Find<IHVComboBox>(L"speaker");
  for (const wchar_t* device :
       {test::InRunLanguage(L"Same as the system", L"与系统一致"),
        test::InRunLanguage(L"Built-in speakers", L"内置扬声器"), UsbHeadset()}) {
    speaker->AddItem(device);
  }
  // Indexes count from 0, so this selects the built-in speakers, while the picture of the open
  // list has the pointer on the row after it.
  speaker->SetCurSel(1);
  window.Find<IHVComboBox>(L"none")->AddItem(
      test::InRunLanguage(L"No camera found", L"未检测到摄像头"));
  // The disabled box gets a selected entry too, so that the picture shows a greyed text and not an
  // empty box.
  window.Find<IHVComboBox>(L"none")->SetCurSel(0);
}

TEST(EditGallery, Fields) {
  const test::TestWindow window(test::TextsInRunLanguage(kFields));
  test::Driver user;
  FillCombos(window);
  // The click comes before SetSel, since a click places the caret and would drop a selection made
  // earlier.
  user.Click("focused");
  const auto focused = window.Find<IHVEdit>(L"focused");
  const std::wstring word = test::InRunLanguage(L"design", L"设计");
  // The word has to occur in both texts of the field. In "Weekly design review" it starts at 7 and
  // the selection runs to 13; in the Chinese text it runs from 2 to 4.
  const int start = static_cast<int>(focused->GetText().find(word));
  focused->SetSel(start, start + static_cast<int>(word.size()));
  // Hovering moves only the pointer, so one picture holds a focused field with a selection and a
  // hovered one.
  user.Hover("hovered");
  user.Shoot("edits");

  user.RightClick("focused");
  user.Hover("copy");
  user.Shoot("edit-menu");

  user.Click("speaker");
  user.Hover(test::Text(UsbHeadset()));
  user.Shoot("combo-box");
}

TEST(MenuGallery, LightAndOnTheStage) {
  const test::TestWindow window(test::TextsInRunLanguage(R"(
      <window size="560 360">
        <button name="light-anchor" style="secondary-button" text="{{Audio|音频}}" margin="24"/>
        <frame name="stage" size="fill" background="stage" hidden="true">
          <button name="dark-anchor" style="stage-button" text="{{Audio|音频}}" margin="24"/>
        </frame>
        <menu name="light">
          <menu-title text="{{Microphone|麦克风}}"/>
          <menu-item text="{{Same as the system|与系统一致}}" checked="true"/>
          <menu-item text="{{USB headset|USB 耳机}}"/>
          <menu-item text="{{Conference phone|会议电话}}" enabled="false"/>
          <menu-separator/>
          <menu-item name="light-more" text="{{Noise reduction|降噪}}"/>
          <menu-item text="{{Audio settings|音频设置}}" icon="res:app\common\eye_open.png">
            <frame style="red-dot" align="right-center"/>
          </menu-item>
        </menu>
        <menu name="dark" style="stage-menu">
          <menu-title style="stage-menu-title" text="{{Microphone|麦克风}}"/>
          <menu-item style="stage-menu-item" text="{{Same as the system|与系统一致}}" checked="true"/>
          <menu-item style="stage-menu-item" text="{{Conference phone|会议电话}}" enabled="false"/>
          <menu-separator style="stage-menu-separator"/>
          <menu-item style="stage-menu-item" name="dark-more" text="{{Noise reduction|降噪}}"/>
        </menu>
      </window>)"));
  test::Driver user;

  // The name is a prefix shared by three elements of the skin: "light" finds the menu itself,
  // "light-anchor" the button it opens under, and "light-more" the entry that gets the submenu.
  const auto shoot = [&](const std::wstring& name, std::wstring_view style, const char* picture) {
    const Ref<IHVMenu> submenu = Make<IHVMenu>();
    submenu->SetStyle(style);
    submenu->Create(nullptr, nullptr);
    submenu->AddItem(L"automatic", test::InRunLanguage(L"Automatic", L"自动"))->SetChecked(true);
    submenu->AddItem(L"strong", test::InRunLanguage(L"Strong", L"强"));
    submenu->AddItem(L"off", test::InRunLanguage(L"Off", L"关闭"));
    const auto more = window.Find<IHVMenuItem>(name + L"-more");
    more->SetSubMenu(submenu);

    window.Find<IHVMenu>(name)->PopupAt(window.Find(name + L"-anchor"), {}, MenuPlacement::kBelow);
    // The order matters: "strong" lies in the submenu, which opens only once the pointer rests on
    // its parent entry.
    user.Hover(more);
    user.Hover("strong");
    user.Shoot(picture);
  };
  shoot(L"light", L"menu", "menu");
  // The dark anchor lies inside the stage, so the stage must be visible before the second menu is
  // placed against it, and hidden until the first picture is taken.
  window.Find(L"stage")->SetHidden(false);
  shoot(L"dark", L"stage-menu", "menu-stage");
}

}  // namespace
}  // namespace hv
