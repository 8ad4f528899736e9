// The avatars and microphones on the demo's back end.
#include <gmock/gmock.h>

#include <algorithm>

#include "contract/avatar.h"
#include "contract/red_dot.h"
#include "contract/video_item.h"
#include "demo/account/account.h"
#include "demo/avatar/likeness.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "ui/red_dot/common_red_dot_view.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/mic/float_mic_button_view.h"
#include "uikit/mic/mic_button_view.h"
#include "uikit/mic/mic_view_manager.h"
#include "util/text.h"

namespace {

using framework::Variant;

constexpr char kSkin[] = R"(
  <style name="mic-button" style="stage-quiet" size="56 52" padding="0 0 0 3" font="caption"
         text-align="bottom-center" icon-side="top" icon-size="24" spacing="2"/>
  <style name="mic-frame" size="24" align="top-center" margin="0 6 0 0" mouse="false"/>
  <window size="600 340"><row size="fill">
    <column name="members" width="240" height="fill" padding="0 8"/>
    <column width="fill" height="fill" padding="24" gap="24" background="stage">
      <flow name="tiles" gap="8"/>
      <row gap="16">
        <button name="micButton" style="mic-button">
          <frame name="micFrame" style="mic-frame"/>
        </button>
        <button name="micButtonTop" style="mic-button">
          <frame name="micFrame" style="mic-frame"/>
        </button>
        <button name="MyMicButton" style="stage-icon-button" icon-size="20">
          <frame name="micFrame" size="20" align="center" mouse="false"/>
        </button>
        <frame name="badge" size="16"/>
      </row>
    </column>
  </row></window>)";

constexpr char kParts[] = R"(<skin>
  <frame name="row" style="list-row">
    <frame name="headFrame" size="32"/><text name="name" width="fill"/>
    <frame name="micFrame" size="16"/>
  </frame>
  <frame name="tile" size="98 100" radius="8" background="stage-tile">
    <frame name="headFrame" size="56" align="center"/>
    <frame name="micFrame" size="16" align="bottom-left" margin="6"/>
  </frame></skin>)";

class DemoPeople : public testing::Test {
 protected:
  DemoPeople() {
    hv::AddSkinSource(L"platformxtml:People.xml", kParts);
    demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    meeting_.Join({.code = demo::MeetingDirectory::kOrdinaryCode});
  }

  hv::Ref<IHVFrame> AddRow(const demo::Member& member) {
    const auto row = CreateHVFrameByXtml(L"platformxtml:People.xml|row", window_.Find(L"members"));
    const Variant record = Variant::Object(
        {{contract::avatar::kUserId, member.id}, {contract::avatar::kHoverShowsPreview, true}});
    row->SetName(util::Utf8ToUtf16(member.id));
    SetChildStaticText(row, L"name", member.name);
    avatars_.UpdateAvatar(avatars_.EnsureAvatarFrame(row->FindChild(L"headFrame"), record), record);
    ShowMicView(row->FindChild(L"micFrame"), record, MicStyle::kMemberList);
    return row;
  }

  void AddTile(const Variant& record, bool calling = false) {
    const auto tile = CreateHVFrameByXtml(L"platformxtml:People.xml|tile", window_.Find(L"tiles"));
    const auto avatar = avatars_.CreateAvatarView(tile->FindChild(L"headFrame"));
    avatar->SetDefaultAvatarBackground(true);
    avatar->SetFixedFontSize(true);
    avatar->SetPhoneCalling(calling);
    avatar->Update(record);
    ShowMicView(tile->FindChild(L"micFrame"), record, MicStyle::kTile);
  }

  std::shared_ptr<MicButtonView> MakeToolbarButtons() {
    const auto view = MakeView<MicButtonView>(
        orvane::GetAppViewModel(contract::mic_button::kModelId), window_.get());
    view->Init({}, window_.get());
    return view;
  }

  std::shared_ptr<CommonRedDotView> MakeBadge() {
    const auto view =
        MakeView<CommonRedDotView>(orvane::GetAppViewModel(contract::red_dot::kModelId));
    view->Init({}, window_.Find(L"badge"));
    view->SetPath("settings/audio");
    return view;
  }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
  demo::Meeting& meeting_ = demo::World::Get<demo::Meeting>();
  AvatarViewManager& avatars_ = AvatarViewManager::GetInstance();
  test::TestWindow window_{std::string_view(kSkin)};
  test::Driver user_;
};

int GreenPixelsOf(IHVFrame* frame) {
  const xvisor::TexturePtr picture = Util::HV::PrintFrame(frame);
  const std::span pixels(picture->pixels().data, picture->width() * picture->height());
  return static_cast<int>(std::ranges::count_if(
      pixels, [](xvisor::Pixel pixel) { return (pixel >> 8 & 0xFF) > (pixel >> 16 & 0xFF) + 64; }));
}

TEST_F(DemoPeople, AMicrophoneRisesWithTheVoiceAndFallsSilent) {
  const hv::Ref<IHVFrame> mic = AddRow(demo::MakeColleague(0))->FindChild(L"micFrame");
  const auto peak_at = [&](int level) {
    meeting_.roster.SetSpeakingLevel("member-0", level);
    user_.Advance(1000);
    int peak = 0;
    for (int step = 0; step < 10; ++step) {
      user_.Advance(50);
      peak = std::max(peak, GreenPixelsOf(mic));
    }
    return peak;
  };
  const int quiet = peak_at(40);
  EXPECT_GT(quiet, 0);
  EXPECT_GT(peak_at(100), quiet);
  EXPECT_EQ(peak_at(0), 0);

  meeting_.roster.SetMic("member-0", false);
  EXPECT_FALSE(user_.IsShown("member-0/micView"));
}

TEST_F(DemoPeople, TheButtonOffersWhatAClickWouldDo) {
  const auto buttons = MakeToolbarButtons();
  const std::string me = meeting_.roster.me().id;
  user_.WaitForText("micButton", L"Unmute");
  meeting_.roster.SetMic(me, true);
  user_.WaitForText("micButton", L"Mute");
  user_.WaitUntilShown("micButton/micView");
  meeting_.roster.SetAudioConnected(me, false);
  user_.WaitForText("micButtonTop", L"Join audio");
}

TEST_F(DemoPeople, ABadgeIsNewOnlyOnce) {
  MakeBadge()->NotifyClicked();
  const auto badge = MakeBadge();
  EXPECT_FALSE(user_.IsShown("redDotImage"));
  badge->SetPath("settings/video");
  EXPECT_TRUE(user_.IsShown("redDotImage"));
}

TEST(DemoInitials, AreAtMostTwoCharacters) {
  const char* const cases[][2] = {{"Priya Raman", "PR"},
                                  {"  anna maria de la cruz ", "AC"},
                                  {"Mei Lin (me)", "ML"},
                                  {"émile", "É"},
                                  {"王小明", "王"},
                                  {"林梅 Mei", "林"},
                                  {"Mei 林梅", "M林"},
                                  {"🙂", ""},
                                  {"", ""}};
  for (const auto& [name, initials] : cases) EXPECT_EQ(demo::InitialsOf(name), initials) << name;
}

TEST_F(DemoPeople, ARenamedMemberKeepsTheFace) {
  demo::Meeting& meeting = demo::World::Get<demo::Meeting>();
  const demo::Member daniel = demo::MakeColleague(1);
  ASSERT_NE(meeting.roster.Find(daniel.id), nullptr);
  const Variant record = Variant::Object({{contract::avatar::kUserId, daniel.id}});
  const demo::Likeness before = demo::LikenessOf(record);
  ASSERT_FALSE(before.picture.empty());
  meeting.roster.SetName(daniel.id, "Dan");
  EXPECT_EQ(demo::LikenessOf(record).picture, before.picture);
}

using AvatarGallery = DemoPeople;

TEST_F(AvatarGallery, ListTilesAndPreview) {
  using contract::avatar::kUserId;
  for (int index = 0; index < 7; ++index) {
    const demo::Member colleague = demo::MakeColleague(index);
    if (!meeting_.roster.Find(colleague.id)) meeting_.roster.Add(colleague);
  }
  AddRow(meeting_.roster.me());
  for (const int index : {0, 1, 2, 3, 4, 6}) AddRow(demo::MakeColleague(index));
  AddTile(Variant::Object({{kUserId, "member-0"}}));
  AddTile(Variant::Object({{kUserId, "member-5"}}));
  AddTile(Variant::Object(
      {{kUserId, "guest"}, {contract::video_item::member::kNickname, "Yuna Park"}}));
  AddTile(
      Variant::Object({{kUserId, "guest"}, {contract::video_item::member::kNickname, "王小明"}}));
  AddTile(Variant::Object({{kUserId, "guest"}}));
  AddTile(Variant::Object({{kUserId, "member-6"}}), /*calling=*/true);
  const auto buttons = MakeToolbarButtons();
  const auto floating =
      MakeView<FloatMicButtonView>(orvane::GetAppViewModel(contract::mic_button::kModelId));
  floating->Init({}, window_.get());
  const auto badge = MakeBadge();
  user_.Shoot("avatars");

  const std::string me = meeting_.roster.me().id;
  meeting_.roster.SetMic(me, true);
  for (const std::string& id : {me, std::string("member-0")}) {
    meeting_.roster.SetSpeakingLevel(id, 70);
  }
  user_.Hover("member-1/headFrame");
  user_.Advance(300);
  user_.WaitUntilShown("avatarPreviewWnd");
  user_.Shoot("avatars_preview");

  user_.Hover("member-2/headFrame");
  user_.Advance(300);
  user_.WaitForText("avatarPreviewWnd/avatarText", L"ML");
  user_.Shoot("avatars_preview_name");
}

}  // namespace
