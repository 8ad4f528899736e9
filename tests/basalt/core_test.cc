#include "basalt/core.h"

#include <gtest/gtest.h>

#include "basalt/boot.h"
#include "basalt/data.h"
#include "basalt/threads.h"

namespace {

HRESULT ProvideNothing(REFCLSID, REFIID, void**) { return CLASS_E_CLASSNOTAVAILABLE; }

HRESULT ProvideData(REFCLSID class_id, REFIID iid, void** out) {
  if (class_id != __uuidof(IZRData)) return CLASS_E_CLASSNOTAVAILABLE;
  return Util::Data::CreateZRData()->QueryInterface(iid, out);
}

TEST(CoreTest, TheFirstProviderThatKnowsTheClassAnswers) {
  const auto core = Util::Core::GetPlatformCore();
  ATL::CComPtr<IUnknown> object;
  const auto create = [&](REFIID iid) {
    return core->CreateObject(__uuidof(IZRData), iid, object.ReceiveVoid());
  };
  core->AddProvider(ProvideNothing);
  core->AddProvider(ProvideData);
  EXPECT_EQ(create(__uuidof(IZRData)), S_OK);
  EXPECT_EQ(create(__uuidof(IZRArray)), E_NOINTERFACE);

  Util::Misc::OnUninitCom();
  EXPECT_EQ(create(__uuidof(IZRData)), CLASS_E_CLASSNOTAVAILABLE);
}

TEST(CoreTest, AFileThatIsNoServerMakesNoObject) {
  ATL::CComPtr<IUnknown> object;
  const auto create = [&](const wchar_t* dll) {
    return Util::Com::CreateObjectFromDllFile(dll, CLSID_ZRCoreCenter, __uuidof(IUnknown),
                                              object.ReceiveVoid());
  };
  EXPECT_EQ(create(L"C:\\missing.dll"), CO_E_DLLNOTFOUND);
  EXPECT_EQ(create(L"kernel32.dll"), CO_E_ERRORINDLL);
}

TEST(ThreadSwitcherTest, UnregisteringWaitsForTheWorker) {
  DWORD worker_id = GetCurrentThreadId();
  Util::ThreadSwitcher::PostTask(L"loader", [&] { worker_id = GetCurrentThreadId(); });
  EXPECT_TRUE(Util::ThreadSwitcher::UnregisterSwitcherHandle(L"loader"));
  EXPECT_NE(worker_id, GetCurrentThreadId());
  EXPECT_FALSE(Util::ThreadSwitcher::UnregisterSwitcherHandle(L"loader"));
}

}  // namespace
