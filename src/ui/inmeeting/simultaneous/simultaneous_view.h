#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contract/interpretation.h"
#include "hv/owned.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

class SimultaneousLanguageListView;
class SimultaneousMemberQueryView;
struct IHVEdit;

// The host's window in which interpreters are listed, each a member or a phone with a pair of
// languages, and interpretation is started, updated and stopped. The model checks the interpreters
// and answers with errors for each row, which the rows show.
class SimultaneousView : public ViewOf<contract::interpretation::SetupContract, HVUIView> {
 public:
  static constexpr size_t kMaxRows = 60;

  SimultaneousView();
  ~SimultaneousView() override;

  size_t row_count() const { return rows_.size(); }

 private:
  struct Language {
    int64_t identifier = 0;  // 0: none chosen.
    std::string code;
  };
  // A row of the list and the interpreter entry that it shows.
  struct Row {
    hv::Owned<IHVFrame> frame;
    std::string guid;  // Names the row in member checks.
    Variant entry;
    Language from;
    Language to;
  };

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEntered(State state, const Variant& data) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // Rows.
  Row& AddRow(Variant entry);
  // The caller renumbers the rows when it has added them all.
  void AddInterpreterRow(const Variant& entry);
  void AddEmptyInterpreterRow();
  void RemoveRow(IHVFrame* frame);
  void RemoveAllRows();
  int IndexOf(IHVFrame* frame) const;
  Row* RowOf(IHVFrame* frame);
  void BindRow(IHVFrame* frame);
  void ShowLanguage(Row& row, bool from, const Variant& language);
  void RowsChanged();
  void UpdateAddButton();
  void UpdateStartButtons();
  void SetInterpreterError(Row& row, std::string_view text);
  void ClearInterpreterError(Row& row);

  // From the user.
  void OnAddSimultaneousBtnClick();
  void OnLanguageButtonClick(IHVFrame* frame, bool from);
  void OnSimultaneousEditChange(IHVFrame* frame);
  void OnSimultaneousEditFocusChange(IHVFrame* frame, IZRData* data);
  void CheckMemberAfterFocusLoss();
  void OnMemberChosen(const Variant& member);
  void OnLanguageChosen(const Variant& language);
  void OnStartSimBtnClick();
  void OnUpdateSimBtnClick();
  Variant CollectInterpreters();
  void OnPressInWindow(hv::Message& message);

  // From the model.
  void OnSimultaneousManageData(const Variant& data);
  void OnSimultaneousManageError(const Variant& error);
  void OnSimultaneousMemberCheckError(const Variant& error);

  // The pop-ups.
  SimultaneousMemberQueryView& EnsureMemberQueryView(IHVEdit* edit);
  SimultaneousLanguageListView& EnsureLanguageListView();
  void CloseMemberQueryView();
  void CloseLanguageListView();
  void ClosePopups();

  hv::Ref<IHVFrame> list_;  // Holds the rows' frames.
  std::vector<Row> rows_;
  int next_guid_ = 1;
  ViewHolder<SimultaneousMemberQueryView> member_query_;
  hv::Ref<IHVEdit> member_anchor_;  // The name field that the member search serves.
  ViewHolder<SimultaneousLanguageListView> language_list_;
  hv::Ref<IHVFrame> language_anchor_;  // The language button that the list was opened for.
  bool query_on_typing_ = true;
  hv::Ref<IHVFrame> left_row_;  // The row whose name field lost the focus last.
  // After the focus has settled, when a move into the member search can be told from another.
  CZRAsyncCallbackPtr<SimultaneousView> focus_check_{this,
                                                     &SimultaneousView::CheckMemberAfterFocusLoss};
};

// The text of the static `name` under `root`, in UTF-8; empty when there is none.
std::string GetChildStaticText(IHVElement* root, const wchar_t* name);
