/*
 * Keeps the futures withdrawals applied for through this simulator and lists them beside the
 * sample's own. KeepFuturesApplication adds an application, CancelFuturesApplication marks one as
 * cancelled, and FuturesApplicationsOn adds up what the open ones take on a day. The two listings
 * start from a sample reply and append a row for each application that passes their filter. All of
 * them share the one list in the call's FuturesApplications state, so a change shows in the next
 * listing or sum.
 */
#include "simulator/FuturesWithdrawals.h"

#include "platform/base/Numbers.h"
#include "platform/base/Xml.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/Service.h"

#include <utility>

namespace {

struct FuturesApplication
{
    CString id;
    CString webId;
    CTime time;
    double amount = 0;
    CString currency;
    CString bankNo;
    CString bankAccount;
    // Cancelling sets this flag and leaves the entry in the list, so that the listings can still
    // show it.
    bool cancelled = false;
};

struct FuturesApplications
{
    // In the order of application. Entries are not erased, because the next number is worked out
    // from the size of this list: erasing one would give a later application an id already in use.
    std::vector<FuturesApplication> kept;
};

// After the sample's numbers, so that a kept application never takes the number of one that the sample lists.
constexpr int kFirstNumber = 900;

// As the bank list names the bank.
CString BankNameOf(const ServiceCall& call, const FuturesApplication& application)
{
    enum Field
    {
        BankNo,
        BankName,
        BankAccount
    };
    // The enumerators are both the field ids of this table and the indexes into a parsed row, so
    // the two must change together.
    constexpr ViewFieldDef kFields[] = {{BankNo, "BankNo"}, {BankName, "BankName"}, {BankAccount, "BankAccount"}};
    const std::optional<ReplyRows> banks =
        CTradeViewParser::ParseXml(call.answerOf("efWithdrawBankAccount").text, kFields);
    // If the bank list cannot be parsed there are no rows to walk, and the name stays empty, as it
    // does for an account that the list lacks.
    for (const ReplyRow& bank : banks.value_or(ReplyRows{})) {
        if (bank[BankNo] == application.bankNo && bank[BankAccount] == application.bankAccount)
            return bank[BankName];
    }
    return {};
}

// An amount to the cent, as the application gave it.
CString AmountText(double amount)
{
    constexpr int kCents = 2;
    return FormatDecimals(amount, kCents);
}

// The leading space lets calls be chained straight after "<Row". The value is escaped here, so
// callers pass plain text; the name is written as it is.
CString Attribute(const char* name, const CString& value)
{
    return Format(" %s=\"%s\"", name, CXMLHelper::Escape(value));
}

// The rows go into the reply's block of rows, or make one.
CString WithRows(CString reply, const CString& rows)
{
    // Without this, a reply that has no block of rows would gain an empty one.
    if (rows.empty())
        return reply;
    // Inserting before the closing tag puts the kept applications after the sample's rows.
    if (const size_t end = reply.find("</Data>"); end != CString::npos)
        return reply.insert(end, rows);
    if (const size_t end = reply.find("</Result>"); end != CString::npos)
        return reply.insert(end, "<Data>" + rows + "</Data>");
    // With neither closing tag there is no place for the rows, and the reply goes back as it came.
    return reply;
}

bool IsFuturesCall(const ServiceCall& call)
{
    return call.AccountId() == Customer::kFuturesAccount;
}

// Parameter 0 is 1 for every application of the day, 0 for those still being handled.
TSReply AnswerToday(const ServiceCall& call)
{
    TSReply reply = call.Sample("efQueryWithdraw");
    // A failed sample is passed on with its code, and an account other than the futures one sees
    // the sample without the kept applications.
    if (reply.code != kResultOk || !IsFuturesCall(call))
        return reply;
    const bool all = call.Param(0) == "1";
    CString rows;
    for (const FuturesApplication& application : call.State<FuturesApplications>().kept) {
        if (application.cancelled && !all)
            continue;
        rows += "<Row" + Attribute("AID", call.AccountId()) +
                Attribute("TDate", std::to_string(application.time.GetDateNumber())) +
                Attribute("CreateTime", application.time.Text(TimeWriting::Digits)) +
                Attribute("WebID", application.webId) + Attribute("OID", application.id) + Attribute("WD", "1") +
                Attribute("Amount", AmountText(application.amount)) + Attribute("Currency", application.currency) +
                Attribute("BankNo", application.bankNo) + Attribute("BankAccount", application.bankAccount) +
                Attribute("Status", application.cancelled ? "已取消" : "處理中") +
                Attribute("TTime", Format("%06d", application.time.GetTimeNumber())) +
                Attribute("CanModify", application.cancelled ? "N" : "Y") + Attribute("Source", "網路") +
                Attribute("BankName", BankNameOf(call, application)) + Attribute("CID", "5") + "/>";
    }
    return {WithRows(std::move(reply.text), rows)};
}

} // namespace

// An open application is a web withdrawal still being handled; a cancelled one is listed as cancelled.
TSReply AnswerFuturesWithdrawalHistory(const ServiceCall& call)
{
    constexpr const char* kWebWithdrawal = "2";
    constexpr const char* kCancelledWithdrawal = "17";
    TSReply reply = call.Sample("efQueryHisWithdraw");
    if (reply.code != kResultOk || !IsFuturesCall(call))
        return reply;
    // A bound of 0 leaves its end of the range open; otherwise the bound's own day is included.
    const int from = ToInt(call.Param(0));
    const int to = ToInt(call.Param(1));
    CString rows;
    for (const FuturesApplication& application : call.State<FuturesApplications>().kept) {
        const int date = application.time.GetDateNumber();
        if ((from != 0 && date < from) || (to != 0 && date > to))
            continue;
        rows += "<Row" + Attribute("AID", call.AccountId()) + Attribute("TDate", Format("%d", date)) +
                Attribute("CreateTime", application.time.Text(TimeWriting::Digits)) + Attribute("OID", application.id) +
                Attribute("WD", "1") + Attribute("Amount", AmountText(application.amount)) +
                Attribute("Currency", application.currency) + Attribute("BankNo", application.bankNo) +
                Attribute("BankAccount", application.bankAccount) +
                Attribute("State", application.cancelled ? "2" : "0") +
                Attribute("Status", application.cancelled ? "9" : "1") +
                Attribute("Type", application.cancelled ? kCancelledWithdrawal : kWebWithdrawal) +
                Attribute("TTime", "") + Attribute("CID", "5") + Attribute("Source", "網路") + "/>";
    }
    return {WithRows(std::move(reply.text), rows)};
}

namespace {

const CSimulatedService kServices[] = {
    {"efQueryWithdraw", AnswerToday},
};

} // namespace

void KeepFuturesApplication(const ServiceCall& call, const KXP_TFX_WITHDRAW_INFO& info)
{
    std::vector<FuturesApplication>& kept = call.State<FuturesApplications>().kept;
    // The size is read before the new entry is added: with an empty list the number is 900 + 0 + 1
    // = 901, which makes the id W0000901. At a time number of 93005 the web id is N093005901.
    const int number = kFirstNumber + static_cast<int>(kept.size()) + 1;
    const CTime now = call.book.Now();
    kept.push_back({.id = Format("W%07d", number),
                    .webId = Format("N%06d%03d", now.GetTimeNumber(), number),
                    .time = now,
                    .amount = info.amount,
                    .currency = info.currency,
                    .bankNo = info.bankNo,
                    .bankAccount = info.bankAccount});
}

// Tells three outcomes apart: true when this call cancelled the application, false when it was
// cancelled already, and nullopt when no application has the id. The exchange sets the flag and
// yields its old value in one step, so repeating a cancellation changes nothing.
std::optional<bool> CancelFuturesApplication(const ServiceCall& call, const CString& applicationId)
{
    for (FuturesApplication& application : call.State<FuturesApplications>().kept) {
        if (application.id == applicationId)
            return !std::exchange(application.cancelled, true);
    }
    return std::nullopt;
}

// What the open applications of one day take in one currency. A cancelled one drops out of the
// sum, so its amount counts as free again at the next call.
double FuturesApplicationsOn(const ServiceCall& call, int date, const CString& currency)
{
    double taken = 0;
    for (const FuturesApplication& application : call.State<FuturesApplications>().kept) {
        if (!application.cancelled && application.currency == currency && application.time.GetDateNumber() == date)
            taken += application.amount;
    }
    return taken;
}
