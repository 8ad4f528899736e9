#include <gtest/gtest.h>

#include "hv/combo_box.h"
#include "hv/edit.h"
#include "hv/menu.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace hv {
namespace {

constexpr std::string_view kFields = R"(
    <window size="640 440" layout="row" padding="24" gap="24" content-align="top">
      <column width="fill" gap="12">
        <edit placeholder="Meeting ID"/>
        <edit name="focused" text="Weekly design review"/>
        <edit name="hovered" text="产品设计周会 😀"/>
        <edit password="true" text="correct horse"/>
        <edit style="frame-border-danger" text="ann.lee@"/>
        <edit enabled="false" text="Set by your organisation"/>
        <edit style="large" text="A long subject that does not fit into the field at all"/>
        <row gap="8">
          <edit size="40" padding="0" text-align="center" font="title" text="4"/>
          <edit size="40" padding="0" text-align="center" font="title" text="7"/>
          <edit size="40" padding="0" text-align="center" font="title"/>
        </row>
      </column>
      <column width="fill" gap="12">
        <combo-box name="speaker"/>
        <combo-box name="none" enabled="false"/>
        <edit style="text-area" height="72" placeholder="What should the others prepare?"/>
        <edit style="text-area" height="72"
              text="1. Last week's numbers&#10;2. The new sign-in page&#10;3. Hiring&#10;4. Other"/>
        <edit style="body-edit"
              text="Ann Lee invites you to a meeting. Join a few minutes early to try your sound."/>
      </column>
    </window>)";

void FillCombos(const test::TestWindow& window) {
  const auto speaker = window.Find<IHVComboBox>(L"speaker");
  for (const wchar_t* device : {L"Same as the system", L"Built-in speakers", L"USB headset"}) {
    speaker->AddItem(device);
  }
  speaker->SetCurSel(1);
  window.Find<IHVComboBox>(L"none")->AddItem(L"No camera found");
  window.Find<IHVComboBox>(L"none")->SetCurSel(0);
}

TEST(EditGallery, Fields) {
  const test::TestWindow window(kFields);
  test::Driver user;
  FillCombos(window);
  user.Click("focused");
  window.Find<IHVEdit>(L"focused")->SetSel(7, 13);
  user.Hover("hovered");
  user.Shoot("edits");

  user.RightClick("focused");
  user.Hover("copy");
  user.Shoot("edit-menu");

  user.Click("speaker");
  user.Hover(test::Text(L"USB headset"));
  user.Shoot("combo-box");
}

TEST(MenuGallery, LightAndOnTheStage) {
  const test::TestWindow window(R"(
      <window size="560 360">
        <frame name="stage" size="fill" background="stage" hidden="true"/>
        <button name="anchor" style="secondary-button" text="Audio" margin="24"/>
        <menu name="light">
          <menu-title text="Microphone"/>
          <menu-item text="Same as the system" checked="true"/>
          <menu-item text="USB headset"/>
          <menu-item text="Conference phone" enabled="false"/>
          <menu-separator/>
          <menu-item name="light-more" text="Noise reduction"/>
          <menu-item text="Audio settings" icon="res:app\common\eye_open.png">
            <frame style="red-dot" align="right-center"/>
          </menu-item>
        </menu>
        <menu name="dark" style="stage-menu">
          <menu-title style="stage-menu-title" text="Microphone"/>
          <menu-item style="stage-menu-item" text="Same as the system" checked="true"/>
          <menu-item style="stage-menu-item" text="Conference phone" enabled="false"/>
          <menu-separator style="stage-menu-separator"/>
          <menu-item style="stage-menu-item" name="dark-more" text="Noise reduction"/>
        </menu>
      </window>)");
  test::Driver user;

  const auto shoot = [&](const std::wstring& name, std::wstring_view style, const char* picture) {
    const Ref<IHVMenu> submenu = Make<IHVMenu>();
    submenu->SetStyle(style);
    submenu->Create(nullptr, nullptr);
    submenu->AddItem(L"automatic", L"Automatic")->SetChecked(true);
    submenu->AddItem(L"strong", L"Strong");
    submenu->AddItem(L"off", L"Off");
    const auto more = window.Find<IHVMenuItem>(name + L"-more");
    more->SetSubMenu(submenu);

    window.Find<IHVMenu>(name)->PopupAt(window.Find(L"anchor"), {}, MenuPlacement::kBelow);
    user.Hover(more);
    user.Hover("strong");
    user.Shoot(picture);
  };
  shoot(L"light", L"menu", "menu");
  window.Find(L"stage")->SetHidden(false);
  shoot(L"dark", L"stage-menu", "menu-stage");
}

}  // namespace
}  // namespace hv
