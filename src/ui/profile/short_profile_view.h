#pragma once

#include <memory>
#include <vector>

#include "contract/short_profile.h"
#include "hv/owned.h"
#include "ui/profile/profile_page_view.h"

class AvatarView;

// The short profile: the user's picture with a button under it, and rows of a title, a text and
// an arrow, all from the model, which hears every click. It stays open when it loses the focus.
class ShortProfileView : public ProfilePageView<contract::short_profile::Contract> {
 public:
  // `page_params` go to the model once the view is built, and are read by nobody else.
  explicit ShortProfileView(Variant page_params)
      : ProfilePageView("short_profile_wnd_"), page_params_(std::move(page_params)) {}
  ~ShortProfileView() override;

  void Show() { ShowWindow(SW_SHOW); }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnTitle(const Variant& title);
  void OnShortProfileChanged(const Variant& profile);
  void OnSwitchHeadIconClick();
  void OnCellClick(Action action);
  void UpdateHeader(const Variant& header);
  void AddRow(const Variant& item);

  const Variant page_params_;
  std::shared_ptr<AvatarView> avatar_view_;
  // Each is a child of "content", which owns it.
  std::vector<hv::Owned<IHVFrame>> rows_;
};
