/*
 * Sends page and shell requests as events on the application runtime's channels, without the view
 * context that Model adds to its router events. Page pushes go to the navigator channel, URLs and
 * folders to the router channel.
 */
#include "demo/core/pages.h"

#include "contract/pages.h"
#include "contract/router.h"
#include "demo/core/runtimes.h"

namespace demo {
namespace {

namespace navigator = contract::navigator;
namespace router = contract::router;
using framework::Variant;

void Navigate(navigator::Event kind, std::string_view scheme, const Variant& params,
              navigator::PushAction action) {
  auto event = Variant::Object(
      {{navigator::kScheme, scheme}, {navigator::kParams, params}, {navigator::kAction, action}});
  // The event itself says only that kFromWhere is present; its value travels inside params.
  if (params.Has(contract::param::kFromWhere)) event.Set(navigator::kFromWhere, true);
  AppChannel(contract::Channel::kNavigator).Emit(kind, event);
}

void AskShell(router::Event kind, const Variant& event) {
  AppChannel(contract::Channel::kRouter).Emit(kind, event);
}

}  // namespace

void PushPage(std::string_view scheme, Variant params, navigator::PushAction action) {
  Navigate(navigator::Event::kPush, scheme, params, action);
}

void OpenUrl(std::string_view url) {
  AskShell(router::Event::kOpenUrl, Variant::Object({{router::kUrl, url}}));
}

void ShowInFolder(std::string_view folder, std::string_view file) {
  // An empty file name is still sent, with kSelectPath false to say that just the folder is meant.
  AskShell(router::Event::kShowInFolder, Variant::Object({{router::kFolderPath, folder},
                                                          {router::kFilePath, file},
                                                          {router::kSelectPath, !file.empty()}}));
}

}  // namespace demo
