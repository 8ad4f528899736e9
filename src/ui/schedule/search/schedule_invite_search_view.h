/*
 * Sets the shared member search box up for invitees by naming its frame and its user type; all
 * other behaviour is inherited.
 */
#pragma once

#include <string>

#include "ui/schedule/search/search_member_base_view.h"

// The invitee box of the schedule form.
class ScheduleInviteSearchView : public SearchMemberBaseView {
 protected:
  std::wstring GetSearchContactFrameName() const override { return L"InviteeSearchContactFrame"; }
  contract::schedule_search::UserType GetUserType() const override {
    return contract::schedule_search::UserType::kInvitee;
  }
};
