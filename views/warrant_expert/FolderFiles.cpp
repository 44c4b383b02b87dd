/*
 * Turns folder settings and folder rows into XML bytes and back, and saves them. Writing joins
 * escaped attributes into elements under a "Result" root and encodes the whole text at the end;
 * reading decodes, checks the root and then fills records that already hold their defaults. The
 * two directions share nothing but the attribute and element names, so a name changed on one side
 * must be changed on the other. Unusable settings end in the default folders, while unusable row
 * data gives nothing.
 */
#include "views/warrant_expert/FolderFiles.h"

#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "resources/warrant_expert/Strings.h"
#include "views/warrant_expert/SettingsText.h"

#include <map>

namespace {

constexpr int kDefaultFolderCount = 3;
// The same number as FolderPriceType::LimitDown.
constexpr int kDefaultBuyPriceType = 1;
// Keeps a volume that was not given apart from a stored 0.
constexpr int kUnsetBuyVolume = -1;

// The value stands between single quotes and therefore has to be escaped. The blank at the end
// lets calls be joined directly: the name BuyVol with 5 gives BuyVol='5' and a blank, ready for
// the next attribute.
CString Attribute(const char* name, std::string_view value)
{
    return CString(name) + "='" + EscapeSettingValue(value) + "' ";
}

CString Attribute(const char* name, int value)
{
    return Attribute(name, Format("%d", value));
}

// The attributes of a folder's element, each followed by a blank; none without criteria.
CString FolderAttributes(const FolderSetting& folder)
{
    // The caller still writes the element, only without attributes, so the folders after it keep
    // their places.
    if (!folder.criteria)
        return {};
    const FolderCriteria& criteria = *folder.criteria;
    return Attribute("ViewNo", folder.number) + Attribute("ViewName", folder.name) +
           Attribute("Account", criteria.account) + Attribute("BrokerName", criteria.brokerName) +
           Attribute("BrokerID", criteria.brokerId) + Attribute("WarrantKind", criteria.warrantKind) +
           Attribute("RemainDayS", criteria.remainDaysFrom) + Attribute("RemainDayE", criteria.remainDaysTo) +
           Attribute("OutShareS", criteria.outstandingFrom) + Attribute("OutShareE", criteria.outstandingTo) +
           // sic: readers of the file know the attributes by these names
           Attribute("ImpVolAlitityS", criteria.impliedVolFrom) + Attribute("ImpVolAlitityE", criteria.impliedVolTo) +
           Attribute("WLeverS", criteria.callLeverFrom) + Attribute("WLeverE", criteria.callLeverTo) +
           Attribute("SellWLeverS", criteria.putLeverFrom) + Attribute("SellWLeverE", criteria.putLeverTo) +
           Attribute("WarrantPriceS", criteria.priceFrom) + Attribute("WarrantPriceE", criteria.priceTo) +
           Attribute("PDRatioS", criteria.pdRatioFrom) + Attribute("PDRatioE", criteria.pdRatioTo) +
           Attribute("BuyPriceType", criteria.buyPriceType) + Attribute("BuyPrice", Format("%f", criteria.buyPrice)) +
           Attribute("BuyVol", criteria.buyVolume) + Attribute("Symbol", criteria.symbol);
}

// Reads the attributes that an element has; an absent one leaves the field as it is.
class CAttributeReader
{
public:
    explicit CAttributeReader(const XmlElement& element) : m_element(element) {}

    void Text(const char* name, CString& field) const
    {
        if (std::optional<CString> value = m_element.Attribute(name))
            field = std::move(*value);
    }
    // A value that is no 16-bit integer reads as 0.
    void Short(const char* name, int& field) const
    {
        if (std::optional<CString> value = m_element.Attribute(name))
            field = ParseShortSetting(*value).value_or(0);
    }
    // Goes through Short with the present flag as its start, so an absent attribute changes
    // nothing. Otherwise 0 or an unreadable value clears the flag and any other 16-bit integer
    // sets it.
    void Flag(const char* name, bool& field) const
    {
        int value = field ? 1 : 0;
        Short(name, value);
        field = value != 0;
    }
    // For volumes, which can be larger than 16 bits hold: Short would turn 50000 into 0.
    void Whole(const char* name, std::int64_t& field) const
    {
        if (std::optional<CString> value = m_element.Attribute(name))
            field = ToInt64(*value);
    }
    void Whole(const char* name, int& field) const
    {
        if (std::optional<CString> value = m_element.Attribute(name))
            field = ToInt(*value);
    }
    void Real(const char* name, double& field) const
    {
        if (std::optional<CString> value = m_element.Attribute(name))
            field = ToDouble(*value);
    }

private:
    // Only a reference, so the element must outlive the reader.
    const XmlElement& m_element;
};

// `index` counts from 0 and folder numbers from 1: the element Folder02 without ViewNo or ViewName
// becomes folder 3 with the default name for 3. The default name follows the place even when
// ViewNo gives another number. All defaults must be set before the reads, because an absent
// attribute leaves its field untouched.
FolderSetting ReadFolder(const XmlElement& element, int index)
{
    const CAttributeReader read(element);
    FolderSetting folder{.number = index + 1, .name = DefaultFolderName(index + 1), .criteria = FolderCriteria{}};
    FolderCriteria& criteria = *folder.criteria;
    // Set ahead of the BuyVol read below, so that an element without that attribute ends with -1
    // and not with a volume.
    criteria.buyVolume = kUnsetBuyVolume;
    // A number that is not one keeps the folder's place as its number, as a missing one does.
    if (std::optional<CString> number = element.Attribute("ViewNo"))
        folder.number = ParseShortSetting(*number).value_or(index + 1);
    read.Text("ViewName", folder.name);
    read.Text("Account", criteria.account);
    read.Text("BrokerName", criteria.brokerName);
    read.Text("BrokerID", criteria.brokerId);
    read.Short("WarrantKind", criteria.warrantKind);
    read.Text("RemainDayS", criteria.remainDaysFrom);
    read.Text("RemainDayE", criteria.remainDaysTo);
    read.Text("OutShareS", criteria.outstandingFrom);
    read.Text("OutShareE", criteria.outstandingTo);
    read.Text("ImpVolAlitityS", criteria.impliedVolFrom);
    read.Text("ImpVolAlitityE", criteria.impliedVolTo);
    read.Text("WLeverS", criteria.callLeverFrom);
    read.Text("WLeverE", criteria.callLeverTo);
    read.Text("SellWLeverS", criteria.putLeverFrom);
    read.Text("SellWLeverE", criteria.putLeverTo);
    read.Text("WarrantPriceS", criteria.priceFrom);
    read.Text("WarrantPriceE", criteria.priceTo);
    read.Text("PDRatioS", criteria.pdRatioFrom);
    read.Text("PDRatioE", criteria.pdRatioTo);
    read.Short("BuyPriceType", criteria.buyPriceType);
    read.Real("BuyPrice", criteria.buyPrice);
    read.Whole("BuyVol", criteria.buyVolume);
    read.Text("Symbol", criteria.symbol);
    return folder;
}

// Both files have the same root name, so this check does not tell them apart. Row data read as
// settings passes here, but it has no FolderCount and so still ends in the defaults.
std::optional<XmlElement> ParseRoot(std::string_view bytes)
{
    std::optional<XmlElement> root = CXMLHelper::ParseXML(CXMLHelper::DecodeDocument(bytes));
    if (!root || root->name != "Result")
        return std::nullopt;
    return root;
}

// `columns` stays empty here, which leaves the screen its own columns.
FolderSettings Defaults()
{
    FolderSettings settings;
    // The loop keeps the returned vector alive until it ends, so the folders can be moved out of
    // it.
    for (FolderSetting& folder : DefaultFolders())
        settings.folders.emplace_back(std::move(folder));
    return settings;
}

// The element's number has no leading zeros, as in Data0 or Data12, unlike the two digits of the
// folder elements; ParseFolderData looks it up in the same form. The order price is written with
// two decimals and the price cell's value with six, so an order price with more decimals comes
// back rounded. The cast to long long makes the volume match "%lld" on platforms where a 64-bit
// integer is another type.
CString RowElement(size_t index, const FolderRow& row)
{
    return Format("<Data%d ", static_cast<int>(index)) + Attribute("ProdID", row.symbol) +
           Attribute("ProdName", row.name) +
           Attribute("OrderVol", Format("%lld", static_cast<long long>(row.orderVolume))) +
           Attribute("BaseSymbol", row.baseSymbol) + Attribute("ePT", row.priceKind) +
           Attribute("fPrice", Format("%.2f", row.price)) + Attribute("Check", row.checked ? 1 : 0) +
           Attribute("Symbol", row.symbolText) + Attribute("BuyPriceFlag", row.priceTextMode ? 1 : 0) +
           Attribute("BuyPriceValue", Format("%f", row.priceValue)) + Attribute("BuyPriceText", row.priceText) +
           // the volume cell holds a real number, so it is written as one
           Attribute("BuyVol", Format("%f", static_cast<double>(row.buyLots))) + Attribute("DealPrice", row.dealPrice) +
           Attribute("WRatio", row.ratio) + Attribute("RemainDay", row.remainDays) +
           Attribute("ValidLevelRate", row.leverage) +
           Attribute("Impvolalitity", row.impliedVol) + // sic: readers know it by this name
           Attribute("WInOutRatio", row.moneyness) + Attribute("WarrKind", row.kind) + Attribute("Target", row.target) +
           Attribute("EPrice", row.strike) + Attribute("BidImpV", row.bidImpliedVol) +
           Attribute("AskImpV", row.askImpliedVol) + "/>\n";
}

// The counterpart of RowElement, name for name. An attribute that the element lacks leaves the
// default of FolderRow, such as an empty text or a volume of 0, and the row is still returned.
FolderRow ReadRow(const XmlElement& element)
{
    const CAttributeReader read(element);
    FolderRow row;
    read.Text("ProdID", row.symbol);
    read.Text("ProdName", row.name);
    read.Whole("OrderVol", row.orderVolume);
    read.Text("BaseSymbol", row.baseSymbol);
    read.Short("ePT", row.priceKind);
    read.Real("fPrice", row.price);
    read.Flag("Check", row.checked);
    read.Text("Symbol", row.symbolText);
    read.Flag("BuyPriceFlag", row.priceTextMode);
    read.Real("BuyPriceValue", row.priceValue);
    read.Text("BuyPriceText", row.priceText);
    // RowElement writes this volume as a real number, so the conversion has to get 5 back from
    // "5.000000".
    read.Whole("BuyVol", row.buyLots);
    read.Text("DealPrice", row.dealPrice);
    read.Text("WRatio", row.ratio);
    read.Text("RemainDay", row.remainDays);
    read.Text("ValidLevelRate", row.leverage);
    read.Text("Impvolalitity", row.impliedVol);
    read.Text("WInOutRatio", row.moneyness);
    read.Text("WarrKind", row.kind);
    read.Text("Target", row.target);
    read.Text("EPrice", row.strike);
    read.Text("BidImpV", row.bidImpliedVol);
    read.Text("AskImpV", row.askImpliedVol);
    return row;
}

} // namespace

CString DefaultFolderName(int number)
{
    return Format("%s%d", LoadStringById(IDS_FOLDER_CAPTION), number);
}

std::vector<FolderSetting> DefaultFolders()
{
    std::vector<FolderSetting> folders;
    for (int number = 1; number <= kDefaultFolderCount; ++number) {
        folders.push_back(
            {.number = number,
             .name = DefaultFolderName(number),
             .criteria = FolderCriteria{.buyPriceType = kDefaultBuyPriceType, .buyVolume = kUnsetBuyVolume}});
    }
    return folders;
}

// Each number is followed by a semicolon, the last one too: columns 1, 2 and 5 give "1;2;5;".
CString FormatFolderColumns(std::span<const int> columns)
{
    CString text;
    for (const int column : columns)
        text += Format("%d;", column);
    return text;
}

// Neither range nor duplicates are checked here; FolderHeader skips numbers that it has no column
// for and those already listed.
std::vector<int> ParseFolderColumns(const CString& text)
{
    std::vector<int> columns;
    for (const CString& part : Split(text, ';')) {
        // The semicolon at the end of "1;2;5;" can leave an empty part, which must not be taken
        // for a column.
        if (!part.empty())
            columns.push_back(ToInt(part));
    }
    return columns;
}

// Elements are named by their place in `folders`, from Folder00 on, and not by the folder's own
// number, which travels in ViewNo. The count written before them tells ParseFolderSettings how
// many names to look up, so the two must agree.
std::string FolderSettingsBytes(std::span<const FolderSetting> folders, std::span<const int> columns)
{
    CString text = kSettingsDeclaration + CString("<Result>\n") +
                   Format("<FolderCount Setting='%d'/>\n", static_cast<int>(folders.size())) + "<Columns Setting='" +
                   EscapeSettingValue(FormatFolderColumns(columns)) + "'/>\n";
    for (size_t index = 0; index < folders.size(); ++index)
        text += Format("<Folder%02d ", static_cast<int>(index)) + FolderAttributes(folders[index]) + "/>\r\n";
    return EncodeXmlText(text + "</Result>");
}

FolderSettings ParseFolderSettings(std::optional<std::string_view> bytes)
{
    const std::optional<XmlElement> root = bytes ? ParseRoot(*bytes) : std::nullopt;
    // Each step passes on a missing result of the one before, so no bytes, a wrong root, no
    // FolderCount, no Setting and an unreadable number all come out as -1.
    const XmlElement* count = root ? root->Child("FolderCount") : nullptr;
    const std::optional<CString> countText = count ? count->Attribute("Setting") : std::nullopt;
    const int folderCount = countText ? ParseShortSetting(*countText).value_or(-1) : -1;
    // A count of 1 or more can only have come from a parsed root, which is why the code after this
    // return uses `root` without testing it.
    if (folderCount < 1)
        return Defaults();

    FolderSettings settings;
    if (const XmlElement* columns = root->Child("Columns")) {
        const CString text = Trim(columns->Attribute("Setting").value_or(CString()));
        // A blank setting counts as none. Passing on an empty list instead would read as a choice
        // of no columns.
        if (!text.empty())
            settings.columns = ParseFolderColumns(text);
    }
    // The screen has room for so many folders; a larger count would index past them.
    for (int index = 0; index < std::min(folderCount, kMaxFolders); ++index) {
        const XmlElement* element = root->Child(Format("Folder%02d", index));
        // A missing element still takes its place in the list: with a count of 3 and no Folder01,
        // three entries come back and the second is empty.
        settings.folders.push_back(element ? std::optional(ReadFolder(*element, index)) : std::nullopt);
    }
    return settings;
}

// Number 3 gives a file name ending in "-03.xml". Only a negative number counts as none; 0 still
// gives a path.
CString FolderDataPath(const CString& folder, int number)
{
    if (number < 0)
        return {};
    return JoinPath(folder, Format("%s-%02d.xml", kFolderDataName, number));
}

std::string FolderDataBytes(const FolderData& data)
{
    CString text =
        kSettingsDeclaration + CString("<Result>\n") + Format("<SelAll Setting='%d'/>\n", data.allChecked ? 1 : 0);
    // Left out when there is no account, so that reading can tell this from an account that is an
    // empty text.
    if (data.account)
        text += "<Account Setting='" + EscapeSettingValue(*data.account) + "'/>\n";
    text += Format("<DataCount Setting='%d'/>\n", static_cast<int>(data.rows.size()));
    for (size_t index = 0; index < data.rows.size(); ++index)
        text += RowElement(index, data.rows[index]);
    return EncodeXmlText(text + "</Result>");
}

std::optional<FolderData> ParseFolderData(std::string_view bytes)
{
    const std::optional<XmlElement> root = ParseRoot(bytes);
    if (!root)
        return std::nullopt;
    FolderData data;
    if (const XmlElement* all = root->Child("SelAll"))
        data.allChecked = ParseShortSetting(all->Attribute("Setting").value_or(CString())).value_or(0) != 0;
    // An Account element without a Setting also leaves the account unset.
    if (const XmlElement* account = root->Child("Account"))
        data.account = account->Attribute("Setting");
    const XmlElement* count = root->Child("DataCount");
    // A missing or unreadable count gives 0, and then no rows are read even if Data elements are
    // there.
    const int rowCount = count ? ParseShortSetting(count->Attribute("Setting").value_or(CString())).value_or(0) : 0;
    // The first element of each name, found once rather than by a search a row.
    std::map<std::string_view, const XmlElement*> elements;
    // The map holds views of the names and pointers to the elements, so `root` must stay alive and
    // unchanged while the map is used. With two elements of one name, try_emplace keeps the first.
    for (const XmlElement& child : root->children)
        elements.try_emplace(child.name, &child);
    for (int index = 0; index < rowCount; ++index) {
        // A number without an element is skipped and leaves no gap: a count of 3 without Data1
        // gives two rows. This differs from the settings, where a missing folder keeps its place.
        if (const auto found = elements.find(Format("Data%d", index)); found != elements.end())
            data.rows.push_back(ReadRow(*found->second));
    }
    return data;
}

bool SaveFolderSettings(const CString& path, std::span<const FolderSetting> folders, std::span<const int> columns)
{
    return WriteFileBytes(path, FolderSettingsBytes(folders, columns));
}

bool SaveFolderData(const CString& path, const FolderData& data)
{
    // An empty path, as FolderDataPath gives for a negative number, fails here before anything is
    // written.
    return !path.empty() && WriteFileBytes(path, FolderDataBytes(data));
}
