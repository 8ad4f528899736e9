/*
 * Connects the picker's model with its list of tiles, its row of application icons and its
 * switches. Model changes arrive through the subscriptions, are stored with their counts, and make
 * the list control ask this view again for its tiles and icons, which are built or reused on
 * demand. User input goes the other way, as actions to the model. Two positions are kept apart:
 * `selected_index_` says which tile to highlight, and `chosen_index_` what is shared, with -1 for
 * nothing. Both are grid indexes, in which the windows follow the padded screens.
 */
#include "ui/inmeeting/menu/screen_share_menu/window_list_view.h"

#include <string>

#include "hv/dpi.h"
#include "hv/events.h"
#include "ui/inmeeting/menu/screen_share_menu/window_exe_ico_item.h"
#include "ui/inmeeting/menu/screen_share_menu/window_item.h"
#include "uikit/control/table_metrics.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_system.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::share_picker;
using Kind = IZRWindowExeIcoItem::Kind;

// What the list control gets back when it asks for a tile or an icon: one was provided, or the
// index lies past the entries.
constexpr int kProvided = 0;
constexpr int kBeyondEntries = 1;
constexpr uint64_t kNoWindowId = UINT64_MAX;
// The largest still picture of a screen or a window, in logical pixels.
constexpr int kCaptureWidth = 142;
constexpr int kCaptureHeight = 80;
constexpr int kSmallIconSize = 32;
constexpr int kIconSize = 40;
constexpr int kIconInset = 4;
constexpr int kHeadTitleWidth = 32;
constexpr hv::Color kHeadTitleColor = 0xFFFFFFFF;
// The numbers lie that far into each screen.
constexpr int kMonitorIndexInset = 20;

using hv::dpi::Scaled;

// The name under which an icon is looked up again: "icon_3" for the fourth application, "icon_999"
// for the head icon.
std::wstring IconName(int index) { return L"icon_" + std::to_wstring(index); }

// The whiteboard and the computer's sound count as screens here: the model hears of them as
// monitors, with an index instead of a window id.
bool StandsForScreen(EntryType type) {
  return type == EntryType::kScreen || type == EntryType::kWhiteboard ||
         type == EntryType::kComputerAudio;
}

void ShowFrame(IHVFrame* frame, bool shown) {
  if (frame) frame->SetHidden(!shown);
}

// The fallback picture of an application's icon, and what kind of icon it is.
std::pair<Kind, std::wstring> AppIconLook(const std::wstring& path) {
  // The path can also hold a marker instead of a file, for the processes that are lumped together.
  if (util::Utf16ToUtf8(path) == kOtherProcess) {
    return {Kind::kOtherProcess, MakePlatformResPath(L"res:app\\menu_Wnd\\other_icon.png")};
  }
  return {Kind::kApplication, MakePlatformResPath(L"res:app\\menu_Wnd\\default_icon.png")};
}

// The switches tell the model only what the user changes.
class ScopedFlag {
 public:
  // Keeps the former value instead of assuming false, so that a nested scope does not clear the
  // flag while the outer one still needs it.
  explicit ScopedFlag(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { flag_ = before_; }

 private:
  bool& flag_;
  const bool before_;
};

}  // namespace

WindowListView::WindowListView() = default;
WindowListView::~WindowListView() = default;

// ---- Life ---------------------------------------------------------------------------------------

hv::Ref<IHVFrame> WindowListView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!host) return nullptr;
  list_frame_ = FindChildFrame(host, L"windowListView");
  list_control_ = std::make_shared<CWindowListViewCtrl>(this);
  list_control_->SetColumns(share_grid::kIconColumns, share_grid::kTileColumns);
  list_control_->Attach(list_frame_);
  if (const auto& list = list_control_->list_view()) {
    messages_.AddListener(list, [this](hv::Message& message) {
      // An arrow that moved between tiles is marked as handled, so that the list does not act on
      // it as well.
      if (message.id == hv::MessageId::kKeyDown &&
          MoveFocusAmongTiles(message.sender, message.key)) {
        message.handled = true;
      }
    });
  }

  share_audio_switch_ = FindChildCheckButton(host, L"shareAudioButtonSwitch");
  share_audio_tips_button_ = FindChildButton(host, L"shareAudioTipsButton");
  video_quality_switch_ = FindChildCheckButton(host, L"shareVideoQualityButtonSwitch");
  video_quality_tips_button_ = FindChildButton(host, L"shareVideoQualityTipsButton");

  // This event also comes when the code sets the switch, which is why the handlers look at
  // `setting_switches_` first.
  On(share_audio_switch_, hv::event::kCheckChanged,
     [this](int, IHVFrame* sender, IZRData*) { OnShareAudioSwitchStateChanged(sender); });
  On(video_quality_switch_, hv::event::kCheckChanged,
     [this](int, IHVFrame* sender, IZRData*) { OnShareVideoQualitySwitchStateChanged(sender); });
  for (const int event : {hv::event::kPointerEnter, hv::event::kPointerLeave}) {
    On(share_audio_tips_button_, event, [this, event] { OnShareAudioTipsHover(event); });
    On(video_quality_tips_button_, event, [this, event] { OnVideoQualityTipsHover(event); });
  }
  On(FindChildButton(host, L"screenShareButton"), hv::event::kClick,
     &WindowListView::OnScreenShareButtonClick);
  return list_frame_;
}

void WindowListView::OnActivate() {
  // The answers come back through the subscriptions, which fill the list and the switches.
  SendAction(Action::kRefreshLists);
  SendAction(Action::kRefreshOptions);
}

void WindowListView::OnDeactivate() {
  // The numbers are windows of their own and would stay on the screens after the picker has gone.
  CloseMonitorIndexWnds();
  UnregisterLiveThumbnails();
}

void WindowListView::OnDispose() {
  if (list_control_) list_control_->Reset();
  // The tiles belong to the list that was just reset, so the references to them are dropped with
  // it.
  selected_tile_ = nullptr;
  selected_icon_ = nullptr;
}

// The map owns the thumbnails: dropping an entry unregisters it, and ShowThumbnail registers the
// window anew when its tile is next built.
void WindowListView::UnregisterLiveThumbnails() { live_thumbnails_.clear(); }

void WindowListView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kLists, &WindowListView::OnWindowListChange);
  Subscribe(model, Property::kAppIcons, &WindowListView::OnWindowAppIconListChange);
  Subscribe(model, Property::kMonitorIndex, &WindowListView::OnShowMonitorIndex);
  Subscribe(model, Property::kHideMonitorIndex, &WindowListView::OnHideMonitorIndex);
  Subscribe(model, Property::kTracked, &WindowListView::OnCurrentTrackedWindowChange);
  // Both properties lead to the same handler, so tracking the same entry again also restores its
  // highlight.
  Subscribe(model, Property::kTrackedAgain, &WindowListView::OnCurrentTrackedWindowChange);
  // The view cannot close its window itself; it passes the request on to the view that hosts it.
  Subscribe(model, Property::kClose, [this] { SendViewEvent(Event::kClose); });
  Subscribe(model, Property::kShareAudio, &WindowListView::OnShareAudioSwitchChange);
  Subscribe(model, Property::kShareAudioShown, &WindowListView::OnShareAudioVisibleChange);
  Subscribe(model, Property::kVideoQuality, &WindowListView::OnVideoQualitySwitchChange);
  Subscribe(model, Property::kGuideTips, &WindowListView::OnGuideTipsChange);
}

// ---- The model ----------------------------------------------------------------------------------

void WindowListView::OnWindowListChange(const Variant& lists) {
  if (lists.IsNull()) return;
  // The data and both counts must be in place before the list is notified, as it then asks for
  // counts and tiles that are read from them.
  window_data_ = lists;
  window_count_ = static_cast<int>(lists[kWindowList].size());
  screen_count_ = static_cast<int>(lists[kMonitorList].size());
  ORVANE_LOG(Trace) << "selected icon " << selected_icon_index_ << ", lists "
                    << framework::VariantToString(lists);
  if (list_control_) list_control_->NotifyDataChanged();
}

void WindowListView::OnWindowAppIconListChange(const Variant& icons) {
  if (icons.IsNull()) return;
  icon_data_ = icons;
  icon_count_ = static_cast<int>(icons[kIconList].size());
  ORVANE_LOG(Trace) << "icons " << framework::VariantToString(icons);
  grouped_ = icons.GetBool(kFiltered);
  // Without a filter the model shows all applications, so the highlight goes back to the head
  // icon. The icon may not be built yet; BuildIconItem selects it when it is.
  if (!grouped_) {
    if (const auto head =
            FindChild<IZRWindowExeIcoItem>(root_frame(), IconName(share_grid::kHeadIcon))) {
      SelectIconItem(head);
    }
  }
  if (list_control_) list_control_->NotifyDataChanged();
}

// Follows the entry that the model names. An index of -1 takes the choice away, and
// SendShareChoice then sends none. Otherwise the index within its list becomes a grid index: with
// 2 screens, padded to 4, window 1 becomes 5.
void WindowListView::OnCurrentTrackedWindowChange(const Variant& tracked) {
  if (tracked.IsNull()) return;
  select_type_ = tracked.GetStr(kType);
  const int index = tracked.GetInt32(kIndex, -1);
  chosen_index_ = index;
  if (index == -1) return;

  ATL::CComPtr<IZRWindowItem> tile;
  if (const auto grid_index =
          share_grid::GridIndexOfTracked(select_type_, index, padded_screen_count())) {
    selected_index_ = *grid_index;
    // Until its tile is found, the choice is still of this entry.
    chosen_index_ = *grid_index;
    // There may be no tile for the index yet. `selected_index_` is set already, so BuildWindowItem
    // highlights the tile once it is made.
    if (list_control_) tile = ATL::QueryAs<IZRWindowItem>(list_control_->SelectItem(*grid_index));
  }
  if (selected_tile_) selected_tile_->SetSelected(false);
  ORVANE_LOG(Trace) << "OnCurrentTrackedWindowChange::select_window_:" << selected_index_
                    << ",tracked_type:" << select_type_ << ",tracked_index:" << index;
  if (!tile) return;
  SelectWindowItem(tile);
  // The picker opens with the keyboard on its choice, which Enter shares.
  if (!keyboard_placed_) tile->SetFocus();
  // Done once only, so that later changes from the model do not pull the focus away from where the
  // user has put it.
  keyboard_placed_ = true;
}

void WindowListView::OnShareAudioSwitchChange(const Variant& share_audio) {
  if (share_audio.IsNull()) return;
  share_audio_tips_ = share_audio.GetWStr(kToolTips);
  if (!share_audio_switch_) return;
  share_audio_switch_->SetText(share_audio.GetWStr(kTitle));
  // Setting the check raises the change event; without the flag its handler would send the model's
  // own value back as if the user had changed it.
  const ScopedFlag setting(setting_switches_);
  share_audio_switch_->SetChecked(share_audio.GetBool(kSwitchOn));
  share_audio_on_ = share_audio_switch_->IsChecked();
}

void WindowListView::OnShareAudioVisibleChange(const Variant& visible) {
  if (visible.IsNull()) return;
  ShowFrame(share_audio_switch_, visible.AsBool());
  ShowFrame(share_audio_tips_button_, visible.AsBool());
}

void WindowListView::OnVideoQualitySwitchChange(const Variant& video_quality) {
  if (video_quality.IsNull()) return;
  video_quality_tips_ = video_quality.GetWStr(kVideoQualityTips);
  const bool shown = video_quality.GetBool(kShown);
  if (video_quality_switch_) {
    const ScopedFlag setting(setting_switches_);
    // A switch that is not offered is also unchecked, whatever value the model gives for it.
    video_quality_switch_->SetChecked(shown && video_quality.GetBool(kOn));
  }
  ShowFrame(video_quality_switch_, shown);
  ShowFrame(video_quality_tips_button_, shown);
}

void WindowListView::OnGuideTipsChange(const Variant& guide) {
  if (guide.IsNull()) return;
  // While the guide is open the hover handlers do nothing; otherwise a pointer passing over the
  // tips button would replace or hide it.
  guide_showing_ = true;
  // The bubble may close as this view goes.
  const auto on_close = [alive = weak_from_this(), this] {
    if (alive.lock()) guide_showing_ = false;
  };
  ShowTipsBubble(guide.GetWStr(kGuideTips), share_audio_tips_button_,
                 {.style = TipsStyle::kGuide, .activate = true, .on_close = on_close});
}

// ---- The user -----------------------------------------------------------------------------------

void WindowListView::OnShareAudioSwitchStateChanged(IHVFrame* sender) {
  if (setting_switches_) return;
  const auto button = ATL::QueryAs<IHVCheckButton>(sender);
  const bool checked = button && button->IsChecked();
  ORVANE_LOG(Trace) << "[UI Click] The status of audio checkbox changes to " << checked;
  // Kept here as well as sent, since SendShareChoice passes it along with the choice.
  share_audio_on_ = checked;
  SendAction(Action::kShareAudio, Variant::Object({{kSwitchOn, share_audio_on_}}));
}

void WindowListView::OnShareVideoQualitySwitchStateChanged(IHVFrame* sender) {
  if (setting_switches_) return;
  const auto button = ATL::QueryAs<IHVCheckButton>(sender);
  const bool checked = button && button->IsChecked();
  ORVANE_LOG(Trace) << "[UI Click] The status of video quality checkbox changes to " << checked;
  SendAction(Action::kVideoQuality, checked);
}

void WindowListView::OnShareAudioTipsHover(int event) {
  if (guide_showing_) return;
  if (event == hv::event::kPointerLeave) return HideTipsBubble();
  ShowTipsBubble(share_audio_tips_, share_audio_tips_button_, {.only_in_foreground = true});
}

void WindowListView::OnVideoQualityTipsHover(int event) {
  if (guide_showing_) return;
  if (event == hv::event::kPointerLeave) return HideTipsBubble();
  ShowTipsBubble(video_quality_tips_, video_quality_tips_button_, {.only_in_foreground = true});
}

// Hovering selects: the tile under the pointer becomes the choice at once, and the model is told.
// MoveFocusAmongTiles calls this too, so that the keyboard has the same effect.
void WindowListView::OnWindowItemHover(IHVFrame* frame) {
  const auto tile = ATL::QueryAs<IZRWindowItem>(frame);
  if (!tile) return;
  SelectWindowItem(tile);
  const EntryType type = tile->GetType();
  if (StandsForScreen(type)) {
    SendAction(Action::kPointed,
               Variant::Object({{kSelectType, kMonitor}, {kWindowId, tile->GetIndex()}}));
  } else {
    SendAction(Action::kPointed,
               Variant::Object({{kSelectType, kWindow},
                                {kWindowId, static_cast<int64_t>(tile->GetWindowId())}}));
  }
  if (!share_audio_switch_) return;
  // Sharing the computer's sound leaves no use for the extra switch, so it is turned off and
  // locked. The flag silences the change event, hence the action that tells the model. Another
  // tile unlocks the switch but does not turn it on again.
  if (type == EntryType::kComputerAudio) {
    const ScopedFlag setting(setting_switches_);
    share_audio_switch_->SetChecked(false);
    share_audio_switch_->SetEnabled(false);
    share_audio_on_ = false;
    SendAction(Action::kShareAudio, Variant::Object({{kSwitchOn, false}}));
  } else {
    share_audio_switch_->SetEnabled(true);
  }
}

void WindowListView::OnWindowItemLeave(IHVFrame* frame) {
  // Takes away the highlight alone. `chosen_index_` stays, so the share button still shares this
  // entry after the pointer has moved on to it.
  if (const auto tile = ATL::QueryAs<IZRWindowItem>(frame)) tile->SetSelected(false);
}

void WindowListView::OnWindowItemClick(POINT cursor) {
  // A single click needs no action, as hovering has already chosen the tile.
  if (clicks_.Click(GetTickCount(), cursor, GetDoubleClickTime())) {
    SendShareChoice(/*is_double_click=*/true);
  }
}

// The tile that the keyboard comes to is chosen, as the one that Tab reaches is. At an end the
// arrow is spent still, so that it does not scroll the list away from the focus.
bool WindowListView::MoveFocusAmongTiles(IHVFrame* focused, UINT key) {
  if (key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN) return false;
  ATL::CComPtr<IZRWindowItem> from;
  // The focus may be on something inside a tile, so the search climbs from there until it meets
  // one.
  for (IHVFrame* frame = focused; frame && !from; frame = frame->GetParent()) {
    from = ATL::QueryAs<IZRWindowItem>(frame);
  }
  if (!from || !list_control_) return false;
  const int padded = padded_screen_count();
  // With 5 screens and 3 windows the screens are padded to 8 and the count is 11: indexes 5 to 7
  // are padding, 8 to 10 windows.
  const int count = padded + window_count_;
  const auto is_padding = [&](int index) { return index >= screen_count_ && index < padded; };
  // A negative result means that there is nothing further that way, and ends the loop with the
  // focus where it was.
  int at = uikit::GridIndexAfterKey(from->GetIndex(), key, share_grid::kTileColumns, count);
  while (at >= 0) {
    // Up from a window beneath the room after the screens goes to the last screen.
    if (is_padding(at) && key == VK_UP) at = screen_count_ - 1;
    const hv::Ref<IHVFrame> tile = is_padding(at) ? nullptr : list_control_->SelectItem(at);
    if (tile) {
      tile->SetFocus();
      OnWindowItemHover(tile);
      break;
    }
    // Padding for another key, or an index without a tile, is passed over by applying the same key
    // from there.
    at = uikit::GridIndexAfterKey(at, key, share_grid::kTileColumns, count);
  }
  return true;
}

void WindowListView::SelectWindowItem(IZRWindowItem* tile) {
  // The former tile is cleared before the new one is set. When both are the same tile, the other
  // order would leave it without its highlight.
  if (selected_tile_) selected_tile_->SetSelected(false);
  selected_index_ = tile->GetIndex();
  tile->SetSelected(true);
  select_type_ = StandsForScreen(tile->GetType()) ? kMonitor : kWindow;
  chosen_index_ = selected_index_;
  selected_tile_ = tile;
}

void WindowListView::SelectIconItem(IZRWindowExeIcoItem* icon) {
  icon->SetSelected(true);
  // Here the new icon is set first, so the former one is cleared only if it is a different icon.
  if (selected_icon_ && selected_icon_ != icon) selected_icon_->SetSelected(false);
  selected_icon_index_ = icon->GetIndex();
  selected_icon_ = icon;
}

void WindowListView::OnIconItemClick(IZRData* data) {
  const int action_id = data->GetInt(L"action_id", -1);
  if (action_id == -1) return;
  const auto icon = FindChild<IZRWindowExeIcoItem>(root_frame(), IconName(action_id));
  // A click on the icon already selected sends nothing, as the filter would stay the same.
  if (!icon || icon->GetIndex() == selected_icon_index_) return;
  SelectIconItem(icon);
  // The head icon has no entry in the icon list. Its index, 999, must not be used to look one up,
  // so it stands for the filter that lets all applications through.
  const std::string polymer_id = action_id == share_grid::kHeadIcon
                                     ? kAllApplications
                                     : icon_data_[kIconList][action_id].GetStr(kProcessPath);
  SendAction(Action::kFilter, Variant::Object({{kFilterId, polymer_id}}));
}

void WindowListView::SendShareChoice(bool is_double_click) {
  auto choice = Variant::Object();
  // Without a choice the action still goes out, but carries no index, type or sound setting.
  if (chosen_index_ != -1) {
    choice.Set(kShareAudioOn, share_audio_on_);
    // The model counts within its own lists: grid index 6 after 4 padded screens is window 2,
    // while grid index 1 is screen 1.
    choice.Set(kSelectIndex, share_grid::ListIndexOf(chosen_index_, padded_screen_count()));
    choice.Set(kSelectType, select_type_);
  }
  const bool operate_dwm = util::app::IsWindowsVistaOr7();
  choice.Set(kOperatesDwm, operate_dwm);
  if (operate_dwm) {
    // The whole address, which a 64-bit process needs.
    const uint64_t address = reinterpret_cast<uintptr_t>(&util::app::DisableDWM);
    choice.Set(kFunctionAddress, address);
  }
  choice.Set(kDoubleClick, is_double_click);
  SendAction(Action::kChoose, choice);
}

// ---- Tiles --------------------------------------------------------------------------------------

share_grid::Counts WindowListView::GetItemCounts() {
  return {.windows = window_count_, .padded_screens = padded_screen_count(), .icons = icon_count_};
}

int WindowListView::GetWindowItemFrame(int grid_index, share_grid::RowKind /*kind*/, IHVFrame* row,
                                       ATL::CComPtr<IHVFrame>* out) {
  return ProvideWindowItem(grid_index, nullptr, row, out);
}

int WindowListView::UpdateWindowItemFrame(int grid_index, share_grid::RowKind /*kind*/,
                                          IHVFrame* row, IHVFrame* tile) {
  return ProvideWindowItem(grid_index, tile, row, nullptr);
}

// Serves both requests of the list control. With `existing` the tile is refilled in place; without
// it a new one is made under `parent` and handed back through `out`.
int WindowListView::ProvideWindowItem(int grid_index, IHVFrame* existing, IHVFrame* parent,
                                      ATL::CComPtr<IHVFrame>* out) {
  const int padded = padded_screen_count();
  // With 4 padded screens and 3 windows the indexes 0 to 6 are in use. A tile left over from a
  // longer list is hidden, not removed, and can be filled again later.
  if (grid_index >= window_count_ + padded) {
    ShowFrame(existing, false);
    return kBeyondEntries;
  }
  // Without windows there is nothing to filter.
  ShowFrame(title_frame_, window_count_ > 0);

  // The room after the last screen gets a hidden tile. It counts as provided, so that the list
  // goes on to the windows behind it.
  if (grid_index >= screen_count_ && grid_index < padded) {
    ATL::CComPtr<IHVFrame> padding(existing);
    if (!padding) padding = CreateElement<CZRWindowItem>(parent);
    ShowFrame(padding, false);
    if (out) *out = padding;
    return kProvided;
  }
  // Padding and indexes past the end are dealt with above, so the index is sure to lie in one of
  // the two lists.
  const Variant& entry = grid_index < screen_count_
                             ? window_data_[kMonitorList][grid_index]
                             : window_data_[kWindowList][grid_index - padded];
  const ATL::CComPtr<IZRWindowItem> tile = BuildWindowItem(entry, grid_index, existing, parent);
  if (!tile) return kBeyondEntries;
  tile->SetHidden(false);
  if (out) *out = ATL::CComPtr<IHVFrame>(tile);
  return kProvided;
}

ATL::CComPtr<IZRWindowItem> WindowListView::BuildWindowItem(const Variant& entry, int grid_index,
                                                            IHVFrame* existing, IHVFrame* parent) {
  const auto type = entry.GetEnum<EntryType>(kType);
  std::string key;
  std::wstring path;
  HWND source = nullptr;
  uint64_t window_id = kNoWindowId;
  if (type == EntryType::kWindow) {
    window_id = static_cast<uint64_t>(entry.GetInt64(kWindowId));
    // The key under which ShowThumbnail keeps a still picture: the window's id or the monitor's.
    key = std::to_string(window_id);
    // Window handles have 32 significant bits, even in a 64-bit process, so the lower half of the
    // id is enough to restore one.
    source = reinterpret_cast<HWND>(static_cast<uintptr_t>(window_id & 0xFFFFFFFF));
    path = entry.GetWStr(kProcessPath);
  } else if (type == EntryType::kScreen) {
    key = entry.GetStr(kMonitorId);
  }

  ATL::CComPtr<IZRWindowItem> tile = ATL::QueryAs<IZRWindowItem>(existing);
  if (!tile) tile = CreateElement<CZRWindowItem>(parent);
  if (!tile) return nullptr;
  tile->SetClipFrame(list_frame_);
  // The former type and index are read before they are overwritten, as the test for an unchanged
  // place below compares with them. A new tile has index -1 and so never passes for unchanged.
  const EntryType old_type = tile->GetType();
  tile->SetType(type);
  const int old_index = tile->GetIndex();
  tile->SetIndex(grid_index);
  tile->SetWindowId(window_id);
  // A reused tile may still carry the highlight of the entry it showed before.
  tile->SetSelected(false);
  tile->SetWindowName(entry.GetWStr(kWindowName));
  // Restores the highlight only while all applications are listed. Under a filter the same index
  // can stand for another window.
  if (selected_index_ == grid_index && selected_icon_index_ == share_grid::kHeadIcon) {
    SelectWindowItem(tile);
  }
  SetWindowItemAppIcon(path, type, tile);

  // A screen, the whiteboard and the sound keep their picture in the same place.
  const bool same_place = old_type == type && old_index == grid_index;
  // Windows are left out of this shortcut, since a refreshed list can put another window at the
  // same index.
  if (same_place && type != EntryType::kWindow) return tile;
  if (type == EntryType::kWhiteboard) {
    tile->SetThumbnailImage(L"platformres:app\\menu_Wnd\\popup_icon_whiteboard_default.png");
  } else if (type == EntryType::kComputerAudio) {
    tile->SetThumbnailImage(L"platformres:app\\menu_Wnd\\popup_icon_audio_default.png");
  } else {
    ShowThumbnail(tile, entry, source, key);
  }
  return tile;
}

// Prefers a live thumbnail, which needs a window and desktop composition, and otherwise takes a
// still picture. Screens have no source window and so always get a still.
void WindowListView::ShowThumbnail(IZRWindowItem* tile, const Variant& entry, HWND source,
                                   const std::string& key) {
  // Registers a window once and shares the result among later builds. A registration that failed
  // is remembered too, as an empty entry, and leads to the still picture below.
  if (source && !live_thumbnails_.contains(source)) {
    live_thumbnails_[source] = util::RegisterThumbnail(root_frame()->GetHwnd(), source);
  }
  if (source && util::app::IsDwmCompositionEnabled()) {
    // The entry is sure to be found, because the step above adds it for any source that lacks one.
    if (const auto live = live_thumbnails_.find(source); live->second) {
      tile->SetLiveThumbnail(source, live->second.Get());
      return;
    }
  }
  // A reference into the cache, so that the capture below is stored under its key. A later build
  // shows the same still again, and captures only if there is none.
  auto& still = thumbnails_[key];
  if (!still) {
    const RECT area = {entry.GetInt32(kLeft), entry.GetInt32(kTop), entry.GetInt32(kRight),
                       entry.GetInt32(kBottom)};
    // As large as the tile shows it, in device pixels.
    still =
        util::CaptureWindowThumbnail(source, area, Scaled(kCaptureWidth), Scaled(kCaptureHeight));
  }
  // If the capture gave no data, the tile's picture is left as it is.
  if (still && still->data && !still->data->empty()) {
    tile->SetThumbnailBitmap(*still->data, still->width, still->height);
  }
}

void WindowListView::SetWindowItemAppIcon(const std::wstring& path, EntryType type,
                                          IZRWindowItem* tile) {
  const hv::Ref<IHVFrame> holder = FindChildFrame(tile, L"appIconHolder");
  // Made at the first icon of a window.
  ATL::CComPtr<IZRWindowExeIcoItem> icon =
      FindOptionalChild<IZRWindowExeIcoItem>(tile, L"icon_head");
  if (type != EntryType::kWindow) {
    // A tile that showed a window before can be reused for a screen, and must then lose its
    // application icon.
    if (icon && holder) holder->DelFrame(icon);
    return;
  }
  if (!holder) return;
  const int size = Scaled(kSmallIconSize);
  if (!icon) {
    const ATL::CComPtr<IZRData> attributes = Util::Data::CreateZRData();
    // On a tile the icon is just a mark, so it gets no picture for hovering.
    attributes->SetInt(L"is_head_icon", 0);
    icon = ATL::MakeObject<CZRWindowExeIcoItem>();
    icon->SetName(L"icon_head");
    if (FAILED(icon->Create(holder, attributes))) return;
    const CDPIScaleIgnoreHelper device_pixels;
    icon->SetPosition({0, 0});
    icon->SetSize({size, size});
  }
  const auto [kind, picture] = AppIconLook(path);
  // Set on every build, as a reused tile may now show a window of another application.
  icon->SetIcon(kind, path, picture, {0, 0, size, size});
}

// ---- Application icons --------------------------------------------------------------------------

int WindowListView::GetIconItemFrame(int icon_index, bool head, IHVFrame* parent,
                                     ATL::CComPtr<IHVFrame>* out) {
  return ProvideIconItem(icon_index, head, nullptr, parent, out);
}

int WindowListView::UpdateIconItemFrame(int icon_index, bool head, IHVFrame* parent,
                                        IHVFrame* icon) {
  return ProvideIconItem(icon_index, head, icon, parent, nullptr);
}

int WindowListView::ProvideIconItem(int icon_index, bool head, IHVFrame* existing, IHVFrame* parent,
                                    ATL::CComPtr<IHVFrame>* out) {
  // The head icon is exempt from this test, as its index is not a position in the icon list.
  if (!head && icon_index >= icon_count_) {
    ShowFrame(existing, false);
    return kBeyondEntries;
  }
  const ATL::CComPtr<IZRWindowExeIcoItem> icon = BuildIconItem(icon_index, existing, parent, head);
  if (!icon) return kBeyondEntries;
  icon->SetHidden(false);
  // The first parent is remembered as the title row's frame, which ProvideWindowItem shows or
  // hides depending on whether there are windows.
  if (!title_frame_) title_frame_ = parent;
  if (out) *out = ATL::CComPtr<IHVFrame>(icon);
  return kProvided;
}

ATL::CComPtr<IZRWindowExeIcoItem> WindowListView::BuildIconItem(int icon_index, IHVFrame* existing,
                                                                IHVFrame* parent, bool head) {
  ATL::CComPtr<IZRWindowExeIcoItem> icon = ATL::QueryAs<IZRWindowExeIcoItem>(existing);
  if (!icon) {
    const ATL::CComPtr<IZRData> attributes = Util::Data::CreateZRData();
    attributes->SetInt(L"is_head_icon", 1);
    icon = ATL::MakeObject<CZRWindowExeIcoItem>();
    if (!icon || FAILED(icon->Create(parent, attributes))) return nullptr;
  }
  const CDPIScaleIgnoreHelper device_pixels;
  icon->SetIndex(icon_index);
  icon->SetPosition({0, 0});
  icon->SetSize({Scaled(kIconSize), Scaled(kIconSize)});
  // Leaves a border on all sides for the state picture: at scale 1 the icon runs from 4 to 36 in a
  // square of 40.
  const RECT icon_rect = {Scaled(kIconInset), Scaled(kIconInset), Scaled(kIconSize - kIconInset),
                          Scaled(kIconSize - kIconInset)};
  if (head) {
    const std::wstring picture = MakePlatformResPath(L"res:app\\menu_Wnd\\group_icon.png");
    const std::wstring title = icon_data_.GetWStr(kIconListTitle);
    icon->SetTitle(title, kHeadTitleColor, Scaled(kHeadTitleWidth));
    icon->SetToolTip(title);
    // While an application is chosen, refreshing the row keeps that choice.
    if (!existing || !grouped_) SelectIconItem(icon);
    icon->SetIcon(Kind::kGroupHead, picture, picture, icon_rect);
  } else {
    const Variant& entry = icon_data_[kIconList][icon_index];
    const std::wstring path = entry.GetWStr(kProcessPath);
    icon->SetToolTip(entry.GetWStr(kMajorName));
    // The path is the marker or an executable, and decides whether a missing icon is replaced by
    // the system's or by the picture.
    const auto [kind, picture] = AppIconLook(path);
    icon->SetIcon(kind, path, picture, icon_rect);
  }
  On(icon, hv::event::kClick, [this](IZRData* data) { OnIconItemClick(data); });
  return icon;
}

// ---- The numbers on the screens -----------------------------------------------------------------

void WindowListView::ShowMonitorIndexWnds(const Variant& screens) {
  CloseMonitorIndexWnds();
  const CDPIScaleIgnoreHelper device_pixels;
  const float scale = hv::dpi::GetDPIScale();
  int number = 0;
  for (const Variant& screen : screens.AsArray()) {
    // Counted before the test for duplicates, so a repeated screen uses up a number: for A, A, B
    // the screen A shows 1 and B shows 3.
    ++number;
    const std::string id = screen.GetStr(kMonitorId);
    // A screen that is listed twice keeps its first number.
    if (monitor_index_windows_.contains(id)) continue;
    const auto window = CreateHVStandardWinByXtml(L"platformxtml:menuWnd.xml|MonitorIndexWnd");
    if (!window) continue;
    FindChildStatic(window, L"MonitorIndexWndContent")->SetText(std::to_wstring(number));
    // The inset is added before scaling and so grows with the DPI. At scale 1 a screen that starts
    // at 1920 has its number at 1940.
    window->SetPosition(hv::dpi::Scaled(POINT{screen.GetInt32(kLeft) + kMonitorIndexInset,
                                              screen.GetInt32(kTop) + kMonitorIndexInset},
                                        scale));
    // Shown without being activated, so that the picker stays the active window and keeps the
    // keyboard.
    window->Show(SW_SHOWNOACTIVATE);
    window->SetTopMost(true);
    // The map owns the window from here on, until CloseMonitorIndexWnds resets it.
    monitor_index_windows_[id].Reset(window);
  }
}

// Does nothing when no numbers are showing, so it can be called at any time.
void WindowListView::CloseMonitorIndexWnds() {
  for (auto& [id, window] : monitor_index_windows_) window.Reset();
  monitor_index_windows_.clear();
}
