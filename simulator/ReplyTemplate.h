// Turns a sample text into the reply to one request; docs/simulator.md describes the row filters.
#pragma once

#include "platform/proxy/AccountInfo.h"
#include "simulator/Placeholders.h"

// A text that is not well-formed XML only has its placeholders expanded; one with none is handed back as it is.
CString RenderReply(CString text, const std::vector<KXP_ACCOUNT_INFO>& accounts, const PlaceholderValues& values);
