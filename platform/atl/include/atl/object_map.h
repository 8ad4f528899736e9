// The classes of one DLL, and the four exports through which COM reaches them:
//
//   constexpr ATL::ObjectEntry kClasses[] = {ATL::EntryFor<Circle>(), ATL::EntryFor<Square>()};
//   constexpr ATL::ObjectMap kObjectMap(kClasses);
#pragma once

#include <windows.h>

#include <objbase.h>
#include <olectl.h>

#include <span>
#include <string>
#include <string_view>

#include "atl/class_factory.h"

namespace ATL {

struct ObjectEntry {
  const CLSID* class_id;
  CComClassFactory* (*factory)();
  const wchar_t* friendly_name;
  const wchar_t* prog_id = nullptr;  // Without its version, which is 1.
};

// T derives from CComCoClass.
template <typename T>
constexpr ObjectEntry EntryFor() {
  return {&T::kClassId, &CComClassFactory::For<T>, T::kFriendlyName};
}

// Where several entries have one class id, the first wins.
class ObjectMap {
 public:
  constexpr explicit ObjectMap(std::span<const ObjectEntry> entries) : entries_(entries) {}

  // DllGetClassObject.
  HRESULT GetClassObject(REFCLSID class_id, REFIID iid, void** out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    for (const ObjectEntry& entry : entries_) {
      if (*entry.class_id == class_id) return entry.factory()->QueryInterface(iid, out);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
  }

  HRESULT CreateObject(REFCLSID class_id, REFIID iid, void** out) const {
    CComPtr<IClassFactory> factory;
    const HRESULT result = GetClassObject(class_id, __uuidof(IClassFactory), factory.ReceiveVoid());
    return FAILED(result) ? result : factory->CreateInstance(nullptr, iid, out);
  }

  // DllCanUnloadNow.
  static HRESULT CanUnloadNow() { return ModuleLock::IsLocked() ? S_FALSE : S_OK; }

  // DllRegisterServer, for the DLL at `server_path`.
  HRESULT RegisterServer(std::wstring_view server_path) const {
    for (const ObjectEntry& entry : entries_) {
      if (!entry.friendly_name) continue;
      const std::wstring class_key = ClassKey(entry);
      const std::wstring server_key = class_key + L"\\InprocServer32";
      const bool written = WriteText(class_key, nullptr, entry.friendly_name) &&
                           WriteText(server_key, nullptr, std::wstring(server_path)) &&
                           WriteText(server_key, L"ThreadingModel", L"Apartment");
      if (!written || (entry.prog_id && !WriteProgIds(entry))) return SELFREG_E_CLASS;
    }
    return S_OK;
  }

  // DllUnregisterServer.
  HRESULT UnregisterServer() const {
    for (const ObjectEntry& entry : entries_) {
      if (!entry.friendly_name) continue;
      const bool deleted =
          DeleteKey(ClassKey(entry)) &&
          (!entry.prog_id || (DeleteKey(entry.prog_id) && DeleteKey(VersionedProgId(entry))));
      if (!deleted) return SELFREG_E_CLASS;
    }
    return S_OK;
  }

 private:
  static std::wstring ClassIdText(const ObjectEntry& entry) {
    wchar_t class_id[std::size("{00000000-0000-0000-0000-000000000000}")] = {};
    StringFromGUID2(*entry.class_id, class_id, static_cast<int>(std::size(class_id)));
    return class_id;
  }

  static std::wstring ClassKey(const ObjectEntry& entry) { return L"CLSID\\" + ClassIdText(entry); }

  static std::wstring VersionedProgId(const ObjectEntry& entry) {
    return std::wstring(entry.prog_id) + L".1";
  }

  static bool WriteProgIds(const ObjectEntry& entry) {
    const std::wstring plain = entry.prog_id;
    const std::wstring versioned = VersionedProgId(entry);
    return WriteText(versioned + L"\\CLSID", nullptr, ClassIdText(entry)) &&
           WriteText(plain + L"\\CLSID", nullptr, ClassIdText(entry)) &&
           WriteText(plain + L"\\CurVer", nullptr, versioned) &&
           WriteText(ClassKey(entry) + L"\\ProgID", nullptr, versioned) &&
           WriteText(ClassKey(entry) + L"\\VersionIndependentProgID", nullptr, plain);
  }

  static bool DeleteKey(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  }

  static bool WriteText(const std::wstring& key, const wchar_t* name, const std::wstring& text) {
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, text.c_str(), bytes) ==
           ERROR_SUCCESS;
  }

  std::span<const ObjectEntry> entries_;
};

}  // namespace ATL
