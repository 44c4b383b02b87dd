// Services whose answers are worked out in code. Each registers itself from its own file in services/:
//     const CSimulatedService kQuota{"eQuota", AnswerQuota};
#pragma once

#include "platform/base/Format.h"
#include "platform/proxy/RecordXml.h"
#include "platform/proxy/TSRequest.h"
#include "simulator/Customer.h"
#include "simulator/OrderBook.h"
#include "simulator/SimulatedFeed.h"

#include <typeindex>

// One request, and the broker that it was put to. Every account of the request is one of the customer's.
struct ServiceCall
{
    const ITSRequest& request;
    COrderBook& book;
    const CSimulatedFeed& feed;
    std::function<CString()> pageAddress;
    std::map<std::type_index, std::any>& states;
    // What another service would answer to this request, be it from a test, the data folder, code or a sample.
    std::function<TSReply(const CString& service)> answerOf;
    // What a service would answer to another request.
    std::function<TSReply(const CString& service, const ITSRequest& other)> answerTo;

    CString Param(std::size_t index) const { return request.GetParams().GetTextAt(index); }
    // The first account; empty when the request has none.
    CString AccountId() const;

    // Of all the request's accounts.
    std::vector<const BookOrder*> Orders() const;
    std::vector<Customer::Position> OpeningPositions() const;

    // What the service would answer to a request of the same accounts with these parameters.
    TSReply AnswerWith(const CString& service, ITSParam params) const;

    // A text with the placeholders and row filters of a sample file, as the reply to this request.
    CString Render(CString text) const;
    // The sample file of that name, rendered; an UnknownService error when there is none.
    TSReply Sample(const CString& name) const;

    // What services remember between requests: one value of each type, which lasts as long as the broker.
    template <class Value>
    Value& State() const
    {
        return std::any_cast<Value&>(states.try_emplace(typeid(Value), Value{}).first->second);
    }
};

using ServiceFunction = std::function<TSReply(const ServiceCall&)>;

class CSimulatedService
{
public:
    // Throws std::logic_error when the name is taken.
    CSimulatedService(const CString& name, ServiceFunction answer);

    static const ServiceFunction* Find(const CString& name);
};

// A sample page whose figures are worked out in code: given the page's text with its placeholders expanded, and the
// call of the account that the page's address names, it gives the page with its figures. Each registers itself from
// its own file in services/: const CSimulatedPage kAssets{"assets.html", FillAssets}.
using PageFunction = std::function<CString(const ServiceCall&, CString page)>;

class CSimulatedPage
{
public:
    // Throws std::logic_error when the page is taken.
    CSimulatedPage(const CString& path, PageFunction fill);

    static const PageFunction* Find(const CString& path);
};

// The currency in which the feed quotes the symbol; Taiwan dollars for one that it does not know.
CString CurrencyOf(const ServiceCall& call, const CString& symbol);

// With the service's own text for the code, unless a message is given.
TSReply ErrorReply(int code, CString message = {});

// An attribute of a generic reply's row: a text, a number, or an enum as its number.
struct ReplyField
{
    ReplyField(const char* name, const FormatArgument& value);

    const char* name;
    CString text;
};

using ReplyFields = std::vector<ReplyField>;

// One row, with what it holds: the steps of an order.
CString WriteRow(const ReplyFields& fields, const CString& content = {});

// One block, for WriteResult: WriteRows({{{"STOCK", code}, {"QTY", 1000}}}).
CString WriteRows(const std::vector<ReplyFields>& rows, const char* block = kDataBlock);
