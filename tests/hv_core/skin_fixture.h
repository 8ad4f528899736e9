#pragma once

#include <string>

#include "hv/frame.h"

// Builds the element named "root" of a skin whose content is `xml`. Empty after a fault.
inline hv::Ref<IHVFrame> Build(const std::string& xml, IHVElement* parent = nullptr) {
  hv::AddSkinSource(L"platformxtml:Test.xml", "<skin>" + xml + "</skin>");
  ATL::CComPtr<IHVElement> root;
  Util::HV::RawCreateHVElementByXtml(L"platformxtml:TEST.xml|root", root, parent);
  return ATL::QueryAs<IHVFrame>(root);
}

inline void PrintTo(const RECT& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}
