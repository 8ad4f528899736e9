#pragma once

#include <functional>
#include <string>

#include "demo/core/model.h"

namespace demo {

// The base of the models whose page sends a form to the "server".
class FormModel : public Model {
 protected:
  // Answers why the form is refused, in the user's language; empty when it is accepted.
  using Check = std::function<std::string()>;

  // Takes as long as a server would, and ignores further requests meanwhile. A refusal is shown as
  // a toast, and the page stays as it is.
  void Submit(Check check, std::function<void()> on_accepted);
  // The loading indicator, unless the page has a spinner of its own.
  virtual void ShowBusy(bool busy) { SetLoading(busy); }
  bool busy() const { return busy_; }

  // For a page that ends in the links to the terms of service and the privacy policy.
  template <class Property>
  void PublishTerms() {
    Publish(Property::kTips, Text("IDS_DEMO_TERMS_LEAD"));
    Publish(Property::kServicesText, Text("IDS_DEMO_TERMS_OF_SERVICE"));
    Publish(Property::kAndText, Text("IDS_DEMO_TERMS_AND"));
    Publish(Property::kPoliciesText, Text("IDS_DEMO_PRIVACY_POLICY"));
    Publish(Property::kServicesUrl, "https://meeting.orvane.example/terms");
    Publish(Property::kPoliciesUrl, "https://meeting.orvane.example/privacy");
  }

 private:
  bool busy_ = false;
};

}  // namespace demo
