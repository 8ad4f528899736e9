#pragma once

#include <optional>
#include <string_view>

#include "contract/video_item.h"
#include "framework/variant.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/message_listener_helper.h"

// How a small tile shows that its member speaks.
enum class SmallVideoBorder { kPicture = 0, kLine = 1, kNeverLit = 2 };

// The body of a video tile: all but the video, which the render draws over "videoFrame".
struct IZRVideoViewItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("6774DC0E-0754-42A6-B618-7293F36486DF");

  // What Create reads: a contract::video_item::Type and a SmallVideoBorder.
  static constexpr wchar_t kTypeKey[] = L"type";
  static constexpr wchar_t kBorderKey[] = L"border_type";

  // Events. Each has the element under "item".
  static constexpr int kDoubleClicked = 2000;
  static constexpr int kRightClicked = 2001;
  static constexpr int kHoverChanged = 3000;  // kHoverKey.
  static constexpr wchar_t kHoverKey[] = L"hover";

  enum class ContentState { kHidden, kShown, kWaiting };

  // The video's area, or else the avatar's.
  virtual void SetVideoState(bool video_shown) = 0;
  virtual void SetNickName(std::wstring_view name) = 0;
  virtual void SetScreenShareState(bool sharing, std::wstring_view tip) = 0;
  virtual void SetHostState(bool host, bool co_host, std::wstring_view tip) = 0;
  // Both take the member info of contract/video_item.h.
  virtual void UpdateMic(const framework::Variant& info) = 0;
  virtual void UpdateAvatar(framework::Variant info) = 0;
  virtual void ShowWaiting(bool waiting) = 0;
  // Small tiles only: the member is in the big tile.
  virtual void SetMainViewMark(bool marked) = 0;
  virtual void SetNetworkQuality(contract::video_item::NetworkQuality quality) = 0;
  // A big tile does not show it.
  virtual void SetVoiceActivated(bool speaking) = 0;
  virtual void SetInterpretation(bool shown, std::wstring_view language) = 0;
  virtual void SetContentState(ContentState state) = 0;
  virtual void SetContentBackground(std::optional<hv::Color> color) = 0;
  // Empty hides it.
  virtual void SetDebugInfo(std::wstring_view text) = 0;
};
ATL_INTERFACE_ID(IZRVideoViewItem, "5768E4D3-6320-4212-8003-98D94EF85D07");

// The edge of the avatar in an area of that height.
int TileAvatarSize(int area_height);

class CZRVideoViewItem : public THVCustomControl<IZRVideoViewItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  void SetVideoState(bool video_shown) override;
  void SetNickName(std::wstring_view name) override;
  void SetScreenShareState(bool sharing, std::wstring_view tip) override;
  void SetHostState(bool host, bool co_host, std::wstring_view tip) override;
  void UpdateMic(const framework::Variant& info) override;
  void UpdateAvatar(framework::Variant info) override;
  void ShowWaiting(bool waiting) override;
  void SetMainViewMark(bool marked) override;
  void SetNetworkQuality(contract::video_item::NetworkQuality quality) override;
  void SetVoiceActivated(bool speaking) override;
  void SetInterpretation(bool shown, std::wstring_view language) override;
  void SetContentState(ContentState state) override;
  void SetContentBackground(std::optional<hv::Color> color) override;
  void SetDebugInfo(std::wstring_view text) override;

 private:
  using Type = contract::video_item::Type;

  bool is_small() const { return type_ == Type::kSmall; }
  hv::Ref<IHVFrame> Part(std::wstring_view name) { return FindChild<IHVFrame>(name); }

  void SetSpeakingBorder(bool speaking);
  void InsetContent();
  void UpdateVisibleArea();
  void UpdatePhoneCalling(const framework::Variant& info);
  void ShowBadge(std::wstring_view name, std::wstring_view picture);

  void OnMessage(hv::Message& message);
  void OnHeadOutFrameSizeChanged(hv::Message& message);
  void FitNamePlate(SIZE tile);
  void SetHovered(bool hovered);
  void Raise(int event, IZRData* data = Util::Data::CreateZRData());

  Type type_ = Type::kSmall;
  SmallVideoBorder border_ = SmallVideoBorder::kPicture;
  bool video_shown_ = false;
  bool content_waiting_ = false;
  bool main_view_mark_ = false;
  bool speaking_ = false;
  bool hovered_ = false;
  CHVMessageListenerHelper<CZRVideoViewItem> messages_{this};
};
