/*
 * Draws the private chat controls at the foot of the chat panel in a test window and takes
 * pictures of two of their states. The real panels run against a recording runtime, whose handlers
 * play the models: they answer an action by publishing a property, and the panels draw what is
 * published. A handler is registered ahead of the models it serves, in the fixture before the
 * panels are initialised and in a test before the click that opens the menu. Nothing is asserted
 * here; the shots are the result.
 */
#include <gtest/gtest.h>

#include "contract/avatar.h"
#include "contract/chat_authority.h"
#include "contract/chat_member_select.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/im/private_chat/chat_authority_set_panel.h"
#include "ui/inmeeting/im/private_chat/chat_member_select_panel.h"

namespace {

using namespace contract::chat_member_select;
namespace row = contract::chat_member_row;
namespace authority = contract::chat_authority;
using framework::Variant;

// The foot of the chat panel, where the receiver row lies above the input, and room for its
// pop-ups.
class ChatPrivateGallery : public testing::Test {
 protected:
  ChatPrivateGallery() {
    runtime_.WhenCreated(row::kModelId, [](test::RecordingViewModel& model) {
      // A list row knows its member only by an index, sent as text. The handler turns it into a
      // user: "2" gives the id "2", the third name and the co-host remark, while "4" gives an
      // empty remark. The index has to be a number from 0 to 5, as Names() has six entries.
      model.WhenAction(row::Action::kSetUserIndex, [&model](Variant& index) {
        const int i = std::stoi(index.AsStr());
        model.Publish(row::Property::kUserInfo, Variant::Object({{row::kUserId, index.AsStr()},
                                                                 {row::kNickname, Names()[i]},
                                                                 {row::kRemark, Role(i)}}));
      });
    });
    // Each avatar draws the first letter of its member's name.
    runtime_.WhenCreated(contract::avatar::kModelId, [](test::RecordingViewModel& model) {
      model.WhenAction(contract::avatar::Action::kUpdate, [&model](Variant& member) {
        const std::wstring name = member.GetWStr(row::kNickname);
        model.Publish(contract::avatar::Property::kNickname, name.substr(0, 1));
      });
    });
    members_->Init({}, window_.get());
    authority_->Init({}, window_.get());
    const Variant state = Variant::Object({{authority::kAllowChatSelectEnable, true}});
    authority_->OnChatAuthorityChanged(&state);
  }
  ~ChatPrivateGallery() override {
    // This runs before the fixture's members are destroyed, so the window that both panels were
    // given still exists.
    members_->Dispose();
    authority_->Dispose();
  }

  static std::vector<std::string> Names() {
    return {test::InRunLanguage("Ann Lee", "李安"),
            test::InRunLanguage("Bo Chen", "陈博"),
            test::InRunLanguage("Lucas Ferreira", "卢卡斯·费雷拉·桑托斯"),
            test::InRunLanguage("Dev Patel", "王德"),
            test::InRunLanguage("Emma Brown", "刘艾玛"),
            test::InRunLanguage("Farid Khan", "赵法")};
  }

  // The host, and a co-host whose long name keeps its room while the role gives way.
  static std::string Role(int i) {
    if (i == 0) return test::InRunLanguage("Host", "主持人");
    return i == 2 ? test::InRunLanguage("Co-host", "联席主持人") : "";
  }

  // The order of these members matters: the runtime is built before the window and the panels that
  // rely on it, and destroyed after them.
  test::RecordingAppRuntime runtime_;
  const test::RecordingRuntime::ModelPtr panel_model_ = runtime_.Model(kModelId);
  test::TestWindow window_{test::TextsInRunLanguage(R"(
      <window size="340 300" layout="column" background="white">
        <frame height="fill"/>
        <use skin="chat_panel.xml|chatReceiverRow"/>
        <edit style="frame-border-normal" width="fill" height="72" margin="12 0 12 12"
              multi-line="true" placeholder="{{Type a message|输入消息}}"/>
      </window>)")};
  const std::shared_ptr<ChatMemberSelectPanel> members_ =
      MakeView<ChatMemberSelectPanel>(orvane::GetAppViewModel(kModelId));
  const std::shared_ptr<ChatAuthoritySetPanel> authority_ =
      MakeView<ChatAuthoritySetPanel>(orvane::GetAppViewModel(authority::kModelId));
  test::Driver user_;
};

// A member who may write privately to the hosts only, with the first of them chosen.
TEST_F(ChatPrivateGallery, ReceiverList) {
  // The id equals the index of the first row, because the row handler uses the index as the user
  // id.
  const Variant receiver = Variant::Object({{kUserId, "0"}});
  panel_model_->Publish(Property::kReceiver, receiver);
  panel_model_->Publish(Property::kButtonText, Names()[0]);
  user_.Click("memberListBtn");
  const auto popup = runtime_.Model(kModelId);
  auto users = Variant::Array();
  users.Append(Variant::Object(
      {{kStatus, kStatusEveryone}, {kAllMemberDesc, test::InRunLanguage("Everyone", "所有人")}}));
  // Unlike the entry for everyone, these carry an index and no words; name and role come from the
  // handler set in the constructor.
  for (int i = 0; i < 6; ++i) {
    users.Append(Variant::Object({{kStatus, 0}, {kUserIndex, std::to_string(i)}}));
  }
  popup->Publish(Property::kReceiver, receiver);
  popup->Publish(Property::kAuthorityHint,
                 Variant::Object({{kHidden, false},
                                  {kText, test::InRunLanguage("Private chat with hosts only",
                                                              "仅可私聊主持人")}}));
  popup->Publish(Property::kMenu, Variant::Object({{kUserList, users}}));
  // The list is published after the click, so the work that this sets off is run before the shot.
  user_.RunUntilIdle();
  user_.Shoot("chat-receiver-list");
}

TEST_F(ChatPrivateGallery, PermissionMenu) {
  // Set before the click, so that a model created for the menu has its options from the start.
  runtime_.WhenCreated(authority::kModelId, [](test::RecordingViewModel& model) {
    auto options = Variant::Array();
    options.Append(Variant::Object(
        {{authority::kWording, test::InRunLanguage("Everyone can chat", "允许所有人自由聊天")},
         {authority::kChecked, false}}));
    options.Append(Variant::Object(
        {{authority::kWording, test::InRunLanguage("Privately to hosts only", "仅允许私聊主持人")},
         {authority::kChecked, true}}));
    options.Append(Variant::Object(
        {{authority::kWording, test::InRunLanguage("Chat off for members", "成员禁止聊天")},
         {authority::kChecked, false}}));
    model.Publish(authority::Property::kOptions, options);
  });
  user_.Click("ChatAuthorityBtn");
  // The pointer rests on the first option while the second is the checked one, so one shot shows
  // both states apart.
  user_.Hover(test::Text(test::InRunLanguage(L"Everyone can chat", L"允许所有人自由聊天")));
  user_.Shoot("chat-permission-menu");
}

}  // namespace
