/*
 * Puts a main window, a dialog and a pop-up with its tooltip on the screen together and takes one
 * picture of them, under the name "windows". It asserts nothing about how they look.
 */
#include <gtest/gtest.h>

#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"

namespace test {
namespace {

TEST(WindowGallery, EveryKindOfWindow) {
  // A pair in double braces gives the English and the Chinese wording, of which the run's language
  // takes one.
  const TestWindow main(TextsInRunLanguage(R"(
    <window size="640 400" x="60" y="60" layout="column" resizable="true">
      <row style="title-bar">
        <text style="window-title" text="{{Weekly planning|每周计划}}"/><system-buttons maximize="true"/>
      </row>
      <column height="fill" background="stage">
        <row style="title-bar">
          <text style="window-title stage-text" text="{{On the stage|会议中}}"/>
          <system-buttons name="dark" maximize="true" look="dark"/>
        </row>
      </column>
      <frame height="200"/>
    </window>)"));
  const TestWindow dialog(TextsInRunLanguage(R"(
    <window style="dialog" width="320" x="80" y="150" layout="column">
      <row style="title-bar">
        <text style="window-title" text="{{Leave the meeting?|离开会议？}}"/><system-buttons minimize="false"/>
      </row>
      <column padding="16 4 16 16">
        <text style="paragraph" text="{{You can come back at any time with the same meeting code.|您可以随时用同一个会议号重新加入。}}"/>
        <row style="dialog-buttons">
          <button style="secondary-button dialog-button" text="{{Cancel|取消}}"/>
          <button style="primary-button dialog-button" text="{{Leave|离开}}"/>
        </row>
      </column>
    </window>)"));
  const TestWindow popup(TextsInRunLanguage(R"(
    <popup x="480" y="300" padding="16" activate="false">
      <button name="copy" style="text-button" text="{{Copy invitation|复制邀请}}"
              tooltip="{{To the clipboard|复制到剪贴板}}"/>
    </popup>)"));
  // The main window is never maximised here; only this button bar is made to look so, and the bar
  // in the title row above it keeps its normal look.
  main.Find<IHVSysButtonBar>(L"dark")->SetMaximizedLook();

  Driver user;
  user.Hover("copy");
  // Without the wait the picture could be taken before the tooltip is up. The two wordings must
  // match those of the tooltip in the skin.
  user.WaitUntilShown(Text(InRunLanguage(L"To the clipboard", L"复制到剪贴板")));
  user.Shoot("windows");
}

}  // namespace
}  // namespace test
