// What the user does shows where a view has room for it.

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/audio_layout.h"
#include "contract/emoji_panel.h"
#include "contract/toolbar.h"
#include "contract/video_item.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"
#include "demo/toolbar/reactions.h"
#include "demo/toolbar/toolbar_state.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace tile = contract::video_item;
using framework::Variant;
using test::ModelProbe;
using testing::HasSubstr;
using testing::Not;

class OwnActionsTest : public testing::Test {
 protected:
  // Makes a video tile as a view would: one action gives its type, another the member and the
  // camera stream to show. The probe records the member info that the tile publishes.
  static std::shared_ptr<ModelProbe> Tile(tile::Type type, const Member& member) {
    auto probe = ModelProbe::Attach(tile::kModelId, {tile::Property::kMemberInfo});
    probe->SendAction(tile::Action::kSetType, type);
    probe->SendAction(tile::Action::kShowMember,
                      Variant::Object({{tile::kUserId, member.id},
                                       {tile::kStreamId, member.camera_stream_id()}}));
    return probe;
  }

  // Gives the info as last published, so it has to be called again after each action whose effect
  // is wanted.
  static Variant InfoOf(const ModelProbe& probe) {
    return probe.properties.Last(tile::Property::kMemberInfo);
  }

  // Goes through the toolbar's action for a chosen row, the same way for every row, so the tests
  // also cover what the toolbar does with it.
  void ChooseMoreRow(DemoRow row) {
    toolbar_->SendAction(contract::toolbar::Action::kMoreRowChosen,
                         Variant::Object({{contract::toolbar::kSelectedId, row}}));
  }

  // A failed assertion ends this helper alone, and the test that called it goes on.
  void Join(std::string_view code) {
    ASSERT_EQ(meeting_.Join({.code = std::string(code)}), JoinResult::kJoined);
  }

  basalt::ManualClock clock_;
  // Stands before the meeting and the toolbar, which are both taken from this world when the
  // fixture is built.
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  const std::shared_ptr<ModelProbe> toolbar_ = ModelProbe::Attach(contract::toolbar::kModelId);
};

TEST_F(OwnActionsTest, TheHostSeesTheWatermarkOnTheBigTileWhateverItShows) {
  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  Join(MeetingDirectory::kOrdinaryCode);
  const auto big = Tile(tile::Type::kBig, meeting_.roster.members()[1]);
  const auto small = Tile(tile::Type::kSmall, meeting_.roster.members()[2]);
  // Until the row is chosen, the big tile has no watermark either.
  EXPECT_EQ(InfoOf(*big).GetStr(tile::member::kWatermarkText), "");

  ChooseMoreRow(DemoRow::kWatermark);
  // The watermark bears the user's own name, although the tile shows another member of the roster.
  EXPECT_THAT(InfoOf(*big).GetStr(tile::member::kWatermarkText),
              HasSubstr(meeting_.roster.me().name));
  EXPECT_EQ(InfoOf(*small).GetStr(tile::member::kWatermarkText), "");
  // The grid has no room for it, so the host is told.
  EXPECT_THAT(toolbar_->toasts, testing::SizeIs(1));
}

TEST_F(OwnActionsTest, ARaisedHandAndAReactionShowOnTheUsersOwnTiles) {
  Join(MeetingDirectory::kOrdinaryCode);
  const auto own = Tile(tile::Type::kGrid, meeting_.roster.me());
  const auto audio = ModelProbe::Attach(contract::audio_item::kModelId,
                                        {contract::audio_item::Property::kMemberInfo});
  audio->SendAction(contract::audio_item::Action::kShowMember,
                    Variant::Object({{contract::audio_item::kUserId, meeting_.roster.me().id}}));
  // Reads both nicknames afresh at each call: first the one on the video tile, then the one on the
  // audio item.
  const auto name_on = [&] {
    return std::pair(InfoOf(*own).GetStr(tile::member::kNickname),
                     audio->properties.Last(contract::audio_item::Property::kMemberInfo)
                         .GetStr(contract::audio_item::kNickname));
  };
  // The names without any mark, kept to check that the hand and the reaction leave nothing behind.
  const auto [plain, plain_audio] = name_on();

  ChooseMoreRow(DemoRow::kRaiseHand);
  const std::string kHand = "\u270B";
  EXPECT_THAT(name_on().first, HasSubstr(kHand));
  EXPECT_THAT(name_on().second, HasSubstr(kHand));
  // The same row works as a switch: choosing it a second time lowers the hand, and both names are
  // exactly as before.
  ChooseMoreRow(DemoRow::kRaiseHand);
  EXPECT_EQ(name_on(), std::pair(plain, plain_audio));

  // The picker is a model of its own and knows neither tile. Its choice reaches them through the
  // state of the demo world.
  const auto picker = ModelProbe::Attach(contract::emoji_panel::kModelId);
  picker->SendDoAction(contract::emoji_panel::Action::kChosen,
                       Variant::Object({{contract::emoji_panel::kIndex, 0}}));
  EXPECT_THAT(name_on().first, HasSubstr(*Reactions::Emoji(0)));
  EXPECT_THAT(name_on().second, HasSubstr(*Reactions::Emoji(0)));
  // The reaction lasts for exactly kShownMs, so once the clock has moved by that much the plain
  // names are back, with no further action by the user.
  clock_.Advance(Reactions::kShownMs);
  EXPECT_EQ(name_on(), std::pair(plain, plain_audio));

  // An index that the picker never offered is no reaction.
  picker->SendDoAction(contract::emoji_panel::Action::kChosen,
                       Variant::Object({{contract::emoji_panel::kIndex, 99}}));
  EXPECT_EQ(name_on(), std::pair(plain, plain_audio));
  // The marks belong to the user's tiles and never enter another member's name in the roster.
  EXPECT_THAT(meeting_.roster.members()[1].name, Not(HasSubstr(*Reactions::Emoji(0))));
}

}  // namespace
}  // namespace demo
