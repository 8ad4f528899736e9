// The holder of a STGMEDIUM, such as IDataObject::GetData fills.
#pragma once

#include <objidl.h>
#include <ole2.h>

namespace ATL {

class CStgMedium : public STGMEDIUM {
 public:
  CStgMedium() : STGMEDIUM{} {}
  CStgMedium(const CStgMedium&) = delete;
  CStgMedium& operator=(const CStgMedium&) = delete;
  ~CStgMedium() { Reset(); }

  // Releases what the medium holds, through its release object when it has one.
  void Reset() {
    if (tymed != TYMED_NULL) ReleaseStgMedium(this);
    *static_cast<STGMEDIUM*>(this) = {};
  }

  // Empties the holder and lends it as an out-parameter.
  STGMEDIUM* Receive() {
    Reset();
    return this;
  }
};

}  // namespace ATL
