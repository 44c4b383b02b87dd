/*
 * Builds tab captions from the tab's settings, with the kind text as their ending.
 */
#include "views/warrant_common/TabCaption.h"

#include "platform/base/Format.h"
#include "platform/base/Text.h"

CString TabKindText(const CWarrantArgv& argv)
{
    constexpr const char* kKindTexts[] = {"BC", "BP", "SC", "SP"};
    // Kinds count from 1, so 1 gives "BC"; a value outside 1 to 4 gives no letters.
    CString text = argv.tabKind >= 1 && argv.tabKind <= 4 ? kKindTexts[argv.tabKind - 1] : "";
    if (argv.immediateOrCancel)
        text += "(I)";
    return text;
}

CString WarrantTabCaption(const CWarrantArgv& argv)
{
    const CString kind = TabKindText(argv);
    if (argv.multiUnderlying)
        return Format("多標的 %s", kind);
    // Capitals come first so that "2330.tw" also loses its market and shows as "2330".
    if (!argv.underlying.empty())
        return Format("%s %s%s", ReplaceAll(ToUpper(argv.underlying), ".TW", ""), argv.underlyingName, kind);
    return Format("全部 %s", kind);
}
