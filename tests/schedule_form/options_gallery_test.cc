#include "schedule_form/demo_form_window.h"

namespace {

using demo::Account;

// The form scrolled to the meeting's options, as the demo offers them.
class ScheduleFormOptionsGallery : public test::DemoFormWindow {};

TEST_F(ScheduleFormOptionsGallery, ThePersonalAccountsOptions) {
  Open(Account::Identity::kPersonal);
  user_.Fill("SubjectEdit", L"设计评审 🎨 Design review");
  user_.Fill("LocationEdit", L"Harbor room, 3rd floor");
  ScrollTo("PasswordTitleStatic");
  user_.Click("PasswordButton");
  user_.Fill("PasswordEdit", L"2468a");  // The letter is refused, and the note says so.
  user_.Shoot("schedule_form_options");
}

TEST_F(ScheduleFormOptionsGallery, TheCompanyAccountsOptions) {
  Open(Account::Identity::kCompany);
  ScrollTo("SettingsTitleStatic");
  user_.Click("EnterpriseRadioButton");
  user_.Shoot("schedule_form_options_company");
}

}  // namespace

namespace {

TEST_F(ScheduleFormOptionsGallery, ASubjectAtItsLimit) {
  Open(Account::Identity::kCompany);
  user_.Fill("SubjectEdit", L"设计评审 🎨 Design review");
  user_.Type(L" with the whole design team of the harbour office");
  user_.WaitUntilShown("TipsBubble");
  user_.Shoot("schedule_form_subject_limit");
}

}  // namespace
