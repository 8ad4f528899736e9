#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contract/schedule_form.h"
#include "ui/schedule/form/schedule_form_section.h"
#include "uikit/control/drop_down_box.h"
#include "uikit/view/view_holder.h"

class AreaCodeListView;
class SimultaneousLanguageListView;
struct IHVEdit;

// Simultaneous interpretation: its switch, and one row per interpreter with a phone number (a
// country code and a number) and two languages. The area-code list checks a row's code and
// number when the user leaves them, and the row keeps its own error flags, which the request
// sends with it.
class ScheduleInterpretationSection : public ScheduleFormSection {
 public:
  using Property = contract::schedule_form::Property;

  static constexpr size_t kMaxRows = 60;

  struct SimultaneousRowError {
    bool phone_error = false;
    bool area_code_error = false;

    bool any() const { return phone_error || area_code_error; }
  };

  explicit ScheduleInterpretationSection(ScheduleMeetingView& form);
  ~ScheduleInterpretationSection() override;

  // The add button: a row with the default country code and the first language.
  void AddEmptySimultaneousRow();
  // The rows as the request sends them (kSiMemberList): an invalid row carries kError with the
  // text that it shows.
  Variant GetMemberList() const;
  // Both false, after a log line, for an element that is no row.
  SimultaneousRowError GetItemError(IHVFrame* row) const;
  size_t row_count() const { return rows_.size(); }

 private:
  void SubscribeProperties(Model* model) override;
  void BuildFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void ClosePopups(IHVElement* target) override;
  void CompleteRequest(Variant& request) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // From the model.
  void OnSimultaneousUpdated(const Variant& section);
  void OnSimultaneousCheckResult(const Variant& result);
  void OnSimTipsUpdated(const Variant& tips);

  // Rows.
  hv::Ref<IHVFrame> CreateRow();
  void AddSimultaneousRow(const Variant& entry);
  void AppendRow(IHVFrame* row);
  void BindRow(IHVFrame* row);
  void ClearSimultaneousList();
  void OnDelTranslatorClick(IHVFrame* button);
  void RowsChanged();
  // The add button stops at the limit, and the titles follow the rows' order.
  void UpdateAddSimultaneousState();
  void RenumberTranslators();
  int IndexOfRow(IHVFrame* row) const;
  // The row whose element of `name` is `element`, or -1.
  int IndexOfRowWith(std::wstring_view name, IHVElement* element) const;

  // The user.
  void OnEditFocusChanged(IHVFrame* edit, IZRData* data);
  void OnSimultaneousBtnClick();
  void OnLanguageButtonClick(IHVFrame* button, bool from);
  void ShowLanguageList(IHVFrame* button, const Variant& left_out, int64_t chosen);
  Variant LeftOutBeside(int row, bool from) const;
  static int64_t ShownLanguage(IHVFrame* button, bool from);
  // The language list as `button` would show it, unshown.
  SimultaneousLanguageListView& LanguageListFor(IHVFrame* button, bool from);
  void OnLanguageChosen(const Variant& language);
  void OnAreaCodeChosen(const Variant& country);
  void ShowAreaCodeList(IHVFrame* row);
  void CheckAreaCode(int index);
  void OnPhoneTyped(IHVFrame* edit);
  void CheckPhoneNumber(int index);
  enum class RowFlag { kPhone, kAreaCode };
  // A row without flags is left alone.
  void SetRowError(int index, RowFlag flag, bool on);
  void ShowRowError(int index, std::wstring_view text);
  void ClearRowError(int index);

  // The pop-ups. The area-code list searches as one row's code is typed, so it serves one row at
  // a time; the language list serves any button.
  AreaCodeListView& EnsureAreaCodeListView(IHVEdit* edit);
  SimultaneousLanguageListView& EnsureLanguageListView();

  hv::Ref<IHVFrame> list_;  // "SimultaneousList".
  std::vector<hv::Ref<IHVFrame>> rows_;
  std::map<int, SimultaneousRowError> row_errors_;
  hv::Ref<IHVFrame> current_language_button_;
  hv::Ref<IHVFrame> current_phone_edit_;
  ViewHolder<AreaCodeListView> area_code_list_view_;
  hv::Ref<IHVEdit> area_code_owner_;  // The code edit that the area-code list searches for.
  ViewHolder<SimultaneousLanguageListView> language_list_view_;
  uikit::DropDownBox language_boxes_;  // The language buttons of every row.
};

// The rows' error flags after the row at `index` was deleted: those behind it move down one.
std::map<int, ScheduleInterpretationSection::SimultaneousRowError> RemoveRowError(
    std::map<int, ScheduleInterpretationSection::SimultaneousRowError> errors, int index);
