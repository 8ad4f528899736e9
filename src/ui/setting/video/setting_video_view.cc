/*
 * Keeps the camera preview and the option rows in step with the model. Reports are stored as they
 * come and reach the screen once the root frame exists; until then they wait for OnActivate or for
 * the list to ask for its rows. RefreshCameraList alone changes current_camera_, and rebinds the
 * shared render when that name changes. The user's choices go out as actions. The render's target
 * is attached in BuildFrame and detached under the same key in OnDeactivate.
 */
#include "ui/setting/video/setting_video_view.h"

#include <algorithm>

#include "basalt/data.h"
#include "basalt/i18n.h"
#include "contract/render_view.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/element/element_helpers.h"
#include "uikit/render/render_view.h"
#include "uikit/render/video_render_helper.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::setting_video;
using framework::Variant;

constexpr wchar_t kTabSkin[] = L"platformxtml:SettingVideo.xml|TabFrameVideo";
constexpr wchar_t kSliderSkin[] = L"platformxtml:SettingVideo.xml|VideoSettingSliderItem";
constexpr char kPreviewFrame[] = "VideoFrame";
// Given to a switch row, which then takes the video tab's look.
constexpr wchar_t kItemType[] = L"type";
constexpr wchar_t kVideoSettingType[] = L"video_setting";

// Set up during static initialization; the lambda runs later, when the window makes the tab's
// page, and passes on the window's shared render.
const SettingPageRegistration kPage(contract::setting::Tab::kVideo, [](SettingView& window,
                                                                       IHVFrame* container) {
  return window.CreateRenderTabPage<SettingVideoView>(kModelId, container);
});

constexpr double kSliderRowWidth = 414.0;
constexpr double kSliderHeight = 25.0;

}  // namespace

// Fractions are cut off, not rounded. At scale 1.5 with a title 100 wide, the row is 621, so the
// slider gets 521 by 37 (from 37.5). A title wider than the row gives width 0 instead of a
// negative size.
SIZE setting_video::BeautySliderSize(float scale, int title_width) {
  const int row = static_cast<int>(scale * kSliderRowWidth);
  return {std::max(0, row - title_width), static_cast<int>(scale * kSliderHeight)};
}

VideoSettingItem ParseVideoSettingItem(const Variant& item) {
  return {.name = item.GetStr(kName),
          .desc = item.GetStr(kDesc),
          .id = item.GetInt32(kId),
          .checked = item.GetBool(kChecked),
          .enabled = item.GetBool(kEnabled, true),
          .level = item.GetInt32(kLevel),
          .tip_button_text = item.GetStr(kTipButtonText),
          .hover_tips = item.GetStr(kHoverTips),
          .red_dot_path = item.GetStr(kRedDotPath)};
}

SettingVideoView::SettingVideoView(std::shared_ptr<VideoRender> render)
    : preview_key_(VideoRenderHelper::GetRenderKey(render_key::kVideoPreview)),
      render_(std::move(render)) {}

SettingVideoView::~SettingVideoView() = default;

void SettingVideoView::OnSettingItemClick(const std::string& name) { SendRowEvent(name); }

void SettingVideoView::OnSettingItemSelect(const std::string& name, int /*index*/) {
  SendRowEvent(name);
}

hv::Ref<IHVFrame> SettingVideoView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  CreateMainWnd(kTabSkin, host);
  preview_frame_ = FindChildFrame(main_wnd_, util::Utf8ToUtf16(kPreviewFrame));
  no_device_frame_ = FindChildFrame(main_wnd_, L"VideoNoDeviceFrame");
  camera_list_ = FindChildComboBox(main_wnd_, L"CameraList");
  if (render_ && preview_frame_) {
    render_->AttachRenderTarget(preview_frame_, preview_key_, VideoRender::ScaleType::kFit,
                                /*background=*/0);
  }
  // The child is told the same frame name by which the render's target was looked up, so the two
  // must change together.
  preview_ = MakeChild<RenderView>(contract::render_view::kModelId, main_wnd_,
                                   Variant::Object({{RenderView::kFrameName, kPreviewFrame}}));
  if (render_ && preview_) preview_->SetRender(render_);
  if (const hv::Ref<IHVFrame> list = FindChildFrame(main_wnd_, L"ListViewFrame")) {
    CreateListView(list);
    NotifyDataChanged(true);
  }
  return main_wnd_;
}

void SettingVideoView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCurrentCamera, &SettingVideoView::OnCurrentCamera);
  Subscribe(model, Property::kCameras, &SettingVideoView::OnCameras);
  Subscribe(model, Property::kItems, &SettingVideoView::OnItemsChanged);
}

void SettingVideoView::OnActivate() {
  events_.Add(camera_list_, hv::event::kComboSelectionChanged, hv::event::kComboSelectionChanged,
              [this](int, IHVFrame*, IZRData*) { OnCameraSelected(); });
  RefreshCameraList();
}

void SettingVideoView::OnDeactivate() {
  events_.Clear();
  messages_.Clear();
  if (render_) render_->DettachRenderTarget(preview_key_);
}

int SettingVideoView::GetItemType(int index) {
  if (index < 0 || index >= GetItemCount()) return kSwitch;
  return rows_[index].id == kBeautyRow ? kSlider : kSwitch;
}

ATL::CComPtr<IHVFrame> SettingVideoView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  // A copy, not a reference, so the values last through the filling even if a report replaces
  // rows_ meanwhile.
  const VideoSettingItem row = rows_[request.index];
  if (row.id != kBeautyRow) return MakeSwitchRow(request, row);
  const hv::Ref<IHVFrame> frame = request.ReuseOrLoad(kSliderSkin);
  if (frame) FillSliderRow(frame, row);
  return ATL::CComPtr<IHVFrame>(frame.Get());
}

void SettingVideoView::OnCurrentCamera(const Variant& camera) {
  if (camera.IsNull()) return;
  current_camera_value_ = camera;
  if (root_frame()) RefreshCameraList();
}

// A null report keeps the list known so far, whereas an empty array replaces it and brings up the
// no-device state.
void SettingVideoView::OnCameras(const Variant& cameras) {
  if (cameras.IsNull()) return;
  cameras_ = cameras;
  if (root_frame()) RefreshCameraList();
}

void SettingVideoView::OnItemsChanged(const Variant& items) {
  if (!items.IsArray()) return;
  rows_.clear();
  for (const Variant& item : items.AsArray()) rows_.push_back(ParseVideoSettingItem(item));
  // Before the frame is built, the list asks for the rows when it is made.
  if (root_frame()) NotifyDataChanged(true);
}

// The preview shows the model's current camera, even one that is not listed.
void SettingVideoView::RefreshCameraList() {
  // Taken and emptied in one step: with no cameras listed the name then stays empty, whatever the
  // model last reported, and the comparison below sees the change.
  const std::string old_camera = std::exchange(current_camera_, std::string());
  if (camera_list_) camera_list_->ClearItems();
  const std::vector<std::string> cameras = GetCameraList();
  const bool has_device = !cameras.empty();
  int selected = 0;
  if (!has_device) {
    if (camera_list_) camera_list_->AddItem(ZRLoadString(L"IDS_NO_DEVICE"));
  } else {
    if (current_camera_value_.IsString()) current_camera_ = current_camera_value_.AsStr();
    // Items go in by list order, so a combo box index is also an index into cameras. With A and B
    // listed and B current, selected is 1; with C current it stays 0 while the preview still takes
    // C.
    for (int index = 0; index < static_cast<int>(cameras.size()); ++index) {
      if (camera_list_) camera_list_->AddItem(util::Utf8ToUtf16(cameras[index]));
      if (cameras[index] == current_camera_) selected = index;
    }
  }
  // A new list with the same camera leaves the binding alone. Going from A to B unbinds and binds,
  // from none to A binds, and from A to none unbinds.
  if (old_camera != current_camera_) {
    UpdateD2DView(/*unbind=*/!old_camera.empty(), /*bind=*/!current_camera_.empty());
  }
  if (camera_list_) camera_list_->SetEnabled(has_device);
  if (preview_frame_) preview_frame_->SetHidden(!has_device);
  if (no_device_frame_) no_device_frame_->SetHidden(has_device);
  if (camera_list_) camera_list_->SetCurSel(selected);
  if (preview_) preview_->SetStreamId(current_camera_);
}

std::vector<std::string> SettingVideoView::GetCameraList() const {
  std::vector<std::string> cameras;
  if (!cameras_.IsArray()) return cameras;
  for (const Variant& camera : cameras_.AsArray()) cameras.push_back(camera.AsStr());
  return cameras;
}

// Unbinds before it binds, as a key that is still bound is refused. current_camera_ must already
// hold the new name, since the bind reads it from there.
void SettingVideoView::UpdateD2DView(bool unbind, bool bind) {
  if (!render_) {
    ORVANE_LOG(Error) << "video render is empty";
    return;
  }
  bool bound = render_->IsTargetBound(preview_key_);
  if (unbind && bound) {
    render_->UnbindD2DView(preview_key_);
    bound = false;
  }
  if (!bind) return;
  if (bound) {
    ORVANE_LOG(Error) << "is_bound is true.";
    return;
  }
  render_->BindD2DView(preview_key_, std::to_string(preview_key_), current_camera_);
}

// The tab waits for the model's report before it shows the other camera.
void SettingVideoView::OnCameraSelected() {
  // With no cameras the box holds just the no-device text, which must not be sent as a camera's
  // name.
  if (!camera_list_ || GetCameraList().empty()) return;
  const std::string name = util::Utf16ToUtf8(camera_list_->GetItemText(camera_list_->GetCurSel()));
  if (name != current_camera_) SendAction(Action::kSelectCamera, Variant(name));
}

ATL::CComPtr<IHVFrame> SettingVideoView::MakeSwitchRow(const uikit::ItemRequest& request,
                                                       const VideoSettingItem& row) {
  const ATL::CComPtr<IZRData> attributes = Util::Data::CreateZRData();
  attributes->SetString(kItemType, kVideoSettingType);
  const ATL::CComPtr<IMeetingSettingItem> item = FillSwitchRow(
      request, this, {row.name, row.desc, row.hover_tips, row.checked, row.enabled}, attributes);
  if (!item) return nullptr;
  item->ShowTipsButton(row.id == kTipsRow);
  if (row.id == kTipsRow) item->SetHoverTips(row.tip_button_text);
  item->SetRedDotPath(row.red_dot_path);
  return ATL::CComPtr<IHVFrame>(item.Get());
}

// The slider is the one of the row being filled: a list that starts again makes new rows.
void SettingVideoView::FillSliderRow(IHVFrame* frame, const VideoSettingItem& row) {
  SetChildStaticText(frame, L"SliderTitle", row.name);
  slider_ = FindChildSlider(frame, L"Slider");
  if (!slider_) return;
  messages_.AddForSender(slider_, hv::MessageId::kPointerLeave,
                         [this](hv::Message&) { HideTipsBubble(); });
  // The level goes out when the button is let go, so a drag ends in one action instead of one for
  // each step.
  messages_.AddForSender(slider_, hv::MessageId::kLeftUp,
                         [this](hv::Message&) { CommitBeautyLevel(); });
  slider_->SetStyle(row.enabled ? L"setting-slider" : L"setting-slider_disable");
  LayoutSlider(frame);
  slider_->SetPos(row.level);
  // Recorded together with the position, so that a press and release without a move sends nothing.
  last_beauty_level_ = row.level;
  slider_->SetEnabled(row.enabled);
  slider_->SetToolTip(util::Utf8ToUtf16(row.hover_tips));
}

// The title keeps the width of its text, and the slider takes the rest of the row.
void SettingVideoView::LayoutSlider(IHVFrame* frame) {
  const hv::Ref<IHVFrame> title = FindChildFrame(frame, L"SliderTitle");
  if (!title) return;
  // The title's text has just been set, so the layout is brought up to date before its width is
  // read. The helper then lives to the end of the scope, covering both the width read and the size
  // set.
  frame->UpdateLayout();
  const CDPIScaleIgnoreHelper device_pixels;
  slider_->SetSize(
      setting_video::BeautySliderSize(Util::HV::DPI::GetDPIScale(), title->GetWidth()));
}

// Compares with the level the row was filled with: filled at 30 and let go at 45 sends 45, let go
// at 30 sends nothing. last_beauty_level_ does not change here but when the row is filled again.
void SettingVideoView::CommitBeautyLevel() {
  if (!slider_) return;
  const int position = slider_->GetPos();
  if (position == last_beauty_level_) return;
  SendAction(Action::kChange,
             Variant::Object({{kId, kBeautyRow}, {kBeautyLevel, static_cast<uint32_t>(position)}}));
}

// Rows report by name, while the action carries the id. The first row with the name is taken, and
// a name no longer in rows_ is dropped without an action.
void SettingVideoView::SendRowEvent(const std::string& name) {
  const auto row = std::ranges::find(rows_, name, &VideoSettingItem::name);
  if (row != rows_.end()) SendAction(Action::kChange, Variant::Object({{kId, row->id}}));
}
