#pragma once

#include <memory>

#include "contract/home.h"
#include "ui/main/home/meeting_list_view.h"
#include "uikit/view/view_of.h"

class AnnouncementView;
class AvatarView;
class RedDotView;

// What a signed-in user sees first: who they are, the large buttons, and their meetings. The skin
// gives the list whatever room the network bars and the announcement leave.
class HomeView : public ViewOf<contract::home::Contract> {
 public:
  // To the main view.
  enum class Event { kUserNameClicked = 1, kAvatarClicked = 2, kSettingsClicked = 3 };

  // From the main view, with the values of contract/main_page.h.
  enum class Notice {
    kAuthSettled = 100,
    kAuthChanged = 200,
    kAccountChanged = 400,
    kNetworkBreak = 402,
    kLoggedOut = 403,
    kNetworkReconnect = 404,
    kUserName = 405,
    kProfileChanged = 406,
    kSettingsToolTip = 411,
  };

  // `navigation` is built under the head.
  explicit HomeView(std::shared_ptr<AppBaseView> navigation);
  ~HomeView() override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;
  void OnStateEntered(State state, const Variant& data) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnNotice(Notice notice, const Variant& value);
  void OnListEvent(MeetingListView::Event event, const Variant& argument);
  void AnnouncementShowEvent(bool show);

  void ShowHomeContent(bool show);
  void ShowListOrEmptyPanel(bool list, bool empty_panel);
  void ShowPromptBar(std::wstring_view name, const Variant& prompt);
  void ShowUserName(const Variant& user);
  void OnHistoryChanged(const Variant& history);
  void OnSchemeUrl(const Variant& request);

  void CreateAvatar();
  void OnAvatarClicked();
  void OpenProfileCard();
  void OnWindowActivated(hv::Message& message);
  void ReportTimeZone();

  ViewHolder<AppBaseView> navigation_;
  ViewHolder<MeetingListView> list_;
  ViewHolder<AnnouncementView> announcement_;
  ViewHolder<RedDotView> red_dot_;
  ViewHolder<AvatarView> avatar_;
  bool user_name_clickable_ = true;
  bool has_history_ = false;
};
