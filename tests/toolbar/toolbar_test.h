/*
 * Opens the meeting window, enters the meeting and publishes enough state for toolbar tests to
 * start with usable buttons. Tests then feed the toolbar's model through Publish() and read the
 * user's clicks back through TakeActions(); those that need the top bar call StartSharing() first.
 */
#pragma once

#include "contract/toolbar.h"
#include "meeting/meeting_window_test.h"

// The toolbar in the real meeting window, on recording models, with every button shown.
class ToolbarTest : public MeetingWindowTest {
 protected:
  using Action = contract::toolbar::Action;
  using Property = contract::toolbar::Property;

  ToolbarTest() {
    Open();
    // The meeting is entered before anything is published on the toolbar's model.
    model()->EnterState(contract::in_meeting::State::kInMeeting);
    Variant shown = Variant::Object();
    namespace feature = contract::toolbar::feature;
    for (const char* key : {feature::kSafety, feature::kDocuments, feature::kSettings,
                            feature::kMore, feature::kLive, feature::kEmoji, feature::kChat}) {
      shown.Set(contract::toolbar::ShownKey(key), true);
    }
    Publish(Property::kShownButtons, shown);
    Publish(Property::kLeaveText,
            Variant::Object({{contract::toolbar::kLeaveButtonText, "Leave"}}));
    Publish(Property::kShareArrow, true);
  }

  test::RecordingRuntime::ModelPtr toolbar() { return runtime_.Model(contract::toolbar::kModelId); }
  void Publish(Property property, Variant value) { toolbar()->Publish(property, std::move(value)); }

  void StartSharing() {
    namespace window = contract::meeting_window;
    model()->Publish(window::Property::kMode, window::Mode::kScreenShare);
    Publish(Property::kSharing, true);
    // Returns only once the top bar's window is shown, so its buttons can be clicked straight
    // away.
    user_.WaitUntilShown("ShareScreenToolBarWnd");
  }

  // Without those that only tell where the pointer is.
  std::vector<test::Sent> TakeActions() {
    // Taking empties the model's record, so the pointer actions filtered out below are gone as
    // well.
    std::vector<test::Sent> sent = toolbar()->actions.Take();
    for (const auto pointer :
         {Action::kPointerActive, Action::kPointerEnteredTopBar, Action::kPointerLeftTopBar}) {
      std::erase_if(sent,
                    [&](const test::Sent& one) { return one.id == static_cast<int>(pointer); });
    }
    return sent;
  }
};
