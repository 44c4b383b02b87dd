// The host's command line.
#pragma once

#include "platform/base/Types.h"

#include <vector>

struct HostOptions
{
    bool help = false;
    bool list = false;
    bool dump = false;
    CString screen;
    CString screenshot;
    CString dataFolder;

    bool IsUnattended() const { return dump || !screenshot.empty(); }
};

// The arguments start with the program's name. Throws std::invalid_argument, with one line for the user.
HostOptions ParseCommandLine(const std::vector<CString>& arguments);

const char* HelpText();
