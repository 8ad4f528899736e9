/*
 * Joins a browser's element to the engine that shows its pages. Browser forwards to a Session,
 * which owns the engine, while the engine, the posted tasks and the destroy listener know the
 * session weakly. Navigations are posted and scripts are queued until no navigation is waiting or
 * loading; what the engine reports comes back through EngineClient and leaves as events of the
 * element. Listeners may destroy the browser at such moments, so the code looks at engine_ again
 * after calling out.
 */
#include "brisel/browser.h"

#include <utility>
#include <vector>

#include "atl/ref_counted.h"
#include "basalt/never_destroyed.h"
#include "basalt/timer.h"
#include "system_engine.h"

namespace brisel {
namespace {

EngineFactory& Factory() {
  static basalt::NeverDestroyed<EngineFactory> factory;
  return *factory;
}

ATL::CComPtr<IZRData> DataFor(std::wstring_view url) {
  auto data = Util::Data::CreateZRData();
  data->SetString(key::kUrl, url);
  return data;
}

class DestroyWatcher : public ATL::RefCounted<IHVElementDestroyListener> {
 public:
  explicit DestroyWatcher(std::function<void()> handler) : handler_(std::move(handler)) {}

  HRESULT OnHVElementDestroy(IHVElement*) override {
    handler_();
    return S_OK;
  }

 private:
  const std::function<void()> handler_;
};

}  // namespace

EngineFactory SetEngineFactory(EngineFactory factory) {
  // The replaced factory is handed back, so a caller can restore it later.
  return std::exchange(Factory(), std::move(factory));
}

// Turns what the engine says into the element's events. It is apart from the browser so that a
// call in progress can keep it alive.
class Browser::Session final : public EngineClient, public std::enable_shared_from_this<Session> {
 public:
  // This is not done in a constructor because weak_from_this gives an empty pointer until a
  // shared_ptr owns the session.
  void Open(IHVFrame* parent, const Settings& settings) {
    element_->SetFillParent();
    element_->Create(parent, nullptr);
    element_->AddDestroyListener(ATL::MakeRef<DestroyWatcher>([weak = weak_from_this()] {
      // Destroying the element ends the engine, even when the Browser object lives on; its later
      // calls then find no engine.
      if (const auto self = weak.lock()) self->engine_.reset();
    }));
    const EngineFactory make = Factory() ? Factory() : SystemEngine::Make;
    engine_ = make(element_, settings, weak_from_this());
  }

  IHVFrame* element() const { return element_; }
  std::shared_ptr<Engine> engine() const { return engine_; }
  void set_script_host(ScriptHost host) { script_host_ = std::move(host); }

  // Counts the navigation at once, so that scripts given after it wait for it, and runs it from a
  // posted task. The count of stops is taken now and compared then: a navigation begun at stops_ 0
  // is dropped if Stop has raised it to 1, while one begun after that Stop carries 1 and runs.
  void BeginLater(std::function<void(Engine&)> navigation) {
    ++waiting_navigations_;
    basalt::Post([weak = weak_from_this(), stops = stops_, navigation = std::move(navigation)] {
      const auto self = weak.lock();
      if (!self) return;
      // The count falls for a dropped navigation as well, or the scripts behind it would wait for
      // good.
      --self->waiting_navigations_;
      // The local pointer holds the engine through the navigation, during which an event may reset
      // engine_.
      if (const auto engine = self->engine_; engine && self->stops_ == stops) navigation(*engine);
      self->RunScriptsIfIdle();
    });
  }

  void Stop() {
    ++stops_;
    if (const auto engine = engine_) engine->Stop();
  }

  void ExecuteScript(std::wstring_view script) {
    scripts_.emplace_back(script);
    RunScriptsIfIdle();
  }

 private:
  bool OnBeforeBrowse(std::wstring_view url) override {
    const int stops = stops_;
    // A listener may call Stop instead of setting the cancel flag; the changed count shows it.
    return Ask(event::kBeforeBrowse, url) && stops_ == stops;
  }

  bool OnPopup(std::wstring_view url) override { return Ask(event::kPopup, url); }

  void OnLoadStart(std::wstring_view url, bool main_frame) override {
    const auto data = DataFor(url);
    data->SetBool(key::kMainFrame, main_frame);
    Fire(event::kLoadStart, data);
  }

  void OnPageShown() override { Fire(event::kPageShown, nullptr); }

  void OnLoadEnd(std::wstring_view url, bool main_frame, int http_status) override {
    const auto data = DataFor(url);
    data->SetBool(key::kMainFrame, main_frame);
    data->SetInt(key::kStatusCode, http_status);
    Fire(event::kLoadEnd, data);
  }

  void OnLoadError(std::wstring_view url, int code, std::wstring_view text) override {
    // These scripts were meant for the page that failed. They go before the event, so that those a
    // listener adds in answer to it are kept.
    scripts_.clear();
    const auto data = DataFor(url);
    data->SetInt(key::kErrorCode, code);
    data->SetString(key::kErrorText, text);
    Fire(event::kLoadError, data);
  }

  void OnNavigationState(const NavigationState& state) override {
    // Set before the event, so that a script given by a listener is queued or run by the new
    // state.
    loading_ = state.loading;
    const auto data = Util::Data::CreateZRData();
    data->SetBool(key::kIsLoading, state.loading);
    data->SetBool(key::kCanGoBack, state.can_go_back);
    data->SetBool(key::kCanGoForward, state.can_go_forward);
    Fire(event::kNavigationState, data);
    RunScriptsIfIdle();
  }

  void OnScriptCall(std::wstring_view function, std::wstring_view parameters) override {
    // The host is copied because it may replace itself, or close the browser, while it runs.
    if (const ScriptHost host = script_host_; host && engine_) host(function, parameters);
  }

  void Fire(int id, IZRData* data) { hv::FireEvent(element_, id, data); }

  bool Ask(int id, std::wstring_view url) {
    const auto data = DataFor(url);
    Fire(id, data);
    // A listener that has destroyed the element refuses the navigation by that alone.
    return engine_ && !data->GetBool(key::kCancel);
  }

  void RunScriptsIfIdle() {
    if (loading_ || waiting_navigations_ > 0) return;
    const auto alive = shared_from_this();
    // The list is emptied before the first script runs, so a nested call neither repeats a script
    // nor changes the list being walked. The engine is fetched anew each time because a script may
    // bring about its end.
    for (const std::wstring& script : std::exchange(scripts_, {})) {
      if (const auto engine = engine_) engine->ExecuteScript(script);
    }
  }

  const ATL::CComPtr<IHVControl> element_ = hv::Make<IHVControl>();
  std::shared_ptr<Engine> engine_;  // Null once the element has been destroyed.
  ScriptHost script_host_;
  std::vector<std::wstring> scripts_;
  int waiting_navigations_ = 0;
  int stops_ = 0;  // Whatever was begun before the count last rose has been stopped.
  bool loading_ = false;
};

Browser::Browser(IHVFrame* parent, const Settings& settings)
    : session_(std::make_shared<Session>()) {
  session_->Open(parent, settings);
}

// The destroy listener resets the engine during this call, while session_ is still there.
Browser::~Browser() { element()->FinalDestroy(); }

IHVFrame* Browser::element() const { return session_->element(); }

void Browser::SetScriptHost(ScriptHost host) { session_->set_script_host(std::move(host)); }

void Browser::Navigate(std::wstring_view url) {
  // The task runs after this call has returned, so it needs its own copy of the address.
  session_->BeginLater([url = std::wstring(url)](Engine& engine) { engine.Navigate(url); });
}

void Browser::Reload() {
  session_->BeginLater([](Engine& engine) { engine.Reload(/*bypass_cache=*/false); });
}

void Browser::ReloadIgnoringCache() {
  session_->BeginLater([](Engine& engine) { engine.Reload(/*bypass_cache=*/true); });
}

void Browser::GoBack() { session_->BeginLater(&Engine::GoBack); }

void Browser::GoForward() { session_->BeginLater(&Engine::GoForward); }

void Browser::Stop() { session_->Stop(); }

void Browser::SetCookie(const Cookie& cookie) {
  // Cookies are not posted, so one that is set right after Navigate is still there before the
  // request begins.
  if (const auto engine = session_->engine()) engine->SetCookie(cookie);
}

bool Browser::DeleteCookie(const std::wstring& url, const std::wstring& name) {
  const auto engine = session_->engine();
  return engine && engine->DeleteCookie(url, name);
}

void Browser::ExecuteScript(std::wstring_view script) { session_->ExecuteScript(script); }

}  // namespace brisel
