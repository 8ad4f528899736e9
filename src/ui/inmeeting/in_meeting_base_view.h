#pragma once

#include <utility>

#include "contract/in_meeting.h"
#include "uikit/render/video_render_helper.h"
#include "uikit/view/app_view.h"

// What the main and the secondary meeting window share: the layout, the status bar, and full
// screen, maximising and minimising. A subclass builds the window into `in_meeting_wnd_`, from a
// skin that has "titleView", "sysButton", "rootView", "toolbarTop" and "layoutView".
//
// Both windows' models speak contract::meeting_window besides their own contract, which the
// subclass speaks through ViewOf<Contract, InMeetingBaseView>.
class InMeetingBaseView : public AppView {
 public:
  ~InMeetingBaseView() override;

  void HandleFullScreen(bool full);
  void HandleMaximize(bool maximize);

 protected:
  using Layout = contract::meeting_window::Layout;
  using Mode = contract::meeting_window::Mode;
  using WindowAction = contract::meeting_window::Action;
  using WindowProperty = contract::meeting_window::Property;

  explicit InMeetingBaseView(contract::WindowType window_type);

  void SubscribeProperties(Model* model) override;
  void OnFrameCreated(IHVFrame* root) override;
  void OnFrameDestoryed(IHVFrame* root) override;
  void OnDispose() override;

  // contract::meeting_window, which the model speaks besides the window's own contract.
  void SendWindowAction(WindowAction action, const Variant& argument = {}) {
    AppView::SendAction(action, argument);
  }
  template <class Handler>
  void SubscribeWindow(Model* model, WindowProperty property, Handler handler) {
    AppView::Subscribe(model, property, std::move(handler));
  }

  virtual void OnCooperationToolBarVisible(const Variant& visible) = 0;
  virtual void OnCloseBtnClicked() = 0;
  virtual void OnCloseRequest() = 0;
  virtual void OnKeyDown(const hv::Message& message);
  virtual void OnSysCommand(UINT command);
  virtual bool CanMaximize() const { return true; }
  virtual void OnEnterFullScreen() {}
  virtual void OnExitFullScreen() {}
  virtual void OnDisplayChange() {}
  virtual void OnHotKey() {}
  virtual void OnPosChanging(WINDOWPOS& /*pending*/) {}
  virtual void OnPosChanged() {}

  // False, after a log line, when there is a window already or the skin cannot be built.
  bool CreateMeetingWindow(std::wstring_view skin);
  void CreateTopStatusBar();
  // False, after a log line, when the window is in that mode already.
  bool SetMeetingMode(Mode mode);
  // Does nothing when the toolbar is that way already.
  void ShowCooperationToolBar(bool show, int margin_bottom);
  // While the bottom toolbar has a badge above it, the video ends above the badge.
  void ReserveRoomAboveToolbar(int height);
  // Null, after a log line, without a native window.
  HWND GetNativeWindow() const;

  // Makes into `slot` a child that has to know which of the two windows it lies in. The slot holds
  // it before it is built, as this view may reach it meanwhile.
  template <typename View, typename... Arguments>
  void MakeWindowChild(ViewHolder<AppView>& slot, contract::ModelId model_id, IHVFrame* host,
                       Arguments&&... arguments) {
    const Variant params = Variant::Object({{contract::kWindowType, window_type_}});
    MakeChild<View>(slot, model_id, host, params, ModelContext{params},
                    std::forward<Arguments>(arguments)...);
  }

  bool is_maximized() const { return is_maximized_; }
  bool is_full_screen() const { return is_full_screen_; }

  Mode meeting_mode_ = Mode::kUnset;
  hv::Ref<IHVStandardWin> in_meeting_wnd_;
  hv::Ref<IHVFrame> toolbar_top_;
  hv::Ref<IHVSysButtonBar> sys_button_;
  ViewHolder<AppView> status_bar_view_;
  ViewHolder<AppView> layout_view_;

 private:
  void SetLayoutType(Layout type);
  // False for a type that does not exist.
  bool MakeLayout(Layout type);
  void OnLayoutInsetsChanged(const Variant& avoids_toolbars);
  void ApplyLayoutInsets();
  void CreateScreenZoomStatusBar();
  void PlaceScreenZoomStatusBar(bool full_screen);

  void OnWindowMessage(hv::Message& message);
  void OnWindowPreMessage(hv::Message& message);
  void OnToolbarMessage(hv::Message& message);
  void OnMouseMove(POINT cursor);
  void OnMouseEnter(POINT cursor);
  void OnMouseLeave();
  void OnSize(const hv::Message& message);
  void TakeOverMaximize(IZRData* command, bool maximize);
  void OnMinimizeBtnClicked();

  const contract::WindowType window_type_;
  Layout layout_type_ = Layout::kNone;
  bool is_maximized_ = false;  // Also while it is minimised or in full screen.
  bool is_full_screen_ = false;
  bool cooperation_toolbar_visible_ = false;
  bool layout_avoids_toolbars_ = false;
  int room_above_toolbar_ = 0;
  POINT last_cursor_pos_ = {};
  VideoRenderHelper render_holder_;
  ViewHolder<AppView> screen_zoom_status_bar_;
  hv::Insets zoom_bar_margin_;
};
