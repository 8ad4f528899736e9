// The engine that shows the demo's own pages. Any other address fails to load, and so does every
// address while the demo's network is down.

#include <memory>
#include <utility>
#include <vector>

#include "atl/ref_counted.h"
#include "basalt/strings.h"
#include "brisel/engine.h"
#include "demo/core/world.h"
#include "demo/meeting/network.h"
#include "demo/web/web_page.h"
#include "hv/text.h"

namespace demo {
namespace {

using basalt::ToUtf8;
using basalt::ToWide;

constexpr int kUnknownAddress = 1;
constexpr int kOffline = 2;

class ClickListener : public ATL::RefCounted<IHVEventListener> {
 public:
  explicit ClickListener(std::function<void()> handler) : handler_(std::move(handler)) {}

  HRESULT OnHVEvent(int, IHVFrame*, IZRData*) override {
    handler_();
    return S_OK;
  }
  HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }

 private:
  const std::function<void()> handler_;
};

class WebEngine final : public brisel::Engine,
                        private WebPage,
                        public std::enable_shared_from_this<WebEngine> {
 public:
  WebEngine(IHVFrame* frame, std::weak_ptr<brisel::EngineClient> client)
      : frame_(frame), client_(std::move(client)) {}

  void Navigate(const std::wstring& url) override {
    if (!MayBrowse(url)) return;
    history_.resize(visited_);
    history_.push_back(ToUtf8(url));
    Load(history_.size());
  }

  void Reload(bool /*bypass_cache*/) override { Revisit(visited_); }
  void GoBack() override { Revisit(visited_ - 1); }
  void GoForward() override { Revisit(visited_ + 1); }
  // A page is there at once, so there is never anything to stop.
  void Stop() override {}

  // No page of the demo reads cookies.
  void SetCookie(const brisel::Cookie&) override {}
  bool DeleteCookie(const std::wstring&, const std::wstring&) override { return true; }

  void ExecuteScript(const std::wstring& script) override {
    if (const auto handler = on_script_) handler(ToUtf8(script));
  }

 private:
  bool MayBrowse(std::wstring_view url) {
    const auto client = client_.lock();
    return client && client->OnBeforeBrowse(url);
  }

  // `entry` counts from 1.
  void Revisit(size_t entry) {
    if (entry < 1 || entry > history_.size()) return;
    if (MayBrowse(ToWide(history_[entry - 1]))) Load(entry);
  }

  void Load(size_t entry) {
    const auto client = client_.lock();
    if (!client) return;
    visited_ = entry;
    on_script_ = nullptr;
    hv::DestroyChildren(frame_);

    ReportState(*client, /*loading=*/true);
    const std::wstring address = ToWide(url());
    const WebPageRegistration* const page = WebPageRegistration::Find(url());
    if (!*World::Get<Network>().up) {
      client->OnLoadError(address, kOffline, L"The network is down");
    } else if (!page) {
      client->OnLoadError(address, kUnknownAddress, L"The demo has no such page");
    } else {
      client->OnLoadStart(address, /*main_frame=*/true);
      Build(*page);
      client->OnPageShown();
      client->OnLoadEnd(address, /*main_frame=*/true, brisel::kHttpOk);
    }
    ReportState(*client, /*loading=*/false);
  }

  void Build(const WebPageRegistration& page) {
    ATL::CComPtr<IHVElement> root;
    if (frame_->IsDestroyed()) return;
    if (SUCCEEDED(Util::HV::RawCreateHVElementByXtml(page.skin, root, frame_))) page.script(*this);
  }

  void ReportState(brisel::EngineClient& client, bool loading) const {
    client.OnNavigationState({.loading = loading,
                              .can_go_back = visited_ > 1,
                              .can_go_forward = visited_ < history_.size()});
  }

  // WebPage
  const std::string& url() const override { return history_[visited_ - 1]; }

  void SetText(std::wstring_view element, std::string_view text) override {
    hv::Ref(ATL::QueryAs<IHVStatic>(frame_->FindChild(element)))->SetText(ToWide(text));
  }

  void SetHeight(std::wstring_view element, int height) override {
    if (IHVFrame* const found = frame_->FindChild(element)) found->SetSize({-1, height});
  }

  void OnClick(std::wstring_view button, std::function<void()> handler) override {
    const auto events = ATL::QueryAs<IHVEventSupporter>(frame_->FindChild(button));
    if (!events) return;
    events->AddListener(hv::event::kClick,
                        ATL::MakeRef<ClickListener>([weak = weak_from_this(), handler] {
                          if (const auto alive = weak.lock()) handler();
                        }));
  }

  void OnScript(std::function<void(const std::string&)> handler) override {
    on_script_ = std::move(handler);
  }

  void Navigate(std::string_view url) override { Navigate(ToWide(url)); }

  void CallClient(std::string_view function, const framework::Variant& parameters) override {
    if (const auto client = client_.lock()) {
      client->OnScriptCall(ToWide(function), ToWide(framework::VariantToString(parameters)));
    }
  }

  const ATL::CComPtr<IHVFrame> frame_;
  const std::weak_ptr<brisel::EngineClient> client_;
  std::vector<std::string> history_;
  size_t visited_ = 0;  // How much of the history lies behind, the current page included.
  std::function<void(const std::string&)> on_script_;
};

// Gives the process this engine. It stays in place when a world ends: by then the next one may
// have begun.
struct EngineInstaller {
  EngineInstaller() {
    brisel::SetEngineFactory(
        [](IHVFrame* frame, const brisel::Settings&, std::weak_ptr<brisel::EngineClient> client) {
          return std::make_shared<WebEngine>(frame, std::move(client));
        });
  }
};

const ServiceRegistration<EngineInstaller> kRegistration;

}  // namespace
}  // namespace demo
