// The {{placeholders}} of sample replies and pages; docs/simulator.md lists them.
#pragma once

#include "platform/base/Time.h"
#include "platform/proxy/TSParam.h"

#include <functional>
#include <string_view>

class CSimulatedFeed;

struct PlaceholderValues
{
    const CSimulatedFeed& feed;
    std::function<CString()> pageAddress;
    CString accountId = {};
    ITSParam params = {};
    CTime now = {}; // the server's time; the wall clock's when unset
};

enum class Escaping
{
    None,
    Markup
};

// What is no placeholder stays as it is, and what a placeholder gives is never expanded again.
CString ExpandPlaceholders(std::string_view text, const PlaceholderValues& values, Escaping escaping);
// Whether the text has anything that looks like a placeholder, which the expansion would read.
bool HasPlaceholders(std::string_view text);
