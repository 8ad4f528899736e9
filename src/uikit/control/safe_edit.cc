/*
 * Registers, under a fixed class id, an edit control that adds no behaviour to its base.
 */
#include "uikit/control/safe_edit.h"

#include "uikit/element/object_map.h"

REGISTER_CLASS(CSafeEdit, "BC04AFA1-46AA-4592-9299-419A4887C8D6");
