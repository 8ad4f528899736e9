#include "support/gui/screenshots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "basalt/i18n.h"
#include "hv/dpi.h"
#include "support/gui/screen.h"

namespace test {
namespace {

bool Save(const xvisor::TexturePtr& picture, const std::filesystem::path& folder,
          const std::string& name) {
  std::filesystem::create_directories(folder);
  return picture && xvisor::SavePng(*picture, folder / name);
}

class ScreenListener : public testing::EmptyTestEventListener {
 private:
  void OnTestStart(const testing::TestInfo& info) override {
    unsaved_name_ = std::string(info.test_suite_name()) + '.' + info.name() + ".png";
    std::ranges::replace(unsaved_name_, '/', '.');
    if (!IsMakingGallery()) return;
    hv::dpi::SetDPIAdaptFlag(true);
    // A blinking caret is caught lit or dark by chance; in the gallery's pictures it stays lit.
    SetCaretBlinkTime(INFINITE);
    if (const char* language = std::getenv("ORVANE_LANGUAGE")) ZRI18N::SetLanguage(language);
  }

  // Only a test's first failure is saved: it shows the cause, and the later ones the consequences.
  void OnTestPartResult(const testing::TestPartResult& result) override {
    const wchar_t* folder = _wgetenv(L"ORVANE_FAILURES");
    if (!folder || !result.failed() || unsaved_name_.empty()) return;
    const RECT area = ShownWindowsArea();
    if (!hv::IsEmpty(area) && Save(CaptureScreen(area), folder, unsaved_name_)) {
      // The run's own folder of failures, under build/failures.
      const std::string run = std::filesystem::path(folder).filename().string();
      std::printf("Screenshot: build/failures/%s/%s\n", run.c_str(), unsaved_name_.c_str());
    }
    unsaved_name_.clear();
  }

  std::string unsaved_name_;
};

// GoogleTest takes ownership. Every program that uses the driver links this file.
[[maybe_unused]] const bool kListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ScreenListener);
  return true;
}();

}  // namespace

bool IsMakingGallery() { return _wgetenv(L"ORVANE_GALLERY") != nullptr; }

std::string TextsInRunLanguage(std::string_view text) {
  const bool chinese = ZRI18N::GetLanguage() == "zh-cn";
  std::string result;
  for (size_t at = 0;;) {
    const size_t open = text.find("{{", at);
    const size_t bar = text.find('|', open);
    const size_t close = text.find("}}", bar);
    if (close == std::string_view::npos) return result.append(text.substr(at));
    result.append(text.substr(at, open - at));
    result.append(chinese ? text.substr(bar + 1, close - bar - 1)
                          : text.substr(open + 2, bar - open - 2));
    at = close + 2;
  }
}

void SaveToGallery(std::string_view name, const xvisor::TexturePtr& picture) {
  const std::string file = std::string(name) + '.' + ZRI18N::GetLanguage() + ".png";
  ASSERT_TRUE(Save(picture, _wgetenv(L"ORVANE_GALLERY"), file)) << "Could not save " << file;
  std::printf("Saved build/gallery/%s\n", file.c_str());
}

}  // namespace test
