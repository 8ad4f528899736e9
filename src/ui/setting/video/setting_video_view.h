#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contract/setting_video.h"
#include "hv/combo_box.h"
#include "hv/range.h"
#include "ui/setting/setting_items.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/render/render_key.h"
#include "uikit/render/video_render.h"
#include "uikit/view/hv_list_view.h"
#include "uikit/view/view_of.h"

class RenderView;

// One row of the video tab's list, as the model describes it.
struct VideoSettingItem {
  std::string name;
  std::string desc;
  int id = 0;
  bool checked = false;
  bool enabled = true;
  int level = 0;
  std::string tip_button_text;
  std::string hover_tips;
  std::string red_dot_path;
};

VideoSettingItem ParseVideoSettingItem(const framework::Variant& item);

namespace setting_video {
// The beauty slider's size in device pixels at `scale`: the row's design width less its title's
// width, which is in device pixels already, and the slider's design height.
SIZE BeautySliderSize(float scale, int title_width);
}  // namespace setting_video

// The video tab: a live preview of the chosen camera, the list of cameras, and the video options,
// among them the beauty level's slider. The preview follows the model's current camera; without
// cameras the tab says so in its place.
class SettingVideoView : public ViewOf<contract::setting_video::Contract, HVListView>,
                         public IMeetingSettingEvent {
 public:
  // `render` is the settings window's, and may be null.
  explicit SettingVideoView(std::shared_ptr<VideoRender> render);
  ~SettingVideoView() override;

  void OnSettingItemClick(const std::string& name) override;
  void OnSettingItemSelect(const std::string& name, int index) override;

 private:
  enum ItemType { kSwitch = 0, kSlider = 1 };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;

  int GetItemCount() override { return static_cast<int>(rows_.size()); }
  int GetItemType(int index) override;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override;

  void OnCurrentCamera(const Variant& camera);
  void OnCameras(const Variant& cameras);
  void OnItemsChanged(const Variant& items);

  void RefreshCameraList();
  std::vector<std::string> GetCameraList() const;
  void UpdateD2DView(bool unbind, bool bind);
  void OnCameraSelected();

  ATL::CComPtr<IHVFrame> MakeSwitchRow(const uikit::ItemRequest& request,
                                       const VideoSettingItem& row);
  void FillSliderRow(IHVFrame* frame, const VideoSettingItem& row);
  void LayoutSlider(IHVFrame* frame);
  void CommitBeautyLevel();
  void SendRowEvent(const std::string& name);

  const RenderKey preview_key_;
  std::shared_ptr<VideoRender> render_;
  std::shared_ptr<RenderView> preview_;
  hv::Ref<IHVFrame> no_device_frame_;
  hv::Ref<IHVFrame> preview_frame_;
  hv::Ref<IHVComboBox> camera_list_;
  hv::Ref<IHVSlider> slider_;
  std::string current_camera_;
  Variant cameras_;
  Variant current_camera_value_;
  int last_beauty_level_ = 0;
  std::vector<VideoSettingItem> rows_;
  uikit::EventListeners events_{this};
  uikit::MessageListeners messages_{this};
};
