/*
 * Tests the pop-up that lists country codes below an edit, and the checks of codes and numbers
 * that go through the same view. A change of the edit goes to the model as a search, the results
 * come back as rows, and a click on a row is raised to the host as an event, with the edit left as
 * it was. The view is made by the test, not by the fixture, so that properties can be published
 * before it exists.
 */
#include <gmock/gmock.h>

#include "hv/dpi.h"
#include "hv/edit.h"
#include "hv/geometry.h"
#include "phone/popup_host.h"
#include "support/demo/demo_world.h"
#include "ui/inmeeting/simultaneous/area_code_list_view.h"

namespace {

using namespace contract::country_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPopup[] = "SimAreaCodeSelectListWnd";

// Codes start at 40, so the row at index 3 is "Country 43".
Variant Countries(int count) {
  auto rows = Variant::Array();
  for (int i = 0; i < count; ++i) {
    const std::string code = std::to_string(40 + i);
    rows.Append(Variant::Object({{kShowCode, code}, {kCountryName, "Country " + code}}));
  }
  return rows;
}

class AreaCodeListTest : public PopupHostTest {
 protected:
  void Make() { list_ = MakePopup<AreaCodeListView>(kModelId, edit().Get()); }

  hv::Ref<IHVEdit> edit() const { return FindChild<IHVEdit>(host_->root_frame(), L"SimAreaCode"); }

  void ShowBelowEdit() {
    PlaceBelow(*list_.get(), edit());
    list_->Show();
    user_.WaitUntilShown(kPopup);
  }

  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  ViewHolder<AreaCodeListView> list_;
};

TEST_F(AreaCodeListTest, EveryChangeOfTheEditSearchesAndTheFirstDefaultCountryFillsIt) {
  // Published before the view is made, the countries are there when it first looks: it fills the
  // edit with 40, the first of the two.
  model_->Publish(Property::kDefaultCountries, Countries(2));
  Make();
  EXPECT_EQ(user_.TextOf("SimAreaCode"), L"40");
  user_.Fill("SimAreaCode", L"");
  user_.Type(L"8");
  const auto search = [](std::string_view key) {
    return Sent(Action::kSearch, Variant::Object({{kLanguage, ""}, {kSearchKey, key}}));
  };
  // The fill by the view counts as a change and searches like a typed one, and so does emptying
  // the edit.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(search("40"), search(""), search("8")));

  model_->SendCommand(Property::kDefaultCountries, Variant::Array());
  EXPECT_EQ(user_.TextOf("SimAreaCode"), L"8");
}

TEST_F(AreaCodeListTest, AClickedRowGoesToTheFormAndTheEditKeepsTheKeyboard) {
  Make();
  user_.Click("SimAreaCode");
  model_->SendCommand(Property::kResults, Countries(5));
  ShowBelowEdit();
  EXPECT_TRUE(user_.Find("SimAreaCode")->HasFocus());
  EXPECT_GT(user_.Find(kPopup)->GetScreenRect().top,
            user_.Find("SimAreaCode")->GetScreenRect().top);

  user_.Click(test::Text(L"Country 43"));
  user_.WaitUntilGone(kPopup);
  EXPECT_THAT(host_->events.Take(),
              ElementsAre(Sent(framework::Id(AreaCodeListView::Event::kChosen),
                               Variant::Object({{kIndex, 3}, {kCountryCode, "43"}}))));
  EXPECT_EQ(user_.TextOf("SimAreaCode"), L"");
}

// Results that come while the list is open replace its rows at once, as the user types on.
TEST_F(AreaCodeListTest, ResultsThatComeWhileOpenReplaceTheRows) {
  Make();
  model_->SendCommand(Property::kResults, Countries(2));
  ShowBelowEdit();
  model_->SendCommand(Property::kResults, Countries(5));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Country 44")));
  model_->SendCommand(Property::kResults, Countries(1));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Country 40")));
  EXPECT_FALSE(user_.IsShown(test::Text(L"Country 41")));
}

TEST_F(AreaCodeListTest, AResultThatIsNoListKeepsTheRows) {
  Make();
  model_->SendCommand(Property::kResults, Countries(2));
  // A value of the wrong type is ignored rather than read as an empty list, so both rows can still
  // be clicked.
  model_->SendCommand(Property::kResults, Variant("not a list"));
  ShowBelowEdit();
  user_.Click(test::Text(L"Country 41"));
  EXPECT_EQ(host_->events.Take().at(0).argument[kCountryCode], "41");
}

TEST_F(AreaCodeListTest, ChecksReturnWhatTheModelAnsweredInsideTheAction) {
  Make();
  // Nothing answered yet.
  EXPECT_TRUE(list_->CheckPhoneNumber("86", "123").IsNull());
  EXPECT_TRUE(list_->CheckCountryCode("999").IsNull());
  // An answer that came earlier is kept: the next check returns it although it asked for 999. Its
  // code isn't empty, so the tip added to it is "".
  model_->SendCommand(Property::kCheckResult, Variant::Object({{kShowCode, "44"}}));
  EXPECT_EQ(list_->CheckCountryCode("999")[kCountryCodeErrorTip], "");

  model_->Publish(Property::kTexts, Variant::Object({{kErrorText, "Unknown code"}}));
  // The model answers while the action is still being sent, so the answer is there when the check
  // reads its result. One sent after the action returned would come too late for that call.
  model_->WhenAction(Action::kCheck, [this](Variant&) {
    model_->SendCommand(Property::kCheckResult, Variant::Object({{kShowCode, ""}}));
  });
  const auto answer = Variant::Object({{kErrorCode, int64_t{7}}, {kErrorMessage, "Too short"}});
  model_->WhenAction(Action::kCheckPhoneNumber,
                     [&](Variant&) { model_->SendCommand(Property::kPhoneCheckResult, answer); });

  // An empty code means unknown, and the tip is then the model's kErrorText. The phone answer, by
  // contrast, is handed back unchanged.
  EXPECT_EQ(list_->CheckCountryCode("999"),
            Variant::Object({{kShowCode, ""}, {kCountryCodeErrorTip, "Unknown code"}}));
  EXPECT_EQ(list_->CheckPhoneNumber("86", "123"), answer);
  EXPECT_EQ(model_->actions.Last(Action::kCheckPhoneNumber),
            Variant::Object({{kAreaCode, "86"}, {kPhoneNumber, "123"}}));
}

TEST_F(AreaCodeListTest, WithoutAnEditItOnlyChecks) {
  // Without an edit there is nothing to fill, and as the searches come from the edit's changes,
  // none is sent.
  list_ = MakePopup<AreaCodeListView>(kModelId);
  model_->SendCommand(Property::kDefaultCountries, Countries(1));
  EXPECT_THAT(model_->actions.Take(), IsEmpty());
  EXPECT_EQ(user_.TextOf("SimAreaCode"), L"");
}

// The demo's countries, as the interpretation form shows them.
// Each size is the 96 dpi one times the scale, cut toward zero; the pop-up keeps its height however
// few rows it holds.
TEST(AreaCodeListSizes, EachScaledSizeIsCutTowardZero) {
  // At 1.25 the width is 170 * 1.25 = 212.5 and has to be 212, and a row of 37.5 gives 37;
  // rounding up would fail here. At 1.5 the products are whole.
  struct Case {
    float scale;
    SIZE popup;
    SIZE list;
    int row_height;
  } const cases[] = {{1.0f, {170, 130}, {160, 130}, 30},
                     {1.25f, {212, 162}, {200, 162}, 37},
                     {1.5f, {255, 195}, {240, 195}, 45},
                     {1.75f, {297, 227}, {280, 227}, 52}};
  for (const auto& [scale, popup, list, row_height] : cases) {
    const AreaCodeListSizes sizes = AreaCodeListSizesAt(scale);
    EXPECT_EQ(sizes.popup.cx, popup.cx) << scale;
    EXPECT_EQ(sizes.popup.cy, popup.cy) << scale;
    EXPECT_EQ(sizes.list.cx, list.cx) << scale;
    EXPECT_EQ(sizes.list.cy, list.cy) << scale;
    EXPECT_EQ(sizes.row_height, row_height) << scale;
  }
}

TEST_F(AreaCodeListTest, ThePopUpHasItsOwnSizeWhateverItsRows) {
  Make();
  const AreaCodeListSizes sizes = AreaCodeListSizesAt(hv::dpi::GetDPIScale());
  // At 96 dpi the list is 130 high and a row 30, so four rows fit and a bit: 1 and 2 leave room
  // below, and 12 overflow.
  for (const int count : {1, 2, 12}) {
    model_->SendCommand(Property::kResults, Countries(count));
    ShowBelowEdit();
    // Made after the pop-up was placed and gone at the end of the pass, so that it covers the
    // measuring alone. The expected sizes are in device pixels, and the rectangles must be too.
    const CDPIScaleIgnoreHelper device_pixels;
    const SIZE list = hv::SizeOf(user_.Find("LangListView")->GetScreenRect());
    EXPECT_EQ(list.cx, sizes.list.cx) << count;
    EXPECT_EQ(list.cy, sizes.list.cy) << count;
    const RECT first = user_.Find("LangListView/CountryCodeListItem")->GetScreenRect();
    EXPECT_EQ(first.bottom - first.top, sizes.row_height) << count;
    // With 12 rows, too, a row is as wide as the list: scrolling takes no width from it.
    EXPECT_EQ(first.right - first.left, sizes.list.cx) << count;
  }
}

class AreaCodeListGallery : public PopupHostTest {
 protected:
  test::DemoWorld world_;
};

TEST_F(AreaCodeListGallery, CountriesBelowTheEdit) {
  const auto edit = FindChild<IHVEdit>(host_->root_frame(), L"SimAreaCode");
  const auto list = MakePopup<AreaCodeListView>(kModelId, edit.Get());
  const ViewHolder<AreaCodeListView> holder = list;
  user_.Fill("SimAreaCode", L"4");
  PlaceBelow(*list, edit);
  list->Show();
  user_.WaitUntilShown(kPopup);
  user_.Shoot("area_code_list");

  // A code and a number as the demo checks them.
  EXPECT_EQ(list->CheckCountryCode("44").GetStr(kShowCode), "44");
  EXPECT_EQ(list->CheckCountryCode("999").GetStr(kShowCode), "");
  EXPECT_EQ(list->CheckPhoneNumber("44", "2079460000").GetInt64(kErrorCode), 0);
  EXPECT_NE(list->CheckPhoneNumber("44", "12a").GetStr(kErrorMessage), "");
}

}  // namespace
