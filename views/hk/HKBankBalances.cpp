#include "views/hk/HKBankBalances.h"

#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "resources/hk/Strings.h"

namespace {

// The row captions that one string holds, in the order of its parts.
enum class RowCaption
{
    Balance,
    Available,
    Held,
    Receivable,
    Settlements
};

CString CaptionOf(RowCaption caption)
{
    const std::vector<CString> parts = Split(LoadStringById(IDS_HK_BALANCE_ROWS), ';');
    const auto index = static_cast<std::size_t>(caption);
    return index < parts.size() ? parts[index] : CString();
}

bool IsCode(const CString& code, const char* wanted)
{
    return EqualsNoCase(code, wanted);
}

} // namespace

std::vector<CString> HKBalanceCaptions(std::span<const KXP_BANK_BALANCE_HK> records,
                                       const std::function<CString(const CString&)>& nameOf)
{
    std::vector<CString> captions;
    for (const KXP_BANK_BALANCE_HK& record : records) {
        if (IsCode(record.currency, "CNY"))
            captions.push_back(LoadStringById(IDS_COL_HK_CNY));
        else if (IsCode(record.currency, "CNY_SH"))
            captions.push_back(LoadStringById(IDS_COL_HK_CNY_SH));
        else
            captions.push_back(nameOf(record.currency));
    }
    return captions;
}

std::vector<HKBalanceRow> HKBalanceRows(std::span<const KXP_BANK_BALANCE_HK> records)
{
    const auto row = [&](CString caption, double KXP_BANK_BALANCE_HK::*amount) {
        HKBalanceRow made{std::move(caption), {}};
        for (const KXP_BANK_BALANCE_HK& record : records)
            made.values.push_back(record.*amount);
        return made;
    };
    using enum RowCaption;
    return {row(CaptionOf(Balance), &KXP_BANK_BALANCE_HK::balance),
            row(CaptionOf(Available), &KXP_BANK_BALANCE_HK::available),
            row(CaptionOf(Held), &KXP_BANK_BALANCE_HK::held),
            row(LoadStringById(IDS_HK_BALANCE_USABLE), &KXP_BANK_BALANCE_HK::usable),
            row(CaptionOf(Receivable), &KXP_BANK_BALANCE_HK::receivable),
            {CaptionOf(Settlements), {}},
            row(LoadStringById(IDS_HK_BALANCE_SETTLE_TODAY), &KXP_BANK_BALANCE_HK::settleToday),
            row(LoadStringById(IDS_HK_BALANCE_SETTLE_NEXT_DAY), &KXP_BANK_BALANCE_HK::settleNextDay),
            row(LoadStringById(IDS_HK_BALANCE_SETTLE_SECOND_DAY), &KXP_BANK_BALANCE_HK::settleSecondDay)};
}
