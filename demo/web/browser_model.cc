#include "basalt/strings.h"
#include "contract/browser.h"
#include "contract/documents.h"
#include "contract/message_center.h"
#include "contract/pages.h"
#include "contract/practice_center.h"
#include "contract/qr_code.h"
#include "demo/core/configuration.h"
#include "demo/core/json/json.h"
#include "demo/core/model.h"
#include "demo/documents/meeting_documents.h"
#include "demo/meeting/meeting.h"
#include "demo/web/script_functions.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::browser;
namespace documents = contract::documents;

constexpr int kFirstProgress = 30;
// A navigation that the view has refused is never heard of again.
constexpr int kLoadTimeLimitMs = 3000;

std::string DataDirectory() {
  return basalt::ToUtf8(World::Get<Configuration>().data_directory().wstring());
}

class BrowserModel : public ModelOf<Contract> {
 public:
  BrowserModel() {
    Publish(Property::kWhiteSchemes,
            Variant::Object({{kSchemes, Variant::Array({WebSite::kRoot})}}));
    On(Action::kQuerySettings, &BrowserModel::SendSettings);
    On(Action::kPageState, &BrowserModel::OnPageState);
    On(Action::kScriptCall, &BrowserModel::OnScriptCall);
    On(Action::kModuleAction, &BrowserModel::OnModuleAction);
    OnDo(Action::kMessage, &BrowserModel::OnWindowMessage);
  }

 private:
  void SendSettings() {
    SendCommand(Property::kSettings, Variant::Object({{kUserAgent, "Orvane Demo"},
                                                      {kLogPath, DataDirectory() + "\\Logs\\"}}));
  }

  void OnPageState(const Variant& report) {
    const auto state = report.GetEnum<PageState>(kAction);
    if (state == PageState::kLoaded && report[kParam].GetStr(kUrl) == WebSite::kDocumentsUrl) {
      TellRole();
    }
    if (state == PageState::kLoaded || state == PageState::kFailed) {
      return EndLoading(/*failed=*/state == PageState::kFailed);
    }
    time_limit_.StartOnce(kLoadTimeLimitMs, Guard([this] { EndLoading(/*failed=*/true); }));
    CallBack(Callback::kLoadState, Variant::Object({{kIsLoading, true}}));
    CallBack(Callback::kProgress, kFirstProgress);
  }

  void EndLoading(bool failed) {
    time_limit_.Stop();
    CallBack(Callback::kLoadState, Variant::Object({{kIsLoading, false}, {kLoadError, failed}}));
    CallBack(Callback::kProgress, 0);
  }

  // An unknown function, or parameters that are not what it takes, do nothing.
  void OnScriptCall(const Variant& call) {
    const std::string function = call.GetStr(kFunction);
    const std::optional<Variant> parameters = ParseJson(call.GetStr(kParameters));
    if (!parameters) return;
    if (function == script::kCaptchaSolved && parameters->IsObject()) {
      CallBack(Callback::kCaptchaResult, *parameters);
    } else if (function == script::kSetTitle && parameters->IsString()) {
      CallBack(Callback::kTitle, *parameters);
    } else if (function == script::kClose) {
      CallBack(Callback::kClose);
    } else if (function == script::kOpenDocument && parameters->IsObject()) {
      OpenDocument(parameters->GetStr(documents::kDocumentId));
    } else if (function == script::kOpenHelp) {
      namespace center = contract::message_center;
      CallBack(
          Callback::kOpenDestination,
          Variant::Object({{center::kUrl, WebSite::kHelpUrl},
                           {center::kScript, script::kHelpOpened},
                           {center::kTarget,
                            Variant::Object({{center::kDestination, center::kStandardWindow}})},
                           {center::kChoice, center::kWithoutCookies}}));
    } else if (function == script::kOpenInNewWindow) {
      CallBack(Callback::kOpenSubWindow,
               Variant::Object({{contract::message_center::kUrl, call.GetStr(kUrl)}}));
    } else if (function == script::kHoldCloseButton && parameters->IsBool()) {
      HoldCloseButton(parameters->AsBool());
    } else if (function == script::kOpenLink && parameters->IsString()) {
      CallBack(Callback::kOpenLink, *parameters);
    } else if (call.GetStr(kUrl) == WebSite::kDebugUrl) {
      OnDebugCall(function);
    }
  }

  void OnDebugCall(const std::string& function) {
    if (function == script::kHideWindow) {
      CallBack(Callback::kHideWindow);
    } else if (function == script::kOpenDataFolder) {
      CallBack(Callback::kOpenFolder,
               Variant::Object({{kData, Variant::Object({{kPath, DataDirectory()}})}}));
    } else if (function == script::kPing) {
      SendCommand(Property::kExecute,
                  Variant::Object({{kScript, "pong(" + std::to_string(++pings_) + ")"}}));
    }
  }

  // A window asks for another page: only the standard web window may be opened so.
  void OnWindowMessage(const Variant& message) {
    namespace center = contract::message_center;
    if (message.GetStr(center::kSchemeUrl) != contract::page::kStandardWebview) return;
    OpenPage(contract::page::kStandardWebview, message[center::kParams]);
  }

  void OnModuleAction(const Variant& action) {
    if (action.GetStr(kModule) == documents::kModule) return OnDocumentsAction(action);
    if (action.GetStr(kModule) == contract::practice_center::kModule) {
      // The page lets the user go at the second try.
      HoldCloseButton(false);
      return SendCommand(Property::kExecute, Variant::Object({{kScript, script::kAskToLeave}}));
    }
    if (action.GetStr(kModule) != contract::debug_window::kModule) return;
    CallBack(Callback::kLoadUrl, Variant::Object({{kUrl, WebSite::kDebugUrl}}));
  }

  void HoldCloseButton(bool hold) {
    namespace practice = contract::practice_center;
    Variant widgets = Variant::Array();
    if (hold) {
      widgets.Append(Variant::Object(
          {{practice::kWidgetId, practice::kCloseWidget}, {practice::kForce, practice::kForced}}));
    }
    CallBack(Callback::kPagePlugins,
             Variant::Object({{practice::kPageTitle, Text("IDS_DEMO_PRACTICE_TITLE")},
                              {practice::kWidgets, std::move(widgets)}}));
  }

  // ---- The documents' plug-in ----

  void OnDocumentsAction(const Variant& action) {
    using documents::ModuleAction;
    const Variant& param = action[kParam];
    switch (action.GetEnum<ModuleAction>(kAction)) {
      case ModuleAction::kParams:
        return OnDocumentsParams(param);
      case ModuleAction::kSelectEditor:
        return CallBack(Callback::kEditorMenu, DescribeEditorMenu());
      case ModuleAction::kChooseEditor:
        documents_.editor.Set(param.GetEnum<MeetingDocuments::Editor>(documents::kAction));
        return TellEditor();
      default:
        return;
    }
  }

  void OnDocumentsParams(const Variant& params) {
    if (params.GetEnum<documents::WindowType>(documents::kWindowType) ==
        documents::WindowType::kDocument) {
      return TellEditor();
    }
    TellRole();
  }

  // The list page shows it once it is there.
  void TellRole() {
    const bool manages = World::Get<Meeting>().roster.me().can_manage();
    CallBack(Callback::kRoleType, Variant::Object({{documents::kRoleType, manages ? 1 : 0}}));
  }

  void OpenDocument(const std::string& id) {
    const MeetingDocuments::Document* document = documents_.Find(id);
    if (!document) return;
    CallBack(Callback::kOpenDocument,
             Variant::Object(
                 {{documents::kDocumentUrl, DocumentUrl(id)},
                  {documents::kDocumentName, Text(document->name)},
                  {documents::kDocumentId, id},
                  {documents::kEditable, document->editable},
                  {documents::kStopNavigateUrls, Variant::Array({WebSite::kDocumentsUrl})}}));
  }

  Variant DescribeEditorMenu() const {
    Variant items = Variant::Array();
    for (const auto editor :
         {MeetingDocuments::Editor::kInClient, MeetingDocuments::Editor::kInBrowser}) {
      items.Append(Variant::Object({{documents::kTitle, EditorTitle(editor)},
                                    {documents::kChecked, editor == *documents_.editor},
                                    {documents::kAction, editor}}));
    }
    return Variant::Object({{documents::kItems, std::move(items)}});
  }

  void TellEditor() {
    CallBack(Callback::kCurrentEditor,
             Variant::Object({{documents::kCurrentEditor, EditorTitle(*documents_.editor)}}));
  }

  static std::string EditorTitle(MeetingDocuments::Editor editor) {
    return Text(editor == MeetingDocuments::Editor::kInClient ? "IDS_DEMO_DOCS_EDIT_IN_CLIENT"
                                                              : "IDS_DEMO_DOCS_EDIT_IN_BROWSER");
  }

  void CallBack(Callback callback, Variant param = {}) {
    SendCommand(Property::kCallback,
                Variant::Object({{kCallbackAction, callback}, {kParam, std::move(param)}}));
  }

  MeetingDocuments& documents_ = World::Get<MeetingDocuments>();
  basalt::Timer time_limit_;
  int pings_ = 0;
};

const ModelRegistration<BrowserModel> kRegistration(kModelId);

// The demo has nothing to say to this window, and keeps no statistics about it.
const ModelRegistration<Model> kQrCodeRegistration(contract::qr_code::kModelId,
                                                   {.module = Module::kLogin});

}  // namespace
}  // namespace demo
