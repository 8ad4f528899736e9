/*
 * Runs the interpretation section inside the whole schedule form, with recording models in place
 * of the real ones. Rows come in when the model publishes the section, or when the user adds them,
 * and go out through GetMemberList(), which is where the tests read the result. The fixture's
 * models answer the checks of codes and numbers, and a row's checks run when the user leaves an
 * edit. Errors found this way belong to the row and travel with it, while refusals published by
 * the model only mark what is shown.
 */
#include "contract/interpretation.h"

#include <gmock/gmock.h>

#include <string>

#include "contract/country_search.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "schedule_form/form_driving.h"
#include "schedule_form/schedule_form_fixture.h"
#include "ui/inmeeting/simultaneous/area_code_list_view.h"
#include "ui/schedule/form/interpretation/schedule_interpretation_section.h"
#include "uikit/control/ov_list_view.h"
#include "util/text.h"

namespace {

using namespace contract::schedule_form;
namespace country = contract::country_search;
using SimultaneousRowError = ScheduleInterpretationSection::SimultaneousRowError;
using framework::Variant;
using test::Sent;
using testing::Contains;

TEST(ScheduleInterpretation, DeletingARowMovesTheFlagsBehindItDown) {
  const std::map<int, SimultaneousRowError> errors = {
      {0, {.phone_error = true}}, {1, {}}, {2, {.area_code_error = true}}};
  // Flags are keyed by row index, so those behind the deleted row move down by one: row 1 without
  // a flag becomes row 0, and row 2 with its area code flag becomes row 1.
  const auto after_first = RemoveRowError(errors, 0);
  ASSERT_EQ(after_first.size(), 2u);
  EXPECT_FALSE(after_first.at(0).any());
  EXPECT_TRUE(after_first.at(1).area_code_error);
  // Nothing lies behind the last row, so the others keep their keys and key 2 is gone.
  const auto after_last = RemoveRowError(errors, 2);
  EXPECT_TRUE(after_last.at(0).phone_error);
  EXPECT_FALSE(after_last.contains(2));
}

// The name is only for show: GetMemberList() gives back the code and the identifier without it.
Variant Language(int64_t identifier, const char* code, const char* name) {
  return Variant::Object({{kIdentifier, identifier}, {kLanguage, code}, {kLanguageName, name}});
}

// The order of the languages matters: the first is shown on the row's "from" side, the second on
// its "to" side.
Variant Interpreter(const char* area, const char* number) {
  return Variant::Object({{kPhoneArea, area},
                          {kPhoneNo, number},
                          {kLanguageList, Variant::Array({Language(1, "en", "English"),
                                                          Language(2, "zh", "Chinese")})}});
}

// The form over an area-code list that knows "1" and "44" and numbers of five digits or more, and
// a language list of three.
class ScheduleInterpretationTest : public test::ScheduleFormTest {
 protected:
  ScheduleInterpretationTest() {
    // The answers are set up as each model is created, so they are in place before its first
    // action.
    runtime_.WhenCreated(
        contract::interpretation::kLanguageListModelId, [](test::RecordingViewModel& languages) {
          languages.Publish(
              contract::interpretation::LanguageListProperty::kLanguageList,
              Variant::Array({Language(1, "en", "English"), Language(2, "zh", "Chinese"),
                              Language(3, "ja", "Japanese")}));
        });
    runtime_.WhenCreated(country::kModelId, [](test::RecordingViewModel& codes) {
      codes.Publish(country::Property::kTexts,
                    Variant::Object({{country::kErrorText, "Unknown country code"}}));
      // A known code comes back as it was sent, "44" as "44"; an unknown one such as "999" comes
      // back as an empty kShowCode, which the row takes as an error.
      codes.WhenAction(country::Action::kCheck, [&codes](Variant& query) {
        const std::string code = query.GetStr(country::kCodeToCheck);
        codes.SendCommand(
            country::Property::kCheckResult,
            Variant::Object({{country::kShowCode, code == "1" || code == "44" ? code : ""}}));
      });
      // Only the length counts: "12" has two digits and gets error code 1 with its text,
      // "2025550140" has ten and gets code 0.
      codes.WhenAction(country::Action::kCheckPhoneNumber, [&codes](Variant& query) {
        const bool valid = query.GetStr(country::kPhoneNumber).size() >= 5;
        codes.SendCommand(country::Property::kPhoneCheckResult,
                          valid ? Variant::Object({{country::kErrorCode, int64_t{0}}})
                                : Variant::Object({{country::kErrorCode, int64_t{1}},
                                                   {country::kErrorMessage, "Too short"}}));
      });
    });
  }

  // Publishes the whole section at once, as the model does; `enabled` is the state of the switch
  // that shows or hides the rows.
  void PublishSection(Variant members, bool enabled = true) {
    model()->Publish(Property::kInterpretation,
                     Variant::Object({{kTitle, "Interpretation"},
                                      {kCheckboxEnable, enabled},
                                      {kCheckboxTitle, "Book interpreters"},
                                      {kShowMeetingSimultaneous, true},
                                      {kAddTitle, "Add interpreter"},
                                      {kMemberList, std::move(members)}}));
  }

  ScheduleInterpretationSection& section() { return form_->interpretation(); }
  // Asks the list anew at each call, since adding, deleting or publishing rows changes the
  // children.
  std::vector<ATL::CComPtr<IHVFrame>> Rows() {
    return form_->FindElement(L"SimultaneousList")->GetChildren();
  }
  hv::Ref<IHVFrame> RowElement(size_t row, const wchar_t* name) {
    return test::InterpreterRowElement(user_, row, name);
  }
  // Throws when the row does not exist, unlike RowElement(), which gives null.
  std::wstring RowText(size_t row, const wchar_t* name) {
    return FindChildStatic(Rows().at(row), name)->GetText();
  }
  bool ShowsError(size_t row) { return !RowElement(row, L"PhoneErrorStatic")->IsHidden(); }

  // The user types into the row's edit and leaves it, as Tab does.
  void TypeAndLeave(size_t row, const wchar_t* edit, std::wstring_view text) {
    // The driver clicks only what is in view, so the edit is scrolled there first. Tab then takes
    // the focus away, and that starts the row's check; running until idle lets its result reach
    // the row.
    test::ScrollFormTo(user_, RowElement(row, edit));
    user_.Fill(RowElement(row, edit), text);
    user_.Press(VK_TAB);
    user_.RunUntilIdle();
  }
};

TEST_F(ScheduleInterpretationTest, TheModelsRowsAreShownNumbered) {
  PublishSection(Variant::Array({Interpreter("1", "2025550140"), Interpreter("44", "2079460000")}));
  ASSERT_EQ(section().row_count(), 2u);
  EXPECT_FALSE(form_->FindElement(L"SimEnable")->IsHidden());
  EXPECT_EQ(RowText(1, L"TranslatorTitle"), L"Interpreter 2");
  EXPECT_EQ(FindChildEdit(Rows()[1], L"SimAreaCode")->GetText(), L"44");
  EXPECT_EQ(RowText(1, L"ToLangStatic"), L"Chinese");
  // An exact match: a row without an error carries no kError key at all, and its languages have
  // lost their names.
  EXPECT_EQ(section().GetMemberList()[1],
            Variant::Object(
                {{kPhoneNo, "2079460000"},
                 {kPhoneArea, "44"},
                 {kLanguageList,
                  Variant::Array({Variant::Object({{kLanguage, "en"}, {kIdentifier, 1}}),
                                  Variant::Object({{kLanguage, "zh"}, {kIdentifier, 2}})})}}));
  // A new section replaces the rows.
  PublishSection(Variant::Array(), /*enabled=*/false);
  EXPECT_EQ(section().row_count(), 0u);
  EXPECT_TRUE(form_->FindElement(L"SimEnable")->IsHidden());
}

TEST_F(ScheduleInterpretationTest, ANewRowHasTheDefaultCodeAndTheFirstLanguage) {
  PublishSection(Variant::Array());
  test::ScrollFormTo(user_, form_->FindElement(L"AddSimultaneousBtn"));
  user_.Click("AddSimultaneousBtn");
  ASSERT_EQ(section().row_count(), 1u);
  // A new row starts from the first entry of the language list on its "from" side only.
  EXPECT_EQ(RowText(0, L"FromLangStatic"), L"English");
  // Identifier 0 stands for a "to" side where nothing has been chosen yet.
  EXPECT_EQ(section().GetMemberList()[0][kLanguageList][1][kIdentifier], int64_t{0});
  EXPECT_THAT(runtime_.Model(country::kModelId)->actions.Take(),
              Contains(Sent(country::Action::kLoad)));
  // The number field has the keyboard at once, so a user can type right after the click.
  EXPECT_TRUE(RowElement(0, L"SimultaneousEdit")->HasFocus());
}

TEST_F(ScheduleInterpretationTest, TheAddButtonStopsAtSixtyRows) {
  Variant members = Variant::Array();
  // One row below the limit, so the next one added is the sixtieth.
  for (int i = 0; i < 59; ++i) members.Append(Interpreter("1", "2025550140"));
  PublishSection(members);
  const auto add = form_->FindElement(L"AddSimultaneousBtn");
  EXPECT_TRUE(add->IsEnabled());
  EXPECT_TRUE(form_->FindElement(L"MaxTips")->IsHidden());

  section().AddEmptySimultaneousRow();
  EXPECT_FALSE(add->IsEnabled());
  EXPECT_FALSE(form_->FindElement(L"MaxTips")->IsHidden());
  // The button is already off, but the method can still be called directly; it must keep the limit
  // itself, so the count stays at 60.
  section().AddEmptySimultaneousRow();
  EXPECT_EQ(section().row_count(), 60u);

  test::ScrollFormTo(user_, RowElement(0, L"DelTranslatorBtn"));
  user_.Click(RowElement(0, L"DelTranslatorBtn"));
  EXPECT_TRUE(add->IsEnabled());
  // With 59 rows left, the last lies at index 58 and its title counts from one.
  EXPECT_EQ(RowText(58, L"TranslatorTitle"), L"Interpreter 59");
}

TEST_F(ScheduleInterpretationTest, EachRowKeepsItsOwnErrorWhenAnotherIsDeleted) {
  PublishSection(Variant::Array({Interpreter("1", "2025550140"), Interpreter("1", "2025550141"),
                                 Interpreter("1", "2025550142")}));
  // Only the last row is wrong, so the deletion of the first has an error to move.
  TypeAndLeave(2, L"SimultaneousEdit", L"12");
  ASSERT_TRUE(ShowsError(2));
  EXPECT_EQ(RowText(2, L"PhoneErrorStatic"), L"Too short");

  test::ScrollFormTo(user_, RowElement(0, L"DelTranslatorBtn"));
  user_.Click(RowElement(0, L"DelTranslatorBtn"));
  // The row that was third is now at index 1: its title is renumbered, and its flag, code and
  // message have come along.
  ASSERT_EQ(section().row_count(), 2u);
  EXPECT_EQ(RowText(1, L"TranslatorTitle"), L"Interpreter 2");
  EXPECT_TRUE(section().GetItemError(Rows()[1]).phone_error);
  EXPECT_FALSE(section().GetItemError(Rows()[0]).any());
  const Variant sent = section().GetMemberList();
  EXPECT_FALSE(sent[0].Has(kError));
  EXPECT_EQ(sent[1][kError], Variant::Object({{kErrorCode, 1}, {kErrorMessage, "Too short"}}));
}

// A row that is still wrong must not look right: its error goes only when both checks pass.
TEST_F(ScheduleInterpretationTest, AnErrorStaysWhileEitherCheckFails) {
  PublishSection(Variant::Array({Interpreter("1", "2025550140")}));
  TypeAndLeave(0, L"SimultaneousEdit", L"12");
  // The code is right, but "12" is still in the number field, so the error must stay.
  TypeAndLeave(0, L"SimAreaCode", L"44");
  EXPECT_TRUE(ShowsError(0));
  EXPECT_TRUE(section().GetMemberList()[0].Has(kError));

  // Now both fields are wrong, and the text shown is that of the check that failed last.
  TypeAndLeave(0, L"SimAreaCode", L"999");
  EXPECT_EQ(RowText(0, L"PhoneErrorStatic"), L"Unknown country code");
  // The reverse case: the number is right, but "999" is still in the code field.
  TypeAndLeave(0, L"SimultaneousEdit", L"2079460000");
  EXPECT_TRUE(ShowsError(0));
  EXPECT_TRUE(section().GetItemError(Rows()[0]).area_code_error);

  // Only now do both checks pass, so the text goes and the row is sent without kError.
  TypeAndLeave(0, L"SimAreaCode", L"44");
  EXPECT_FALSE(ShowsError(0));
  EXPECT_FALSE(section().GetMemberList()[0].Has(kError));
}

// The code goes to the row that the list was opened for, and no check runs yet.
TEST_F(ScheduleInterpretationTest, APickedCodeGoesToTheRowTheListServes) {
  PublishSection(Variant::Array({Interpreter("1", "2025550140"), Interpreter("1", "2025550141")}));
  test::ScrollFormTo(user_, RowElement(0, L"SimAreaCode"));
  user_.Click(RowElement(1, L"SimAreaCode"));
  user_.WaitUntilShown("SimAreaCodeSelectListWnd");
  // Stands in for a click in the list. The event carries only the code and no row, so the section
  // itself must remember that the list was opened for row 1.
  form_->SendViewEventTo(form_.get(), AreaCodeListView::Event::kChosen,
                         Variant::Object({{country::kCountryCode, "44"}}));
  EXPECT_EQ(FindChildEdit(Rows()[1], L"SimAreaCode")->GetText(), L"44");
  EXPECT_EQ(FindChildEdit(Rows()[0], L"SimAreaCode")->GetText(), L"1");
  // Picking a code moves the keyboard on to the number of the same row.
  EXPECT_TRUE(RowElement(1, L"SimultaneousEdit")->HasFocus());
  EXPECT_FALSE(ShowsError(1));
}

// The list of codes serves the code's field while the keyboard is in it, and goes as Tab leaves.
TEST_F(ScheduleInterpretationTest, TheCodesListGoesWhenTheKeyboardLeavesTheCode) {
  PublishSection(Variant::Array({Interpreter("1", "2025550140")}));
  test::ScrollFormTo(user_, RowElement(0, L"SimAreaCode"));
  user_.Click(RowElement(0, L"SimAreaCode"));
  user_.WaitUntilShown("SimAreaCodeSelectListWnd");
  user_.Press(VK_TAB);
  user_.WaitUntilGone("SimAreaCodeSelectListWnd");
  // The list must go because the focus moved, so the test makes sure that Tab did leave the field.
  EXPECT_FALSE(RowElement(0, L"SimAreaCode")->HasFocus());
}

// Tab reads a row as it is shown: the code, the number, then the languages.
TEST_F(ScheduleInterpretationTest, TabGoesFromTheCodeToTheNumberAndOnToTheLanguages) {
  PublishSection(Variant::Array({Interpreter("1", "2025550140")}));
  test::ScrollFormTo(user_, RowElement(0, L"SimAreaCode"));
  user_.Click(RowElement(0, L"SimAreaCode"));
  user_.WaitUntilShown("SimAreaCodeSelectListWnd");
  // The open list is no stop of its own: the first Tab goes straight to the number and closes it.
  const wchar_t* const kStops[] = {L"SimultaneousEdit", L"FromLangBtn"};
  for (const wchar_t* stop : kStops) {
    user_.Press(VK_TAB);
    EXPECT_TRUE(RowElement(0, stop)->HasFocus()) << stop;
    EXPECT_FALSE(user_.IsShown("SimAreaCodeSelectListWnd")) << stop;
  }
  // Backwards the order is the same: from the language button to the number, then to the code.
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(RowElement(0, L"SimultaneousEdit")->HasFocus());
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(RowElement(0, L"SimAreaCode")->HasFocus());
}

TEST_F(ScheduleInterpretationTest, ALanguageIsChosenForTheButtonThatOpenedTheList) {
  PublishSection(Variant::Array({Interpreter("1", "2025550140")}));
  test::ScrollFormTo(user_, RowElement(0, L"ToLangBtn"));
  // The row already has Chinese on this side, so this first pick chooses it again and the text
  // must not change.
  user_.Click(RowElement(0, L"ToLangBtn"));
  // The other side's language is left out.
  user_.Click(test::Text(L"Chinese"));
  EXPECT_EQ(RowText(0, L"ToLangStatic"), L"Chinese");
  user_.Click(RowElement(0, L"ToLangBtn"));
  const auto list = user_.Find<IOVListView>("LangListView");
  // The list holds English, Chinese and Japanese, but English is taken by the "from" side, so the
  // first item shown is Chinese.
  EXPECT_EQ(FindChildStatic(list->GetVisibleItem(0), L"BeginTimeSelectListItemStaic")->GetText(),
            L"Chinese");
  user_.Click(test::Text(L"Japanese"));
  // The choice goes to index 1, the side whose button opened the list.
  EXPECT_EQ(section().GetMemberList()[0][kLanguageList][1],
            Variant::Object({{kLanguage, "ja"}, {kIdentifier, 3}}));
}

TEST_F(ScheduleInterpretationTest, TheModelsRefusalsMarkTheFirstFaultOfEachRow) {
  PublishSection(Variant::Array({Interpreter("1", "2025550140"), Interpreter("1", "2025550141")}));
  const auto refused = [](int64_t code) {
    return Variant::Object(
        {{kError, Variant::Object({{kErrorCode, code}, {kErrorMessage, "Not a member"}})}});
  };
  // Three refusals for two rows: they are matched by place, and the third has no row to mark.
  model()->SendCommand(
      Property::kInterpreters,
      Variant::Object(
          {{kMemberList, Variant::Array({refused(kNumberRefused), refused(6), refused(1)})}}));
  EXPECT_TRUE(ShowsError(0));
  EXPECT_EQ(RowText(0, L"PhoneErrorStatic"), L"Not a member");
  // Code 6 concerns a language, so the row shows no text; the border of its "from" button turns
  // red and the "to" button stays as it was.
  EXPECT_FALSE(ShowsError(1));
  EXPECT_EQ(RowElement(1, L"FromLangBtn")->GetStyle(), L"frame-border-danger");
  EXPECT_NE(RowElement(1, L"ToLangBtn")->GetStyle(), L"frame-border-danger");
  // The model's marks are not the rows' own flags.
  EXPECT_FALSE(section().GetItemError(Rows()[0]).any());
}

TEST_F(ScheduleInterpretationTest, TheModelShowsAndHidesTheTipOverItsButton) {
  PublishSection(Variant::Array());
  test::ScrollFormTo(user_, form_->FindElement(L"SimTipBtn"));
  model()->Publish(
      Property::kInterpretationTip,
      Variant::Object({{kIsShowSiTips, true}, {kSiTipsText, "Interpreters join by phone"}}));
  user_.WaitForText("TipsBubbleUp/Content", L"Interpreters join by phone");
  // Hiding needs no text, only the flag.
  model()->Publish(Property::kInterpretationTip, Variant::Object({{kIsShowSiTips, false}}));
  user_.WaitUntilGone("TipsBubbleUp");
}

TEST_F(ScheduleInterpretationTest, TheKeyboardOnTheTipsIconAsksForTheTipAsThePointerDoes) {
  PublishSection(Variant::Array());
  test::ScrollFormTo(user_, form_->FindElement(L"SimTipBtn"));
  // The switch is the stop just before the icon, so one Tab reaches it.
  form_->FindElement(L"SimultaneousBtn")->SetFocus();
  // Drained so that the entered action below can only come from the key press.
  model()->actions.Take();
  user_.Press(VK_TAB);
  EXPECT_TRUE(form_->FindElement(L"SimTipBtn")->ShowsKeyboardFocus());
  EXPECT_THAT(model()->actions.Take(), Contains(Sent(Action::kSimTipEntered)));
  // Moving on counts as the pointer leaving: the model hears of both ends, and it alone decides
  // what the tip does.
  user_.Press(VK_TAB);
  EXPECT_THAT(model()->actions.Take(), Contains(Sent(Action::kSimTipLeft)));
}

TEST_F(ScheduleInterpretationTest, TheSwitchShowsTheRows) {
  PublishSection(Variant::Array(), /*enabled=*/false);
  test::ScrollFormTo(user_, form_->FindElement(L"SimultaneousBtn"));
  // Nothing is published between the clicks, so the section shows and hides the rows by itself
  // without waiting for the model.
  user_.Click("SimultaneousBtn");
  EXPECT_FALSE(form_->FindElement(L"SimEnable")->IsHidden());
  user_.Click("SimultaneousBtn");
  EXPECT_TRUE(form_->FindElement(L"SimEnable")->IsHidden());
}

}  // namespace
