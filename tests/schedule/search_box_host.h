#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "contract/schedule_search.h"
#include "framework/app_sdk.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/schedule/search/schedule_host_search_view.h"
#include "ui/schedule/search/schedule_invite_search_view.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/app_view.h"

// A form with an invitee box and a host box, as the schedule form has them. It records the view
// events of the boxes and, as the form does, hands them the arrow keys and Enter while their
// pop-up is open.
class SearchBoxHost : public AppView {
 public:
  test::SentLog events;

  // Makes both boxes, each with the model of the search that the runtime gives.
  void MakeBoxes() {
    invitees = MakeBox<ScheduleInviteSearchView>();
    hosts = MakeBox<ScheduleHostSearchView>();
  }

  std::shared_ptr<ScheduleInviteSearchView> invitees;
  std::shared_ptr<ScheduleHostSearchView> hosts;

 private:
  template <class Box>
  std::shared_ptr<Box> MakeBox() {
    const auto box = MakeChild<Box>(contract::schedule_search::kModelId, root_frame());
    box->OpenSelectContact();
    return box;
  }

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    hv::AddSkinSource(L"platformxtml:SearchBoxHost.xml", R"(
        <skin><window name="SearchBoxHost" size="420 420" background="surface" padding="24"
                      layout="column" gap="16">
          <button name="Elsewhere" style="secondary-button" text="Subject"/>
          <column name="InviteeSearchContactFrame" width="fill"/>
          <column name="HostSearchContactFrame" width="fill"/>
        </window></skin>)");
    return LoadSkin(L"platformxtml:SearchBoxHost.xml|SearchBoxHost", host);
  }

  void OnActivate() override {
    keys_.AddPreListener(root_frame(), [this](hv::Message& message) {
      if (message.id != hv::MessageId::kKeyDown) return;
      if (message.key != VK_UP && message.key != VK_DOWN && message.key != VK_RETURN) return;
      for (SearchMemberBaseView* box : {static_cast<SearchMemberBaseView*>(invitees.get()),
                                        static_cast<SearchMemberBaseView*>(hosts.get())}) {
        if (!box || box->IsSuggestionPopupHidden()) continue;
        box->HandleNavigationKey(static_cast<int>(message.key));
        message.handled = true;
      }
    });
  }

  bool OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument, Variant*) override {
    events.Add({framework::Id(event.number()), argument});
    return true;
  }

  CHVMessageListenerHelper<SearchBoxHost> keys_{this};
};

class SearchBoxTest : public testing::Test {
 protected:
  using Variant = framework::Variant;

  void Open() {
    host_->Init({}, nullptr);
    host_->window()->Show(SW_SHOW);
    host_->MakeBoxes();
    user_.MoveAway();
  }

  ViewHolder<SearchBoxHost> host_ = std::make_shared<SearchBoxHost>();
  test::Driver user_;
};
