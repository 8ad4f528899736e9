/*
 * Builds the popup menu of chat permissions from the model's options and reports the entry that is
 * clicked. Each option becomes one item, the items go to the scroll menu together, and their
 * number is kept because ShowMenu takes the height from it. A click runs from the item through its
 * callback to the view, which sends the pick to the model, disposes of itself and then tells the
 * view that opened it.
 */
#include "ui/inmeeting/im/private_chat/chat_authority_set_list_view.h"

#include <algorithm>
#include <vector>

#include "hv/dpi.h"
#include "ui/inmeeting/im/private_chat/private_chat_event.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/helper/monitors.h"
#include "util/log.h"

namespace {

using namespace contract::chat_authority;

constexpr hv::Color kHoverBackground = 0xFFEDEFF2;
constexpr hv::Color kBackground = 0xFFFFFFFF;
constexpr hv::Color kText = 0xFF000000;

// In logical pixels.
constexpr int kMenuWidth = 204;
// Added once to the height of the whole menu, not to each entry.
constexpr int kMenuPadding = 24;
constexpr int kItemHeight = 30;
// Limits only the height: the menu is still given every item.
constexpr int kItemsShown = 6;

}  // namespace

void AuthoritySettingListItm::SetData(const framework::Variant& entry) {
  // Leaving here also keeps the check and the stored data as they were, not just the text.
  if (!entry.Has(kWording)) return;
  if (wording_) wording_->SetText(entry.GetWStr(kWording));
  if (check_) check_->SetHidden(!entry.GetBool(kChecked));
  data_ = entry;
}

void AuthoritySettingListItm::OnLButtonClick() {
  ORVANE_LOG(Trace) << "click the chatmemberlist itm";
  // The callback may release this entry.
  const auto alive = shared_from_this();
  // The pointer leads into this entry, so the callback must copy what it needs beyond the call.
  if (on_click_) on_click_(&data_);
}

// Both children are required, and -1 reports a skin that lacks one; the hover handlers therefore
// use wording_ without a test.
int AuthoritySettingListItm::BuildFrame() {
  itm_frame_ = CreateHVFrameByXtml(L"platformxtml:chat_panel.xml|chatAuthorityMenuItm");
  if (!itm_frame_) {
    ORVANE_LOG(Warning) << "create the itm_frame_ wnd failed";
    return -1;
  }
  check_ = FindChildImage(itm_frame_, L"check");
  if (!check_) {
    ORVANE_LOG(Warning) << "get the check btn failed";
    return -1;
  }
  wording_ = FindChildStatic(itm_frame_, L"wording");
  if (!wording_) {
    ORVANE_LOG(Warning) << "get the nick_name_ failed";
    return -1;
  }
  return 0;
}

void AuthoritySettingListItm::OnMouseEnter() {
  itm_frame_->SetBackground(hv::helper::CreateColorBackground(kHoverBackground));
  wording_->SetTextColor(kText);
}

void AuthoritySettingListItm::OnMouseLeave() {
  itm_frame_->SetBackground(hv::helper::CreateColorBackground(kBackground));
  wording_->SetTextColor(kText);
}

AuthoritySettingListView::~AuthoritySettingListView() = default;

// The menu is 204 logical pixels wide, so both the test against the work area's right edge and
// the shift inside it use its width on this screen.
void AuthoritySettingListView::ShowMenu(int x, int y) {
  if (!menu_ || !menu_->window()) return;
  const RECT work_area = hv::helper::GetWorkAreaOfWindow(menu_->window());
  const float scale = hv::dpi::GetDPIScale();
  const int width = static_cast<int>(kMenuWidth * scale);
  const int left = x + width > work_area.right ? work_area.right - width : x;
  // Each length is cut to whole pixels before it is multiplied. At scale 1.25 an entry is 37 high
  // and the padding 30, so ten entries give 30 + 37 * 6 = 252. The width is 255, so with a work
  // area ending at 1920 an x of 1800 becomes 1665.
  const RECT rect{left, y, left + width,
                  y + static_cast<int>(kMenuPadding * scale) +
                      static_cast<int>(kItemHeight * scale) * std::min(item_count_, kItemsShown)};
  const CDPIScaleIgnoreHelper device_pixels;
  menu_->TrackMenu(rect);
}

bool AuthoritySettingListView::IsShown() const {
  return menu_ && menu_->window() && menu_->window()->IsVisible();
}

hv::Ref<IHVFrame> AuthoritySettingListView::BuildFrame(IHVFrame* /*host*/,
                                                       const Variant& /*params*/) {
  menu_ = std::make_shared<ScrollMenu>();
  // The callback can outlive the view, so the weak pointer is tested before `this` is used.
  const int result = menu_->Create([this, life = std::weak_ptr(weak_from_this())] {
    if (life.lock()) menu_.reset();
  });
  if (result != 0) {
    menu_.reset();
    return nullptr;
  }
  return AdoptFrame(menu_->window());
}

void AuthoritySettingListView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kOptions, &AuthoritySettingListView::OnUserListUpdate);
  Subscribe(model, Property::kEchoed,
            [this](const Variant& value) { SendAction(Action::kEcho, value); });
}

// Replaces the items as a whole: a value that is no array, or one item that cannot be created,
// leaves the earlier items and their count in place.
void AuthoritySettingListView::OnUserListUpdate(const Variant& options) {
  if (!options.IsArray()) {
    ORVANE_LOG(Trace) << "the v is not array";
    return;
  }
  std::vector<std::shared_ptr<ScrollMenuItm>> items;
  for (const Variant& option : options.AsArray()) {
    auto item = std::make_shared<AuthoritySettingListItm>(
        [this, life = std::weak_ptr(weak_from_this())](Variant* data) {
          const auto self = life.lock();
          if (!self) return;
          // Copied and sent while `data` still points into the clicked entry, before Dispose lets
          // go of the menu.
          SendAction(Action::kPick, data ? *data : Variant());
          // The opener hears of it once the menu has gone, so that the keyboard can go back.
          const std::shared_ptr<AppBaseView> opener = parent_view();
          Dispose();
          SendViewEventTo(opener.get(), PrivateChatEvent::kPicked);
        });
    if (const int error = item->Create(); error != 0) {
      ORVANE_LOG(Warning) << "create the itm failed, ret:" << error;
      return;
    }
    // After Create, because SetData writes into the children that BuildFrame finds.
    item->SetData(option);
    items.push_back(std::move(item));
  }
  item_count_ = static_cast<int>(items.size());
  if (menu_) menu_->SetItems(items);
}
