#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "ui/schedule/search/schedule_invite_menu.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_table_view.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/app_view.h"

struct IHVButton;
struct IHVEdit;
struct IHVStatic;

// The size of the selected-members table, in logical pixels, as wide as the box gives it and never
// narrower than three of the narrowest chips: the chips, of these widths, flow in its rows.
SIZE SelectedTableSize(std::span<const int> chip_widths, int width = 0);
// The size of the suggestion pop-up's body, inside its shadow, for `count` suggestions; 0 gives
// that of its other faces.
SIZE SuggestionPopupSize(int count);

// The visible half of a member search box: the search edit with its title, tool tip and mask, the
// selected members as chips that can be removed, the error and count tips, the expand button and
// the pop-up of suggestions. It keeps no data but the members that it shows, tells its owner of
// every action through callbacks, and changes only when the owner calls it.
class SearchContactView : public AppView {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using FocusCallback = std::function<void(bool)>;
  // The index of the member or suggestion and its object.
  using ItemCallback = std::function<void(int, const Variant&)>;

  SearchContactView();
  ~SearchContactView() override;

  void SetMembers(const Variant& members);
  void UpdateSuggestionList(const Variant& list);
  // The searching or the not-found face.
  void SetSearchState(ScheduleInviteMenu::Face state);
  void ShowSuggestionPopup(bool show);
  bool IsSuggestionPopupHidden() const;
  bool IsErrorTextHidden() const;
  // Null without a pop-up window.
  HWND GetSuggestionPopupWindow() const;
  // Only while the pop-up shows its results.
  void HandleNavigationKey(int64_t key);

  void SetSearchText(const std::string& text);
  std::string GetSearchText() const;
  void SetSearchEditMaxLength(int length);
  void SetSearchPrompt(const std::string& text);
  void ShowSearchEditMask(bool show);
  void SetBatchRecognitionText(const std::string& text);
  void SetMemberTitle(const std::string& text);
  void ShowNewImage(bool show);
  void ShowToolTipButton(bool show);
  void SetToolTipText(const std::string& text) { tool_tip_text_ = text; }
  void SetMemberCountTip(const std::string& text);
  void SetErrorText(const std::string& text);
  void ShowErrorText(bool show);
  void ShowExpandButton(bool show);
  void SetExpandButtonText(const std::string& text);
  void SetSearchingText(const std::string& text);
  void SetNotFoundText(const std::string& text);

  void SetTextChangedCallback(TextCallback callback) { text_changed_ = std::move(callback); }
  void SetEditClickedCallback(std::function<void()> callback) {
    edit_clicked_ = std::move(callback);
  }
  void SetFocusCallback(FocusCallback callback) { focus_changed_ = std::move(callback); }
  void SetRemoveCallback(ItemCallback callback) { remove_ = std::move(callback); }
  void SetExpandCallback(std::function<void()> callback) { expand_ = std::move(callback); }
  // Handed on to the pop-up, which calls it with the suggestion picked.
  void SetSuggestionPickedCallback(ItemCallback callback);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void BuildTable();
  void ResizeTable();
  void UpdateCountRow();
  int GetMemberCount() const;
  ATL::CComPtr<IHVFrame> GetMemberFrame(const uikit::ItemRequest& request);
  void FillMember(IHVFrame* cell, const Variant& member);
  void OnRemoveClicked(int id, IHVFrame* button, IZRData* data);
  // A list pasted past the limit keeps its names that fit whole, and the note beside the box
  // says how many it left out, until the user types again.
  void FitSearchText();
  // The owner's error and the box's note of a cut list read as one statement, which stands for
  // the count as well while the note does.
  void ShowNotes();
  void OnFocusChanged(IZRData* data);
  void OnToolTipButtonEntered();
  ScheduleInviteMenu* Popup();

  hv::Ref<IHVEdit> search_edit_;
  size_t search_limit_ = 0;  // The model's, which the box keeps itself: see FitSearchText.
  hv::Ref<IHVStatic> title_;
  hv::Ref<IHVStatic> error_text_;
  hv::Ref<IHVButton> tool_tip_button_;
  std::shared_ptr<ScheduleInviteMenu> popup_;
  std::string searching_text_;
  std::string not_found_text_;
  ItemCallback picked_;
  TextCallback text_changed_;
  std::function<void()> edit_clicked_;
  FocusCallback focus_changed_;
  ItemCallback remove_;
  std::function<void()> expand_;
  Variant members_;
  ATL::CComPtr<COVTableView> table_;
  int ChipWidth(int index) const;

  ATL::CComPtr<IHVFont> chip_font_;
  int table_width_ = 0;  // What the box gave the table when its chips were last sized.
  CHVMessageListenerHelper<SearchContactView> messages_{this};
  COVTableViewAdpaterPtr<SearchContactView> adapter_{this, &SearchContactView::GetMemberCount,
                                                     &SearchContactView::GetMemberFrame};
  std::string tool_tip_text_;
  bool expand_shown_ = false;
  std::wstring error_;
  bool error_shown_ = false;
  std::wstring left_out_note_;
};
