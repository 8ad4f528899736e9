/*
 * Starts the demo's world through an export with C linkage, naming no data folder.
 */
#include "demo/core/world.h"

extern "C" __declspec(dllexport) void OrvaneStartSdk() { demo::World::Start(); }
