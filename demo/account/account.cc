#include "demo/account/account.h"

#include <utility>

#include "demo/account/password_hash.h"

namespace demo {
namespace {

using framework::Variant;

constexpr char kSection[] = "account";

}  // namespace

Account::Account() {
  const Variant saved = saved_state_.Load(kSection);
  signed_in_ = saved.GetBool("signed_in");
  identity_ = saved.GetBool("as_company") ? Identity::kCompany : Identity::kPersonal;
  nickname_ = saved.GetStr("nickname", "Alex Morgan");
  email_ = saved.GetStr("email", "alex.morgan@harborline.example");
  password_hash_ = saved.GetStr("password_hash");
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

bool Account::SetPassword(std::string_view password) {
  std::string hash = HashPassword(password);
  if (hash.empty()) return false;
  password_hash_ = std::move(hash);
  Commit();
  return true;
}

void Account::Commit() {
  saved_state_.Save(kSection, Variant::Object({{"signed_in", signed_in_},
                                               {"as_company", identity_ == Identity::kCompany},
                                               {"nickname", nickname_},
                                               {"email", email_},
                                               {"password_hash", password_hash_}}));
  changed.Emit();
}

}  // namespace demo
