#include "demo/avatar/likeness.h"

#include <windows.h>

#include <algorithm>

#include "basalt/resources.h"
#include "basalt/strings.h"
#include "contract/avatar.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using framework::Variant;

constexpr char kAccountPortrait[] = "platformres:demo\\portraits\\account.png";

struct Portrait {
  int colleague;
  std::string_view file;
};
constexpr Portrait kPortraits[] = {
    {0, "priya.png"}, {1, "daniel.png"}, {3, "lucas.png"}, {6, "amara.png"}, {18, "yuna.png"}};

// Each list has its own word for it.
constexpr const char* kNameKeys[] = {"nickname", "nick_name", "local_name", "name"};

// Where the scripts of East Asia begin.
constexpr wchar_t kFirstIdeograph = 0x2E80;

// By name, so that a colleague looks the same in a meeting and in an invitation, and by id, so
// that a member whom the host renamed keeps the face.
std::string PortraitOf(std::string_view id, std::string_view name) {
  for (const auto& [colleague, file] : kPortraits) {
    const Member person = MakeColleague(colleague);
    if (person.id == id || person.name == name) {
      return std::string("platformres:demo\\portraits\\").append(file);
    }
  }
  return {};
}

const Member* FindMember(std::string_view id) {
  const Meeting& meeting = World::Get<Meeting>();
  if (const Member* member = meeting.roster.Find(id)) return member;
  const auto waiting = std::ranges::find(*meeting.waiting_members, id, &Member::id);
  return waiting != meeting.waiting_members->end() ? &*waiting : nullptr;
}

std::string NameOf(const Variant& data) {
  if (const Member* member = FindMember(data.GetStr(contract::avatar::kUserId)))
    return member->name;
  for (const char* key : kNameKeys) {
    if (std::string name = data.GetStr(key); !name.empty()) return name;
  }
  return {};
}

bool IsAccount(std::string_view id, std::string_view name) {
  const Account& account = World::Get<Account>();
  if (!account.signed_in()) return false;
  if (id.empty()) return name.empty() || name == account.nickname();
  return id == account.user_id() || id == World::Get<Meeting>().roster.me().id;
}

bool IsLetterOrDigit(wchar_t unit) { return IsCharAlphaNumericW(unit); }

}  // namespace

std::string InitialsOf(std::string_view name) {
  const std::wstring text = basalt::ToWide(name);
  std::wstring starts;
  std::wstring letters;
  bool in_word = false;
  for (const wchar_t unit : text) {
    if (unit == L'(') break;
    if (unit == L' ') in_word = false;
    if (!IsLetterOrDigit(unit)) continue;
    letters += unit;
    if (!std::exchange(in_word, true)) starts += unit;
  }
  if (letters.empty()) return {};
  // A name written in those scripts starts with the family name, whatever follows it.
  if (letters.front() >= kFirstIdeograph) return basalt::ToUtf8(letters.substr(0, 1));

  if (starts.size() > 2) starts = {starts.front(), starts.back()};
  CharUpperW(starts.data());
  return basalt::ToUtf8(starts);
}

Likeness LikenessOf(const Variant& data) {
  const std::string name = NameOf(data);
  const std::string url = data.GetStr(contract::avatar::kAvatarUrl);
  if (Util::FS::IsFileExist(basalt::ToWide(url))) return {.picture = url};
  if (IsAccount(data.GetStr(contract::avatar::kUserId), name)) return {.picture = kAccountPortrait};
  return {.picture = PortraitOf(data.GetStr(contract::avatar::kUserId), name),
          .initials = InitialsOf(name)};
}

}  // namespace demo
