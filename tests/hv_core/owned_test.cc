/*
 * Checks when an hv::Owned ends the element it holds, by counting calls of FinalDestroy in
 * integers that belong to the tests. Hold makes a fresh Endable and wraps it, and the tests then
 * reset, replace, move or release the owner and compare the count. The last test uses real frames,
 * whose end shows as a flag and not as a count.
 */
#include "hv/owned.h"

#include <gmock/gmock.h>

#include <utility>

#include "atl/guid.h"
#include "atl/ref_counted.h"
#include "hv_core/skin_fixture.h"

// Counts its endings, which HV's elements would not show past the first.
struct IEndable : IUnknown {
  virtual void FinalDestroy() = 0;
};
ATL_INTERFACE_ID(IEndable, "9B1D54A0-51C3-4E0E-8F4B-2C6E1A7D3F10");

namespace {

class Endable : public ATL::RefCounted<IEndable> {
 public:
  explicit Endable(int& endings) : endings_(endings) {}
  void FinalDestroy() override { ++endings_; }

 private:
  int& endings_;
};

using OwnedEndable = hv::Owned<IEndable>;

OwnedEndable Hold(int& endings) { return OwnedEndable(ATL::MakeRef<Endable>(endings)); }

TEST(Owned, EndsItsElementOnceWhenResetReplacedOrDestroyed) {
  int reset = 0;
  OwnedEndable held = Hold(reset);
  held.Reset();
  held.Reset();
  EXPECT_EQ(reset, 1);
  EXPECT_FALSE(held);

  int replaced = 0;
  int replacement = 0;
  held = Hold(replaced);
  held.Reset(ATL::MakeRef<Endable>(replacement));
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(replacement, 0);
  held = Hold(replaced);  // The replacement goes in turn.
  EXPECT_EQ(replacement, 1);

  int destroyed = 0;
  {
    const OwnedEndable scoped = Hold(destroyed);
  }
  EXPECT_EQ(destroyed, 1);
  // The second element counted here is still held, so the count stays at 1.
  EXPECT_EQ(replaced, 1);
}

TEST(Owned, HoldingTheSameElementAgainKeepsIt) {
  int endings = 0;
  OwnedEndable held = Hold(endings);
  // Ending the old element before comparing it with the new one would end the very element that is
  // to stay.
  held.Reset(held.Get());
  EXPECT_EQ(endings, 0);
  EXPECT_TRUE(held);
}

TEST(Owned, AMoveHandsOverTheEndingAndAReleaseGivesItUp) {
  int endings = 0;
  OwnedEndable first = Hold(endings);
  IEndable* const element = first.Get();
  OwnedEndable second(std::move(first));
  EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): a move leaves it empty.
  first.Reset();
  EXPECT_EQ(endings, 0);

  OwnedEndable third;
  third = std::move(second);
  EXPECT_EQ(third.Get(), element);
  EXPECT_EQ(endings, 0);

  // Release empties the owner and hands back the element, so the Reset that follows has nothing to
  // end.
  const hv::Ref<IEndable> released = third.Release();
  third.Reset();
  EXPECT_EQ(endings, 0);
  EXPECT_EQ(released.Get(), element);
}

TEST(Owned, AnEmptyOneEndsNothingAndIsDull) {
  hv::Owned<IHVFrame> empty;
  empty.Reset();
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty->IsHidden());
  empty = hv::Owned<IHVFrame>();
  EXPECT_EQ(empty.Get(), nullptr);
}

TEST(Owned, EndsARealElementAndItsSubtree) {
  const hv::Ref<IHVFrame> root = Build(R"(<frame name="root"><frame name="leaf"/></frame>)");
  const hv::Ref<IHVFrame> leaf = root->FindChild(L"leaf");
  {
    const hv::Owned<IHVFrame> held(root);
    EXPECT_EQ(held->FindChild(L"leaf"), leaf.Get());
  }
  // root and leaf still refer to the frames, so their flags can be read after the owner has gone.
  EXPECT_TRUE(root->IsDestroyed());
  EXPECT_TRUE(leaf->IsDestroyed());
}

}  // namespace
