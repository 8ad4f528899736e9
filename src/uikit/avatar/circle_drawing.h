#pragma once

#include "hv/drawing.h"

// Cuts `content` to a circle, as high as the rectangle that it paints and centred in it.
ATL::CComPtr<IHVDrawing> MakeCircleDrawing(IHVDrawing* content);
