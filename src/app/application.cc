#include "app/application.h"

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "basalt/handles.h"
#include "basalt/i18n.h"
#include "basalt/resources.h"
#include "basalt/threads.h"
#include "contract/application.h"
#include "framework/app_sdk.h"
#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "ui/application/application_controller.h"
#include "ui/application/installation.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/route_tables.h"
#include "ui/document/document_controller.h"
#include "ui/webview/simple_webview_factory.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/object_map.h"
#include "uikit/render/render_device.h"
#include "uikit/view/async_deleter.h"
#include "util/app_settings.h"
#include "util/device.h"
#include "util/image_render_manager.h"
#include "util/text.h"
#include "util/thread_pool.h"
#include "xvisor/text.h"

namespace {

using framework::Variant;
using installation::ModuleDirectory;

// Optional: an installation may bring them.
constexpr const wchar_t* kPrivateFonts[] = {L"fonts\\dinliang.ttf", L"fonts\\dincondensedbold.ttf"};

constexpr const wchar_t* kResourceFiles[] = {
    L"resources\\orvane.res",
    L"resource\\I18N\\config.xml",
    L"resource\\I18N\\2052\\StringBundle.xml",
    L"resource\\Default\\Res.rdb",
    L"resource\\Default\\Xtml.rdb",
};

void AddPrivateFonts() {
  for (const wchar_t* font : kPrivateFonts) {
    AddFontResourceExW((ModuleDirectory() + font).c_str(), FR_PRIVATE, nullptr);
  }
}

void RemovePrivateFonts() {
  for (const wchar_t* font : kPrivateFonts) {
    RemoveFontResourceExW((ModuleDirectory() + font).c_str(), FR_PRIVATE, nullptr);
  }
}

// The client's other libraries are looked for in its own folder first.
void ExtendSearchPath() {
  std::wstring path(GetEnvironmentVariableW(L"PATH", nullptr, 0), L'\0');
  path.resize(GetEnvironmentVariableW(L"PATH", path.data(), static_cast<DWORD>(path.size())));
  const std::wstring folder = Util::FS::GetParentDir(basalt::ModulePathOf(kResourceFiles));
  SetEnvironmentVariableW(L"PATH", (L'"' + folder + L"\";" + path).c_str());
}

// The library is loaded here rather than with the module, because a plain start, which only
// hands its command line on, shows no control, and under Wine loading it takes some 40 ms.
void InitControlClasses() {
  const HMODULE controls = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  auto* const init =
      basalt::FindExport<decltype(InitCommonControlsEx)>(controls, "InitCommonControlsEx");
  if (!init) {
    ORVANE_LOG(Error) << "the common controls are missing";
    return;
  }
  const INITCOMMONCONTROLSEX classes{.dwSize = sizeof(classes), .dwICC = ICC_WIN95_CLASSES};
  init(&classes);
}

Variant MakeLaunchParams(Arguments arguments, std::string_view language) {
  Variant launcher_params;
  for (const auto& [name, value] : ParseLauncherParams(arguments)) {
    launcher_params.Set(util::Utf16ToUtf8(name), util::Utf16ToUtf8(value));
  }
  return Variant::Object({{contract::application::kLauncherParams, launcher_params},
                          {contract::application::kLanguage, language}});
}

uint64_t Join(DWORD high, DWORD low) { return ULARGE_INTEGER{.u = {low, high}}.QuadPart; }

}  // namespace

ZazozaDov::ZazozaDov(Arguments arguments) {
  AddPrivateFonts();
  CoInitialize(nullptr);
  OleInitialize(nullptr);
  StartLogicThread();
  ExtendSearchPath();
  InitControlClasses();

  InitCoreCenter();
  InitPlatform();
  Util::Boot::InitPlatformFileSystem();
  InitPlatformCoreConfig();
  InitPlatformHVConfig();

  // Before the back end is loaded: it makes the texts of its own data as it starts, in the
  // language then in force.
  const std::string language = util::app::GetCurrnetLanguage();
  util::app::SetGloabalizationLanguage(language);
  InitPlatformI18NConfig(language);
  ORVANE_LOG(Trace) << language;

  AsyncDeleter::GetInstance().Start();
  InitModuleLoaders();
  ImageRenderManager::GetInstance()->Init();
  hv::dpi::SetDPIAdaptFlag(true);

  ApplicationController::GetInstance().Call(contract::application::kInit,
                                            MakeLaunchParams(arguments, language));
  ORVANE_LOG(Trace) << "system login user: " << util::device::GetSystemUserName();

  CheckResourceFiles();
  // Without a back end the main window would show its splash for ever, and could not be closed.
  if (!orvane::GetAppModuleRuntime()) installation::ReportDamageAndExit();
}

ZazozaDov::~ZazozaDov() {
  // What the user copied stays on the clipboard when the program has ended: it is rendered now,
  // while the views and edits that render it still live, and not by OleUninitialize after them.
  OleFlushClipboard();
  ReleaseViews();
  ShutDownPlatform();
  OleUninitialize();
  CoUninitialize();
  Util::Misc::ClearDeadQueue();
  RemovePrivateFonts();
}

void ZazozaDov::StartLogicThread() {
  logic_thread_.StartWithOptions({});
  // The splash is the first to need them, and they are open by then. The logic thread has nothing
  // else to do at the start, and a thread of their own would cost its stack for good under Wine.
  logic_thread_.message_loop()->PostTask(xvisor::OpenFonts);
  Util::Misc::SetMainAndLogicMsgLoop(&ui_loop_, logic_thread_.message_loop());
  Util::Misc::SetMainAndLogicThreadId(GetCurrentThreadId(), logic_thread_.thread_id());
  // The queue serves the thread that first asks for it.
  ThreadPool::GetInstance();
}

void ZazozaDov::InitCoreCenter() {
  if (FAILED(Util::Com::CreateObjectFromDllFile(ModuleDirectory() + L"Basalt.dll",
                                                CLSID_ZRCoreCenter, __uuidof(IZRCoreCenter),
                                                core_center_.ReceiveVoid()))) {
    ORVANE_LOG(Error) << "CreateObjectFromDllFile failed!";
  }
}

void ZazozaDov::InitPlatform() {
  if (!Util::CoreCenter::InitPlatform(ModuleDirectory() + L"Orvane.tpc")) {
    ORVANE_LOG(Error) << "init config err";
  }
}

void ZazozaDov::InitPlatformCoreConfig() {
  if (!Util::Boot::InitPlatformCoreConfig()) ORVANE_LOG(Error) << "init config err";
}

void ZazozaDov::InitPlatformHVConfig() {
  uikit::PublishModuleClasses();
  if (!Util::Boot::InitPlatformHVConfig()) ORVANE_LOG(Error) << "init config err";
}

void ZazozaDov::InitPlatformI18NConfig(std::string_view language) {
  const std::wstring file = ZRI18N::ConfigFileForLanguage(language);
  if (!file.empty() && ZRI18N::SetConfigFile(L"platform", file) &&
      Util::Boot::InitPlatformI18NConfig()) {
    return;
  }
  const DWORD error = GetLastError();
  ORVANE_LOG(Error) << "init config err :" << error;
  installation::ReportDamageAndExit();
}

void ZazozaDov::CheckResourceFiles() {
  for (const wchar_t* file : kResourceFiles) {
    const std::wstring path = ModuleDirectory() + file;
    if (!CheckFileAttribute(path) || !CheckFileShareMode(path)) {
      return installation::ReportDamageAndExit();
    }
  }
  // A pack that was cut short still opens, but its pictures or skins are gone.
  if (!Util::Boot::InitPlatformFileSystem()) {
    ORVANE_LOG(Error) << "a resource pack cannot be read whole";
    installation::ReportDamageAndExit();
  }
}

bool ZazozaDov::CheckFileAttribute(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA file;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file)) {
    const DWORD error = GetLastError();
    ORVANE_LOG(Error) << "get file attribute error" << error;
    return false;
  }
  ORVANE_LOG(Trace) << path << "[attr:" << file.dwFileAttributes << " modify:"
                    << Join(file.ftLastWriteTime.dwHighDateTime, file.ftLastWriteTime.dwLowDateTime)
                    << " size:" << Join(file.nFileSizeHigh, file.nFileSizeLow) << "]";
  return true;
}

bool ZazozaDov::CheckFileShareMode(const std::wstring& path) {
  if (!basalt::OpenExistingFile(path, GENERIC_READ, /*share=*/0)) {
    ORVANE_LOG(Error) << "file cannot open !!! " << GetLastError();
    return false;
  }
  ORVANE_LOG(Trace) << path << "file not open by other process";
  return true;
}

void ZazozaDov::ReleaseViews() {
  AvatarViewManager::GetInstance().Release();
  NavigationBarViewController::ReleaseInstance();
  StopRouting();
  ImageRenderManager::GetInstance()->Uninit();
  SimpleWebviewFactory::GetInstance().CloseAllViews();
  DocumentController::GetInstance().CloseAllViews();
  ControllerManager::GetInstance().Clear();
  AsyncDeleter::GetInstance().Stop();
  ApplicationController::GetInstance().Call(contract::application::kUninit, {});
  ApplicationController::GetInstance().Call(contract::application::kReleaseView, {});
  RenderDevice::ReleaseAll();
}

void ZazozaDov::ShutDownPlatform() {
  Util::Misc::OnExitCoreCenter();
  Util::Misc::OnExitWinMain();
  Util::Misc::OnUninitCom();
  if (const auto core_center = std::exchange(core_center_, nullptr)) core_center->Shutdown();
}
