#include "util/outlook.h"

#include <objbase.h>
#include <oleauto.h>

#include <optional>

#include "atl/automation.h"
#include "atl/com_ptr.h"
#include "util/log.h"

namespace util::outlook {
namespace {

IDispatch* ObjectOf(const VARIANT& value) {
  return value.vt == VT_DISPATCH ? value.pdispVal : nullptr;
}

VARIANT MakeNumber(int number) {
  VARIANT value = {};
  value.vt = VT_I4;
  value.lVal = number;
  return value;
}

std::optional<CLSID> FindOutlookClass() {
  CLSID class_id;
  if (FAILED(CLSIDFromProgID(L"Outlook.Application", &class_id))) return std::nullopt;
  return class_id;
}

HRESULT DispatchInvoke(WORD flags, VARIANT* result, IDispatch* target, const wchar_t* name,
                       std::optional<VARIANT> argument = {}) {
  if (!target) {
    ORVANE_LOG(Failure) << "empty IDispatch passed to DispatchInvoke()";
    return E_INVALIDARG;
  }

  DISPID member = DISPID_UNKNOWN;
  auto* names = const_cast<wchar_t*>(name);
  HRESULT status = target->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member);
  if (FAILED(status)) {
    ORVANE_LOG(Failure) << "GetIDsOfNames() failed with: " << name << ", " << status;
    return status;
  }

  DISPID new_value = DISPID_PROPERTYPUT;
  const bool puts = flags == DISPATCH_PROPERTYPUT;
  DISPPARAMS parameters = {.rgvarg = argument ? &*argument : nullptr,
                           .rgdispidNamedArgs = puts ? &new_value : nullptr,
                           .cArgs = argument ? 1u : 0u,
                           .cNamedArgs = puts ? 1u : 0u};
  status = target->Invoke(member, IID_NULL, LOCALE_SYSTEM_DEFAULT, flags, &parameters, result,
                          nullptr, nullptr);
  if (FAILED(status)) {
    ORVANE_LOG(Failure) << "Invoke() failed with: " << name << ", " << member << ", " << status;
  }
  return status;
}

class OutlookItemImpl final : public OutlookItem {
 public:
  explicit OutlookItemImpl(IDispatch* item) : item_(item) {}

  bool SetProperty(const wchar_t* name, const std::wstring& text) override {
    const ATL::CComVariant value(text);
    return SetProperty(name, value);
  }

  bool SetProperty(const wchar_t* name, int number) override {
    return SetProperty(name, MakeNumber(number));
  }

  bool SetProperty(const wchar_t* name, const VARIANT& value) override {
    return Check("set property ", name,
                 DispatchInvoke(DISPATCH_PROPERTYPUT, nullptr, item_, name, value));
  }

  std::unique_ptr<OutlookItem> GetItemProperty(const wchar_t* name) override {
    ATL::CComVariant value;
    if (!GetProperty(name, &value) || !ObjectOf(value)) return nullptr;
    return std::make_unique<OutlookItemImpl>(ObjectOf(value));
  }

  bool GetProperty(const wchar_t* name, VARIANT* value) override {
    return Check("get property ", name, DispatchInvoke(DISPATCH_PROPERTYGET, value, item_, name));
  }

  bool InvokeMethod(const wchar_t* name, const VARIANT& argument) override {
    return Check("invoke method ", name,
                 DispatchInvoke(DISPATCH_METHOD, nullptr, item_, name, argument));
  }

 private:
  static bool Check(const char* what, const wchar_t* name, HRESULT status) {
    if (FAILED(status)) ORVANE_LOG(Failure) << what << name << " failed: " << status;
    return SUCCEEDED(status);
  }

  const ATL::CComPtr<IDispatch> item_;
};

class OutlookInterfaceImpl final : public OutlookInterface {
 public:
  OutlookInterfaceImpl() {
    const std::optional<CLSID> class_id = FindOutlookClass();
    if (!class_id) return;

    ATL::CComPtr<IUnknown> running;
    const HRESULT status = SUCCEEDED(GetActiveObject(*class_id, nullptr, running.Receive()))
                               ? running->QueryInterface(IID_IDispatch, application_.ReceiveVoid())
                               : CoCreateInstance(*class_id, nullptr, CLSCTX_LOCAL_SERVER,
                                                  IID_IDispatch, application_.ReceiveVoid());
    if (FAILED(status)) ORVANE_LOG(Failure) << "outlook is not registered properly: " << status;
  }

  std::unique_ptr<OutlookItem> CreateItem(ItemKind kind) override {
    constexpr int kAppointmentItem = 1;  // Outlook's own number for it.
    if (kind != ItemKind::kAppointment) return nullptr;

    ATL::CComVariant item;
    const HRESULT status = DispatchInvoke(DISPATCH_METHOD, &item, application_, L"CreateItem",
                                          MakeNumber(kAppointmentItem));
    if (SUCCEEDED(status) && ObjectOf(item))
      return std::make_unique<OutlookItemImpl>(ObjectOf(item));
    ORVANE_LOG(Failure) << "CreateItem() " << kind << " failed with: " << status;
    return nullptr;
  }

 private:
  ATL::CComPtr<IDispatch> application_;
};

}  // namespace

std::unique_ptr<OutlookInterface> CreateOutlookInterface() {
  return std::make_unique<OutlookInterfaceImpl>();
}

bool IsOutlookInstalled() { return FindOutlookClass().has_value(); }

}  // namespace util::outlook
