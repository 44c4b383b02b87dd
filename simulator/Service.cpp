/*
 * Keeps two registries, of services by name and of pages by path, which the constructors of
 * CSimulatedService and CSimulatedPage fill and their Find methods read. A function found there is
 * given a ServiceCall, through which it gathers orders and positions over the request's accounts,
 * asks other services, or renders a sample file. The functions at the end build what it returns:
 * error replies, and rows of XML attributes.
 */
#include "simulator/Service.h"

#include "platform/base/Xml.h"
#include "simulator/ReplyFiles.h"
#include "simulator/ReplyTemplate.h"
#include "simulator/SampleFolder.h"

#include <stdexcept>

namespace {

// The map is made on first use, because registering objects in other source files may be
// constructed before any global of this one.
std::map<CString, ServiceFunction>& Services()
{
    static std::map<CString, ServiceFunction> services;
    return services;
}

std::map<CString, PageFunction>& Pages()
{
    static std::map<CString, PageFunction> pages;
    return pages;
}

CString WithoutTrailingZeros(double number)
{
    constexpr int kFinestDecimals = 6;
    CString text = FormatDecimals(number, kFinestDecimals);
    // The decimal point stops the erasing, so zeros of the whole part survive: 1000.000000 becomes
    // 1000. and then 1000, while 12.500000 becomes 12.5.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace

CString ServiceCall::AccountId() const
{
    return request.GetAccounts().empty() ? CString() : request.GetAccounts().front().accountId;
}

// The pointers lead to the book's own orders, grouped by account in the request's order.
std::vector<const BookOrder*> ServiceCall::Orders() const
{
    std::vector<const BookOrder*> orders;
    for (const KXP_ACCOUNT_INFO& account : request.GetAccounts())
        std::ranges::copy(book.GetOrders(account.accountId), std::back_inserter(orders));
    return orders;
}

std::vector<Customer::Position> ServiceCall::OpeningPositions() const
{
    std::vector<Customer::Position> positions;
    for (const KXP_ACCOUNT_INFO& account : request.GetAccounts())
        std::ranges::move(Customer::OpeningPositions(account.accountId), std::back_inserter(positions));
    return positions;
}

TSReply ServiceCall::AnswerWith(const CString& service, ITSParam params) const
{
    // A new request starts without accounts, so they are copied over one by one. It lives only
    // until this call returns.
    ITSRequest other({}, RequestKind::Generic, service, std::move(params), {});
    for (const KXP_ACCOUNT_INFO& account : request.GetAccounts())
        other.AddAccountInfo(account);
    return answerTo(service, other);
}

CString ServiceCall::Render(CString text) const
{
    return RenderReply(std::move(text), request.GetAccounts(),
                       {feed, pageAddress, AccountId(), request.GetParams(), book.Now()});
}

TSReply ServiceCall::Sample(const CString& name) const
{
    std::optional<CString> text = ReadReplyFile(SampleFolder(), name, request.GetParams());
    return text ? TSReply{Render(std::move(*text))} : ErrorReply(ResultCode::UnknownService);
}

CSimulatedService::CSimulatedService(const CString& name, ServiceFunction answer)
{
    // emplace leaves an existing entry alone and reports the clash. Thrown while a global is being
    // constructed, the exception ends the program.
    if (!Services().emplace(name, std::move(answer)).second)
        throw std::logic_error("two simulated services are named " + name);
}

// Null when nothing has that name. A map does not move its entries, so the pointer stays good when
// more services register.
const ServiceFunction* CSimulatedService::Find(const CString& name)
{
    const auto found = Services().find(name);
    return found == Services().end() ? nullptr : &found->second;
}

CSimulatedPage::CSimulatedPage(const CString& path, PageFunction fill)
{
    if (!Pages().emplace(path, std::move(fill)).second)
        throw std::logic_error("two simulated pages are named " + path);
}

const PageFunction* CSimulatedPage::Find(const CString& path)
{
    const auto found = Pages().find(path);
    return found == Pages().end() ? nullptr : &found->second;
}

TSReply ErrorReply(int code, CString message)
{
    // An empty message passed on purpose counts as none.
    if (message.empty())
        message = Customer::DescribeService().errorTexts[code];
    return {.code = code, .codeText = std::to_string(code), .codeMsg = std::move(message)};
}

ReplyField::ReplyField(const char* name, const FormatArgument& value) : name(name), text(value.text)
{
    // Text is already in place from the initializer; only numbers replace it.
    if (value.kind == FormatArgument::Kind::Integer)
        text = std::to_string(value.integer);
    else if (value.kind == FormatArgument::Kind::Real)
        text = WithoutTrailingZeros(value.real);
}

// Field texts are escaped here, but content goes in as it is and must already be well-formed XML.
CString WriteRow(const ReplyFields& fields, const CString& content)
{
    CString text = "<Row";
    for (const ReplyField& field : fields)
        text += Format(" %s=\"%s\"", field.name, CXMLHelper::Escape(field.text));
    return text + ">" + content + "</Row>";
}

CString WriteRows(const std::vector<ReplyFields>& rows, const char* block)
{
    // Gives a list of fields the Fields method through which WriteBlock visits a record. The
    // visitor takes references, so the rows are copied rather than visited in place.
    struct Row
    {
        ReplyFields fields;

        void Fields(CFieldVisitor& visit)
        {
            for (ReplyField& field : fields)
                visit(field.name, field.text);
        }
    };
    std::vector<Row> records;
    for (const ReplyFields& fields : rows)
        records.push_back({fields});
    return WriteBlock(block, std::move(records));
}

CString CurrencyOf(const ServiceCall& call, const CString& symbol)
{
    const std::optional<SymbolInfo> info = call.feed.FindSymbol(symbol);
    return info ? info->currency : CString("TWD");
}
