#pragma once

#include <memory>

#include "basalt/timer.h"
#include "contract/whiteboard.h"
#include "uikit/view/view_of.h"

class ToolbarItemMenuView;
class WhiteboardBrushStateTips;
class WhiteboardSaveImgDialog;

// The row of tools that the whiteboard window, the annotation overlay and the co-editing board
// share: it shows the buttons that its model lists, reports each click as a tool's id, marks the
// chosen tool, keeps undo and redo in step with the model, opens the brush-state pop-up above the
// tool and the clear menu. The surfaces derive from it and own the window that holds it.
class WhiteboardToolbarBaseView : public ViewOf<contract::whiteboard::toolbar::Contract> {
 public:
  using Item = contract::whiteboard::toolbar::Item;
  enum class Kind { kWhiteboard = 0, kAnnotation = 1, kCooperation = 2 };

  ~WhiteboardToolbarBaseView() override;

  void SendShiftState(bool down);
  void ResetShiftState() { SendShiftState(false); }
  void NotifyModel() { SendAction(Action::kNotify); }
  void SelectMouseItem() { SendItemClick(Item::kMouse); }
  void HideBrushStateTips();
  // Brings the toolbar's window to the foreground unless it has the keyboard already.
  void ActivateToolbarWindow();
  // Gives the keyboard to the first tool, and Escape gives it back to the window that has it now.
  void TakeKeyboardOnFirstTool();
  // The part of the screen that the annotation and co-editing toolbars save, in pixels.
  void SetCaptureRect(const RECT& rect) { capture_rect_ = rect; }
  // Sizes a toolbar's window to what its items and their labels need, in any language and at any
  // scale. The window draws its shadow itself, outside that.
  void FitWindowToToolbar(IHVWin* window);
  // What its model says stands over the board that it serves, not over its own row of tools,
  // which lies above everything.
  IHVWin* GetTopFrameWindow() override;

 protected:
  explicit WhiteboardToolbarBaseView(Kind kind) : kind_(kind) {}

  void SubscribeProperties(Model* model) override;
  // Builds the row into `host`, the subclass's window, and answers it.
  hv::Ref<IHVFrame> BuildToolbar(IHVFrame* host);
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  virtual void SetupToolbarItems(const Variant& items);
  void SendItemClick(Item item);

  const hv::Ref<IHVFrame>& toolbar_frame() const { return toolbar_; }

 private:
  void BindClicks();
  void OnToolbarMessage(hv::Message& message);
  // Left and Right go tool by tool; Escape hands the keyboard back. Whether the key was spent.
  bool OnToolbarKey(UINT key);
  void GiveKeyboardTo(IHVFrame* tool);
  // Whether a tool had the keyboard to move it from.
  bool FocusToolBeside(bool forward);
  void SetItemSelected(int id, bool selected);
  void OnSelectionChanged(const Variant& selection);
  void OnUndoEnabled(const Variant& enabled);
  void OnRedoEnabled(const Variant& enabled);
  void StyleHistoryButton(Item item, bool enabled);
  void OnToolbarHidden(const Variant& hidden);
  void OnClearMenu(const Variant& menu);
  void OnBrushStateChanged(const Variant& state);
  void OnBrushOptionEnable(const Variant& options);
  void ShowBrushStateTips(std::wstring_view anchor, const Variant& state);
  void OnSaveImageRequest(const Variant& request);
  void ShowSaveImgDialog(const std::wstring& title, const std::wstring& default_name);
  // Whether the picture was written.
  bool SaveImage();
  void OnSaveResult(const Variant& result);
  bool SaveScreenImage(const std::wstring& path);

  const Kind kind_;
  hv::Ref<IHVFrame> toolbar_;
  hv::Ref<IHVFrame> stack_panel_;
  std::shared_ptr<ToolbarItemMenuView> clear_menu_;
  std::shared_ptr<WhiteboardBrushStateTips> brush_tips_;
  std::shared_ptr<WhiteboardSaveImgDialog> save_dialog_;
  bool save_refused_ = false;
  RECT capture_rect_{};
  bool undo_enabled_ = false;
  bool redo_enabled_ = false;
  bool draw_style_enabled_ = true;
  bool thickness_enabled_ = true;
  contract::whiteboard::toolbar::Item current_item_{};  // The tool whose brush the pop-up shows.
  HWND keyboard_came_from_ = nullptr;
  basalt::Timer keyboard_settle_;
};

// The button of a tool, and its icons; null for ids that have none.
struct WhiteboardToolButton {
  contract::whiteboard::toolbar::Item item;
  const wchar_t* name;
  const wchar_t* icon;  // Without its folder; empty for buttons that are never marked.
  const wchar_t* selected_icon;
};
const WhiteboardToolButton* FindWhiteboardToolButton(contract::whiteboard::toolbar::Item id);
