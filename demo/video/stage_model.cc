/*
 * Refreshes a stage model after changes of the meeting, and holds back values that equal the last
 * published ones.
 */
#include "demo/video/stage_model.h"

#include <utility>

namespace demo {

void StageModel::FollowMeeting() {
  // A tile calls this for each member that it is given, and the flag keeps it from watching twice.
  if (!std::exchange(following_, true)) {
    for (Signal<>* changed :
         {&meeting_.roster.changed, &meeting_.share.changed, &meeting_.layout.changed,
          &meeting_.security.changed, &meeting_.window.changed}) {
      Watch(*changed, &StageModel::Refresh);
    }
  }
  Refresh();
}

bool StageModel::PublishChange(framework::Id property, const Variant& value) {
  if (std::exchange(published_[property.value], value) == value) return false;
  Publish(property, value);
  return true;
}

}  // namespace demo
