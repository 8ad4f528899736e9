#include "support/demo_resources.h"

#include <string>

#include "basalt/diagnostics.h"
#include "basalt/resources.h"

namespace test {

void UseDemoResources() {
  // The tests lie beside the demo's pack, as the demo's binary does.
  const std::wstring folder = Util::FS::GetParentDir(
      basalt::ModulePathOf(reinterpret_cast<const void*>(&UseDemoResources)));
  if (!basalt::AddModulePack(folder + L"\\orvane_app_sdk.res")) {
    basalt::ReportProblem("the demo's pack is missing: build demo_resources");
  }
}

}  // namespace test
