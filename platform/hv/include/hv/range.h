#pragma once

#include "hv/frame.h"

// Shows a position within a range, which is 0 to 100 by default. <progress>.
struct IHVProgressBar : virtual IHVControl {
  virtual void SetRange(int min, int max) = 0;
  // Kept within the range.
  virtual void SetPos(int position) = 0;
  virtual int GetPos() = 0;
};

// A position that the user moves with the pointer or the arrow keys. Every change raises
// event::kSliderMoved. A move by the user ends in MessageId::kLeftUp, also when it was made with
// the keyboard, so that there is one place to commit it. <slider>.
struct IHVSlider : virtual IHVProgressBar {};

ATL_INTERFACE_ID(IHVProgressBar, "14953172-B8FB-4751-BF4B-85D8C6CA915D");
ATL_INTERFACE_ID(IHVSlider, "99C51143-F3BB-47EC-8D7D-6156FF1C4B6F");
