// The link to Lattix, the workplace application on the same desktop. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace ltapi {

// Any other code is one that Lattix has reported.
inline constexpr int kOk = 0;
inline constexpr int kUnreachable = 4;       // Lattix offers no link, or has not answered in time.
inline constexpr int kBadSession = 630001;   // There is no session key, or a reply was unreadable.
inline constexpr int kUnknownUser = 630004;  // The account has no Lattix user.

struct Status {
  bool ok() const { return error_code == kOk; }

  int64_t error_code = kOk;
  std::string error_message;
};

struct ClientConfig {
  std::string appid;
  std::string open_userid;
  std::string signature;
  std::string state;
  std::string noncestr;
  int32_t timestamp = 0;
};

struct ContactNode {
  std::string open_userid;
  int32_t type = 0;  // 0 is a person.
  std::string name;
};

namespace command {

inline constexpr char kGetKeyCode[] = "GET_KEYCODE";  // The only one that is not encrypted.
inline constexpr char kSelectContacts[] = "SELECT_CONTACTS";
// From Lattix, once it has been started through its URL.
inline constexpr char kSchemaSelectContacts[] = "SCHEMA_SELECT_CONTACTS";

}  // namespace command
}  // namespace ltapi
