/*
 * Tests the menus that open from the toolbar: audio, interpretation, sharing, board clearing,
 * more, recording and the share picker. Rows are either served to a menu's model at the moment it
 * is created or sent as a command through the toolbar's model. The tests then click a row and
 * check where the choice arrives, in what order choice and closing are reported, and that the
 * menu's model is released. A newly opened menu may have a new model of its own, so checks on a
 * choice ask for the latest one.
 */
#include "basalt/diagnostics.h"
#include "contract/interpretation.h"
#include "contract/share_picker.h"
#include "toolbar/toolbar_test.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"
#include "ui/inmeeting/view/toolbar/toolbar_item_menu_view.h"

namespace {

namespace toolbar = contract::toolbar;
namespace toolbar_menu = contract::toolbar_menu;
namespace audio_menu = contract::audio_connect_menu;
namespace channels = contract::interpretation;
namespace item_menu = contract::toolbar_item_menu;
using framework::Variant;
using test::Sent;
using test::Text;
using testing::ElementsAre;

// Builds the fields that the typed rows share; tests add marks such as checked or enabled with
// Set.
Variant Row(const char* type, int id, const char* text) {
  return Variant::Object(
      {{toolbar_menu::kRowType, type}, {toolbar_menu::kId, id}, {toolbar_menu::kText, text}});
}

// Rows of the more menu have no type and keep their text under the toolbar's title key, so Row()
// doesn't fit them.
Variant MoreRow(int id, const char* title) {
  return Variant::Object({{toolbar_menu::kId, id}, {toolbar::kTitle, title}});
}

Variant Choice(int id) { return Variant::Object({{toolbar_menu::kSelectedId, id}}); }

class ToolbarMenusTest : public ToolbarTest {
 protected:
  // Has to be called before the click that opens the menu, since the rows are published when the
  // model is created. The callback runs after this function has returned, hence the capture by
  // value.
  void Serve(contract::ModelId model_id, framework::Id property, Variant rows) {
    runtime_.WhenCreated(model_id,
                         [=](test::RecordingViewModel& menu) { menu.Publish(property, rows); });
  }

  // Needs a model that was already created, as back() has no meaning on an empty list.
  test::RecordingRuntime::ModelPtr Latest(contract::ModelId model_id) {
    return runtime_.Models(model_id).back();
  }
  // Screen coordinates, so that frames in different windows can be compared.
  RECT RectOf(const test::Target& target) { return user_.Find(target)->GetScreenRect(); }
  bool IsEnabled(const wchar_t* row) { return user_.Find(Text(row))->IsEnabled(); }
  std::wstring ToolTipOf(const wchar_t* row) { return user_.Find(Text(row))->GetToolTip(); }
};

// Six rows are served and five items appear: the row of the unknown type "odd" is left out, while
// the split line counts as an item. From the bottom bar the menu must open upwards, from the top
// bar downwards.
TEST_F(ToolbarMenusTest, TheAudioMenuOpensAwayFromEachBarAndGoesWithTheChoice) {
  Serve(audio_menu::kModelId, audio_menu::Property::kRows,
        Variant::Array(
            {Row("title", 0, "Microphone").Set(toolbar_menu::kTitleType, 1), Row("odd", 3, "Odd"),
             Row("content", 7, "Headset").Set(toolbar_menu::kChecked, true), Row("split", 0, ""),
             Row("button", 1, "Test").Set(audio_menu::kEnabled, false),
             Row("button", 5, "Options").Set(audio_menu::kEnabled, false)}));
  user_.Click("audioMoreBtn");
  EXPECT_EQ(user_.Find<IHVMenu>("audioConnectMenu")->GetItemCount(), 5);
  EXPECT_LT(RectOf(Text(L"Options")).bottom, RectOf("audioMoreBtn").top);
  EXPECT_TRUE(user_.Find<IHVMenuItem>(Text(L"Headset"))->IsChecked());
  // Both buttons were served as not enabled. Only the one with id 1 follows that; the one with id
  // 5 can still be used.
  EXPECT_FALSE(IsEnabled(L"Test"));
  EXPECT_TRUE(IsEnabled(L"Options"));

  user_.Click(Text(L"Headset"));
  // Kept before the top bar's menu is opened, after which Latest() could return another model.
  const auto first = Latest(audio_menu::kModelId);
  EXPECT_THAT(first->actions.Take(), ElementsAre(Sent(audio_menu::Action::kChoose, Choice(7))));
  EXPECT_TRUE(first->released());

  StartSharing();
  user_.Click("audioMoreBtnTop");
  EXPECT_GT(RectOf(Text(L"Microphone")).top, RectOf("audioMoreBtnTop").bottom);
}

TEST_F(ToolbarMenusTest, TheInterpretationMenuLeavesOutAnOddRowAndSendsTheChannel) {
  Publish(Property::kInterpretationShown, true);
  // The button and its menu have separate models: this one gives the icon its title and state, the
  // one served below holds the channels.
  runtime_.Model(channels::kIconModelId)
      ->Publish(
          channels::IconProperty::kIcon,
          Variant::Object({{channels::kTitle, "Interpretation"}, {channels::kEnabled, true}}));
  Serve(channels::kMenuModelId, channels::MenuProperty::kRows,
        Variant::Array({Row("title", 0, "Listen to"), Row("odd", 3, "Odd"),
                        Row("check", 2, "English").Set(channels::kChecked, true),
                        Row("check", 5, "Chinese")}));
  user_.Click("simButton");
  // Three of the four rows remain, without the one of unknown type. The menu's frame has the same
  // name as that of the audio menu.
  EXPECT_EQ(user_.Find<IHVMenu>("audioConnectMenu")->GetItemCount(), 3);
  EXPECT_TRUE(user_.Find<IHVMenuItem>(Text(L"English"))->IsChecked());
  EXPECT_FALSE(user_.Find<IHVMenuItem>(Text(L"Chinese"))->IsChecked());

  user_.Click(Text(L"Chinese"));
  // The channel is sent under the interpretation contract's own id key, so Choice() is not used
  // here.
  EXPECT_EQ(Latest(channels::kMenuModelId)->actions.Last(channels::MenuAction::kChoose),
            Variant::Object({{channels::kId, 5}}));
}

TEST_F(ToolbarMenusTest, TheShareMenuDisablesOnlyItsConditionalRowAndClosesOnNewRows) {
  Serve(item_menu::kShareModelId, item_menu::Property::kShareRows,
        Variant::Array({Row("title", 0, "Sharing").Set(toolbar_menu::kTitleType, 1),
                        Row("content", 2, "Two")
                            .Set(item_menu::kEnabled, false)
                            .Set(item_menu::kDisabledTip, "Why"),
                        Row("content", 3, "Three").Set(item_menu::kEnabled, false)}));
  // Rows 2 and 3 are both served as not enabled, but only row 2 is disabled and shows its tip. Row
  // 3 can be clicked and sends its id.
  user_.Click("shareMoreBtn");
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kShareMenuOpening)));
  EXPECT_FALSE(IsEnabled(L"Two"));
  EXPECT_EQ(ToolTipOf(L"Two"), L"Why");
  user_.Click(Text(L"Three"));
  EXPECT_EQ(Latest(item_menu::kShareModelId)->actions.Last(item_menu::Action::kChoose), Choice(3));

  user_.Click("shareMoreBtn");
  const auto second = Latest(item_menu::kShareModelId);
  // New rows for an open menu don't refresh it: it closes and lets go of its model.
  second->Publish(item_menu::Property::kShareRows, Variant::Array());
  user_.WaitUntilGone("toolbarItemMenu");
  EXPECT_TRUE(second->released());
}

TEST_F(ToolbarMenusTest, TheWhiteboardsMenuReportsToItsOwner) {
  // Stands in for the view that owns the menu and records the toolbar events that reach it.
  class Owner : public AppView {
   public:
    std::vector<Sent> events;

   private:
    hv::Ref<IHVFrame> BuildFrame(IHVFrame*, const Variant&) override { return nullptr; }
    bool OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument, Variant*) override {
      const auto to_owner = event.As<ToolbarEvent>();
      if (to_owner) events.emplace_back(*to_owner, argument);
      // Only toolbar events are reported as handled; other view events are declined.
      return to_owner.has_value();
    }
  };
  // Renamed before the menu is made, so that the window has a frame called clearButton by then.
  user_.Find("chatButton")->SetName(L"clearButton");
  const auto owner = std::make_shared<Owner>();
  const auto menu = MakeChildOf<ToolbarItemMenuView>(
      *owner, nullptr, window_,
      ToolbarItemMenuView::ParamsOf(item_menu::Kind::kBoardClear,
                                    contract::toolbar::MenuType::kBottom),
      item_menu::Kind::kBoardClear);
  menu->NotifyParent();  // Nothing, without rows.
  menu->CreateItemFrame(Variant::Array({Row("content", 4, "Clear all")}));
  menu->NotifyParent();
  user_.Click(Text(L"Clear all"));
  using contract::toolbar::MenuType;
  // The first NotifyParent() adds no event, so the menu is reported as opened once. The choice
  // comes before both closings, and the closing of the board's own menu before the general one.
  EXPECT_THAT(owner->events, ElementsAre(Sent(ToolbarEvent::kItemMenuOpened, MenuType::kBottom),
                                         Sent(ToolbarEvent::kBoardClearChosen, Choice(4)),
                                         Sent(ToolbarEvent::kBoardClearClosed, MenuType::kBottom),
                                         Sent(ToolbarEvent::kItemMenuClosed, MenuType::kBottom)));
}

TEST_F(ToolbarMenusTest, TheMoreMenuReportsTheRowAndClosesOnce) {
  Publish(Property::kEnabledButtons,
          Variant::Object({{toolbar::EnabledKey(toolbar::feature::kEmoji), false},
                           {toolbar::DisabledTipsKey(toolbar::feature::kEmoji), "No emoji"}}));
  const Variant rows = Variant::Array(
      {MoreRow(2, "Files"), MoreRow(6, "Emoji"), MoreRow(40, "Polls").Set(toolbar::kIsNew, true)});
  toolbar()->SendCommand(Property::kMoreMenu, rows);
  // The same rows sent again while the menu is open must not lead to a second closing report,
  // which the exact list at the end would reveal.
  toolbar()->SendCommand(Property::kMoreMenu, rows);
  // None of these rows depends on the condition, so the menu stays open and the document text can
  // still change its "Files" row.
  toolbar()->SendCommand(Property::kConditionChanged);
  Publish(Property::kDocumentsText, "Files (2)");
  EXPECT_EQ(user_.TextOf("showMoreMenu/Files (2)"), L"Files (2)");
  EXPECT_FALSE(IsEnabled(L"Emoji"));
  EXPECT_EQ(ToolTipOf(L"Emoji"), L"No emoji");
  // The mark for a new row has to lie within the row, to the right of its left edge.
  EXPECT_GT(RectOf("Polls/newImage").left, RectOf("Polls").left);
  EXPECT_LE(RectOf("Polls/newImage").right, RectOf("Polls").right);

  user_.Click("Polls");
  EXPECT_THAT(TakeActions(),
              ElementsAre(Sent(Action::kMoreRowChosen, Choice(40)), Sent(Action::kMoreMenuClosed)));
}

TEST_F(ToolbarMenusTest, AChangedConditionClosesAMoreMenuThatHasItsRow) {
  // Row 13 is the one that depends on the condition, in contrast to the rows of the test above.
  toolbar()->SendCommand(
      Property::kMoreMenu,
      Variant::Array({MoreRow(13, "Rooms").Set(toolbar::kHoverContent, "Not yet")}));
  EXPECT_EQ(ToolTipOf(L"Rooms"), L"Not yet");
  toolbar()->SendCommand(Property::kConditionChanged);
  // By now the menu is closing or gone, so the second command must not report the closing again.
  toolbar()->SendCommand(Property::kConditionChanged);
  user_.WaitUntilGone("showMoreMenu");
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kMoreMenuClosed)));
}

TEST_F(ToolbarMenusTest, TheRecordSubmenuAnswersToItsOwnModel) {
  Serve(item_menu::kRecordModelId, item_menu::Property::kRecordRows,
        Variant::Array({Row("content_record", 1, "To the cloud")}));
  toolbar()->SendCommand(Property::kMoreMenu, Variant::Array({MoreRow(7, "Recording")}));
  user_.Click("Recording");
  user_.Click(Text(L"To the cloud"));
  const auto record = Latest(item_menu::kRecordModelId);
  // The option tells the record model that its menu is embedded in the more menu. The chosen
  // record row goes to this model, while the toolbar hears only of row 7 and the closing.
  EXPECT_THAT(record->options, ElementsAre(item_menu::kEmbeddedOption));
  EXPECT_EQ(record->actions.Last(item_menu::Action::kChoose), Choice(1));
  EXPECT_THAT(TakeActions(),
              ElementsAre(Sent(Action::kMoreRowChosen, Choice(7)), Sent(Action::kMoreMenuClosed)));
}

// A picker that the user closed is let go before the next one is built: the new window and its
// list stand where the old ones stood.
TEST_F(ToolbarMenusTest, AClosedPickerIsLetGoBeforeTheNextIsBuilt) {
  const Variant open = Variant::Object({{toolbar::kEnabled, true}});
  Publish(Property::kSharePicker, open);
  user_.Click("screenShareMenuWnd/closebutton");
  user_.WaitUntilGone("screenShareMenuWnd");
  // The closed picker's views are still in this count. If a picker has two views on top of B
  // others, this is B + 2; it is B + 2 again when the next one replaces them, but B + 4 if the old
  // ones were kept.
  const int views_while_closed = basalt::LiveObject::Count("view");
  int views_as_the_next_is_built = 0;
  runtime_.WhenCreated(contract::share_picker::kModelId, [&](test::RecordingViewModel& list) {
    // Counted when the new list attaches to its model, because a count taken after the picker is
    // shown could miss that both had been alive for a while.
    list.WhenAttached([&] { views_as_the_next_is_built = basalt::LiveObject::Count("view"); });
  });
  Publish(Property::kSharePicker, open);
  user_.WaitUntilShown("screenShareMenuWnd");
  EXPECT_EQ(views_as_the_next_is_built, views_while_closed);
}

}  // namespace
