/*
 * Shows the background choices as a grid of tiles that are built once and then reused. UpdateList
 * adds rows when the list outgrows them and gives each tile its item, or null past the list's end;
 * the tile keeps a copy and redraws itself by kind when the parts it compares differ. Tiles lie in
 * items_ row by row, so a list index is also a tile index and the position used for arrow keys.
 * Clicks leave through the callbacks with the tile's own item, and focus changes go back to the
 * grid, which keeps one tile as the tab stop.
 */
#include "ui/setting/virtual_background/background_tiles.h"

#include <windows.h>

#include <algorithm>

#include "contract/setting_virtual_background.h"
#include "hv/events.h"
#include "uikit/control/table_metrics.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"
#include "util/text.h"
#include "xvisor/canvas.h"

namespace {

using namespace contract::setting_virtual_background;
using framework::Variant;

constexpr wchar_t kRowSkin[] = L"platformxtml:SettingVirtualBackground.xml|VirtualBkgImgItmRow";
constexpr wchar_t kTileSkin[] = L"platformxtml:SettingVirtualBackground.xml|VirtualBkgImgItm";
// How the GUI framework is told that an image's source is a plain file.
constexpr wchar_t kDiskPrefix[] = L"OSRoot:";

constexpr hv::Insets kRowSpacing = {0, 4, 0, 0};
constexpr hv::Insets kLastRowSpacing = {0, 4, 0, 6};

std::wstring DiskPath(const Variant& item, const char* key) {
  return kDiskPrefix + util::Utf8ToUtf16(item.GetStr(key));
}

void Show(IHVFrame* element, bool shown) {
  if (element) element->SetHidden(!shown);
}

}  // namespace

// ---- A tile ------------------------------------------------------------------------------------

VirtualBkgSettingListItm::VirtualBkgSettingListItm(Callback on_click, Callback on_delete,
                                                   std::function<void()> on_focus_changed)
    : on_click_(std::move(on_click)),
      on_delete_(std::move(on_delete)),
      on_focus_changed_(std::move(on_focus_changed)),
      element_events_(this) {}

// Returns 0 when built and -1 otherwise. A second call on a built tile is refused, as it would
// load another frame and add the listeners again.
int VirtualBkgSettingListItm::BuildFrame(IHVElement* row) {
  if (container_frame_) {
    ORVANE_LOG(Failure) << "the container_frame_ is not nullprt";
    return -1;
  }
  container_frame_ = CreateHVFrameByXtml(kTileSkin, row);
  if (!container_frame_) {
    ORVANE_LOG(Failure) << "create the container_frame_ failed";
    return -1;
  }
  IHVFrame* const root = container_frame_;
  selected_frame_ = FindChildFrame(root, L"selectedFrame");
  add_button_ = FindChildButton(root, L"addNewImgFrame");
  content_frame_ = FindChildButton(root, L"contentFrame");
  content_bkg_frame_ = FindChildFrame(root, L"contentBkgFrame");
  del_button_ = FindChildButton(root, L"delBtn");
  content_img_ = FindChildImage(root, L"contentImg");
  video_logo_ = FindChildImage(root, L"videoLogo");
  content_label_ = FindChildStatic(root, L"contentLabel");
  new_img_ = FindChildImage(root, L"newImg");
  theme_frame_ = FindChildFrame(root, L"themeFrame");
  theme_ = FindChildStatic(root, L"theme");

  using hv::event::kClick;
  using hv::event::kPointerEnter;
  using hv::event::kPointerLeave;
  // The callbacks get a pointer to the tile's own copy, not to the caller's list. The next SetData
  // overwrites it in place, so a receiver that needs the item later has to copy it.
  element_events_.Add(del_button_, kClick, kClick, [this](int, IHVFrame*, IZRData*) {
    ORVANE_LOG(Trace) << "OnClickDelBtn";
    on_delete_(&data_);
  });
  element_events_.Add(content_frame_, kClick, kClick, [this](int, IHVFrame*, IZRData*) {
    ORVANE_LOG(Trace) << "OnClickContentFrame";
    on_click_(&data_);
  });
  element_events_.Add(add_button_, kClick, kClick, [this](int, IHVFrame*, IZRData*) {
    ORVANE_LOG(Trace) << "OnClickAddImgFrame";
    on_click_(&data_);
  });
  for (IHVElement* focusable : {static_cast<IHVElement*>(add_button_.Get()),
                                static_cast<IHVElement*>(content_frame_.Get())}) {
    element_events_.Add(focusable, hv::event::kFocusChanged, hv::event::kFocusChanged,
                        [this](int, IHVFrame*, IZRData*) { on_focus_changed_(); });
  }
  // The add tile's button has no hover.
  for (IHVElement* hovered : {static_cast<IHVElement*>(del_button_.Get()),
                              static_cast<IHVElement*>(content_frame_.Get())}) {
    element_events_.Add(hovered, kPointerEnter, kPointerLeave,
                        [this](int id, IHVFrame*, IZRData*) { OnHover(id == kPointerEnter); });
  }
  return 0;
}

bool VirtualBkgSettingListItm::HasFocus() const {
  for (IHVButton* button : {add_button_.Get(), content_frame_.Get()}) {
    if (button && button->HasFocus()) return true;
  }
  return false;
}

// Takes the first button that is not hidden: Refresh hides the content button on the add tile and
// the add button on the other kinds, so this is the one the user sees.
void VirtualBkgSettingListItm::Focus() {
  for (IHVButton* button : {add_button_.Get(), content_frame_.Get()}) {
    if (!button || button->IsHidden()) continue;
    button->SetFocus();
    return;
  }
}

void VirtualBkgSettingListItm::SetTabStop(bool stop) {
  if (container_frame_) container_frame_->SetTabPassesOver(!stop);
}

// Kind, path and selection decide. A change of text, theme or thumb alone gives false, and the
// caller must then call Refresh itself, as UpdateThumb does. A null item needs an update just when
// the tile has something to clear.
bool VirtualBkgSettingListItm::NeedUpdate(const Variant* item) const {
  if (!item) return !data_.empty();
  if (data_.empty() || item->GetInt32(kType, -1) != data_.GetInt32(kType, -1)) return true;
  if (item->GetStr(kPath) != data_.GetStr(kPath)) return true;
  return item->GetBool(kIsSelected) != data_.GetBool(kIsSelected);
}

int VirtualBkgSettingListItm::SetData(const Variant* item) {
  // Asked before data_ is replaced, since it compares the two. The new item is stored even when
  // nothing is redrawn, so the callbacks hand out current values for the keys that are not
  // compared.
  const bool need = NeedUpdate(item);
  data_ = item ? *item : Variant::Object();
  if (need) {
    Refresh();
  } else {
    ORVANE_LOG(Trace) << "do not need update itm";
  }
  return 0;
}

void VirtualBkgSettingListItm::Refresh() {
  if (!container_frame_) return;
  if (data_.empty()) {
    container_frame_->SetHidden(true);
    return;
  }
  container_frame_->SetHidden(false);
  const auto type = data_.GetEnum(kType, static_cast<TileType>(-1));
  // kText and kLogo serve as the bounds of the known kinds, and a missing kind reads as -1 and
  // stops here. A new kind outside these bounds needs this test changed too, not just a case
  // below.
  if (type < TileType::kText || type > TileType::kLogo) return;

  // A reused tile keeps nothing of the item it showed before.
  Show(video_logo_, false);
  Show(new_img_, false);
  if (theme_) theme_->SetText({});
  Show(theme_frame_, false);

  const bool selected = data_.GetBool(kIsSelected);
  const std::wstring tooltips = util::Utf8ToUtf16(data_.GetStr(kTooltips));
  switch (type) {
    case TileType::kText:
    case TileType::kLabelled: {
      const bool picture = type == TileType::kLabelled;
      Show(selected_frame_, selected);
      Show(add_button_, false);
      Show(content_frame_, true);
      Show(content_img_, picture);
      Show(content_bkg_frame_, !picture);
      Show(del_button_, false);
      if (picture) UpdatePreviewImage();
      Show(content_label_, true);
      if (content_label_) content_label_->SetText(util::Utf8ToUtf16(data_.GetStr(kText)));
      break;
    }
    case TileType::kBundled:
    case TileType::kBundledVideo:
    case TileType::kThemed:
    case TileType::kThemedVideo:
    case TileType::kOwn:
    case TileType::kOwnVideo: {
      const bool own = type == TileType::kOwn || type == TileType::kOwnVideo;
      Show(selected_frame_, selected);
      Show(add_button_, false);
      Show(content_frame_, true);
      Show(content_img_, true);
      Show(content_bkg_frame_, false);
      Show(content_label_, false);
      Show(del_button_, false);
      if (own) {
        if (content_frame_) content_frame_->SetToolTip(tooltips);
        if (del_button_) del_button_->SetToolTip(util::Utf8ToUtf16(data_.GetStr(kDelTooltips)));
      }
      UpdatePreviewImage();
      if (own || data_.Has(kIsNew)) Show(new_img_, data_.GetBool(kIsNew));
      // Just the text is set here; its frame stays hidden until OnHover finds the text not empty.
      if (theme_) theme_->SetText(util::Utf8ToUtf16(data_.GetStr(kTheme)));
      break;
    }
    case TileType::kAdd:
      Show(selected_frame_, false);
      Show(add_button_, true);
      if (add_button_) {
        add_button_->SetToolTip(tooltips);
        add_button_->SetText(util::Utf8ToUtf16(data_.GetStr(kText)));
      }
      Show(content_frame_, false);
      Show(content_img_, false);
      Show(content_bkg_frame_, false);
      Show(content_label_, false);
      Show(del_button_, false);
      break;
    case TileType::kLogo:
      Show(selected_frame_, false);
      Show(add_button_, false);
      Show(content_frame_, true);
      if (content_frame_) content_frame_->SetToolTip(tooltips);
      Show(content_img_, true);
      Show(content_bkg_frame_, false);
      Show(content_label_, false);
      Show(del_button_, false);
      UpdatePreviewImage();
      break;
  }
}

// A large picture is decoded on a worker, at no more than a tile shows of it, so that the tab
// opens at once; the tile shows it once it has been.
void VirtualBkgSettingListItm::ShowPicture(const std::wstring& path) {
  large_picture_.reset();
  if (!Util::HV::IsSlowToDecode(Util::HV::GetImageSize(path))) {
    content_img_->SetImagePath(path);
    return;
  }
  constexpr SIZE kTileLimit = {1024, 1024};  // Covers a tile, however long the picture.
  // The image is cleared while the worker decodes, so a reused tile does not go on showing its
  // former picture; a failed load leaves it cleared.
  content_img_->SetImagePath({});
  large_picture_ = std::make_unique<Util::HV::ImagePlayer>(
      path, Util::HV::ImagePlayer::Options{.on_loaded =
                                               [this](bool loaded) {
                                                 if (loaded) {
                                                   content_img_->SetTexture(
                                                       large_picture_->GetCurrentTexture());
                                                 }
                                               },
                                           .container_size = kTileLimit});
}

// A logo tile reads the kLogo file, a still picture the kPath file, and a video its thumb pixels.
// The kIsVideo flag decides between the last two, not the kind, so labelled tiles follow it as
// well.
void VirtualBkgSettingListItm::UpdatePreviewImage() {
  if (!content_img_) return;
  large_picture_.reset();
  if (data_.GetEnum<TileType>(kType) == TileType::kLogo) {
    content_img_->SetImagePath(DiskPath(data_, kLogo));
    return;
  }
  if (!data_.GetBool(kIsVideo)) {
    ShowPicture(DiskPath(data_, kPath));
    Show(video_logo_, false);
    return;
  }
  Show(video_logo_, true);
  const Variant& thumb = data_[kThumb];
  // A video without a thumb shows its kLogo file; UpdateThumb can store a thumb later and draw the
  // tile again.
  if (!thumb.IsObject()) {
    content_img_->SetImagePath(DiskPath(data_, kLogo));
    return;
  }
  // data_ keeps the kBmp pointer, and each redraw reads the pixels through it again, so the buffer
  // has to last as long as the tile holds this thumb.
  xvisor::TexturePtr texture = CreateTextureWithRGBBuff(
      thumb.GetPtr<const uint8_t>(kBmp), thumb.GetInt32(kWidth), thumb.GetInt32(kHeight));
  if (!texture) {
    ORVANE_LOG(Failure) << "create texture failed";
    return;
  }
  content_img_->SetTexture(std::move(texture));
}

// The buffer must hold width * height * 3 bytes with no padding between rows: a 160 by 90 thumb
// takes 43200. A null buffer, or a side of zero or less, gives a null texture.
xvisor::TexturePtr VirtualBkgSettingListItm::CreateTextureWithRGBBuff(const uint8_t* rgb, int width,
                                                                      int height) {
  if (!rgb || width <= 0 || height <= 0) return nullptr;
  xvisor::Canvas canvas(width, height);
  const xvisor::Pixels bits = canvas.pixels();
  if (!bits.data || bits.width != width || bits.height != height) {
    ORVANE_LOG(Failure) << "lock the bits error";
    return nullptr;
  }
  // One pass, straight into the canvas: blue, green, red, and opaque.
  for (int y = 0; y < height; ++y) {
    // Row 2 of a picture 160 wide starts at byte 960, worked out as ptrdiff_t and not int. The
    // canvas is asked for its own row, as its stride need not match. A pixel with the bytes 10,
    // 20, 30 ends up as 30, 20, 10, 255.
    const uint8_t* source = rgb + static_cast<ptrdiff_t>(y) * width * 3;
    auto* destination = reinterpret_cast<uint8_t*>(bits.Row(y));
    for (int x = 0; x < width; ++x, source += 3, destination += 4) {
      destination[0] = source[2];
      destination[1] = source[1];
      destination[2] = source[0];
      destination[3] = 0xFF;
    }
  }
  return canvas.ToTexture();
}

void VirtualBkgSettingListItm::OnHover(bool inside) {
  if (data_.empty()) return;
  const bool selected = data_.GetBool(kIsSelected);
  if (inside) {
    // A selected tile keeps its frame on enter and on leave; the others have it just while the
    // pointer is inside.
    if (!selected) Show(selected_frame_, true);
    const auto type = data_.GetEnum<TileType>(kType);
    if (type == TileType::kOwn || type == TileType::kOwnVideo || type == TileType::kLogo) {
      Show(del_button_, true);
    }
    if (theme_ && !theme_->GetText().empty()) Show(theme_frame_, true);
    return;
  }
  if (!selected) Show(selected_frame_, false);
  Show(del_button_, false);
  Show(theme_frame_, false);
}

// ---- The grid ----------------------------------------------------------------------------------

VirtualBkgSettingImgListView::VirtualBkgSettingImgListView(IHVStackPanel* items_panel,
                                                           Callback on_click, Callback on_delete,
                                                           int columns)
    : items_panel_(items_panel),
      on_click_(std::move(on_click)),
      on_delete_(std::move(on_delete)),
      columns_(columns > 0 ? columns : 1) {}

void VirtualBkgSettingImgListView::UpdateList(Variant* list) {
  if (!list || !list->IsArray()) return;
  const int count = static_cast<int>(list->size());
  // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows, with 2 tiles left over. An empty
  // list needs none. The constructor keeps columns_ at 1 or more, so the divisor is not zero.
  const int needed = (count + columns_ - 1) / columns_;
  while (static_cast<int>(rows_.size()) < needed) {
    hv::Ref<IHVStackPanel> row = BuildNewRow();
    if (!row) return;
    rows_.push_back(std::move(row));
  }
  for (int index = 0; index < static_cast<int>(rows_.size()); ++index) {
    IHVStackPanel* const row = rows_[index];
    row->SetHidden(index >= needed);
    // Rows are hidden, not removed, when the list shrinks. The spacing is set anew each time
    // because another row becomes the last one shown as the list grows or shrinks.
    if (index < needed) row->SetMargin(index == needed - 1 ? kLastRowSpacing : kRowSpacing);
  }
  std::vector<Variant>& items = list->MutableArray();
  // A row ends short when one of its tiles fails to build, so the count is held to the tiles that
  // exist; loops up to shown_count_ then stay within items_.
  shown_count_ = std::min(count, static_cast<int>(items_.size()));
  for (int index = 0; index < static_cast<int>(items_.size()); ++index) {
    if (index < count) {
      items[index].Set(kIndex, index);
      items_[index]->SetData(&items[index]);
    } else {
      items_[index]->SetData(nullptr);
    }
  }
  UpdateTabStop();
}

// Tab stops at one tile, and the arrow keys reach the rest. The focused tile comes first, then the
// selected one, then tile 0: with tile 5 selected and the focus on 2 the stop is 2; without focus
// it is 5.
void VirtualBkgSettingImgListView::UpdateTabStop() {
  int stop = 0;
  for (int index = 0; index < shown_count_; ++index) {
    if (items_[index]->HasFocus()) {
      stop = index;
      break;
    }
    if (items_[index]->data().GetBool(kIsSelected)) stop = index;
  }
  for (int index = 0; index < static_cast<int>(items_.size()); ++index) {
    items_[index]->SetTabStop(index == stop);
  }
}

// True means the key was used. With no tile focused it returns false, which leaves the key to the
// caller. Moving the focus also moves the tab stop, through the tiles' focus callback.
bool VirtualBkgSettingImgListView::OnArrowKey(unsigned key) {
  if (key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN) return false;
  for (int index = 0; index < shown_count_; ++index) {
    if (!items_[index]->HasFocus()) continue;
    const int target = uikit::GridIndexAfterKey(index, key, columns_, shown_count_);
    // At an end the key is spent still, so that it does not scroll the tab away from the focus.
    if (target >= 0) items_[target]->Focus();
    return true;
  }
  return false;
}

void VirtualBkgSettingImgListView::UpdateThumb(const Variant* info) {
  if (!info) return;
  const std::string path = info->GetStr(kPath);
  for (const std::shared_ptr<VirtualBkgSettingListItm>& tile : items_) {
    const Variant& item = tile->data();
    if (!item.IsObject() || !item.Has(kPath) || item.GetStr(kPath) != path) continue;
    // The tile hands out its item as const, so the thumb is set in a copy and given back through
    // SetData. The first tile with the path takes it, and the search ends.
    Variant updated = item;
    updated.Set(kThumb, (*info)[kThumb]);
    // Its kind, file and selection are the same, so it is drawn anew by hand.
    tile->SetData(&updated);
    tile->Refresh();
    return;
  }
}

hv::Ref<IHVStackPanel> VirtualBkgSettingImgListView::BuildNewRow() {
  hv::Ref<IHVStackPanel> row = CreateHVStackPanelByXtml(kRowSkin, items_panel_);
  if (!row) {
    ORVANE_LOG(Failure) << "create the panel failed";
    return nullptr;
  }
  for (int column = 0; column < columns_; ++column) {
    // The callbacks are copied into each tile. The lambda holds a bare pointer to the grid, which
    // therefore has to outlive its tiles and stay at the same address.
    auto tile = std::make_shared<VirtualBkgSettingListItm>(on_click_, on_delete_,
                                                           [this] { UpdateTabStop(); });
    if (tile->BuildFrame(row) != 0) {
      ORVANE_LOG(Failure) << "build the itm frame failed";
      break;
    }
    items_.push_back(std::move(tile));
  }
  return row;
}
