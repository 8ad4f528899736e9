/*
 * Runs the main and login routes inside a hosted bar, with recording runtimes behind them and a
 * recorded page in place of the captcha. The members are built in the order of their declaration,
 * so the runtimes and the captcha are there before the host opens, and they go in reverse. Tests
 * then drive the pages through Show and set the captcha's answer with AnswerCaptcha.
 */
#pragma once

#include <gmock/gmock.h>

#include "contract/account_form.h"
#include "contract/captcha.h"
#include "contract/pages.h"
#include "contract/phone_input.h"
#include "support/gui/driver.h"
#include "support/navigation/bar_host.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

// The real account pages in a navigation bar, with recording models and a stand-in for the captcha.
class PageTest : public testing::Test {
 protected:
  using Variant = framework::Variant;

  static constexpr char kBar[] = "bar";

  PageTest() {
    RegisterMainRoutes();
    RegisterLoginRoutes(&login_);
    // Set before a test shows a page: the preparation runs as a model is handed out, so one handed
    // out earlier would lack the area.
    app_.WhenCreated(contract::phone_input::kModelId, [](test::RecordingViewModel& model) {
      model.Publish(contract::phone_input::Property::kDefaultArea, "+1");
    });
  }

  void Show(std::string_view scheme, Variant params = {}) {
    host_->Call(scheme, contract::command::kShow, std::move(params));
    user_.RunUntilIdle();
  }

  void AnswerCaptcha(Variant answer) {
    // Call this before the step that asks for the captcha: the recorded page answers a query at
    // once from what is stored. The answer stays for later queries until another replaces it.
    pages_.AnswerQuery(contract::page::kCaptcha, contract::command::kDoModal, std::move(answer));
  }

  static Variant CaptchaAnswer(int result) {
    using namespace contract::captcha;
    return Variant::Object({{kResult, result}, {kTicket, "t"}, {kRandomString, "r"}});
  }

  static Variant Change(contract::account_form::Field field, std::string_view content) {
    using namespace contract::account_form;
    return Variant::Object({{kContent, content}, {kField, field}});
  }

  bool HasFocus(const test::Target& target) { return user_.Find(target)->HasFocus(); }

  test::RecordingAppRuntime app_;
  test::RecordingRuntime login_;
  test::RecordingPages pages_{{contract::page::kCaptcha}};
  ViewHolder<test::BarHost> host_ = test::BarHost::Open(kBar);
  test::Driver user_;
};
