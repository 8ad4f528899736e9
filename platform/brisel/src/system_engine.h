#pragma once

#include <memory>
#include <string>

#include "brisel/browser_control.h"
#include "brisel/engine.h"

namespace brisel {

// The engine on the system's browser control. The control is made for the first navigation; where
// it is missing or cannot show HTML, every navigation ends in a load error.
class SystemEngine : public Engine, public std::enable_shared_from_this<SystemEngine> {
 public:
  static std::shared_ptr<Engine> Make(IHVFrame* frame, const Settings& settings,
                                      std::weak_ptr<EngineClient> client);

  SystemEngine(IHVFrame* frame, Settings settings, std::weak_ptr<EngineClient> client);

  void Navigate(const std::wstring& url) override;
  void Reload(bool bypass_cache) override;
  void Stop() override;
  void GoBack() override;
  void GoForward() override;
  void SetCookie(const Cookie& cookie) override;
  bool DeleteCookie(const std::wstring& url, const std::wstring& name) override;
  void ExecuteScript(const std::wstring& script) override;

 private:
  using Arguments = ATL::DispatchArguments;

  void Load(std::wstring url, LONG flags);
  HRESULT EnsureControl();
  bool IsMainFrame(const Arguments& arguments) const;

  void OnEvent(DISPID event, const Arguments& arguments);
  void OnBeforeNavigate(EngineClient& client, const Arguments& arguments);
  void OnNavigateError(EngineClient& client, const Arguments& arguments);
  void OnNavigateComplete(EngineClient& client, const Arguments& arguments);
  void OnDocumentComplete(EngineClient& client, const Arguments& arguments);
  void OnNewWindow(EngineClient& client, const Arguments& arguments);
  void OnCommandStateChange(EngineClient& client, const Arguments& arguments);

  void Fail(EngineClient& client, HRESULT error);
  void SetLoading(EngineClient& client, bool loading);

  const ATL::CComPtr<IHVFrame> frame_;
  const Settings settings_;
  const std::weak_ptr<EngineClient> client_;
  BrowserControl control_;

  std::wstring url_;  // The main frame's, or the one that it is on its way to.
  NavigationState state_;
  int http_status_ = kHttpOk;
  bool failed_ = false;  // What the control still reports then is about its own error page.
};

}  // namespace brisel
