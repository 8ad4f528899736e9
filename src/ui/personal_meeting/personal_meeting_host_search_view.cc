/*
 * Turns on the tool-tip button when the page is activated, after the base class has done its part.
 */
#include "ui/personal_meeting/personal_meeting_host_search_view.h"

#include "ui/schedule/search/search_contact_view.h"

void PersonalMeetingHostSearchView::OnActivate() {
  SearchMemberBaseView::OnActivate();
  if (search_contact()) search_contact()->ShowToolTipButton(true);
}
