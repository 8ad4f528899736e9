/*
 * Checks that CComVariant releases a held object exactly once and copies text, using an object
 * that reports its own reference count.
 */
#include "atl/automation.h"

#include <gtest/gtest.h>

#include <string>

#include "atl/ref_counted.h"

namespace {

class Counted : public ATL::RefCounted<IUnknown> {
 public:
  // Release returns the count after it has undone the AddRef.
  ULONG Count() {
    AddRef();
    return Release();
  }
};

TEST(Variant, ReleasesWhatItHoldsOnceWhenItGoes) {
  const ATL::CComPtr<Counted> object = ATL::MakeRef<Counted>();
  {
    ATL::CComVariant value;
    value.vt = VT_UNKNOWN;
    value.punkVal = object;
    // Assigning the raw pointer takes no reference; this adds the one that the variant releases.
    object->AddRef();
    EXPECT_EQ(object->Count(), 2u);
  }
  EXPECT_EQ(object->Count(), 1u);
}

TEST(Variant, HoldsANumberOrACopyOfAText) {
  const ATL::CComVariant number(42);
  EXPECT_EQ(number.vt, VT_I4);
  EXPECT_EQ(number.lVal, 42);

  std::wstring text = L"ada@example.org";
  const ATL::CComVariant copy(text);
  text[0] = L'b';
  EXPECT_EQ(ATL::TextOf(&copy), L"ada@example.org");
  const ATL::CComVariant empty;
  EXPECT_EQ(ATL::TextOf(&empty), L"");
}

}  // namespace
