#include "ui/inmeeting/im/message/chat_conversation.h"

#include <objbase.h>
#include <shlwapi.h>
#include <textserv.h>

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <vector>

#include "atl/automation.h"
#include "basalt/data.h"
#include "basalt/i18n.h"
#include "contract/chat_panel.h"
#include "contract/theme.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "hv/factory.h"
#include "hv/theme.h"
#include "hv/window.h"
#include "ui/inmeeting/im/richedit/rich_pic_obj.h"
#include "ui/inmeeting/im/richedit/rich_status_obj.h"
#include "uikit/toast/toast_content.h"
#include "uikit/toast/toast_registry.h"
#include "util/app_system.h"
#include "util/app_text.h"
#include "util/log.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

namespace keys = contract::chat_panel;
using chat_message::MsgCommand;

// Update types of a batch.
constexpr int kNew = 0;
constexpr int kReplace = 1;
constexpr int kHistory = 2;
constexpr int kReset = 3;
constexpr int kStatus = 4;
constexpr int kRemove = 5;

constexpr COLORREF kBlack = RGB(0x00, 0x00, 0x00);
constexpr COLORREF kTipColor = RGB(0xCC, 0xCC, 0xCC);
constexpr COLORREF kOwnName = RGB(0x05, 0xD7, 0x7E);
constexpr COLORREF kOtherName = RGB(0x00, 0x6F, 0xFF);
constexpr COLORREF kLabel = RGB(0xC8, 0xCA, 0xCC);
constexpr COLORREF kGrey = RGB(0x93, 0x96, 0x99);
constexpr COLORREF kPrivate = RGB(0xFF, 0x80, 0x1A);
// Links look as the client's other links do.
COLORREF LinkColor() {
  const hv::Color color = hv::theme::GetColor(contract::theme::kAccent);
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}
constexpr LONG kLineBreakTwips = 128;
constexpr LONG kLineSpacingTwips = COVRichEditCtrl::kLineSpacingTwips;
constexpr BYTE kLineSpacingAtLeast = COVRichEditCtrl::kLineSpacingAtLeast;
// Above each message, which sets it apart from the one before.
constexpr LONG kMessageGapTwips = 150;
// The most messages of a first page that goes in by pieces.
constexpr size_t kPiecesAtMost = 100;

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

bool IsHostCharacter(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
         c == L'-' || c == L'.';
}

std::wstring GuidText(const GUID& guid) {
  wchar_t text[40] = {};
  StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
  return text;
}

// Hands the text services a document piece by piece.
struct DocumentReader {
  std::string_view document;

  static DWORD CALLBACK Read(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read) {
    auto* reader = reinterpret_cast<DocumentReader*>(cookie);
    const size_t taken =
        std::min(reader->document.size(), static_cast<size_t>(std::max<LONG>(size, 0)));
    std::copy_n(reader->document.data(), taken, buffer);
    reader->document.remove_prefix(taken);
    *read = static_cast<LONG>(taken);
    return 0;
  }
};

}  // namespace

namespace chat_message {

std::optional<std::wstring> LinkTarget(std::wstring_view text) {
  while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
  while (!text.empty() && std::iswspace(text.back())) text.remove_suffix(1);
  if (text.empty() || text.find_first_of(L"\\\"<>\r\n\t ") != std::wstring_view::npos)
    return std::nullopt;
  for (const std::wstring_view scheme : {L"http://", L"https://", L"mailto:", L"orvane://"}) {
    if (StartsWithNoCase(text, scheme))
      return text.size() > scheme.size() ? std::optional(std::wstring(text)) : std::nullopt;
  }
  // A bare host, perhaps with a port and a path: a web address. Anything with another scheme
  // ("file:", "javascript:", a drive letter) is not one.
  const size_t host_end = text.find_first_of(L":/?#");
  if (host_end != std::wstring_view::npos && text[host_end] == L':') {
    const size_t after = host_end + 1;
    if (after >= text.size() || !std::iswdigit(text[after])) return std::nullopt;
  }
  const std::wstring_view host = text.substr(0, host_end);
  const bool is_host = host.find(L'.') != std::wstring_view::npos && host.front() != L'.' &&
                       host.back() != L'.' &&
                       std::all_of(host.begin(), host.end(), IsHostCharacter);
  if (!is_host) return std::nullopt;
  return L"http://" + std::wstring(text);
}

std::wstring SavedPictureName(const std::wstring& prefix, const SYSTEMTIME& time,
                              const std::wstring& picture_path) {
  wchar_t digits[32] = {};
  swprintf(digits, std::size(digits), L"_%04d%02d%02d%02d%02d%02d", time.wYear, time.wMonth,
           time.wDay, time.wHour, time.wMinute, time.wSecond);
  return prefix + digits + PathFindExtensionW(picture_path.c_str());
}

}  // namespace chat_message

ChatConversation::ChatConversation(COVRichEditCtrl* control, std::function<void()> on_reach_bottom,
                                   std::function<void()> on_reach_top,
                                   MsgCommandHandler on_msg_command, bool record_mode)
    : control_(control),
      record_mode_(record_mode),
      on_reach_bottom_(std::move(on_reach_bottom)),
      on_reach_top_(std::move(on_reach_top)),
      on_msg_command_(std::move(on_msg_command)) {
  if (!control_) return;
  control_->EnableContextMenu(FALSE);
  // Nobody edits the list, so it keeps no undo.
  control_->Send(EM_SETUNDOLIMIT, 0);
  control_->SetLinkFinder([this](LONG position) { return LinkAt(position); });
  events_.AddEventHandler(control_, chat_richedit::kLinkClicked, &ChatConversation::OnLinkClicked);
  events_.AddEventHandler(control_, chat_richedit::kOleObjectClicked,
                          &ChatConversation::OnObjectClicked);
  events_.AddEventHandler(control_, chat_richedit::kOleObjectOpened,
                          &ChatConversation::OnObjectOpened);
  events_.AddEventHandler(control_, chat_richedit::kRightButton, &ChatConversation::OnContextMenu);
  timer_.SetInterval(kTickMs, kTickTimer);
}

ChatConversation::~ChatConversation() {
  timer_.EraseAll();
  on_reach_bottom_ = nullptr;
  on_reach_top_ = nullptr;
  on_msg_command_ = nullptr;
  events_.Clear();
  if (control_) control_->SetLinkFinder(nullptr);
  menu_.Reset();
}

// Batches

void ChatConversation::UpdateMessage(int update_type, const framework::Variant* msg_list) {
  if (!control_) return;
  std::vector<OVAIOMsgPtr> batch =
      msg_list ? chat_message::ParseMessages(*msg_list) : std::vector<OVAIOMsgPtr>{};
  if (update_type == kReset) ClearAllMessages();

  const bool adds = update_type == kNew || update_type == kReset || update_type == kHistory;
  if (adds && !batch.empty()) {
    // All in one go: the text services lay out a batch once.
    const ScrollInfo before = GetScrollInfo();
    const bool was_at_bottom = GetDistanceToBottom() <= 0;
    AddMsgs(batch, /*append=*/update_type != kHistory);
    const bool own =
        update_type == kNew && std::any_of(batch.begin(), batch.end(),
                                           [](const OVAIOMsgPtr& msg) { return msg->is_self; });
    const ScrollInfo after = GetScrollInfo();
    // A user at the end stays there as messages come, and one who sent a message sees it.
    if (was_at_bottom || own) {
      ScrollToBottom();
    } else if (update_type == kHistory) {
      SetScrollPos(before.pos + (after.max - after.min) - (before.max - before.min));
    } else {
      SetScrollPos(before.pos);
    }
    return;
  }

  for (const OVAIOMsgPtr& msg : batch) {
    const ScrollInfo before = GetScrollInfo();
    const bool was_at_bottom = GetDistanceToBottom() <= 0;
    switch (update_type) {
      case kReplace:
        ReplaceMsg(msg);
        break;
      case kRemove:
        RemoveMsg(*msg);
        break;
      case kStatus:
        if (msg->message_status == chat_message::kRemoved) {
          RemoveMsg(*msg);
        } else {
          UpdateMsgStatus(msg);
        }
        break;
      default:
        continue;
    }
    if (was_at_bottom) {
      ScrollToBottom();
    } else {
      SetScrollPos(before.pos);
    }
  }
}

void ChatConversation::UpdateMessageProgress(const framework::Variant* value) {
  if (!value || !control_) return;
  const double progress = value->GetDouble(keys::kProgress);
  const std::string msg_id = value->GetStr(keys::kMsgId);
  const OVAIOMsgEntry* entry = Find(msg_id);
  if (!entry) {
    ORVANE_LOG(Trace) << "ChatConversation::UpdateMessageProgress, update message id " << msg_id
                      << " not find";
    return;
  }
  for (const IOVRichText::PlacedObject& placed :
       control_->GetOleObjectsIn(entry->start, entry->end)) {
    if (const auto picture = ATL::QueryAs<IOVRichPicObj>(placed.object))
      picture->SetProgress(progress);
  }
}

int ChatConversation::ClearAllMessages() {
  entries_.clear();
  if (control_) {
    control_->SetSelection({0, -1});
    control_->ReplaceSelection(L"", false);
  }
  return 0;
}

const OVAIOMsgEntry* ChatConversation::FindEntry(const std::string& msg_id) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const OVAIOMsgEntry& e) {
    return e.msg && e.msg->msg_id == msg_id;
  });
  return found == entries_.end() ? nullptr : &*found;
}

OVAIOMsgEntry* ChatConversation::Find(const std::string& msg_id) {
  return const_cast<OVAIOMsgEntry*>(FindEntry(msg_id));
}

void ChatConversation::ShiftAfter(LONG position, LONG delta, const OVAIOMsgEntry* except) {
  for (OVAIOMsgEntry& entry : entries_) {
    if (&entry == except || entry.start <= position) continue;
    entry.start += delta;
    entry.end += delta;
  }
}

void ChatConversation::AddMsgs(const std::vector<OVAIOMsgPtr>& batch, bool append) {
  CHARRANGE saved = control_->GetSelection();
  // In character positions, where a line break counts one, as the entries do.
  const LONG at = append ? control_->GetTextLength() : 0;
  const WriteMode mode = WriteModeOf(batch.size(), append);
  const bool by_pieces = mode == WriteMode::kPieces;
  Rendering rendering;
  std::vector<OVAIOMsgEntry> added;
  for (const OVAIOMsgPtr& msg : batch) {
    const LONG start = rendering.rtf.length();
    const size_t first_link = rendering.links.size();
    Render(*msg, rendering, by_pieces ? 0 : kMessageGapTwips);
    added.push_back(
        {at + start, at + rendering.rtf.length(), msg, LinksFrom(rendering, first_link, start)});
  }
  // The end and the start are found without a walk through the text.
  control_->SetSelection(append ? CHARRANGE{-1, -1} : CHARRANGE{0, 0});
  Write(rendering, mode);
  const LONG length = rendering.rtf.length();
  // Written by pieces, each paragraph after a header takes the header's format, so the headers
  // are set apart afterwards: each a line, which is quickly laid out again.
  if (by_pieces) {
    for (const OVAIOMsgEntry& entry : added) SetMessageApart(entry.start);
  }
  // The rich text hands the format of a page's last paragraph on to the one after it.
  if (!append && !entries_.empty()) SetMessageApart(length);
  if (append) {
    entries_.insert(entries_.end(), added.begin(), added.end());
  } else {
    saved.cpMin += length;
    saved.cpMax += length;
    for (OVAIOMsgEntry& entry : entries_) {
      entry.start += length;
      entry.end += length;
    }
    entries_.insert(entries_.begin(), added.begin(), added.end());
  }
  control_->SetSelection(saved);
}

// A first page goes in by pieces, each paragraph laid out once. Into a list that shows messages,
// and for a larger batch, each piece's position would cost a walk through the paragraphs before
// it, and each piece written at the start of a batch moves all that it holds. The record is
// written as one piece. Messages that come at the end of a list that shows some go in run by run:
// the text services read rich text, and find a position, only by a walk through all the
// paragraphs before it, while a run at the end costs the same in a long list as in a short one.
ChatConversation::WriteMode ChatConversation::WriteModeOf(size_t batch_size, bool append) const {
  if (append && !entries_.empty()) return WriteMode::kRuns;
  if (!record_mode_ && entries_.empty() && batch_size <= kPiecesAtMost) return WriteMode::kPieces;
  return WriteMode::kInOrder;
}

void ChatConversation::SetMessageApart(LONG position) {
  control_->SetSelection({position, position});
  PARAFORMAT2 format = {};
  format.cbSize = sizeof format;
  format.dwMask = PFM_SPACEBEFORE | PFM_LINESPACING;
  format.dySpaceBefore = kMessageGapTwips;
  format.dyLineSpacing = kLineSpacingTwips;
  format.bLineSpacingRule = kLineSpacingAtLeast;
  control_->Send(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}

std::vector<OVAIOMsgEntry::Link> ChatConversation::LinksFrom(const Rendering& rendering,
                                                             size_t first, LONG message_start) {
  std::vector<OVAIOMsgEntry::Link> links(rendering.links.begin() + first, rendering.links.end());
  for (OVAIOMsgEntry::Link& link : links) {
    link.start -= message_start;
    link.end -= message_start;
  }
  return links;
}

void ChatConversation::Render(const OVAIOMsg& msg, Rendering& rendering, LONG gap_twips) {
  // The paragraphs keep the control's own line spacing, which the rich text would drop, and the
  // messages stand apart.
  rendering.rtf.SpaceParagraphs(kLineSpacingTwips, gap_twips);
  switch (msg.type) {
    case OVAIOMsg::kTip:
      return AddTipMsg(msg, rendering);
    case OVAIOMsg::kOrdinary:
    case OVAIOMsg::kPrivate:
      return AddNormalMsg(msg, rendering);
    default:
      ORVANE_LOG(Failure) << "ChatConversation::AddMsg, unknown msg type " << msg.type;
      return;
  }
}

void ChatConversation::Write(const Rendering& rendering, WriteMode mode) {
  // The moves of the selection, the changes and the scrolls of a batch tell nobody anything: the
  // selection that the caller puts back is told once, and the change and a scroll once at the end.
  const DWORD event_mask = control_->GetEventMask();
  const LONG scrolled_from = GetScrollInfo().pos;
  control_->SetEventMask(event_mask & ~(ENM_CHANGE | ENM_SELCHANGE | ENM_SCROLL));
  // The runs take the control's default format, and set only their colour or size.
  CHARFORMAT2W format = {};
  format.cbSize = sizeof format;
  control_->Send(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  format.dwMask |= CFM_COLOR | CFM_LINK;
  format.dwEffects &= ~(CFE_AUTOCOLOR | CFE_LINK);
  switch (mode) {
    case WriteMode::kPieces:
      WritePieces(rendering, format);
      break;
    case WriteMode::kInOrder:
      WriteInOrder(rendering, format);
      break;
    case WriteMode::kRuns:
      WriteRuns(rendering, format);
      break;
  }
  control_->SetEventMask(event_mask);
  if (event_mask & ENM_CHANGE) control_->NotifyChanged();
  if ((event_mask & ENM_SCROLL) && GetScrollInfo().pos != scrolled_from) control_->NotifyScrolled();
}

// The text services lay out a paragraph again each time an object goes into it, and shaping its
// text is most of what a batch costs. So the pieces go in from the last to the first, each at the
// start of the selection: an object lands in a paragraph that holds no text yet, and the text
// before it follows, which lays that paragraph out once.
void ChatConversation::WritePieces(const Rendering& rendering, const CHARFORMAT2W& format) {
  const LONG at = control_->GetSelection().cpMin;
  const std::vector<std::string> pieces = rendering.rtf.Pieces();
  if (pieces.back().empty()) control_->ReplaceSelection(L"", false);
  for (size_t i = pieces.size(); i-- > 0;) {
    if (!pieces[i].empty()) WritePiece(pieces[i], format);
    if (i == 0) break;
    control_->SetSelection({at, at});
    SetRunFormat(format, rendering.rtf.ObjectFormats()[i - 1]);
    control_->InsertOleObject(rendering.objects[i - 1]);
    control_->SetSelection({at, at});
  }
}

// All the text in one piece, and each object after it at its place, as the text services take
// them with the fewest positions to find: they find one by walking through every paragraph
// before it, which in a long list costs more than laying the paragraphs out again.
void ChatConversation::WriteInOrder(const Rendering& rendering, const CHARFORMAT2W& format) {
  const LONG at = control_->GetSelection().cpMin;
  WritePiece(rendering.rtf.Document(), format);
  // In order, so that each position already holds the objects before it.
  const std::vector<LONG>& positions = rendering.rtf.ObjectPositions();
  for (size_t i = 0; i < rendering.objects.size(); ++i) {
    control_->SetSelection({at + positions[i], at + positions[i]});
    control_->InsertOleObject(rendering.objects[i]);
  }
}

// At the insertion point, which each run and object leaves after itself.
void ChatConversation::WriteRuns(const Rendering& rendering, const CHARFORMAT2W& format) {
  for (const MessageRtf::Run& run : rendering.rtf.Runs()) {
    switch (run.kind) {
      case MessageRtf::Run::Kind::kParagraph: {
        PARAFORMAT2 paragraph = {};
        paragraph.cbSize = sizeof paragraph;
        paragraph.dwMask = run.paragraph_mask;
        paragraph.wAlignment = run.alignment;
        paragraph.dyLineSpacing = run.line_twips;
        paragraph.bLineSpacingRule = kLineSpacingAtLeast;
        paragraph.dySpaceBefore = run.before_twips;
        control_->Send(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
        break;
      }
      case MessageRtf::Run::Kind::kText:
        SetRunFormat(format, run.format);
        control_->ReplaceSelection(run.text, false);
        break;
      case MessageRtf::Run::Kind::kObject:
        SetRunFormat(format, rendering.rtf.ObjectFormats()[run.object]);
        control_->InsertOleObject(rendering.objects[run.object]);
        break;
    }
  }
}

void ChatConversation::SetRunFormat(const CHARFORMAT2W& format, MessageRtf::RunFormat run) {
  CHARFORMAT2W run_format = format;
  run_format.crTextColor = run.color;
  if (run.twips > 0) {
    run_format.dwMask |= CFM_SIZE;
    run_format.yHeight = run.twips;
  }
  control_->Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&run_format));
}

void ChatConversation::WritePiece(const std::string& document, const CHARFORMAT2W& format) {
  control_->Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  DocumentReader reader{document};
  EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&reader), 0, &DocumentReader::Read};
  control_->Send(EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));
}

// The link's run has the look of a link in its own format: the text services would draw their
// links in a blue of their own. The view finds it by its characters.
void ChatConversation::AddLink(const std::wstring& text, Rendering& rendering) {
  GUID guid = {};
  CoCreateGuid(&guid);
  std::wstring id = GuidText(guid);
  links_[id] = text;
  const LONG start = rendering.rtf.length();
  rendering.rtf.AddText(text, LinkColor());
  rendering.links.push_back({start, rendering.rtf.length(), std::move(id)});
}

void ChatConversation::AddObject(ATL::CComPtr<IZRRichOleObj> object, Rendering& rendering) {
  rendering.objects.push_back(std::move(object));
  rendering.rtf.Cut();
}

void ChatConversation::AddTipMsg(const OVAIOMsg& msg, Rendering& rendering) {
  rendering.rtf.Align(PFA_CENTER);
  for (const OVAIOMsgItem& item : msg.content) {
    if (item.type == OVAIOMsgItem::kText)
      rendering.rtf.AddText(util::Utf8ToUtf16(item.content), kTipColor);
  }
  rendering.rtf.AddLineBreak(kBlack, kLineBreakTwips);
}

void ChatConversation::AddHeader(const OVAIOMsg& msg, Rendering& rendering) {
  const bool names_receiver = !msg.send_to_label.empty() || !msg.receiver.empty();
  const bool priv = msg.type == OVAIOMsg::kPrivate;
  struct Part {
    std::wstring text;
    COLORREF color;
  };
  const std::wstring blank = L" ";
  std::vector<Part> parts;
  if (!record_mode_) {
    const COLORREF name = msg.is_self ? kOwnName : kOtherName;
    if (priv && msg.is_self) {
      parts = {{msg.sender, name},
               {blank, kLabel},
               {msg.send_to_label, kLabel},
               {blank, kGrey},
               {msg.receiver, kGrey},
               {blank, kPrivate},
               {msg.private_chat_label, kPrivate}};
    } else if (priv) {
      parts = {{msg.sender, name}, {blank, kPrivate}, {msg.private_chat_label, kPrivate}};
    } else if (!names_receiver) {
      parts = {{msg.sender, name}};
    } else if (msg.is_self) {
      parts = {{msg.send_to_label, kLabel}, {blank, kGrey}, {msg.receiver, kGrey}};
    } else {
      parts = {{msg.sender, kGrey},
               {blank, kGrey},
               {msg.send_to_label, kLabel},
               {blank, kGrey},
               {msg.receiver, kGrey}};
    }
  } else {
    const COLORREF name = msg.is_self ? kOtherName : kGrey;
    if (priv && msg.is_self) {
      parts = {{msg.sender, name}, {msg.private_chat_label, kPrivate},
               {blank, kGrey},     {msg.receiver, kGrey},
               {blank, kGrey},     {msg.format_time, kGrey}};
    } else if (priv) {
      parts = {{msg.sender, name},
               {blank, kPrivate},
               {msg.private_chat_label, kPrivate},
               {blank, kGrey},
               {msg.format_time, kGrey}};
    } else if (!names_receiver) {
      parts = {{msg.sender, name}, {blank, kGrey}, {msg.format_time, kGrey}};
    } else {
      parts = {{msg.sender, kOtherName}, {blank, kLabel},       {msg.send_to_label, kLabel},
               {blank, kGrey},           {msg.receiver, kGrey}, {blank, kGrey},
               {msg.format_time, kGrey}};
    }
  }
  for (const Part& part : parts) {
    if (!part.text.empty()) rendering.rtf.AddText(part.text, part.color);
  }
  rendering.rtf.AddLineBreak(kBlack, kLineBreakTwips);
}

void ChatConversation::AddNormalMsg(const OVAIOMsg& msg, Rendering& rendering) {
  rendering.rtf.Align(PFA_LEFT);
  AddHeader(msg, rendering);
  rendering.rtf.SpaceParagraphs(kLineSpacingTwips, 0);

  const ATL::CComBSTR msg_id(util::Utf8ToUtf16(msg.msg_id));
  const std::wstring emoji_label = ZRLoadString(L"IDS_IM_EMOJILABEL");
  for (const OVAIOMsgItem& item : msg.content) {
    switch (item.type) {
      case OVAIOMsgItem::kText:
        rendering.rtf.AddText(util::ReplaceEmoji(util::Utf8ToUtf16(item.content), emoji_label),
                              kBlack);
        break;
      case OVAIOMsgItem::kLink:
        AddLink(util::Utf8ToUtf16(item.content), rendering);
        break;
      case OVAIOMsgItem::kPicture: {
        const auto picture = ATL::MakeObject<COVRichPicObj>();
        if (!picture) break;
        picture->SetMaxSizeLarge(TRUE);
        picture->SetMsgId(msg_id);
        picture->SetStatus(msg.message_status);
        const ATL::CComBSTR path(util::Utf8ToUtf16(item.content));
        picture->SetImagePath(path);
        picture->SetDownloadState(msg.is_self || record_mode_, item.download_status);
        AddObject(picture.Get(), rendering);
        break;
      }
      default:
        ORVANE_LOG(Failure) << "ChatConversation::AddNormalMsg, unknown msg itm type";
        break;
    }
  }
  if (record_mode_ && msg.message_status == chat_message::kFailed)
    rendering.rtf.AddLineBreak(kBlack, kLineBreakTwips);

  if (const auto status = ATL::MakeObject<COVRichStatusObj>()) {
    status->SetResendEnable(!record_mode_);
    status->SetShowLoading(!msg.HasPicture());
    status->SetMsgId(msg_id);
    status->SetShowFailText(record_mode_);
    status->SetStatus(msg.message_status);
    AddObject(status.Get(), rendering);
  }
  rendering.rtf.AddLineBreak(kBlack, kLineBreakTwips);
}

void ChatConversation::ReplaceMsg(const OVAIOMsgPtr& msg) {
  CHARRANGE saved = control_->GetSelection();
  OVAIOMsgEntry* entry = Find(msg->msg_id);
  if (!entry) {
    ORVANE_LOG(Trace) << "ChatConversation::ReplaceMsg, recall message id " << msg->msg_id
                      << " not find";
    return;
  }
  entry->msg = msg;
  Rendering rendering;
  Render(*msg, rendering, kMessageGapTwips);
  entry->links = LinksFrom(rendering, 0, 0);
  control_->SetSelection({entry->start, entry->end});
  Write(rendering, WriteMode::kInOrder);
  const LONG delta = rendering.rtf.length() - (entry->end - entry->start);
  if (entry->start < saved.cpMin) saved.cpMin += delta;
  if (entry->end <= saved.cpMax) saved.cpMax += delta;
  const LONG start = entry->start;
  entry->end += delta;
  ShiftAfter(start, delta, entry);
  // The message after it took the format of the new one's last paragraph.
  if (entry != &entries_.back()) SetMessageApart(entry->end);
  control_->SetSelection(saved);
}

void ChatConversation::RemoveMsg(const OVAIOMsg& msg) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const OVAIOMsgEntry& e) {
    return e.msg && e.msg->msg_id == msg.msg_id;
  });
  if (found == entries_.end()) {
    ORVANE_LOG(Trace) << "ChatConversation::RemoveMsg, remove message id " << msg.msg_id
                      << " not find";
    return;
  }
  const auto is_tip = [](const OVAIOMsgEntry& e) { return e.msg && e.msg->type == OVAIOMsg::kTip; };
  auto tip = entries_.end();
  if (found != entries_.begin()) {
    const auto before = std::prev(found);
    const auto after = std::next(found);
    if (is_tip(*before) && (after == entries_.end() || is_tip(*after))) tip = before;
  }
  // The later range first, so that the earlier one stays where it is.
  const LONG found_start = found->start;
  control_->SetSelection({found->start, found->end});
  control_->ReplaceSelection(L"", false);
  LONG delta = found->start - found->end;
  if (tip != entries_.end()) {
    control_->SetSelection({tip->start, tip->end});
    control_->ReplaceSelection(L"", false);
    delta -= tip->end - tip->start;
    entries_.erase(tip);
  }
  entries_.erase(found);
  ShiftAfter(found_start, delta, nullptr);
}

void ChatConversation::UpdateMsgStatus(const OVAIOMsgPtr& msg) {
  OVAIOMsgEntry* entry = Find(msg->msg_id);
  if (!entry) {
    ORVANE_LOG(Trace) << "ChatConversation::UpdateMsgStatus, update message id " << msg->msg_id
                      << " not find";
    return;
  }
  entry->msg = msg;
  // The nth picture of the text shows the nth picture of the body; text and links give none.
  std::vector<const OVAIOMsgItem*> pictures;
  for (const OVAIOMsgItem& item : msg->content) {
    if (item.type == OVAIOMsgItem::kPicture) pictures.push_back(&item);
  }
  size_t next_picture = 0;
  for (const IOVRichText::PlacedObject& placed :
       control_->GetOleObjectsIn(entry->start, entry->end)) {
    const ATL::CComPtr<IUnknown>& object = placed.object;
    if (const auto base = ATL::QueryAs<IOVRichBaseObj>(object))
      base->SetStatus(msg->message_status);
    const auto picture = ATL::QueryAs<IOVRichPicObj>(object);
    if (!picture) continue;
    const OVAIOMsgItem* item = next_picture < pictures.size() ? pictures[next_picture] : nullptr;
    ++next_picture;
    if (!item) continue;
    const ATL::CComBSTR path(util::Utf8ToUtf16(item->content));
    picture->SetImagePath(path);
    picture->SetDownloadState(msg->is_self || record_mode_, item->download_status);
  }
}

// Scrolling

ChatConversation::ScrollInfo ChatConversation::GetScrollInfo() {
  ScrollInfo info;
  ITextServices* services = control_ ? control_->GetTextServices() : nullptr;
  BOOL enabled = FALSE;
  if (services) services->TxGetVScroll(&info.min, &info.max, &info.pos, &info.page, &enabled);
  return info;
}

void ChatConversation::SetScrollPos(LONG pos) {
  POINT point = {};
  control_->Send(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&point));
  point.y = std::max<LONG>(pos, 0);
  control_->Send(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&point));
}

LONG ChatConversation::GetDistanceToBottom() {
  const ScrollInfo info = GetScrollInfo();
  if (info.max - info.min <= info.page) return 0;
  // The text services stop at max - page, one short of what a scroll bar's range would allow.
  return std::max<LONG>(0, info.max - info.page - info.pos);
}

void ChatConversation::ScrollToBottom() {
  if (!control_) return;
  // The windowless text services take no scroll bar commands; they scroll to a position.
  const ScrollInfo info = GetScrollInfo();
  if (info.max - info.min > info.page) SetScrollPos(info.max - info.page);
}

bool ChatConversation::IsAtBottom() { return GetDistanceToBottom() <= 0; }

void ChatConversation::OnTimer() {
  if (!control_) return;
  if (GetDistanceToBottom() == 0 && on_reach_bottom_) on_reach_bottom_();
  const LONG pos = GetScrollInfo().pos;
  if (last_scroll_pos_ != 0 && pos == 0 && on_reach_top_) on_reach_top_();
  last_scroll_pos_ = pos;
}

// Events

void ChatConversation::RaiseCommand(MsgCommand command, OVAIOMsgPtr msg) {
  if (on_msg_command_) on_msg_command_(static_cast<int>(command), std::move(msg));
}

std::wstring ChatConversation::LinkAt(LONG position) const {
  const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const OVAIOMsgEntry& e) {
    return e.start <= position && position < e.end;
  });
  if (entry == entries_.end()) return {};
  for (const OVAIOMsgEntry::Link& link : entry->links) {
    if (entry->start + link.start <= position && position < entry->start + link.end) return link.id;
  }
  return {};
}

void ChatConversation::OnLinkClicked(int, IHVFrame*, IZRData* data) {
  const auto link = links_.find(data->GetString(chat_richedit::kLinkIdKey));
  if (link == links_.end()) return;
  // Only to where a link may lead.
  if (const std::optional<std::wstring> target = chat_message::LinkTarget(link->second)) {
    util::app::ShellOpen(*target);
  } else {
    ORVANE_LOG(Notice) << "ChatConversation::OnLinkClicked, not an address, left closed";
  }
}

void ChatConversation::OnObjectClicked(int, IHVFrame*, IZRData* data) {
  const auto object = data->GetInterface<IOleObject>(chat_richedit::kOleObjectKey);
  const auto base = ATL::QueryAs<IOVRichBaseObj>(object);
  if (!base) return;
  ATL::CComBSTR id;
  base->GetMsgId(id.Receive());
  const OVAIOMsgEntry* entry = FindEntry(util::Utf16ToUtf8(ATL::TextOf(id)));
  if (!entry) return;
  if (ATL::QueryAs<IOVRichStatusObj>(object)) {
    RaiseCommand(MsgCommand::kResend, entry->msg);
  } else if (ATL::QueryAs<IOVRichPicObj>(object)) {
    RaiseCommand(MsgCommand::kDownloadPicture, entry->msg);
  }
}

void ChatConversation::OnObjectOpened(int, IHVFrame*, IZRData* data) {
  const auto picture =
      ATL::QueryAs<IOVRichPicObj>(data->GetInterface<IOleObject>(chat_richedit::kOleObjectKey));
  if (!picture) return;
  ATL::CComBSTR id;
  picture->GetMsgId(id.Receive());
  if (const OVAIOMsgEntry* entry = FindEntry(util::Utf16ToUtf8(ATL::TextOf(id))))
    RaiseCommand(MsgCommand::kPictureOpened, entry->msg);
  ATL::CComBSTR path;
  picture->GetImagePath(path.Receive());
  if (SysStringLen(path) > 0) util::app::ShellOpen(std::wstring(ATL::TextOf(path)));
}

// The context menu

void ChatConversation::OnContextMenu(IZRData* data) {
  const HWND window = control_->GetHwnd();
  if (!window) return;
  const CDPIScaleIgnoreHelper device_pixels;
  // From the keyboard, the point is the caret's, not the pointer's.
  const POINT screen = {data->GetInt(chat_richedit::kPointXKey),
                        data->GetInt(chat_richedit::kPointYKey)};
  POINT point = screen;
  ScreenToClient(window, &point);
  POINTL at = {point.x, point.y};
  const auto cp =
      static_cast<LONG>(control_->Send(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&at)));

  const CHARRANGE selection = control_->GetSelection();
  if (selection.cpMin != selection.cpMax && (cp > selection.cpMax + 1 || cp < selection.cpMin - 1))
    control_->SetSelection({cp, cp});
  const CHARRANGE now = control_->GetSelection();

  menu_picture_ = nullptr;
  ATL::CComPtr<IZRRichOleObj> object;
  if (control_->HitTestOleObject(point.x, point.y, object.Receive()) == S_OK)
    menu_picture_ = ATL::QueryAs<IOVRichPicObj>(object);
  ATL::CComBSTR picture_path;
  if (menu_picture_) menu_picture_->GetImagePath(picture_path.Receive());
  if (SysStringLen(picture_path) == 0) menu_picture_ = nullptr;

  const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const OVAIOMsgEntry& e) {
    return e.start <= cp && cp < e.end;
  });
  const bool over_message =
      entry != entries_.end() && entry->msg &&
      (entry->msg->type == OVAIOMsg::kOrdinary || entry->msg->type == OVAIOMsg::kPrivate);
  menu_msg_id_ = over_message ? entry->msg->msg_id : std::string();

  menu_.Reset(hv::Make<IHVMenu>());
  if (!menu_ || FAILED(menu_->Create(control_, nullptr))) {
    menu_.Reset();
    return;
  }
  menu_->SetStyle(L"whiteBkgMenu");
  if (menu_picture_) AddMenuItem(L"saveAs", L"IDS_SAVEAS", true, &ChatConversation::OnMenuSaveAs);
  AddMenuItem(L"copy", L"IDS_IM_COPY", now.cpMin != now.cpMax, &ChatConversation::OnMenuCopy);
  if (!record_mode_ && over_message && entry->msg->is_self &&
      entry->msg->message_status == chat_message::kSent)
    AddMenuItem(L"recall", L"IDS_IM_REVERT_MSG", true, &ChatConversation::OnMenuRecall);
  if (!record_mode_ && over_message)
    AddMenuItem(L"delete", L"IDS_DELETE", true, &ChatConversation::OnMenuDelete);
  menu_->PopupAtPoint(screen);
}

void ChatConversation::AddMenuItem(const wchar_t* name, const wchar_t* text_id, bool enabled,
                                   void (ChatConversation::*handler)()) {
  IHVMenuItem* item = menu_->AddItem(name, ZRLoadString(text_id));
  if (!item) return;
  item->SetEnabled(enabled);
  events_.AddEventHandler(item, hv::event::kMenuItemChosen, handler);
}

void ChatConversation::OnMenuSaveAs() {
  const ATL::CComPtr<IOVRichPicObj> picture = std::move(menu_picture_);
  ATL::CComBSTR source;
  if (picture) picture->GetImagePath(source.Receive());
  const std::wstring from(ATL::TextOf(source));
  SYSTEMTIME now = {};
  GetLocalTime(&now);
  std::wstring prefix = ZRLoadString(L"IDS_IM_IMAGE_SAVE_NAME_PREFIX");
  if (const size_t at = prefix.find(L"{app_name}"); at != std::wstring::npos)
    prefix.replace(at, std::size(L"{app_name}") - 1, util::app::GetAppDisplayName());
  const std::optional<std::wstring> target = util::shell().save_file_as(
      control_->GetHwnd(), chat_message::SavedPictureName(prefix, now, from));
  if (target && !from.empty() && !CopyFileW(from.c_str(), target->c_str(), FALSE)) {
    const DWORD error = GetLastError();
    ORVANE_LOG(Failure) << "ChatConversation::OnMenuSaveAs, CopyFileW failed, error " << error;
    // Said where the user is, so that the picture is not thought saved.
    const auto toast = ToastRegistry::GetInstance().GetToastContent(contract::WindowType::kMain);
    if (!toast->root_frame()) toast->Init({}, nullptr);
    if (toast->root_frame()) {
      toast->SetContent(ZRLoadString(L"IDS_IM_SAVE_PICTURE_FAILED"));
      toast->Show(control_->GetWindow());
    }
  }
  RaiseCommand(MsgCommand::kPictureSaved, nullptr);
}

void ChatConversation::OnMenuCopy() {
  control_->Send(WM_COPY);
  RaiseCommand(MsgCommand::kCopied, nullptr);
}

void ChatConversation::OnMenuRecall() {
  if (const OVAIOMsgEntry* entry = FindEntry(menu_msg_id_))
    RaiseCommand(MsgCommand::kRecall, entry->msg);
}

void ChatConversation::OnMenuDelete() {
  if (const OVAIOMsgEntry* entry = FindEntry(menu_msg_id_))
    RaiseCommand(MsgCommand::kDelete, entry->msg);
}
