/*
 * Runs a document window in which a web page and a native frame steer each other. The model's
 * ready property decides what is seen: while it is false a shared download window is shown, and
 * once it is true ShowPage loads the stored address and raises the real window. Native code speaks
 * to the page through PostModuleAction; the page answers through OnJSCallback, which changes this
 * window, opens another one, calls a function of the list page or passes the message to the
 * schedule page. The stored address, the params and two flags let SetUrl and SetParams come before
 * or after readiness.
 */
#include "ui/document/document_view.h"

#include <vector>

#include "contract/pages.h"
#include "contract/schedule.h"
#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "ui/document/document_controller.h"
#include "ui/document/page_functions.h"
#include "uikit/view/topmost_windows.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

namespace docs = contract::documents;
using contract::browser::Callback;
using contract::browser::kCallbackAction;
using contract::browser::kParam;
using docs::ModuleAction;

constexpr wchar_t kWindowTag[] = L"document_filter";
constexpr SIZE kDocumentWindowSize = {960, 738};

std::vector<std::string> StringsOf(const framework::Variant& list) {
  std::vector<std::string> strings;
  for (const auto& item : list.AsArray()) strings.push_back(item.AsStr());
  return strings;
}

}  // namespace

void DocumentView::SetUrl(const std::string& url) {
  url_ = url;
  // Until ShowPage has set built_, the address is only stored, and ShowPage loads it. An empty
  // address is stored too but loads nothing, so the page stays where it is.
  const auto page = GetBrowserView();
  if (built_ && !url_.empty() && page) page->LoadUrl(url_);
}

void DocumentView::SetParams(WindowType type, Variant params) {
  page_params_ = std::move(params);
  // Kept among the params so that the page gets the type and is_list() can read it back.
  // RunPageFunction depends on it.
  page_params_.Set(docs::kWindowType, static_cast<uint32_t>(type));
  if (const auto window = this->window()) {
    // The list can be moved but not resized. A document window is set to 960 by 738 on each call,
    // so opening a document again also resets the size of its window.
    if (type == WindowType::kList) {
      window->SetFixedPosition(false);
      window->SetFixedSize(true);
    } else {
      window->SetSize(kDocumentWindowSize);
    }
  }
  // Earlier params wait in page_params_ until OnBrowserReady posts them.
  if (browser_ready_) PostParams();
}

void DocumentView::Show() {
  if (!window()) return;
  // download_view_ is held only from a not-ready report until ShowPage, so before the first report
  // this shows nothing.
  if (built_) return ShowWindow();
  if (download_view_) download_view_->Show();
}

void DocumentView::HideSelectEditableButton() {
  if (select_button_) select_button_->SetHidden(true);
}

void DocumentView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kReady, &DocumentView::OnReadyStateChanged);
  // Only stored: a prefix that changes later reaches the caption at the next SetTitle.
  Subscribe(model, Property::kCaptionPrefix,
            [this](const Variant& prefix) { caption_prefix_ = prefix.AsWStr(); });
}

hv::Ref<IHVFrame> DocumentView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // A repeated call gets the frame that exists, so the title bar is not filled twice.
  if (root_frame()) return root_frame();
  const auto window = LoadSkin<IHVStandardWin>(L"platformxtml:documentWnd.xml|documentWnd", host);
  if (!window) return {};
  window->Center();
  window->ModifyExStyle(0, WS_EX_APPWINDOW);
  BuildPage(window, {.show_loading_bar = true, .show_error_frame = true});
  // The property is a raw pointer to this view, so it must not outlive the view; OnWindowClosed
  // takes it off again.
  SetPropW(window->GetHwnd(), kWindowTag, this);

  // Right after the title, which takes only what its text needs and gives way to the button when
  // it is long; the window's own buttons stay at the right.
  select_button_ = CreateByXtml<IHVButton>(L"platformxtml:documentWnd.xml|selectEditableBtn");
  const auto spare = CreateByXtml<IHVFrame>(L"platformxtml:documentWnd.xml|titleSpare");
  // All three parts are needed. If the skin lacks one, the title bar keeps its layout and the
  // button is not revealed here.
  if (const auto title_bar = Find(L"titleFrame"); title_bar && select_button_ && spare) {
    if (const auto title = Find(L"titleText")) title->SetFillWidth(false);
    title_bar->InsertFrame(select_button_, 1);
    title_bar->InsertFrame(spare, 2);
    select_button_->SetHidden(false);
  }
  return root_frame();
}

void DocumentView::OnActivate() {
  WebViewBaseView::OnActivate();
  SendAction(Action::kPrepare);
  SendAction(Action::kQueryState);
  if (const auto page = GetBrowserView()) page->SendLoadTag("docs");
  OnClick(select_button_, [this] { PostModuleAction(ModuleAction::kSelectEditor); });
  On(root_frame(), hv::event::kWindowClosing, &DocumentView::OnWindowClosed);
  // Announces the window by its id; OnWindowClosed sends kRemoveWindow with the same id.
  PostWindow(docs::kAddWindow);
}

void DocumentView::OnDeactivate() {
  // Handlers go first, so that they do not run on a view that is half taken down.
  events_.Clear();
  if (ends_schedule_modal_) {
    CallPage(contract::page::kSchedule, contract::schedule::kDoModal, false);
  }
  WebViewBaseView::OnDeactivate();
}

void DocumentView::OnDispose() {
  download_view_.reset();
  editor_menu_.Reset();
  WebViewBaseView::OnDispose();
}

void DocumentView::OnBrowserReady() {
  // Null params mean that SetParams has not run yet; it will then post them itself, since the flag
  // below is set.
  if (!page_params_.IsNull()) PostParams();
  browser_ready_ = true;
}

// May come more than once. A repeated false takes the same download window again, as
// GetDownloadView reuses the one that is out; true trades it for the page.
void DocumentView::OnReadyStateChanged(const Variant& ready) {
  if (ready.AsBool()) return ShowPage();
  download_view_ = DownloadController::GetInstance().GetDownloadView();
  download_view_->Show();
}

void DocumentView::ShowPage() {
  // Never set back: from here on SetUrl loads at once and Show raises the real window, even if a
  // later report says not ready.
  built_ = true;
  download_view_.reset();
  const auto page = GetBrowserView();
  if (!url_.empty() && page) page->LoadUrl(url_);
  if (window()) ShowWindow();
}

void DocumentView::ShowWindow() {
  window()->Show(SW_SHOWNORMAL);
  BringFrameWindowToTop(root_frame());
}

// Passed without a move, since is_list() and later posts still read page_params_.
void DocumentView::PostParams() { PostModuleAction(ModuleAction::kParams, page_params_); }

void DocumentView::PostWindow(const char* key) {
  if (window()) PostModuleAction(ModuleAction::kWindow, Variant::Object({{key, window_id()}}));
}

// Without a browser view the action is dropped, not queued. That is why params which come early
// are held back by SetParams.
void DocumentView::PostModuleAction(ModuleAction action, Variant param) {
  if (const auto page = GetBrowserView()) {
    page->PostModuleAction(docs::kModule, static_cast<int>(action), std::move(param));
  }
}

void DocumentView::OnJSCallback(const Variant& callback) {
  // Holds the view through the whole call: the base's handling or the Dispose below may let go of
  // the last other reference while this method still runs.
  const auto alive = weak_from_this().lock();
  WebViewBaseView::OnJSCallback(callback);
  if (!root_frame()) return;
  const Variant& param = callback[kParam];
  switch (callback.GetEnum<Callback>(kCallbackAction)) {
    case Callback::kCurrentEditor:
      return SetCurrentEditor(param);
    case Callback::kEditorMenu:
      return ShowEditorMenu(param);
    case Callback::kOpenDocument:
      return OpenDocumentWindow(param);
    case Callback::kUpdateDocumentList:
      return TellSchedule(contract::schedule::kUpdateDocList, param);
    case Callback::kTransparentMessage:
      return RunPageFunction(docs::kOnReceiveTransparentMsg,
                             documents::ScriptString(param.GetStr(docs::kContent)));
    case Callback::kDocumentTitle:
      return SetTitle(param.AsWStr());
    case Callback::kOpenLink:
      return OpenLink(param.AsStr());
    case Callback::kRoleType:
      // A number is already a valid script expression, so unlike the texts it needs no
      // ScriptString.
      return RunPageFunction(docs::kOnRoleTypeChange,
                             std::to_string(param.GetInt32(docs::kRoleType)));
    case Callback::kUpdatePermission:
      return TellSchedule(contract::schedule::kUpdatePermission, param);
    case Callback::kUpdateToken:
      return RunPageFunction(docs::kUpdateToken, documents::ScriptString(param.AsStr()));
    case Callback::kDocumentsClosed:
    case Callback::kDocumentsClosedToo:
      return Dispose();
    default:
      return;
  }
}

// Keeps one window for each document id. A window found by its id gets the new params, title and
// URL lists but keeps its address and place; only a new one is given an address and a cascade
// position.
void DocumentView::OpenDocumentWindow(const Variant& document) {
  const std::string id = document.GetStr(docs::kDocumentId);
  DocumentController& controller = DocumentController::GetInstance();
  auto opened = controller.FindView(id);
  const bool is_new = !opened;
  if (is_new) {
    opened = controller.CreateView(parent_frame(), id);
    opened->SetUrl(document.GetStr(docs::kDocumentUrl));
  }
  opened->SetParams(WindowType::kDocument, document);
  opened->SetTitleAndEditable(document.GetWStr(docs::kDocumentName),
                              document.GetBool(docs::kEditable));
  if (const auto page = opened->GetBrowserView()) {
    page->SetStopNavigateUrls(StringsOf(document[docs::kStopNavigateUrls]));
    page->SetStopPopupUrls(StringsOf(document[docs::kStopPopupUrls]));
  }
  // Placed before it is shown, so that the user does not see it jump.
  if (is_new) PlaceAfterThis(*opened);
  opened->Show();
}

// Each opener counts its own steps. With the opener at (400, 300), a fresh counter and scale 1,
// the first window goes to (430, 270) and the second to (460, 240); the sixth uses step 1 again.
void DocumentView::PlaceAfterThis(DocumentView& opened) {
  if (!root_frame() || !opened.root_frame()) return;
  cascade_counter_ = documents::NextCascadeStep(cascade_counter_);
  // Must stay in scope for both the reading and the placing, because CascadePosition works in
  // device pixels.
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT here = root_frame()->GetScreenRect();
  opened.root_frame()->SetPosition(documents::CascadePosition(
      {here.left, here.top}, cascade_counter_, Util::HV::DPI::GetDPIScale()));
}

void DocumentView::SetTitle(std::wstring_view title) {
  // The base gets the bare title and only the caption gets the prefix: "Docs - " and "Plan" give
  // "Docs - Plan".
  WebViewBaseView::SetTitle(title);
  if (const auto window = this->window()) window->SetTitle(caption_prefix_ + std::wstring(title));
}

void DocumentView::SetTitleAndEditable(std::wstring_view title, bool editable) {
  SetTitle(title);
  if (select_button_) select_button_->SetEnabled(editable);
}

// Each item sends its own action, whatever its title.
void DocumentView::ShowEditorMenu(const Variant& menu) {
  if (!select_button_) return;
  editor_menu_ = CreateHVMenuByXtml(L"platformxtml:documentWnd.xml|selectEditorMenu", root_frame());
  if (!editor_menu_) return;
  for (const Variant& entry : menu[docs::kItems].AsArray()) {
    const hv::Ref<IHVMenuItem> item =
        CreateHVMenuItemByXtml(L"platformxtml:documentWnd.xml|selectEditorMenuItem", editor_menu_);
    if (!item) continue;
    editor_menu_->AppendItem(item);
    const std::wstring title = entry.GetWStr(docs::kTitle);
    item->SetText(title);
    // The name is the key by which SetCurrentEditor finds the item, so it must equal the editor's
    // title.
    item->SetName(title);
    item->SetChecked(entry.GetBool(docs::kChecked));
    // The action is copied into the handler, which runs long after this loop and its entry are
    // gone.
    On(item, hv::event::kMenuItemChosen, [this, action = entry.GetInt32(docs::kAction)] {
      PostModuleAction(ModuleAction::kChooseEditor, Variant::Object({{docs::kAction, action}}));
    });
  }
  // Letting go here is what makes a non-null editor_menu_ mean an open menu.
  On(editor_menu_, hv::event::kMenuClosed, [this] { editor_menu_.Reset(); });
  editor_menu_->PopupAt(select_button_, {}, hv::MenuPlacement::kBelow);
}

// While the menu is open, its check mark follows.
void DocumentView::SetCurrentEditor(const Variant& editor) {
  const std::wstring current = editor.GetWStr(docs::kCurrentEditor);
  if (select_button_) select_button_->SetText(current);
  // An editor that the menu does not list leaves the marks as they are. Otherwise the loop visits
  // all items, so a change from "A" to "B" also clears the mark on "A".
  if (!editor_menu_ || !editor_menu_->FindItem(current)) return;
  for (int i = 0; i < editor_menu_->GetItemCount(); ++i) {
    const hv::Ref<IHVMenuItem> item = editor_menu_->GetItemAt(i);
    if (item) item->SetChecked(item->GetName() == current);
  }
}

void DocumentView::RunPageFunction(std::string_view function, std::string_view argument) {
  const auto page = GetBrowserView();
  // The functions called here belong to the list's page; in a document window the request is
  // ignored.
  if (!is_list() || !page) return;
  page->ExecuteScript(documents::PageCall(function, argument));
}

// The address itself is what is opened, so that nothing in it can become an argument.
void DocumentView::OpenLink(const std::string& url) {
  // Any other scheme, such as file:, is dropped silently.
  if (!documents::IsWebAddress(url)) return;
  util::shell().open({.target = util::Utf8ToUtf16(url), .show = SW_SHOW});
}

void DocumentView::TellSchedule(std::string_view command, const Variant& param) {
  CallPage(contract::page::kSchedule, command, param);
}

// Bound to the closing event, while the window handle still exists: both the id that is sent and
// the removal of the property need it.
void DocumentView::OnWindowClosed() {
  PostWindow(docs::kRemoveWindow);
  if (window()) RemovePropW(window()->GetHwnd(), kWindowTag);
}

bool DocumentView::is_list() const {
  return page_params_.Has(docs::kWindowType) &&
         page_params_.GetEnum<WindowType>(docs::kWindowType) == WindowType::kList;
}

// Sign-extended, as a 32-bit handle is on every width.
uint64_t DocumentView::window_id() const {
  // A 32-bit handle 0x80001234 becomes 0xFFFFFFFF80001234, the number a 64-bit process has for the
  // same window. Without a window the id is 0.
  return static_cast<uint64_t>(
      static_cast<int64_t>(reinterpret_cast<intptr_t>(window() ? window()->GetHwnd() : nullptr)));
}
