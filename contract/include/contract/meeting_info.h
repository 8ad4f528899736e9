#pragma once

#include "contract/model_id.h"

// The bubble under the status bar's information icon.
namespace contract::meeting_info {

inline constexpr ModelId kModelId{141};

// Each is sent once the text is on the clipboard.
enum class Action {
  kCodeCopied = 1,
  kLinkCopied = 2,
};

enum class Property {
  kInfo = 190111,  // Object with the keys below.
};

struct Contract {
  using Action = meeting_info::Action;
  using Property = meeting_info::Property;
};

inline constexpr char kSubject[] = "subject";
inline constexpr char kCodeTitle[] = "meeting_code_title";
inline constexpr char kCode[] = "meeting_code";
inline constexpr char kCodeToCopy[] = "meeting_code_for_copy";
inline constexpr char kHostTitle[] = "host_name_title";
inline constexpr char kHost[] = "host_name";
inline constexpr char kParticipantIdTitle[] = "participate_id_title";
inline constexpr char kParticipantId[] = "participate_id";

// Three rows that are left out while their value is empty.
inline constexpr char kPasswordTitle[] = "password_title";
inline constexpr char kPassword[] = "password";
inline constexpr char kDialInPasswordTitle[] = "pstn_password_title";
inline constexpr char kDialInPassword[] = "meeting_pstn_password";
inline constexpr char kLinkTitle[] = "meeting_url_title";
inline constexpr char kLink[] = "meeting_url";
inline constexpr char kLinkToCopy[] = "meeting_url_for_copy";

inline constexpr char kCodeType[] = "meeting_code_type";  // CodeType.
inline constexpr char kSpecialCodeNotice[] = "beautiful_code_tips";
inline constexpr char kIsInternal[] = "is_internal_meeting";  // Bool.
inline constexpr char kInternalNotice[] = "internal_meeting_tips";

enum class CodeType { kOrdinary = 0, kSpecial = 1 };

}  // namespace contract::meeting_info
