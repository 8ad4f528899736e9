#pragma once

#include "contract/model_id.h"

// The two pages that ask for the domain of a private deployment: its start page, whose model
// belongs to the sign-in runtime, and page::kServerConfigDomain, whose model is the application's.
namespace contract::server_domain {

inline constexpr ModelId kModelId{3};

enum class Action {
  kActivated = 0,      // kIsStartPage.
  kDomainChanged = 1,  // String: the whole text, as typed.
  kStart = 2,
  kSetManually = 3,
  kCaptchaSolved = 5,  // account_form::kRandString, account_form::kTicket.
};

enum class Property {
  kTexts = 300093,         // Object: the five texts below. A missing one is empty.
  kLoading = 300094,       // Bool: the spinner in the button.
  kStartText = 300095,     // String.
  kStartEnabled = 300096,  // Bool.
  kServer = 300098,        // Object: kDomain replaces what the user has typed.
  kSsoLogin = 300099,      // Bool: true has the start page show a logo in place of the field.
};

enum class State {
  kCaptchaNeeded = 1,  // account_form::kUrl.
};

struct Contract {
  using Action = server_domain::Action;
  using Property = server_domain::Property;
  using State = server_domain::State;
};

inline constexpr char kIsStartPage[] = "is_home_page";  // Bool.
inline constexpr char kDomain[] = "domain";

inline constexpr char kPageTitle[] = "page_title";  // Not on the start page.
inline constexpr char kLabel[] = "input_title_text";
inline constexpr char kPlaceholder[] = "input_hint_text";
inline constexpr char kDescription[] = "input_description";  // Only on the start page.
inline constexpr char kSetManuallyText[] = "manual_set_sever_text";

}  // namespace contract::server_domain
