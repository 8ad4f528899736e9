// The demo's e-mail page of the personal center: which addresses it takes, and its count-down.

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/profile_email.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/web/web_site.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::profile_email;
using framework::Variant;
using test::ModelProbe;

TEST(EmailModelTest, TakesAnAddressWithSomethingBeforeTheAtAndADottedDomainAfterIt) {
  test::DemoWorld world;
  const auto page = ModelProbe::Attach(kModelId, {Property::kEmailValid});
  // Each refused address breaks a rule: "alex@harborline" has no dot in its domain,
  // "alex@.example" has nothing before the dot, "alex@harborline." nothing after it, and "al ex@"
  // holds a space.
  struct Case {
    const char* typed;
    bool valid;
  } const cases[] = {
      {"alex@harborline.example", true},
      {"a@b.c", true},
      {"first.last@mail.harborline.example", true},
      {"", false},
      {"alex", false},
      {"@harborline.example", false},
      {"alex@", false},
      {"alex@harborline", false},
      {"alex@.example", false},
      {"alex@harborline.", false},
      {"al ex@harborline.example", false},
  };
  // One page takes all the cases in turn. The quotes in the message make an empty address visible
  // when a case fails.
  for (const auto& [typed, valid] : cases) {
    page->SendAction(Action::kInput, Variant::Object({{kEmail, typed}}));
    EXPECT_EQ(page->properties.Last(Property::kEmailValid), valid) << '"' << typed << '"';
  }
}

// The button counts the seconds down, and at the end says that a code may be asked for again.
TEST(EmailModelTest, TheCountDownEndsWithTheButtonReadyAgain) {
  test::DemoWorld world;
  // Time moves only by Advance, so the whole minute passes without waiting.
  basalt::ManualClock clock;
  const auto page = ModelProbe::Attach(
      kModelId, {Property::kCountdownText, Property::kCountdownState, Property::kTexts});
  // The request has to carry a captcha proof. It is issued by the web site of the same world, and
  // its ticket and random string are sent together.
  const WebSite::CaptchaProof proof = World::Get<WebSite>().IssueCaptchaProof();
  page->SendAction(Action::kRequestCode, Variant::Object({{kEmail, "alex@harborline.example"},
                                                          {kTicket, proof.ticket},
                                                          {kRandString, proof.random_string}}));
  EXPECT_EQ(page->properties.Last(Property::kCountdownText), Text("IDS_DEMO_RESEND_IN", {"60"}));
  // The text starts at 60 as soon as the code is asked for, and 59 seconds later it says 60 - 59 =
  // 1.
  clock.Advance(59'000);
  EXPECT_EQ(page->properties.Last(Property::kCountdownText), Text("IDS_DEMO_RESEND_IN", {"1"}));
  // No state is published while the seconds run, so the one that comes later marks the end.
  EXPECT_EQ(page->properties.Count(Property::kCountdownState), 0);
  // Empties the record, so that the counts below see only what the last second brings.
  page->properties.Take();

  clock.Advance(1'000);
  EXPECT_EQ(page->properties.Count(Property::kCountdownText), 0) << "no count of 0 s";
  EXPECT_EQ(page->properties.Last(Property::kCountdownState), 0);
  EXPECT_EQ(page->properties.Last(Property::kTexts)[kCodeButton].GetStr(kTitle),
            Text("IDS_DEMO_RESEND"));
}

}  // namespace
}  // namespace demo
