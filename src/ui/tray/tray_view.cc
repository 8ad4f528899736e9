#include "ui/tray/tray_view.h"

#include <algorithm>

#include "contract/desktop_tips.h"
#include "contract/tray.h"
#include "hv/images.h"
#include "pages/controller_manager.h"
#include "uikit/element/object_map.h"
#include "util/log.h"
#include "util/shell/shell.h"
#include "util/text.h"

using namespace contract::tray;

namespace {

constexpr wchar_t kIconPath[] = L"res:app\\app.ico";

UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

bool NotifyIcon(DWORD message, const NOTIFYICONDATAW& data) {
  return util::shell().notify_icon(message, data);
}

}  // namespace

TrayView::TrayView() {
  notify_data_.cbSize = sizeof(notify_data_);
  TaskbarCreatedMessage();
}

TrayView::~TrayView() { StopIcon(); }

std::wstring TrayView::CutTip(std::wstring_view tip) {
  constexpr size_t kTipCapacity = std::size(NOTIFYICONDATAW{}.szTip);
  size_t length = std::min(tip.size(), kTipCapacity - 1);
  // A character of two units stays whole or goes.
  if (length < tip.size() && IS_SURROGATE_PAIR(tip[length - 1], tip[length])) --length;
  return std::wstring(tip.substr(0, length));
}

void TrayView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUiData, &TrayView::OnUiData);
}

// A window that is never shown, only there for the icon's messages.
hv::Ref<IHVFrame> TrayView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  if (!notify_window_) {
    CreateCoreObject(__uuidof(IHVPopupWin), __uuidof(IHVPopupWin), notify_window_.ReceiveVoid());
    if (!notify_window_) return nullptr;
    notify_window_->SetName(kWindowName);
    notify_window_->CreateNative(nullptr, 0, 0, kWindowName, RECT{});
  }
  return AdoptFrame(notify_window_);
}

void TrayView::StartIcon() {
  const HWND window = notify_window_ ? notify_window_->GetHwnd() : nullptr;
  if (!window || !IsWindow(window)) {
    ORVANE_LOG(Error) << "get hwnd fail";
    return;
  }
  const bool subclassed = SubclassWindow(window);
  ORVANE_LOG(Trace) << "subclass window result:" << (subclassed ? 1 : 0);
  if (!subclassed) return;

  notify_data_.hWnd = window;
  notify_data_.uID = 1;
  notify_data_.uFlags |= NIF_MESSAGE | NIF_ICON | NIF_TIP;
  notify_data_.uCallbackMessage = kNotifyMessage;
  NotifyIcon(NIM_MODIFY, notify_data_);
  if (!pending_data_.IsNull()) Apply(std::exchange(pending_data_, {}));
}

void TrayView::StopIcon() {
  hover_timer_.Stop();
  if (hwnd()) UnsubclassWindow();
  Hide();
}

void TrayView::OnUiData(const Variant& data) {
  if (data.IsNull()) {
    ORVANE_LOG(Trace) << "params is null";
    return;
  }
  // Without the window, an icon would send its messages nowhere.
  if (!hwnd()) {
    pending_data_ = data;
    return;
  }
  Apply(data);
}

void TrayView::Apply(const Variant& data) {
  if (!data.GetBool(UiData::kVisible)) return Hide();
  UpdateIcon(util::Utf8ToUtf16(data.GetStr(UiData::kTip)));
}

void TrayView::UpdateIcon(const std::wstring& tip) {
  Modify(MakePlatformResPath(kIconPath), tip);
  Show();
}

void TrayView::Modify(const std::wstring& icon_path, const std::wstring& tip) {
  basalt::UniqueIcon icon = Util::HV::LoadIconEx(icon_path, GetSystemMetrics(SM_CXSMICON));
  if (!icon) {
    ORVANE_LOG(Error) << "load notify icon fail";
    return;
  }
  const std::wstring shown = CutTip(tip);
  std::ranges::fill(notify_data_.szTip, L'\0');
  std::ranges::copy(shown, notify_data_.szTip);
  notify_data_.hIcon = icon.Get();
  NotifyIcon(NIM_MODIFY, notify_data_);
  // The shell has its own copy now; the previous one can go.
  icon_ = std::move(icon);
}

// The shell tells whether the icon is there only by refusing to change one that is not.
void TrayView::Show() {
  if (NotifyIcon(NIM_MODIFY, notify_data_)) return;
  ORVANE_LOG(Trace) << "add the icon";
  NotifyIcon(NIM_ADD, notify_data_);
}

void TrayView::Hide() {
  if (!notify_data_.hWnd || !NotifyIcon(NIM_MODIFY, notify_data_)) return;
  ORVANE_LOG(Trace) << "remove the icon";
  NotifyIcon(NIM_DELETE, notify_data_);
}

std::optional<LRESULT> TrayView::ProcessWindowMessage(UINT message, WPARAM /*wparam*/,
                                                      LPARAM lparam) {
  // The handlers may end the view, which must outlive the call.
  const auto alive = weak_from_this().lock();
  if (!alive) return std::nullopt;
  if (message == kNotifyMessage) {
    OnNotifyIcon(lparam);
  } else if (message == TaskbarCreatedMessage()) {
    OnTaskbarCreated();
  } else if (message == WM_DESTROY) {
    ORVANE_LOG(Trace) << "the window is destroyed";
    StopIcon();
    // The window's own procedure has its end to see to as well.
    return std::nullopt;
  } else {
    return std::nullopt;
  }
  return 0;
}

void TrayView::OnNotifyIcon(LPARAM mouse_message) {
  switch (mouse_message) {
    case WM_MOUSEMOVE:
      return OnPointerMoved();
    case WM_LBUTTONUP:
      return SendAction(Action::kLeftClick);
    case WM_RBUTTONUP: {
      const POINT cursor = hv::CursorPosition();
      // Otherwise the menu that the model opens would not close when the user clicks elsewhere.
      SetForegroundWindow(hwnd());
      return SendAction(Action::kRightClick,
                        Variant::Object({{Cursor::kX, cursor.x}, {Cursor::kY, cursor.y}}));
    }
    case WM_MOUSELEAVE:
      return SendAction(Action::kPointerLeft);
    default:
      return;
  }
}

// The shell says nothing when the pointer leaves the icon, so a timer watches for it.
void TrayView::OnPointerMoved() {
  hover_point_ = hv::CursorPosition();
  hover_timer_.StartRepeating(kHoverCheckMs, [this] { OnHoverCheck(); });
  const Variant tips_window = QueryPage(contract::page::kDesktopTips, contract::query::kWindow);
  if (tips_window.AsPtr<IHVWin>()) return;
  const POINT cursor = hv::CursorPosition();
  SendAction(Action::kPointerMoved,
             Variant::Object({{kPointerX, cursor.x}, {kPointerY, cursor.y}}));
}

void TrayView::OnHoverCheck() {
  const POINT cursor = hv::CursorPosition();
  if (cursor.x == hover_point_.x && cursor.y == hover_point_.y) return;
  hover_timer_.Stop();
  SendAction(Action::kPointerLeft);
}

void TrayView::OnTaskbarCreated() {
  ORVANE_LOG(Trace) << "the taskbar is back";
  SendAction(Action::kTaskbarCreated);
}
