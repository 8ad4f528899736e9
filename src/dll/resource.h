#pragma once

// Shared with the resource compiler, which knows only macros.
#define IDD_RELAUNCH_ERROR 103
