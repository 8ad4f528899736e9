// Holders for the strings and values of OLE automation, and the reading of a call's arguments.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string_view>

namespace ATL {

// A null BSTR is an empty text.
inline std::wstring_view TextOf(BSTR text) { return {text ? text : L"", SysStringLen(text)}; }

// Follows references. Empty for null and for anything that is no text.
inline std::wstring_view TextOf(const VARIANT* value) {
  if (!value) return {};
  if (value->vt == (VT_VARIANT | VT_BYREF)) return TextOf(value->pvarVal);
  if (value->vt == (VT_BSTR | VT_BYREF) && value->pbstrVal) return TextOf(*value->pbstrVal);
  return value->vt == VT_BSTR ? TextOf(value->bstrVal) : std::wstring_view();
}

class CComBSTR {
 public:
  CComBSTR() : text_(nullptr) {}
  explicit CComBSTR(std::wstring_view text)
      : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  CComBSTR(const CComBSTR&) = delete;
  CComBSTR& operator=(const CComBSTR&) = delete;
  ~CComBSTR() { SysFreeString(text_); }

  operator BSTR() const { return text_; }

  // Empties the holder and lends it as an out-parameter.
  BSTR* Receive() {
    SysFreeString(text_);
    text_ = nullptr;
    return &text_;
  }

 private:
  BSTR text_;
};

class CComVariant : public VARIANT {
 public:
  CComVariant() { VariantInit(this); }
  explicit CComVariant(LONG number) : CComVariant() {
    vt = VT_I4;
    lVal = number;
  }
  // `bstrVal` is null when memory is short.
  explicit CComVariant(std::wstring_view text) : CComVariant() {
    vt = VT_BSTR;
    bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  }
  CComVariant(const CComVariant&) = delete;
  CComVariant& operator=(const CComVariant&) = delete;
  ~CComVariant() { VariantClear(this); }
};

// The arguments of IDispatch::Invoke by their place in the call. What is missing or of another
// type reads as null, zero or empty.
class DispatchArguments {
 public:
  explicit DispatchArguments(const DISPPARAMS* params) : params_(params) {}

  VARIANT* ValueAt(UINT index) const {
    if (!params_ || index >= params_->cArgs) return nullptr;
    VARIANT* const value = &params_->rgvarg[params_->cArgs - 1 - index];
    return value->vt == (VT_VARIANT | VT_BYREF) ? value->pvarVal : value;
  }

  std::wstring_view TextAt(UINT index) const { return TextOf(ValueAt(index)); }
  LONG NumberAt(UINT index) const { return Is(index, VT_I4) ? ValueAt(index)->lVal : 0; }
  bool BoolAt(UINT index) const { return Is(index, VT_BOOL) && ValueAt(index)->boolVal; }
  IDispatch* ObjectAt(UINT index) const {
    return Is(index, VT_DISPATCH) ? ValueAt(index)->pdispVal : nullptr;
  }
  // An in-out flag, such as an event's "cancel".
  VARIANT_BOOL* FlagAt(UINT index) const {
    return Is(index, VT_BOOL | VT_BYREF) ? ValueAt(index)->pboolVal : nullptr;
  }
  void RaiseFlag(UINT index) const {
    if (VARIANT_BOOL* const flag = FlagAt(index)) *flag = VARIANT_TRUE;
  }

 private:
  bool Is(UINT index, int type) const { return ValueAt(index) && ValueAt(index)->vt == type; }

  const DISPPARAMS* params_;
};

}  // namespace ATL
