#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/variant.h"
#include "hv/button.h"
#include "hv/image.h"
#include "hv/images.h"
#include "hv/panels.h"
#include "hv/text.h"
#include "uikit/element/event_listener_helper.h"
#include "xvisor/texture.h"

// One tile of the backgrounds' grid: a text, a picture, a video with its first picture, the add
// tile or a logo, with a selection frame, a new-item mark, a theme label and a delete button that
// shows on hover. It reports clicks to the grid's owner, and never talks to a model.
class VirtualBkgSettingListItm {
 public:
  using Callback = std::function<void(framework::Variant* item)>;

  VirtualBkgSettingListItm(Callback on_click, Callback on_delete,
                           std::function<void()> on_focus_changed);

  // 0, or -1 when the tile has a frame already or it cannot be made.
  int BuildFrame(IHVElement* row);
  // Redraws only when the kind, the file or the selection changed. Null empties the tile.
  int SetData(const framework::Variant* item);
  void Refresh();
  const framework::Variant& data() const { return data_; }
  // Its button, the add tile's or the picture's, has the keyboard.
  bool HasFocus() const;
  void Focus();
  // Tab stops at the tile, or passes over it.
  void SetTabStop(bool stop);

  // R, G, B bytes, rows following each other, into a texture; null when it cannot be made.
  static xvisor::TexturePtr CreateTextureWithRGBBuff(const uint8_t* rgb, int width, int height);

 private:
  bool NeedUpdate(const framework::Variant* item) const;
  void UpdatePreviewImage();
  void ShowPicture(const std::wstring& path);
  void OnHover(bool inside);

  hv::Ref<IHVFrame> container_frame_;
  hv::Ref<IHVFrame> selected_frame_;
  hv::Ref<IHVButton> add_button_;
  hv::Ref<IHVButton> content_frame_;
  hv::Ref<IHVFrame> content_bkg_frame_;
  hv::Ref<IHVButton> del_button_;
  hv::Ref<IHVImage> content_img_;
  std::unique_ptr<Util::HV::ImagePlayer> large_picture_;  // While one is shown.
  hv::Ref<IHVImage> video_logo_;
  hv::Ref<IHVStatic> content_label_;
  hv::Ref<IHVImage> new_img_;
  hv::Ref<IHVFrame> theme_frame_;
  hv::Ref<IHVStatic> theme_;
  framework::Variant data_ = framework::Variant::Object();
  Callback on_click_;
  Callback on_delete_;
  std::function<void()> on_focus_changed_;
  uikit::EventListeners element_events_;
};

// The backgrounds as a grid of tiles, `columns` to a row, in a stack panel of the tab. Rows and
// tiles are made when a list first needs them and reused for every later list; surplus ones hide.
// The grid is one stop of Tab, as a group of radio buttons is: Tab enters it at the chosen tile,
// or the first, and leaves it from the tile that the arrows moved the keyboard to.
class VirtualBkgSettingImgListView {
 public:
  using Callback = VirtualBkgSettingListItm::Callback;

  VirtualBkgSettingImgListView(IHVStackPanel* items_panel, Callback on_click, Callback on_delete,
                               int columns);

  // Writes each item's place into it as "index".
  void UpdateList(framework::Variant* list);
  // {"path", "thumb"}: the first tile of that file takes the picture.
  void UpdateThumb(const framework::Variant* info);
  size_t tile_count() const { return items_.size(); }
  // An arrow key while a tile has the keyboard moves it to the next tile; true when it did.
  bool OnArrowKey(unsigned key);

 private:
  hv::Ref<IHVStackPanel> BuildNewRow();
  void UpdateTabStop();

  hv::Ref<IHVStackPanel> items_panel_;
  std::vector<hv::Ref<IHVStackPanel>> rows_;
  std::vector<std::shared_ptr<VirtualBkgSettingListItm>> items_;
  Callback on_click_;
  Callback on_delete_;
  int columns_;
  int shown_count_ = 0;
};
