#pragma once

#include "ui/inmeeting/im/richedit/file_clipboard_codes.h"
#include "ui/inmeeting/im/richedit/rich_edit_ctrl.h"
#include "uikit/element/message_listener_helper.h"

// Files dropped on the chat's messages go into its input, at the caret, as pictures; the input's
// checks keep out what no message may carry. Anything else dragged there is refused, and so are
// files that are not on this computer.
class ChatPanelDropHandler {
 public:
  // `target` is a <drop-frame>.
  ChatPanelDropHandler(IHVElement* target, IOVRichEditCtrl* input);

 private:
  void OnMessage(hv::Message& message);
  bool OffersLocalFiles(IDataObject* data);

  CHVMessageListenerHelper<ChatPanelDropHandler> messages_{this};
  ATL::CComPtr<IOVRichEditCtrl> input_;
  CDropFileClipboardCode files_;
};
