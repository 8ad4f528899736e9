#include "ui/inmeeting/im/message/chat_conversation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "atl/automation.h"
#include "atl/ref_counted.h"
#include "basalt/handles.h"
#include "basalt/i18n.h"
#include "contract/chat_panel.h"
#include "contract/theme.h"
#include "hv/theme.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/shell/recording_shell.h"
#include "ui/inmeeting/im/richedit/rich_pic_obj.h"
#include "ui/inmeeting/im/richedit/rich_status_obj.h"
#include "util/text.h"

namespace {

namespace keys = contract::chat_panel;
using framework::Variant;

Variant Text(const char* text) {
  return Variant::Object({{keys::kItemType, 0}, {keys::kItemContent, text}});
}

Variant Picture(const char* path) {
  return Variant::Object({{keys::kItemType, 3}, {keys::kOrigPath, path}});
}

Variant Message(const char* id, Variant body, int msg_type = 0, int64_t status = 2,
                bool is_self = false) {
  return Variant::Object({{keys::kMsgId, id},
                          {keys::kMsgType, msg_type},
                          {keys::kMessageStatus, status},
                          {keys::kMsgSender, "Ann"},
                          {keys::kMsgIsSelf, is_self},
                          {keys::kMsgContent, std::move(body)}});
}

TEST(ChatLinkTarget, OpensOnlyAddressesAndTakesABareHostForTheWeb) {
  struct Case {
    const wchar_t* text;
    const wchar_t* target;  // Null: left closed.
  };
  const Case cases[] = {
      {L"https://orvane.example/a?b=1", L"https://orvane.example/a?b=1"},
      {L"HTTP://Example.com", L"HTTP://Example.com"},
      {L"mailto:ann@example.com", L"mailto:ann@example.com"},
      {L"orvane://join?code=100200300", L"orvane://join?code=100200300"},
      {L"www.example.com/path", L"http://www.example.com/path"},
      {L"example.com:8080/x", L"http://example.com:8080/x"},
      {L"meet0.example.com/r", L"http://meet0.example.com/r"},
      {L"10.0.0.9:8080", L"http://10.0.0.9:8080"},
      {L"Az-09.example.zZ", L"http://Az-09.example.zZ"},
      {L"ann@example.com", nullptr},
      {L"ex_ample.com", nullptr},
      {L"C:\\Windows\\System32\\calc.exe", nullptr},
      {L"\\\\server\\share\\run.exe", nullptr},
      {L"file:///C:/Windows/notepad.exe", nullptr},
      {L"javascript:alert(1)", nullptr},
      {L"ms-settings:privacy", nullptr},
      {L"calc.exe", L"http://calc.exe"},  // A host name, which the browser gets.
      {L"notes", nullptr},
      {L"https://", nullptr},
      {L"", nullptr},
  };
  for (const Case& c : cases) {
    const auto target = chat_message::LinkTarget(c.text);
    if (c.target) {
      ASSERT_TRUE(target) << c.text;
      EXPECT_EQ(*target, c.target);
    } else {
      EXPECT_FALSE(target) << c.text;
    }
  }
}

class ChatMessageListTest : public testing::Test {
 protected:
  void SetUp() override {
    control_ = FindChildChatRichEdit(window_.get(), L"list");
    ASSERT_TRUE(control_);
    view_ = std::make_unique<ChatConversation>(
        control_, nullptr, nullptr,
        [this](int command, OVAIOMsgPtr msg) {
          commands_.push_back({command, msg ? msg->msg_id : ""});
        },
        false);
  }

  void Update(int type, std::vector<Variant> messages) {
    Variant list = Variant::Array();
    for (Variant& message : messages) list.Append(std::move(message));
    view_->UpdateMessage(type, &list);
  }

  std::wstring TextOf(const std::string& id) {
    const OVAIOMsgEntry* entry = view_->FindEntry(id);
    return entry ? control_->GetTextRange(entry->start, entry->end) : L"(none)";
  }

  // The entries follow one another without gaps, up to the end of the text.
  void ExpectContiguous() {
    LONG at = 0;
    for (const OVAIOMsgEntry& entry : view_->entries()) {
      EXPECT_EQ(entry.start, at) << entry.msg->msg_id;
      at = entry.end;
    }
    EXPECT_EQ(at, control_->GetTextLength());
  }

  // Messages m0, m1... of a line each, more than the list shows at once.
  void AddLines(int count) {
    std::vector<Variant> batch;
    for (int index = 0; index < count; ++index) {
      const std::string id = "m" + std::to_string(index);
      batch.push_back(Message(id.c_str(), Variant::Array({Text("a line of the first batch")})));
    }
    Update(0, std::move(batch));
  }

  // The format of the character at `position`.
  CHARFORMAT2W FormatAt(LONG position) {
    control_->SetSelection({position, position + 1});
    CHARFORMAT2W format = {};
    format.cbSize = sizeof format;
    control_->Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
  }

  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const OVAIOMsgEntry& entry : view_->entries()) ids.push_back(entry.msg->msg_id);
    return ids;
  }

  test::TestWindow window_{R"(
      <window size="360 300" layout="column" padding="16">
        <chat-rich-edit name="list" height="fill" read-only="true"/>
      </window>)"};
  COVRichEditCtrl* control_ = nullptr;
  std::unique_ptr<ChatConversation> view_;
  std::vector<std::pair<int, std::string>> commands_;
};

TEST_F(ChatMessageListTest, KeepsEachMessagesCharactersThroughEveryKindOfBatch) {
  Update(0, {Message("a", Variant::Array({Text("one\ntwo")})),
             Message("b", Variant::Array({Text("three")}))});
  EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
  ExpectContiguous();
  EXPECT_NE(TextOf("b").find(L"three"), std::wstring::npos);
  EXPECT_EQ(TextOf("b").find(L"two"), std::wstring::npos);

  Update(2, {Message("x", Variant::Array({Text("older 1")})),
             Message("y", Variant::Array({Text("older 2")}))});
  EXPECT_EQ(Ids(), (std::vector<std::string>{"x", "y", "a", "b"}));
  ExpectContiguous();

  Update(1, {Message("a", Variant::Array({Text("recalled, and longer than before")}))});
  ExpectContiguous();
  EXPECT_NE(TextOf("a").find(L"recalled"), std::wstring::npos);
  EXPECT_NE(TextOf("b").find(L"three"), std::wstring::npos);

  Update(5, {Message("y", Variant::Array({}))});
  Update(4, {Message("x", Variant::Array({}), 0, chat_message::kRemoved)});
  EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
  ExpectContiguous();
  EXPECT_EQ(TextOf("a").find(L"older"), std::wstring::npos);

  // One's own message to everyone is headed by the name alone.
  Update(0, {Message("own", Variant::Array({Text("mine")}), 0, 2, true)});
  EXPECT_EQ(TextOf("own").find(L"Ann\rmine"), 0u);
  Update(5, {Message("own", Variant::Array({}))});
  Update(5, {Message("missing", Variant::Array({}))});  // Changes nothing.
  EXPECT_EQ(Ids().size(), 2u);
  Update(3, {Message("c", Variant::Array({Text("after a reset")}))});
  EXPECT_EQ(Ids(), std::vector<std::string>{"c"});
  ExpectContiguous();
}

// Values of the wrong kind anywhere in a batch show what can be shown, and leave the entries whole.
TEST_F(ChatMessageListTest, TakesBatchesOfTheWrongKind) {
  const std::string wide = "junk" + std::string(200, 'W');
  const Variant nan = std::numeric_limits<double>::quiet_NaN();
  Update(0, {Message("a", Variant::Array({Text("first")}))});
  const Variant wrong_lists[] = {{}, -1, "junk", Variant::Object(), 1e300, nan};
  for (int type = -1; type <= 6; ++type) {
    for (const Variant& list : wrong_lists) view_->UpdateMessage(type, &list);
    Update(type,
           {{},
            -1,
            Variant(wide),
            Variant::Object(),
            Message("", Variant(wide)),
            Message("w", Variant::Array({{}, 7, Text(wide.c_str()), Picture(wide.c_str())}))});
    ExpectContiguous();
    view_->UpdateMessageProgress(&nan);
    view_->UpdateMessageProgress(&wrong_lists[2]);
    const Variant progress = Variant::Object({{keys::kMsgId, "w"}, {keys::kProgress, nan}});
    view_->UpdateMessageProgress(&progress);
  }
  Update(0, {Message("last", Variant::Array({Text("still shown")}))});
  ExpectContiguous();
  EXPECT_NE(TextOf("last").find(L"still shown"), std::wstring::npos);
}

TEST_F(ChatMessageListTest, WritesABatchWithItsTextFormatsAndObjectsInPlace) {
  const Variant link =
      Variant::Object({{keys::kItemType, 2}, {keys::kItemContent, "www.example.com"}});
  Update(0, {Message("t", Variant::Array({Text("Bo joined")}), 1),
             Message("m", Variant::Array({Text("a{b}\\c\r\nline\ttwo \xE4\xBD\xA0\xE5\xA5\xBD"),
                                          link, Text(" after")}))});
  ExpectContiguous();
  const OVAIOMsgEntry* tip = view_->FindEntry("t");
  const OVAIOMsgEntry* message = view_->FindEntry("m");
  ASSERT_TRUE(tip && message);
  const std::wstring body = L"a{b}\\c\rline\ttwo \u4F60\u597Dwww.example.com after";
  const std::wstring text = TextOf("m");
  EXPECT_EQ(text.find(L"Ann\r" + body), 0u) << text;

  const auto format_at = [this](LONG position) { return FormatAt(position); };
  const auto alignment_at = [this](LONG position) {
    control_->SetSelection({position, position});
    PARAFORMAT2 format = {};
    format.cbSize = sizeof format;
    control_->Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    return format.wAlignment;
  };
  EXPECT_EQ(alignment_at(tip->start), PFA_CENTER);
  EXPECT_EQ(alignment_at(message->start), PFA_LEFT);
  EXPECT_EQ(alignment_at(message->end - 1), PFA_LEFT);
  EXPECT_EQ(format_at(tip->start).crTextColor, RGB(0xCC, 0xCC, 0xCC));
  EXPECT_EQ(format_at(message->start).crTextColor, RGB(0x00, 0x6F, 0xFF));  // The sender.
  const LONG body_start = message->start + 4;
  EXPECT_EQ(format_at(body_start).crTextColor, RGB(0, 0, 0));
  EXPECT_EQ(format_at(body_start).yHeight, format_at(message->start).yHeight);
  const LONG link_start = body_start + static_cast<LONG>(body.find(L"www"));
  // The link's run has the accent's colour, and the runs beside it their own.
  EXPECT_EQ(format_at(link_start).crTextColor, RGB(0x00, 0x6F, 0xFF));
  EXPECT_EQ(format_at(link_start + 14).crTextColor, RGB(0x00, 0x6F, 0xFF));
  EXPECT_EQ(format_at(link_start - 1).crTextColor, RGB(0, 0, 0));
  EXPECT_EQ(format_at(link_start + 15).crTextColor, RGB(0, 0, 0));
  // The send mark follows the body, before the message's last line break.
  EXPECT_TRUE(ATL::QueryAs<IOVRichStatusObj>(
      control_->GetOleObjectAt(body_start + static_cast<LONG>(body.size()))));
  EXPECT_EQ(message->end - message->start, 4 + static_cast<LONG>(body.size()) + 2);
}

// A picture and the send mark take the colour and size of the run beside them, as the text around
// them has it: in a first page, which goes in by pieces from the last, as in a message added after
// it, whose objects go into finished text.
TEST_F(ChatMessageListTest, GivesEachObjectTheFormatOfItsNeighbourInAFirstPageAsLater) {
  const auto body = [] {
    const Variant link =
        Variant::Object({{keys::kItemType, 2}, {keys::kItemContent, "www.example.com"}});
    return Variant::Array({Text("see "), link, Picture("res:app\\logo.png"), Text(" after\n"),
                           Picture("res:app\\logo.png"), Text("last")});
  };
  // Colour and size at each object of the message, in order.
  const auto object_formats = [this](const std::string& id) {
    const OVAIOMsgEntry* entry = view_->FindEntry(id);
    std::vector<std::pair<COLORREF, LONG>> formats;
    for (LONG at = entry ? entry->start : 0; entry && at < entry->end; ++at) {
      if (!control_->GetOleObjectAt(at)) continue;
      const CHARFORMAT2W format = FormatAt(at);
      formats.emplace_back(format.crTextColor, format.yHeight);
    }
    return formats;
  };
  Update(0, {Message("first", body())});
  Update(0, {Message("later", body())});
  const auto first = object_formats("first");
  ASSERT_EQ(first.size(), 3u);  // Two pictures and the send mark.
  EXPECT_EQ(first, object_formats("later"));
  // The picture after the link has the link's colour; the send mark is as big as the text before
  // it, and not as the small line break after it.
  EXPECT_EQ(first[0].first, RGB(0x00, 0x6F, 0xFF));
  const LONG text_height = FormatAt(view_->FindEntry("first")->start + 4).yHeight;
  EXPECT_EQ(first[2], std::pair(RGB(0, 0, 0), text_height));
}

// Each message stands apart from the one above it, while its header and body stay together: in a
// first page, which goes in by pieces, in a message added after it, in an older page above, in a
// page too long to go in by pieces, and in a recalled message.
TEST_F(ChatMessageListTest, SetsEachMessageApartFromTheOneAbove) {
  Update(0, {Message("s", Variant::Array({Text("Ann joined")}), 1),
             Message("a", Variant::Array({Text("first body")})),
             Message("t", Variant::Array({Text("Bo joined")}), 1),
             Message("b", Variant::Array({Text("second body\nits second line")})),
             Message("p", Variant::Array({Picture("res:app\\logo.png")})),
             Message("d", Variant::Array({Text("fourth body")}))});
  Update(0, {Message("c", Variant::Array({Text("third body")}))});
  Update(2, {Message("o", Variant::Array({Text("older body")}))});
  std::vector<Variant> long_page;
  for (int i = 0; i < 120; ++i) {
    const std::string id = "l" + std::to_string(i);
    long_page.push_back(Message(id.c_str(), Variant::Array({Text("long page")})));
  }
  Update(0, std::move(long_page));
  Update(1, {Message("b", Variant::Array({Text("recalled body")}))});
  const auto paragraph_at = [this](LONG position) {
    control_->SetSelection({position, position});
    PARAFORMAT2 format = {};
    format.cbSize = sizeof format;
    control_->Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    return format;
  };
  for (const char* id : {"o", "s", "a", "t", "b", "p", "d", "c", "l0", "l119"}) {
    const OVAIOMsgEntry* entry = view_->FindEntry(id);
    ASSERT_TRUE(entry) << id;
    EXPECT_GT(paragraph_at(entry->start).dySpaceBefore, 0) << id;
    EXPECT_EQ(paragraph_at(entry->start).dyLineSpacing, COVRichEditCtrl::kLineSpacingTwips) << id;
  }
  for (const char* id : {"o", "a", "b", "p", "d", "c", "l0", "l119"}) {
    const OVAIOMsgEntry* entry = view_->FindEntry(id);
    const PARAFORMAT2 body = paragraph_at(entry->end - 1);
    EXPECT_EQ(body.dySpaceBefore, 0) << id << ": its body";
    EXPECT_EQ(body.dyLineSpacing, COVRichEditCtrl::kLineSpacingTwips) << id << ": its body";
  }
}

// A message that comes while the user is at the end scrolls the list, which is told as a scroll
// is, so that its pictures are asked whether they came into view: also while the caret is at the
// end, where putting the selection back scrolls nothing.
TEST_F(ChatMessageListTest, TellsOfTheScrollThatAMessageAtTheEndMakes) {
  struct Counter : ATL::RefCounted<IHVEventListener> {
    int scrolls = 0;
    HRESULT OnHVEvent(int, IHVFrame*, IZRData*) override {
      ++scrolls;
      return S_OK;
    }
    HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }
  };
  const auto counter = ATL::MakeRef<Counter>();
  const auto events = ATL::QueryAs<IHVEventSupporter>(control_);
  events->AddListener(hv::event::kRichEditScrolled, counter);
  AddLines(30);
  control_->SetSelection({-1, -1});
  ASSERT_TRUE(view_->IsAtBottom());
  const int before = counter->scrolls;
  Update(0, {Message("n", Variant::Array({Text("one more, and the newest")}))});
  EXPECT_GT(counter->scrolls, before);
  events->RemoveListener(counter);
}

// Each character from `start` to `end`, with its colour and size, whether it is an object, and its
// paragraph's alignment and spacing.
std::vector<std::wstring> LookOf(COVRichEditCtrl* control, LONG start, LONG end) {
  std::vector<std::wstring> look;
  const std::wstring text = control->GetTextRange(start, end);
  for (LONG position = start; position <= end; ++position) {
    control->SetSelection({position, position + 1});
    CHARFORMAT2W format = {};
    format.cbSize = sizeof format;
    control->Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    PARAFORMAT2 paragraph = {};
    paragraph.cbSize = sizeof paragraph;
    control->Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
    const size_t index = static_cast<size_t>(position - start);
    wchar_t line[160];
    swprintf(
        line, std::size(line), L"%04x colour %06lx size %ld%ls, align %d before %ld line %ld/%d",
        index < text.size() ? text[index] : L'$', static_cast<unsigned long>(format.crTextColor),
        format.yHeight, control->GetOleObjectAt(position) ? L" object" : L"", paragraph.wAlignment,
        paragraph.dySpaceBefore, paragraph.dyLineSpacing, paragraph.bLineSpacingRule);
    if (position < end) look.emplace_back(line);
  }
  return look;
}

// Messages that come one by one at the end of a list go in by runs, and a page as rich text: each
// looks the same either way, and as in a page added above, up to the empty paragraph at the end.
TEST_F(ChatMessageListTest, WritesAMessageAddedAtTheEndAsOneOfAPage) {
  const auto messages = [] {
    const Variant link =
        Variant::Object({{keys::kItemType, 2}, {keys::kItemContent, "www.example.com"}});
    Variant to_one = Message("private", Variant::Array({Text("just you")}), 2);
    to_one.Set(keys::kMsgReceiver, "Bo");
    return std::vector<Variant>{
        Message("tip", Variant::Array({Text("Bo joined")}), 1),
        Message("m", Variant::Array({Text("a{b}\\c\r\nline\ttwo \xE4\xBD\xA0\xE5\xA5\xBD"), link,
                                     Picture("res:app\\logo.png"), Text(" after\n"),
                                     Picture("res:app\\logo.png"), Text("last\r\r\nend\n")})),
        Message("own", Variant::Array({Text("mine")}), 0, chat_message::kFailed, true),
        std::move(to_one),
        Message("picture", Variant::Array({Picture("res:app\\logo.png")})),
    };
  };
  Update(0, {Message("first", Variant::Array({Text("the first")}))});
  for (Variant& message : messages()) Update(0, {std::move(message)});

  // Each message's look, and the list's end, in another list that takes them as a page.
  using Looks = std::map<std::string, std::vector<std::wstring>>;
  const auto in_other_list = [&](bool above) {
    test::TestWindow window(R"(
        <window size="360 300" layout="column" padding="16">
          <chat-rich-edit name="list" height="fill" read-only="true"/>
        </window>)");
    COVRichEditCtrl* control = FindChildChatRichEdit(window.get(), L"list");
    ChatConversation other(control, nullptr, nullptr, nullptr, false);
    Variant page = Variant::Array();
    for (Variant& message : messages()) page.Append(std::move(message));
    const Variant first = Variant::Array({Message("first", Variant::Array({Text("the first")}))});
    if (above) {
      other.UpdateMessage(0, &first);
      other.UpdateMessage(2, &page);
    } else {
      page.MutableArray().insert(page.MutableArray().begin(), first.AsArray()[0]);
      other.UpdateMessage(0, &page);
    }
    Looks looks;
    for (const OVAIOMsgEntry& entry : other.entries())
      looks[entry.msg->msg_id] = LookOf(control, entry.start, entry.end);
    const LONG length = control->GetTextLength();
    looks["end"] = LookOf(control, length, length + 1);
    return looks;
  };
  Looks added;
  for (const OVAIOMsgEntry& entry : view_->entries())
    added[entry.msg->msg_id] = LookOf(control_, entry.start, entry.end);
  const LONG length = control_->GetTextLength();
  added["end"] = LookOf(control_, length, length + 1);

  // The first character that differs, with what each list has there.
  const auto expect_same = [](const Looks& a, const Looks& b, const std::string& what) {
    for (const auto& [id, look] : b) {
      if (what == "above" && (id == "first" || id == "end")) continue;
      const std::vector<std::wstring>& other = a.at(id);
      EXPECT_EQ(look.size(), other.size()) << id << " " << what;
      const auto differs = std::mismatch(look.begin(), look.end(), other.begin(), other.end());
      if (differs.first != look.end() && differs.second != other.end())
        ADD_FAILURE() << id << " " << what << " at " << (differs.first - look.begin()) << ": "
                      << util::Utf16ToUtf8(*differs.first) << " | "
                      << util::Utf16ToUtf8(*differs.second);
    }
  };
  expect_same(added, in_other_list(false), "in a first page");
  expect_same(added, in_other_list(true), "above");
}

TEST_F(ChatMessageListTest, KeepsTheNewestMessageInViewWhileTheUserIsAtTheEnd) {
  // Whether the last character lies within the list's visible text.
  const auto end_in_view = [this] {
    POINTL end = {};
    control_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), control_->GetTextLength() - 1);
    const RECT list = control_->GetRectInWindow();
    return end.y >= list.top && end.y < list.bottom;
  };
  AddLines(30);
  EXPECT_TRUE(view_->IsAtBottom());
  EXPECT_TRUE(end_in_view());

  Update(0, {Message("n", Variant::Array({Text("one more, and the newest")}))});
  EXPECT_TRUE(end_in_view());

  POINT top = {};
  control_->Send(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&top));
  view_->ScrollToBottom();
  EXPECT_TRUE(view_->IsAtBottom());
  EXPECT_TRUE(end_in_view());
}

// A recall or a change of status keeps the newest line in view while the user is at the end, and
// leaves the lines that the user reads above where they are.
TEST_F(ChatMessageListTest, KeepsThePlaceOnARecallAndAStatusChange) {
  AddLines(30);
  ASSERT_TRUE(view_->IsAtBottom());
  Update(1, {Message("m29", Variant::Array({Text("recalled\ninto\nfour\nlines")}))});
  EXPECT_TRUE(view_->IsAtBottom());
  Update(4, {Message("m29", Variant::Array({}), 0, chat_message::kFailed)});
  EXPECT_TRUE(view_->IsAtBottom());

  const auto scroll_pos = [this] {
    POINT pos = {};
    control_->Send(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&pos));
    return pos.y;
  };
  POINT above = {0, 40};
  control_->Send(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&above));
  const LONG reading = scroll_pos();
  ASSERT_GT(reading, 0);
  Update(4, {Message("m20", Variant::Array({}), 0, chat_message::kFailed)});
  EXPECT_EQ(scroll_pos(), reading);
  Update(1, {Message("m25", Variant::Array({Text("recalled")}))});
  EXPECT_EQ(scroll_pos(), reading);
  Update(5, {Message("m28", Variant::Array({}))});
  EXPECT_EQ(scroll_pos(), reading);
  EXPECT_FALSE(view_->IsAtBottom());
}

TEST_F(ChatMessageListTest, ShowsAFailedSendsMarkWithoutWaitingForAnotherRepaint) {
  const auto differ = [](const xvisor::Texture& a, const xvisor::Texture& b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.PixelAt(x, y) != b.PixelAt(x, y)) return true;
    return false;
  };
  Update(0, {Message("s", Variant::Array({Text("mine")}), 0, chat_message::kSending, true)});
  test::Driver user;
  const xvisor::TexturePtr sending = user.Capture(control_);
  Update(4, {Message("s", Variant::Array({}), 0, chat_message::kFailed, true)});
  const xvisor::TexturePtr failed = user.Capture(control_);
  ASSERT_EQ(sending->size().cx, failed->size().cx);
  EXPECT_TRUE(differ(*sending, *failed));
}

TEST_F(ChatMessageListTest, TakesATipLineAwayWithTheLastMessageAfterIt) {
  Update(0, {Message("t1", Variant::Array({Text("Bo joined")}), 1),
             Message("m1", Variant::Array({Text("hi")})),
             Message("m2", Variant::Array({Text("there")})),
             Message("t2", Variant::Array({Text("Cy joined")}), 1),
             Message("m3", Variant::Array({Text("bye")}))});
  Update(5, {Message("m1", Variant::Array({}))});  // An ordinary message follows: the tip stays.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"t1", "m2", "t2", "m3"}));
  Update(5, {Message("m3", Variant::Array({}))});  // The last one: its tip goes too.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"t1", "m2"}));
  ExpectContiguous();
}

TEST_F(ChatMessageListTest, GivesEachPictureItsOwnItemOnAStatusUpdate) {
  Update(0, {Message("p", Variant::Array({Text("C:\\not-a-picture.exe"), Picture(""), Picture("")}),
                     0, 1)});
  const LONG length = control_->GetTextLength();
  Update(4, {Message("p",
                     Variant::Array({Text("C:\\not-a-picture.exe"), Picture("C:\\first.png"),
                                     Picture("C:\\second.png")}),
                     0, 3)});
  EXPECT_EQ(control_->GetTextLength(), length);  // The text stays as it was.

  std::vector<std::wstring> paths;
  ATL::CComPtr<COVRichStatusObj> mark;
  const OVAIOMsgEntry* entry = view_->FindEntry("p");
  ASSERT_TRUE(entry);
  for (LONG position = entry->start; position < entry->end; ++position) {
    const ATL::CComPtr<IUnknown> object = control_->GetOleObjectAt(position);
    if (const auto picture = ATL::QueryAs<IOVRichPicObj>(object)) {
      ATL::CComBSTR path;
      picture->GetImagePath(path.Receive());
      paths.emplace_back(ATL::TextOf(path));
    }
    if (const auto status = ATL::QueryAs<IOVRichStatusObj>(object))
      mark = static_cast<COVRichStatusObj*>(status.Get());
  }
  EXPECT_EQ(paths, (std::vector<std::wstring>{L"C:\\first.png", L"C:\\second.png"}));
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->icon_path(), COVRichStatusObj::kErrorIcon);

  // An update leaves one's own picture, whose file is gone, shown as missing, and another's as
  // failed, to be fetched again.
  const auto shown = [this](const char* id) {
    const OVAIOMsgEntry* at = view_->FindEntry(id);
    for (LONG position = at ? at->start : 0; at && position < at->end; ++position) {
      if (const auto picture = ATL::QueryAs<IOVRichPicObj>(control_->GetOleObjectAt(position)))
        return static_cast<COVRichPicObj*>(picture.Get())->shown_path();
    }
    return std::wstring(L"(none)");
  };
  Update(0, {Message("own", Variant::Array({Picture("")}), 0, 1, true),
             Message("other", Variant::Array({Picture("")}), 0, 2, false)});
  EXPECT_NE(shown("own").find(L"imagemissing"), std::wstring::npos);
  EXPECT_NE(shown("other").find(L"imagefail"), std::wstring::npos);
  Update(4, {Message("own", Variant::Array({Picture("")}), 0, 2, true),
             Message("other", Variant::Array({Picture("")}), 0, 2, false)});
  EXPECT_NE(shown("own").find(L"imagemissing"), std::wstring::npos) << shown("own");
  EXPECT_NE(shown("other").find(L"imagefail"), std::wstring::npos) << shown("other");

  // A click on the failed mark asks for a resend of its message.
  RaiseOleObjectEvent(chat_richedit::kOleObjectClicked, static_cast<IOleObject*>(mark.Get()),
                      static_cast<IOVRichEditCtrl*>(control_));
  EXPECT_EQ(commands_, (std::vector<std::pair<int, std::string>>{{2, "p"}}));
}

TEST(ChatSavedPictureName, IsThePrefixTheTimeAndTheExtension) {
  const SYSTEMTIME time = {
      .wYear = 2024, .wMonth = 1, .wDay = 2, .wHour = 9, .wMinute = 5, .wSecond = 3};
  EXPECT_EQ(chat_message::SavedPictureName(L"Orvane picture", time, L"C:\\in\\a.png"),
            L"Orvane picture_20240102090503.png");
  EXPECT_EQ(chat_message::SavedPictureName(L"p", time, L"C:\\in.d\\noext"), L"p_20240102090503");
}

class ChatMessageMenuTest : public ChatMessageListTest {
 protected:
  // A right click on the first character of a message.
  void RightClickOn(const std::string& id, LONG offset = 0) {
    const OVAIOMsgEntry* entry = view_->FindEntry(id);
    ASSERT_TRUE(entry);
    POINTL at = {};
    control_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), entry->start + offset);
    POINT point = {at.x + 2, at.y + 6};
    ClientToScreen(control_->GetHwnd(), &point);
    user_.ClickAt(point, 1, test::MouseButton::kRight);
  }
  bool Offers(const char* item) { return user_.IsShown(item); }

  test::Driver user_;
  test::RecordingShell shell_;
};

Variant Link(const char* address) {
  return Variant::Object({{keys::kItemType, 2}, {keys::kItemContent, address}});
}

class ChatMessageLinkTest : public ChatMessageMenuTest {
 protected:
  // On the screen, in the middle of a character of a message.
  POINT PointOn(const std::string& id, const wchar_t* text) {
    const OVAIOMsgEntry* entry = view_->FindEntry(id);
    if (!entry) return {};
    const LONG at = entry->start + static_cast<LONG>(TextOf(id).find(text));
    POINTL left = {};
    POINTL right = {};
    control_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&left), at);
    control_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&right), at + 1);
    POINT point = {(left.x + right.x) / 2, left.y + 8};
    ClientToScreen(control_->GetHwnd(), &point);
    return point;
  }
  bool HandAt(POINT point) {
    user_.MoveTo(point);
    return GetCursor() == LoadCursorW(nullptr, IDC_HAND);
  }
  std::vector<std::wstring> Opened() {
    std::vector<std::wstring> targets;
    for (const util::OpenRequest& request : shell_.opened) targets.push_back(request.target);
    return targets;
  }
};

// A link looks as the client's other links do, in the theme's accent and not in the text
// services' own blue; the pointer is the hand over it and only over it, and a click opens it.
TEST_F(ChatMessageLinkTest, LooksLikeALinkShowsTheHandAndOpensOnAClick) {
  Update(0, {Message("m", Variant::Array({Text("see "), Link("www.example.com"), Text(" now")}))});
  user_.RunUntilIdle();
  const hv::Color accent = hv::theme::GetColor(contract::theme::kAccent);
  const int accent_green = (accent >> 8) & 0xFF;

  const OVAIOMsgEntry* entry = view_->FindEntry("m");
  ASSERT_TRUE(entry);
  const LONG link_start = entry->start + static_cast<LONG>(TextOf("m").find(L"www"));
  control_->SetSelection({link_start, link_start + 3});
  CHARFORMAT2W format = {};
  format.cbSize = sizeof format;
  control_->Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.crTextColor, RGB((accent >> 16) & 0xFF, accent_green, accent & 0xFF));
  control_->SetSelection({0, 0});
  // The inkiest pixel of the link's first letters is the accent's.
  POINTL from = {};
  POINTL to = {};
  control_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&from), link_start);
  control_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&to), link_start + 3);
  const xvisor::TexturePtr pixels = user_.Capture(control_);
  const RECT place = control_->GetRectInWindow();  // The positions are the window's.
  int inkiest = 256;
  int green = -1;
  for (int y = from.y - place.top; y < from.y - place.top + 20 && y < pixels->height(); ++y) {
    for (int x = from.x - place.left; x < to.x - place.left && x < pixels->width(); ++x) {
      const xvisor::Pixel pixel = pixels->PixelAt(x, y);
      const int red = (pixel >> 16) & 0xFF;
      if (red < inkiest) {
        inkiest = red;
        green = (pixel >> 8) & 0xFF;
      }
    }
  }
  EXPECT_LT(inkiest, 0x40) << "no letters drawn";
  EXPECT_NEAR(green, accent_green, 0x20) << "not the accent";

  EXPECT_TRUE(HandAt(PointOn("m", L"example")));
  EXPECT_FALSE(HandAt(PointOn("m", L"see")));
  EXPECT_FALSE(HandAt(PointOn("m", L"now")));
  user_.ClickAt(PointOn("m", L"see"));
  user_.ClickAt(PointOn("m", L"now"));
  EXPECT_TRUE(shell_.opened.empty());
  user_.ClickAt(PointOn("m", L"example"));
  EXPECT_EQ(Opened(), std::vector<std::wstring>{L"http://www.example.com"});
}

// Each link stays on its own characters while messages come in above and below it, are recalled
// and removed; a link where no address may lead opens nothing.
TEST_F(ChatMessageLinkTest, FollowsItsMessageThroughEveryKindOfBatch) {
  Update(0, {Message("a", Variant::Array({Link("https://a.example/one")})),
             Message("b", Variant::Array({Text("and "), Link("file:///C:/x")}))});
  Update(2, {Message("o", Variant::Array({Text("older "), Link("mailto:o@example.com")}))});
  Update(1, {Message("a", Variant::Array({Text("now longer, "), Link("https://a.example/two")}))});
  Update(0, {Message("c", Variant::Array({Link("www.c.example")}))});
  Update(5, {Message("b", Variant::Array({}))});
  user_.RunUntilIdle();
  user_.ClickAt(PointOn("o", L"mailto"));
  user_.ClickAt(PointOn("a", L"https"));
  user_.ClickAt(PointOn("c", L"www"));
  EXPECT_EQ(Opened(), (std::vector<std::wstring>{L"mailto:o@example.com", L"https://a.example/two",
                                                 L"http://www.c.example"}));
  EXPECT_FALSE(HandAt(PointOn("a", L"longer")));

  Update(0, {Message("f", Variant::Array({Link("file:///C:/x")}))});
  user_.RunUntilIdle();
  EXPECT_TRUE(HandAt(PointOn("f", L"file")));
  user_.ClickAt(PointOn("f", L"file"));
  EXPECT_EQ(Opened().size(), 3u);
}

TEST_F(ChatMessageMenuTest, OffersRecallOnlyForOnesOwnSentMessage) {
  Update(0, {Message("tip", Variant::Array({Text("Bo joined")}), 1),
             Message("sent", Variant::Array({Text("mine")}), 0, 2, true),
             Message("sending", Variant::Array({Text("on its way")}), 0, 1, true)});
  RightClickOn("sent");
  ASSERT_TRUE(Offers("delete"));
  EXPECT_TRUE(Offers("recall"));
  EXPECT_FALSE(user_.Find<IHVMenuItem>("copy")->IsEnabled());  // Nothing is selected.
  user_.Click("recall");
  RightClickOn("sending");
  ASSERT_TRUE(Offers("delete"));
  EXPECT_FALSE(Offers("recall"));
  user_.Click("delete");
  RightClickOn("tip", 2);
  ASSERT_TRUE(Offers("copy"));
  EXPECT_FALSE(Offers("delete"));
  user_.Press(VK_ESCAPE);
  EXPECT_EQ(commands_, (std::vector<std::pair<int, std::string>>{{3, "sent"}, {1, "sending"}}));
}

// In the list by the keyboard: the context-menu key opens the menu of the message at the caret,
// beside the caret wherever the pointer is, and Enter beside a failed send's mark sends it again,
// as a click on the mark does.
TEST_F(ChatMessageMenuTest, TheKeyboardOpensTheMenuAtTheCaretAndSendsAFailedOneAgain) {
  Update(0, {Message("a", Variant::Array({Text("first")})),
             Message("s", Variant::Array({Text("mine")}), 0, chat_message::kFailed, true)});
  user_.Click(control_);
  user_.MoveTo({0, 0});
  user_.Press({VK_CONTROL, VK_HOME});
  user_.Press(VK_APPS);
  const ATL::CComPtr<IHVFrame> entry = user_.WaitUntilShown("delete");
  ASSERT_TRUE(entry);
  const RECT menu = entry->GetScreenRect();
  const RECT list = control_->GetScreenRect();
  EXPECT_LT(std::abs(menu.left - list.left), 80);
  EXPECT_LT(std::abs(menu.top - list.top), 80);
  user_.Press(VK_HOME);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("delete");

  // After the mark, at the end of the message's line.
  const OVAIOMsgEntry* mine = view_->FindEntry("s");
  ASSERT_TRUE(mine);
  control_->SetSelection({mine->end - 1, mine->end - 1});
  user_.Press(VK_RETURN);
  EXPECT_EQ(commands_, (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "s"}}));
}

// The caret beside a failed send's mark shows the mark's tip beside it, as the pointer resting on
// the mark does, with the pointer elsewhere; it goes when the caret or the focus moves on.
TEST_F(ChatMessageMenuTest, TheCaretBesideAFailedMarkShowsItsTip) {
  Update(0, {Message("a", Variant::Array({Text("first")})),
             Message("s", Variant::Array({Text("mine")}), 0, chat_message::kFailed, true)});
  user_.Click(control_);
  user_.MoveTo({0, 0});
  const test::Target tip = test::Text(ZRLoadString(L"IDS_IM_SENDFAIL_RESEND"));
  user_.Press({VK_CONTROL, VK_HOME});
  user_.Press(VK_END);
  EXPECT_FALSE(user_.IsShown(tip));

  const OVAIOMsgEntry* mine = view_->FindEntry("s");
  ASSERT_TRUE(mine);
  // From the head of the message, its name and time, to the end of its text, after the mark.
  control_->SetSelection({mine->start, mine->start});
  user_.Press(VK_DOWN);
  user_.Press(VK_END);
  const ATL::CComPtr<IHVFrame> shown = user_.WaitUntilShown(tip);
  ASSERT_TRUE(shown);
  POINTL caret = {};
  control_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&caret), control_->GetSelection().cpMin);
  POINT at = {caret.x, caret.y};
  ClientToScreen(control_->GetHwnd(), &at);
  const RECT place = shown->GetScreenRect();
  EXPECT_LT(std::abs(place.left - at.x), 60) << "not beside the mark";
  EXPECT_GT(place.top, at.y) << "over the mark";
  EXPECT_LT(place.top - at.y, 60) << "not beside the mark";

  user_.Press(VK_HOME);
  EXPECT_FALSE(user_.IsShown(tip));
  user_.Press(VK_END);
  user_.WaitUntilShown(tip);
  user_.Press(VK_TAB);
  EXPECT_FALSE(user_.IsShown(tip));
}

class ChatMessageMenuGallery : public ChatMessageMenuTest {};

// The menu of the message at the caret, opened by the context-menu key.
TEST_F(ChatMessageMenuGallery, TheMenuAtTheCaret) {
  Update(0, {Message("a", Variant::Array({Text("Shall we start?")})),
             Message("s", Variant::Array({Text("In a minute")}), 0, chat_message::kSent, true)});
  user_.Click(control_);
  user_.MoveTo({0, 0});
  user_.Press({VK_CONTROL, VK_END});
  user_.Press(VK_UP);
  user_.Press(VK_APPS);
  user_.WaitUntilShown("delete");
  user_.Shoot("chat_message_menu_by_keyboard");
}

// The tip of a failed send's mark, beside it, with the caret after the mark.
TEST_F(ChatMessageMenuGallery, TheTipOfAFailedMarkAtTheCaret) {
  Update(0, {Message("a", Variant::Array({Text("Shall we start?")})),
             Message("s", Variant::Array({Text("In a minute")}), 0, chat_message::kFailed, true)});
  user_.Click(control_);
  user_.MoveTo({0, 0});
  user_.Press({VK_CONTROL, VK_END});
  user_.Press(VK_UP);
  user_.Press(VK_END);
  user_.WaitUntilShown(test::Text(ZRLoadString(L"IDS_IM_SENDFAIL_RESEND")));
  user_.Shoot("chat_failed_mark_tip_by_keyboard");
}

// A right click within the selection copies it; one elsewhere puts the caret there, and there is
// nothing to copy.
TEST_F(ChatMessageMenuTest, CopiesTheSelectionOnlyWhenTheClickIsOnIt) {
  Update(0, {Message("a", Variant::Array({Text("the first message, long enough")})),
             Message("b", Variant::Array({Text("the second one")}))});
  const OVAIOMsgEntry* a = view_->FindEntry("a");
  ASSERT_TRUE(a);
  control_->SetSelection({a->start + 4, a->start + 14});
  RightClickOn("a", 8);
  EXPECT_TRUE(user_.Find<IHVMenuItem>("copy")->IsEnabled());
  user_.Press(VK_ESCAPE);
  RightClickOn("b", 6);
  EXPECT_FALSE(user_.Find<IHVMenuItem>("copy")->IsEnabled());
  user_.Press(VK_ESCAPE);
}

// A picture that the user opens (a double click on it) opens its file, and tells the owner.
TEST_F(ChatMessageMenuTest, OpensAPictureThatTheUserOpens) {
  Update(0, {Message("p", Variant::Array({Picture("C:\\pictures\\chart.png")}))});
  const OVAIOMsgEntry* entry = view_->FindEntry("p");
  ASSERT_TRUE(entry);
  ATL::CComPtr<IOleObject> picture;
  for (LONG position = entry->start; position < entry->end && !picture; ++position) {
    if (ATL::QueryAs<IOVRichPicObj>(control_->GetOleObjectAt(position)))
      picture = ATL::QueryAs<IOleObject>(control_->GetOleObjectAt(position));
  }
  ASSERT_TRUE(picture);
  RaiseOleObjectEvent(chat_richedit::kOleObjectOpened, picture,
                      static_cast<IOVRichEditCtrl*>(control_));
  EXPECT_EQ(commands_, (std::vector<std::pair<int, std::string>>{{7, "p"}}));
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0].target, L"C:\\pictures\\chart.png");
}

TEST_F(ChatMessageMenuTest, SavesAPictureWhereTheUserChoosesAndSaysWhenItCannot) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring source = std::wstring(folder) + L"chat_saved_source.png";
  const std::wstring target = std::wstring(folder) + L"chat_saved_copy.png";
  DeleteFileW(target.c_str());
  {
    const basalt::UniqueHandle file(
        CreateFileW(source.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(file);
  }
  Update(0, {Message("p", Variant::Array({Picture(util::Utf16ToUtf8(source).c_str())}))});
  const auto picture_at = [&] {
    const OVAIOMsgEntry* entry = view_->FindEntry("p");
    for (LONG position = entry->start; position < entry->end; ++position) {
      if (ATL::QueryAs<IOVRichPicObj>(control_->GetOleObjectAt(position))) return position;
    }
    return LONG{-1};
  };
  const LONG offset = picture_at() - view_->FindEntry("p")->start;
  ASSERT_GE(offset, 0);

  shell_.saved_file = target;
  RightClickOn("p", offset);
  user_.Click("saveAs");
  EXPECT_NE(GetFileAttributesW(target.c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_EQ(shell_.proposed_names.size(), 1u);
  EXPECT_EQ(shell_.proposed_names[0].substr(shell_.proposed_names[0].size() - 4), L".png");

  shell_.saved_file = std::wstring(folder) + L"no such folder\\copy.png";  // The copy fails.
  RightClickOn("p", offset);
  user_.Click("saveAs");
  EXPECT_TRUE(user_.Find("ToastContent"));
  EXPECT_EQ(commands_, (std::vector<std::pair<int, std::string>>{{5, ""}, {5, ""}}));
  DeleteFileW(target.c_str());
  DeleteFileW(source.c_str());
}

}  // namespace
