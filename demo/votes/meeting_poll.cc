#include "demo/votes/meeting_poll.h"

namespace demo {

void MeetingPoll::Vote(int choice) {
  if (my_choice_ || choice < 0 || choice >= kChoices) return;
  my_choice_ = choice;
  ++counts_[choice];
  changed.Emit();
}

}  // namespace demo
