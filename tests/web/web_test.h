/*
 * Puts the web pages on an engine that records its calls as text and on recording models, and
 * gives tests a way to speak for both. Work enters through page commands or CallBack, the pages
 * drive the engine, and TakeCalls returns what reached it. All engines of one test write to the
 * same list, while the settings and the client are those of the engine made last. The factory must
 * be set before a page makes a browser and cleared before the fixture goes.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "basalt/strings.h"
#include "brisel/engine.h"
#include "contract/browser.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace test {

// Writes down what it is asked to do. The test speaks for it, through `client`.
class RecordingEngine : public brisel::Engine {
 public:
  explicit RecordingEngine(std::vector<std::string>* calls) : calls_(calls) {}

  void Navigate(const std::wstring& url) override { Record(L"navigate " + url); }
  void Reload(bool bypass_cache) override { Record(bypass_cache ? L"reload fresh" : L"reload"); }
  void Stop() override { Record(L"stop"); }
  void GoBack() override { Record(L"back"); }
  void GoForward() override { Record(L"forward"); }
  void ExecuteScript(const std::wstring& script) override { Record(L"run " + script); }
  // The path closes the entry, so a cookie k with value v and an empty path is recorded as "set
  // k=v;".
  void SetCookie(const brisel::Cookie& cookie) override {
    Record(L"set " + cookie.name + L"=" + cookie.value + L";" + cookie.path);
  }
  // Reports success whatever the name; the first argument is left out of the record.
  bool DeleteCookie(const std::wstring&, const std::wstring& name) override {
    Record(L"delete " + name);
    return true;
  }

 private:
  void Record(std::wstring_view call) { calls_->push_back(basalt::ToUtf8(call)); }

  // Belongs to the fixture and must outlive the engine.
  std::vector<std::string>* const calls_;
};

// The real pages, on recording models and a recording engine.
class WebTest : public testing::Test {
 protected:
  using Variant = framework::Variant;

  WebTest() {
    brisel::SetEngineFactory([this](IHVFrame*, const brisel::Settings& settings, auto client) {
      settings_ = settings;
      client_ = client;
      return std::make_shared<RecordingEngine>(&calls_);
    });
    // Answers the settings query as soon as a browser's model makes it, so tests need not send the
    // settings themselves.
    runtime_.WhenCreated(contract::browser::kModelId, [](RecordingViewModel& model) {
      model.WhenAction(contract::browser::Action::kQuerySettings, [&model](Variant&) {
        model.SendCommand(contract::browser::Property::kSettings,
                          Variant::Object({{contract::browser::kUserAgent, "UA"},
                                           {contract::browser::kLogPath, "logs\\"}}));
      });
    });
    RegisterMainRoutes();
  }
  // The factory captures this fixture's address, so it must not be called once the fixture is
  // gone.
  ~WebTest() override { brisel::SetEngineFactory(nullptr); }

  // The newest browser, as its engine sees it.
  std::shared_ptr<brisel::EngineClient> page() const { return client_.lock(); }
  RecordingRuntime::ModelPtr browser_model() { return runtime_.Model(contract::browser::kModelId); }

  // Lets pending work finish first, so calls still under way are included. Calling it twice in a
  // row gives the second caller just the newer calls.
  std::vector<std::string> TakeCalls() {
    user_.RunUntilIdle();
    return std::exchange(calls_, {});
  }

  void CallBack(contract::browser::Callback callback, Variant param = {}) {
    browser_model()->SendCommand(contract::browser::Property::kCallback,
                                 Variant::Object({{contract::browser::kCallbackAction, callback},
                                                  {contract::browser::kParam, std::move(param)}}));
  }

  // Shown again, a page whose window the user minimised brings the window back.
  void ExpectTheMinimisedWindowBack(const char* scheme, const char* window, const Variant& params) {
    CallPage(scheme, contract::command::kShow, params);
    // The handle is taken before minimising, so both waits look at the same window.
    const HWND hwnd = user_.Find(window)->GetHwnd();
    user_.Click(std::string(window) + "/minimizebutton");
    ASSERT_TRUE(user_.WaitUntil([&] { return IsIconic(hwnd); }));
    CallPage(scheme, contract::command::kShow, params);
    EXPECT_TRUE(user_.WaitUntil([&] { return !IsIconic(hwnd); }));
  }

  // Declared first and so destroyed last, after the runtime and pages whose engines may still
  // write to it.
  std::vector<std::string> calls_;
  brisel::Settings settings_;
  // Weak, so the fixture does not keep a browser alive; page() gives null once its client is gone.
  std::weak_ptr<brisel::EngineClient> client_;
  RecordingAppRuntime runtime_;
  RecordingPages pages_{contract::page::kSchedule, contract::page::kMain,
                        contract::page::kInMeeting};
  Driver user_;
};

}  // namespace test
