// What shows the pages of a browser. The system's browser control does, unless the process has
// been given another engine. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "brisel/export.h"
#include "hv/frame.h"

namespace brisel {

inline constexpr int kHttpOk = 200;

struct Settings {
  std::wstring user_agent;  // Empty: the engine's own.
  std::wstring log_path;    // The file of an engine that keeps a log.
};

struct Cookie {
  std::wstring url;
  std::wstring name;
  std::wstring value;
  std::wstring domain;
  std::wstring path;
};

struct NavigationState {
  bool loading = false;
  bool can_go_back = false;
  bool can_go_forward = false;
};

// The browser, as its engine sees it. Any of these calls may close the engine, which therefore
// holds itself while it makes them.
class EngineClient {
 public:
  // Both answer whether the navigation may go on. Redirects are asked about too.
  virtual bool OnBeforeBrowse(std::wstring_view url) = 0;
  virtual bool OnPopup(std::wstring_view url) = 0;

  virtual void OnLoadStart(std::wstring_view url, bool main_frame) = 0;
  virtual void OnPageShown() = 0;
  virtual void OnLoadEnd(std::wstring_view url, bool main_frame, int http_status) = 0;
  virtual void OnLoadError(std::wstring_view url, int code, std::wstring_view text) = 0;
  virtual void OnNavigationState(const NavigationState& state) = 0;
  virtual void OnScriptCall(std::wstring_view function, std::wstring_view parameters) = 0;

 protected:
  ~EngineClient() = default;
};

// An operation may tell the client what has come of it before it returns.
class Engine {
 public:
  virtual ~Engine() = default;

  virtual void Navigate(const std::wstring& url) = 0;
  // Loads the address that was asked for last, also when that failed.
  virtual void Reload(bool bypass_cache) = 0;
  virtual void Stop() = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;

  virtual void SetCookie(const Cookie& cookie) = 0;
  virtual bool DeleteCookie(const std::wstring& url, const std::wstring& name) = 0;
  virtual void ExecuteScript(const std::wstring& script) = 0;
};

// Makes an engine that shows its pages in `frame`.
using EngineFactory = std::function<std::shared_ptr<Engine>(
    IHVFrame* frame, const Settings& settings, std::weak_ptr<EngineClient> client)>;

// For the browsers made from now on; an empty one stands for the system's engine. Answers the
// factory that it replaces.
BRISEL_EXPORT EngineFactory SetEngineFactory(EngineFactory factory);

}  // namespace brisel
