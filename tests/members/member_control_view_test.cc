/*
 * Drives the member control bar through a recording model: values are published as properties, the
 * user's clicks are simulated, and the actions that come back are compared in order. The fixture
 * hosts the view on that model, so a test can change the bar only as the real model would, except
 * for the stub, which is set on the view directly. Taking the recorded actions empties the record,
 * so each check covers the clicks since the last one. The buttons come from two kinds of property:
 * a list of any length, and single records for the raised hand and the menu.
 */
#include "ui/inmeeting/view/members/member_control_view.h"

#include "bar_test.h"
#include "contract/member_control.h"

namespace {

using namespace contract::member_control;
using testing::ElementsAre;
using testing::IsEmpty;

class MemberControlViewTest : public BarTest {
 protected:
  // The view is hosted in the body, after model_ has been initialised, so the model exists before
  // the view looks for it.
  MemberControlViewTest() { bar_ = Host<MemberControlView>(kModelId); }

  // Publishes a whole new list in place of the last one; nothing is added to what was there.
  void List(std::initializer_list<Variant> buttons) {
    model_->Publish(Property::kButtons,
                    Variant::Object({{kControlButtonList, Variant::Array(buttons)}}));
  }
  static Variant Button(const char* title, int action, ButtonType type = ButtonType::kPlain) {
    return Variant::Object({{kTitle, title}, {kAction, action}, {kType, type}});
  }

  // Hidden buttons are returned too, in the panel's order, which is how a test can see that a
  // shorter list keeps the spare ones.
  std::vector<hv::Ref<IHVButton>> ListedButtons() {
    std::vector<hv::Ref<IHVButton>> buttons;
    for (const auto& child : window_.Find<IHVFrame>(L"controlButtonPanel")->GetChildren()) {
      buttons.push_back(ATL::QueryAs<IHVButton>(child.Get()));
    }
    return buttons;
  }

  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  std::shared_ptr<MemberControlView> bar_;
};

TEST_F(MemberControlViewTest, ListedButtonsAreReusedAndSendTheirOwnActions) {
  // The third button has neither title nor type, so it covers the defaults for both.
  List({Button("One", 5, ButtonType::kMain), Button("Two", 7), Variant::Object({{kAction, 8}})});
  ASSERT_EQ(ListedButtons().size(), 3u);
  EXPECT_EQ(ListedButtons()[0]->GetStyle(), L"button_main_opt");
  EXPECT_EQ(ListedButtons()[1]->GetStyle(), L"app-textButton");
  EXPECT_GE(ListedButtons()[2]->GetRect().right - ListedButtons()[2]->GetRect().left, 48)
      << "An empty title still leaves its padding";
  // Clicked in the reverse of the listed order, so that an action tied to the wrong button would
  // show up in the sequence.
  user_.Click(test::Text(L"Two"));
  user_.Click(test::Text(L"One"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(framework::Id(7)), Sent(Action::kLowerAllHands)));

  // The first button was a main one and is now plain: reuse has to reset the style as well as the
  // title and action.
  List({Button("Again", 9)});
  const auto buttons = ListedButtons();
  ASSERT_EQ(buttons.size(), 3u) << "A shorter list hides the rest";
  EXPECT_FALSE(buttons[0]->IsHidden());
  EXPECT_TRUE(buttons[1]->IsHidden() && buttons[2]->IsHidden());
  EXPECT_EQ(buttons[0]->GetStyle(), L"app-textButton");
  user_.Click(test::Text(L"Again"));
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(framework::Id(9))));

  model_->Publish(Property::kButtons, Variant::Object());
  EXPECT_TRUE(user_.IsShown(test::Text(L"Again"))) << "Without a list nothing changes";
}

TEST_F(MemberControlViewTest, RaisedHandButtonFollowsTheModel) {
  EXPECT_FALSE(user_.IsShown("handsUpButton"));
  EXPECT_FALSE(user_.IsShown("muteMicButton"));
  // A loading record disables the button, and the next record, which lacks kLoading, enables it
  // again, or the click below would send nothing.
  model_->Publish(Property::kHandsUp, Variant::Object({{kText, "Raise hand"}, {kLoading, true}}));
  EXPECT_EQ(user_.TextOf("handsUpButton"), L"Raise hand");
  EXPECT_FALSE(user_.Find<IHVButton>("handsUpButton")->IsEnabled());
  model_->Publish(Property::kHandsUp, Variant::Object({{kText, "Lower hand"}}));
  user_.Click("handsUpButton");
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kHandsUp)));

  model_->Publish(Property::kHidden, true);
  EXPECT_FALSE(user_.IsShown("memberCtrlFrame"));
  model_->Publish(Property::kHidden, false);
  EXPECT_TRUE(user_.IsShown("handsUpButton"));
}

TEST_F(MemberControlViewTest, MoreMenuIsTheModelsAnswerAndSendsTheChosenIndex) {
  model_->Publish(Property::kMoreButton, Variant::Object({{kText, "More"}}));
  // The handler has to be in place before the click, because the menu opens only with the command
  // the model sends in answer to kMore.
  model_->WhenAction(Action::kMore, [this](Variant&) {
    model_->SendCommand(
        Property::kMoreMenu,
        Variant::Array({Variant::Object({{kTitle, "First"}}), Variant::Object({{kTitle, "Second"}}),
                        Variant::Object({{kTitle, "Third"}})}));
  });
  user_.Click("moreCtrlButton");
  user_.Click(test::Text(L"Third"));
  // The chosen entry is sent as a zero-based index, so the third one gives 2.
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(Sent(Action::kMore), Sent(Action::kChooseMore, Variant::Object({{kId, 2}}))));
  user_.WaitUntilGone(test::Text(L"Third"));
}

TEST_F(MemberControlViewTest, DockedBarCentresItsButtons) {
  model_->Publish(Property::kHandsUp, Variant::Object({{kText, "Raise hand"}}));
  model_->Publish(Property::kMoreButton, Variant::Object({{kText, "More"}}));
  // Of the buttons from the first to the last, and of the bar.
  const auto center_of = [this] {
    const RECT first = user_.Find("handsUpButton")->GetScreenRect();
    const RECT last = user_.Find("moreCtrlButton")->GetScreenRect();
    const RECT bar = user_.Find("memberCtrlFrame")->GetScreenRect();
    return std::pair((first.left + last.right) / 2, (bar.left + bar.right) / 2);
  };
  bar_->SetStubHidden(true);
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("stubFrame"));
  // The midpoints are whole numbers from halved sums, hence a tolerance of two pixels instead of
  // equality.
  EXPECT_NEAR(center_of().first, center_of().second, 2);

  bar_->SetStubHidden(false);
  user_.RunUntilIdle();
  EXPECT_TRUE(user_.IsShown("stubFrame"));
  // With the stub back, the buttons' middle lies to the right of the bar's.
  EXPECT_GT(center_of().first, center_of().second);
  EXPECT_THAT(model_->actions.Take(), IsEmpty());
}

}  // namespace
