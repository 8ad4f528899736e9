/*
 * Follows a view through its life: Init builds it and attaches it to the model, first values
 * arrive, and then it is activated, deactivated, perhaps reactivated, and disposed. The steps that
 * PlainView writes down show the order, and the recording model shows what reached the other side.
 * The deleter and the topmost mode are shared beyond one view, so the tests that start them also
 * end them.
 */
#include <gmock/gmock.h>

#include <optional>

#include "contract/channels.h"
#include "contract/pages.h"
#include "contract/window_type.h"
#include "support/problem_log.h"
#include "uikit/view/async_deleter.h"
#include "uikit/view/topmost_windows.h"
#include "views/plain_view.h"

namespace {

using framework::Variant;
using framework::ViewState;
using testing::ElementsAre;
using AppBaseViewTest = PlainViewTest;

TEST_F(AppBaseViewTest, FirstValuesComeBetweenBuildingAndActivation) {
  model_->Publish(plain::Property::kSteps, 1);
  Open();
  EXPECT_EQ(model_->context()[contract::kViewContext], view_->view_context());

  // Keeps the view alive past Reset, so that its steps can still be read. The value 2, published
  // after Reset, must add no second "property".
  const auto view = view_.shared();
  view_.Reset();
  model_->Publish(plain::Property::kSteps, 2);
  EXPECT_THAT(view->steps, ElementsAre("build", "property", "activate", "deactivate", "dispose"));
  EXPECT_TRUE(model_->released());
}

TEST_F(AppBaseViewTest, AMissingElementIsReportedOnce) {
  Open();
  test::ProblemLog problems;
  EXPECT_TRUE(view_->FindButton(L"Go"));
  EXPECT_FALSE(view_->FindButton(L"Stop"));
  EXPECT_THAT(problems.Take(), ElementsAre("\"Plain\" has no element \"Stop\""));
}

TEST_F(AppBaseViewTest, TheModelIsAttachedWithTheContextOfInit) {
  using contract::param::kIsNavigatorContext;
  const Variant navigator_params = Variant::Object({{kIsNavigatorContext, true}});
  const Variant context =
      Variant::Object({{contract::kWindowType, contract::WindowType::kSecondary}});
  // A context passed to Init wins over the params: the navigator flag gets from the params into
  // the model's context only when no context is given. The view's own context is added in all four
  // cases.
  const struct {
    const char* name;
    Variant params;
    std::optional<Variant> context;
    bool has_navigator_flag;
    bool has_window_type;
  } kCases[] = {
      {"no context, plain params", Variant::Object(), std::nullopt, false, false},
      {"no context, a navigator's params", navigator_params, std::nullopt, true, false},
      {"a context, plain params", Variant::Object(), context, false, true},
      {"a context, a navigator's params", navigator_params, context, false, true},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    const auto view = MakeView<PlainView>(model_);
    view->Init({}, nullptr, test.params, test.context);
    EXPECT_EQ(model_->context()[contract::kViewContext], view->view_context());
    EXPECT_EQ(model_->context().Has(kIsNavigatorContext), test.has_navigator_flag);
    EXPECT_EQ(model_->context().Has(contract::kWindowType), test.has_window_type);
    // The next round attaches another view to the same model, so this one has to let go of it
    // first.
    view->Dispose();
  }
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
  // One click, not two: the click made while the view was deactivated is not kept for later, and
  // reactivation does not leave two handlers on the button.
  EXPECT_EQ(clicks, 1);
}

TEST_F(AppBaseViewTest, AViewOutlivesTheHandlerThatDropsIt) {
  Open();
  const std::weak_ptr<PlainView> watched = view_.shared();
  bool alive_in_handler = false;
  view_->on_click = [&] {
    // Drops the test's ownership while on_click, a member of that view, is still running. Whatever
    // calls the handler has to hold the view until it returns, or the running lambda would be
    // destroyed with it.
    view_.Reset();
    alive_in_handler = !watched.expired();
  };
  user_.Click("Go");
  EXPECT_TRUE(alive_in_handler);
  EXPECT_TRUE(watched.expired());
}

TEST_F(AppBaseViewTest, TheModelHearsOfTheWindowsState) {
  const auto is = [&](ViewState state) {
    // The state is captured by value because the predicate runs after this outer lambda has
    // returned.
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

  // Resuming does not raise the window again by itself; it becomes topmost only with the next
  // BringFrameWindowToTop.
  SuspendTopmostWindows();
  ResumeTopmostWindows();
  EXPECT_FALSE(view_->window()->IsTopMost());
  BringFrameWindowToTop(view_->root_frame());
  EXPECT_TRUE(view_->window()->IsTopMost());
  DisableTopmostWindows();
}

}  // namespace
