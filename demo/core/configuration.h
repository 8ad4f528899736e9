#pragma once

#include <filesystem>

#include "demo/core/signals.h"
#include "framework/variant.h"

namespace demo {

// The folders that the UI names at start-up. Each is empty until then.
class Configuration {
 public:
  // `values` is the argument of contract::application::Action::kConfigure.
  void Configure(const framework::Variant& values);
  // Wins over Configure, for the data and the temporary folder, unless it is empty.
  void PinDataDirectory(const std::filesystem::path& directory);

  const std::filesystem::path& data_directory() const { return data_directory_; }
  const std::filesystem::path& temp_directory() const { return temp_directory_; }

  Signal<> changed;

 private:
  std::filesystem::path data_directory_;
  std::filesystem::path temp_directory_;
};

}  // namespace demo
