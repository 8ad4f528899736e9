// Stands in for Outlook: an automation server whose one object is the application, the appointment
// and its recipients alike. It writes down every call, and its property "Record" reads that back.
// It runs until its thread is sent WM_QUIT. "--refuse=Name" makes it know no member of that name,
// and "--slow=Name" makes it take a second, or "--slow-ms=N" milliseconds, to answer that member.
#include "peers/outlook_peer.h"

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "atl/dispatch.h"
#include "atl/guid.h"

namespace {

constexpr std::array<std::wstring_view, 11> kMembers = {
    L"CreateItem", L"Recipients", L"Record",   L"MeetingStatus", L"Subject", L"StartUTC",
    L"Add",        L"Display",    L"Location", L"EndUTC",        L"Body"};

constexpr char kRefuseSwitch[] = "--refuse=";
constexpr char kSlowSwitch[] = "--slow=";
constexpr char kSlowMsSwitch[] = "--slow-ms=";

// The member that this run does not know, and the one that it answers late.
std::wstring refused;
std::wstring slow;
std::wstring slow_ms = L"1000";

void ReadSwitch(std::string_view argument, std::string_view name, std::wstring& value) {
  if (argument.starts_with(name)) value.assign(argument.begin() + name.size(), argument.end());
}

std::wstring Describe(const VARIANT& value) {
  if (value.vt == VT_BSTR) return value.bstrVal;
  if (value.vt == VT_DATE) return L"date " + std::to_wstring(static_cast<int>(value.date));
  return std::to_wstring(value.vt == VT_BOOL ? value.boolVal : value.lVal);
}

// Both objects live as long as the process.
template <typename Interface, typename Base = Interface>
class Immortal : public Base {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    *out = id == IID_IUnknown || id == __uuidof(Interface) ? this : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

class Recorder final : public Immortal<IDispatch, ATL::IDispatchImpl<>> {
 public:
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID,
                                          DISPID* id) override {
    const auto member = std::ranges::find(kMembers, names[0]);
    *id = static_cast<DISPID>(member - kMembers.begin());
    return member != kMembers.end() && *member != refused ? S_OK : DISP_E_UNKNOWNNAME;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO*, UINT*) override {
    const std::wstring name(kMembers.at(id));
    if (name == slow) Sleep(wcstoul(slow_ms.c_str(), nullptr, 10));
    if (parameters->cArgs == 1) {
      const bool puts = flags == DISPATCH_PROPERTYPUT && parameters->cNamedArgs == 1;
      record_ += name + (puts ? L" = " : L": ") + Describe(parameters->rgvarg[0]) + L"\n";
    }
    if (!result) return S_OK;
    result->vt = name == L"Record" ? VT_BSTR : VT_DISPATCH;
    if (result->vt == VT_BSTR) result->bstrVal = SysAllocString(record_.c_str());
    if (result->vt == VT_DISPATCH) result->pdispVal = this;
    return S_OK;
  }

 private:
  std::wstring record_;
};

class Factory final : public Immortal<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID id, void** out) override {
    return recorder_.QueryInterface(id, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  Recorder recorder_;
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    ReadSwitch(argv[i], kRefuseSwitch, refused);
    ReadSwitch(argv[i], kSlowSwitch, slow);
    ReadSwitch(argv[i], kSlowMsSwitch, slow_ms);
  }
  CoInitialize(nullptr);
  Factory factory;
  DWORD registration = 0;
  CoRegisterClassObject(ATL::ParseGuid(kOutlookPeerClassId), &factory, CLSCTX_LOCAL_SERVER,
                        REGCLS_MULTIPLEUSE, &registration);
  // The window says that it is ready. WM_QUIT ends the server, which then takes its class back,
  // so that the next server can be found.
  CreateWindowW(L"STATIC", kOutlookPeerTitle, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  CoRevokeClassObject(registration);
  CoUninitialize();
}
