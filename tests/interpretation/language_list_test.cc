/*
 * Opens the language list pop-up at the host form's buttons and picks rows by mouse, keyboard or
 * direct call. The languages come from a model; Show takes the one to leave out, and a pick
 * reaches the host as an event that carries the language and its index among the rows shown. The
 * tests read picks through Picks, which empties the record, so a check sees just what came since
 * the one before. The gallery fixture runs the same list on the demo world for a picture.
 */
#include <gmock/gmock.h>

#include <string>

#include "interpretation/language.h"
#include "phone/popup_host.h"
#include "support/demo/demo_world.h"
#include "ui/inmeeting/simultaneous/simultaneous_language_list_view.h"

namespace {

using namespace contract::interpretation;
using framework::Variant;
using test::Language;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPopup[] = "SimAreaCodeSelectListWnd";

// Whether the middle of a scroll bar's picture holds its thumb as the bar draws it at rest: darker
// than the rows' light grounds. The popup's border runs along the bar's outer edge.
bool ShowsThumb(const xvisor::TexturePtr& bar) {
  constexpr int kLightest = 225;
  // A single column at half the width stays clear of the border. Just the red part of a pixel is
  // compared, which for a grey equals the other two.
  for (int y = 0; y < bar->height(); ++y) {
    if (GetGValue(bar->PixelAt(bar->width() / 2, y)) < kLightest) return true;
  }
  return false;
}

// The argument expected with a pick. The index counts the rows shown, not the places in the
// published list.
Variant Chosen(int index, int64_t identifier, std::string_view name) {
  return Language(identifier, name).Set(kIndex, index);
}

class LanguageListTest : public PopupHostTest {
 protected:
  LanguageListTest() {
    // Identifier 1 occurs twice under different names, which shows that a language is left out by
    // identifier and not by name.
    model_->Publish(LanguageListProperty::kLanguageList,
                    Variant::Array({Language(1, "English"), Language(2, "Chinese"),
                                    Language(1, "English again"), Language(3, "French")}));
  }

  void ShowBelow(const wchar_t* button, const Variant& left_out) {
    // The list is placed before it is shown, so it is already at its button when it appears.
    user_.Click(Anchor(button));
    PlaceBelow(*list_.get(), Anchor(button));
    list_->Show(left_out);
    user_.WaitUntilShown(kPopup);
  }

  std::vector<Sent> Picks() { return host_->events.Take(); }
  static Sent Pick(const Variant& chosen) {
    return Sent(framework::Id(SimultaneousLanguageListView::Event::kChosen), chosen);
  }

  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kLanguageListModelId);
  ViewHolder<SimultaneousLanguageListView> list_ =
      MakePopup<SimultaneousLanguageListView>(kLanguageListModelId);
};

TEST_F(LanguageListTest, TheLeftOutLanguageIsMissingEverywhereAndIndexesCountTheRowsShown) {
  // Without identifier 1 the rows are Chinese at 0 and French at 1, so French is sent with index 1
  // although it stands last of four in the model.
  ShowBelow(L"ToLangBtn", Language(1, "English"));
  EXPECT_FALSE(user_.IsShown(test::Text(L"English")));
  EXPECT_FALSE(user_.IsShown(test::Text(L"English again")));
  user_.Click(test::Text(L"French"));
  user_.WaitUntilGone(kPopup);
  EXPECT_THAT(Picks(), ElementsAre(Pick(Chosen(1, 3, "French"))));

  // Still left out, until the next Show.
  list_->SelectFirstItem();
  EXPECT_THAT(Picks(), ElementsAre(Pick(Chosen(0, 2, "Chinese"))));
  EXPECT_FALSE(list_->IsShown());

  // None of these holds an identifier under its key, not even the bare number 1, so nothing is
  // left out and "English again" is back at index 2.
  for (const Variant& no_filter : {Variant(), Variant(int64_t{1}), Variant::Object()}) {
    ShowBelow(L"FromLangBtn", no_filter);
    user_.Click(test::Text(L"English again"));
    EXPECT_THAT(Picks(), ElementsAre(Pick(Chosen(2, 1, "English again"))));
  }
}

// The pop-up holds a few rows: a longer list says so while the pointer is elsewhere, and a list
// that fits draws no bar.
TEST_F(LanguageListTest, AListLongerThanItsPopupShowsItsBarAtRest) {
  const auto show = [this](int64_t count) {
    auto languages = Variant::Array();
    for (int64_t identifier = 1; identifier <= count; ++identifier) {
      languages.Append(Language(identifier, "Language " + std::to_string(identifier)));
    }
    model_->Publish(LanguageListProperty::kLanguageList, languages);
    ShowBelow(L"FromLangBtn", {});
    // The pointer has to be off the list before the capture, or the bar might not be drawn as it
    // is at rest.
    user_.MoveAway();
    return user_.Capture(
        user_.Find<IOVListView>("LangListView")->GetScrollBar(hv::Axis::kVertical));
  };
  EXPECT_FALSE(ShowsThumb(show(3)));
  EXPECT_TRUE(ShowsThumb(show(8)));
}

// A list that opens takes the keyboard: the arrow keys mark a row, Enter chooses it and Escape
// closes the list without a choice.
TEST_F(LanguageListTest, TheKeyboardChoosesALanguageInTheOpenList) {
  // The rows are Chinese and French. Two Downs reach French, Up goes back to Chinese and the last
  // Down returns to French, so Enter sends index 1.
  ShowBelow(L"FromLangBtn", Language(1, "English"));
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Press(VK_UP);
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone(kPopup);
  EXPECT_THAT(Picks(), ElementsAre(Pick(Chosen(1, 3, "French"))));

  ShowBelow(L"ToLangBtn", {});
  // A row is marked first, so the empty result means that Escape dropped a choice that Enter could
  // have made.
  user_.Press(VK_DOWN);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone(kPopup);
  EXPECT_THAT(Picks(), IsEmpty());
}

TEST_F(LanguageListTest, ClickingHidesTheListBeforeTheFormHears) {
  ShowBelow(L"FromLangBtn", {});
  // Indexes past the end and below zero are ignored: the list has four rows, 0 to 3.
  list_->SelectItem(99);
  list_->SelectItem(-1);
  EXPECT_THAT(Picks(), IsEmpty());
  // Empty until the event arrives, so the comparison with false also fails if the host never hears
  // of the click.
  std::optional<bool> shown_when_heard;
  host_->on_event = [&] { shown_when_heard = list_->IsShown(); };
  user_.Click(test::Text(L"Chinese"));
  EXPECT_EQ(shown_when_heard, false);
  EXPECT_THAT(Picks(), ElementsAre(Pick(Chosen(1, 2, "Chinese"))));
}

TEST_F(LanguageListTest, ALanguageListPushedWhileOpenIsShownAtOnce) {
  ShowBelow(L"FromLangBtn", {});
  model_->Publish(LanguageListProperty::kLanguageList,
                  Variant::Array({Language(5, "German"), Language(6, "Spanish")}));
  user_.Click(test::Text(L"Spanish"));
  EXPECT_THAT(Picks(), ElementsAre(Pick(Chosen(1, 6, "Spanish"))));
}

TEST_F(LanguageListTest, NoListShowsNoRowsAndPicksNothing) {
  // A string where an array belongs counts as no languages: neither the direct call nor a click
  // inside the pop-up picks anything.
  model_->Publish(LanguageListProperty::kLanguageList, Variant("English"));
  list_->SelectFirstItem();
  ShowBelow(L"FromLangBtn", {});
  user_.Click(kPopup);
  EXPECT_THAT(Picks(), IsEmpty());
}

class LanguageListGallery : public PopupHostTest {
 protected:
  test::DemoWorld world_;
};

TEST_F(LanguageListGallery, TheDemoLanguagesWithoutTheOtherSide) {
  const ViewHolder<SimultaneousLanguageListView> list =
      MakePopup<SimultaneousLanguageListView>(kLanguageListModelId);
  // The first language is fetched by a pick on the list before it is shown. The event's argument
  // then goes back to Show as it is, with its index still in it, and at(0) throws if no event
  // came.
  list->SelectFirstItem();
  const Variant english = host_->events.Take().at(0).argument;
  EXPECT_EQ(english.GetInt64(kIdentifier), 1);
  user_.Click(Anchor(L"ToLangBtn"));
  PlaceBelow(*list.get(), Anchor(L"ToLangBtn"));
  list->Show(english);
  user_.WaitUntilShown(kPopup);
  user_.Shoot("interpretation_language_list");
}

}  // namespace
