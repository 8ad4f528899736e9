#pragma once

// The schedule window, page::kSchedule: one window that holds the schedule form and the card of a
// scheduled meeting, and shows one of them. It shares the form's model (schedule_form.h) and only
// follows its title.
namespace contract::schedule_window {

enum class Property {
  kTitle = 370098,  // String: the window's title.
};

struct Contract {
  using Property = schedule_window::Property;
};

}  // namespace contract::schedule_window
