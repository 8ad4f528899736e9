// The first sheets of the gallery: the controls in all their states, and the theme's vocabulary.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "hv/combo_box.h"
#include "hv/image.h"
#include "hv/text.h"
#include "hv/theme.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace {

struct Sample {
  const char* title;
  const char* control;  // The tag and its attributes.
  const char* background = "surface";
};

constexpr Sample kButtons[] = {
    {"Primary, large", R"(button style="primary-button large" text="Join meeting")"},
    {"Primary", R"(button style="primary-button" text="Schedule")"},
    {"Secondary", R"(button style="secondary-button" text="Cancel")"},
    {"Tinted", R"(button style="tinted-button" text="Invite" icon="res:app\common\eye_open.png"
                  icon-color="accent")"},
    {"Danger", R"(button style="danger-button" text="End meeting")"},
    {"Danger, outlined", R"(button style="push-button danger-outline" text="Remove")"},
    {"Small", R"(button style="secondary-button small" text="Admit")"},
    {"Text", R"(button style="text-button" text="Copy link")"},
    {"Link", R"(button style="link-button" text="Forgot password")"},
    {"Icon", R"(button style="icon-button eye-opened-button")"},
    {"Drop-down", R"(drop-button style="push-button quiet" padding="8 0" text="Gallery")"},
    {"Over video", R"(button style="stage-button" text="Unmute")", "stage"},
    {"Icon above", R"(button style="stage-quiet" size="68 52" icon-side="top" spacing="2"
                      icon="res:app\UIKit\Speaking\toolbar_icon_mic_animate_1.png" font="caption"
                      text="Mute")",
     "stage"},
};

constexpr Sample kInputs[] = {
    {"Check", R"(check text="Mute me")"},
    {"Check, on", R"(check text="Mute me" checked="true")"},
    {"Radio", R"(radio text="Everyone")"},
    {"Radio, on", R"(radio text="Everyone" checked="true")"},
    {"Switch", "switch"},
    {"Switch, on", R"(switch checked="true")"},
    {"Slider", R"(slider width="132" value="50")"},
    {"Edit, empty", R"(edit width="132" placeholder="Meeting code")"},
    {"Edit", R"(edit width="132" text="123 456")"},
    {"Password", R"(edit width="132" password="true" text="secret")"},
    {"Edit, rejected", R"(edit width="132" style="frame-border-danger" text="12")"},
    {"Combo box", R"(combo-box width="132")"},
};

constexpr char kSheetHead[] = R"(
  <style name="cell" width="148" padding="4 6" content-align="center"/>
  <style name="heading-cell" style="caption" width="148" text-align="center"/>
  <window><column padding="24 12 24 20">
    <row name="focus_parking" focusable="true" height="28" margin="128 0 0 0">
      <text style="heading-cell" text="Normal"/><text style="heading-cell" text="Hover"/>
      <text style="heading-cell" text="Pressed"/><text style="heading-cell" text="Keyboard focus"/>
      <text style="heading-cell" text="Disabled"/>
    </row>
    <column name="rows">)";

// One pointer cannot be on several controls, so three cells show pictures of the first.
std::string RowSkin(const Sample& sample) {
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
  return skin + "</column></column></window>";
}

void FillComboBox(IHVFrame* control) {
  const auto combo = ATL::QueryAs<IHVComboBox>(control);
  if (!combo) return;
  combo->AddItem(L"Speakers");
  combo->SetCurSel(0);
}

void PhotographStates(test::Driver& user, IHVFrame* row) {
  IHVFrame* control = row->FindChild(L"live");
  FillComboBox(control);
  FillComboBox(row->FindChild(L"disabled"));
  const auto photograph = [&](std::wstring_view cell) {
    const auto image = ATL::QueryAs<IHVImage>(row->FindChild(cell));
    const xvisor::TexturePtr picture = Util::HV::PrintFrame(control);
    const CDPIScaleIgnoreHelper device_pixels;
    image->SetSize(picture->size());
    image->SetTexture(picture);
  };

  user.Hover(control);
  photograph(L"hover");
  user.MouseDown();
  photograph(L"pressed");
  const RECT rect = control->GetScreenRect();
  user.MoveTo({hv::CenterOf(rect).x, rect.top - hv::dpi::Scale(4)});
  user.MouseUp();
  user.Press(VK_ESCAPE);
  user.Press(VK_TAB);
  control->SetFocus();
  photograph(L"focused");
}

void ShootStates(std::span<const Sample> samples, std::string_view name) {
  const test::TestWindow sheet(SheetSkin(samples));
  test::Driver user;
  for (const auto& row : sheet.Find(L"rows")->GetChildren()) PhotographStates(user, row);
  sheet.Find(L"focus_parking")->SetFocus();
  user.MoveAway();
  user.Shoot(name);
}

TEST(ControlsGallery, Buttons) { ShootStates(kButtons, "controls-buttons"); }

TEST(ControlsGallery, Inputs) { ShootStates(kInputs, "controls-inputs"); }

constexpr char kVocabulary[] = R"(
  <window width="900"><column width="fill">
    <use skin="Common.xml|TitleBar"/>
    <frame style="hairline"/>
    <row padding="24" gap="24" content-align="top">
      <tabs style="side-tabs" width="160" background="panel" radius="8">
        <tab style="side-tab" text="General" checked="true"/>
        <tab style="side-tab" text="Video"/>
        <tab style="side-tab" text="Virtual background and filters"/>
        <tab style="side-tab" text="Recording" enabled="false"/>
      </tabs>
      <column width="fill" gap="8">
        <text style="display" text="Good morning"/>
        <text style="title" text="Weekly product review"/>
        <text style="heading" text="Agenda 会议议程 회의 ミーティング"/>
        <text style="paragraph" max-lines="2"
              text="Everyone who has the link can join. Guests wait in the waiting room until the host admits them, one by one or all at once."/>
        <row gap="6">
          <text text="A topic that is far too long to fit on a single line"/>
          <text style="tag" text="Recurring"/><text style="badge" text="3"/>
          <frame style="red-dot"/>
        </row>
        <text style="caption" text="10:00 to 10:45, meeting code 123 456 789"/>
        <text style="error" text="The password must have 4 to 6 digits."/>
        <text-view name="runs"/>
        <row style="banner"><link-text name="link" wrap="true"
                                       text="Free meetings last 45 minutes. Upgrade"/></row>
        <check wrap="true" text="Keep guests in the waiting room until the host admits them"/>
        <switch icon-side="right" text-align="left-right" checked="true" text="Mirror my video"/>
        <progress value="64" margin="0 8"/>
        <progress style="level-meter" value="40"/>
        <edit style="text-area" height="56" margin="0 8 0 0" placeholder="Description"/>
      </column>
      <column width="320" gap="12">
        <tabs>
          <tab text="Upcoming" checked="true"/><tab text="History"/>
          <tab text="Notes" enabled="false"/>
        </tabs>
        <tabs style="segments" align="left">
          <tab style="segment" text="In meeting" checked="true"/>
          <tab style="segment" text="Waiting"/>
        </tabs>
        <scroll style="card" height="170" padding="1 8">
          <button style="list-row" checked="true"><text text="Ada Okafor"/></button>
          <button name="hovered" style="list-row">
            <image size="28" src="res:app\UIKit\Avatar\default_avatar_voip.png"/>
            <text width="fill" text="Jonas Lindqvist"/><text style="caption" text="Host"/>
          </button>
          <button style="list-row"><text text="Mei Tanaka"/></button>
          <button style="list-row"><text text="Priya Raman"/></button>
          <button style="list-row"><text text="Tomás Ibarra"/></button>
        </scroll>
        <row style="warning-banner"><text text="Your connection is unstable."/></row>
        <column style="stage-card" gap="4">
          <text style="strong stage-text" text="Recording has started"/>
          <text style="stage-caption" text="Everyone in the meeting is told."/>
        </column>
        <row style="dialog-buttons" margin="0 4 0 0">
          <button style="secondary-button dialog-button" text="Cancel"/>
          <button style="primary-button dialog-button" text="Save"/>
        </row>
      </column>
    </row>
  </column></window>)";

TEST(ControlsGallery, Vocabulary) {
  const test::TestWindow sheet(kVocabulary);
  test::Driver user;
  sheet.Find<IHVStatic>(L"WindowTitle")->SetText(L"Settings");
  sheet.Find<IHVLinkStatic>(L"link")->SetLinkRange(31, 38);
  const auto runs = sheet.Find<IHVTextView>(L"runs");
  runs->AppendRun({.text = L"12",
                   .color = hv::theme::GetColor("accent"),
                   .font = hv::theme::GetFont("strong")});
  runs->AppendRun({.text = L" people are waiting"});
  user.Hover("hovered");
  user.Shoot("controls-vocabulary");
}

}  // namespace
