// Late-bound automation of Outlook. The caller has entered a single-threaded apartment, and uses
// these objects on that thread only. A failure is logged, and answered with false or null.
#pragma once

#include <oaidl.h>

#include <memory>
#include <string>

namespace util::outlook {

// An appointment, or an object that one of its properties holds.
class OutlookItem {
 public:
  virtual ~OutlookItem() = default;

  virtual bool SetProperty(const wchar_t* name, const std::wstring& text) = 0;
  virtual bool SetProperty(const wchar_t* name, int number) = 0;
  virtual bool SetProperty(const wchar_t* name, const VARIANT& value) = 0;
  virtual std::unique_ptr<OutlookItem> GetItemProperty(const wchar_t* name) = 0;
  // The caller clears `value`.
  virtual bool GetProperty(const wchar_t* name, VARIANT* value) = 0;
  virtual bool InvokeMethod(const wchar_t* name, const VARIANT& argument) = 0;
};

enum class ItemKind { kAppointment = 0 };

class OutlookInterface {
 public:
  virtual ~OutlookInterface() = default;

  virtual std::unique_ptr<OutlookItem> CreateItem(ItemKind kind) = 0;
};

// Attaches to the running Outlook, or starts it. Never null: without Outlook it makes no items.
std::unique_ptr<OutlookInterface> CreateOutlookInterface();

bool IsOutlookInstalled();

}  // namespace util::outlook
