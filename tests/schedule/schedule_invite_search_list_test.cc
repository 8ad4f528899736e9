/*
 * Drives the pop-up list of found members by itself, without the search box that would own it. The
 * list is created from a skin under the form's root frame, filled through its data interface, and
 * then worked by selection calls and by clicks. A choice is kept as the chosen text and hides the
 * list, so it has to be shown again before the next one. Creation failures are told apart by the
 * result code together with the log or the recorded problems.
 */
#include <gmock/gmock.h>

#include "hv/text.h"
#include "schedule/search_box_host.h"
#include "support/problem_log.h"
#include "ui/schedule/search/schedule_invite_search_item.h"
#include "ui/schedule/search/schedule_invite_search_list_window.h"
#include "util/variant_data.h"

namespace {

using framework::Variant;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The part before the bar is the skin source, the part after it the name of the element to build
// from it.
constexpr wchar_t kSkin[] =
    L"platformxtml:ScheduleInviteSearchListWnd.xml|ScheduleInviteSearchListWnd";

class ScheduleInviteSearchListTest : public SearchBoxTest {
 protected:
  ScheduleInviteSearchListTest() { Open(); }

  // A null skin leaves the attribute out altogether. The code that Create returned stays in
  // result_, because the caller gets only a null pointer for any failure.
  ATL::CComPtr<CScheduleInviteSearchListWindow> MakeList(const wchar_t* skin) {
    const auto attributes = Util::Data::CreateZRData();
    if (skin) attributes->SetString(L"xmluri", skin);
    auto list = ATL::MakeObject<CScheduleInviteSearchListWindow>();
    result_ = list->Create(host_->root_frame(), attributes);
    // S_FALSE counts as success for the SUCCEEDED macro, so the comparison is with S_OK: a list
    // without a skin must not pass as made.
    return result_ == S_OK ? list : nullptr;
  }

  // Wraps the members as the list expects them, an array under "query_list", and resets the list
  // so that rows of an earlier call do not stay.
  void SetMembers(CScheduleInviteSearchListWindow* list, const Variant& members) {
    const auto rows = Util::Data::CreateZRArray();
    hv::helper::VarintToZRArray(members, rows);
    const auto data = Util::Data::CreateZRData();
    data->SetArray(L"query_list", rows);
    list->SetListData(/*reset=*/true, data);
  }

  std::vector<std::string> Log() { return runtime_.TakeLog(); }

  test::RecordingAppRuntime runtime_;
  HRESULT result_ = S_OK;
};

TEST_F(ScheduleInviteSearchListTest, ASkinWithoutItsPartsMakesNoList) {
  // Without a skin the result is S_FALSE and a log line, whereas a skin that lacks a required
  // element gives E_FAIL and a recorded problem.
  EXPECT_EQ(MakeList(nullptr), nullptr);
  EXPECT_EQ(result_, S_FALSE);
  EXPECT_THAT(Log(), Contains(HasSubstr("there is no xmluri!")));
  hv::AddSkinSource(L"platformxtml:NoContainer.xml",
                    R"(<skin><popup name="List" size="200 100"/></skin>)");
  test::ProblemLog problems;
  EXPECT_EQ(MakeList(L"platformxtml:NoContainer.xml|List"), nullptr);
  EXPECT_EQ(result_, E_FAIL);
  EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("no element \"Container\"")));
}

TEST_F(ScheduleInviteSearchListTest, TheKeysAndAClickTakeANicknameAndHideTheList) {
  const auto list = MakeList(kSkin);
  ASSERT_NE(list, nullptr);
  SetMembers(list, Variant::Array({Variant::Object({{"nickname", "Mei Lin"}}),
                                   Variant::Object({{"department", "Sales"}}),
                                   Variant::Object({{"nickname", "Sofia Marino"}})}));
  list->ShowList(true);
  user_.WaitUntilShown(test::Text(L"Mei Lin"));
  // A member without a nickname has an empty row.
  const auto nickname = [&](int row) {
    return FindChild<IHVStatic>(list->GetTableView()->GetVisibleItem(row), L"NickName")->GetText();
  };
  EXPECT_EQ(nickname(0), L"Mei Lin");
  EXPECT_EQ(nickname(1), L"");

  list->SetSelectedIndex(3);  // Beyond the rows: the highlight stays.
  EXPECT_EQ(list->GetSelectedIndex(), 0);
  // Two steps from row 0 lead over the empty row 1 to row 2, so a member without a nickname still
  // counts as a step.
  list->SelectNext();
  list->SelectNext();
  EXPECT_EQ(list->ConfirmSelection(), S_OK);
  EXPECT_EQ(list->chosen_text(), L"Sofia Marino");
  EXPECT_FALSE(list->IsVisible());

  // Confirming hid the list but left its rows, so showing it is enough before the click.
  list->ShowList(true);
  user_.Click(test::Text(L"Mei Lin"));
  EXPECT_EQ(list->chosen_text(), L"Mei Lin");
  EXPECT_FALSE(list->IsVisible());

  // With no rows there is nothing to confirm: the call fails, and the text chosen last stays as it
  // was.
  SetMembers(list, Variant::Array());
  EXPECT_EQ(list->ConfirmSelection(), E_FAIL);
  EXPECT_THAT(Log(), Contains(HasSubstr("query list error!")));
  EXPECT_EQ(list->chosen_text(), L"Mei Lin");
  list->FinalDestroy();
}

}  // namespace

namespace {

// A suite name of its own lets a test filter pick or leave out the pictures.
class ScheduleInviteSearchListGallery : public ScheduleInviteSearchListTest {};

TEST_F(ScheduleInviteSearchListGallery, MembersFound) {
  const auto list = MakeList(kSkin);
  ASSERT_NE(list, nullptr);
  SetMembers(list, Variant::Array({Variant::Object({{"nickname", "Dana Whitfield"}}),
                                   Variant::Object({{"nickname", "Diego Alvarez"}}),
                                   Variant::Object({{"nickname", "Dmitri Volkov"}}),
                                   Variant::Object({{"nickname", "\xE7\x8E\x8B\xE8\x8A\xB3"}})}));
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT below = user_.Find("InviteeSearchContactFrame/SearchEdit")->GetScreenRect();
  const hv::Insets shadow = list->GetBorderInsets();
  // The window's rectangle includes its shadow, so it is moved left and up by the insets. With an
  // inset of 10 and the edit ending at 200, the window starts at 190 and its body at 200, flush
  // with the edit.
  list->SetPosition({below.left - shadow.left, below.bottom - shadow.top});
  list->ShowList(true);
  // Puts the highlight on the second row for the picture.
  list->SelectNext();
  user_.WaitUntilShown(test::Text(L"Dana Whitfield"));
  user_.Shoot("schedule_invite_search_list");
  list->FinalDestroy();
}

}  // namespace
