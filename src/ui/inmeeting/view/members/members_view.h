#pragma once

#include <memory>

#include "contract/members.h"
#include "framework/controller.h"
#include "hv/owned.h"
#include "ui/inmeeting/view/members/host_control_view.h"
#include "ui/inmeeting/view/members/in_meeting_members_list_view.h"
#include "ui/inmeeting/view/members/member_control_view.h"
#include "ui/inmeeting/view/members/waiting_host_control_view.h"
#include "ui/inmeeting/view/members/waiting_members_list_view.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_holder.h"
#include "uikit/view/view_of.h"

struct IHVButton;
struct IHVEdit;
struct IHVMenu;
struct IHVStatic;

// The member panel: a title with the lock, the strip of who speaks, the search edit and two tabs,
// the meeting's members and its waiting room, each with its list and its bars. While a search is
// shown, its two sections take the place of the tabs. The dock makes it and moves it between
// itself and a window of its own. The model orders, counts and matches: the panel hands each list
// on whole.
class MembersView : public ViewOf<contract::members::Contract>,
                    public IWaitingMemberActionDelegate {
 public:
  enum class Tab { kInMeeting = 1, kWaiting = 2 };

  ~MembersView() override;

  // The dock's tab: 0 the meeting's, 1 the waiting room's. Ignored while a search is shown.
  void OnSwitchTab(const Variant& index);
  // As the panel's close button.
  void Close();
  // A waiting list found one of the members that the model asked about.
  void OnWaitingMemberAction(const Variant& member) override;

 private:
  // How a section of the search results shows: not yet, with its first rows, or whole.
  enum class Display { kNone = 0, kExpanded = 1, kCollapsed = 2 };

  struct Section {
    hv::Ref<IHVFrame> frame;
    hv::Ref<IHVStatic> title;
    hv::Ref<IHVButton> more;
    Variant info;
    unsigned count = 0;
    Display display = Display::kNone;

    unsigned max_count() const;
    const Variant& list() const;
    // Between its first rows and all of them; a section not shown yet stays so.
    void Toggle();
    // Its title, and what its more button offers.
    void ShowCollapsedTexts() const;
  };

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  hv::Ref<IHVFrame> BuildSection(std::wstring_view skin, IHVFrame* parent, Section& section);
  void BuildInMeetingTab();
  void BuildWaitingTab();
  void HideDetailTips();
  void AdjustLayout();
  void LayOutAnew();
  void LayoutTabButtons();
  void OnInMeetingTabBtnClick();
  void OnWaitingMemberTabBtnClick();
  void SetCurrentTab(Tab tab);

  void OnDockStateChanged(const Variant& docked);
  void OnWaitingRoomEnabledChanged(const Variant& available);
  void OnMemberListChanged(const Variant& list);
  void OnWaitingListChanged(const Variant& list);
  void OnSpeakingMembersChanged(const Variant& speakers);
  // "Speaking: " and the names where both fit beside the count, else the names alone.
  void FitSpeakers();
  void OnTitleLockTipChanged(const Variant& lock);
  void OnUserOrgInfoUpdate(const Variant& value);
  void ShowMemberLists();

  void OnWndCtrlMenuBtnClick();

  void SearchEditChanged();
  void OnSearchEditFocusChanged(IZRData* data);
  void OnSearchResultChanged(const Variant& result);
  void ShowSearchNotFound();
  void ShowInMeetingSearchResult(Display display);
  void ShowWaitingSearchResult(Display display);
  void OnClearBtnClick();
  // Down goes into the rows shown under the search, and Escape empties it.
  void OnSearchKey(hv::Message& message);
  void OnFoundRowKey(hv::Message& message);
  void ShowInMeetingSearchFrame();
  void ShowWaitingSearchFrame();
  void PlaceWaitingSection();
  void OnInMeetingSearchMoreClick();
  void OnInWaitingRoomSearchMoreClick();
  bool IsSearchShown() const;

  hv::Ref<IHVFrame> member_view_frame_;
  hv::Ref<IHVFrame> content_panel_;
  hv::Ref<IHVFrame> inner_member_panel_;
  hv::Ref<IHVFrame> search_panel_;
  hv::Ref<IHVFrame> search_separator_;
  hv::Ref<IHVFrame> switch_panel_;
  hv::Ref<IHVFrame> in_meeting_frame_;
  hv::Ref<IHVFrame> waiting_frame_;
  hv::Ref<IHVFrame> speakers_panel_;
  std::wstring speakers_text_;
  std::wstring speakers_names_;
  int speaking_mark_room_ = 0;  // The mark and the gap after it, in device pixels.
  hv::Ref<IHVEdit> search_edit_;
  hv::Ref<IHVFrame> not_found_;
  hv::Ref<IHVFrame> clear_button_;
  hv::Ref<IHVButton> in_meeting_tab_;
  hv::Ref<IHVButton> waiting_tab_;
  hv::Ref<IHVFrame> no_waiting_;
  hv::OwnedMenu window_menu_;

  Section in_meeting_search_;
  Section waiting_search_;

  ViewHolder<InMeetingMembersListView> in_meeting_list_;
  ViewHolder<HostControlView> host_control_;
  ViewHolder<MemberControlView> member_control_;
  ViewHolder<WaitingMembersListView> waiting_list_;
  ViewHolder<WaitingHostControlView> waiting_host_control_;
  ViewHolder<InMeetingMembersListView> in_meeting_search_list_;
  ViewHolder<WaitingMembersListView> waiting_search_list_;

  Tab current_tab_ = Tab::kInMeeting;
  Variant member_list_;
  bool waiting_room_available_ = false;
};

// Serves page::kMembers, which makes no view: the dock makes the panel.
class MembersController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // For contract::members::kWindowHandleQuery, the handle of the panel's window while it holds one.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  std::shared_ptr<MembersView> view_;
};
