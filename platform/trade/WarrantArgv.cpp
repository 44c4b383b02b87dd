/*
 * Writes the settings held in a CWarrantArgv to one XML element and reads them back. Plain texts,
 * numbers and flags go through three tables that pair an attribute name with a member, and saving
 * and loading walk the same tables, so one entry serves both directions. Lists of numbers travel
 * as comma-separated text, and presets as child elements whose order is their only identity.
 * Settings outside the tables are named separately in SaveArgv and LoadArgv, so a change to one
 * needs the same change in the other.
 */
#include "platform/trade/WarrantArgv.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"

namespace {

// Ties an attribute name to a member of type Field. A member pointer has one fixed type, hence a
// separate table for each type. Renaming an entry makes elements saved under the former name load
// as if the attribute were missing.
template <class Field>
struct Attribute
{
    const char* name;
    Field CWarrantArgv::*member;
};

constexpr Attribute<CString> kTexts[] = {
    {"Account", &CWarrantArgv::account},
    {"Target", &CWarrantArgv::underlying},
    {"TargetName", &CWarrantArgv::underlyingName},
    {"Targets", &CWarrantArgv::underlyingList},
    {"BrokerIDs", &CWarrantArgv::issuerIds},
    {"BrokerCaps", &CWarrantArgv::issuerCaps},
    {"BrokerCaption", &CWarrantArgv::issuerCaption},
    {"RemainDayS", &CWarrantArgv::remainDayFrom},
    {"RemainDayE", &CWarrantArgv::remainDayTo},
    {"PDRatioS", &CWarrantArgv::priceDiffRatioFrom},
    {"PDRatioE", &CWarrantArgv::priceDiffRatioTo},
    {"OutShareS", &CWarrantArgv::outstandingFrom},
    {"OutShareE", &CWarrantArgv::outstandingTo},
    {"ImpVolS", &CWarrantArgv::impliedVolFrom},
    {"ImpVolE", &CWarrantArgv::impliedVolTo},
    {"WarrPriceS", &CWarrantArgv::warrantPriceFrom},
    {"WarrPriceE", &CWarrantArgv::warrantPriceTo},
    {"CallLeverS", &CWarrantArgv::callLeverFrom},
    {"CallLeverE", &CWarrantArgv::callLeverTo},
    {"PutLeverS", &CWarrantArgv::putLeverFrom},
    {"PutLeverE", &CWarrantArgv::putLeverTo},
    {"SpreadLow", &CWarrantArgv::spreadLow},
    {"SpreadHigh", &CWarrantArgv::spreadHigh},
    {"LeverPerSpread", &CWarrantArgv::leverPerSpreadLow},
    {"RefRatio", &CWarrantArgv::referenceRatioBound},
    {"Allot", &CWarrantArgv::allotText},
    {"SpreadAdd", &CWarrantArgv::spreadAdd},
    {"TargetSpreadRatio", &CWarrantArgv::targetSpreadRatio},
    {"TextSetting", &CWarrantArgv::textSetting},
    {"ProfitLimit", &CWarrantArgv::profitLimit},
    {"Candidates", &CWarrantArgv::candidateList},
};

constexpr Attribute<int> kNumbers[] = {
    {"Kind", &CWarrantArgv::tabKind},
    {"Origin", &CWarrantArgv::origin},
    {"TotalCap", &CWarrantArgv::totalCap},
    {"SingleCap", &CWarrantArgv::singleCap},
    {"VolumeRatio", &CWarrantArgv::volumeRatioLimit},
    {"Spare", &CWarrantArgv::spareValue},
    {"Levels", &CWarrantArgv::priceLevels},
    {"BuyVol", &CWarrantArgv::buyVolume},
    {"TargetSpreadTicks", &CWarrantArgv::targetSpreadTicks},
    {"DelayIOC", &CWarrantArgv::delayIoc},
    {"AutoIOCSrc", &CWarrantArgv::autoIocSource},
    {"Preset", &CWarrantArgv::preset},
    {"SellRatio", &CWarrantArgv::sellRatio},
    {"ProfitDirection", &CWarrantArgv::profitDirection},
};

constexpr Attribute<bool> kFlags[] = {
    {"AllAccounts", &CWarrantArgv::allAccounts}, {"IOC", &CWarrantArgv::immediateOrCancel},
    {"Multi", &CWarrantArgv::multiUnderlying},   {"StockFuture", &CWarrantArgv::stockFutures},
    {"FutureOnly", &CWarrantArgv::futuresOnly},  {"AutoSend", &CWarrantArgv::autoSend},
};

template <class Array>
CString JoinNumbers(const Array& numbers)
{
    std::vector<CString> texts;
    for (int number : numbers)
        texts.push_back(Format("%d", number));
    return Join(texts, ",");
}

// Fills the array from the front and never resizes it: for two places, "1,2,3" sets 1 and 2 and
// drops the 3, while "5" sets the first and leaves the second as it was.
template <class Array>
void SplitNumbers(const CString& text, Array& numbers)
{
    const std::vector<CString> texts = Split(text, ',');
    for (size_t index = 0; index < numbers.size() && index < texts.size(); ++index)
        numbers[index] = ToInt(texts[index]);
}

} // namespace

XmlElement CWarrantArgv::SaveArgv() const
{
    XmlElement element{.name = kWarrantArgvElement};
    for (const auto& [name, member] : kTexts)
        element.attributes[name] = this->*member;
    for (const auto& [name, member] : kNumbers)
        element.attributes[name] = Format("%d", this->*member);
    for (const auto& [name, member] : kFlags)
        element.attributes[name] = this->*member ? "1" : "0";
    // Zero stands for no character and is saved as empty text, since a string built from it would
    // hold a null character; LoadArgv turns empty text back into zero.
    element.attributes["AfterStart"] = afterStart ? CString(1, afterStart) : CString();
    element.attributes["Fut"] = JoinNumbers(futures);
    element.attributes["PresetFlags"] = JoinNumbers(presetFlags);
    element.attributes["SellSettings"] = JoinNumbers(sellSettings);
    // These names count from 1 (FutText1), while the texts of a preset below count from T00;
    // LoadArgv builds both in the same way.
    for (size_t index = 0; index < futuresTexts.size(); ++index)
        element.attributes[Format("FutText%d", static_cast<int>(index) + 1)] = futuresTexts[index];
    for (const WarrantPreset& preset : presets) {
        XmlElement& block = element.children.emplace_back(XmlElement{.name = "Preset"});
        block.attributes["Ticks"] = Format("%d", preset.tickLimit);
        for (size_t index = 0; index < preset.texts.size(); ++index)
            block.attributes[Format("T%02d", static_cast<int>(index))] = preset.texts[index];
    }
    return element;
}

// Gives false only for an element of another name, before any member is changed. Missing
// attributes are no failure, but their effect differs: a member from the tables keeps its present
// value, while afterStart and the futures texts are cleared.
bool CWarrantArgv::LoadArgv(const XmlElement& element)
{
    if (element.name != kWarrantArgvElement)
        return false;
    const auto text = [&](std::string_view name) { return element.Attribute(name).value_or(""); };
    for (const auto& [name, member] : kTexts) {
        if (const std::optional<CString> value = element.Attribute(name))
            this->*member = *value;
    }
    for (const auto& [name, member] : kNumbers) {
        if (const std::optional<CString> value = element.Attribute(name))
            this->*member = ToInt(*value);
    }
    // Any number other than zero counts as set, so "2" loads as true and is saved again as "1".
    for (const auto& [name, member] : kFlags) {
        if (const std::optional<CString> value = element.Attribute(name))
            this->*member = ToInt(*value) != 0;
    }
    const CString after = text("AfterStart");
    afterStart = after.empty() ? 0 : after.front();
    SplitNumbers(text("Fut"), futures);
    SplitNumbers(text("PresetFlags"), presetFlags);
    SplitNumbers(text("SellSettings"), sellSettings);
    for (size_t index = 0; index < futuresTexts.size(); ++index)
        futuresTexts[index] = text(Format("FutText%d", static_cast<int>(index) + 1));
    // Counts the presets filled, not the children passed, so a child of another name shifts
    // nothing. Blocks beyond the array are skipped, and presets without a block keep their present
    // values.
    size_t next = 0;
    for (const XmlElement& block : element.children) {
        if (block.name != "Preset" || next >= presets.size())
            continue;
        WarrantPreset& preset = presets[next++];
        // Within a block that is present, nothing old survives: a missing limit becomes 0 and a
        // missing text becomes empty.
        preset.tickLimit = ToInt(block.Attribute("Ticks").value_or("0"));
        for (size_t index = 0; index < preset.texts.size(); ++index)
            preset.texts[index] = block.Attribute(Format("T%02d", static_cast<int>(index))).value_or("");
    }
    return true;
}
