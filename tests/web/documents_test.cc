/*
 * Drives the document list and its document windows from outside, with a recording runtime,
 * browser and page registry in place of the real ones. The fixture opens the list, publishes its
 * model's properties and sends page callbacks; the tests then compare what reached the plug-in,
 * the browser, the schedule page and the screen. A document is opened by a callback from the
 * list's page, so OpenList comes before OpenDocument. The recorders are shared by the steps of a
 * test, and taking their content empties them, which is why many steps first throw away what
 * earlier ones left.
 */
#include "contract/documents.h"

#include "contract/schedule.h"
#include "support/shell/recording_shell.h"
#include "ui/document/document_controller.h"
#include "web_test.h"

namespace {

using namespace contract::browser;
namespace docs = contract::documents;
namespace scheme = contract::page;
using docs::ModuleAction;
using test::RecordingPages;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kListUrl[] = "https://docs/list";

class Documents : public test::WebTest {
 protected:
  // The controller is a singleton and outlives the fixture, so views left open would be found by
  // the next test. This runs before the base class's members are destroyed, while the recording
  // runtime is still there for the closing views.
  ~Documents() override { controller_.CloseAllViews(); }

  // With `ready` false the list stays in the state before its documents have arrived, and the test
  // publishes kReady itself.
  void OpenList(bool ready = true) {
    controller_.OpenList(nullptr, Variant::Object({{docs::kListUrl, kListUrl}}));
    // Both models are kept now, because the same lookups answer with the newest window's models
    // once a document is open.
    list_model_ = runtime_.Model(docs::kModelId);
    list_page_ = browser_model();
    if (ready) list_model_->Publish(docs::Property::kReady, true);
  }

  // Through the list's page, or the newest window's.
  void CallBack(Callback callback, Variant param, bool from_list = true) {
    (from_list ? list_page_ : browser_model())
        ->SendCommand(Property::kCallback,
                      Variant::Object({{kCallbackAction, callback}, {kParam, std::move(param)}}));
  }

  // A new window is given its documents.
  std::shared_ptr<DocumentView> OpenDocument(const std::string& id, bool editable = true) {
    // Asked before the callback, which creates the view; afterwards a new window could not be told
    // from one that was already open.
    const bool is_new = !controller_.FindView(id);
    CallBack(Callback::kOpenDocument,
             Variant::Object({{docs::kDocumentUrl, "https://docs/" + id},
                              {docs::kDocumentName, "Doc " + id},
                              {docs::kDocumentId, id},
                              {docs::kEditable, editable},
                              {docs::kStopNavigateUrls, Variant::Array({"https://stop/"})}}));
    const auto view = controller_.FindView(id);
    // Only a new window owns the newest model. For a window that was already open the lookup could
    // answer with another document's model, and kReady would go to the wrong window.
    if (view && is_new) runtime_.Model(docs::kModelId)->Publish(docs::Property::kReady, true);
    return view;
  }

  // What the plug-in got from a page's window, as {action, param} objects.
  static std::vector<Variant> PluginActions(const test::RecordingRuntime::ModelPtr& page) {
    // Reading the actions also removes them, so a second call reports just what was sent in
    // between. Actions for other modules or of other kinds are dropped with them.
    std::vector<Variant> found;
    for (const test::Sent& sent : page->actions.Take()) {
      if (sent.id != static_cast<int>(Action::kModuleAction)) continue;
      if (sent.argument.GetStr(kModule) != docs::kModule) continue;
      found.push_back(
          Variant::Object({{kAction, sent.argument[kAction]}, {kParam, sent.argument[kParam]}}));
    }
    return found;
  }

  static Variant Plugin(ModuleAction action, Variant param = {}) {
    return Variant::Object({{kAction, action}, {kParam, std::move(param)}});
  }

  // Gives device pixels, which the cascade tests compare with fixed distances. The helper has to
  // be a named local: it then lasts until the rectangle has been read.
  static RECT ScreenRect(const std::shared_ptr<DocumentView>& view) {
    const CDPIScaleIgnoreHelper device_pixels;
    return view->root_frame()->GetScreenRect();
  }

  DocumentController& controller_ = DocumentController::GetInstance();
  test::RecordingRuntime::ModelPtr list_model_;
  test::RecordingRuntime::ModelPtr list_page_;
};

TEST_F(Documents, TheListWaitsForItsDocumentsAndOpensOnce) {
  OpenList(/*ready=*/false);
  // The order counts here: the model is asked to prepare before its state is queried.
  EXPECT_THAT(list_model_->actions.Take(), ElementsAre(test::Sent(docs::Action::kPrepare),
                                                       test::Sent(docs::Action::kQueryState)));
  EXPECT_EQ(list_page_->actions.Last(Action::kLoadTag)[kLoadTag], "docs");
  // The plug-in is told the window as a 64-bit number, so the handle is needed for the expected
  // value.
  const HWND window = controller_.FindView(docs::kListWindow)->root_frame()->GetHwnd();
  EXPECT_THAT(
      PluginActions(list_page_),
      ElementsAre(Plugin(ModuleAction::kWindow,
                         Variant::Object({{docs::kAddWindow, uint64_t(uintptr_t(window))}})),
                  Plugin(ModuleAction::kParams,
                         Variant::Object({{docs::kListUrl, kListUrl}, {docs::kWindowType, 0u}}))));

  // Not ready brings up the download window alone; the list's own window stays hidden and its
  // browser gets no call until kReady turns true.
  list_model_->Publish(docs::Property::kReady, false);
  user_.WaitUntilShown("documentLoadingWnd");
  EXPECT_FALSE(user_.IsShown("documentWnd"));
  EXPECT_THAT(TakeCalls(), IsEmpty());

  list_model_->Publish(docs::Property::kReady, true);
  user_.WaitUntilGone("documentLoadingWnd");
  user_.WaitUntilShown("documentWnd");
  EXPECT_FALSE(user_.IsShown("selectEditableBtn"));
  EXPECT_THAT(TakeCalls(), Contains("navigate " + std::string(kListUrl)));

  // A second opening with another address keeps the first window, model and page. The plug-in gets
  // one further action, but the browser does not navigate.
  controller_.OpenList(nullptr, Variant::Object({{docs::kListUrl, "https://other/"}}));
  EXPECT_EQ(runtime_.Models(docs::kModelId).size(), 1u);
  EXPECT_THAT(TakeCalls(), Not(Contains(HasSubstr("navigate"))));
  EXPECT_EQ(PluginActions(list_page_).size(), 1u);
}

TEST_F(Documents, DocumentWindowsCascadeAndAreRaisedAgainWhereTheyAre) {
  OpenList();
  const RECT list = ScreenRect(controller_.FindView(docs::kListWindow));
  // Six windows are one more than the cascade has steps. The fifth stands 150 pixels to the right
  // of the list, the sixth 30 again. All are measured from the list, not from the window before.
  for (int n = 1; n <= 6; ++n) {
    const auto view = OpenDocument("d" + std::to_string(n));
    ASSERT_TRUE(view);
    const RECT placed = ScreenRect(view);
    const int step = n == 6 ? 1 : n;
    EXPECT_EQ(placed.left - list.left, 30 * step) << n;
    // A list near the top edge leaves no room to go up: with its top at 70, the third window would
    // be at -20 and is put at 0.
    EXPECT_EQ(placed.top, std::max(0L, list.top - 30 * step)) << n;
    EXPECT_EQ(placed.right - placed.left, 960) << n;
  }
  EXPECT_EQ(controller_.FindView("d2")->window()->GetTitle(), L"Doc d2");

  const auto second = controller_.FindView("d2");
  const RECT before = ScreenRect(second);
  // Clears the calls of the six openings, so that a navigation found below could come only from
  // opening d2 again.
  TakeCalls();
  list_page_->actions.Take();
  // Opening it again keeps its place and its page, yet the new `editable` value is taken over and
  // disables the editor button.
  OpenDocument("d2", /*editable=*/false);
  EXPECT_EQ(ScreenRect(second).left, before.left);
  EXPECT_THAT(TakeCalls(), Not(Contains(HasSubstr("navigate"))));
  EXPECT_FALSE(FindChildButton(second->root_frame(), L"selectEditableBtn")->IsEnabled());
}

// The caption prefix goes before a document's title, which its own callback sets; the page's
// plain title leaves it out.
TEST_F(Documents, OnlyTheDocumentsTitleTakesTheCaptionPrefix) {
  OpenList();
  const auto view = OpenDocument("d1");
  ASSERT_TRUE(view);
  // The prefix alone is published first; it shows up when the document's title arrives through
  // kDocumentTitle.
  runtime_.Model(docs::kModelId)->Publish(docs::Property::kCaptionPrefix, "Weekly · ");
  CallBack(Callback::kDocumentTitle, "Plan", /*from_list=*/false);
  EXPECT_EQ(view->window()->GetTitle(), L"Weekly · Plan");
  CallBack(Callback::kTitle, "Loaded page", /*from_list=*/false);
  EXPECT_EQ(view->window()->GetTitle(), L"Loaded page");
  EXPECT_EQ(FindChildStatic(view->root_frame(), L"titleText")->GetText(), L"Loaded page");
}

// The editor's button follows the document's title, 20 pixels after it; a long title gives way, so
// that the button stays whole before the window's own buttons.
TEST_F(Documents, TheEditorButtonFollowsTheTitle) {
  OpenList();
  const auto view = OpenDocument("d1");
  ASSERT_TRUE(view);
  // The short title leaves room to spare, while the 80 wide letters are meant to reach the
  // window's own buttons, where the title has to shrink.
  for (const std::string& title : {std::string("Plan"), std::string(80, 'W') + " quarterly plan"}) {
    SCOPED_TRACE(title);
    CallBack(Callback::kDocumentTitle, title, /*from_list=*/false);
    // The positions are read straight from the frames, so the layout must be brought up to date
    // after the title has changed.
    view->root_frame()->UpdateLayout();
    const auto text = FindChildStatic(view->root_frame(), L"titleText");
    const RECT title_place = text->GetScreenRect();
    const RECT button = FindChildButton(view->root_frame(), L"selectEditableBtn")->GetScreenRect();
    const RECT system = FindChildFrame(view->root_frame(), L"sysButton")->GetScreenRect();
    EXPECT_EQ(button.left, title_place.right + 20);
    EXPECT_LE(button.right, system.left);
    // The title takes no more than its text.
    EXPECT_LE(title_place.right - title_place.left, text->GetTextSize().cx);
  }
}

TEST_F(Documents, OnlyTheListRunsThePageFunctions) {
  OpenList();
  TakeCalls();
  // Text is quoted and escaped on its way into the script, while the role type goes in as a bare
  // number. The line break must become a backslash and an n, or it would end the script's literal.
  CallBack(Callback::kTransparentMessage, Variant::Object({{docs::kContent, "it's\nhere"}}));
  CallBack(Callback::kRoleType, Variant::Object({{docs::kRoleType, 2}}));
  CallBack(Callback::kUpdateToken, "secret-token");
  EXPECT_THAT(TakeCalls(),
              ElementsAre(R"(run OnReceiveTransparentMsg('it\'s\nhere'))",
                          "run OnRoleTypeChange(2)", "run UpdateToken('secret-token')"));
  // The token passes through the callback and the script call, and neither may write it to the
  // log.
  EXPECT_THAT(runtime_.TakeLog(), Not(Contains(HasSubstr("secret"))));

  OpenDocument("d1");
  TakeCalls();
  for (const Callback callback :
       {Callback::kTransparentMessage, Callback::kRoleType, Callback::kUpdateToken}) {
    // The same three callbacks, now from the document's page, must not run anything in a browser.
    CallBack(callback, Variant::Object({{docs::kContent, "x"}}), /*from_list=*/false);
  }
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Documents, OnlyAWebAddressIsOpenedAndItIsOpenedItself) {
  // Declared before the first link is followed, because it has to be in place to record what is
  // opened.
  test::RecordingShell shell;
  OpenList();
  for (const char* text : {"file:///C:/Windows/notepad.exe", "C:\\x.exe", "explorer.exe"}) {
    CallBack(Callback::kOpenLink, text);
  }
  // The quote, comma and space stay within the target and the parameters stay empty; splitting at
  // any of them would turn part of the address into arguments.
  CallBack(Callback::kOpenLink, "https://a.example/x y\",/e");
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].target, L"https://a.example/x y\",/e");
  EXPECT_EQ(shell.opened[0].parameters, L"");
}

TEST_F(Documents, EachEditorItemSendsItsOwnChoiceAndTheMarkFollowsTheEditor) {
  OpenList();
  const auto document = OpenDocument("d1");
  const auto page = browser_model();
  // Opens the editor menu from the document's page. Two items share one title and differ just in
  // their action, so a choice looked up by title would send the wrong one for one of them.
  const auto show_menu = [&] {
    CallBack(Callback::kEditorMenu,
             Variant::Object(
                 {{docs::kItems,
                   Variant::Array({
                       Variant::Object({{docs::kTitle, "Same"}, {docs::kAction, 1}}),
                       Variant::Object({{docs::kTitle, "Same"}, {docs::kAction, 2}}),
                       Variant::Object(
                           {{docs::kTitle, "Browser"}, {docs::kChecked, true}, {docs::kAction, 3}}),
                   })}}),
             /*from_list=*/false);
    return user_.Find<IHVMenu>(user_.WaitUntilShown("selectEditorMenu"));
  };

  // Drops what opening the window sent, so that the click's action stands alone.
  page->actions.Take();
  user_.Click("documentWnd/selectEditableBtn");
  EXPECT_THAT(PluginActions(page), ElementsAre(Plugin(ModuleAction::kSelectEditor)));
  // Item 0 carries action 1 and item 1 carries action 2, hence `chosen + 1`. The menu is shown
  // afresh for each click.
  for (const int chosen : {0, 1}) {
    const hv::Ref<IHVMenu> menu = show_menu();
    user_.Click(menu->GetItemAt(chosen));
    EXPECT_THAT(PluginActions(page),
                ElementsAre(Plugin(ModuleAction::kChooseEditor,
                                   Variant::Object({{docs::kAction, chosen + 1}}))));
  }

  const hv::Ref<IHVMenu> menu = show_menu();
  // The menu is open while the editor changes. The mark leaves the item that came checked and goes
  // to both items titled "Same", since the editor is reported by its title alone.
  CallBack(Callback::kCurrentEditor, Variant::Object({{docs::kCurrentEditor, "Same"}}), false);
  std::vector<bool> checks;
  for (int i = 0; i < menu->GetItemCount(); ++i) checks.push_back(menu->GetItemAt(i)->IsChecked());
  EXPECT_THAT(checks, ElementsAre(true, true, false));
  EXPECT_EQ(user_.TextOf("documentWnd/selectEditableBtn"), L"Same");
  // Closes the menu, which would otherwise still be open when the fixture takes its windows down.
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("selectEditorMenu");
}

TEST_F(Documents, TheScheduleFormHearsOfTheListAndOfItsEnd) {
  OpenList();
  pages_.Take();
  const Variant list = Variant::Array({"a", "b"});
  // The list's parameter must reach the schedule page unchanged, as the same array.
  CallBack(Callback::kUpdateDocumentList, list);
  EXPECT_EQ(pages_.LastParams(scheme::kSchedule), list);
  CallBack(Callback::kUpdatePermission, true);
  // Asks for the do_modal command when this view closes. Without it, the third command expected
  // below would have no cause shown in this test.
  controller_.FindView(docs::kListWindow)->SetEndScheduleModalOnClose();
  CallBack(Callback::kDocumentsClosed, {});
  user_.WaitUntilGone("documentWnd");
  EXPECT_THAT(pages_.Take(),
              ElementsAre(RecordingPages::Command(scheme::kSchedule, "update_doc_list"),
                          RecordingPages::Command(scheme::kSchedule, "update_permission"),
                          RecordingPages::Command(scheme::kSchedule, "do_modal")));
  // The last command was do_modal, so this is its parameter: false, which ends the schedule's
  // modal state.
  EXPECT_EQ(pages_.LastParams(scheme::kSchedule), false);
  EXPECT_EQ(controller_.FindView(docs::kListWindow), nullptr);
}

TEST_F(Documents, AWindowThatTheUserClosedIsMadeAnew) {
  OpenList();
  // The handle is noted while the view exists, as it is still needed for comparison after the
  // window has gone.
  const HWND window = controller_.FindView(docs::kListWindow)->root_frame()->GetHwnd();
  EXPECT_NE(GetPropW(window, L"document_filter"), nullptr);
  list_page_->actions.Take();
  user_.Click("documentWnd/closebutton");
  user_.WaitUntilGone("documentWnd");
  EXPECT_THAT(
      PluginActions(list_page_),
      ElementsAre(Plugin(ModuleAction::kWindow,
                         Variant::Object({{docs::kRemoveWindow, uint64_t(uintptr_t(window))}}))));
  EXPECT_EQ(controller_.FindView(docs::kListWindow), nullptr);

  TakeCalls();
  // The controller has forgotten the closed view, so this creates a new one, which navigates
  // again; compare the repeated opening of a window that is still there.
  OpenList();
  user_.WaitUntilShown("documentWnd");
  EXPECT_THAT(TakeCalls(), Contains("navigate " + std::string(kListUrl)));
}

TEST_F(Documents, WaitingWindowsShareOneDownloadWindow) {
  // Each model is fetched right after its view is created, before the next view becomes the
  // newest.
  const auto first = controller_.CreateView(nullptr, "a");
  const auto first_model = runtime_.Model(docs::kModelId);
  const auto second = controller_.CreateView(nullptr, "b");
  const auto second_model = runtime_.Model(docs::kModelId);
  first_model->Publish(docs::Property::kReady, false);
  second_model->Publish(docs::Property::kReady, false);
  user_.WaitUntilShown("documentLoadingWnd");

  // One window is ready but the other still waits, so the shared download window stays. Disposing
  // of the second removes the last one waiting and must close it as well, though that view never
  // became ready.
  first_model->Publish(docs::Property::kReady, true);
  EXPECT_TRUE(user_.IsShown("documentLoadingWnd"));
  second->Dispose();
  user_.WaitUntilGone("documentLoadingWnd");

  // A window that was ready may start to wait again. The download window returns, while the
  // document window already on the screen is not hidden.
  first_model->Publish(docs::Property::kReady, false);
  user_.WaitUntilShown("documentLoadingWnd");
  EXPECT_TRUE(user_.IsShown("documentWnd"));
}

}  // namespace
