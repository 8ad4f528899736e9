#pragma once

#include <string>
#include <string_view>

#include "demo/core/saved_state.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"

namespace demo {

// The one account that the demo knows, and whether it is signed in. It stays signed in over a
// restart. An object of the world.
class Account {
 public:
  // What to type on the sign-in pages; docs/architecture.md lists them too. The number is a
  // fictitious one.
  static constexpr char kCountryCode[] = "1";
  static constexpr char kPhoneNumber[] = "2025550123";
  static constexpr char kInitialPassword[] = "Orvane2024";
  static constexpr char kSmsCode[] = "123456";

  static constexpr char kCompanyId[] = "100200";
  static constexpr char kCompanyName[] = "Harborline Labs";

  // The values of "identity_type".
  enum class Identity { kPersonal = 1, kCompany = 2 };

  // The personal identity is a free account, whose meetings end after this many minutes, as the
  // pay tips and the account's page say; the company's have no such end.
  static constexpr int kFreeMeetingMinutes = 40;

  enum class Verdict { kAccepted, kUnknownPhone, kWrongPassword, kWrongCode };

  Account();

  Verdict CheckPassword(std::string_view phone_number, std::string_view password) const;
  Verdict CheckSmsCode(std::string_view phone_number, std::string_view code) const;

  // Also switches from one identity to the other.
  void SignIn(Identity identity);
  void SignOut();

  bool signed_in() const { return signed_in_; }
  // The identity in use, or the one used last.
  Identity identity() const { return identity_; }
  // Differs between the two identities.
  std::string user_id() const;
  const std::string& nickname() const { return nickname_; }
  const std::string& email() const { return email_; }
  bool has_initial_password() const { return password_hash_.empty(); }

  void SetNickname(std::string nickname);
  void SetEmail(std::string email);
  // Only a salted hash is kept. False when none could be made, and the old password stays.
  bool SetPassword(std::string_view password);

  // After any of the changes above, once it has been saved.
  Signal<> changed;

  // The phone number as pages show it: "+1 202****0123".
  static std::string MaskedPhoneNumber();

 private:
  void Commit();

  SavedState& saved_state_ = World::Get<SavedState>();
  bool signed_in_ = false;
  Identity identity_ = Identity::kPersonal;
  std::string nickname_;
  std::string email_;
  std::string password_hash_;  // Empty while the initial password holds.
};

}  // namespace demo
