#pragma once

#include <shellapi.h>

#include <optional>
#include <string>

#include "atl/window.h"
#include "basalt/handles.h"
#include "basalt/timer.h"
#include "contract/tray.h"
#include "uikit/view/view_of.h"

// The client's icon in the notification area. It owns a hidden window that receives the icon's
// messages and reports the pointer to the model, which decides what each click opens.
// contract/tray.h has the conversation.
class TrayView : public ViewOf<contract::tray::Contract>, public ATL::CWindowImpl {
 public:
  TrayView();
  ~TrayView() override;

  // The callback message of the icon, which the window receives.
  static constexpr UINT kNotifyMessage = WM_USER + 125;
  static constexpr UINT kHoverCheckMs = 300;
  // Also the title of the hidden window.
  static constexpr wchar_t kWindowName[] = L"OrvaneNotifyIconWindow";

  // The shell shows at most this many UTF-16 units of the tip.
  static std::wstring CutTip(std::wstring_view tip);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override { StartIcon(); }
  void OnDeactivate() override { StopIcon(); }
  std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

  void StartIcon();
  void StopIcon();
  void OnUiData(const Variant& data);
  void Apply(const Variant& data);
  void UpdateIcon(const std::wstring& tip);
  void Modify(const std::wstring& icon_path, const std::wstring& tip);
  void Show();
  void Hide();

  void OnNotifyIcon(LPARAM mouse_message);
  void OnPointerMoved();
  void OnHoverCheck();
  void OnTaskbarCreated();

  hv::Ref<IHVPopupWin> notify_window_;
  NOTIFYICONDATAW notify_data_ = {};
  basalt::UniqueIcon icon_;
  POINT hover_point_ = {};
  basalt::Timer hover_timer_;
  // What the model asked for before the window could receive the icon's messages.
  Variant pending_data_;
};
