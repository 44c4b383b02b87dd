// What a warrant tab is called, which is also how a container finds the tab again.
#pragma once

#include "platform/trade/WarrantArgv.h"

// "BC", "BP", "SC" or "SP", with "(I)" for an immediate-or-cancel tab.
CString TabKindText(const CWarrantArgv& argv);
CString WarrantTabCaption(const CWarrantArgv& argv);
