#pragma once

#include "framework/controller.h"
#include "ui/premeeting/chat_record/chat_record_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kChatRecord: one window, made by the first "show" or "domodal" with that call's
// params, and dropped by "close". While it is open, the params of a later call are not used.
class ChatRecordController : public framework::Controller {
 public:
  ~ChatRecordController() override;

  void Call(std::string_view action, framework::Variant params) override;

 private:
  void EnsureView(framework::Variant params);

  ViewHolder<ChatRecordView> view_;
};
