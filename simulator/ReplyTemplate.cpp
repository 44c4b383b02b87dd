/*
 * Fits a sample reply to the accounts and parameters of one request. RenderReply parses a text
 * that seems to hold for-account or where attributes and lets Render walk the tree, which copies
 * elements per account, expands placeholders and drops the rows that Passes rejects. Other texts,
 * and those whose root is not Result, only get their placeholders expanded. Render takes both
 * control attributes off the elements, so they do not show up in its result.
 */
#include "simulator/ReplyTemplate.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "platform/quotes/SymbolInfo.h"
#include "simulator/Customer.h"

#include <algorithm>

namespace {

constexpr const char* kForAccount = "for-account";
constexpr const char* kWhere = "where";
constexpr const char* kRow = "Row";

bool NamesAccount(const CString& names, const CString& accountId)
{
    using namespace Customer;
    static const std::map<CString, CString> kNicknames = {{"main", kMainAccount},       {"savings", kSavingsAccount},
                                                          {"branch", kBranchAccount},   {"family", kFamilyAccount},
                                                          {"futures", kFuturesAccount}, {"hk", kHongKongAccount}};
    // An entry that is no nickname is compared as an account id itself.
    return std::ranges::any_of(Split(names, ' '), [&](const CString& name) {
        return name == "*" || (kNicknames.contains(name) ? kNicknames.at(name) : name) == accountId;
    });
}

// Dates compare whatever their separators, and symbols with or without their market.
CString Comparable(const CString& value)
{
    CString text = SymbolCode(ToUpper(Trim(value)));
    // A leading minus marks a number and is kept, so "-5" stays negative, while "2025-06-05" and
    // "2025/06/05" both become "20250605".
    if (!text.starts_with('-'))
        std::erase_if(text, [](char c) { return c == '/' || c == '-'; });
    return text;
}

bool Compare(const CString& left, const CString& relation, const CString& right)
{
    // A parameter that was left empty narrows nothing.
    if (right.empty())
        return true;
    if (relation == "ge")
        return ToDouble(left) >= ToDouble(right);
    if (relation == "le")
        return ToDouble(left) <= ToDouble(right);
    // A relation other than these four fails the comparison.
    return relation == "eq" ? left == right : relation == "ne" && left != right;
}

// The filter is cut into words before anything is expanded, so that no parameter can change its meaning.
bool Passes(const XmlElement& row, const CString& filter, const PlaceholderValues& values)
{
    // Words end at spaces and conditions at semicolons, so a placeholder inside a filter must
    // contain neither.
    const auto operand = [&](const CString& word) {
        return Comparable(word.starts_with('@') ? row.Attribute(word.substr(1)).value_or("")
                                                : ExpandPlaceholders(word, values, Escaping::None));
    };
    return std::ranges::all_of(Split(filter, ';'), [&](const CString& condition) {
        constexpr std::size_t kWordsWithOr = 4; // left, relation, right, "or"
        std::vector<CString> words = Split(condition, ' ');
        std::erase(words, CString());
        // One true alternative is enough for a condition. In "@a eq 1 or @a eq 2" they start at
        // words 0 and 4, and the word between them is passed over.
        for (std::size_t at = 0; at + 2 < words.size(); at += kWordsWithOr) {
            if (Compare(operand(words[at]), words[at + 1], operand(words[at + 2])))
                return true;
        }
        // An empty condition, which joining the filters with ';' can produce, passes; one of fewer
        // than three words rejects the row.
        return words.empty();
    });
}

CString TakeAttribute(XmlElement& element, const char* name)
{
    auto node = element.attributes.extract(name);
    return node ? std::move(node.mapped()) : CString();
}

// What an element becomes: nothing, itself, or one copy for each account. A block's filter applies to its rows.
std::vector<XmlElement> Render(XmlElement element, const CString& blockFilter,
                               const std::vector<KXP_ACCOUNT_INFO>& accounts, const PlaceholderValues& values)
{
    std::vector<XmlElement> rendered;
    // Taking the attribute off keeps the recursive call below from ending up in this branch again
    // for the same element.
    if (const CString names = TakeAttribute(element, kForAccount); !names.empty()) {
        for (const KXP_ACCOUNT_INFO& account : accounts) {
            if (!NamesAccount(names, account.accountId))
                continue;
            PlaceholderValues own = values;
            own.accountId = account.accountId;
            // Passing just this account means that a for-account nested deeper can match no other.
            std::ranges::move(Render(element, blockFilter, {account}, own), std::back_inserter(rendered));
        }
        return rendered;
    }

    const CString filter = blockFilter + ';' + TakeAttribute(element, kWhere);
    // Attributes are expanded before Passes reads them, so that @name in a filter sees the final
    // value. Nothing is escaped, as the values go into a parsed tree and not into markup.
    for (auto& [name, value] : element.attributes)
        value = ExpandPlaceholders(value, values, Escaping::None);
    element.text = ExpandPlaceholders(element.text, values, Escaping::None);
    const bool isRow = element.name == kRow;
    if (isRow && !Passes(element, filter, values))
        return {};
    for (XmlElement& child : std::exchange(element.children, {})) {
        // A row's children are rendered without the filter, which has done its work on the row;
        // other elements hand it down.
        std::ranges::move(Render(std::move(child), isRow ? CString() : filter, accounts, values),
                          std::back_inserter(element.children));
    }
    rendered.push_back(std::move(element));
    return rendered;
}

bool HasAttribute(const CString& text, const char* name)
{
    return text.find(name + CString("=")) != CString::npos;
}

} // namespace

CString RenderReply(CString text, const std::vector<KXP_ACCOUNT_INFO>& accounts, const PlaceholderValues& values)
{
    if (HasAttribute(text, kForAccount) || HasAttribute(text, kWhere)) {
        if (std::optional<XmlElement> root = CXMLHelper::ParseXML(text); root && root->name == "Result") {
            const std::vector<XmlElement> rendered = Render(std::move(*root), {}, accounts, values);
            // If no account fits the root's own for-account, the reply is an empty Result; if
            // several do, the first copy is the one sent.
            return rendered.empty() ? "<Result/>" : rendered.front().ToXml();
        }
    }
    if (!HasPlaceholders(text))
        return text;
    return ExpandPlaceholders(text, values, TrimView(text).starts_with('<') ? Escaping::Markup : Escaping::None);
}
