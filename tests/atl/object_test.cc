/*
 * Exercises GUID parsing, smart pointers, interface maps, staged construction and the object map
 * with a handful of small COM classes. Disc chains to Circle's interface map and can hold an inner
 * object, while Part allows itself to be aggregated. Counters and strings owned by the tests
 * record destruction, so they must outlive the objects that point to them. The module lock is
 * shared by all objects, so the checks for S_OK from CanUnloadNow also need every earlier object
 * to be gone.
 */
#include "atl/object.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_set>

#include "atl/dispatch.h"
#include "atl/object_map.h"

struct IShape : IUnknown {
  virtual int Id() = 0;
};
// Virtual, as is IFilled's base, so that Disc has one IShape and one Id() although it reaches it
// by two paths.
struct IRound : virtual IShape {};
struct IFilled : virtual IShape {};
struct IListener : IUnknown {};
ATL_INTERFACE_ID(IShape, "A0000001-B003-4967-A286-87EB38041C7C");
ATL_INTERFACE_ID(IRound, "A0000002-B003-4967-A286-87EB38041C7C");
ATL_INTERFACE_ID(IFilled, "A0000003-B003-4967-A286-87EB38041C7C");
ATL_INTERFACE_ID(IListener, "A0000004-B003-4967-A286-87EB38041C7C");

namespace ATL {
namespace {

constexpr CLSID kCircleClass = ParseGuid("C0000001-0000-0000-0000-000000000000");
constexpr CLSID kPartClass = ParseGuid("C0000002-0000-0000-0000-000000000000");

// Takes and drops a reference to itself while it is being built and destroyed. Neither may bring
// the count to zero and destroy it early or twice.
class Listener : public RefCounted<IListener> {
 public:
  explicit Listener(int* destructions) : destructions_(destructions) {
    const CComPtr<IListener> passed_around(this);
  }
  ~Listener() override {
    const CComPtr<IListener> passed_around(this);
    ++*destructions_;
  }

 private:
  int* destructions_;
};

class Circle : public CComObjectRootEx<>, public CComCoClass<Circle, &kCircleClass>, public IRound {
 public:
  BEGIN_COM_MAP(Circle)
    COM_INTERFACE_ENTRY(IRound)
    COM_INTERFACE_ENTRY(IShape)
  END_COM_MAP()

  int Id() override { return 1; }
};

// Asks its own entries first, then Circle's map, then the inner object. It also inherits Circle's
// class id.
class Disc : public Circle, public IFilled, public IDispatchImpl<> {
 public:
  BEGIN_COM_MAP(Disc)
    COM_INTERFACE_ENTRY(IFilled)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY_CHAIN(Circle)
    COM_INTERFACE_ENTRY_INNER(inner)
  END_COM_MAP()

  int Id() override { return 2; }

  // While this is empty, a query that gets as far as the inner entry fails.
  CComPtr<IUnknown> inner;
};

class Part : public CComObjectRootEx<>, public CComCoClass<Part, &kPartClass>, public IListener {
 public:
  static constexpr bool kAggregatable = true;
  // The name is what makes the object map register this class; Circle and Disc have none.
  static constexpr const wchar_t* kFriendlyName = L"Part Object";

  BEGIN_COM_MAP(Part)
    COM_INTERFACE_ENTRY(IListener)
  END_COM_MAP()
};

class Staged : public Circle {
 public:
  Staged(HRESULT result, std::string* stages) : result_(result), stages_(stages) {}
  // The module must still be locked here: unloading it earlier would take away the code of the
  // running destructor.
  ~Staged() { *stages_ += ModuleLock::IsLocked() ? "destroyed" : "unlocked too early"; }

  HRESULT FinalConstruct() {
    // A passing reference during this stage must not destroy the object when it is dropped.
    const CComPtr<IShape> passed_around(this);
    *stages_ += "constructed ";
    return result_;
  }
  void FinalRelease() {
    const CComPtr<IShape> passed_around(this);
    *stages_ += "released ";
  }

 private:
  HRESULT result_;
  std::string* stages_;
};

// Circle and Disc share an id, and the first entry wins: creating by that id gives an Id() of 1,
// not 2.
constexpr ObjectEntry kClasses[] = {EntryFor<Circle>(), EntryFor<Disc>(), EntryFor<Part>()};
constexpr ObjectMap kMap(kClasses);

// Drops the result code, so a class that is not in the map shows only as an empty pointer.
CComPtr<IClassFactory> FactoryOf(REFCLSID class_id) {
  CComPtr<IClassFactory> factory;
  kMap.GetClassObject(class_id, __uuidof(IClassFactory), factory.ReceiveVoid());
  return factory;
}

TEST(GuidTest, ReadsWellFormedTextOnly) {
  EXPECT_EQ(ParseGuid("00020400-0000-0000-C000-000000000046"), __uuidof(IDispatch));
  EXPECT_EQ(TryParseGuid<wchar_t>(L"{a0000001-b003-4967-a286-87eb38041c7c}"), __uuidof(IShape));
  // Nothing at all, braces only, one digit too few, a plus for a hyphen, and a G among the hex
  // digits.
  for (const char* text :
       {"", "{}", "00020400-0000-0000-C000-00000000004", "00020400+0000-0000-C000-000000000046",
        "0002040G-0000-0000-C000-000000000046"}) {
    EXPECT_FALSE(TryParseGuid<char>(text)) << text;
  }
}

TEST(ComPtrTest, TheLastHolderDestroysTheObjectOnce) {
  int destructions = 0;
  CComPtr<Listener> first = MakeRef<Listener>(&destructions);
  // Assigns the pointer it already holds: releasing the old one before adding the new reference
  // would destroy the object here.
  first = first.Get();
  CComPtr<IListener> copy = first;
  CComPtr<IUnknown> moved = std::move(first);
  copy = nullptr;
  EXPECT_EQ(destructions, 0);
  // Receive lets go of what is held before it gives out the address, so the last reference ends
  // here.
  moved.Receive();
  EXPECT_EQ(destructions, 1);
}

TEST(ComPtrTest, IsAKeyLikeItsPointer) {
  const CComPtr<IShape> a = MakeObject<Circle>();
  const CComPtr<IShape> b = MakeObject<Circle>();
  const std::map<CComPtr<IShape>, int> map = {{a, 1}, {b, 2}};
  EXPECT_EQ(map.at(b.Get()), 2);
  EXPECT_EQ((std::unordered_set<CComPtr<IShape>>{a, b, a}.size()), 2u);
}

TEST(InterfaceMapTest, ReachesVirtualBasesTheChainAndTheInnerObject) {
  const CComPtr<Disc> disc = MakeObject<Disc>();
  EXPECT_EQ(QueryAs<IShape>(disc)->Id(), 2);
  EXPECT_EQ(QueryAs<IRound>(disc).Get(), static_cast<IRound*>(disc));
  // COM identity: every interface of an object must answer a query for IUnknown with the same
  // pointer.
  EXPECT_EQ(QueryAs<IUnknown>(QueryAs<IDispatch>(disc)), QueryAs<IUnknown>(QueryAs<IRound>(disc)));
  EXPECT_FALSE(QueryAs<IListener>(disc));
  EXPECT_FALSE(QueryAs<IShape>(CComPtr<Disc>()));

  disc->inner = MakeObject<Part>();
  EXPECT_TRUE(QueryAs<IListener>(disc));
}

TEST(ComObjectTest, RunsEachStageOnceAlsoWhenConstructionFails) {
  for (const HRESULT result : {S_OK, E_FAIL}) {
    std::string stages;
    // The returned pointer is a temporary, so even a successful object is gone before the stages
    // are read. After E_FAIL, the release stage still runs.
    EXPECT_EQ(MakeObject<Staged>(result, &stages) != nullptr, SUCCEEDED(result));
    EXPECT_EQ(stages, "constructed released destroyed");
  }
}

TEST(ObjectMapTest, MakesTheFirstClassOfAnIdAndStaysLockedWhileItLives) {
  CComPtr<IShape> shape;
  ASSERT_EQ(kMap.CreateObject(kCircleClass, __uuidof(IShape), shape.ReceiveVoid()), S_OK);
  EXPECT_EQ(shape->Id(), 1);
  EXPECT_EQ(kMap.CanUnloadNow(), S_FALSE);

  // ReceiveVoid releases the Circle first, and the failing calls must leave no object behind, as
  // the last line checks.
  EXPECT_EQ(kMap.CreateObject({}, __uuidof(IShape), shape.ReceiveVoid()),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(kMap.CreateObject(kPartClass, __uuidof(IShape), shape.ReceiveVoid()), E_NOINTERFACE);
  EXPECT_EQ(kMap.CreateObject(kCircleClass, __uuidof(IShape), nullptr), E_POINTER);
  EXPECT_EQ(kMap.CanUnloadNow(), S_OK);
}

TEST(ObjectMapTest, AnAggregatedObjectSharesItsOutersIdentityAndLife) {
  CComPtr<Disc> disc = MakeObject<Disc>();
  IUnknown* outer = static_cast<IShape*>(disc);
  // An outer object is passed with IID_IUnknown, as aggregation requires, yet Circle does not
  // permit it.
  EXPECT_EQ(FactoryOf(kCircleClass)->CreateInstance(outer, IID_IUnknown, disc->inner.ReceiveVoid()),
            CLASS_E_NOAGGREGATION);
  ASSERT_EQ(FactoryOf(kPartClass)->CreateInstance(outer, IID_IUnknown, disc->inner.ReceiveVoid()),
            S_OK);

  CComPtr<IListener> part = QueryAs<IListener>(disc);
  // The part is now the only holder. Its references count on the outer object, so the Disc lives
  // on and still answers for IShape.
  disc.Reset();
  EXPECT_EQ(QueryAs<IShape>(part)->Id(), 2);
  part.Reset();
  EXPECT_EQ(kMap.CanUnloadNow(), S_OK);
}

TEST(ObjectMapTest, RegistersOnlyClassesWithAName) {
  const auto server_of = [](const std::wstring& class_id) {
    // Stays empty when the key is missing, which is how an unregistered class is told.
    wchar_t path[MAX_PATH] = {};
    DWORD bytes = sizeof(path);
    RegGetValueW(HKEY_CLASSES_ROOT, (L"CLSID\\" + class_id + L"\\InprocServer32").c_str(), nullptr,
                 RRF_RT_REG_SZ, nullptr, path, &bytes);
    return std::wstring(path);
  };
  const std::wstring part = L"{C0000002-0000-0000-0000-000000000000}";

  ASSERT_EQ(kMap.RegisterServer(L"C:\\shapes.dll"), S_OK);
  EXPECT_EQ(server_of(part), L"C:\\shapes.dll");
  EXPECT_EQ(server_of(L"{C0000001-0000-0000-0000-000000000000}"), L"");
  ASSERT_EQ(kMap.UnregisterServer(), S_OK);
  EXPECT_EQ(server_of(part), L"");
  // Unregistering again succeeds although nothing is left to remove.
  EXPECT_EQ(kMap.UnregisterServer(), S_OK);
}

}  // namespace
}  // namespace ATL
