// The band of a screen that asks for an account, two dates, one choice and perhaps a symbol.
#pragma once

#include "resources/common/Forms.h"

struct HistoryBand : Band
{
    HistoryBand(Caption choiceLabel, ControlId choice, bool symbolBox = true)
        : Band{Label{"帳號"}, Combo{IDC_ACCOUNT},      Label{"日期"},      DatePicker{IDC_DATE_FROM},
               Label{"至"},   DatePicker{IDC_DATE_TO}, Label{choiceLabel}, Combo{choice}}
    {
        if (symbolBox)
            children.insert(children.end(), {Label{"商品"}, Edit{IDC_SYMBOL, 8}});
        children.insert(children.end(), {QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}});
    }
};
