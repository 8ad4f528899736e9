#pragma once

#include <functional>
#include <memory>

#include "contract/chat_authority.h"
#include "hv/image.h"
#include "hv/text.h"
#include "uikit/control/scroll_menu.h"
#include "uikit/view/view_of.h"

// An entry of the menu of chat permissions: its wording, and a check on the one in force.
class AuthoritySettingListItm : public ScrollMenuItm {
 public:
  // `on_click` is given the entry's data.
  explicit AuthoritySettingListItm(std::function<void(framework::Variant*)> on_click)
      : on_click_(std::move(on_click)) {}

  // An entry without a wording keeps the skin's text, and no data.
  void SetData(const framework::Variant& entry);

 private:
  void OnLButtonClick() override;
  int BuildFrame() override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;

  hv::Ref<IHVStatic> wording_;
  hv::Ref<IHVImage> check_;
  framework::Variant data_;
  std::function<void(framework::Variant*)> on_click_;
};

// The menu of chat permissions under the host's button. The choices and their wording are the
// model's; a pick is reported whole, and closes the menu.
class AuthoritySettingListView : public ViewOf<contract::chat_authority::Contract> {
 public:
  ~AuthoritySettingListView() override;

  // At that point of the screen, in device pixels, kept inside the work area.
  void ShowMenu(int x, int y);
  bool IsShown() const;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  // The menu destroys its own window.
  void DestroyFrame() override { menu_.reset(); }
  void SubscribeProperties(Model* model) override;

  void OnUserListUpdate(const Variant& options);

  std::shared_ptr<ScrollMenu> menu_;
  int item_count_ = 0;
};
