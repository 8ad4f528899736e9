/*
 * Lets the base activate first and then shows the tool-tip button, while each host-list update
 * goes to the owner unchanged as a view event.
 */
#include "ui/schedule/search/schedule_host_search_view.h"

#include "ui/schedule/search/search_contact_view.h"
#include "ui/schedule/search/search_events.h"

void ScheduleHostSearchView::OnActivate() {
  SearchMemberBaseView::OnActivate();
  if (search_contact()) search_contact()->ShowToolTipButton(true);
}

void ScheduleHostSearchView::OnMemberListUpdate(const Variant& value) {
  SendViewEvent(schedule_search_event::ToOwner::kHostListUpdate, value);
}
