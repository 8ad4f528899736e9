#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "contract/share_picker.h"
#include "hv/owned.h"
#include "ui/inmeeting/menu/screen_share_menu/share_grid.h"
#include "ui/inmeeting/menu/screen_share_menu/window_list_view_ctrl.h"
#include "uikit/view/view_of.h"
#include "util/thumbnails.h"

struct IZRWindowItem;
struct IZRWindowExeIcoItem;

// The share picker: the screens and windows that the model lists, as tiles in a grid with a row of
// application icons between them. The selection follows the pointer; a double click or the share
// button starts sharing. It lies in the window of ScreenShareMenuView, which is its host frame.
class WindowListView : public ViewOf<contract::share_picker::Contract>, public IWindowListViewCtrl {
 public:
  // The view event by which the picker asks its host to close.
  enum class Event { kClose = 1 };

  WindowListView();
  ~WindowListView() override;

  // For tests.
  const std::shared_ptr<CWindowListViewCtrl>& list_control() const { return list_control_; }
  size_t monitor_index_window_count() const { return monitor_index_windows_.size(); }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;
  void SubscribeProperties(Model* model) override;

  // IWindowListViewCtrl
  int GetWindowItemFrame(int grid_index, share_grid::RowKind kind, IHVFrame* row,
                         ATL::CComPtr<IHVFrame>* out) override;
  int UpdateWindowItemFrame(int grid_index, share_grid::RowKind kind, IHVFrame* row,
                            IHVFrame* tile) override;
  share_grid::Counts GetItemCounts() override;
  int GetIconItemFrame(int icon_index, bool head, IHVFrame* parent,
                       ATL::CComPtr<IHVFrame>* out) override;
  int UpdateIconItemFrame(int icon_index, bool head, IHVFrame* parent, IHVFrame* icon) override;
  void OnWindowItemHover(IHVFrame* tile) override;
  void OnWindowItemLeave(IHVFrame* tile) override;
  void OnWindowItemClick(POINT cursor) override;
  // The arrow keys move the keyboard from tile to tile, as through a grid. Whether it was spent.
  // `focused` is the element that has the keyboard.
  bool MoveFocusAmongTiles(IHVFrame* focused, UINT key);

  // The model's properties.
  void OnWindowListChange(const Variant& lists);
  void OnWindowAppIconListChange(const Variant& icons);
  void OnCurrentTrackedWindowChange(const Variant& tracked);
  void OnShareAudioSwitchChange(const Variant& share_audio);
  void OnShareAudioVisibleChange(const Variant& visible);
  void OnVideoQualitySwitchChange(const Variant& video_quality);
  void OnGuideTipsChange(const Variant& guide);

  // The user.
  void OnShareAudioSwitchStateChanged(IHVFrame* sender);
  void OnShareVideoQualitySwitchStateChanged(IHVFrame* sender);
  void OnShareAudioTipsHover(int event);
  void OnVideoQualityTipsHover(int event);
  void OnIconItemClick(IZRData* data);
  void OnScreenShareButtonClick() { SendShareChoice(/*is_double_click=*/false); }
  void SendShareChoice(bool is_double_click);

  void SelectWindowItem(IZRWindowItem* tile);
  void SelectIconItem(IZRWindowExeIcoItem* icon);
  int padded_screen_count() const { return share_grid::PadToRow(screen_count_); }

  // Tiles and icons.
  int ProvideWindowItem(int grid_index, IHVFrame* existing, IHVFrame* parent,
                        ATL::CComPtr<IHVFrame>* out);
  ATL::CComPtr<IZRWindowItem> BuildWindowItem(const Variant& entry, int grid_index,
                                              IHVFrame* existing, IHVFrame* parent);
  void ShowThumbnail(IZRWindowItem* tile, const Variant& entry, HWND source,
                     const std::string& key);
  void SetWindowItemAppIcon(const std::wstring& path, contract::share_picker::EntryType type,
                            IZRWindowItem* tile);
  int ProvideIconItem(int icon_index, bool head, IHVFrame* existing, IHVFrame* parent,
                      ATL::CComPtr<IHVFrame>* out);
  ATL::CComPtr<IZRWindowExeIcoItem> BuildIconItem(int icon_index, IHVFrame* existing,
                                                  IHVFrame* parent, bool head);

  // The numbers on the screens.
  void OnShowMonitorIndex(const Variant& screens) { ShowMonitorIndexWnds(screens); }
  void OnHideMonitorIndex() { CloseMonitorIndexWnds(); }
  void ShowMonitorIndexWnds(const Variant& screens);
  void CloseMonitorIndexWnds();
  void UnregisterLiveThumbnails();

  std::unordered_map<std::string, std::shared_ptr<util::ThumnailInfo>> thumbnails_;
  std::map<std::string, hv::Owned<IHVStandardWin>> monitor_index_windows_;
  std::map<HWND, util::UniqueThumbnail> live_thumbnails_;
  std::wstring share_audio_tips_;
  std::wstring video_quality_tips_;
  Variant window_data_;
  Variant icon_data_;
  hv::Ref<IHVFrame> list_frame_;
  hv::Ref<IHVFrame> title_frame_;
  hv::Ref<IHVCheckButton> share_audio_switch_;
  hv::Ref<IHVButton> share_audio_tips_button_;
  hv::Ref<IHVCheckButton> video_quality_switch_;
  hv::Ref<IHVButton> video_quality_tips_button_;
  ATL::CComPtr<IZRWindowExeIcoItem> selected_icon_;
  ATL::CComPtr<IZRWindowItem> selected_tile_;
  std::shared_ptr<CWindowListViewCtrl> list_control_;
  share_grid::DoubleClickDetector clicks_;
  int window_count_ = 0;
  int screen_count_ = 0;
  int icon_count_ = 0;
  int selected_index_ = -1;
  int chosen_index_ = -1;
  std::string select_type_ = contract::share_picker::kMonitor;
  int selected_icon_index_ = -1;
  bool keyboard_placed_ = false;
  bool share_audio_on_ = false;
  bool guide_showing_ = false;
  bool grouped_ = false;
  bool setting_switches_ = false;
};
