/*
 * Runs the settings tab that previews the camera, lists backgrounds and handles the green screen.
 * BuildFrame loads the skin and finds the controls that the property handlers then use, OnActivate
 * adds the input listeners, and OnDeactivate ends a running pick, detaches the preview and drops
 * those listeners. The model's properties fill the controls, while what the user does goes back to
 * it as actions. A colour pick is a small state held in picking_color_, which both window message
 * handlers consult. Scrolling and new lists both feed a map of rows in view, from which the
 * indices of seen tiles are reported in batches.
 */
#include "ui/setting/virtual_background/setting_virtual_background_view.h"

#include <windows.h>

#include <algorithm>

#include "basalt/handles.h"
#include "basalt/i18n.h"
#include "basalt/resources.h"
#include "basalt/timer.h"
#include "contract/render_view.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "hv/text.h"
#include "hv/window.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "ui/setting/virtual_background/background_tiles.h"
#include "ui/tips/link_tips_bubble.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/render/video_render_helper.h"
#include "util/log.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

using namespace contract::setting_virtual_background;

constexpr wchar_t kTabSkin[] = L"platformxtml:SettingVirtualBackground.xml|TabVirtualBkg";
constexpr char kVideoFrame[] = "VideoFrame";

// The grid's geometry, as its skin has it.
constexpr int kRowPitch = 74;
// Two whole rows of 74 and 2 pixels more.
constexpr int kVisibleHeight = 150;
// A row's visibility is decided by how many of its pixels are cut off or have come in, compared
// with this.
constexpr int kHalfRow = 35;
// Used both to lay out the tiles and to turn a row into item indices, so the two agree only while
// the grid is built with this value.
constexpr int kColumns = 4;
// A row counts as seen after this long in view, and is reported in batches of at least this many.
constexpr uint64_t kMinVisibleMs = 1000;
// With four tiles to a row, one full row (4) waits, and the second brings the count to 8 and sends
// them together.
constexpr size_t kBatchSize = 5;

// One key names the preview target throughout: attaching, binding, mirroring and detaching have to
// use the same one to reach the same target.
const RenderKey kPreviewKey = VideoRenderHelper::GetRenderKey(render_key::kBackgroundPreview);

// A namespace-scope object, so the tab is registered during static initialization; the lambda runs
// only when a page is to be created.
const SettingPageRegistration kPage(
    contract::setting::Tab::kVirtualBackground, [](SettingView& window, IHVFrame* container) {
      return window.CreateRenderTabPage<VirtualBackgroundSettingView>(kModelId, container);
    });

// The two spellings of one filter: comma-separated in brackets for the user to read,
// semicolon-separated for the dialog to match.
struct FileKinds {
  const wchar_t* display;
  const wchar_t* pattern;
};
constexpr FileKinds kPicturesAndVideos = {L"(*.jpg,*.png,*.bmp,*.jpeg,*.mp4,*.mov)",
                                          L"*.jpg;*.png;*.bmp;*.jpeg;*.mp4;*.mov"};
constexpr FileKinds kVideos = {L"(*.mp4,*.mov)", L"*.mp4;*.mov"};
constexpr FileKinds kPictures = {L"(*.jpg,*.png,*.bmp,*.jpeg)", L"*.jpg;*.png;*.bmp;*.jpeg"};

}  // namespace

// A null render is accepted: each use is checked, so the tab then works without a preview.
VirtualBackgroundSettingView::VirtualBackgroundSettingView(std::shared_ptr<VideoRender> render)
    : video_render_(std::move(render)) {}

// Defined here, where the grid's class is complete, because the header only declares it forward
// and the unique_ptr needs the full type to delete it.
VirtualBackgroundSettingView::~VirtualBackgroundSettingView() {
  if (tips_bubble_) tips_bubble_->Dispose();
}

// The result is empty only on failure. An empty file gives 0, which is still a value, so callers
// test the optional and not the number. A folder fails at the opening, since CreateFileW needs
// FILE_FLAG_BACKUP_SEMANTICS for one.
std::optional<uint64_t> VirtualBackgroundSettingView::ParsePicFile(const std::string& utf8_path) {
  const std::string log_path = "OSRoot:" + utf8_path;
  // A file of another host is not opened even for its size: that would hand the host the user's
  // credentials.
  if (!basalt::IsLocalPath(util::Utf8ToUtf16(utf8_path))) {
    ORVANE_LOG(Warning) << "A background that is not on this computer was not opened.";
    return std::nullopt;
  }
  // For its size alone: no access to the data.
  const basalt::UniqueHandle file(CreateFileW(util::Utf8ToUtf16(utf8_path).c_str(), FILE_READ_EA,
                                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file) {
    ORVANE_LOG(Failure) << "open the file " << log_path << " failed";
    return std::nullopt;
  }
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.Get(), &size)) {
    ORVANE_LOG(Failure) << "get file size:" << log_path << " failed";
    return std::nullopt;
  }
  ORVANE_LOG(Trace) << "file:" << log_path << " is " << size.QuadPart << " bytes";
  return static_cast<uint64_t>(size.QuadPart);
}

// The skin must be loaded first, since every Find searches in it. The grid must exist before the
// model's properties arrive, because their handlers use img_list_view_ without a check.
hv::Ref<IHVFrame> VirtualBackgroundSettingView::BuildFrame(IHVFrame* host,
                                                           const Variant& /*params*/) {
  CreateMainWnd(kTabSkin, host);
  render_view_ = MakeChild<RenderView>(contract::render_view::kModelId, main_wnd_,
                                       Variant::Object({{RenderView::kFrameName, kVideoFrame}}));
  no_device_frame_ = Find(L"VideoNoDeviceFrame");
  video_frame_ = Find(util::Utf8ToUtf16(kVideoFrame));
  scroll_view_ = Find<IHVScrollView>(L"VBGScrollView");
  img_list_view_ = std::make_unique<VirtualBkgSettingImgListView>(
      Find<IHVStackPanel>(L"ItemsPanel"), [this](Variant* item) { OnItemClicked(item); },
      [this](Variant* item) { SendAction(Action::kDelete, *item); }, kColumns);

  mirror_button_ = Find<IHVCheckButton>(L"MirrorButton");
  chroma_key_button_ = Find<IHVCheckButton>(L"ChromaKeyButton");
  chroma_key_info_ = Find<IHVButton>(L"ChromaKeyInfo");
  color_picker_ = Find<IHVButton>(L"ColorPicker");
  color_reset_ = Find<IHVButton>(L"ColorReset");
  color_panel_ = Find(L"ChromaKeyOperateFrame");

  // OnActivate repeats this attachment when OnDeactivate has removed it.
  if (video_render_ && video_frame_) {
    video_render_->AttachRenderTarget(video_frame_, kPreviewKey, VideoRender::ScaleType::kFit,
                                      /*background=*/0);
    if (render_view_) render_view_->SetRender(video_render_);
  }
  return main_wnd_;
}

void VirtualBackgroundSettingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kStreamId, &VirtualBackgroundSettingView::OnStreamId);
  Subscribe(model, Property::kBackgrounds, &VirtualBackgroundSettingView::OnBackgrounds);
  Subscribe(model, Property::kOpenFile, &VirtualBackgroundSettingView::OnGetNewBkgFilePath);
  Subscribe(model, Property::kChromaKeyTexts, &VirtualBackgroundSettingView::OnChromaKeyTexts);
  Subscribe(model, Property::kMirror, &VirtualBackgroundSettingView::OnMirror);
  Subscribe(model, Property::kThumbnail,
            [this](const Variant& info) { img_list_view_->UpdateThumb(&info); });
  Subscribe(model, Property::kChromaKeyOn,
            [this](const Variant& on) { chroma_key_button_->SetChecked(on.AsBool()); });
  // A value that is not a boolean, such as null, neither shows nor hides the bubble.
  Subscribe(model, Property::kChromaKeyTips, [this](const Variant& shown) {
    if (!shown.IsBool()) return;
    shown.AsBool() ? ShowChromaKeyTips() : HideChromaKeyTips();
  });
  // The info icon has no use without its switch, so the two appear and vanish together.
  Subscribe(model, Property::kChromaKeyShown, [this](const Variant& shown) {
    chroma_key_button_->SetHidden(!shown.AsBool());
    chroma_key_info_->SetHidden(!shown.AsBool());
  });
  BindShown(model, Property::kColorPanelShown, L"ChromaKeyOperateFrame");
}

// Listeners are added at each activation and cleared in OnDeactivate; without that pairing a
// second visit to the tab would handle each event twice.
void VirtualBackgroundSettingView::OnActivate() {
  using hv::event::kCheckChanged;
  using hv::event::kClick;
  // The preview is attached again when the tab comes back.
  if (video_render_ && video_frame_ && !video_render_->GetKeyByFrame(video_frame_)) {
    video_render_->AttachRenderTarget(video_frame_, kPreviewKey, VideoRender::ScaleType::kFit,
                                      /*background=*/0);
    if (render_view_) render_view_->SetRender(video_render_);
  }
  element_events_.Add(mirror_button_, kCheckChanged, kCheckChanged,
                      [this](int, IHVFrame*, IZRData*) {
                        // Set while OnMirror writes the model's own value into the switch, so that
                        // value is not sent back as if the user had chosen it.
                        if (applying_mirror_) return;
                        SendAction(Action::kMirror,
                                   Variant::Object({{kSwitchEnable, mirror_button_->IsChecked()}}));
                      });
  element_events_.Add(
      chroma_key_button_, kCheckChanged, kCheckChanged, [this](int, IHVFrame*, IZRData*) {
        SendAction(Action::kChromaKey,
                   Variant::Object({{kSwitchEnable, chroma_key_button_->IsChecked()}}));
      });
  // One listener covers both entering and leaving, and the id tells which. kFromIcon lets the
  // model tell the icon's hover from the bubble's, which ShowChromaKeyTips sends with false.
  element_events_.Add(chroma_key_info_, hv::event::kPointerEnter, hv::event::kPointerLeave,
                      [this](int id, IHVFrame*, IZRData*) {
                        SendAction(Action::kTipsHover,
                                   Variant::Object({{kHoverFlag, id == hv::event::kPointerEnter},
                                                    {kFromIcon, true}}));
                      });
  element_events_.Add(color_picker_, kClick, kClick,
                      [this](int, IHVFrame*, IZRData*) { StartColorPick(); });
  element_events_.Add(color_reset_, kClick, kClick,
                      [this](int, IHVFrame*, IZRData*) { ResetColor(); });
  element_events_.Add(scroll_view_, hv::event::kScrollOffsetChanged,
                      hv::event::kScrollOffsetChanged,
                      [this](int, IHVFrame*, IZRData*) { OnScrollChanged(); });
  // The settings window's, so that Escape counts wherever the focus is.
  IHVElement* const window = main_wnd_->GetWindow()
                                 ? static_cast<IHVElement*>(main_wnd_->GetWindow())
                                 : static_cast<IHVElement*>(main_wnd_.Get());
  // The tunneling handler takes key presses, button presses and activation changes; the bubbling
  // one takes only the button's release, which completes a pick.
  window_messages_.AddTunneling(window, [this](hv::Message& message) { PreFrameMessage(message); });
  window_messages_.AddBubbling(window, [this](hv::Message& message) { OnFrameMessage(message); });
  // Applies the last stream received; before the first one this does nothing.
  ApplyStreamId();
}

// The pick is ended and the exposure flushed first of all that needs the model, so nothing pending
// is lost when the tab goes away.
void VirtualBackgroundSettingView::OnDeactivate() {
  EndColorPick(/*notify=*/true);
  if (video_render_) video_render_->DettachRenderTarget(kPreviewKey);
  FlushExposure();
  element_events_.Clear();
  window_messages_.Clear();
}

// ---- The preview -------------------------------------------------------------------------------

void VirtualBackgroundSettingView::OnStreamId(const Variant& stream) {
  // Kept so that OnActivate can apply it again without a new notification.
  stream_value_ = std::make_shared<Variant>(stream);
  ApplyStreamId();
}

// From "" to "a" it only binds, from "a" to "b" it unbinds and binds, from "a" to "" it only
// unbinds. The same id again skips the binding but still refreshes which frame shows and the
// render view's id.
void VirtualBackgroundSettingView::ApplyStreamId() {
  if (!stream_value_ || !video_frame_) return;
  const std::string stream_id = stream_value_->AsStr();
  if (stream_id != stream_id_) {
    // Read before stream_id_ is overwritten, since it decides whether there is an old binding to
    // remove.
    const bool had_stream = !stream_id_.empty();
    stream_id_ = stream_id;
    UpdateD2DView(/*unbind_first=*/had_stream, /*bind=*/!stream_id_.empty());
  }
  video_frame_->SetHidden(stream_id.empty());
  no_device_frame_->SetHidden(!stream_id.empty());
  if (render_view_) render_view_->SetStreamId(stream_id);
}

// Uses stream_id_, so the caller stores the new id before calling with bind set.
void VirtualBackgroundSettingView::UpdateD2DView(bool unbind_first, bool bind) {
  if (!video_render_) {
    ORVANE_LOG(Error) << "video render is empty";
    return;
  }
  bool bound = video_render_->IsTargetBound(kPreviewKey);
  if (unbind_first && bound) {
    video_render_->UnbindD2DView(kPreviewKey);
    bound = false;
  }
  if (!bind) return;
  // Reached when no unbinding was asked for but a binding exists; a second one is refused and
  // logged.
  if (bound) {
    ORVANE_LOG(Error) << "is_bound is true.";
    return;
  }
  video_render_->BindD2DView(kPreviewKey, std::to_string(kPreviewKey), stream_id_);
  // The own preview always shows as a mirror does; the switch only tells the model.
  video_render_->SetMirrorEffect(kPreviewKey, true);
}

void VirtualBackgroundSettingView::OnMirror(const Variant& mirror) {
  applying_mirror_ = true;
  mirror_button_->SetChecked(mirror.AsBool());
  applying_mirror_ = false;
}

// ---- The backgrounds ---------------------------------------------------------------------------

void VirtualBackgroundSettingView::OnBackgrounds(const Variant& backgrounds) {
  if (!backgrounds.IsArray()) return;
  // Must precede UpdateVisibleRows, which limits the rows by this count. An empty list gives 0 and
  // so no visible row.
  item_count_ = static_cast<int>(backgrounds.size());
  // UpdateList writes each item's index into the list it gets, and the model's value is const
  // here.
  Variant list = backgrounds;
  img_list_view_->UpdateList(&list);
  UpdateVisibleRows();
}

// The add tile opens no dialog itself: it tells the model, and the dialog opens in
// OnGetNewBkgFilePath when the model sets kOpenFile.
void VirtualBackgroundSettingView::OnItemClicked(Variant* item) {
  if (!item) return;
  if (item->GetEnum<TileType>(kType) == TileType::kAdd) {
    SendAction(Action::kAddClicked, *item);
    return;
  }
  SetNewBkg(*item);
}

// Text and labelled tiles apply at once, as they need no file. For the others the file is opened
// at each click, so one that was deleted or moved since it was listed is logged and not applied.
void VirtualBackgroundSettingView::SetNewBkg(const Variant& item) {
  Variant background = item;
  const auto type = item.GetEnum<TileType>(kType);
  if (type == TileType::kText || type == TileType::kLabelled) {
    SendAction(Action::kApply, background);
    return;
  }
  const std::string path = item.GetStr(kPath);
  const std::optional<uint64_t> size = ParsePicFile(path);
  if (!size) {
    ORVANE_LOG(Failure) << "decode the file " << path << " failed";
    return;
  }
  background.Set(kFileSize, *size);
  SendAction(Action::kApply, background);
}

// Runs when the model asks for a file. Without a choice, or when the size cannot be read, no
// action is sent.
void VirtualBackgroundSettingView::OnGetNewBkgFilePath(const Variant& request) {
  const bool video = request.GetBool(kEnableVideo);
  const bool picture = request.GetBool(kEnablePic);
  util::FileRequest dialog = {.owner = main_wnd_->GetHwnd(),
                              .title = request.GetWStr(kTitleText),
                              .initial_directory = request.GetWStr(kLastDir)};
  // With neither kind enabled the dialog gets no filter from here.
  if (video || picture) {
    const FileKinds& kinds = video && picture ? kPicturesAndVideos : video ? kVideos : kPictures;
    dialog.filters.push_back({kinds.display, kinds.pattern});
  }
  const std::optional<std::wstring> chosen = util::shell().choose_file(dialog);
  if (!chosen || chosen->empty()) return;
  // ParsePicFile makes the same test but only logs; testing here first lets the user see why the
  // file was not taken.
  if (!basalt::IsLocalPath(*chosen)) {
    ShowToastText(ZRLoadString(L"IDS_SETTING_VBG_NOT_LOCAL"));
    return;
  }
  const std::string path = util::Utf16ToUtf8(*chosen);
  const std::optional<uint64_t> size = ParsePicFile(path);
  if (!size) {
    ORVANE_LOG(Failure) << "decode the file " << path << " failed";
    return;
  }
  SendAction(Action::kAddFile,
             Variant::Object({{kPath, path},
                              {kFileSize, *size},
                              {kIndex, static_cast<int>(img_list_view_->tile_count()) - 1}}));
}

// ---- The green screen --------------------------------------------------------------------------

void VirtualBackgroundSettingView::OnChromaKeyTexts(const Variant& texts) {
  chroma_key_button_->SetText(texts.GetWStr(kChromaKeyTitle));
  SetChildStaticText(main_wnd_, L"ColorPickStatic", texts.GetStr(kChooseColorTip));
  color_picker_->SetToolTip(texts.GetWStr(kColorPickTooltip));
  color_reset_->SetToolTip(texts.GetWStr(kColorResetTooltip));
  title_tips_ = texts.GetStr(kTitleTips);
  more_tips_ = texts.GetStr(kMoreTips);
  more_url_ = texts.GetStr(kMoreUrl);
  cursor_path_ = texts.GetStr(kCursorPath);
  more_tips_show_ = texts.GetBool(kMoreTipsShow);
}

// The bubble is made on the first call and reused by later ones. Its content is set at every call,
// so it follows the latest texts.
void VirtualBackgroundSettingView::ShowChromaKeyTips() {
  if (!tips_bubble_) {
    tips_bubble_ = MakeChild<LinkTipsBubble>(nullptr, main_wnd_, Variant::Object());
    tips_bubble_->SetMouseHoverCallback([this](bool inside) {
      SendAction(Action::kTipsHover, Variant::Object({{kHoverFlag, inside}, {kFromIcon, false}}));
    });
  }
  // There is nothing to point at while the window is missing or minimized, so the request is
  // dropped, not postponed.
  const hv::Ref<IHVWin> window = main_wnd_->GetWindow();
  if (!window || !window->GetHwnd() || window->GetWindowState() == hv::WindowState::kMinimized)
    return;
  tips_bubble_->SetContent(util::Utf8ToUtf16(title_tips_));
  // An empty link text stands for no link when the model has switched it off.
  tips_bubble_->SetLinkText(more_tips_show_ ? util::Utf8ToUtf16(more_tips_) : std::wstring());
  tips_bubble_->SetLinkUrl(more_url_);
  POINT anchor = {};
  bool topmost = false;
  {
    // The icon's rectangle has to be read within this scope to come in device pixels. The anchor
    // is the middle of its top edge: left 100, right 120 and top 300 give (110, 300).
    CDPIScaleIgnoreHelper device_pixels;
    const RECT icon = chroma_key_info_->GetScreenRect();
    anchor = {(icon.left + icon.right) / 2, icon.top};
    // The bubble follows the window's topmost state; otherwise a topmost settings window could
    // cover it.
    topmost = window->IsTopMost();
  }
  tips_bubble_->SetPosition(anchor);
  tips_bubble_->Show(topmost);
}

void VirtualBackgroundSettingView::HideChromaKeyTips() {
  if (tips_bubble_) tips_bubble_->Dispose();
}

// Hides the colour panel, changes the preview's cursor and sets the flag that makes the window
// handlers act; EndColorPick undoes all three.
void VirtualBackgroundSettingView::StartColorPick() {
  color_panel_->SetHidden(true);
  picking_color_ = true;
  video_frame_->SetCursor(cursor_path_.empty() ? std::wstring(L"arrow")
                                               : util::Utf8ToUtf16(cursor_path_));
  SendAction(Action::kPickColor, Variant::Object({{kSelectColorStart, true}}));
}

// Does nothing when no pick is running, so it can be called from several paths. Pass notify as
// false when another action, such as kColorPicked or kResetColor, tells the model already.
void VirtualBackgroundSettingView::EndColorPick(bool notify) {
  if (!picking_color_) return;
  picking_color_ = false;
  video_frame_->SetCursor(L"arrow");
  // The panel belongs to the green screen, so it comes back only if that is still switched on.
  if (chroma_key_button_->IsChecked()) color_panel_->SetHidden(false);
  if (notify) SendAction(Action::kPickColor, Variant::Object({{kSelectColorStart, false}}));
}

// The pick ends first, so that its flag and cursor do not outlast the reset.
void VirtualBackgroundSettingView::ResetColor() {
  EndColorPick(/*notify=*/false);
  SendAction(Action::kResetColor);
}

// A missing or hidden element never contains the cursor. PtInRect leaves out the right and bottom
// edges.
bool VirtualBackgroundSettingView::IsCursorIn(IHVFrame* element) const {
  if (!element || element->IsHidden()) return false;
  const POINT cursor = hv::CursorPosition();
  CDPIScaleIgnoreHelper device_pixels;
  const RECT rect = element->GetScreenRect();
  return PtInRect(&rect, cursor);
}

void VirtualBackgroundSettingView::PreFrameMessage(hv::Message& message) {
  // While a colour is being picked the arrows do not move through the tiles. Otherwise the key is
  // consumed only if the grid used it; other keys go on as usual.
  if (message.id == hv::MessageId::kKeyDown && !picking_color_ &&
      img_list_view_->OnArrowKey(message.key)) {
    message.handled = true;
    return;
  }
  if (!picking_color_) return;
  switch (message.id) {
    case hv::MessageId::kKeyDown:
      if (message.key != VK_ESCAPE) return;
      EndColorPick(/*notify=*/true);
      // Escape ends the pick only, not the settings window too.
      message.handled = true;
      return;
    case hv::MessageId::kLeftDown:
    case hv::MessageId::kNonClientDown:
      // A press on the preview must not end the pick, since OnFrameMessage takes the colour when
      // the button is released. A press on the green screen's switch is let through too; anywhere
      // else cancels.
      if (!IsCursorIn(video_frame_) && !IsCursorIn(chroma_key_button_)) {
        EndColorPick(/*notify=*/true);
      }
      return;
    // Losing activation cancels the pick, so it does not wait on while the user works in another
    // window.
    case hv::MessageId::kWindowActivation:
      if (!message.active) EndColorPick(/*notify=*/true);
      return;
    default:
      return;
  }
}

// Completes the pick on the button's release, if the cursor is then over the preview.
void VirtualBackgroundSettingView::OnFrameMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kLeftUp || !picking_color_) return;
  const POINT cursor = hv::CursorPosition();
  RECT rect = {};
  {
    CDPIScaleIgnoreHelper device_pixels;
    rect = video_frame_->GetScreenRect();
  }
  if (PtInRect(&rect, cursor)) {
    // The point is relative to the preview and travels with the preview's size, so it can be
    // scaled to the picture. With the preview at (200, 100) to (840, 460) and the cursor at (520,
    // 280), this sends 640 by 360 and the point (320, 180).
    Variant pick = Variant::Object({{kFrameWidth, static_cast<int>(rect.right - rect.left)},
                                    {kFrameHeight, static_cast<int>(rect.bottom - rect.top)},
                                    {kPointX, static_cast<int>(cursor.x - rect.left)},
                                    {kPointY, static_cast<int>(cursor.y - rect.top)},
                                    {kRenderMode, kPreviewRenderMode}});
    SendDoAction(Action::kColorPicked, pick);
  }
  EndColorPick(/*notify=*/false);
}

// ---- What the user has seen --------------------------------------------------------------------

VirtualBackgroundSettingView::RowRange VirtualBackgroundSettingView::GetVisibleRowRange() const {
  RowRange range;
  if (scroll_y_ >= 0) range.first = scroll_y_ / kRowPitch + (scroll_y_ % kRowPitch > kHalfRow);
  const int bottom = scroll_y_ + kVisibleHeight;
  range.last = bottom / kRowPitch - (bottom % kRowPitch <= kHalfRow);
  // Rounds up to whole rows: 9 items make 3 rows, so the last is 2. No items give -1, which leaves
  // the range empty.
  const int last_row = (item_count_ + kColumns - 1) / kColumns - 1;
  range.last = std::min(range.last, last_row);
  return range;
}

void VirtualBackgroundSettingView::OnScrollChanged() {
  const int offset = scroll_view_->GetScrollPos().y;
  // The event may come without a vertical change, and then the rows in view are the same.
  if (offset == scroll_y_) return;
  scroll_y_ = offset;
  UpdateVisibleRows();
}

// visible_rows_ maps each row in view to the time it came in. A row is judged only when it leaves,
// so one stay is reported at most once: in at 5000 and out at 5900 is dropped, out at 6000 is
// reported.
void VirtualBackgroundSettingView::UpdateVisibleRows() {
  const uint64_t now = static_cast<uint64_t>(basalt::NowMs());
  const RowRange range = GetVisibleRowRange();
  for (auto row = visible_rows_.begin(); row != visible_rows_.end();) {
    if (row->first >= range.first && row->first <= range.last) {
      ++row;
      continue;
    }
    if (now - row->second >= kMinVisibleMs) ReportRowExposure(row->first);
    // erase returns the next entry; advancing the erased iterator would be undefined.
    row = visible_rows_.erase(row);
  }
  // try_emplace leaves a row that is already there alone, so its time keeps running across small
  // scrolls.
  for (int row = range.first; row <= range.last; ++row) visible_rows_.try_emplace(row, now);
}

// Turns a row into item indices, cut at the list's end: with 9 items, row 2 gives only index 8. A
// row past the end of a shortened list adds nothing.
void VirtualBackgroundSettingView::ReportRowExposure(int row) {
  const int last = std::min(row * kColumns + kColumns - 1, item_count_ - 1);
  for (int index = row * kColumns; index <= last; ++index) pending_exposure_.push_back(index);
  if (pending_exposure_.size() >= kBatchSize) SendPendingExposure();
}

// Rows still in view have not been judged yet, so they get the same one-second test here before
// the map is emptied.
void VirtualBackgroundSettingView::FlushExposure() {
  const uint64_t now = static_cast<uint64_t>(basalt::NowMs());
  for (const auto& [row, since] : visible_rows_) {
    if (now - since >= kMinVisibleMs) ReportRowExposure(row);
  }
  visible_rows_.clear();
  // Sends the remainder that never reached the batch size.
  if (!pending_exposure_.empty()) SendPendingExposure();
}

void VirtualBackgroundSettingView::SendPendingExposure() {
  auto indices = Variant::Array();
  for (const int index : pending_exposure_) indices.Append(index);
  // Emptied before the action goes out, so the same indices are not sent twice.
  pending_exposure_.clear();
  SendAction(Action::kExposure, indices);
}
