#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "basalt/handles.h"
#include "hv/text.h"
#include "uikit/element/custom_control.h"

// A square with an application's icon, taken from its executable, or a fallback picture. The share
// picker uses it for the icons that filter the windows, and for the small icon on a window's tile.
// A click raises hv::event::kClick with "action_id": the index.
struct IZRWindowExeIcoItem : virtual IHVControl {
  enum class Kind { kGroupHead = 0, kApplication = 1, kOtherProcess = 2 };

  // An application whose executable gives no icon shows the system's; the others the fallback.
  virtual void SetIcon(Kind kind, std::wstring_view executable, std::wstring_view fallback,
                       const RECT& icon_rect) = 0;
  // Pictures over the whole square. An empty path keeps the picture of that state.
  virtual void SetStateImages(std::wstring_view normal, std::wstring_view hover,
                              std::wstring_view pressed, std::wstring_view selected) = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual bool IsSelected() = 0;
  virtual int GetIndex() = 0;
  virtual void SetIndex(int index) = 0;
  // A centred label, whose font shrinks down to a limit to fit `max_width` device pixels.
  virtual void SetTitle(std::wstring_view text, hv::Color color, int max_width) = 0;
};
ATL_INTERFACE_ID(IZRWindowExeIcoItem, "F9090786-5D63-43FB-B5EC-81485A4D281D");

class CZRWindowExeIcoItem : public THVCustomControl<IZRWindowExeIcoItem> {
 public:
  // "is_head_icon": the square also shows the picture of a selected icon while the pointer is on
  // it.
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;
  void HandleMessage(hv::Message& message) override;

  void SetIcon(Kind kind, std::wstring_view executable, std::wstring_view fallback,
               const RECT& icon_rect) override;
  void SetStateImages(std::wstring_view normal, std::wstring_view hover, std::wstring_view pressed,
                      std::wstring_view selected) override;
  void SetSelected(bool selected) override;
  bool IsSelected() override { return selected_; }
  int GetIndex() override { return index_; }
  void SetIndex(int index) override { index_ = index; }
  void SetTitle(std::wstring_view text, hv::Color color, int max_width) override;

  // The font size of the title, in points.
  double title_font_size();

 private:
  enum State { kNormal = 0, kHover = 1, kPressed = 2, kSelected = 3 };

  void SetState(int state);
  void Paint(xvisor::Canvas& canvas);
  bool DrawIconInto(xvisor::Canvas& canvas);
  // Shrinks the title's font down to a limit, until the title is no wider than `max_width`.
  void FitTitleFont(int max_width);

  basalt::UniqueIcon icon_;
  HICON default_icon_ = nullptr;  // The system's; shared.
  RECT icon_rect_{};
  bool selected_ = false;
  int index_ = -1;
  int state_ = kNormal;
  ATL::CComPtr<IHVDrawing> fallback_;
  std::array<ATL::CComPtr<IHVDrawing>, 4> pictures_;
  hv::Ref<IHVStatic> title_;
};
