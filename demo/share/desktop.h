// What the user could share: the screens and the top-level windows of the desktop.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace demo {

class Desktop {
 public:
  struct Screen {
    std::string id;
    RECT rect{};
    bool primary = false;
  };

  struct Window {
    uint64_t handle = 0;
    std::string title;
    std::string executable;  // Empty when the process does not say.
    RECT rect{};
  };

  // The system's monitors, the primary one first, unless a test has set others.
  std::vector<Screen> Screens() const;
  // Visible windows with a title, from the top of the z-order down, but none of the client's own.
  std::vector<Window> Windows() const;

  // For tests: these screens instead of the system's, until reset with an empty list.
  void SetScreens(std::vector<Screen> screens);

 private:
  std::optional<std::vector<Screen>> screens_;
};

}  // namespace demo
