/*
 * Checks the audio-only stage on two levels: a list model publishes the members, and each tile has
 * a model of its own that describes the member it shows. A test first sets the members, which
 * creates the tiles, and then publishes a description for the tile. Results are read from the
 * controls on screen and from the actions that the tiles sent to their models.
 */
#include "ui/inmeeting/view/audio/audio_view.h"

#include "contract/audio_layout.h"
#include "hosted_view_test.h"
namespace {

using namespace contract::audio_item;
namespace layout = contract::audio_layout;
using testing::EndsWith;

class AudioLayout : public HostedViewTest {
 protected:
  AudioLayout() { Host<AudioView>(layout::kModelId, L"stage"); }

  void SetMembers(int count) {
    auto members = Variant::Array();
    for (int i = 0; i < count; ++i) members.Append(i);
    // The members are just the numbers 0 to count - 1. The loop runs until idle because the tests
    // look for tiles and their models right afterwards.
    runtime_.Model(layout::kModelId)->Publish(layout::Property::kMembers, members);
    user_.RunUntilIdle();
  }
  void Describe(std::initializer_list<Variant::Member> info) {
    // The unqualified kModelId is the tile's model, not the list's. The tests call this after
    // SetMembers(1), when one tile is there to be described.
    runtime_.Model(kModelId)->Publish(Property::kMemberInfo, Variant::Object(info));
  }
};

TEST_F(AudioLayout, ReusesTilesWhileScrolling) {
  SetMembers(300);
  // Indexes start at 0, so 299 is the last of the 300 members. At most 24 tile models may exist
  // after the jump, and one of them must have been asked for member 299 last.
  user_.Find<IOVTableView>("audioTableView")->ScrollToItem(299);
  user_.RunUntilIdle();
  const auto tiles = runtime_.Models(kModelId);
  EXPECT_LE(tiles.size(), 24u);
  EXPECT_TRUE(std::ranges::any_of(
      tiles, [](const auto& tile) { return tile->actions.Last(Action::kShowMember) == 299; }));
}

TEST_F(AudioLayout, TileShowsWhatItsModelSays) {
  SetMembers(1);
  Describe({{kUserId, "u-7"},
            {kCoHost, true},
            {kIsInterpreter, true},
            {kInterpreterTip, "French"},
            {kNetwork, 3},
            {kHasMic, true},
            {kSpeaking, true},
            {kOutlineColor, "#00FF00"},
            {kPhoneCalling, true},
            {kPhoneCallingText, "On a call"}});
  // Without a nickname the tile falls back to the user id.
  EXPECT_EQ(user_.TextOf("nickName"), L"u-7");
  EXPECT_EQ(user_.TextOf("phoneCalling"), L"On a call");
  EXPECT_THAT(user_.Find<IHVImage>("hostIcon")->GetImagePath(), EndsWith(L"co_host_icon.png"));
  EXPECT_EQ(user_.Find("hostIcon")->GetToolTip(), L"French");
  EXPECT_THAT(user_.Find<IHVImage>("networkQualityIcon")->GetImagePath(), EndsWith(L"bad.png"));

  // The new description replaces the old one as a whole: what it leaves out counts as off, and
  // network state 5 has no icon, so the frame that balances the icon goes too.
  Describe({{kNickname, "Ada"}, {kNetwork, 5}});
  for (const char* gone : {"hostIcon", "networkFrame", "emptyFrame", "micFrame", "phoneCalling"}) {
    EXPECT_FALSE(user_.IsShown(gone)) << gone;
  }
  EXPECT_TRUE(user_.IsShown("hightlight")) << "Without a colour the outline stays.";
}

// A long name is cut within what the tile leaves it: the microphone's room, and the network icon's
// twice, since the name stays in the middle of the tile.
TEST_F(AudioLayout, ALongNameIsCutWithinTheRoomThatTheIconsLeave) {
  SetMembers(1);
  Describe({{kUserId, "u-7"},
            {kNickname, "Maximiliana Konstantinopoulou-Whitfield of Engineering"},
            {kNetwork, 2},
            {kHasMic, true}});
  user_.RunUntilIdle();
  const RECT tile = user_.Find("nickName")->GetParent()->GetParent()->GetScreenRect();
  const RECT name = user_.Find("nickName")->GetScreenRect();
  const RECT mic = user_.Find("micFrame")->GetScreenRect();
  const RECT network = user_.Find("networkFrame")->GetScreenRect();
  const RECT balance = user_.Find("emptyFrame")->GetScreenRect();
  EXPECT_GE(balance.left, tile.left);
  EXPECT_LE(mic.right, name.left);
  EXPECT_LE(name.right, network.left);
  EXPECT_LE(network.right, tile.right);
  EXPECT_EQ(balance.right - balance.left, network.right - network.left);
  // The row is centred in the tile, so the gaps at both ends match. One pixel is allowed because
  // an odd remainder cannot be halved: 49 free pixels give 24 and 25.
  EXPECT_LE(std::abs((balance.left - tile.left) - (tile.right - network.right)), 1);
}

}  // namespace
