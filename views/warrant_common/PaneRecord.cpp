/*
 * Reads the tick from the row's check box cell; a row without one counts as unticked.
 */
#include "views/warrant_common/PaneRecord.h"

bool CWarrPaneRow::IsTicked() const
{
    const auto* box = GetItem<CQvtRecItemCheck>(m_checkItem);
    return box && box->IsChecked();
}
