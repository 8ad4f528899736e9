#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/variant.h"

// One item of a chat message's body.
struct OVAIOMsgItem {
  enum Type { kPlaceholder = -1, kText = 0, kLink = 1, kPicture = 2 };

  int32_t type = kPlaceholder;
  std::string content;  // The text, the link's text and target, or the picture's file.
  int32_t download_status = 0;
  std::string url;
  std::string uuid;
};

// A chat message as the list shows it, parsed once from the model's message object. An update
// brings a new record in its place; a record itself does not change.
struct OVAIOMsg {
  enum Type { kUnknown = -1, kTip = 0, kOrdinary = 1, kPrivate = 2 };

  int32_t type = kUnknown;
  std::string msg_id;
  int32_t chat_type = 0;
  int64_t message_status = 0;
  std::wstring sender;
  int64_t server_time = 0;
  bool is_self = false;
  std::wstring format_time;
  std::wstring receiver;
  std::wstring private_chat_label;
  std::wstring send_to_label;
  std::vector<OVAIOMsgItem> content;

  bool HasPicture() const;
};

using OVAIOMsgPtr = std::shared_ptr<const OVAIOMsg>;

// The send states that the list tells apart.
namespace chat_message {

inline constexpr int64_t kSending = 1;
inline constexpr int64_t kSent = 2;
inline constexpr int64_t kFailed = 3;
inline constexpr int64_t kRemoved = 7;

// One message object of a batch. Nothing is refused: what is missing takes its default, and what
// is not recognised is logged and passed on.
OVAIOMsgPtr ParseMessage(const framework::Variant& message);

// Every message of a batch's array, oldest first; an empty list for anything but an array.
std::vector<OVAIOMsgPtr> ParseMessages(const framework::Variant& list);

}  // namespace chat_message
