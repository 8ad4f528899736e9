/*
 * Adds simultaneous interpretation to the schedule form: its tip, the section's contents when the
 * form opens, and the verdict on the interpreters when a request is completed. On opening, the
 * draft's interpreters become rows with their languages. On completion, each interpreter is looked
 * up among the colleagues by phone number, and if one is not found, a list of rows with errors
 * goes to the form after a delay.
 */
#include <vector>

#include "demo/core/text.h"
#include "demo/interpretation/languages.h"
#include "demo/schedule/form/schedule_form_model.h"

namespace demo {
namespace {

using namespace contract::schedule_form;

bool IsColleague(const Interpreter& interpreter) {
  for (const Colleague& colleague : World::Get<ScheduleService>().colleagues()) {
    // Area and number must both match, since the same number under another area is a different
    // phone.
    if (colleague.phone_area == interpreter.phone_area &&
        colleague.phone_no == interpreter.phone_no)
      return true;
  }
  return false;
}

// A language of a stored interpreter, by its code, as the form shows it.
Variant DescribeLanguageCode(const std::string& code) {
  // A code that the lookup does not find still gets an entry, with the code itself as its name and
  // 0 as its identifier, so that a stored language does not vanish from the row.
  if (const Language* language = FindLanguage(code)) return DescribeLanguage(*language);
  return Variant::Object({{kLanguage, code}, {kIdentifier, int64_t{0}}, {kLanguageName, code}});
}

Variant DescribeInterpreters(const std::vector<Interpreter>& interpreters) {
  auto rows = Variant::Array();
  for (const Interpreter& one : interpreters) {
    auto languages = Variant::Array();
    for (const std::string& code : one.languages) languages.Append(DescribeLanguageCode(code));
    rows.Append(Variant::Object(
        {{kPhoneArea, one.phone_area}, {kPhoneNo, one.phone_no}, {kLanguageList, languages}}));
  }
  return rows;
}

// Simultaneous interpretation as the server offers it. Only members of the organisation may
// interpret: the server refuses the others, and marks their rows when it answers.
class InterpretationPart : public ScheduleFormPart {
 public:
  explicit InterpretationPart(ScheduleFormModel& model) : ScheduleFormPart(model) {
    model.On(Action::kSimTipEntered, [this] {
      // The constructor's parameter hides the accessor of the same name, hence `this->`; the
      // lambda captures only the part.
      this->model().Publish(
          Property::kInterpretationTip,
          Variant::Object({{kIsShowSiTips, true}, {kSiTipsText, Text("IDS_DEMO_FORM_SIM_TIPS")}}));
    });
    model.On(Action::kSimTipLeft, [this] {
      this->model().Publish(Property::kInterpretationTip,
                            Variant::Object({{kIsShowSiTips, false}}));
    });
  }

  void OnOpened() override {
    // The switch below starts on exactly when this list has somebody in it, so a draft with
    // interpreters opens with them shown.
    const std::vector<Interpreter>& interpreters = draft().request.interpreters;
    model().Publish(Property::kInterpretation,
                    Variant::Object({{kTitle, Text("IDS_DEMO_FORM_SIM_TITLE")},
                                     {kCheckboxEnable, !interpreters.empty()},
                                     {kCheckboxTitle, Text("IDS_DEMO_FORM_SIM_SWITCH")},
                                     {kShowMeetingSimultaneous, true},
                                     {kShowLimitFreeIcon, true},
                                     {kLimitFreeTips, Text("IDS_DEMO_FORM_FREE")},
                                     {kLimitFreeTipsColor, "#ffffff"},
                                     {kAddTitle, Text("IDS_DEMO_FORM_SIM_ADD")},
                                     {kMemberList, DescribeInterpreters(interpreters)}}));
  }

  // The refusal comes as the server answers, with the rows that it names.
  void CompleteRequest(MeetingRequest& request) override {
    // Holds one row for each interpreter in the request's order, empty for a member, so that an
    // error's position tells whom it concerns. Member, stranger, member gives an empty row, an
    // error row and an empty row.
    auto rows = Variant::Array();
    bool refused = false;
    for (const Interpreter& one : request.interpreters) {
      const bool member = IsColleague(one);
      // The loop goes on after the first refusal, so that every non-member is marked and the rows
      // still line up.
      refused = refused || !member;
      rows.Append(member
                      ? Variant::Object()
                      : Variant::Object(
                            {{kError, Variant::Object({{kErrorCode, kNumberRefused},
                                                       {kErrorMessage,
                                                        Text("IDS_DEMO_FORM_SIM_NOT_MEMBER")}})}}));
    }
    if (!refused) return;
    // The rows are captured by value because they are local and the callback runs later; `request`
    // is left out, as it may be gone by then.
    model().After(kServerDelayMs, [this, rows] {
      model().SendCommand(Property::kInterpreters, Variant::Object({{kMemberList, rows}}));
    });
  }
};

const ScheduleFormPartRegistration<InterpretationPart> kPart;

}  // namespace
}  // namespace demo
