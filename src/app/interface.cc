#include "app/interface.h"

#include <atomic>
#include <utility>

#include "app/application.h"
#include "app/launch_arguments.h"
#include "basalt/handles.h"
#include "contract/application.h"
#include "contract/scheme_launch.h"
#include "pages/controller_manager.h"
#include "ui/application/application_controller.h"
#include "uikit/dialog/loading_dialog.h"
#include "uikit/toast/toast_registry.h"
#include "util/app_system.h"
#include "util/log.h"
#include "util/text.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;

// Two, so that a second user of the machine gets one as well.
constexpr const wchar_t* kRunningMutexNames[] = {
    L"Global\\ORVANE_APP_RUNNING_MUTEX_1{32AA7676-C369-4485-A76C-969C5AF4391D}",
    L"Global\\ORVANE_APP_RUNNING_MUTEX_2{32AA7676-C369-4485-A76C-969C5AF4391D}",
};

std::atomic<bool> g_main_loop_running = false;

// A modal loop leaves the quit message for the loop around it, and the main loop has none.
void DropQuitMessage() {
  MSG message;
  PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

}  // namespace

Orvane::Orvane() = default;

// The running mutex stays with the client that made it, which releases it once.
Orvane& Orvane::operator=(const Orvane& /*other*/) { return *this; }

Orvane::~Orvane() {
  DestroyToast();
  DestroyLoading();
}

int Orvane::Run(int argc, wchar_t** argv) {
  CreateRunningMutex();
  {
    const ZazozaDov application(CopyArguments(argc, argv));
    SetScheme(argc, argv);
    CallPage(page::kUpgrade, command::kShow);
    CallPage(page::kTray, command::kShow);

    g_main_loop_running = true;
    CallPage(page::kLoading, command::kDoModal);
    g_main_loop_running = false;

    ReleaseAndCloseRunningMutex();
    // These two are windows, which must not outlive the platform.
    DestroyToast();
    DestroyLoading();
  }
  // Only now: until the teardown is over, a dialog that a closing page opens ends at once.
  DropQuitMessage();
  return util::app::GetExitCode();
}

void Orvane::Show(int argc, wchar_t** argv) {
  if (!g_main_loop_running) return;
  SetScheme(argc, argv);
  ApplicationController::GetInstance().Call(command::kBringToTop, {});
}

void Orvane::SetScheme(int argc, wchar_t** argv) {
  CallPage(page::kScheme, contract::scheme_launch::kCreate);
  const std::wstring url = argc > 1 && argv ? ExtractLaunchUrl(argv[1]) : std::wstring();
  if (url.empty()) return;
  ApplicationController::GetInstance().Call(
      contract::application::kParseSchemeUrl,
      framework::Variant::Object({{contract::application::kSchemeUrl, util::Utf16ToUtf8(url)}}));
}

void Orvane::CreateRunningMutex() {
  // A null access list lets every user's installer open the mutex.
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&descriptor, /*bDaclPresent=*/TRUE, nullptr, FALSE);
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), &descriptor, /*bInheritHandle=*/TRUE};

  for (const wchar_t* name : kRunningMutexNames) {
    basalt::UniqueHandle mutex(CreateMutexW(&attributes, /*bInitialOwner=*/TRUE, name));
    const DWORD error = GetLastError();
    if (!mutex) {
      ORVANE_LOG(Failure) << "create mutex failed, last error:" << error << "  mutex name:" << name;
      return;
    }
    if (error != ERROR_ALREADY_EXISTS) {
      running_mutex_.Reset(mutex.Detach());
      return;
    }
  }
}

void Orvane::ReleaseAndCloseRunningMutex() { running_mutex_.Reset(); }

void Orvane::DestroyLoading() { DestroyLoadingDialog(); }

void Orvane::DestroyToast() { ToastRegistry::GetInstance().Clear(); }
