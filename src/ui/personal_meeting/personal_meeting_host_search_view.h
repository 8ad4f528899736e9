#pragma once

#include <string>

#include "ui/schedule/search/search_member_base_view.h"

// The appointed hosts of the personal room, found in the organisation's directory. It shows the
// tool-tip button beside its title, whose text the room's model gives.
class PersonalMeetingHostSearchView : public SearchMemberBaseView {
 protected:
  std::wstring GetSearchContactFrameName() const override { return L"HostSearchContactFrame"; }
  contract::schedule_search::UserType GetUserType() const override {
    return contract::schedule_search::UserType::kHost;
  }
  contract::schedule_search::PageType GetPageType() const override {
    return contract::schedule_search::PageType::kPersonalRoom;
  }
  void OnActivate() override;
};
