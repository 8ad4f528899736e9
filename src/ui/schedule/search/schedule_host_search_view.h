#pragma once

#include <string>

#include "ui/schedule/search/search_member_base_view.h"

// The appointed-host box of the schedule form. It shows the tool-tip button beside its title, and
// hands the model's updates of the host list on to the form.
class ScheduleHostSearchView : public SearchMemberBaseView {
 protected:
  std::wstring GetSearchContactFrameName() const override { return L"HostSearchContactFrame"; }
  contract::schedule_search::UserType GetUserType() const override {
    return contract::schedule_search::UserType::kHost;
  }
  void OnActivate() override;
  void OnMemberListUpdate(const Variant& value) override;
};
