/*
 * Takes local files dragged over the target element and, on a drop, has files_ read them into the
 * chat input. Messages about other data stay unhandled.
 */
#include "ui/inmeeting/im/chat_panel/chat_panel_drop_handler.h"

#include <oleidl.h>

ChatPanelDropHandler::ChatPanelDropHandler(IHVElement* target, IOVRichEditCtrl* input)
    : input_(input) {
  // With no target nothing is listened to, and the handler stays idle.
  if (target) messages_.AddListener(target, &ChatPanelDropHandler::OnMessage);
}

void ChatPanelDropHandler::OnMessage(hv::Message& message) {
  switch (message.id) {
    case hv::MessageId::kDragEnter:
    case hv::MessageId::kDragOver:
      if (!OffersLocalFiles(message.data)) return;
      // Offering all three effects lets a source that permits just one of them still drop here.
      if (message.drop_effect)
        *message.drop_effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
      message.handled = true;
      return;
    case hv::MessageId::kDragLeave:
      message.handled = true;
      return;
    case hv::MessageId::kDrop:
      if (!OffersLocalFiles(message.data)) return;
      if (auto* const text = dynamic_cast<IOVRichText*>(input_.Get()))
        files_.Read(text, message.data, RECO_DROP);
      message.handled = true;
      return;
    default:
      return;
  }
}

// Files of other hosts are not taken: even asking for their size would open them.
bool ChatPanelDropHandler::OffersLocalFiles(IDataObject* data) {
  if (!files_.CanRead(data)) return false;
  const auto files = CDropFileClipboardCode::LocalFilesOf(data);
  // No list and an empty list both count as nothing to take.
  return files && !files->empty();
}
