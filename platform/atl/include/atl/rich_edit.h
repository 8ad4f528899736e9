// The rich edit's OLE interfaces, with the interface ids that the system's headers leave out.
#pragma once

#include <richedit.h>
#include <richole.h>

#include "atl/guid.h"

ATL_INTERFACE_ID(IRichEditOleCallback, "00020D03-0000-0000-C000-000000000046");
