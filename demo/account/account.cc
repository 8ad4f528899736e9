#include "demo/account/account.h"

#include <utility>

#include "demo/account/password_hash.h"

namespace demo {
namespace {

using framework::Variant;

constexpr char kSection[] = "account";
// The keys of the saved state.
constexpr char kSignedIn[] = "signed_in";
constexpr char kAsCompany[] = "as_company";
constexpr char kNickname[] = "nickname";
constexpr char kEmail[] = "email";
constexpr char kPasswordHash[] = "password_hash";

}  // namespace

std::string Account::MaskedPhoneNumber() {
  const std::string number = kPhoneNumber;
  return "+" + std::string(kCountryCode) + " " + number.substr(0, 3) + "****" +
         number.substr(number.size() - 4);
}

Account::Account() {
  const Variant saved = saved_state_.Load(kSection);
  signed_in_ = saved.GetBool(kSignedIn);
  identity_ = saved.GetBool(kAsCompany) ? Identity::kCompany : Identity::kPersonal;
  nickname_ = saved.GetStr(kNickname, "Alex Morgan");
  email_ = saved.GetStr(kEmail, "alex.morgan@harborline.example");
  password_hash_ = saved.GetStr(kPasswordHash);
}

Account::Verdict Account::CheckPassword(std::string_view phone_number,
                                        std::string_view password) const {
  if (phone_number != kPhoneNumber) return Verdict::kUnknownPhone;
  const bool matches = password_hash_.empty() ? password == kInitialPassword
                                              : MatchesPasswordHash(password, password_hash_);
  return matches ? Verdict::kAccepted : Verdict::kWrongPassword;
}

Account::Verdict Account::CheckSmsCode(std::string_view phone_number, std::string_view code) const {
  if (phone_number != kPhoneNumber) return Verdict::kUnknownPhone;
  return code == kSmsCode ? Verdict::kAccepted : Verdict::kWrongCode;
}

void Account::SignIn(Identity identity) {
  signed_in_ = true;
  identity_ = identity;
  Commit();
}

void Account::SignOut() {
  signed_in_ = false;
  Commit();
}

std::string Account::user_id() const {
  return identity_ == Identity::kCompany ? "144115200002" : "144115200001";
}

void Account::SetNickname(std::string nickname) {
  nickname_ = std::move(nickname);
  Commit();
}

void Account::SetEmail(std::string email) {
  email_ = std::move(email);
  Commit();
}

bool Account::SetPassword(std::string_view password) {
  std::string hash = HashPassword(password);
  if (hash.empty()) return false;
  password_hash_ = std::move(hash);
  Commit();
  return true;
}

void Account::Commit() {
  saved_state_.Save(kSection, Variant::Object({{kSignedIn, signed_in_},
                                               {kAsCompany, identity_ == Identity::kCompany},
                                               {kNickname, nickname_},
                                               {kEmail, email_},
                                               {kPasswordHash, password_hash_}}));
  changed.Emit();
}

}  // namespace demo
