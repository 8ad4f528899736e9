#pragma once

#include <functional>

#include "contract/leave_menu.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/simultaneous/simultaneous_icon_view.h"
#include "ui/inmeeting/view/toolbar/more_menu.h"
#include "ui/inmeeting/view/toolbar/toolbar_badges.h"
#include "ui/inmeeting/view/toolbar/toolbar_buttons.h"
#include "ui/inmeeting/view/toolbar/toolbar_context.h"
#include "ui/inmeeting/view/toolbar/toolbar_menus.h"
#include "ui/inmeeting/view/toolbar/toolbar_sharing.h"
#include "ui/inmeeting/view/toolbar/toolbar_tips.h"
#include "ui/inmeeting/view/toolbar/top_bar_status.h"
#include "uikit/view/view_of.h"

// The meeting's toolbar. It has no skin of its own, but works two bars at once: "toolbarBottom" of
// the meeting window, which is its host, and the window that stands in for that while the user
// shares. This class only routes clicks, properties and events to its parts.
class ToolbarView : public ViewOf<contract::toolbar::Contract> {
 public:
  // `top` is the window of the top bar.
  explicit ToolbarView(IHVFrame* top) { bar_.top = top; }

  // For the window, which asks the toolbar's model to leave, among others.
  void SendToolbarAction(Action action, const Variant& argument = {}) {
    SendAction(action, argument);
  }

  // Hears the pointer enter and leave the top bar's network bubble, which counts as part of the
  // bar.
  void SetOwnedCallback(std::function<void(bool inside)> callback);

  // Of the top bar.
  void NotifyMouseEnter();
  void NotifyMouseLeave();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  template <typename Part>
  void Route(Model* model, Property property, Part& part, void (Part::*handler)(const Variant&));
  void SubscribeButtons(Model* model);
  void SubscribeSharing(Model* model);
  void SubscribeTips(Model* model);
  void SubscribeMenus(Model* model);

  void BindActionButtons();
  void BindButtonsOfBothBars(const hv::Ref<IHVFrame>& frame, contract::toolbar::MenuType type);
  void BindOtherButtons();
  void WatchPointerAndLayout();

  void OnWindowEvent(in_meeting_event::Toolbar event, const Variant& argument);
  void OnLeaveMenuEvent(contract::leave_menu::Event event);
  void OnChildEvent(ToolbarEvent event);
  void OnMeetingEntered();
  void OnSharingChanged(const Variant& sharing);
  void OnMembersClicked();
  void OnLeaveClicked();
  void OnInterpretationClicked();
  void ReportInterpretationHover(bool inside);

  ToolbarContext bar_{*this};
  ToolbarButtons buttons_{bar_};
  ToolbarBadges badges_{bar_};
  ToolbarSharing sharing_{bar_};
  TopBarStatus status_{bar_};
  ToolbarTips tips_{bar_};
  ToolbarMenus menus_{bar_};
  MoreMenu more_menu_{bar_, buttons_, badges_};

  Variant mic_params_;
  ViewHolder<AppView> mic_button_;
  ViewHolder<AppView> share_button_;
  ViewHolder<AppView> record_indicator_;
  ViewHolder<AppView> record_button_;
  ViewHolder<SimultaneousIconView> interpretation_icon_;
};
