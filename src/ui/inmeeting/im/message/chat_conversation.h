#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "atl/com_ptr.h"
#include "framework/variant.h"
#include "hv/menu.h"
#include "hv/owned.h"
#include "ui/inmeeting/im/message/message_rtf.h"
#include "ui/inmeeting/im/message/ov_aio_msg.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/timer_callback.h"

namespace chat_message {

// The address that a link in a message opens: http, https, mailto and the application's own
// addresses as they stand, a bare host name as a web address; none for a file path, a network
// path or any other scheme.
std::optional<std::wstring> LinkTarget(std::wstring_view text);

// What the list asks its owner to do about a message.
enum class MsgCommand {
  kDelete = 1,
  kResend = 2,
  kRecall = 3,
  kDownloadPicture = 4,
  kPictureSaved = 5,
  kCopied = 6,
  kPictureOpened = 7,
};

// The name that a saved picture is proposed under: the prefix, the time and the file's extension.
std::wstring SavedPictureName(const std::wstring& prefix, const SYSTEMTIME& time,
                              const std::wstring& picture_path);

}  // namespace chat_message

// A shown message and the characters that it takes in the rich edit, [start, end).
struct OVAIOMsgEntry {
  LONG start = 0;
  LONG end = 0;
  OVAIOMsgPtr msg;
  // The message's links, [start, end) from the message's start, with the text of their ids.
  struct Link {
    LONG start = 0;
    LONG end = 0;
    std::wstring id;
  };
  std::vector<Link> links;
};

// A conversation in a chat rich edit: each message is a header, its text, links and pictures and
// its send mark. Batches append, replace, insert older messages above, update and remove exactly
// the characters of their messages; the view follows the end while the user is there and keeps
// the lines that the user reads in place otherwise.
class ChatConversation {
 public:
  using MsgCommandHandler = std::function<void(int command, OVAIOMsgPtr msg)>;
  static constexpr int kTickMs = 500;
  static constexpr ZRTimerId kTickTimer = 1;

  ChatConversation(COVRichEditCtrl* control, std::function<void()> on_reach_bottom,
                   std::function<void()> on_reach_top, MsgCommandHandler on_msg_command,
                   bool record_mode);
  ~ChatConversation();
  ChatConversation(const ChatConversation&) = delete;
  ChatConversation& operator=(const ChatConversation&) = delete;

  // A batch: {msg_list, update_type}'s two halves.
  void UpdateMessage(int update_type, const framework::Variant* msg_list);
  // {msg_id, progress} of a picture on its way.
  void UpdateMessageProgress(const framework::Variant* value);
  int ClearAllMessages();
  void ScrollToBottom();
  bool IsAtBottom();

  const std::list<OVAIOMsgEntry>& entries() const { return entries_; }
  COVRichEditCtrl* control() const { return control_.Get(); }
  // The entry of a message id, or null.
  const OVAIOMsgEntry* FindEntry(const std::string& msg_id) const;
  // Raises a command about a message, when there is an owner to hear it.
  void RaiseCommand(chat_message::MsgCommand command, OVAIOMsgPtr msg);

 private:
  struct ScrollInfo {
    LONG min = 0;
    LONG max = 0;
    LONG page = 0;
    LONG pos = 0;
  };

  // Messages as the text services take them in a few calls: their text in pieces, the objects
  // that stand between the pieces, and the links that are marked afterwards.
  struct Rendering {
    MessageRtf rtf;
    std::vector<ATL::CComPtr<IZRRichOleObj>> objects;
    // From the start of the text that the rendering replaces.
    std::vector<OVAIOMsgEntry::Link> links;
  };
  // The links of the rendering from `first` on, from a message's start.
  static std::vector<OVAIOMsgEntry::Link> LinksFrom(const Rendering& rendering, size_t first,
                                                    LONG message_start);

  OVAIOMsgEntry* Find(const std::string& msg_id);
  // At the end, or above the first message.
  void AddMsgs(const std::vector<OVAIOMsgPtr>& batch, bool append);
  // Adds a message after what the rendering holds already, with `gap_twips` above it.
  void Render(const OVAIOMsg& msg, Rendering& rendering, LONG gap_twips);
  void AddTipMsg(const OVAIOMsg& msg, Rendering& rendering);
  void AddNormalMsg(const OVAIOMsg& msg, Rendering& rendering);
  void AddHeader(const OVAIOMsg& msg, Rendering& rendering);
  void AddLink(const std::wstring& text, Rendering& rendering);
  void AddObject(ATL::CComPtr<IZRRichOleObj> object, Rendering& rendering);
  // In pieces, each paragraph laid out once; the text at once and the objects after it; or run
  // by run at the end, without a walk through the text before it.
  enum class WriteMode { kPieces, kInOrder, kRuns };
  WriteMode WriteModeOf(size_t batch_size, bool append) const;
  // In place of the selection, in `format` with each run's own colour and size.
  void Write(const Rendering& rendering, WriteMode mode);
  void WritePieces(const Rendering& rendering, const CHARFORMAT2W& format);
  void WriteInOrder(const Rendering& rendering, const CHARFORMAT2W& format);
  void WriteRuns(const Rendering& rendering, const CHARFORMAT2W& format);
  void WritePiece(const std::string& document, const CHARFORMAT2W& format);
  // For what goes in next at the caret.
  void SetRunFormat(const CHARFORMAT2W& format, MessageRtf::RunFormat run);
  // The message that starts there stands apart from the one above it.
  void SetMessageApart(LONG position);
  void ReplaceMsg(const OVAIOMsgPtr& msg);
  void RemoveMsg(const OVAIOMsg& msg);
  void UpdateMsgStatus(const OVAIOMsgPtr& msg);
  void ShiftAfter(LONG position, LONG delta, const OVAIOMsgEntry* except);

  ScrollInfo GetScrollInfo();
  void SetScrollPos(LONG pos);
  LONG GetDistanceToBottom();

  void OnTimer();
  // The id of the link that holds a character position, or empty.
  std::wstring LinkAt(LONG position) const;
  void OnLinkClicked(int id, IHVFrame* sender, IZRData* data);
  void OnObjectClicked(int id, IHVFrame* sender, IZRData* data);
  void OnObjectOpened(int id, IHVFrame* sender, IZRData* data);

  // The menu of a right click: save the picture, copy, recall one's own message, delete.
  void OnContextMenu(IZRData* data);
  void AddMenuItem(const wchar_t* name, const wchar_t* text_id, bool enabled,
                   void (ChatConversation::*handler)());
  void OnMenuSaveAs();
  void OnMenuCopy();
  void OnMenuRecall();
  void OnMenuDelete();

  std::map<std::wstring, std::wstring> links_;  // By the text of the link's GUID.
  std::list<OVAIOMsgEntry> entries_;
  ATL::CComPtr<COVRichEditCtrl> control_;
  bool record_mode_;
  LONG last_scroll_pos_ = 0;
  std::function<void()> on_reach_bottom_;
  std::function<void()> on_reach_top_;
  MsgCommandHandler on_msg_command_;
  hv::OwnedMenu menu_;
  ATL::CComPtr<IOVRichPicObj> menu_picture_;
  std::string menu_msg_id_;
  CHVEventListenerHelper<ChatConversation> events_{this};
  CZRTimerCallbackPtr<ChatConversation> timer_{this, &ChatConversation::OnTimer};
};
