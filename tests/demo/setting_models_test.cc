// The demo's models of the recording and proxy tabs, and the proxy that they keep.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "contract/setting_proxy.h"
#include "contract/setting_record.h"
#include "contract/setting_virtual_background.h"
#include "demo/account/account.h"
#include "demo/application/preferences.h"
#include "demo/application/proxy_settings.h"
#include "demo/core/model.h"
#include "demo/core/saved_state.h"
#include "demo/core/text.h"
#include "demo/media/picture/own_background.h"
#include "demo/meeting/virtual_backgrounds.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"
#include "support/held_worker.h"
#include "support/hostile/hostile_clipboard.h"
#include "xvisor/texture.h"

namespace demo {
namespace {

namespace proxy = contract::setting_proxy;
namespace record = contract::setting_record;
using test::ModelProbe;

// The pictures are read on a worker, whose answers come on later turns of this thread.
void WaitForPictures() {
  const VirtualBackgrounds& backgrounds = World::Get<VirtualBackgrounds>();
  for (int turn = 0; turn < 60'000 && backgrounds.reading(); ++turn) {
    Sleep(1);
    basalt::RunPostedCalls();
  }
  ASSERT_FALSE(backgrounds.reading());
}

class SettingModelsTest : public testing::Test {
 protected:
  std::string SavedFile() const {
    std::ifstream file(world_.data_directory() / "demo_state.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  test::DemoWorld world_;
  basalt::ManualClock clock_;
};

TEST_F(SettingModelsTest, AnAppliedProxyIsKeptOverARestartWithItsPasswordEncrypted) {
  constexpr char kPassword[] = "Tr0ub4dor&3";
  auto tab =
      ModelProbe::Attach(proxy::kModelId, {proxy::Property::kButton, proxy::Property::kInformation,
                                           proxy::Property::kServer, proxy::Property::kRestart});
  EXPECT_FALSE(tab->properties.Last(proxy::Property::kServer).GetBool(proxy::kEnable));
  EXPECT_FALSE(tab->properties.Last(proxy::Property::kButton).GetBool(proxy::kEnable));

  const auto change = [&](proxy::Field field, std::string_view content) {
    tab->SendAction(proxy::Action::kChangeField,
                    Variant::Object({{proxy::kChangeFrom, field}, {proxy::kContent, content}}));
  };
  tab->SendAction(proxy::Action::kSelectType, 1u);
  EXPECT_TRUE(tab->properties.Last(proxy::Property::kServer).GetBool(proxy::kEnable));
  change(proxy::Field::kServer, "proxy.example.com");
  change(proxy::Field::kPort, "99999");
  EXPECT_FALSE(tab->properties.Last(proxy::Property::kButton).GetBool(proxy::kEnable));
  EXPECT_NE(tab->properties.Last(proxy::Property::kInformation).GetStr(proxy::kText), "");
  change(proxy::Field::kPort, "8080");
  change(proxy::Field::kUsername, "ada");
  change(proxy::Field::kPassword, kPassword);
  EXPECT_EQ(tab->properties.Last(proxy::Property::kInformation).GetStr(proxy::kText), "");
  ASSERT_TRUE(tab->properties.Last(proxy::Property::kButton).GetBool(proxy::kEnable));

  tab->SendAction(proxy::Action::kApply);
  EXPECT_TRUE(tab->properties.Last(proxy::Property::kButton).GetBool(proxy::kLoading));
  EXPECT_EQ(tab->properties.Count(proxy::Property::kRestart), 0);
  clock_.Advance(2 * kServerDelayMs);
  EXPECT_EQ(tab->properties.Count(proxy::Property::kRestart), 1);
  EXPECT_EQ(SavedFile().find(kPassword), std::string::npos);

  tab.reset();
  world_.Restart();
  const ProxySettings::Proxy& kept = World::Get<ProxySettings>().proxy();
  EXPECT_EQ(kept.type, ProxySettings::Type::kHttp);
  EXPECT_EQ(kept.server, "proxy.example.com");
  EXPECT_EQ(kept.port, 8080);
  EXPECT_EQ(kept.password, kPassword);
  tab = ModelProbe::Attach(proxy::kModelId, {proxy::Property::kSelectedType, proxy::Property::kPort,
                                             proxy::Property::kButton});
  EXPECT_EQ(tab->properties.Last(proxy::Property::kSelectedType).AsUint32(), 1u);
  EXPECT_EQ(tab->properties.Last(proxy::Property::kPort).GetStr(proxy::kContent), "8080");
  // Nothing to apply until something changes.
  EXPECT_FALSE(tab->properties.Last(proxy::Property::kButton).GetBool(proxy::kEnable));
}

TEST_F(SettingModelsTest, TheRecordingFolderAndSwitchesAreKept) {
  const auto tab = ModelProbe::Attach(
      record::kModelId, {record::Property::kRows, record::Property::kFolder,
                         record::Property::kOpenFolder, record::Property::kFolderChangeable});
  EXPECT_TRUE(tab->properties.Last(record::Property::kFolderChangeable).AsBool());
  EXPECT_TRUE(tab->properties.Last(record::Property::kFolder).AsStr().ends_with("\\"));

  constexpr char kShare[] = "\\\\server\\share\\会议\\";
  tab->SendAction(record::Action::kFolderChosen, kShare);
  tab->SendAction(record::Action::kRecordAudioClicked);
  EXPECT_EQ(tab->properties.Last(record::Property::kFolder), kShare);
  const Variant folder_row = tab->properties.Last(record::Property::kRows)[0];
  EXPECT_EQ(folder_row.GetStr(record::kDesc), kShare);
  EXPECT_TRUE(folder_row.GetBool(record::kRecordAudioChecked));
  const Variant cloud_row = tab->properties.Last(record::Property::kRows)[1];
  EXPECT_EQ(cloud_row.GetDouble(record::kUsedPercentValue), 37.5);

  tab->SendAction(record::Action::kOpenFolder);
  EXPECT_EQ(tab->properties.Count(record::Property::kOpenFolder), 1);

  world_.Restart();
  EXPECT_EQ(World::Get<Preferences>().Get("record_folder"), kShare);
}

TEST_F(SettingModelsTest, BackgroundsAreSeenAppliedAndKeptOverARestart) {
  namespace vbg = contract::setting_virtual_background;
  auto tab = ModelProbe::Attach(
      vbg::kModelId,
      {vbg::Property::kBackgrounds, vbg::Property::kOpenFile, vbg::Property::kColorPanelShown});
  const auto list = [&] { return tab->properties.Last(vbg::Property::kBackgrounds); };
  // None, six bundled pictures, and the add tile.
  ASSERT_EQ(list().size(), 8u);
  EXPECT_TRUE(list()[0].GetBool(vbg::kIsSelected));
  EXPECT_TRUE(list()[1].GetBool(vbg::kIsNew));
  const std::string picture = list()[2].GetStr(vbg::kPath);

  tab->SendAction(vbg::Action::kExposure, Variant::Array({0, 1}));
  tab->SendAction(vbg::Action::kApply, list()[2]);
  WaitForPictures();
  tab->SendAction(vbg::Action::kChromaKey, Variant::Object({{vbg::kSwitchEnable, true}}));
  tab->SendAction(vbg::Action::kAddClicked, list()[7]);
  EXPECT_TRUE(tab->properties.Last(vbg::Property::kOpenFile).GetBool(vbg::kEnablePic));
  EXPECT_FALSE(list()[1].GetBool(vbg::kIsNew));
  EXPECT_TRUE(list()[2].GetBool(vbg::kIsSelected));
  EXPECT_TRUE(tab->properties.Last(vbg::Property::kColorPanelShown).AsBool());
  // A file that is no picture is refused.
  tab->SendAction(vbg::Action::kAddFile, Variant::Object({{vbg::kPath, "C:\\nothing.png"}}));
  WaitForPictures();
  EXPECT_EQ(list().size(), 8u);
  // So is one whose header declares more pixels than can be decoded, and told as too large.
  const std::filesystem::path huge = world_.data_directory() / "huge.png";
  const std::vector<uint8_t> header = test::PngHeader(20000, 20000);
  std::ofstream(huge, std::ios::binary)
      .write(reinterpret_cast<const char*>(header.data()),
             static_cast<std::streamsize>(header.size()));
  tab->SendAction(vbg::Action::kAddFile, Variant::Object({{vbg::kPath, huge.string()}}));
  WaitForPictures();
  EXPECT_EQ(list().size(), 8u);
  ASSERT_EQ(tab->toasts.size(), 2u);
  EXPECT_EQ(tab->toasts[1], Text("IDS_DEMO_SETTING_VBG_TOO_LARGE"));

  tab.reset();
  world_.Restart();
  WaitForPictures();
  const VirtualBackgrounds& backgrounds = World::Get<VirtualBackgrounds>();
  EXPECT_EQ(backgrounds.applied(), picture);
  EXPECT_TRUE(OwnCameraBackground());
  EXPECT_TRUE(backgrounds.chroma_key());
  tab = ModelProbe::Attach(vbg::kModelId, {vbg::Property::kBackgrounds});
  EXPECT_FALSE(list()[1].GetBool(vbg::kIsNew));
  EXPECT_TRUE(list()[3].GetBool(vbg::kIsNew));
}

// The user's own pictures are the account's: after a sign-out the guest sees none of them, and the
// one applied gives way to the room; a picture that comes with the client stays applied.
TEST(SettingModelsSignOut, LeavesAGuestNoneOfTheAccountsPictures) {
  namespace vbg = contract::setting_virtual_background;
  for (const bool own_applied : {true, false}) {
    SCOPED_TRACE(own_applied);
    basalt::ManualClock clock;
    test::DemoWorld world;
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    auto tab = ModelProbe::Attach(vbg::kModelId, {vbg::Property::kBackgrounds});
    const auto list = [&] { return tab->properties.Last(vbg::Property::kBackgrounds); };
    const std::string bundled = list()[2].GetStr(vbg::kPath);
    const std::filesystem::path own = world.data_directory() / "holiday.png";
    std::filesystem::copy_file(bundled, own);
    tab->SendAction(vbg::Action::kAddFile, Variant::Object({{vbg::kPath, own.string()}}));
    WaitForPictures();
    ASSERT_EQ(list().size(), 9u);
    if (!own_applied) tab->SendAction(vbg::Action::kApply, list()[2]);
    WaitForPictures();

    World::Get<Account>().SignOut();
    EXPECT_EQ(list().size(), 8u);
    const std::string applied = own_applied ? std::string() : bundled;
    EXPECT_EQ(World::Get<VirtualBackgrounds>().applied(), applied);
    EXPECT_TRUE(list()[own_applied ? 0 : 2].GetBool(vbg::kIsSelected));
    // Kept so over a restart.
    tab.reset();
    world.Restart();
    WaitForPictures();
    EXPECT_EQ(World::Get<VirtualBackgrounds>().applied(), applied);
    EXPECT_EQ(std::ranges::count_if(World::Get<VirtualBackgrounds>().all(),
                                    &VirtualBackgrounds::Background::own),
              0);
    EXPECT_TRUE(std::filesystem::exists(own));  // The user's file is the user's.
  }
}

// What the account asked for is still being read when it signs out: it comes to nothing for the
// guest, whether the account had a picture of its own before or not. The worker answers only
// after the sign-out.
TEST(SettingModelsSignOut, APictureStillBeingReadComesToNothingForTheGuest) {
  namespace vbg = contract::setting_virtual_background;
  enum class Ask { kAdd, kApplyBundled };
  const struct {
    bool had_own;
    Ask ask;
  } kCases[] = {{false, Ask::kAdd}, {true, Ask::kAdd}, {false, Ask::kApplyBundled}};
  for (const auto& [had_own, ask] : kCases) {
    SCOPED_TRACE(testing::Message() << "had own " << had_own << ", ask " << static_cast<int>(ask));
    basalt::ManualClock clock;
    test::DemoWorld world;
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    auto tab = ModelProbe::Attach(vbg::kModelId, {vbg::Property::kBackgrounds});
    const auto list = [&] { return tab->properties.Last(vbg::Property::kBackgrounds); };
    const std::string bundled = list()[2].GetStr(vbg::kPath);
    const auto own = [&](const char* name) {
      const std::filesystem::path path = world.data_directory() / name;
      std::filesystem::copy_file(bundled, path);
      return path.string();
    };
    if (had_own) {
      tab->SendAction(vbg::Action::kAddFile, Variant::Object({{vbg::kPath, own("before.png")}}));
      WaitForPictures();
      tab->SendAction(vbg::Action::kApply, list()[0]);
      ASSERT_EQ(list().size(), 9u);
    }
    {
      test::HeldWorker worker(VirtualBackgrounds::kReader);
      if (ask == Ask::kAdd) {
        tab->SendAction(vbg::Action::kAddFile, Variant::Object({{vbg::kPath, own("late.png")}}));
      } else {
        tab->SendAction(vbg::Action::kApply, list()[2]);
      }
      World::Get<Account>().SignOut();
    }
    WaitForPictures();

    EXPECT_EQ(list().size(), 8u) << "the picture was added for the guest";
    EXPECT_EQ(World::Get<VirtualBackgrounds>().applied(), "");
    EXPECT_FALSE(OwnCameraBackground()) << "the camera shows it";
    tab.reset();
    world.Restart();
    WaitForPictures();
    EXPECT_EQ(World::Get<VirtualBackgrounds>().applied(), "") << "saved for the guest";
    EXPECT_EQ(std::ranges::count_if(World::Get<VirtualBackgrounds>().all(),
                                    &VirtualBackgrounds::Background::own),
              0);
  }
}

// The start reads the picture applied before, which is nobody's wish of this run: one that came
// with the client still shows after a sign-out while it was being read, one of the account's
// does not.
TEST(SettingModelsSignOut, TheStartsReadOfABundledPictureStillShows) {
  namespace vbg = contract::setting_virtual_background;
  for (const bool own : {false, true}) {
    SCOPED_TRACE(own);
    basalt::ManualClock clock;
    test::DemoWorld world;
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    std::string applied;
    {
      auto tab = ModelProbe::Attach(vbg::kModelId, {vbg::Property::kBackgrounds});
      applied = tab->properties.Last(vbg::Property::kBackgrounds)[2].GetStr(vbg::kPath);
      if (own) {
        const std::filesystem::path copy = world.data_directory() / "holiday.png";
        std::filesystem::copy_file(applied, copy);
        applied = copy.string();
        tab->SendAction(vbg::Action::kAddFile, Variant::Object({{vbg::kPath, applied}}));
      } else {
        tab->SendAction(vbg::Action::kApply, tab->properties.Last(vbg::Property::kBackgrounds)[2]);
      }
      WaitForPictures();
      ASSERT_EQ(World::Get<VirtualBackgrounds>().applied(), applied);
    }
    {
      test::HeldWorker worker(VirtualBackgrounds::kReader);
      world.Restart();
      World::Get<VirtualBackgrounds>();  // As the client's start makes it, reading the picture.
      World::Get<Account>().SignOut();
    }
    WaitForPictures();
    EXPECT_EQ(World::Get<VirtualBackgrounds>().applied(), own ? "" : applied);
    EXPECT_EQ(static_cast<bool>(OwnCameraBackground()), !own);
  }
}

// What a background is refused for is said, and nothing of it is applied: a file larger than a
// background may be, whatever its header declares, and one of another host, which is not opened.
TEST_F(SettingModelsTest, ARefusedBackgroundSaysWhyAndALargeOneIsKeptAtTheShownSize) {
  namespace vbg = contract::setting_virtual_background;
  auto tab = ModelProbe::Attach(vbg::kModelId, {vbg::Property::kBackgrounds});
  const auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = world_.data_directory() / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  };
  const struct {
    std::string path;
    const char* toast;
  } kCases[] = {
      {write("bloated.png", test::BloatedPng(size_t{50} << 20)), "IDS_DEMO_SETTING_VBG_TOO_LARGE"},
      {"\\\\host\\share\\x.png", "IDS_DEMO_SETTING_VBG_NOT_LOCAL"},
      {"//host/share/x.png", "IDS_DEMO_SETTING_VBG_NOT_LOCAL"},
  };
  for (const auto& [path, toast] : kCases) {
    SCOPED_TRACE(path);
    tab->toasts.clear();
    tab->SendAction(vbg::Action::kAddFile, Variant::Object({{vbg::kPath, path}}));
    WaitForPictures();
    EXPECT_THAT(tab->toasts, testing::ElementsAre(Text(toast)));
    EXPECT_EQ(tab->properties.Last(vbg::Property::kBackgrounds).size(), 8u);
    EXPECT_EQ(World::Get<VirtualBackgrounds>().applied(), "");
  }

  // The camera shows its picture at 1280 x 720: a larger one is kept at no more than twice that.
  const std::string wide =
      write("wide.png", xvisor::EncodePng(xvisor::Texture(
                            3200, 800, std::vector<xvisor::Pixel>(3200 * 800, 0xFF2878DC))));
  tab->SendAction(vbg::Action::kAddFile, Variant::Object({{vbg::kPath, wide}}));
  WaitForPictures();
  EXPECT_EQ(World::Get<VirtualBackgrounds>().applied(), wide);
  ASSERT_TRUE(OwnCameraBackground());
  EXPECT_EQ(OwnCameraBackground()->width(), 2560);
  EXPECT_EQ(OwnCameraBackground()->height(), 640);

  // A picture is read on a worker: what the user chose while it was read has the last word.
  const Variant none = tab->properties.Last(vbg::Property::kBackgrounds)[0];
  tab->SendAction(vbg::Action::kApply, none);
  tab->SendAction(vbg::Action::kApply, tab->properties.Last(vbg::Property::kBackgrounds)[1]);
  tab->SendAction(vbg::Action::kApply, none);
  WaitForPictures();
  EXPECT_EQ(World::Get<VirtualBackgrounds>().applied(), "");
  EXPECT_FALSE(OwnCameraBackground());
}

// A saved state may name a file of another host, as no picture added since can: the start opens
// nothing there, and the room shows again.
TEST_F(SettingModelsTest, ASavedBackgroundOnAnotherComputerIsNotOpenedAtTheStart) {
  constexpr char kRemote[] = "\\\\host\\share\\x.png";
  World::Get<SavedState>().Save(
      "virtual_backgrounds",
      Variant::Object({{"applied", kRemote}, {"own", Variant::Array({kRemote})}}));
  world_.Restart();
  const VirtualBackgrounds& backgrounds = World::Get<VirtualBackgrounds>();
  EXPECT_EQ(backgrounds.applied(), "");
  EXPECT_FALSE(OwnCameraBackground());
  for (const VirtualBackgrounds::Background& known : World::Get<VirtualBackgrounds>().all()) {
    EXPECT_NE(known.path, kRemote);
  }
}

// A saved state may name a picture that has grown past what a background may be since it was
// chosen. The start reads nothing of it, the settings offer no tile of it, and the user is told
// why once, with the words of a refusal, whether it was the one applied or only listed.
TEST_F(SettingModelsTest, ASavedBackgroundOverTheLimitIsToldOnceAndOfferedNoMore) {
  namespace vbg = contract::setting_virtual_background;
  const std::filesystem::path big = world_.data_directory() / "poster.png";
  const std::filesystem::path small = world_.data_directory() / "holiday.png";
  {
    // The tab paints the bundled pictures, one of which stands in for the user's own.
    auto tab = ModelProbe::Attach(vbg::kModelId, {vbg::Property::kBackgrounds});
    std::filesystem::copy_file(
        tab->properties.Last(vbg::Property::kBackgrounds)[2].GetStr(vbg::kPath), small);
  }
  std::ofstream(big, std::ios::binary) << "\x89PNG";
  std::filesystem::resize_file(big, uintmax_t{21} << 20);
  for (const bool big_applied : {true, false}) {
    SCOPED_TRACE(big_applied);
    World::Get<SavedState>().Save(
        "virtual_backgrounds",
        Variant::Object({{"applied", (big_applied ? big : small).string()},
                         {"own", Variant::Array({big.string(), small.string()})}}));
    world_.Restart();
    WaitForPictures();
    const VirtualBackgrounds& backgrounds = World::Get<VirtualBackgrounds>();
    EXPECT_EQ(backgrounds.applied(), big_applied ? "" : small.string());
    // None, six bundled pictures, the small one of the user's and the add tile, and the words
    // that Settings says when such a picture is chosen.
    for (const bool first_visit : {true, false}) {
      auto tab = ModelProbe::Attach(vbg::kModelId, {vbg::Property::kBackgrounds});
      const Variant list = tab->properties.Last(vbg::Property::kBackgrounds);
      ASSERT_EQ(list.size(), 9u);
      EXPECT_EQ(list[7].GetStr(vbg::kPath), small.string());
      EXPECT_TRUE(list[big_applied ? 0 : 7].GetBool(vbg::kIsSelected));
      EXPECT_EQ(tab->toasts, first_visit
                                 ? std::vector<std::string>{Text("IDS_DEMO_SETTING_VBG_TOO_LARGE")}
                                 : std::vector<std::string>{});
    }
    // Nor again after the next start.
    world_.Restart();
    WaitForPictures();
    auto tab = ModelProbe::Attach(vbg::kModelId, {vbg::Property::kBackgrounds});
    EXPECT_EQ(tab->properties.Last(vbg::Property::kBackgrounds).size(), 9u);
    EXPECT_TRUE(tab->toasts.empty());
  }
}

}  // namespace
}  // namespace demo
