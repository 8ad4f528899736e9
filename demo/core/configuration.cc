#include "demo/core/configuration.h"

namespace demo {

void Configuration::Configure(const framework::Variant& values) {
  if (!data_directory_.empty()) return;
  data_directory_ = values.GetWStr("data_directory");
  temp_directory_ = values.GetWStr("temp_directory");
  changed.Emit();
}

void Configuration::PinDataDirectory(const std::filesystem::path& directory) {
  if (directory.empty()) return;
  data_directory_ = directory;
  temp_directory_ = directory / L"Temp";
  changed.Emit();
}

}  // namespace demo
