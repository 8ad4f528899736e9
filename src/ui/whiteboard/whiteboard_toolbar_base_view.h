#pragma once

#include <memory>

#include "contract/whiteboard.h"
#include "hv/window.h"
#include "uikit/view/view_of.h"

class ToolbarItemMenuView;

// The row of tools that the whiteboard window, the annotation overlay and the co-editing board
// share: it shows the buttons that its model lists, reports each click as a tool's id, marks the
// chosen tool, keeps undo and redo in step with the model and opens the clear menu. The surfaces
// derive from it and own the window that holds it.
class WhiteboardToolbarBaseView : public ViewOf<contract::whiteboard::toolbar::Contract> {
 public:
  using Item = contract::whiteboard::toolbar::Item;
  enum class Kind { kWhiteboard = 0, kAnnotation = 1, kCooperation = 2 };

  ~WhiteboardToolbarBaseView() override;

  void SendShiftState(bool down);
  void ResetShiftState() { SendShiftState(false); }
  void NotifyModel() { SendAction(Action::kNotify); }
  void SelectMouseItem() { SendItemClick(Item::kMouse); }
  // The area of the screen, in physical pixels, that a saved picture of the board copies.
  void SetCaptureRect(const RECT& rect) { capture_rect_ = rect; }
  // Gives the toolbar's window the keyboard, so that it hears Shift while the user draws.
  void ActivateToolbarWindow();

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
  // Sizes the subclass's window, which follows its content, to the row as it now is.
  void FitWindowToToolbar(IHVWin* window);

  const RECT& capture_rect() const { return capture_rect_; }

  const hv::Ref<IHVFrame>& toolbar_frame() const { return toolbar_; }

 private:
  void BindClicks();
  void OnToolbarMessage(hv::Message& message);
  void SetItemSelected(int id, bool selected);
  void OnSelectionChanged(const Variant& selection);
  void OnUndoEnabled(const Variant& enabled);
  void OnRedoEnabled(const Variant& enabled);
  void StyleHistoryButton(Item item, bool enabled);
  void OnToolbarHidden(const Variant& hidden);
  void OnClearMenu(const Variant& menu);

  const Kind kind_;
  hv::Ref<IHVFrame> toolbar_;
  hv::Ref<IHVFrame> stack_panel_;
  std::shared_ptr<ToolbarItemMenuView> clear_menu_;
  bool undo_enabled_ = false;
  bool redo_enabled_ = false;
  RECT capture_rect_{};
};

// The button of a tool, and its icons; null for ids that have none.
struct WhiteboardToolButton {
  contract::whiteboard::toolbar::Item item;
  const wchar_t* name;
  const wchar_t* icon;  // Without its folder; empty for buttons that are never marked.
  const wchar_t* selected_icon;
};
const WhiteboardToolButton* FindWhiteboardToolButton(int id);
