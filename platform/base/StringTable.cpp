/*
 * Finds texts by id among the live registrations, keeping only their pointers.
 */
#include "platform/base/StringTable.h"

#include <unordered_map>

namespace {

std::unordered_map<UINT, const char*>& Table()
{
    // Built at first use, so static registrations elsewhere can precede this file's own
    // initialisation.
    static std::unordered_map<UINT, const char*> table;
    return table;
}

} // namespace

CString LoadStringById(UINT id)
{
    const auto found = Table().find(id);
    return found == Table().end() ? CString() : found->second;
}

CStringRegistration::CStringRegistration(UINT id, const char* text) : m_id(id)
{
    Table()[id] = text;
}

CStringRegistration::~CStringRegistration()
{
    Table().erase(m_id);
}
