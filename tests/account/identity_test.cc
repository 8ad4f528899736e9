#include "basalt/i18n.h"
#include "contract/image.h"
#include "contract/select_identity.h"
#include "hv/theme.h"
#include "support/demo_resources.h"
#include "support/gui/screen.h"
#include "support/navigation/page_test.h"
#include "uikit/control/ov_list_view.h"

namespace {

using namespace contract::select_identity;
using framework::Variant;
namespace page = contract::page;

Variant Person(bool recommended = false) {
  return Variant::Object(
      {{kType, Type::kPersonal}, {kTitle, "Personal account"}, {kIsRecommended, recommended}});
}

Variant Company(std::string_view name, Edition edition = Edition::kTeam) {
  return Variant::Object({{kType, Type::kCorporate},
                          {kCorpId, name},
                          {kTitle, name},
                          {kDescription, "Alex Morgan"},
                          {kLogo, R"(platformres:app\demo\company_logo.png)"},
                          {kEdition, edition},
                          {kEditionName, "Team"}});
}

class IdentityTest : public PageTest {
 protected:
  void ShowCards(Variant identities, std::string_view scheme = page::kSelectAccount) {
    Show(scheme, Variant::Object({{kIdentities, std::move(identities)}}));
  }

  bool IsHighlighted(std::wstring_view title) {
    return user_.Find<IHVStatic>(test::Text(title))->GetTextColor() ==
           hv::theme::GetColor("accent");
  }

  bool KeyboardIsOnCards() { return user_.Find("LoginSelectView/proxy_content_view")->HasFocus(); }

  // Whether the card at `index` wears the keyboard's ring, which lies at the card's outer edge.
  bool IsRinged(int index) {
    user_.RunUntilIdle();
    const hv::Ref<IHVFrame> card =
        user_.Find<IOVListView>("LoginSelectView")->GetVisibleItem(index);
    const RECT edge = card->GetScreenRect();
    const RECT pixel = hv::MakeRect({edge.left + 1, (edge.top + edge.bottom) / 2}, {1, 1});
    return test::CaptureScreen(pixel)->PixelAt(0, 0) == hv::theme::GetColor("accent");
  }

  Variant Confirm(contract::ModelId model_id = kModelId) {
    user_.Click("ConfirmBtn");
    return login_.Model(model_id)->actions.Last(Action::kConfirm);
  }
};

TEST_F(IdentityTest, TheHighlightedCardIsWhatIsConfirmed) {
  ShowCards(Variant::Array({Person(), Company("Acorn"), Company("Birch")}));
  EXPECT_TRUE(IsHighlighted(L"Personal account"));
  Variant request = Confirm();
  EXPECT_EQ(request[kType], Type::kPersonal);
  EXPECT_FALSE(request.Has(kCorpId));
  EXPECT_EQ(request[kIdentities].size(), 3u);

  user_.Click(test::Text(L"Birch"));
  user_.Hover(test::Text(L"Acorn"));
  EXPECT_TRUE(IsHighlighted(L"Acorn"));
  request = Confirm();
  EXPECT_EQ(request[kType], Type::kCorporate);
  EXPECT_EQ(request[kCorpId], "Birch");
  EXPECT_TRUE(IsHighlighted(L"Birch"));
  EXPECT_FALSE(IsHighlighted(L"Acorn"));
  EXPECT_FALSE(IsHighlighted(L"Personal account"));

  user_.Click("SelectPersonControl");
  EXPECT_FALSE(Confirm().Has(kCorpId));
}

// The cards are one stop of Tab, where the arrow keys move the choice, and Enter or the button
// that Tab reaches next confirms it.
TEST_F(IdentityTest, TheKeyboardChoosesACardAndConfirmsIt) {
  ShowCards(Variant::Array({Person(), Company("Acorn"), Company("Birch")}));
  EXPECT_TRUE(KeyboardIsOnCards());
  user_.Press(VK_END);
  EXPECT_TRUE(IsHighlighted(L"Birch"));
  user_.Press(VK_UP);
  EXPECT_TRUE(IsHighlighted(L"Acorn"));
  user_.Press(VK_TAB);
  EXPECT_TRUE(user_.Find("ConfirmBtn")->HasFocus());
  user_.Press(VK_SPACE);
  EXPECT_EQ(login_.Model(kModelId)->actions.Last(Action::kConfirm)[kCorpId], "Acorn");

  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(KeyboardIsOnCards());
  user_.Press(VK_HOME);
  user_.Press(VK_RETURN);
  EXPECT_EQ(login_.Model(kModelId)->actions.Last(Action::kConfirm)[kType], Type::kPersonal);
}

// Where the keyboard is and what is chosen both show, and apart: the ring lies around the chosen
// card's own highlight, and a click chooses without a ring.
TEST_F(IdentityTest, TheKeyboardsRingLiesAroundTheChosenCard) {
  ShowCards(Variant::Array({Person(), Company("Acorn"), Company("Birch")}));
  user_.MoveAway();
  user_.Press(VK_DOWN);
  EXPECT_TRUE(IsHighlighted(L"Acorn"));
  EXPECT_TRUE(IsRinged(1));
  EXPECT_FALSE(IsRinged(0));
  EXPECT_FALSE(IsHighlighted(L"Personal account"));

  user_.Click(test::Text(L"Birch"));
  user_.MoveAway();
  EXPECT_TRUE(IsHighlighted(L"Birch"));
  EXPECT_FALSE(IsRinged(2));
  EXPECT_FALSE(IsRinged(1));

  user_.Press(VK_TAB);
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(IsRinged(2));
  user_.Press(VK_UP);
  EXPECT_TRUE(IsHighlighted(L"Acorn"));
  EXPECT_TRUE(IsRinged(1));
  EXPECT_FALSE(IsRinged(2));
}

TEST_F(IdentityTest, WithoutIdentitiesNothingIsConfirmed) {
  Show(page::kSelectAccount);
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.Click("ConfirmBtn");
  EXPECT_EQ(login_.Model(kModelId)->actions.Count(Action::kConfirm), 0);
}

TEST_F(IdentityTest, AReusedCardShowsNothingOfItsEarlierOrganisation) {
  auto identities = Variant::Array();
  for (int i = 0; i < 10; ++i) {
    identities.Append(Company("Old").Set(kStatus, "Expired").Set(kEditionIcon, "badge"));
  }
  for (int i = 0; i < 10; ++i) identities.Append(Company("New", Edition{7}));
  ShowCards(identities);
  EXPECT_EQ(user_.TextOf("UseLattixTitleStatusStatic"), L"Expired");
  EXPECT_TRUE(user_.Find("LattixTypeFrame")->GetBackground());

  for (int i = 1; i < std::ssize(identities); ++i) user_.Press(VK_DOWN);
  EXPECT_FALSE(user_.IsShown(test::Text(L"Old")));
  EXPECT_FALSE(user_.IsShown("UseLattixTitleStatusStatic"));
  EXPECT_FALSE(user_.Find("LattixTypeFrame")->GetBackground());
  EXPECT_EQ(user_.Find("LattixImageFrame")->GetChildren().size(), 1u);
  EXPECT_TRUE(user_.Find("LattixTypeIconImageStatic")->GetChildren().empty());
  EXPECT_THAT(app_.TakeLog(), testing::Contains(testing::HasSubstr("version I haven't seen")));
}

TEST_F(IdentityTest, SwitchingOpensOnTheLastRecommendedIdentity) {
  auto identities = Variant::Array({Company("First").Set(kIsRecommended, true)});
  for (int i = 0; i < 8; ++i) identities.Append(Company("Other"));
  ShowCards(identities.Append(Person(/*recommended=*/true)), page::kSwitchLogin);
  EXPECT_EQ(user_.ObstacleTo("SelectPersonControl"), "");
  EXPECT_TRUE(IsHighlighted(L"Personal account"));
  EXPECT_EQ(Confirm(kSwitchModelId)[kType], Type::kPersonal);
}

using IdentityGallery = IdentityTest;

TEST_F(IdentityGallery, ManyOrganisations) {
  app_.WhenCreated(contract::image::kModelId, [](test::RecordingViewModel& model) {
    model.WhenAction(contract::image::Action::kLoad, [&model](const Variant& request) {
      model.EnterState(contract::image::State::kReady,
                       Variant::Object({{contract::image::kPath, request[contract::image::kUrl]}}));
    });
  });
  // A back end sends these texts in the user's language, so the scene takes the demo's.
  test::UseDemoResources();
  const auto text = [](const wchar_t* id) { return Variant(ZRLoadString(id)); };
  const auto model = login_.Model(kModelId);
  model->Publish(Property::kTitle, text(L"IDS_DEMO_IDENTITY_TITLE"));
  model->Publish(Property::kSubtitle, text(L"IDS_DEMO_IDENTITY_SUBTITLE"));
  model->Publish(Property::kConfirmText, text(L"IDS_DEMO_CONTINUE"));
  const Variant team = text(L"IDS_DEMO_IDENTITY_TEAM");
  ShowCards(Variant::Array({Company("Harborline Labs", Edition::kEnterprise)
                                .Set(kEditionName, text(L"IDS_DEMO_IDENTITY_ENTERPRISE")),
                            Company("Juniper Architecture and Design Studio")
                                .Set(kEditionName, team)
                                .Set(kStatus, text(L"IDS_DEMO_IDENTITY_EXPIRED")),
                            Company("Riverside Rowing Club", Edition::kFree)
                                .Set(kEditionName, text(L"IDS_DEMO_IDENTITY_FREE")),
                            Person().Set(kTitle, text(L"IDS_DEMO_IDENTITY_PERSONAL")),
                            Company("Northgate").Set(kEditionName, team)}));
  user_.Shoot("account_identities");

  user_.MoveAway();
  user_.Press(VK_TAB);
  user_.Press({VK_SHIFT, VK_TAB});
  user_.Press(VK_DOWN);
  user_.Shoot("account_identities_by_keyboard");
}

}  // namespace
