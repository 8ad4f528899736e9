#pragma once

#include "contract/chat_panel.h"
#include "demo/chat/chat.h"
#include "framework/variant.h"

namespace demo {

// A message as the chat's message list takes it (contract::chat_panel's message keys): its text
// in runs of text and links, then its pictures; a recalled one as a tip.
framework::Variant DescribeMessage(const ChatMessage& message);

// {kMsgList, kUpdateType}: a batch of described messages.
framework::Variant MessageBatch(contract::chat_panel::UpdateType type, framework::Variant list);

}  // namespace demo
