#pragma once

#include <map>

#include "contract/window_type.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {

// The base of the models that describe the meeting to a tile, a layout or one of their buttons.
class StageModel : public Model {
 protected:
  // Publishes everything, with PublishChange.
  virtual void Refresh() = 0;

  // Refreshes now, and from now on after every change of the meeting.
  void FollowMeeting();
  // For the values that are costly to apply, and that most changes of the meeting leave alone.
  bool PublishChange(framework::Id property, const Variant& value);

  contract::WindowType window_type() const {
    return context().GetEnum(contract::kWindowType, contract::WindowType::kMain);
  }

  Meeting& meeting_ = World::Get<Meeting>();

 private:
  bool following_ = false;
  std::map<int, Variant> published_;
};

}  // namespace demo
