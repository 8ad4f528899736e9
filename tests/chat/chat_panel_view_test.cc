/*
 * Drives a real chat panel inside a host window with simulated clicks, keys, drags and pastes,
 * while a recording view model stands in for the application. Tests publish properties to that
 * model to change the panel, then read back the actions the panel sent and the state of its
 * elements. The first fixture builds the host, the panel and the driver; the picture fixture adds
 * a scratch folder, a recorded file dialog and helpers that make and count pictures. Order matters
 * throughout: `actions.Take()` empties the record, so an exact list of actions covers just what
 * followed the previous `Take()`.
 */
#include "ui/inmeeting/im/chat_panel/chat_panel_view.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "basalt/i18n.h"
#include "contract/chat_panel.h"
#include "contract/dock.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "hv/listeners.h"
#include "hv/menu.h"
#include "hv/text.h"
#include "support/files.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/held_worker.h"
#include "support/hostile/hostile_clipboard.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "text_box.h"
#include "ui/inmeeting/im/chat_panel/chat_panel_drop_handler.h"
#include "ui/inmeeting/im/richedit/clipboard_formats.h"
#include "ui/inmeeting/im/richedit/file_clipboard_codes.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "ui/inmeeting/im/richedit/rich_pic_obj.h"
#include "uikit/element/element_helpers.h"
#include "util/text.h"
#include "xvisor/texture.h"

namespace {

using namespace contract::chat_panel;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// A window of the dock's size, whose frame takes the panel as the dock does.
class DockHost : public AppView {
 private:
  // The skin is registered from memory under a name and then loaded by that name and the window's,
  // joined with "|". Its single "dock" frame fills the 340 x 600 window, so the heights that the
  // layout tests expect follow from the 600 given here.
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    hv::AddSkinSource(L"platformxtml:ChatDockHost.xml", R"(
        <skin><window name="ChatDockHost" size="340 600"><frame name="dock" size="fill"/></window></skin>)");
    return LoadSkin(L"platformxtml:ChatDockHost.xml|ChatDockHost", host);
  }
};

class ChatPanelViewTest : public testing::Test {
 protected:
  // Builds the window first, since the panel is placed in the window's "dock" frame and so needs
  // the root frame to exist. The actions that the panel sends while it starts are dropped at the
  // end, so each test begins with an empty record.
  ChatPanelViewTest() {
    host_->Init({}, nullptr);
    host_->window()->Show(SW_SHOW);
    panel_->Init(host_.shared(), FindChild<IHVFrame>(host_->root_frame(), L"dock"),
                 Variant::Object({{contract::dock::kCanDockWnd, true}}));
    user_.RunUntilIdle();
    model_->actions.Take();
  }

  // Runs the queue dry after publishing, so a test may check the panel on the very next line.
  // Publishing on the model directly would leave the check racing whatever the panel has still to
  // do.
  void Publish(Property property, Variant value) {
    model_->Publish(property, std::move(value));
    user_.RunUntilIdle();
  }
  // Searches the panel's own tree, not the host's. The name must be one that the panel's skin has,
  // since callers use the result without a null check.
  hv::Ref<IHVFrame> Element(std::wstring_view name) {
    return FindChild<IHVFrame>(panel_->root_frame(), name);
  }
  bool Shown(std::wstring_view name) { return !Element(name)->IsHidden(); }
  COVRichEditCtrl* Input() { return FindChildChatRichEdit(panel_->root_frame(), L"ChatInputEdit"); }
  // Gives the whole content, with positions counted as the control counts them. An inserted
  // picture takes up one position of its own, so the text length also grows by one for each
  // picture.
  std::wstring InputText() { return Input()->GetTextRange(0, Input()->GetTextLength()); }

  // The order of these members is a rule: the model comes from the runtime, and the panel is made
  // from the model and later placed in the host. Members are destroyed in reverse, so the driver
  // and the panel go before the host, the model and the runtime that they use.
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  ViewHolder<DockHost> host_ = std::make_shared<DockHost>();
  ViewHolder<ChatPanelView> panel_ = MakeView<ChatPanelView>(model_);
  test::Driver user_;
};

// The expected numbers fit three quarters of what is left after 56 are taken off the height: (600
// - 56) * 3 / 4 = 408 and (800 - 56) * 3 / 4 = 558. At 400 that would give 258 and leave the input
// 142, so the input keeps its 192 and the messages get 208.
TEST(ChatPanelLayoutTest, TheMessagesTakeThreeQuartersAndLeaveTheInputItsRoom) {
  struct Case {
    // In each row `message_height` and `input_max` add up to `height`, and `input_min` is
    // `input_max` less 60. With the input hidden this makes `input_min` negative, 56 - 60 = -4,
    // and at a height of 100 the messages stop at 0 instead of going below it.
    int height;
    bool input_hidden;
    int message_height, input_max, input_min;
  };
  for (const Case& c : {
           Case{600, false, 408, 192, 132},
           Case{800, false, 558, 242, 182},
           // A short panel keeps the input whole.
           Case{400, false, 208, 192, 132},
           Case{400, true, 344, 56, -4},
           Case{100, false, 0, 100, 40},
       }) {
    // The calculation needs no window, so this test uses no fixture. The height is printed with a
    // failure, as the rows share these three checks.
    const ChatPanelView::Layout layout = ChatPanelView::CalcLayout(c.height, c.input_hidden);
    EXPECT_EQ(layout.message_height, c.message_height) << c.height;
    EXPECT_EQ(layout.input_max, c.input_max) << c.height;
    EXPECT_EQ(layout.input_min, c.input_min) << c.height;
  }
}

TEST_F(ChatPanelViewTest, ReportsItsUseAndLaysItselfOut) {
  // A second panel on the same model is needed here, because the fixture has already thrown away
  // what its own panel reported at the start. The element checks below still look at the fixture's
  // panel.
  ViewHolder<ChatPanelView> panel = MakeView<ChatPanelView>(model_);
  panel->Init(host_.shared(), FindChild<IHVFrame>(host_->root_frame(), L"dock"));
  EXPECT_EQ(model_->actions.Last(Action::kUsage), kUseImSuc);
  EXPECT_EQ(Element(L"AIOFrame")->GetHeight(), 408);
  // Mode 1 hides the input, and the messages grow from 408 to 544, which is the window's 600 less
  // the 56 that stay in the hidden-input case of the layout.
  Publish(Property::kPanelMode, 1);
  EXPECT_EQ(Element(L"AIOFrame")->GetHeight(), 544);
  EXPECT_FALSE(Shown(L"InputFrame"));
  EXPECT_FALSE(Shown(L"Spliter"));
  EXPECT_FALSE(Shown(L"WndCtrlMenuBtn"));
  // Any other mode shows the input.
  Publish(Property::kPanelMode, 2);
  EXPECT_EQ(Element(L"AIOFrame")->GetHeight(), 408);
  EXPECT_TRUE(Shown(L"InputFrame"));
}

TEST_F(ChatPanelViewTest, EachPlaceHasItsTitleBarAndTheMergeButtonOnlyInAWindow) {
  const auto title = [&](std::wstring_view name) {
    return FindChild<IHVStatic>(panel_->root_frame(), name)->GetText();
  };
  // The bytes are the UTF-8 form of the two characters expected below: the model speaks UTF-8,
  // while the controls hold wide text. Both title bars get the title, whichever of them is
  // showing.
  Publish(Property::kTitle, "Chat \xE8\x81\x8A\xE5\xA4\xA9");
  EXPECT_EQ(title(L"TitleForWndMode"), L"Chat 聊天");
  EXPECT_EQ(title(L"TitleForSubFrameMode"), L"Chat 聊天");
  // A number is no title, so the text from before has to stay rather than be cleared or turned
  // into "3".
  Publish(Property::kTitle, 3);
  EXPECT_EQ(title(L"TitleForSubFrameMode"), L"Chat 聊天");

  Publish(Property::kDocked, true);
  EXPECT_TRUE(Shown(L"TitleFrameForSubFrameMode"));
  EXPECT_FALSE(Shown(L"TitleFrameForWndMode"));
  Publish(Property::kDocked, false);
  EXPECT_FALSE(Shown(L"TitleFrameForSubFrameMode"));
  EXPECT_TRUE(Shown(L"WndControlBtn"));

  const auto merge = FindChild<IHVButton>(panel_->root_frame(), L"WndControlBtn");
  Publish(Property::kCanDock, false);
  EXPECT_FALSE(merge->IsEnabled());
  // The hint goes away along with the ability to merge, so a disabled button offers no text about
  // an action that can't be taken.
  EXPECT_THAT(merge->GetToolTip(), IsEmpty());
  // Any other kind than a boolean counts as true.
  Publish(Property::kCanDock, 0);
  EXPECT_TRUE(merge->IsEnabled());
  EXPECT_EQ(merge->GetToolTip(), ZRLoadString(L"IDS_IM_MERGE_TO_WND"));

  // The usage report comes ahead of the action itself, and `ElementsAre` holds the panel to that
  // order and to nothing more being sent.
  user_.Click("WndControlBtn");
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kUsage, kUseMergeWindow), Sent(Action::kSwitchDock)));
}

TEST_F(ChatPanelViewTest, TheMenuClosesOrPopsOutAndTheWindowsButtonsClose) {
  Publish(Property::kDocked, true);
  user_.Click("WndCtrlMenuBtn");
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_POPUP_WND")));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kUsage, kUseImWindow), Sent(Action::kSwitchDock)));
  // The menu is opened a second time in the same test so that items left over from the first
  // opening would show as four instead of two.
  user_.Click("WndCtrlMenuBtn");
  EXPECT_EQ(user_.Find<IHVMenu>("WndCtrlMenu")->GetItemCount(), 2) << "made anew, not added to";
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_CLOSE")));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kUsage, kUseCloseWindow), Sent(Action::kClose)));

  Publish(Property::kDocked, false);
  // Both buttons of the window lead to the same pair of actions, so minimizing counts as closing
  // here. That is why two clicks are expected to give four entries.
  user_.Click("sysButton/minimizebutton");
  user_.Click("sysButton/closebutton");
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kUsage, kUseCloseWindow), Sent(Action::kClose),
                          Sent(Action::kUsage, kUseCloseWindow), Sent(Action::kClose)));
}

TEST_F(ChatPanelViewTest, EnterOrCtrlEnterSendsTheInputAsItStands) {
  // Reads the last send without removing it, so the counts below keep adding up over the test. A
  // message of plain text must arrive as exactly one item, of the text kind.
  const auto sent_text = [&] {
    const Variant items = model_->actions.Last(Action::kSend);
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetInt32(kItemType), static_cast<int>(ItemType::kText));
    return items[0].GetStr(kMsgText);
  };
  user_.Click("ChatInputEdit");
  user_.Type(L"Hello 你好");
  user_.Press(VK_RETURN);
  EXPECT_EQ(sent_text(), "Hello \xE4\xBD\xA0\xE5\xA5\xBD");
  EXPECT_EQ(model_->actions.Count(Action::kPicturesCounted), 0) << "only pictures are counted";
  EXPECT_EQ(InputText(), L"Hello 你好") << "the model empties it";
  user_.Press({VK_CONTROL, VK_RETURN});
  EXPECT_EQ(model_->actions.Count(Action::kSend), 1);
  // "Hello 你好" is eight characters long, and the line break that Ctrl+Enter put in adds one.
  EXPECT_EQ(Input()->GetTextLength(), 9) << "a line break";

  Publish(Property::kInputText, "");
  // Swaps the two keys: from here Enter breaks the line and Ctrl+Enter sends. The break is a
  // single "\r" in the text that is sent, not "\r\n".
  Publish(Property::kSendKey, true);
  user_.Type(L"line one");
  user_.Press(VK_RETURN);
  user_.Type(L"two");
  EXPECT_EQ(model_->actions.Count(Action::kSend), 1);
  user_.Press({VK_CONTROL, VK_RETURN});
  EXPECT_EQ(sent_text(), "line one\rtwo");
  user_.Click("SendMsgBtn");
  // The three sends are the first Enter, the later Ctrl+Enter and this click; the button sends
  // whatever the key setting is.
  EXPECT_EQ(model_->actions.Count(Action::kSend), 3);
}

// Enter sends only from the input: on another control of the panel it leaves the draft alone.
TEST_F(ChatPanelViewTest, EnterOutsideTheInputSendsNothing) {
  user_.Click("ChatInputEdit");
  user_.Type(L"draft");
  user_.Press({VK_SHIFT, VK_TAB});
  // Stops the test if the focus is still in the input, because Enter would then rightly send and
  // the checks below would say nothing about other controls.
  ASSERT_FALSE(Input()->HasFocus());
  user_.Press(VK_RETURN);
  user_.Press(VK_ESCAPE);  // Whatever the control opened.
  EXPECT_EQ(model_->actions.Count(Action::kSend), 0);
  EXPECT_EQ(InputText(), L"draft");
}

TEST_F(ChatPanelViewTest, TheSendKeyMenuChecksTheKeyInUseAndReportsTheChoice) {
  // Each opening lists the two keys once, with the one in use checked.
  const auto checks = [this] {
    const auto menu = user_.Find<IHVMenu>("SendConfigMenu");
    std::vector<bool> checked;
    for (int index = 0; index < menu->GetItemCount(); ++index) {
      checked.push_back(menu->GetItemAt(index)->IsChecked());
    }
    return checked;
  };
  user_.Click("SendConfigBtn");
  EXPECT_THAT(checks(), ElementsAre(true, false));
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_ENTERWITHCTRL_TO_SEND")));
  EXPECT_EQ(model_->actions.Last(Action::kSendKey), true);
  // The test answers the reported choice as the model would. The check mark follows the published
  // setting, so the next opening shows the second item marked.
  Publish(Property::kSendKey, true);
  user_.Click("SendConfigBtn");
  EXPECT_THAT(checks(), ElementsAre(false, true));
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_ENTER_TO_SEND")));
  EXPECT_EQ(model_->actions.Last(Action::kSendKey), false);
}

TEST_F(ChatPanelViewTest, ThePictureButtonShowsUnlessTheModelHidesIt) {
  Publish(Property::kPictureConfig, Variant::Object({{kIsShowAlbumBtn, true}}));
  user_.Click("SendPictureBtn");
  EXPECT_EQ(model_->actions.Last(Action::kPickPicture), Variant::Object({{kType, 1}}));
  Publish(Property::kPictureConfig, Variant::Object({{kIsShowAlbumBtn, false}}));
  EXPECT_FALSE(Shown(L"SendPictureBtn"));
  // A setting without the field counts as shown. It comes right after one that hid the button, so
  // the button has to come back and not merely stay as it was.
  Publish(Property::kPictureConfig, Variant::Object({}));
  EXPECT_TRUE(Shown(L"SendPictureBtn"));
}

// Makes one message in the form in which the model publishes it, with an id and a text that carry
// the index. The defaults give what counts as unread: a message from someone else, of the ordinary
// kind.
Variant Message(int index, bool self = false, MsgType type = MsgType::kOrdinary) {
  return Variant::Object(
      {{kMsgId, "msg-" + std::to_string(index)},
       {kMsgType, static_cast<int>(type)},
       {kMsgSender, "Priya Raman"},
       {kMsgIsSelf, self},
       {kMsgContent, Variant::Array({Variant::Object(
                         {{kItemType, 0}, {kItemContent, "Message " + std::to_string(index)}})})}});
}

// Wraps a list with the kind of update it is. The kind decides whether the messages are new ones
// or older ones, which the unread count depends on.
Variant Batch(UpdateType type, Variant list) {
  return Variant::Object({{kMsgList, std::move(list)}, {kUpdateType, static_cast<int>(type)}});
}

TEST_F(ChatPanelViewTest, CountsOthersMessagesWhileTheUserReadsOlderOnes) {
  auto history = Variant::Array();
  // Sixty messages are enough to make the list longer than its frame, which the test needs in
  // order to scroll away from the end.
  for (int i = 0; i < 60; ++i) history.Append(Message(i));
  Publish(Property::kMessages, Batch(UpdateType::kNew, history));
  EXPECT_FALSE(Shown(L"UnreadMsgBtn")) << "what came while the user was at the end";

  user_.Wheel("AIORichEdit", 10);
  // The user's own messages and tip lines do not count, nor do older ones.
  Publish(Property::kMessages,
          Batch(UpdateType::kNew, Variant::Array({Message(61), Message(62, /*self=*/true),
                                                  Message(63, false, MsgType::kTip)})));
  // The user's own message took them to the end; they go back to what they read.
  user_.Wheel("AIORichEdit", 10);
  Publish(Property::kMessages, Batch(UpdateType::kNew, Variant::Array({Message(64), Message(65)})));
  Publish(Property::kMessages, Batch(UpdateType::kHistory, Variant::Array({Message(-1)})));
  EXPECT_TRUE(Shown(L"UnreadMsgBtn"));
  // The three are messages 61, 64 and 65. Message 61 stays counted although the user's own message
  // took the list to the end in between, while 62, 63 and the older -1 add nothing.
  EXPECT_EQ(user_.TextOf("UnreadMsgBtn"), L"3" + ZRLoadString(L"IDS_IM_NEWMSGTIP"));

  // The click is expected to take the button away, as the user has then asked for the new
  // messages.
  user_.Click("UnreadMsgBtn");
  EXPECT_FALSE(Shown(L"UnreadMsgBtn"));
}

TEST_F(ChatPanelViewTest, TheTopOfTheListLoadsOlderMessagesUntilABatchComes) {
  auto history = Variant::Array();
  for (int i = 0; i < 60; ++i) history.Append(Message(i));
  Publish(Property::kMessages, Batch(UpdateType::kNew, history));
  // The clock is moved by one tick before and after the scrolling, so that the conversation's
  // periodic work runs both for the filled list and for the list at its top.
  user_.Advance(ChatConversation::kTickMs);
  user_.Wheel("AIORichEdit", 60);
  user_.Advance(ChatConversation::kTickMs);
  // At least one request is demanded rather than exactly one, so the test doesn't depend on how
  // often a tick finds the list at its top.
  EXPECT_GE(model_->actions.Count(Action::kLoadOlder), 1);
  EXPECT_TRUE(Shown(L"LoadingFrame"));
  // A batch without a list changes nothing; any batch ends the loading.
  Publish(Property::kMessages, Variant::Object({{kUpdateType, 2}}));
  EXPECT_TRUE(Shown(L"LoadingFrame"));
  // The list is empty but present, which is the difference from the batch above. An empty answer
  // has to end the loading too, or the frame would stay once there are no older messages.
  Publish(Property::kMessages, Batch(UpdateType::kHistory, Variant::Array()));
  EXPECT_FALSE(Shown(L"LoadingFrame"));
}

// A click on a picture names that picture to fetch: the first that has no file yet, else the
// first, and never a text item's empty fields.
TEST_F(ChatPanelViewTest, APictureClickNamesThePictureThatHasToCome) {
  // The address is built from the id, so a result that mixed the fields of two pictures would fail
  // one of the two checks on them.
  const auto picture = [](std::string path, std::string id) {
    return OVAIOMsgItem{.type = OVAIOMsgItem::kPicture,
                        .content = std::move(path),
                        .url = "https://pictures.example/" + id,
                        .uuid = id};
  };
  const auto message = [](std::vector<OVAIOMsgItem> content) {
    auto msg = std::make_shared<OVAIOMsg>();
    msg->msg_id = "msg-7";
    msg->chat_type = 2;
    msg->content = std::move(content);
    return OVAIOMsgPtr(msg);
  };
  const OVAIOMsgItem text{.type = OVAIOMsgItem::kText, .content = "Look"};
  struct Case {
    std::vector<OVAIOMsgItem> content;
    const char* uuid;
  };
  // In the first case a text item precedes the picture and has to be passed over. In the second
  // the finished picture gives way to the one without a path, and in the third nothing is missing,
  // so the first picture is named.
  for (const Case& c : {
           Case{{text, picture("", "first")}, "first"},
           Case{{picture("C:\\a.png", "done"), picture("", "coming")}, "coming"},
           Case{{picture("C:\\a.png", "done"), picture("C:\\b.png", "also")}, "done"},
       }) {
    panel_->OnMsgCommand(static_cast<int>(chat_message::MsgCommand::kDownloadPicture),
                         message(c.content));
    const Variant sent = model_->actions.Last(Action::kPictureClicked);
    EXPECT_EQ(sent.GetStr(kUuid), c.uuid);
    EXPECT_EQ(sent.GetStr(kUrl), std::string("https://pictures.example/") + c.uuid);
    EXPECT_EQ(sent.GetStr(kMsgId), "msg-7");
    EXPECT_EQ(sent.GetInt32(kMessageType), 2);
  }
  panel_->OnMsgCommand(static_cast<int>(chat_message::MsgCommand::kDownloadPicture),
                       message({text}));
  // With no picture in the message the field is left out altogether, instead of being sent with
  // nothing in it.
  EXPECT_FALSE(model_->actions.Last(Action::kPictureClicked).Has(kUuid));

  // A saved picture is reported with an empty object, and its command comes with no message at
  // all, so the handler must not look into the message for this command.
  panel_->OnMsgCommand(static_cast<int>(chat_message::MsgCommand::kPictureSaved), nullptr);
  panel_->OnMsgCommand(static_cast<int>(chat_message::MsgCommand::kResend), message({text}));
  // The two commands are given once before the record is emptied and once after. Only the second
  // pair is checked, so a repeated command must be sent on again like the first.
  model_->actions.Take();
  panel_->OnMsgCommand(static_cast<int>(chat_message::MsgCommand::kPictureSaved), nullptr);
  panel_->OnMsgCommand(static_cast<int>(chat_message::MsgCommand::kResend), message({text}));
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(Sent(Action::kPictureSaved, Variant::Object()),
                  Sent(Action::kResend, Variant::Object({{kMsgId, "msg-7"}, {kMessageType, 2}}))));
}

// Builds the chat rule in the forms that the panel tells apart. Without `disable` the field is
// missing, and then a visible rule alone turns chat off; with it, the field decides. So (true) and
// (true, true) turn chat off, while (true, false) shows the rule and leaves chat on.
Variant Authority(bool rule_shown, std::optional<bool> disable = std::nullopt) {
  auto authority = Variant::Object({{kMuteRuleVisible, rule_shown},
                                    {kAllowChatWordingDesc, "Only privately to the hosts"},
                                    {kDisableChatDesc, "The host has turned chat off"}});
  if (disable) authority.Set(kDisableChat, *disable);
  return authority;
}

TEST_F(ChatPanelViewTest, ChatOffKeepsTheDraftUntilItIsOnAgain) {
  Publish(Property::kPictureConfig, Variant::Object({{kIsShowAlbumBtn, true}}));
  user_.Click("ChatInputEdit");
  user_.Type(L"half written");

  Publish(Property::kChatAuthority, Authority(true));
  EXPECT_TRUE(Shown(L"disableStack"));
  EXPECT_EQ(user_.TextOf("disableChatStatic"), L"The host has turned chat off");
  EXPECT_FALSE(Element(L"ChatInputEdit")->IsEnabled());
  for (const wchar_t* control :
       {L"SendMsgBtn", L"SendConfigBtn", L"spiltlable", L"SendPictureBtn"}) {
    EXPECT_FALSE(Shown(control)) << control;
  }
  // The draft is taken out of the input for as long as chat is off, and the panel must keep it
  // elsewhere until chat returns.
  EXPECT_THAT(InputText(), IsEmpty());
  // A second value while off keeps the first draft.
  Publish(Property::kChatAuthority, Authority(true, true));
  // The input is already empty when the second value arrives. Storing its text again at that point
  // would put nothing in place of "half written", and the check after chat is on again would catch
  // it.
  EXPECT_THAT(InputText(), IsEmpty());
  // The picture button stays away when its setting comes afterwards.
  Publish(Property::kPictureConfig, Variant::Object({{kIsShowAlbumBtn, true}}));
  // Two conditions have to hold for this button: the picture setting and chat being on. The
  // setting is stored while chat is off, and it takes effect below when chat comes back.
  EXPECT_FALSE(Shown(L"SendPictureBtn"));

  Publish(Property::kChatAuthority, Authority(false));
  EXPECT_EQ(InputText(), L"half written");
  EXPECT_TRUE(Element(L"ChatInputEdit")->IsEnabled());
  EXPECT_TRUE(Shown(L"SendMsgBtn"));
  EXPECT_TRUE(Shown(L"SendPictureBtn"));
  EXPECT_FALSE(Shown(L"disableStack"));

  // The rule shown with chat still on: the hosts-only wording, and the input works, uncovered.
  Publish(Property::kChatAuthority, Authority(true, false));
  EXPECT_TRUE(Shown(L"onlyAllowPrivateChatHosts"));
  EXPECT_TRUE(Element(L"ChatInputEdit")->IsEnabled());
  EXPECT_FALSE(Shown(L"disableStack"));
  EXPECT_EQ(InputText(), L"half written");
}

TEST_F(ChatPanelViewTest, TheChatKeyNoticeShowsUntilTheKeyIsReadyAndRetries) {
  EXPECT_FALSE(Shown(L"ChatKeyFailTipsFrame"));
  Publish(Property::kChatKeyTipsText, Variant::Object({{kRetryGetKeyTitle, "Try again"},
                                                       {kMessageSaveFail, "Messages not saved"}}));
  // A bare `true` is not taken as readiness, so the notice appears here. The object with the field
  // inside, published at the end of the test, is what takes it away.
  Publish(Property::kChatKeyReady, true);
  EXPECT_TRUE(Shown(L"ChatKeyFailTipsFrame")) << "only the object form is ready";
  EXPECT_EQ(user_.TextOf("MessageSaveFail"), L"Messages not saved");

  // Closing only sends a request to the model, so the notice remains after the click. Retrying
  // also sends a request, but hides the notice at once.
  user_.Click("CloseChatKeyTipsBtn");
  EXPECT_TRUE(Shown(L"ChatKeyFailTipsFrame"));
  user_.Click(test::Text(L"Try again"));
  EXPECT_FALSE(Shown(L"ChatKeyFailTipsFrame"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kCloseChatKeyTips), Sent(Action::kRetryChatKey)));

  // The model can bring the notice back after a retry hid it. This also sets up the last check,
  // which needs a visible notice to see it go.
  Publish(Property::kChatKeyTipsShown, true);
  EXPECT_TRUE(Shown(L"ChatKeyFailTipsFrame"));
  Publish(Property::kChatKeyReady, Variant::Object({{kIsChatKeyReady, true}}));
  EXPECT_FALSE(Shown(L"ChatKeyFailTipsFrame"));
}

// The notice lies above the messages, not over their first line, and gives its room back as it
// goes.
TEST_F(ChatPanelViewTest, TheChatKeyNoticeLaysTheMessagesOutBelowIt) {
  // Measured before the notice appears, as the reference for both the list's fixed lower edge and
  // its return to full height.
  const RECT list = Element(L"AIORichEdit")->GetScreenRect();
  Publish(Property::kChatKeyTipsText,
          Variant::Object({{kRetryGetKeyTitle, "Try again"},
                           {kMessageSaveFail, "Messages can't be saved right now."}}));
  Publish(Property::kChatKeyReady, true);
  ASSERT_TRUE(Shown(L"ChatKeyFailTipsFrame"));
  const RECT notice = Element(L"ChatKeyFailTipsFrame")->GetScreenRect();
  const RECT below = Element(L"AIORichEdit")->GetScreenRect();
  EXPECT_LE(notice.bottom, below.top) << "over the messages";
  // The room for the notice comes out of the top of the list alone. If the list were moved down as
  // a whole, its lower edge would push into the input.
  EXPECT_EQ(below.bottom, list.bottom);

  user_.Click(test::Text(L"Try again"));
  ASSERT_FALSE(Shown(L"ChatKeyFailTipsFrame"));
  // Work that the click left in the queue, such as a new layout, is finished before the list is
  // measured again.
  user_.RunUntilIdle();
  const RECT again = Element(L"AIORichEdit")->GetScreenRect();
  EXPECT_EQ(again.top, list.top);
  EXPECT_EQ(again.bottom, list.bottom);
}

// Pictures in the input, from the dialog and from drops, with the limits of a message.
class ChatPanelPictureTest : public ChatPanelViewTest {
 protected:
  // Creates the folder and allows pictures, without which the picture button would not be there to
  // click and insertion would be refused.
  ChatPanelPictureTest() {
    std::filesystem::create_directories(folder_);
    Publish(Property::kPictureConfig, Variant::Object({{kIsShowAlbumBtn, true}}));
  }
  ~ChatPanelPictureTest() override { test::RemoveTree(folder_); }

  // A picture, padded to `bytes` when that is larger than the picture.
  std::wstring Picture(const std::wstring& name, size_t bytes = 0) {
    // Twelve pixels for a 4 x 3 picture: the number of pixels must be width times height.
    std::vector<uint8_t> file =
        xvisor::EncodePng(xvisor::Texture(4, 3, std::vector<xvisor::Pixel>(12)));
    // The padding is zero bytes after the end of the PNG data, so the file grows to an exact size
    // and can still be read as a picture. A smaller `bytes` never cuts the file, as that would
    // break the picture.
    if (bytes > file.size()) file.resize(bytes);
    return Write(name, file);
  }
  std::wstring Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = folder_ / name;
    // Binary mode keeps bytes that look like line ends from being changed. The stream is a
    // temporary, so it is closed at the end of this statement and the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.wstring();
  }
  int PicturesInInput() {
    int count = 0;
    // Walks every position, because a picture is an object that takes one position in the text.
    // Characters and objects of other kinds don't answer to the picture interface and count as
    // nothing.
    for (LONG position = 0; position < Input()->GetTextLength(); ++position)
      count += ATL::QueryAs<IOVRichPicObj>(Input()->GetOleObjectAt(position)) ? 1 : 0;
    return count;
  }
  void Choose(std::vector<std::wstring> files) {
    // The answer has to be queued before the click, since the click opens the dialog that uses it.
    // A click without a queued answer acts as a cancelled dialog.
    shell_.chosen_file_sets.push_back(std::move(files));
    user_.Click("SendPictureBtn");
  }
  void SavePastedPicturesInFolder() {
    Publish(Property::kPictureConfig,
            Variant::Object({{kIsShowAlbumBtn, true},
                             {kCompressionPath, util::Utf16ToUtf8(folder_.wstring() + L"\\")}}));
  }
  bool TipShown(const wchar_t* id) {
    // Waits for the tip, since it need not be up as soon as the click returns. To check that no
    // tip comes, tests move the clock on and ask once with `IsShown` instead.
    return user_.WaitUntil([&] { return user_.IsShown(test::Text(ZRLoadString(id))); });
  }

  test::RecordingShell shell_;
  // The process id in the name keeps test processes that run side by side out of each other's
  // folders.
  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        ("chat-pictures-" + std::to_string(GetCurrentProcessId()));
};

TEST_F(ChatPanelPictureTest, TheDialogPutsEachChosenPictureAtTheCaretAndTheySendBetweenTheText) {
  user_.Click("ChatInputEdit");
  user_.Type(L"abc");
  Choose({Picture(L"one.png"), Picture(L"two.png")});
  ASSERT_EQ(shell_.file_dialogs.size(), 1u);
  ASSERT_EQ(shell_.file_dialogs[0].filters.size(), 1u);
  EXPECT_EQ(shell_.file_dialogs[0].filters[0].pattern, L"*.jpg;*.jpeg;*.bmp;*.png");
  EXPECT_EQ(model_->actions.Last(Action::kPickPicture), Variant::Object({{kType, 1}}));
  user_.Type(L"def");
  user_.Press(VK_RETURN);

  const Variant items = model_->actions.Last(Action::kSend);
  const auto text = [](const char* text) {
    return Variant::Object({{kItemType, 0}, {kMsgText, text}});
  };
  const auto picture = [](const std::filesystem::path& path) {
    return Variant::Object({{kItemType, 3}, {kMsgImagePath, util::Utf16ToUtf8(path.wstring())}});
  };
  // A text item stands before, between and after the pictures, even where nothing was typed
  // between two of them. Two pictures therefore give five items.
  EXPECT_EQ(items, Variant::Array({text("abc"), picture(folder_ / L"one.png"), text(""),
                                   picture(folder_ / L"two.png"), text("def")}));
  // Both numbers travel as strings. The result "1" goes with a message that is sent, and "0" with
  // one held back for having too many pictures.
  EXPECT_EQ(model_->actions.Last(Action::kPicturesCounted),
            Variant::Object({{kSendNum, "2"}, {kResult, "1"}}));

  // A cancelled dialog changes nothing.
  user_.Click("SendPictureBtn");
  EXPECT_EQ(PicturesInInput(), 2);
}

TEST_F(ChatPanelPictureTest, APictureOverTheSizeLimitOrUnreadableStaysOutAndOnlyTheSizeHasATip) {
  // The two sizes lie on either side of the limit: a file of exactly `kMaxPictureBytes` comes in,
  // and one byte more is refused.
  const std::wstring at_limit = Picture(L"at_limit.png", ChatPanelView::kMaxPictureBytes);
  const std::wstring over = Picture(L"over.png", ChatPanelView::kMaxPictureBytes + 1);
  const std::wstring broken = Write(L"broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
  user_.Click("ChatInputEdit");
  // The good picture comes first, one that isn't a picture second and a file that doesn't exist
  // last. Just the first is counted, and the other two fail without a word.
  Choose({at_limit, broken, folder_ / L"gone.png"});
  EXPECT_EQ(PicturesInInput(), 1);
  // Gives a tip time to appear, so that its absence below means something.
  user_.Advance(100);
  EXPECT_FALSE(user_.IsShown(test::Text(ZRLoadString(L"IDS_IM_IMAGE_FILESIZELIMIT_TIPS"))));

  Choose({over});
  EXPECT_EQ(PicturesInInput(), 1);
  EXPECT_TRUE(TipShown(L"IDS_IM_IMAGE_FILESIZELIMIT_TIPS"));

  // A picture whose header declares more pixels than can be decoded is refused as too large,
  // and one within the limits comes in before it is decoded.
  const auto declared = [&](const wchar_t* name, uint32_t side) {
    // Writes a header and no pixel data, so the size is judged by what the header declares. 20000
    // x 20000 is 400 million pixels and is refused; 8000 x 8000 is 64 million and comes in,
    // although there is nothing behind the header to decode.
    return Write(name, test::PngHeader(side, side));
  };
  user_.Advance(4000);  // The tip of the picture before has gone.
  ASSERT_FALSE(user_.IsShown(test::Text(ZRLoadString(L"IDS_IM_IMAGE_FILESIZELIMIT_TIPS"))));
  Choose({declared(L"huge.png", 20000)});
  EXPECT_EQ(PicturesInInput(), 1);
  EXPECT_TRUE(TipShown(L"IDS_IM_IMAGE_FILESIZELIMIT_TIPS"));
  Choose({declared(L"large.png", 8000)});
  EXPECT_EQ(PicturesInInput(), 2);

  // Without pictures allowed, none comes in, and silently.
  Publish(Property::kPictureConfig, Variant::Object({{kIsShowAlbumBtn, false}}));
  // The setting has hidden the button, so the insertion is tried on the input itself, with a
  // picture known to be acceptable otherwise.
  EXPECT_FALSE(Input()->InsertPicture(at_limit));
  EXPECT_EQ(PicturesInInput(), 2);
}

// A picture of another host is never opened: the user is told at once, beside the button, and
// the local ones chosen with it come in.
TEST_F(ChatPanelPictureTest, APictureOnAnotherComputerIsRefusedWithATipBeforeAnyOpen) {
  const std::wstring local = Picture(L"local.png", 1000);
  user_.Click("ChatInputEdit");
  // Both spellings of a network path are given, with backslashes and with slashes. The local file
  // stands between them, so the handling has to go on after a refusal.
  Choose({L"\\\\host\\share\\x.png", local, L"//host/share/y.png"});
  EXPECT_EQ(PicturesInInput(), 1);
  EXPECT_TRUE(TipShown(L"IDS_IM_IMAGE_NOT_LOCAL_TIPS"));
}

// Pasted files of another host are left out unopened as the dialog's are, and with the same tip.
TEST_F(ChatPanelPictureTest, APastedFileOnAnotherComputerIsLeftOutWithATip) {
  const std::wstring files[] = {L"\\\\host\\share\\x.png", Picture(L"local.png")};
  ASSERT_TRUE(test::PutOnClipboard(CF_HDROP, chat_clipboard::EncodeFileList(files)));
  user_.Click("ChatInputEdit");
  user_.Press({VK_CONTROL, 'V'});
  EXPECT_EQ(PicturesInInput(), 1);
  EXPECT_TRUE(TipShown(L"IDS_IM_IMAGE_NOT_LOCAL_TIPS"));
}

TEST_F(ChatPanelPictureTest, TheTenthPictureKeepsTheMessageWithATipAndNineSend) {
  const std::wstring picture = Picture(L"p.png");
  user_.Click("ChatInputEdit");
  // One file ten times over: pictures are counted as they stand in the input, and repeats are not
  // merged.
  Choose(std::vector<std::wstring>(10, picture));
  // The dialog lets the tenth picture in, and the limit applies when the message is sent. A paste
  // behaves differently and stops at nine by itself.
  ASSERT_EQ(PicturesInInput(), 10);
  model_->actions.Take();
  user_.Press(VK_RETURN);
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kPicturesCounted,
                               Variant::Object({{kSendNum, "10"}, {kResult, "0"}}))));
  EXPECT_EQ(PicturesInInput(), 10) << "the input keeps what it holds";
  EXPECT_TRUE(TipShown(L"IDS_IM_IMAGE_COUNTLIMIT_TIPS"));

  // The caret stands after the last picture, so this removes one and brings the count down to the
  // nine that may be sent.
  user_.Press(VK_BACK);
  user_.Press(VK_RETURN);
  EXPECT_EQ(model_->actions.Last(Action::kPicturesCounted),
            Variant::Object({{kSendNum, "9"}, {kResult, "1"}}));
  // Nine pictures with a text item before, between and after them: 9 + 10 = 19 items.
  EXPECT_EQ(model_->actions.Last(Action::kSend).size(), 19u);
}

// A paste of 500 files brings the first nine pictures, as many as a message holds, and says that
// the rest were left out; the message sends as it is.
TEST_F(ChatPanelPictureTest, APasteOfManyFilesTakesTheFirstNineAndSaysTheRestWereLeftOut) {
  std::vector<std::wstring> files;
  // Twelve different files, three more than fit, let the check below tell the first nine from any
  // other choice. One further file then fills the list up to 500.
  for (int n = 0; n < 12; ++n) files.push_back(Picture(std::to_wstring(n) + L".png"));
  files.resize(500, Picture(L"rest.png"));
  ASSERT_TRUE(test::PutOnClipboard(CF_HDROP, chat_clipboard::EncodeFileList(files)));
  user_.Click("ChatInputEdit");
  user_.Press({VK_CONTROL, 'V'});
  ASSERT_EQ(PicturesInInput(), 9);
  for (LONG n = 0; n < 9; ++n) {
    // The input holds pictures and no text, so the position is also the picture's number in the
    // order of the paste.
    const auto picture = ATL::QueryAs<IOVRichPicObj>(Input()->GetOleObjectAt(n));
    ATL::CComBSTR path;
    ASSERT_TRUE(picture && SUCCEEDED(picture->GetImagePath(path.Receive())));
    EXPECT_EQ(std::wstring(ATL::TextOf(path)), files[n]) << "the first of them, in order";
  }
  EXPECT_TRUE(TipShown(L"IDS_IM_IMAGE_COUNTLIMIT_TIPS"));

  // Another paste brings none, and says so again.
  user_.Press(VK_ESCAPE);
  user_.Press({VK_CONTROL, 'V'});
  EXPECT_EQ(PicturesInInput(), 9);
  EXPECT_TRUE(TipShown(L"IDS_IM_IMAGE_COUNTLIMIT_TIPS"));
  user_.Press(VK_RETURN);
  EXPECT_EQ(model_->actions.Last(Action::kPicturesCounted),
            Variant::Object({{kSendNum, "9"}, {kResult, "1"}}));
}

// Megabytes of HTML that show nothing, blanks and empty elements, with a picture after them: the
// reading stops where a full input would, and the input stays as it was.
TEST_F(ChatPanelPictureTest, APasteOfMegabytesOfEmptyHtmlIsReadNoFurtherThanTheInputNeeds) {
  const std::wstring picture = Picture(L"far.png");
  // Each 10 << 20 is 10,485,760, and the picture lies beyond that padding. The count of zero
  // pictures at the end shows that the reading never got as far.
  ASSERT_TRUE(test::PutOnClipboard(
      HtmlClipboardFormat(), test::PaddedHtml(10 << 20, 10 << 20, util::Utf16ToUtf8(picture))));
  user_.Click("ChatInputEdit");
  user_.Type(L"ab");
  user_.Press({VK_CONTROL, 'V'});
  // Typing after the paste shows that the caret still stands behind "ab" and that the input takes
  // keys as before.
  user_.Type(L"c");
  EXPECT_EQ(InputText(), L"abc");
  EXPECT_EQ(PicturesInInput(), 0);
}

TEST_F(ChatPanelPictureTest, FilesDroppedOnTheMessagesGoIntoTheInputAndOtherThingsAreRefused) {
  user_.Click("ChatInputEdit");
  user_.Type(L"xy");
  // Puts the caret between "x" and "y", so that a drop at the caret can be told from one at the
  // start or the end.
  Input()->SetSelection({1, 1});
  // Sends one drag message straight to the messages' frame and gives back the resulting effect, or
  // none if nobody handled it. The message points at a local `effect`, which is valid because the
  // dispatch is over before the lambda returns.
  const auto drag = [&](hv::MessageId id, IDataObject* data) {
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    hv::Message message = {.id = id, .data = data, .drop_effect = &effect};
    Util::HV::DispatchFrameMsg(Element(L"AIOFrame"), message);
    return message.handled ? effect : DROPEFFECT_NONE;
  };
  const ATL::CComPtr<IDataObject> files = chat_test::Offer(
      CF_HDROP, chat_clipboard::EncodeFileList(std::vector{Picture(L"a.png"), Picture(L"b.png")}));
  const ATL::CComPtr<IDataObject> text =
      chat_test::Offer(CF_UNICODETEXT, chat_clipboard::EncodeUnicodeText(L"words"));
  EXPECT_EQ(drag(hv::MessageId::kDragEnter, files),
            DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
  EXPECT_EQ(drag(hv::MessageId::kDragOver, text), DROPEFFECT_NONE);
  // The drop is sent even though the drag over was refused, since the drop itself must also leave
  // the text alone.
  drag(hv::MessageId::kDrop, text);
  EXPECT_EQ(InputText(), L"xy");
  drag(hv::MessageId::kDrop, files);
  EXPECT_EQ(PicturesInInput(), 2);
  EXPECT_TRUE(Input()->GetOleObjectAt(1)) << "at the caret";
  EXPECT_EQ(Input()->GetTextRange(0, 1), L"x");
  // After the drop the positions are "x" at 0, the pictures at 1 and 2, and "y" at 3.
  EXPECT_EQ(Input()->GetTextRange(3, 4), L"y");

  // Files of another host are not even taken in the drag.
  const std::wstring network[] = {L"\\\\host\\share\\x.png", L"//host/share/y.png"};
  const ATL::CComPtr<IDataObject> remote =
      chat_test::Offer(CF_HDROP, chat_clipboard::EncodeFileList(network));
  // Entering, moving over and dropping are checked separately, so a refusal in the first step
  // can't hide a drop that would be accepted.
  EXPECT_EQ(drag(hv::MessageId::kDragEnter, remote), DROPEFFECT_NONE);
  EXPECT_EQ(drag(hv::MessageId::kDragOver, remote), DROPEFFECT_NONE);
  drag(hv::MessageId::kDrop, remote);
  EXPECT_EQ(PicturesInInput(), 2);
}

// A screenshot on the clipboard is written under the model's folder and comes in as a picture.
TEST_F(ChatPanelPictureTest, APastedScreenshotComesInAsAPictureFromTheModelsFolder) {
  SavePastedPicturesInFolder();
  const uint32_t pixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  ASSERT_TRUE(test::PutOnClipboard(CF_DIB, chat_clipboard::EncodeDib(2, 2, pixels)));
  user_.Click("ChatInputEdit");
  user_.Press({VK_CONTROL, 'V'});
  ASSERT_EQ(PicturesInInput(), 1);
  ATL::CComBSTR path;
  ATL::QueryAs<IOVRichPicObj>(Input()->GetOleObjectAt(0))->GetImagePath(path.Receive());
  // The folder was published with a backslash at its end, while `parent_path()` gives it without
  // one, so the result compares equal to `folder_`.
  EXPECT_EQ(std::filesystem::path(ATL::TextOf(path)).parent_path(), folder_);
}

// What another program of the desktop copies comes in as a PNG file's bytes, and a picture taller
// than the input's few lines shrinks to fit them whole.
TEST_F(ChatPanelPictureTest, APastedPictureFitsTheInputWhole) {
  SavePastedPicturesInFolder();
  // The sides are in the ratio 3 to 2, which the last check uses to see that the picture is not
  // distorted when it shrinks.
  const xvisor::Texture picture(240, 160, std::vector<xvisor::Pixel>(240 * 160, 0xFF2878DC));
  ASSERT_TRUE(test::PutOnClipboard(PngClipboardFormat(), xvisor::EncodePng(picture)));
  user_.Click("ChatInputEdit");
  user_.Type(L"ab");
  user_.Press({VK_CONTROL, 'V'});
  ASSERT_EQ(PicturesInInput(), 1);
  // The picture stands at position 2, behind "ab". The concrete class is needed for the size as
  // shown, and the bare pointer is good for as long as the picture stays in the input.
  auto* inserted =
      dynamic_cast<COVRichPicObj*>(ATL::QueryAs<IOVRichPicObj>(Input()->GetOleObjectAt(2)).Get());
  ASSERT_TRUE(inserted);
  // The room is the input's height without its padding, scaled to the display so that it is in the
  // same measure as the picture's extent.
  const int room = hv::dpi::Scaled(Input()->GetHeight() - Input()->GetPadding().Height());
  const SIZE shown = inserted->extent_size();
  EXPECT_LT(shown.cy, room);
  EXPECT_LT(shown.cy, hv::dpi::Scaled(COVRichPicObj::kMaxSide)) << "the input is short";
  // Compares across so as not to divide: a height of 65 asks for a width of 97.5, and 97 gives 194
  // against 195. The margin of 3 takes up such rounding.
  EXPECT_NEAR(shown.cx * 2, shown.cy * 3, 3) << "as wide as it is high, as before";
}

// A pasted picture too large to decode is refused as a dropped one is, and leaves no file.
TEST_F(ChatPanelPictureTest, APastedPictureTooLargeToDecodeIsRefusedWithTheSizeTip) {
  SavePastedPicturesInFolder();
  ASSERT_TRUE(test::PutOnClipboard(PngClipboardFormat(), test::PngHeader(20000, 20000)));
  user_.Click("ChatInputEdit");
  user_.Press({VK_CONTROL, 'V'});
  EXPECT_EQ(PicturesInInput(), 0);
  EXPECT_TRUE(TipShown(L"IDS_IM_IMAGE_FILESIZELIMIT_TIPS"));
  // This test writes no picture of its own, so anything found in the folder would have been left
  // there by the refused paste.
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

// A large pasted picture holds no window while it is decoded and saved anew: the worker does it,
// and the picture comes in once it has.
TEST_F(ChatPanelPictureTest, ALargePastedPictureIsSavedOnAWorkerAndThenComesIn) {
  SavePastedPicturesInFolder();
  const xvisor::Texture large(3000, 1500, std::vector<xvisor::Pixel>(3000 * 1500, 0xFF2878DC));
  ASSERT_TRUE(test::PutOnClipboard(PngClipboardFormat(), xvisor::EncodePng(large)));
  // The worker has to be held before the paste. Otherwise it could finish first, and the check
  // that nothing is in yet would depend on timing.
  test::HeldWorker worker(CImageClipboardCode::kWorker);
  user_.Click("ChatInputEdit");
  user_.Press({VK_CONTROL, 'V'});
  EXPECT_EQ(PicturesInInput(), 0) << "decoded on the window's thread";
  worker.Release();

  // The picture arrives some time after the release, so the test waits for it instead of looking
  // once.
  ASSERT_TRUE(user_.WaitUntil([&] { return PicturesInInput() == 1; }));
  const auto picture = ATL::QueryAs<IOVRichPicObj>(Input()->GetOleObjectAt(0));
  ATL::CComBSTR path;
  ASSERT_TRUE(picture && SUCCEEDED(picture->GetImagePath(path.Receive())));
  // The size is read from the saved file, not from the picture as shown: the input shrinks what it
  // displays, but the file keeps the full 3000 x 1500.
  const SIZE saved = GetImageFileSize(std::wstring(ATL::TextOf(path)));
  EXPECT_EQ(saved.cx, 3000);
  EXPECT_EQ(saved.cy, 1500);
}

// The tip over the picture button when a picture too large to decode was chosen.
class ChatPanelPictureGallery : public ChatPanelPictureTest {};

// The tests of this fixture bring the panel to a certain look and then take a shot of it. The
// assertion before each shot stops the test if that look wasn't reached, so no misleading picture
// is saved.
TEST_F(ChatPanelPictureGallery, TooLargeTip) {
  user_.Click("ChatInputEdit");
  Choose({Write(L"huge.png", test::PngHeader(20000, 20000))});
  ASSERT_TRUE(TipShown(L"IDS_IM_IMAGE_FILESIZELIMIT_TIPS"));
  user_.Shoot("chat-picture-too-large");
}

TEST_F(ChatPanelPictureGallery, NotLocalTip) {
  user_.Click("ChatInputEdit");
  Choose({L"\\\\host\\share\\picture.png"});
  ASSERT_TRUE(TipShown(L"IDS_IM_IMAGE_NOT_LOCAL_TIPS"));
  user_.Shoot("chat-picture-not-local");
}

// A photograph of 8000 x 8000, chosen with the button: decoded on a worker at the size at which
// the input shows it.
TEST_F(ChatPanelPictureGallery, LargePicture) {
  constexpr int kSide = 8000;
  std::vector<xvisor::Pixel> pixels(size_t{kSide} * kSide);
  for (int y = 0; y < kSide; ++y) {
    // Gives bands of 32 rows, each a little different in color. The last row gives 7999 / 32 =
    // 249, which fits into eight bits, so the shifted value never reaches the 0xFF on top.
    std::fill_n(pixels.begin() + size_t{kSide} * y, kSide, 0xFF000000u | (y / 32) << 16 | 0x78DC);
  }
  const std::wstring large =
      Write(L"large.png", xvisor::EncodePng(xvisor::Texture(kSide, kSide, std::move(pixels))));
  user_.Click("ChatInputEdit");
  Choose({large});
  ASSERT_EQ(PicturesInInput(), 1);
  const auto picture = ATL::QueryAs<IOVRichPicObj>(Input()->GetOleObjectAt(0));
  // The picture is in the input before its pixels are ready. The shot has to wait until a texture
  // is really there, and a call that succeeds without giving one doesn't count.
  ASSERT_TRUE(user_.WaitUntil([&] {
    xvisor::TexturePtr texture;
    return SUCCEEDED(picture->GetCurrentTexture(&texture)) && texture;
  }));
  user_.Shoot("chat-picture-large");
}

TEST_F(ChatPanelViewTest, TheSendButtonIsBlueWhileThereIsSomethingToSend) {
  const auto color = [&] {
    return FindChild<IHVButton>(panel_->root_frame(), L"SendMsgBtn")->GetTextColor();
  };
  user_.Click("ChatInputEdit");
  user_.Type(L"a");
  // Blue stands for something to send, and the gray checked after the character is deleted for an
  // empty input. The color is read anew each time, as the lambda looks the button up on each call.
  EXPECT_EQ(color(), 0xFF006FFFu);
  user_.Press(VK_BACK);
  EXPECT_EQ(color(), 0xFF777777u);

  // A paste, which tells of itself once it is all in.
  ASSERT_TRUE(test::PutOnClipboard(CF_UNICODETEXT, chat_clipboard::EncodeUnicodeText(L"pasted")));
  user_.Press({VK_CONTROL, 'V'});
  EXPECT_EQ(InputText(), L"pasted");
  EXPECT_EQ(color(), 0xFF006FFFu);
}

// A long paste is cut to a message's length: the text services would take half a minute to lay a
// paragraph of 30,000 characters out at each resize. A character beyond the basic plane that the
// limit would halve goes whole, or the message would end in half a character.
TEST_F(ChatPanelViewTest, APastedTextIsCutToAMessagesLength) {
  // Two characters short of the limit of 2000, so that what follows decides the outcome. The emoji
  // takes two UTF-16 units: after 1998 it ends exactly at 2000 and is kept, but after 1999 it
  // would end at 2001 and is dropped whole, which leaves 1999.
  const std::wstring ws(1998, L'W');
  const std::wstring face = L"\U0001F600";
  const struct {
    std::wstring pasted, kept;
  } kCases[] = {
      {std::wstring(40'000, L'W'), std::wstring(2000, L'W')},
      {ws + L"W" + face + L"tail", ws + L"W"},
      {ws + face + L"tail", ws + face},
  };
  user_.Click("ChatInputEdit");
  for (const auto& [pasted, kept] : kCases) {
    ASSERT_TRUE(test::PutOnClipboard(CF_UNICODETEXT, chat_clipboard::EncodeUnicodeText(pasted)));
    // Selects what the case before left in the input, so that the paste replaces it and the limit
    // applies to the new text alone.
    user_.Press({VK_CONTROL, 'A'});
    user_.Press({VK_CONTROL, 'V'});
    // All but the end is the same run of "W".
    const std::wstring text = InputText();
    EXPECT_EQ(text.size(), kept.size());
    // The cases differ only near the limit, so comparing from 1990 on is enough and keeps the
    // output of a failure short.
    EXPECT_EQ(text.substr(1990), kept.substr(1990));
  }
}

}  // namespace
