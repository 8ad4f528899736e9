// The first sheets of the gallery: the controls in all their states, and the theme's vocabulary.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "hv/combo_box.h"
#include "hv/image.h"
#include "hv/text.h"
#include "hv/theme.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"

namespace {

// One row of a sheet. The strings are pasted into markup unescaped, and a text written as two
// variants between double braces is cut down to the language of the run before the window is
// built.
struct Sample {
  const char* title;
  // It has no angle brackets and no closing slash, because RowSkin adds those together with a
  // name. An entry must therefore not set a name or the enabled state itself.
  const char* control;  // The tag and its attributes.
  // Entries with two values get this default. The ones drawn for use over video give "stage" as a
  // third, since the background belongs to the whole row of cells.
  const char* background = "surface";
};

// Each entry becomes one row, in this order. Raw strings keep the backslashes of the resource
// paths and allow a line break between attributes.
constexpr Sample kButtons[] = {
    {"{{Primary, large|主要，大号}}",
     R"(button style="primary-button large" text="{{Join meeting|加入会议}}")"},
    {"{{Primary|主要}}", R"(button style="primary-button" text="{{Schedule|预定会议}}")"},
    {"{{Secondary|次要}}", R"(button style="secondary-button" text="{{Cancel|取消}}")"},
    {"{{Tinted|浅色}}",
     R"(button style="tinted-button" text="{{Invite|邀请}}" icon="res:app\common\eye_open.png"
                  icon-color="accent")"},
    {"{{Danger|危险}}", R"(button style="danger-button" text="{{End meeting|结束会议}}")"},
    {"{{Danger, outlined|危险，描边}}",
     R"(button style="push-button danger-outline" text="{{Remove|移除}}")"},
    {"{{Small|小号}}", R"(button style="secondary-button small" text="{{Admit|准入}}")"},
    {"{{Text|文字}}", R"(button style="text-button" text="{{Copy link|复制链接}}")"},
    {"{{Link|链接}}", R"(button style="link-button" text="{{Forgot password|忘记密码}}")"},
    {"{{Icon|图标}}", R"(button style="icon-button eye-opened-button")"},
    {"{{Drop-down|下拉}}",
     R"(drop-button style="push-button quiet" padding="8 0" text="{{Gallery|宫格视图}}")"},
    {"{{Over video|视频之上}}", R"(button style="stage-button" text="{{Unmute|解除静音}}")",
     "stage"},
    {"{{Icon above|图标在上}}",
     R"(button style="stage-quiet" size="68 52" icon-side="top" spacing="2"
                      icon="res:app\UIKit\Speaking\toolbar_icon_mic_animate_1.png" font="caption"
                      text="{{Mute|静音}}")",
     "stage"},
};

// A bare tag such as "switch" is a complete entry. The combo box has no items in its markup, so it
// is filled after the window exists.
constexpr Sample kInputs[] = {
    {"{{Check|复选框}}", R"(check text="{{Mute me|将我静音}}")"},
    {"{{Check, on|复选框，选中}}", R"(check text="{{Mute me|将我静音}}" checked="true")"},
    {"{{Radio|单选框}}", R"(radio text="{{Everyone|所有人}}")"},
    {"{{Radio, on|单选框，选中}}", R"(radio text="{{Everyone|所有人}}" checked="true")"},
    {"{{Switch|开关}}", "switch"},
    {"{{Switch, on|开关，打开}}", R"(switch checked="true")"},
    {"{{Slider|滑块}}", R"(slider width="132" value="50")"},
    {"{{Edit, empty|输入框，空}}", R"(edit width="132" placeholder="{{Meeting code|会议号}}")"},
    {"{{Edit|输入框}}", R"(edit width="132" text="123 456")"},
    {"{{Password|密码}}", R"(edit width="132" password="true" text="secret")"},
    {"{{Edit, rejected|输入框，有误}}",
     R"(edit width="132" style="frame-border-danger" text="12")"},
    {"{{Combo box|下拉框}}", R"(combo-box width="132")"},
};

// This leaves the window, its outer column and the "rows" column open, and SheetSkin closes those
// three. The heading row's margin of 128 equals the width of the title in a sample row, and
// headings and cells are both 148 wide, so a change to one width needs the other changed too. The
// heading row can take the focus, which gives the focus a place to rest outside the samples.
constexpr char kSheetHead[] = R"(
  <style name="cell" width="148" padding="4 6" content-align="center"/>
  <style name="heading-cell" style="caption" width="148" text-align="center"/>
  <window><column padding="24 12 24 20">
    <row name="focus_parking" focusable="true" height="28" margin="128 0 0 0">
      <text style="heading-cell" text="{{Normal|常态}}"/><text style="heading-cell" text="{{Hover|悬停}}"/>
      <text style="heading-cell" text="{{Pressed|按下}}"/><text style="heading-cell" text="{{Keyboard focus|键盘焦点}}"/>
      <text style="heading-cell" text="{{Disabled|禁用}}"/>
    </row>
    <column name="rows">)";

// One pointer cannot be on several controls, so three cells show pictures of the first.
std::string RowSkin(const Sample& sample) {
  // The copy as a std::string lets the pieces be joined with +. The control is built twice: as
  // "live", which is operated and photographed, and as "disabled", which is just shown. The names
  // repeat in each row, so a cell has to be looked up from its own row and not from the window.
  const std::string control = sample.control;
  return std::string(R"(<row><text style="caption" width="128" text=")") + sample.title +
         R"("/><row background=")" + sample.background + R"(">
           <frame style="cell"><)" +
         control + R"( name="live"/></frame>
           <frame style="cell"><image name="hover"/></frame>
           <frame style="cell"><image name="pressed"/></frame>
           <frame style="cell"><image name="focused"/></frame>
           <frame style="cell"><)" +
         control + R"( name="disabled" enabled="false"/></frame>
         </row></row>)";
}

std::string SheetSkin(std::span<const Sample> samples) {
  std::string skin = kSheetHead;
  for (const Sample& sample : samples) skin += RowSkin(sample);
  // The closing tags must match what the head leaves open, or the skin is no longer well formed.
  return skin + "</column></column></window>";
}

// Callers pass controls of any kind, and those that are not combo boxes are left as they are.
void FillComboBox(IHVFrame* control) {
  const auto combo = ATL::QueryAs<IHVComboBox>(control);
  if (!combo) return;
  combo->AddItem(test::InRunLanguage(L"Speakers", L"扬声器"));
  // Without a selection the closed box would show no item text.
  combo->SetCurSel(0);
}

// Takes the live control through hover, press and keyboard focus, and after each step puts a
// picture of it in the cell of that state. The steps share one pointer and one focus, so each must
// end in a way that does not colour the next picture. Combo boxes are filled first, as later items
// would be missing from the pictures.
void PhotographStates(test::Driver& user, IHVFrame* row) {
  IHVFrame* control = row->FindChild(L"live");
  FillComboBox(control);
  FillComboBox(row->FindChild(L"disabled"));
  const auto photograph = [&](std::wstring_view cell) {
    const auto image = ATL::QueryAs<IHVImage>(row->FindChild(cell));
    // Prints the live control as it is at this moment, so the state must be set up before the
    // call.
    const xvisor::TexturePtr picture = Util::HV::PrintFrame(control);
    // The picture's size is already in device pixels, and scaling it again would enlarge the copy
    // on a high-DPI screen. The helper lasts until the lambda ends and is created after the
    // printing, which it therefore does not affect.
    const CDPIScaleIgnoreHelper device_pixels;
    image->SetSize(picture->size());
    image->SetTexture(picture);
  };

  user.Hover(control);
  photograph(L"hover");
  user.MouseDown();
  photograph(L"pressed");
  const RECT rect = control->GetScreenRect();
  // The button is released a little above the control, so the press does not become a click that
  // would check a box or toggle a switch before the next picture.
  user.MoveTo({hv::CenterOf(rect).x, rect.top - hv::dpi::Scale(4)});
  user.MouseUp();
  // Escape dismisses a list or menu that the press itself may have opened.
  user.Press(VK_ESCAPE);
  user.Press(VK_TAB);
  // Tab brings in the keyboard but may land on another control, so the focus is then set on this
  // one.
  control->SetFocus();
  photograph(L"focused");
}

void ShootStates(std::span<const Sample> samples, std::string_view name) {
  // The language is chosen in the finished markup, so headings, titles and control texts all go
  // through the same step.
  const test::TestWindow sheet(test::TextsInRunLanguage(SheetSkin(samples)));
  test::Driver user;
  for (const auto& row : sheet.Find(L"rows")->GetChildren()) PhotographStates(user, row);
  // The "Normal" column shows the live controls themselves, so focus and pointer must both be off
  // them before the sheet is shot. Otherwise the last row would still show its focus.
  sheet.Find(L"focus_parking")->SetFocus();
  user.MoveAway();
  user.Shoot(name);
}

TEST(ControlsGallery, Buttons) { ShootStates(kButtons, "controls-buttons"); }

TEST(ControlsGallery, Inputs) { ShootStates(kInputs, "controls-inputs"); }

// One window that sets named text, tab, banner, list and dialog styles side by side. Some texts
// are long on purpose of the layout: the topic has to share its row with a tag, a badge and a dot,
// the paragraph may take two lines, and the heading mixes scripts. The text view "runs" starts
// empty, and the test fills it. It also looks up "link" and "hovered" by name, so those names must
// stay.
constexpr char kVocabulary[] = R"(
  <window width="900"><column width="fill">
    <use skin="Common.xml|TitleBar"/>
    <frame style="hairline"/>
    <row padding="24" gap="24" content-align="top">
      <tabs style="side-tabs" width="160" background="panel" radius="8">
        <tab style="side-tab" text="{{General|常规}}" checked="true"/>
        <tab style="side-tab" text="{{Video|视频}}"/>
        <tab style="side-tab" text="{{Virtual background and filters|虚拟背景与美颜滤镜}}"/>
        <tab style="side-tab" text="{{Recording|录制}}" enabled="false"/>
      </tabs>
      <column width="fill" gap="8">
        <text style="display" text="{{Good morning|早上好}}"/>
        <text style="title" text="{{Weekly product review|产品周会}}"/>
        <text style="heading" text="{{Agenda 会议议程|会议议程 Agenda}} 회의 ミーティング"/>
        <text style="paragraph" max-lines="2"
              text="{{Everyone who has the link can join. Guests wait in the waiting room until the host admits them, one by one or all at once.|持有链接的任何人都可以加入会议。访客会先进入等候室，由主持人逐个准入或一次全部准入，准入后即可参加会议。}}"/>
        <row gap="6">
          <text text="{{A topic that is far too long to fit on a single line|一个太长以至于在一行里放不下的会议主题，末尾显示省略号}}"/>
          <text style="tag" text="{{Recurring|周期}}"/><text style="badge" text="3"/>
          <frame style="red-dot"/>
        </row>
        <text style="caption" text="{{10:00 to 10:45, meeting code 123 456 789|10:00 至 10:45，会议号 123 456 789}}"/>
        <text style="error" text="{{The password must have 4 to 6 digits.|密码须为 4 到 6 位数字。}}"/>
        <text-view name="runs"/>
        <row style="banner"><link-text name="link" wrap="true"
                                       text="{{Free meetings last 45 minutes. Upgrade|免费会议时长为 45 分钟。升级}}"/></row>
        <check wrap="true" text="{{Keep guests in the waiting room until the host admits them|访客先进入等候室，由主持人逐个准入后才能参加会议}}"/>
        <switch icon-side="right" text-align="left-right" checked="true" text="{{Mirror my video|镜像我的视频}}"/>
        <progress value="64" margin="0 8"/>
        <progress style="level-meter" value="40"/>
        <edit style="text-area" height="56" margin="0 8 0 0" placeholder="{{Description|会议描述}}"/>
      </column>
      <column width="320" gap="12">
        <tabs>
          <tab text="{{Upcoming|即将开始}}" checked="true"/><tab text="{{History|历史会议}}"/>
          <tab text="{{Notes|笔记}}" enabled="false"/>
        </tabs>
        <tabs style="segments" align="left">
          <tab style="segment" text="{{In meeting|会议中}}" checked="true"/>
          <tab style="segment" text="{{Waiting|等候中}}"/>
        </tabs>
        <scroll style="card" height="170" padding="1 8">
          <button style="list-row" checked="true"><text text="Ada Okafor"/></button>
          <button name="hovered" style="list-row">
            <image size="28" src="res:app\UIKit\Avatar\default_avatar_voip.png"/>
            <text width="fill" text="Jonas Lindqvist"/><text style="caption" text="{{Host|主持人}}"/>
          </button>
          <button style="list-row"><text text="Mei Tanaka"/></button>
          <button style="list-row"><text text="Priya Raman"/></button>
          <button style="list-row"><text text="Tomás Ibarra"/></button>
        </scroll>
        <row style="warning-banner"><text text="{{Your connection is unstable.|您的网络连接不稳定。}}"/></row>
        <column style="stage-card" gap="4">
          <text style="strong stage-text" text="{{Recording has started|会议录制已开始}}"/>
          <text style="stage-caption" text="{{Everyone in the meeting is told.|会议中的所有人都会收到提示。}}"/>
        </column>
        <row style="dialog-buttons" margin="0 4 0 0">
          <button style="secondary-button dialog-button" text="{{Cancel|取消}}"/>
          <button style="primary-button dialog-button" text="{{Save|保存}}"/>
        </row>
      </column>
    </row>
  </column></window>)";

TEST(ControlsGallery, Vocabulary) {
  const test::TestWindow sheet(test::TextsInRunLanguage(kVocabulary));
  test::Driver user;
  // No element of that name is written in the markup above; it has to come from the title bar skin
  // that the markup uses.
  sheet.Find<IHVStatic>(L"WindowTitle")->SetText(test::InRunLanguage(L"Settings", L"设置"));
  const auto link = sheet.Find<IHVLinkStatic>(L"link");
  const std::wstring upgrade = test::InRunLanguage(L"Upgrade", L"升级");
  // The search runs from the back, as the link is the last word. In English it starts at 31 and
  // has 7 letters, so the range is 31 to 38, given as start and end and not as a length. The word
  // must occur in both language variants, because a failed search would turn into -1.
  const int start = static_cast<int>(link->GetText().rfind(upgrade));
  link->SetLinkRange(start, start + static_cast<int>(upgrade.size()));
  const auto runs = sheet.Find<IHVTextView>(L"runs");
  runs->AppendRun({.text = L"12",
                   .color = hv::theme::GetColor("accent"),
                   .font = hv::theme::GetFont("strong")});
  // This run sets neither colour nor font, so it contrasts with the number before it. Its leading
  // space is what separates the two.
  runs->AppendRun({.text = test::InRunLanguage(L" people are waiting", L" 人正在等候")});
  // The hover comes last, so that the pointer still rests on the list row when the picture is
  // taken.
  user.Hover("hovered");
  user.Shoot("controls-vocabulary");
}

}  // namespace
