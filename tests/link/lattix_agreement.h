#pragma once

#include "contract/lattix.h"
#include "support/runtime/recording_view_model.h"
#include "util/app_settings.h"

// What the client and a Lattix peer agree on, for as long as this object lives: the payload's
// vector, which the peer uses too, and a back end that signs each request and hands out the
// session key as soon as the link asks for them.
class LattixAgreement {
 public:
  explicit LattixAgreement(test::RecordingViewModel& lattix_model) {
    namespace lattix = contract::lattix;
    using framework::Variant;
    util::app::WriteConfigInfo("lattix", "payload_iv", "000102030405060708090a0b0c0d0e0F");
    lattix_model.WhenAction(lattix::Action::kSign, [&lattix_model](Variant&) {
      lattix_model.SendCommand(lattix::Property::kSignature,
                               Variant::Object({{lattix::kSignatureKey, "signed"}}));
    });
    lattix_model.WhenAction(lattix::Action::kExchangeCode, [&lattix_model](Variant&) {
      lattix_model.SendCommand(lattix::Property::kSessionKey,
                               Variant::Object({{lattix::kSessionKeyKey, "secret"}}));
    });
  }
  ~LattixAgreement() { util::app::WriteConfigInfo("lattix", "payload_iv", ""); }

  LattixAgreement(const LattixAgreement&) = delete;
  LattixAgreement& operator=(const LattixAgreement&) = delete;
};
