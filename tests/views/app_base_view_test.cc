#include <gmock/gmock.h>

#include "contract/channels.h"
#include "uikit/view/async_deleter.h"
#include "uikit/view/topmost_windows.h"
#include "views/plain_view.h"

namespace {

using framework::ViewState;
using testing::ElementsAre;
using AppBaseViewTest = PlainViewTest;

TEST_F(AppBaseViewTest, FirstValuesComeBetweenBuildingAndActivation) {
  model_->Publish(plain::Property::kSteps, 1);
  Open();
  EXPECT_EQ(model_->context()[contract::kViewContext], view_->view_context());

  const auto view = view_.shared();
  view_.Reset();
  model_->Publish(plain::Property::kSteps, 2);
  EXPECT_THAT(view->steps, ElementsAre("build", "property", "activate", "deactivate", "dispose"));
  EXPECT_TRUE(model_->released());
}

TEST_F(AppBaseViewTest, ADeactivatedViewHearsNothingUntilItIsReactivated) {
  int clicks = 0;
  Open();
  view_->on_click = [&] { ++clicks; };
  view_->Deactivate();
  user_.Click("Go");
  EXPECT_FALSE(model_->IsAttached());

  view_->Reactivate();
  user_.Click("Go");
  EXPECT_EQ(clicks, 1);
}

TEST_F(AppBaseViewTest, AViewOutlivesTheHandlerThatDropsIt) {
  Open();
  const std::weak_ptr<PlainView> watched = view_.shared();
  bool alive_in_handler = false;
  view_->on_click = [&] {
    view_.Reset();
    alive_in_handler = !watched.expired();
  };
  user_.Click("Go");
  EXPECT_TRUE(alive_in_handler);
  EXPECT_TRUE(watched.expired());
}

TEST_F(AppBaseViewTest, TheModelHearsOfTheWindowsState) {
  const auto is = [&](ViewState state) {
    return
        [&, state] { return !model_->view_states.empty() && model_->view_states.back() == state; };
  };
  Open();
  EXPECT_TRUE(user_.WaitUntil(is(ViewState::kActive)));
  view_->window()->Show(SW_MINIMIZE);
  EXPECT_TRUE(user_.WaitUntil(is(ViewState::kMinimized)));
}

TEST_F(AppBaseViewTest, TheDeleterHoldsAViewUntilTheNextTurn) {
  AsyncDeleter::GetInstance().Start();
  Open();
  const std::weak_ptr<PlainView> watched = view_.shared();
  AsyncDeleter::GetInstance().DeleteLater(view_.Release());
  EXPECT_FALSE(watched.expired());
  EXPECT_TRUE(user_.WaitUntil([&] { return watched.expired(); }));
  AsyncDeleter::GetInstance().Stop();
}

TEST_F(AppBaseViewTest, WindowsRaisedInTopmostModeReturnWhenItEnds) {
  Open();
  EnableTopmostWindows();
  BringFrameWindowToTop(view_->root_frame());
  EXPECT_TRUE(view_->window()->IsTopMost());

  SuspendTopmostWindows();
  ResumeTopmostWindows();
  EXPECT_FALSE(view_->window()->IsTopMost());
  BringFrameWindowToTop(view_->root_frame());
  EXPECT_TRUE(view_->window()->IsTopMost());
  DisableTopmostWindows();
}

}  // namespace
