/*
 * Tests the Lattix link against a peer in a process of its own, with a recording model as the back
 * end. The fixture's model answers a request to sign with a signature and an exchanged code with a
 * session key, so a session can be made without further steps. Picking contacts needs such a
 * session first. Outcomes are gathered in the fixture's fields by callbacks, while time-outs run
 * on a clock moved by hand.
 */
#include "contract/lattix.h"

#include <gmock/gmock.h>

#include "link/peer_process.h"
#include "ltapi/client_ipc.h"
#include "ltapi/payload_cipher.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/schedule/lattix/lattix_sdk_instance.h"
#include "util/app_settings.h"

namespace {

using namespace contract::lattix;
using framework::Variant;
using testing::ElementsAre;

class LattixTest : public testing::Test {
 protected:
  void SetUp() override {
    // The peer uses the same vector, so both sides can read each other's payloads. It is a stored
    // setting and not part of the fixture, hence the clearing in TearDown.
    util::app::WriteConfigInfo("lattix", "payload_iv", "000102030405060708090a0b0c0d0e0F");
    model_->Publish(Property::kUser, Variant::Object({{kUserId, "me"}}));
    model_->WhenAction(Action::kSign, [this](Variant&) {
      model_->SendCommand(Property::kSignature, Variant::Object({{kSignatureKey, "signed"}}));
    });
    model_->WhenAction(Action::kExchangeCode, [this](Variant&) { GiveSessionKey(); });
  }

  void TearDown() override { util::app::WriteConfigInfo("lattix", "payload_iv", ""); }

  void StartPeer(const wchar_t* command_line = L"lattix_peer.exe") {
    peer_.emplace(command_line);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(user_.WaitUntil(ltapi::IsLattixRunning));
  }

  // The peer takes the application's id for its mode.
  void Behave(const char* mode) {
    model_->Publish(Property::kAppId, Variant::Object({{kAppIdKey, mode}}));
  }

  void GiveSessionKey() {
    model_->SendCommand(Property::kSessionKey, Variant::Object({{kSessionKeyKey, "secret"}}));
  }

  void EnsureSession() {
    lattix_.EnsureSession([this](int code, const std::string&) { session_codes_.push_back(code); });
  }

  // Forgets the last outcome first. An empty picker_code_ then means that no answer has come,
  // which a plain number could not tell from a code.
  void SelectContact() {
    picked_.clear();
    picker_code_.reset();
    lattix_.SelectContact([this](const ltapi::Status& status, const auto& contacts) {
      picker_code_ = status.error_code;
      for (const ltapi::ContactNode& contact : contacts) picked_.push_back(contact.open_userid);
    });
  }

  basalt::ManualClock clock_;
  test::RecordingShell shell_;
  test::RecordingAppRuntime runtime_;
  // The order of these fields matters: the runtime provides the model, and the link is built on
  // it. In reverse, the peer is ended before the link is destroyed.
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  LattixSDKInstance lattix_{model_};
  std::optional<PeerProcess> peer_;
  test::Driver user_;

  std::vector<int> session_codes_;
  std::optional<int64_t> picker_code_;
  std::vector<std::string> picked_;
};

TEST_F(LattixTest, ASessionIsMadeAndContactsArePicked) {
  StartPeer();
  // The peer runs, but there is no session yet, so picking is refused.
  SelectContact();
  EXPECT_EQ(picker_code_, ltapi::kBadSession);

  EnsureSession();
  EXPECT_EQ(model_->actions.Last(Action::kExchangeCode)[kAuthCode], "code for me");
  // Goes well past the time-out of 3000: a request that was answered must not report a second
  // time.
  clock_.Advance(5000);
  EXPECT_THAT(session_codes_, ElementsAre(ltapi::kOk));

  SelectContact();
  EXPECT_EQ(picker_code_, ltapi::kOk);
  // A contact with an empty id keeps its place in the list.
  EXPECT_THAT(picked_, ElementsAre("ada", "", "grace"));
}

TEST_F(LattixTest, WithoutAUserNothingIsSent) {
  model_->Publish(Property::kUser, Variant::Object());
  EnsureSession();
  EXPECT_THAT(session_codes_, ElementsAre(ltapi::kUnknownUser));
  EXPECT_EQ(model_->actions.Count(Action::kSign), 0);
}

TEST_F(LattixTest, SilenceAndUnreadableEnvelopesEndAtTheTimeOut) {
  StartPeer();
  for (const char* mode : {"silent", "truncated", "nested"}) {
    session_codes_.clear();
    Behave(mode);
    EnsureSession();
    // The time-out is exactly 3000: nothing is reported at 2999, and one step later the session
    // fails.
    clock_.Advance(2999);
    EXPECT_THAT(session_codes_, ElementsAre()) << mode;
    clock_.Advance(1);
    EXPECT_THAT(session_codes_, ElementsAre(ltapi::kUnreachable)) << mode;
  }
}

TEST_F(LattixTest, ABadReplyIsAnError) {
  // A refusal by the peer keeps its own code, here 5, while a reply that cannot be used becomes
  // kBadSession.
  const std::pair<const char*, int> kCases[] = {
      {"refused", 5},
      {"bad json", ltapi::kBadSession},
      {"bad padding", ltapi::kBadSession},
      {"bad base64", ltapi::kBadSession},
      {"wrong type", ltapi::kBadSession},
      {"oversized", ltapi::kBadSession},
  };
  StartPeer();
  for (const auto& [mode, code] : kCases) {
    Behave(mode);
    model_->SendCommand(Property::kSignature, Variant::Object());
    SelectContact();
    EXPECT_EQ(picker_code_, code) << mode;
    EXPECT_THAT(picked_, ElementsAre()) << mode;
  }
}

TEST_F(LattixTest, AClosedLattixIsStartedAndAskedOnceItAnnouncesItself) {
  // No peer runs that could help to make a session, so the key is handed over directly.
  GiveSessionKey();
  SelectContact();
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0].target, L"lattix://thirdapp?action=selectcontact");

  // Another program cannot speak for it.
  char forged[] = R"({"respid":1,"command":"SCHEMA_SELECT_CONTACTS"})";
  // The length leaves out the closing zero of the string.
  COPYDATASTRUCT data = {.cbData = sizeof(forged) - 1, .lpData = forged};
  const HWND own = FindWindowExW(HWND_MESSAGE, nullptr, L"Brovik.Lattix.IPC-APP", nullptr);
  // The link's own window is named as the sender, not one of the peer's.
  SendMessageW(own, WM_COPYDATA, reinterpret_cast<WPARAM>(own), reinterpret_cast<LPARAM>(&data));
  EXPECT_EQ(shell_.opened.size(), 1u);

  // SelectContact is not called again: the request from before has to be kept and sent once the
  // peer announces itself.
  StartPeer(L"lattix_peer.exe announce");
  EXPECT_TRUE(user_.WaitUntil([&] { return picked_.size() == 3; }));
}

TEST(PayloadCipher, NeedsAKeyAndAVector) {
  const std::string iv(16, 'v');
  EXPECT_EQ(ltapi::PayloadCipher("", iv).Encrypt("text"), std::nullopt);
  EXPECT_EQ(ltapi::PayloadCipher("key", "").Encrypt("text"), std::nullopt);
  // In base64, 64 bytes take 88 characters and 128 bytes take 172. A text of exactly 64 thus gets
  // no padding, while one of 65 is filled up to 128.
  EXPECT_EQ(ltapi::PayloadCipher("key", iv).Encrypt(std::string(64, 'x')).value().size(), 88u);
  EXPECT_EQ(ltapi::PayloadCipher("key", iv).Encrypt(std::string(65, 'x')).value().size(), 172u);
}

}  // namespace
