/*
 * Runs the resource, text and file functions against real files: a copy of a packed fixture in the
 * temporary folder and a core center created from Basalt.dll. The fixture starts the platform from
 * that copy before a test and shuts it down afterwards, because mounts, language and module packs
 * outlast a single call. A test that changes a file of the copy shuts the platform down first and
 * then starts it again to see what it makes of the change. Reads mostly go through a helper that
 * turns an absent resource into a word, so that tables can compare plain strings.
 */
#include "basalt/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "atl/com_ptr.h"
#include "basalt/boot.h"
#include "basalt/diagnostics.h"
#include "basalt/handles.h"
#include "basalt/i18n.h"

namespace basalt {
namespace {

// Taken from the module's own path, so the tests do not depend on the working directory.
std::wstring ProgramFolder() { return Util::FS::GetParentDir(ModulePathOf(L"in this program")); }

// Copies the text out before the bytes are let go. An empty resource gives "" and so stays
// distinct from an absent one, which gives "missing".
std::string TextOf(std::wstring_view path) {
  const auto bytes = ReadResource(path);
  return bytes ? std::string(bytes->text()) : "missing";
}

// Works on a copy of the packed fixture, which a test is free to damage.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The copy below fails on a file that already exists, so whatever an earlier run with the same
    // process id left must go first.
    std::filesystem::remove_all(root_);
    std::filesystem::copy(ProgramFolder() + L"\\basalt_fixture", root_,
                          std::filesystem::copy_options::recursive);
    ASSERT_EQ(
        Util::Com::CreateObjectFromDllFile(ProgramFolder() + L"\\Basalt.dll", CLSID_ZRCoreCenter,
                                           __uuidof(IZRCoreCenter), core_center_.ReceiveVoid()),
        S_OK);
    ASSERT_TRUE(Start());
  }

  void TearDown() override {
    // GoogleTest calls TearDown even when an assertion in SetUp has failed, and the pointer is
    // still null if the object could not be created.
    if (core_center_) core_center_->Shutdown();
  }

  // Reads the platform file first and sets up the file system only if that succeeded. Tests also
  // call it again, both after a shutdown and while the platform runs.
  bool Start() {
    return Util::CoreCenter::InitPlatform(root_ + L"\\Orvane.tpc") &&
           Util::Boot::InitPlatformFileSystem();
  }

  // Shuts the platform down before writing, since Windows will not truncate a file while a view of
  // it is mapped. It does not start it again: the caller does that and judges the result.
  void Overwrite(const wchar_t* file, std::string_view contents) {
    core_center_->Shutdown();
    std::ofstream(std::filesystem::path(root_ + file), std::ios::binary) << contents;
  }

  // The characters beyond ASCII put wide file names to the test in whatever opens a path under
  // this folder; the process id keeps runs side by side apart.
  const std::wstring root_ =
      std::filesystem::temp_directory_path() / (L"资源" + std::to_wstring(GetCurrentProcessId()));
  ATL::CComPtr<IZRCoreCenter> core_center_;
};

TEST_F(ResourcesTest, ReadsEveryFormOfPath) {
  // A plain path without a scheme reads the file from disk. The text is the reference for the
  // OSRoot row, and the assertion rules out that both are merely "missing".
  const std::string platform_file = TextOf(root_ + L"\\Orvane.tpc");
  ASSERT_THAT(platform_file, testing::HasSubstr("<Mount"));
  // Case, a leading or doubled backslash and forward slashes make no difference to a packed path.
  // A folder, a bare scheme, a web address and an empty path count as no resource.
  const std::pair<std::wstring, std::string> kCases[] = {
      {L"platformxtml:HomeView.xml", "<skin/>\n"},
      {L"PlatformXtml:homeview.XML", "<skin/>\n"},
      {L"platformxtml:theme.xml", "<theme/>\n"},
      {L"platformres:app\\Home\\join.txt", "join\n"},
      {L"res:app\\home\\leave.txt", "leave\n"},
      {L"res:\\app\\\\Home/join.txt", "join\n"},
      {L"platformsystheme:app\\Home\\join.txt", "join\n"},
      {L"OSRoot:" + root_ + L"\\Orvane.tpc", platform_file},
      {L"res:app\\Home", "missing"},
      {L"res:zzz", "missing"},
      {L"res:", "missing"},
      {L"https://example.com/a.png", "missing"},
      {root_, "missing"},
      {L"", "missing"},
  };
  for (const auto& [path, text] : kCases) {
    SCOPED_TRACE(testing::PrintToString(path));
    EXPECT_EQ(TextOf(path), text);
    EXPECT_EQ(ResourceExists(path), text != "missing");
  }
}

// The platform file mounts one pack under several schemes: the process maps it once.
TEST_F(ResourcesTest, APackMountedUnderSeveralSchemesIsMappedOnce) {
  // AllocationBase is the start of the whole mapping that an address lies in, so two resources of
  // one pack give the same value though their own addresses differ. The temporary holds the bytes
  // until the statement ends, which covers the query.
  const auto mapping_of = [](const wchar_t* path) {
    MEMORY_BASIC_INFORMATION region = {};
    VirtualQuery(ReadResource(path).value().span().data(), &region, sizeof(region));
    return region.AllocationBase;
  };
  const void* mapped = mapping_of(L"res:app\\Home\\join.txt");
  EXPECT_EQ(mapping_of(L"platformres:app\\Home\\join.txt"), mapped);
  EXPECT_EQ(mapping_of(L"platformsystheme:app\\Home\\leave.txt"), mapped);
}

TEST_F(ResourcesTest, KeepsNoFileOpen) {
  // The language and the view configuration are loaded first, so that the files they read are
  // checked as well.
  ASSERT_TRUE(ZRI18N::SetLanguage("zh-cn"));
  ASSERT_TRUE(Util::Boot::InitPlatformHVConfig());
  for (const wchar_t* file : {L"\\resources\\orvane.res", L"\\resource\\I18N\\config.xml",
                              L"\\resource\\I18N\\2052\\StringBundle.xml",
                              L"\\resource\\Default\\Res.rdb", L"\\resource\\Default\\Xtml.rdb"}) {
    // Share mode 0 asks for the file alone, which Windows refuses while another handle has it open
    // for reading.
    const UniqueHandle alone(
        CreateFileW((root_ + file).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(alone) << testing::PrintToString(file);
  }
}

TEST_F(ResourcesTest, BytesOutliveThePlatform) {
  const auto bytes = ReadResource(L"res:app\\Home\\join.txt");
  // The result keeps its bytes by itself, so a caller may hold it across a shutdown.
  core_center_->Shutdown();
  EXPECT_EQ(bytes.value().text(), "join\n");
}

TEST_F(ResourcesTest, ADamagedPackIsRefusedAndTheOthersStillServe) {
  // Has to be read before the first turn of the loop, which replaces this very file.
  const std::string intact = TextOf(root_ + L"\\resource\\Default\\Res.rdb");
  for (const std::string& damaged :
       {std::string(), std::string("ZRDB"), "X" + intact.substr(1),
        std::string("ZRDB\xFF\xFF\xFF\xFF"), intact.substr(0, intact.size() - 1)}) {
    Overwrite(L"\\resource\\Default\\Res.rdb", damaged);
    // False does not mean that nothing was mounted: the pack beside the damaged one still answers
    // below.
    EXPECT_FALSE(Start());
    EXPECT_EQ(TextOf(L"res:app\\Home\\join.txt"), "missing");
    EXPECT_EQ(TextOf(L"platformxtml:theme.xml"), "<theme/>\n");
  }
}

TEST_F(ResourcesTest, APackedResourceBecomesARealFileThatIsKeptCurrent) {
  const wchar_t* resource = L"platformres:app\\Home\\join.txt";
  const std::wstring file = Util::FS::ConvertToPureFile(resource);
  // True for the path inside a pack and false for the file on disk that was made from it.
  EXPECT_TRUE(Util::FS::IsFileSystemFile(resource));
  EXPECT_FALSE(Util::FS::IsFileSystemFile(file));
  EXPECT_EQ(TextOf(file), "join\n");

  // The file exists but its contents are wrong, so the next conversion has to compare or rewrite
  // it, not just find it there.
  std::ofstream(std::filesystem::path(file)) << "stale";
  EXPECT_EQ(TextOf(Util::FS::ConvertToPureFile(resource)), "join\n");
  EXPECT_EQ(Util::FS::ConvertToPureFile(L"OSRoot:" + file), file);
  EXPECT_EQ(Util::FS::ConvertToPureFile(L"res:..\\..\\missing.txt"), L"");
}

TEST_F(ResourcesTest, EachLanguageHasItsTextsAndFallsBackToEnglish) {
  // No language has been set in this test yet, and the text is already the English one.
  EXPECT_EQ(ZRLoadString(L"IDS_JOIN"), L"Join");
  const std::pair<std::string, std::wstring> kCases[] = {{"zh-cn", L"加入"}, {"zh-tc", L"加入會議"},
                                                         {"ja", L"参加"},    {"ko", L"참가"},
                                                         {"ms", L"Sertai"},  {"en-us", L"Join"}};
  for (const auto& [language, join] : kCases) {
    ASSERT_TRUE(ZRI18N::SetLanguage(language));
    EXPECT_EQ(ZRI18N::GetLanguage(), language);
    EXPECT_EQ(ZRLoadString(L"IDS_JOIN"), join);
    // The same English text under each language. It also shows that quotes, markup characters, the
    // line break and the trailing blank come through.
    EXPECT_EQ(ZRLoadString(L"IDS_ENGLISH_ONLY"), L"\"A\" & <B>\nsecond line ");
  }
}

TEST_F(ResourcesTest, AnUnusableLanguageLeavesTheOneInUse) {
  // The XML breaks off inside a tag. The platform still starts with it, and the damage shows when
  // Japanese is chosen.
  Overwrite(L"\\resource\\I18N\\1041\\StringBundle.xml", "<StringBundle><String id=");
  ASSERT_TRUE(Start());
  ASSERT_TRUE(ZRI18N::SetLanguage("ko"));
  EXPECT_FALSE(ZRI18N::SetLanguage("ja"));
  // Language names are matched exactly: "en-us" is accepted, "en-US" is not.
  EXPECT_FALSE(ZRI18N::SetLanguage("en-US"));
  EXPECT_EQ(ZRI18N::GetLanguage(), "ko");
}

TEST_F(ResourcesTest, AModulesPackAddsItsSkinsTextsAndPicturesToTheProgramsOwn) {
  const std::wstring pack = ProgramFolder() + L"\\basalt_fixture_module.res";
  ASSERT_TRUE(ZRI18N::SetLanguage("zh-cn"));
  std::string problems;
  // The observer writes to a local variable, so the previous one must be back in place before the
  // test ends.
  const auto previous = SetProblemObserver([&](const std::string& text) { problems += text; });
  ASSERT_TRUE(AddModulePack(pack));
  // Adding the same pack again succeeds and changes nothing: the clash of ids is reported once,
  // not twice.
  ASSERT_TRUE(AddModulePack(pack));
  SetProblemObserver(previous);
  EXPECT_EQ(problems, "a module's text has the id of another: IDS_JOIN");

  EXPECT_EQ(ZRLoadString(L"IDS_MODULE_HELLO"), L"你好");
  EXPECT_EQ(ZRLoadString(L"IDS_MODULE_ENGLISH_ONLY"), L"Only English");
  EXPECT_EQ(ZRLoadString(L"IDS_JOIN"), L"加入");
  EXPECT_EQ(TextOf(L"platformxtml:ModuleView.xml"), "<skin name=\"module\"/>\n");
  EXPECT_EQ(TextOf(L"platformxtml:HomeView.xml"), "<skin/>\n");
  EXPECT_EQ(TextOf(L"res:app\\Module\\icon.txt"), "icon\n");
  EXPECT_EQ(TextOf(L"platformres:app/module/ICON.txt"), "icon\n");
  EXPECT_EQ(TextOf(L"platform:app\\module\\icon.txt"), "missing");
  EXPECT_EQ(TextOf(L"res:app\\Home\\join.txt"), "join\n");

  // Captures nothing, so later problems no longer reach `problems`.
  SetProblemObserver([](const std::string&) {});
  ASSERT_TRUE(ZRI18N::SetLanguage("ja"));
  EXPECT_EQ(ZRLoadString(L"IDS_MODULE_HELLO"), L"Hello");
  // Starting again without a shutdown keeps the module's pack; the shutdown below is what drops
  // it.
  ASSERT_TRUE(Start());
  EXPECT_TRUE(ResourceExists(L"platformxtml:ModuleView.xml"));

  core_center_->Shutdown();
  ASSERT_TRUE(Start());
  SetProblemObserver(previous);
  EXPECT_FALSE(ResourceExists(L"platformxtml:ModuleView.xml"));
  EXPECT_FALSE(AddModulePack(root_ + L"\\missing.res"));
}

TEST_F(ResourcesTest, AnUnknownTextIsEmptyAndAProblem) {
  std::string problems;
  const auto previous = SetProblemObserver([&](const std::string& text) { problems += text; });
  EXPECT_EQ(ZRLoadString(L"IDS_NOPE"), L"");
  SetProblemObserver(previous);
  EXPECT_EQ(problems, "missing string: IDS_NOPE");
}

}  // namespace
}  // namespace basalt
