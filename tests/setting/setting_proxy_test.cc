// The proxy tab of the settings window, on recording models.

#include "contract/setting_proxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/setting.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/edit.h"
#include "setting_tab_fixture.h"
#include "util/app_system.h"

namespace {

namespace window = contract::setting;
using namespace contract::setting_proxy;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// The position in the type list is what the tab and its model exchange as the selected type: 0 is
// no proxy, 1 is HTTP and 2 is SOCKS5. Without types the key is left out, which is not the same as
// sending an empty list. The user name has no placeholder here; the gallery adds one.
Variant Texts(bool with_types = true) {
  auto texts = Variant::Object({{kTypeTitle, "Proxy"},
                                {kRestartTips, "Orvane restarts to apply a new proxy."},
                                {kServerTitle, "Server"},
                                {kServerPlaceholder, "proxy.example.com"},
                                {kPortTitle, "Port"},
                                {kPortPlaceholder, "1 to 65535"},
                                {kUsernameTitle, "User name"},
                                {kPasswordTitle, "Password"},
                                {kPasswordPlaceholder, "Optional"}});
  if (with_types) {
    texts.Set(kTypeList, Variant::Array({Variant::Object({{kTypeDesc, "No proxy"}}),
                                         Variant::Object({{kTypeDesc, "HTTP proxy"}}),
                                         Variant::Object({{kTypeDesc, "SOCKS5 proxy"}})}));
  }
  return texts;
}

// Text and enabled state travel together, so a test that changes one of them sends the other
// again.
Variant FieldState(std::string_view content, bool enabled = true) {
  return Variant::Object({{kContent, content}, {kEnable, enabled}});
}

class SettingProxyTab : public test::SettingTabTest {
 protected:
  // Gives the tab a complete form from the creation hook: the texts, "HTTP proxy" selected, four
  // empty fields that are enabled and a ready button. The texts go first because they bring the
  // entries that the selected type 1 points to. The tests then publish what they want to differ.
  void Open() {
    OpenTab(window::Tab::kProxy, kModelId, "TabFrameProxy", [](test::RecordingViewModel& model) {
      model.Publish(Property::kTexts, Texts());
      model.Publish(Property::kSelectedType, 1u);
      for (const Property field :
           {Property::kServer, Property::kPort, Property::kUsername, Property::kPassword}) {
        model.Publish(field, FieldState(""));
      }
      model.Publish(Property::kButton, Variant::Object({{kTitle, "Apply"}, {kEnable, true}}));
    });
  }
  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(kModelId); }
  // The fields share one layout, a frame with an "Edit" inside, so the path needs the frame's name
  // to tell them apart: "PortEdit" leads to "PortEdit/Edit".
  hv::Ref<IHVEdit> FieldEdit(std::string_view frame) {
    return user_.Find<IHVEdit>(std::string(frame) + "/Edit");
  }
};

TEST_F(SettingProxyTab, SendsEachChangeOfTheFormAndMasksThePassword) {
  Open();
  const auto types = user_.Find<IHVComboBox>("ProxyType");
  EXPECT_EQ(types->GetItemCount(), 3);
  EXPECT_EQ(types->GetCurSel(), 1);
  EXPECT_EQ(user_.TextOf("ProxyTypeStatic"), L"Proxy");
  EXPECT_EQ(user_.TextOf("PasswordEdit/Title"), L"Password");
  EXPECT_TRUE(FieldEdit("PasswordEdit")->IsPassword());
  EXPECT_FALSE(FieldEdit("ServerEdit")->IsPassword());
  // Drops whatever filling the form may have recorded, so the list below holds the user's steps
  // alone.
  Tab()->actions.Take();

  user_.Click(types);
  // One step down from "HTTP proxy" at index 1 gives "SOCKS5 proxy", sent as the unsigned value 2.
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.Click("PortEdit/Edit");
  // Every keystroke sends the whole content of the field and not just the new character, so "80"
  // arrives as "8" and then as "80".
  user_.Type(L"80");
  user_.Click("PasswordEdit/Edit");
  // Masking concerns the display alone: the model receives the characters as typed.
  user_.Type(L"s3");
  user_.Click("MainButton");
  EXPECT_THAT(
      Tab()->actions.Take(),
      ElementsAre(Sent(Action::kSelectType, 2u),
                  Sent(Action::kChangeField,
                       Variant::Object({{kChangeFrom, Field::kPort}, {kContent, "8"}})),
                  Sent(Action::kChangeField,
                       Variant::Object({{kChangeFrom, Field::kPort}, {kContent, "80"}})),
                  Sent(Action::kChangeField,
                       Variant::Object({{kChangeFrom, Field::kPassword}, {kContent, "s"}})),
                  Sent(Action::kChangeField,
                       Variant::Object({{kChangeFrom, Field::kPassword}, {kContent, "s3"}})),
                  Sent(Action::kApply)));
  // The type changes only when the model says so.
  EXPECT_EQ(types->GetCurSel(), 2);
}

TEST_F(SettingProxyTab, FollowsTheModelsStates) {
  Open();
  Tab()->Publish(Property::kServer, FieldState("proxy.example.com", /*enabled=*/false));
  EXPECT_EQ(FieldEdit("ServerEdit")->GetText(), L"proxy.example.com");
  EXPECT_FALSE(FieldEdit("ServerEdit")->IsEnabled());
  // The type list has an enabled flag of its own, apart from those of the fields.
  Tab()->Publish(Property::kTypeEnabled, false);
  EXPECT_FALSE(user_.Find<IHVComboBox>("ProxyType")->IsEnabled());
  // Beyond the entries: none is selected.
  Tab()->Publish(Property::kSelectedType, 7u);
  EXPECT_EQ(user_.Find<IHVComboBox>("ProxyType")->GetCurSel(), -1);

  Tab()->Publish(Property::kInformation,
                 Variant::Object({{kText, "Wrong port"}, {kColor, "#E5302F"}}));
  EXPECT_EQ(user_.TextOf("Information"), L"Wrong port");

  const auto button = user_.Find<IHVButton>("MainButton");
  // The value is a Variant, so the table can hold numbers next to a string.
  struct StyleCase {
    Variant value;
    std::wstring style;
  };
  // 2 is the danger style, while 0 and the unknown 3 give the main style. 2 comes again after them
  // to show that the style changes back, and the string "2" gives the same style as the number.
  const StyleCase styles[] = {{2, L"button-danger-opt"},
                              {0, L"button_main_opt"},
                              {3, L"button_main_opt"},
                              {2, L"button-danger-opt"},
                              {"2", L"button-danger-opt"}};
  for (const StyleCase& item : styles) {
    Tab()->Publish(Property::kButtonStyle, item.value);
    EXPECT_EQ(button->GetStyle(), item.style);
  }

  Tab()->Publish(Property::kButton,
                 Variant::Object({{kTitle, "Applying"}, {kEnable, false}, {kLoading, true}}));
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_EQ(user_.TextOf("MainButton"), L"Applying");
  // While loading, the button carries an icon and the loading frame is shown. Both must go again
  // when kLoading turns false, as checked below.
  EXPECT_NE(button->GetIcon(), nullptr);
  EXPECT_TRUE(user_.IsShown("LoadingFrame"));
  Tab()->Publish(Property::kButton,
                 Variant::Object({{kTitle, "Apply"}, {kEnable, true}, {kLoading, false}}));
  EXPECT_EQ(button->GetIcon(), nullptr);
  EXPECT_FALSE(user_.IsShown("LoadingFrame"));

  // A form without types leaves the list empty.
  Tab()->Publish(Property::kTexts, Texts(/*with_types=*/false));
  // Texts without a type list empty the box; the three entries of the earlier form are not kept.
  EXPECT_EQ(user_.Find<IHVComboBox>("ProxyType")->GetItemCount(), 0);
}

TEST_F(SettingProxyTab, QuitsForARestart) {
  Open();
  Tab()->Publish(Property::kRestart, true);
  EXPECT_EQ(util::app::GetExitCode(), util::app::kRestartExitCode);
  MSG quit;
  // Checks for the posted quit and removes it, so that it can't end the message loop of a test
  // that runs later in this process.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

class SettingProxyGallery : public SettingProxyTab {
 protected:
  // A member of the derived fixture, so it is made after the base's runtime and is gone before it.
  basalt::ManualClock clock_;
};

// No proxy yet: the fields are off and show their examples whole.
TEST_F(SettingProxyGallery, NoProxy) {
  // Open leaves an enabled form with "HTTP proxy" selected. What follows publishes the same
  // properties again, and the later values replace the first.
  Open();
  auto texts = Texts();
  // Longer than the example in Texts, so the picture shows whether the field has room for it.
  texts.Set(kServerPlaceholder, "Name or address, such as proxy.example.com");
  texts.Set(kUsernamePlaceholder, "Optional");
  Tab()->Publish(Property::kTexts, texts);
  // Selected after the texts, which bring the type entries anew. 0 is "No proxy".
  Tab()->Publish(Property::kSelectedType, 0u);
  for (const Property field :
       {Property::kServer, Property::kPort, Property::kUsername, Property::kPassword}) {
    Tab()->Publish(field, FieldState("", /*enabled=*/false));
  }
  Tab()->Publish(Property::kButton, Variant::Object({{kTitle, "Apply"}, {kEnable, false}}));
  user_.Shoot("setting_proxy_none");
}

// Shows the form while a proxy is being applied. The server, the port and the type list are off;
// the user name and the password keep the empty, enabled state that Open gave them.
TEST_F(SettingProxyGallery, Applying) {
  Open();
  Tab()->Publish(Property::kServer, FieldState("proxy.harborline.example", false));
  Tab()->Publish(Property::kPort, FieldState("8080", false));
  Tab()->Publish(Property::kTypeEnabled, false);
  Tab()->Publish(Property::kButton,
                 Variant::Object({{kTitle, "Applying"}, {kEnable, false}, {kLoading, true}}));
  user_.Shoot("setting_proxy_applying");
}

}  // namespace
