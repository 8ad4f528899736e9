/*
 * Drives a search edit together with its result lists, a popup and an embedded one, by keys, wheel
 * and clicks. Typing raises kTextChanged, whose handler refills the popup and shows it; confirming
 * a row raises kResultConfirmed with the row's text and index. Both handlers append to heard_, so
 * a test can compare the whole sequence. The lists make up their rows from a count, and the edit
 * steers whichever list it was given.
 */
#include <gmock/gmock.h>

#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "uikit/control/ov_search_edit.h"
#include "uikit/element/custom_window.h"
#include "uikit/element/element_helpers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The popup does not activate, so the caret stays in the edit. Its height of 136 less the padding
// leaves 128, room for four rows of 32.
constexpr std::string_view kSkin = R"(
    <skin>
      <row name="Row" padding="12 0" radius="4"><text name="text"/></row>
      <popup name="Popup" size="240 136" padding="4" shadow="16" radius="8" activate="false"/>
      <frame name="Embedded" size="240 120"/>
    </skin>)";

class Row : public THVCustomControl<IOVSearchListItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData*) override {
    return LoadSkin(L"platformxtml:SearchTest.xml|Row", parent);
  }
};

// Lists "+1", "+2" and so on, as many as its data's "count" says.
template <typename Base>
class CodeList : public TOVCustomSearchList<Base> {
 public:
  // The reset index is the selection that a reset gives: 0 picks the first row, uikit::kNoItem
  // none.
  CodeList(std::wstring skin, int reset_index) : skin_(std::move(skin)) {
    this->SetResetIndex(reset_index);
  }

  // The skins hold no table, so one is created here, set to fill the list, and handed to the base
  // class.
  HRESULT Create(IHVElement* parent, IZRData*) override {
    this->LoadSkin(L"platformxtml:SearchTest.xml|" + skin_, parent);
    const auto table = CreateElement<COVTableView>(this);
    table->SetFillParent();
    table->SetItemSize(uikit::TableCells::kFullWidth, 32, 0, 0);
    this->SetTableView(table);
    return S_OK;
  }

  // With reset the selection returns to the reset index. Without it the old index stays, even if
  // it now lies past the last row.
  void Fill(int count, bool reset = true) {
    const auto data = Util::Data::CreateZRData();
    data->SetInt(L"count", count);
    this->SetListData(reset, data);
  }

 private:
  static std::wstring Code(int index) { return L"+" + std::to_wstring(index + 1); }

  int TableViewGetItemCount() override {
    // There is no data before the first Fill, and the list then counts as empty.
    return this->list_data() ? this->list_data()->GetInt(L"count") : 0;
  }
  ATL::CComPtr<IHVFrame> TableViewCreateItem(int, IHVFrame* parent) override {
    return CreateElement<Row>(parent);
  }
  void TableViewUpdateItem(int index, bool selected, IHVFrame* row) override {
    FindChildStatic(row, L"text")->SetText(Code(index));
    // The name lets a test find the selected row as "selected/text". Name and background are also
    // cleared for other rows, or a row that lost the selection would keep its marks.
    row->SetName(selected ? L"selected" : L"");
    row->SetBackground(selected ? hv::MakeColorDrawing(0xFFEDEFF2) : nullptr);
  }
  std::optional<std::wstring> TableViewSelectItem(int index) override {
    // An index outside the rows gives no text: that covers both having no selection and one left
    // over from a longer list.
    return index >= 0 && index < TableViewGetItemCount() ? std::optional(Code(index))
                                                         : std::nullopt;
  }
  void ShowListWindow(bool show) override { this->SetHidden(!show); }

  const std::wstring skin_;
};

using PopupList = CodeList<THVCustomPopupWin<IOVSearchList>>;
using EmbeddedList = CodeList<THVCustomControl<IOVSearchListControl>>;

class SearchTest : public testing::Test {
 protected:
  SearchTest() {
    // The popup is created from this skin, so the source has to be added first.
    hv::AddSkinSource(L"platformxtml:SearchTest.xml", std::string(kSkin));
    popup_ = CreateElement<PopupList>(window_.get(), L"Popup", 0);
    popup_->SetPosition(hv::dpi::Unscale(hv::OriginOf(edit_->GetScreenRect())) + POINT{-16, 20});
    edit_->SetSearchList(popup_);
    // Stands in for a real search: every typed text gives the same 30 rows, with the selection
    // back on the first.
    events_.AddEventHandler(edit_, uikit::search_event::kTextChanged, [this] {
      heard_.push_back(L"typed " + edit_->GetText());
      popup_->Fill(30);
      popup_->ShowList(true);
    });
    events_.AddEventHandler(edit_, uikit::search_event::kResultConfirmed, [this](IZRData* data) {
      heard_.push_back(data->GetString(L"selectedText") + L" at " +
                       std::to_wstring(data->GetInt(L"selectedIndex")));
      // The data also carries an answer back: with setSearchText false the edit keeps what was
      // typed instead of taking the chosen text.
      if (keep_typed_text_) data->SetBool(L"setSearchText", false);
    });
  }

  test::TestWindow window_{test::TextsInRunLanguage(R"(
      <window size="400 280" padding="24">
        <column name="page" size="fill" gap="8">
          <row gap="8">
            <search-edit name="search" width="240" placeholder="Country or region"/>
            <button name="other" style="secondary-button" text="{{Call|呼叫}}"/>
          </row>
        </column>
      </window>)")};
  test::Driver user_;
  const hv::Ref<IOVSearchEdit> edit_ = window_.Find<IOVSearchEdit>(L"search");
  ATL::CComPtr<PopupList> popup_;
  CHVEventListenerHelper<SearchTest> events_{this};
  std::vector<std::wstring> heard_;
  bool keep_typed_text_ = false;
};

TEST_F(SearchTest, KeysWorkThePopupWhileTheCaretStays) {
  user_.Fill("search", L"c");
  // The first row is already selected, and Up does not wrap round to the last.
  user_.Press(VK_UP);
  user_.WaitForText("selected/text", L"+1");
  // Six steps down from index 0 reach index 6, whose code is "+7".
  for (int i = 0; i < 6; ++i) user_.Press(VK_DOWN);
  user_.WaitForText("selected/text", L"+7");
  user_.Press(VK_RETURN);
  EXPECT_EQ(edit_->GetText(), L"+7");

  keep_typed_text_ = true;
  // The x makes the text "+7x" and refills the list, which resets the selection to index 0; the
  // line break then confirms "+1", but the edit keeps its text.
  user_.Type(L"x\n");
  EXPECT_EQ(edit_->GetText(), L"+7x");
  // There is no "typed +7": the text that a confirmation puts into the edit is not reported as
  // typing.
  EXPECT_THAT(heard_, ElementsAre(L"typed c", L"+7 at 6", L"typed +7x", L"+1 at 0"));
}

TEST_F(SearchTest, WheelOverTheEditOrThePopupScrollsTheResults) {
  user_.Fill("search", L"c");
  user_.Wheel("search", -1);
  const int once = popup_->GetTableView()->GetScrollPos().y;
  EXPECT_GT(once, 0);
  user_.Wheel(popup_->GetTableView(), -1);
  // One notch over the popup scrolls as far as one over the edit.
  EXPECT_EQ(popup_->GetTableView()->GetScrollPos().y, 2 * once);
}

TEST_F(SearchTest, PopupHidesOnAClickElsewhereAndWhenTheWindowMoves) {
  user_.Fill("search", L"c");
  user_.Click("search");
  const RECT page = window_.Find(L"page")->GetScreenRect();
  // A bare corner of the page, clear of the popup. Neither this click nor the one in the edit
  // hides the results; the one on the button does.
  user_.ClickAt({page.right - 4, page.bottom - 4});
  EXPECT_TRUE(popup_->IsVisible());
  user_.Click("other");
  EXPECT_FALSE(popup_->IsVisible());

  popup_->ShowList(true);
  window_->SetPosition(window_->GetPosition() + POINT{10, 0});
  // Waited for, as the popup need not hide before SetPosition returns.
  user_.WaitUntil([this] { return !popup_->IsVisible(); });
}

TEST_F(SearchTest, EmbeddedListReplacesThePopupAndStartsWithoutASelection) {
  // Made with kNoItem, so that filling it selects nothing.
  const auto list = CreateElement<EmbeddedList>(window_.Find(L"page"), L"Embedded", uikit::kNoItem);
  list->Fill(3);
  popup_->Fill(3);
  edit_->SetSearchListControl(list);
  edit_->SetSearchList(nullptr);
  // The popup still confirms its own first row, but the edit has let go of it and so nothing
  // reaches heard_.
  EXPECT_EQ(popup_->ConfirmSelection(), S_OK);
  user_.Click("search");
  // Nothing is selected in the embedded list yet, so Return reports nothing.
  user_.Press(VK_RETURN);
  EXPECT_THAT(heard_, IsEmpty());

  // From no selection, three steps reach index 2, the last of three rows, and the fourth stays
  // there.
  for (int i = 0; i < 4; ++i) user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  EXPECT_THAT(heard_, ElementsAre(L"+3 at 2"));

  list->Fill(2, /*reset=*/false);
  EXPECT_EQ(list->GetSelectedIndex(), 2);
  // Index 2 was kept but only two rows are left, so TableViewSelectItem finds no text and there is
  // nothing to confirm.
  EXPECT_EQ(list->ConfirmSelection(), E_FAIL);
  list->Fill(2);
  // The reset took the selection away, so there is no row to bring into view.
  EXPECT_EQ(list->EnsureSelectedVisible(), E_FAIL);
}

TEST_F(SearchTest, ReportsChangesOfItsRectangleButNotTheFirst) {
  int reports = 0;
  events_.AddEventHandler(edit_, uikit::search_event::kRectChanged, [&reports] { ++reports; });
  user_.Click("search");
  // The rectangle from the first layout is not a change and goes unreported.
  EXPECT_EQ(reports, 0);
  edit_->SetWidth(200);
  // Narrowing from 240 to 200 is the first real change; its report may come later, with the next
  // layout.
  user_.WaitUntil([&reports] { return reports == 1; });
}

TEST_F(SearchTest, CreationFailsWithThatOfTheInnerEdit) {
  const auto edit = ATL::MakeObject<COVSearchEdit>();
  // Run before Create on purpose, to make the creation of the inner edit fail; the outer Create
  // must pass that failure on.
  edit->FinalDestroy();
  EXPECT_EQ(edit->Create(window_.get(), nullptr), E_FAIL);
}

using SearchGallery = SearchTest;

TEST_F(SearchGallery, Popup) {
  // Typing runs the kTextChanged handler, so the picture has the popup open with its first row
  // selected.
  user_.Fill("search", L"+");
  user_.Shoot("search-edit");
}

}  // namespace
