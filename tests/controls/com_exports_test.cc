/*
 * Loads orvane.dll by name, makes a list view through its exported class object, and checks that
 * DllCanUnloadNow refuses while the view lives.
 */
#include <gtest/gtest.h>

#include "basalt/handles.h"
#include "uikit/control/ov_list_view.h"

namespace {

TEST(ComExportsTest, TheDllMakesItsClassesAndStaysLoadedWhileOneLives) {
  // Declared before the COM pointers and so destroyed after them, since their Release runs code in
  // the DLL.
  const basalt::UniqueModule dll(LoadLibraryW(L"orvane.dll"));
  const auto get_class_object =
      basalt::FindExport<decltype(DllGetClassObject)>(dll.Get(), "DllGetClassObject");
  const auto can_unload =
      basalt::FindExport<decltype(DllCanUnloadNow)>(dll.Get(), "DllCanUnloadNow");
  ASSERT_TRUE(get_class_object && can_unload);

  ATL::CComPtr<IClassFactory> factory;
  ATL::CComPtr<IOVListView> list;
  ASSERT_EQ(get_class_object(IOVListView::kClassId, __uuidof(IClassFactory), factory.ReceiveVoid()),
            S_OK);
  EXPECT_EQ(factory->CreateInstance(nullptr, __uuidof(IOVListView), list.ReceiveVoid()), S_OK);
  factory.Reset();
  EXPECT_EQ(can_unload(), S_FALSE);
  list.Reset();
  EXPECT_EQ(can_unload(), S_OK);
}

}  // namespace
