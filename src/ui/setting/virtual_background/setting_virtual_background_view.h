#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/setting_virtual_background.h"
#include "hv/button.h"
#include "hv/scroll.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/render/render_view.h"
#include "uikit/render/video_render.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

class LinkTipsBubble;
class VirtualBkgSettingImgListView;

// The virtual-background tab: a live preview of the user's camera, a grid of backgrounds to apply,
// add (a picture or a video from the open dialog) and delete, a mirror switch, and a green screen
// whose colour the user picks by clicking the preview. It also tells the model which backgrounds
// the user has had in view for a second, row by row.
class VirtualBackgroundSettingView
    : public ViewOf<contract::setting_virtual_background::Contract, HVUIView> {
 public:
  explicit VirtualBackgroundSettingView(std::shared_ptr<VideoRender> render);
  ~VirtualBackgroundSettingView() override;

  // The size of a file, opened for that alone; nullopt when it cannot be read.
  static std::optional<uint64_t> ParsePicFile(const std::string& utf8_path);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnStreamId(const Variant& stream);
  void ApplyStreamId();
  void UpdateD2DView(bool unbind_first, bool bind);
  void OnBackgrounds(const Variant& backgrounds);
  void OnItemClicked(Variant* item);
  void SetNewBkg(const Variant& item);
  void OnGetNewBkgFilePath(const Variant& request);
  void OnChromaKeyTexts(const Variant& texts);
  void OnMirror(const Variant& mirror);
  void ShowChromaKeyTips();
  void HideChromaKeyTips();

  void StartColorPick();
  void EndColorPick(bool notify);
  void ResetColor();
  void PreFrameMessage(hv::Message& message);
  void OnFrameMessage(hv::Message& message);
  bool IsCursorIn(IHVFrame* element) const;

  struct RowRange {
    int first = 0;
    int last = -1;
  };
  RowRange GetVisibleRowRange() const;
  void OnScrollChanged();
  void UpdateVisibleRows();
  void ReportRowExposure(int row);
  void FlushExposure();
  void SendPendingExposure();

  std::shared_ptr<RenderView> render_view_;
  hv::Ref<IHVFrame> video_frame_;
  hv::Ref<IHVFrame> no_device_frame_;
  hv::Ref<IHVCheckButton> mirror_button_;
  hv::Ref<IHVCheckButton> chroma_key_button_;
  hv::Ref<IHVButton> chroma_key_info_;
  hv::Ref<IHVButton> color_picker_;
  hv::Ref<IHVButton> color_reset_;
  hv::Ref<IHVFrame> color_panel_;
  bool applying_mirror_ = false;
  std::shared_ptr<VideoRender> video_render_;
  std::string stream_id_;
  std::unique_ptr<VirtualBkgSettingImgListView> img_list_view_;
  std::shared_ptr<Variant> stream_value_;
  uikit::EventListeners element_events_{this};
  hv::Ref<IHVScrollView> scroll_view_;
  int scroll_y_ = 0;
  std::vector<int> pending_exposure_;
  std::map<int, uint64_t> visible_rows_;
  int item_count_ = 0;
  std::shared_ptr<LinkTipsBubble> tips_bubble_;
  std::string title_tips_;
  std::string more_tips_;
  bool more_tips_show_ = true;
  std::string more_url_;
  std::string cursor_path_;
  bool picking_color_ = false;
  uikit::MessageListeners window_messages_{this};
};
