#include "basalt/i18n.h"
#include "demo/core/text.h"
#include "hv/dpi.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "schedule_form/demo_form_window.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/text.h"

namespace {

// The form with interpreters booked: a member of the organisation, and a number that the check
// refused, which keeps its error on its own row.
class ScheduleFormInterpretationGallery : public test::DemoFormWindow {};

TEST_F(ScheduleFormInterpretationGallery, TwoInterpretersOneWithABadNumber) {
  Open(demo::Account::Identity::kCompany);
  ScrollTo("SimultaneousStatic");
  user_.Click("SimultaneousBtn");
  user_.Click("AddSimultaneousBtn");
  user_.Type(L"2025550140");
  user_.Click(RowElement(0, L"ToLangBtn"));
  user_.Click(test::Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_INTERPRETATION_CHINESE"))));
  user_.Click("AddSimultaneousBtn");
  user_.Type(L"12");
  user_.Press(VK_TAB);
  user_.WaitUntilShown(RowElement(1, L"PhoneErrorStatic"));
  ScrollTo("SimultaneousStatic");
  user_.Shoot("schedule_form_interpretation");
}

// A new row's number field shows its hint whole, beside the country code.
TEST_F(ScheduleFormInterpretationGallery, ANewRowShowsItsWholePhoneHint) {
  Open(demo::Account::Identity::kCompany);
  ScrollTo("SimultaneousStatic");
  user_.Click("SimultaneousBtn");
  user_.Click("AddSimultaneousBtn");
  user_.Click("SimultaneousStatic");
  user_.Shoot("schedule_form_interpreter_new");

  const auto edit = ATL::QueryAs<IHVEdit>(RowElement(0, L"SimultaneousEdit"));
  ASSERT_TRUE(edit);
  const CDPIScaleIgnoreHelper device_pixels;
  const hv::Insets padding = edit->GetPadding();
  const LONG room = edit->GetWidth() - padding.left - padding.right;
  EXPECT_LE(
      hv::helper::CalcTextSize(edit->GetFont(), ZRLoadString(L"IDS_SCHEDULE_SIM_PHONE_HINT")).cx,
      room);
}

// The language list open under the row's second picker, the last control before the form's edge.
TEST_F(ScheduleFormInterpretationGallery, TheLanguageListOpenUnderItsPicker) {
  Open(demo::Account::Identity::kCompany);
  ScrollTo("SimultaneousStatic");
  user_.Click("SimultaneousBtn");
  user_.Click("AddSimultaneousBtn");
  user_.Click(RowElement(0, L"ToLangBtn"));
  user_.WaitUntilShown("LangListView");
  user_.Shoot("schedule_form_interpreter_languages");
}

// The language pickers show their hint and every language whole, before their arrows.
TEST_F(ScheduleFormInterpretationGallery, ThePickersShowEveryLanguageWhole) {
  Open(demo::Account::Identity::kCompany);
  ScrollTo("SimultaneousStatic");
  user_.Click("SimultaneousBtn");
  user_.Click("AddSimultaneousBtn");

  const auto picker = ATL::QueryAs<IHVStatic>(RowElement(0, L"ToLangStatic"));
  ASSERT_TRUE(picker);
  const CDPIScaleIgnoreHelper device_pixels;
  const LONG room = picker->GetWidth();
  EXPECT_LE(
      hv::helper::CalcTextSize(picker->GetFont(), ZRLoadString(L"IDS_SIM_CHOOSE_LANGUAGE")).cx,
      room);
  for (const char* language : {"IDS_DEMO_INTERPRETATION_ENGLISH", "IDS_DEMO_INTERPRETATION_CHINESE",
                               "IDS_DEMO_INTERPRETATION_JAPANESE", "IDS_DEMO_INTERPRETATION_KOREAN",
                               "IDS_DEMO_INTERPRETATION_FRENCH", "IDS_DEMO_INTERPRETATION_GERMAN",
                               "IDS_DEMO_INTERPRETATION_SPANISH", "IDS_DEMO_INTERPRETATION_RUSSIAN",
                               "IDS_DEMO_INTERPRETATION_ARABIC"}) {
    const std::wstring name = util::Utf8ToUtf16(demo::Text(language));
    EXPECT_LE(hv::helper::CalcTextSize(picker->GetFont(), name).cx, room) << language;
  }
}

}  // namespace
