#pragma once

#include "app/launch_arguments.h"

// Has the launcher start the client with these arguments: the one that runs, or else a new one.
bool RelaunchThroughLauncher(Arguments arguments);

void ShowRelaunchErrorDialog();
