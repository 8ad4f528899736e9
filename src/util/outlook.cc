#include "util/outlook.h"

#include <objbase.h>

namespace util::outlook {

bool IsOutlookInstalled() {
  CLSID class_id;
  return SUCCEEDED(CLSIDFromProgID(L"Outlook.Application", &class_id));
}

}  // namespace util::outlook
