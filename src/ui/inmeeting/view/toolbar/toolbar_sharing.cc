/*
 * Carries out the toolbar's part in screen sharing: user commands go to the model as actions, and
 * the model's properties come back to update the buttons, the share picker and separate pages for
 * the tracker, annotation and whiteboard. Those pages are reached through CallPage() with a
 * command. Between calls it remembers whether sharing is paused, whether the annotation page has
 * been shown, and the title that the whiteboard's window takes over.
 */
#include "ui/inmeeting/view/toolbar/toolbar_sharing.h"

#include "contract/pages.h"
#include "contract/share_picker.h"
#include "contract/share_tracker.h"
#include "pages/controller_manager.h"
#include "ui/inmeeting/meeting_picture.h"
#include "ui/inmeeting/menu/screen_share_menu/screen_share_menu_view.h"
#include "ui/inmeeting/menu/screen_share_menu/window_list_view.h"
#include "ui/inmeeting/view/toolbar/toolbar_look.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;
using contract::toolbar::Action;
using contract::toolbar::kAnnotating;
using contract::toolbar::kAnnotationToolsShown;
using contract::toolbar::kAnnotationType;
using contract::toolbar::kButtonText;
using contract::toolbar::kCooperationPermitted;
using contract::toolbar::kEnabled;
using contract::toolbar::kFloating;
using contract::toolbar::kOwnedByTopBar;
using contract::toolbar::kParent;
using contract::toolbar::kPaused;
using contract::toolbar::kShowToolbar;
using contract::toolbar::kTitle;
using contract::toolbar::kTopBarWindow;
using contract::toolbar::kWindowTitle;
using hv::helper::SetChildHidden;
using toolbar_look::SetIcons;
using toolbar_look::Suffixes;

}  // namespace

ToolbarSharing::ToolbarSharing(ToolbarContext& bar) : bar_(bar) {}

ToolbarSharing::~ToolbarSharing() = default;

void ToolbarSharing::Start() {
  // The picker, and then what is shared, must not lie under a meeting in full screen.
  SuspendTopmostWindows();
  bar_.Send(Action::kShareScreen);
}

// Ends the suspension that Start() began, so the two belong together as a pair.
void ToolbarSharing::Stop() {
  ResumeTopmostWindows();
  bar_.Send(Action::kSetScreenShare, Variant::Object({{kEnabled, false}, {kFloating, false}}));
}

void ToolbarSharing::TogglePause() {
  // paused_ still holds the state before the toggle, so true means that sharing is about to
  // resume, and the shared window is made visible first. The flag is not flipped here;
  // OnSharePause() sets it when the model reports the new state.
  if (paused_) CallPage(page::kShareTracker, contract::share_tracker::kEnsureWindowVisible);
  bar_.Send(Action::kToggleSharePause);
}

void ToolbarSharing::OnSharePicker(const Variant& picker) {
  if (!picker.GetBool(kEnabled)) return picker_.Reset();
  // A picker that has closed itself is not built again. The old one goes before the new one is
  // built.
  if (!picker_ || !picker_->is_active() || !picker_->root_frame()) {
    MakeChildOf<ScreenShareMenuView>(bar_.view, picker_, nullptr, bar_.view.root_frame(), {},
                                     orvane::GetAppViewModel(contract::share_picker::kModelId));
  }
  // Reached with a kept picker as well, so a repeated request shows the existing one.
  picker_->Show(true);
}

void ToolbarSharing::OnShareRect(const Variant& rect) {
  CallPage(page::kShareTracker, contract::share_tracker::kUpdateRect, rect);
}

void ToolbarSharing::OnSharePause(const Variant& pause) {
  paused_ = pause.GetBool(kPaused);
  const hv::Ref<IHVButton> button = bar_.TopButton(L"sharePauseButtonTop");
  // The icon shows what a click will do, not the present state: play while paused, pause while
  // sharing runs.
  SetIcons(button,
           MeetingPicture(paused_ ? L"toolbar_icon_share_play" : L"toolbar_icon_share_pause"),
           {L"_default", L"_mousehover", L"_mousedown"});
  button->SetText(pause.GetWStr(kTitle));
}

void ToolbarSharing::OnShareAvailable(const Variant& available) {
  // Without sharing, the same picture serves all three pointer states, so the button does not
  // react visibly to the pointer. This changes its look and does not disable it.
  const Suffixes suffixes = available.AsBool() ? Suffixes{L"_Normal", L"_Hover", L"_Select"}
                                               : Suffixes{L"_Default", L"_Default", L"_Default"};
  SetIcons(bar_.Button(L"screenButton"), MeetingPicture(L"Icon_Toolbar_Share"), suffixes);
  SetIcons(bar_.TopButton(L"shareRestartButtonTop"), MeetingPicture(L"Icon_Toolbar_top_Share"),
           suffixes);
}

void ToolbarSharing::OnShareArrow(const Variant& with_arrow) {
  toolbar_look::SetSplitButtonBackground(bar_.Button(L"screenButton"), with_arrow.AsBool());
  SetChildHidden(bar_.host, L"shareMoreBtn", !with_arrow.AsBool());
}

void ToolbarSharing::OnShareArrowTop(const Variant& with_arrow) {
  toolbar_look::SetSplitButtonBackground(bar_.TopButton(L"shareRestartButtonTop"),
                                         with_arrow.AsBool());
  SetChildHidden(bar_.top, L"shareMoreBtnTop", !with_arrow.AsBool());
}

void ToolbarSharing::OnTopBarTitle(const Variant& title) {
  // Kept for OnWhiteboard(), which reads it at the moment it shows the page, so the title has to
  // arrive before that.
  title_ = title.AsStr();
  hv::Ref<IHVWin>(bar_.top->GetWindow())->SetTitle(title.AsWStr());
}

// Brings the annotation page in line with the model. kClose ends it and clears the flag, while
// kHide leaves the flag set, so tools that come back later need kShowToolbar alone.
void ToolbarSharing::OnAnnotation(const Variant& annotation) {
  bar_.TopButton(L"annotationButtonTop")->SetText(annotation.GetWStr(kButtonText));
  if (!annotation.GetBool(kAnnotating)) {
    annotation_shown_ = false;
    return CallPage(page::kAnnotation, command::kClose);
  }

  // A copy, because the top bar's window handle may have to be added and the model's value is
  // const.
  Variant params = annotation;
  if (annotation.GetInt32(kAnnotationType) == kOwnedByTopBar) {
    params.Set(kTopBarWindow, uint64_t{reinterpret_cast<uintptr_t>(bar_.top->GetHwnd())});
  }
  // exchange() returns the old flag and sets it, so kShow goes out once per annotation. Two
  // updates in a row with the tools shown give kShow, kShowToolbar, and then just kShowToolbar.
  if (!std::exchange(annotation_shown_, true)) CallPage(page::kAnnotation, command::kShow, params);
  if (annotation.GetBool(kAnnotationToolsShown)) {
    CallPage(page::kAnnotation, kShowToolbar, params);
  } else {
    CallPage(page::kAnnotation, command::kHide);
  }
}

// Concerns the button alone. annotation_shown_ is about the page and is not touched.
void ToolbarSharing::OnAnnotationShown(const Variant& shown) {
  SetChildHidden(bar_.top, L"annotationButtonTop", !shown.AsBool());
}

void ToolbarSharing::OnWhiteboard(const Variant& shown) {
  if (!shown.AsBool()) return CallPage(page::kWhiteboard, command::kClose);
  CallPage(page::kWhiteboard, command::kShow,
           Variant::Object({{kParent, bar_.host.Get()}, {kWindowTitle, title_}}));
}

void ToolbarSharing::OnWhiteboardToolbar(const Variant& toolbar) {
  CallPage(page::kWhiteboard, kShowToolbar, toolbar);
}

// Shows or hides the button that opens the cooperation menu, and does not open the menu itself. A
// null value changes nothing, and without permission the badge keeps its last contents.
void ToolbarSharing::OnShowCooperationSettingMenu(const Variant& cooperation) {
  if (cooperation.IsNull()) {
    ORVANE_LOG(Error) << "param is nullptr!";
    return;
  }
  const bool permitted = cooperation.GetBool(kCooperationPermitted);
  SetChildHidden(bar_.top, L"shareCooperateBtnTop", !permitted);
  if (!permitted) return;
  toolbar_look::SetLimitFreeBadge(bar_.top, cooperation.GetBool(contract::toolbar::kLimitFreeShown),
                                  cooperation);
}
