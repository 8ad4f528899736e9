#pragma once

// The view events between the parts of a member search box and the form that owns it.
namespace schedule_search_event {

// From the suggestion pop-up to the search contact view that made it. The view hears the choice
// through its picked callback instead, so it need not answer these.
enum class ToContact {
  kSuggestionChosen = 3,  // {contract::schedule_search::kIndex, kSelectedInvitee}.
};

// From the owner to its search box.
enum class ToBox {
  kComplete = 1,  // No argument: the form is being submitted.
  kModify = 5,    // The data of the meeting being modified.
};

// From a search box to its owner.
enum class ToOwner {
  kHostListUpdate = 8,     // The host box's contract::schedule_search::Property::kMemberListUpdate.
  kMemberListChanged = 9,  // {kUserType, kInviteList}.
  kSearchTipShown = 10,    // No argument, on the schedule form only: the box may have grown.
};

}  // namespace schedule_search_event
