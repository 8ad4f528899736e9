/*
 * Sets the data and temporary folders as a pair, then tells listeners through changed.
 */
#include "demo/core/configuration.h"

#include "contract/application.h"

namespace demo {

void Configuration::Configure(const framework::Variant& values) {
  // A data folder already set, pinned or configured, stays, and nothing is emitted.
  if (!data_directory_.empty()) return;
  data_directory_ = values.GetWStr(contract::application::kDataDirectory);
  temp_directory_ = values.GetWStr(contract::application::kTempDirectory);
  changed.Emit();
}

void Configuration::PinDataDirectory(const std::filesystem::path& directory) {
  if (directory.empty()) return;
  data_directory_ = directory;
  temp_directory_ = directory / L"Temp";
  changed.Emit();
}

}  // namespace demo
