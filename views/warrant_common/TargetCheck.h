// The check of the underlyings' own spreads that the warrant panes make before they pick or send: a warrant is not
// traded while its underlying's book is wider than the user allows.
#pragma once

#include "platform/base/Types.h"

#include <optional>

// `symbols` is one underlying, or with `multi` several separated by ";"; a code without a market is a listed stock.
// Without limits nothing is checked, and an underlying that the feed does not know passes. The message of the first
// underlying that fails; nothing when all pass.
std::optional<CString> DoCheckTarget(bool multi, const CString& symbols, const CString& ratioLimit, int tickLimit);
