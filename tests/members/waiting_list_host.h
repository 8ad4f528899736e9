#pragma once

#include <memory>

#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/view/members/waiting_members_list_view.h"
#include "uikit/element/element_helpers.h"

namespace test {

// A waiting list in a window of the member panel's width, on the models of the runtime that
// serves at the time.
class WaitingListHost {
 public:
  WaitingListHost(IWaitingMemberActionDelegate* delegate, Driver& user)
      : user_(user),
        list_(MakeView<WaitingMembersListView>(
            orvane::GetAppViewModel(contract::waiting_members::kModelId), delegate)) {
    list_->Init({}, window_.Find<IHVFrame>(L"host"));
  }
  ~WaitingListHost() { holder_.Reset(); }

  WaitingMembersListView& operator*() const { return *list_; }
  WaitingMembersListView* operator->() const { return list_.get(); }
  IHVWin* window() const { return window_.get(); }

  // Null for a row that is not laid out.
  hv::Ref<IHVFrame> Row(int index) {
    user_.RunUntilIdle();
    return FindChildListView(window_.get(), L"waitingMemberListView")->GetVisibleItem(index);
  }
  hv::Ref<IHVFrame> InRow(int index, const wchar_t* name) {
    const hv::Ref<IHVFrame> row = Row(index);
    return row ? hv::Ref<IHVFrame>(row->FindChild(name)) : nullptr;
  }

 private:
  Driver& user_;
  TestWindow window_{R"(
      <window size="360 320" background="surface">
        <frame name="host" size="fill"/>
      </window>)"};
  std::shared_ptr<WaitingMembersListView> list_;
  ViewHolder<WaitingMembersListView> holder_{list_};
};

}  // namespace test
