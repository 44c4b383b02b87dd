/*
 * Builds the host's settings from the JSON files of one folder. LoadHostSettings parses each file
 * before it applies the first, sorts them by position, and lets ReadFamily hand each top-level key
 * to a reader that writes into one shared HostSettings. Because the files share that object, a
 * later file overrides single values of an earlier one, while entries under "otherIds" pile up.
 * Screens that no file names are added last, with defaults. A syntax error, an unknown class or an
 * unknown key ends the load with an exception, so the caller never gets half-filled settings.
 */
#include "host/core/HostSettings.h"

#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "platform/ui/FormView.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

// Above the ids that the files give.
constexpr DWORD kFirstOwnFooterId = 100000;

// ReadEntry looks in these two tables before it tries its named branches, so a further plain
// number or text needs only an entry here.
const std::map<QString, ConfigKey> kNumberKeys = {{"monthsBack", ConfigKey::MonthsBack},
                                                  {"maxSpanMonths", ConfigKey::MaxSpanMonths},
                                                  {"viewOption", ConfigKey::ViewOption}};
const std::map<QString, ConfigKey> kTextKeys = {{"pageAddress", ConfigKey::PageAddress}, {"list", ConfigKey::List}};

// One parsed file. It keeps its path so that Fail can name the file long after reading.
struct FamilyFile
{
    CString path;
    QJsonObject content;

    [[noreturn]] void Fail(const QString& problem) const { throw std::runtime_error(path + ": " + FromQt(problem)); }
    // A file without a whole number as its position gets INT_MAX and so is applied after the
    // numbered ones, where its values win.
    int Position() const { return content["position"].toInt(INT_MAX); }
};

// A file that yields no bytes is parsed as empty text, which is not valid JSON, so it ends in Fail
// like a syntax error.
FamilyFile ReadFamilyFile(const CString& path)
{
    QJsonParseError error;
    const QByteArray bytes = QByteArray::fromStdString(ReadFileBytes(path).value_or(""));
    // Built before the error is checked because Fail needs the path; after a failed parse the
    // content is merely an empty object.
    const FamilyFile file{path, QJsonDocument::fromJson(bytes, &error).object()};
    if (error.error != QJsonParseError::NoError)
        file.Fail(QString("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    return file;
}

// Writes the keys that are present and leaves the other fields alone, so two files can each set
// part of one screen. `name` serves only the error message.
void ReadEntry(const FamilyFile& file, const QJsonObject& entry, const QString& name, ScreenSettings& screen)
{
    // The type test belongs to each condition: "footerId": "7" is text, matches no branch and
    // falls through to Fail. The filters and the footer are built anew, so a second file replaces
    // such an object whole, and members it leaves out take the defaults given here, such as 1 for
    // kind and levels. "class" passes the last test because ReadScreen has dealt with it.
    for (const QString& key : entry.keys()) {
        const QJsonValue value = entry[key];
        if (kNumberKeys.contains(key) && value.isDouble())
            screen.numbers[kNumberKeys.at(key)] = value.toInt();
        else if (kTextKeys.contains(key) && value.isString())
            screen.texts[kTextKeys.at(key)] = FromQt(value.toString());
        else if (key == "viewData" && value.isDouble())
            screen.viewData = static_cast<DWORD>(value.toInteger());
        else if (key == "footerId" && value.isDouble())
            screen.footerId = static_cast<DWORD>(value.toInteger());
        else if (key == "linkKind" && value.isDouble())
            screen.linkKind = value.toInt();
        else if (key == "name" && value.isString())
            screen.name = FromQt(value.toString());
        else if (key == "sampleSymbol" && value.isString())
            screen.sampleSymbol = FromQt(value.toString());
        else if (key == "queryButton" && value.isDouble())
            screen.queryButton = static_cast<ControlId>(value.toInt());
        else if (key == "warrantFilter" && value.isObject())
            screen.warrantFilter = CWarrantArgv{.underlying = FromQt(value["underlying"].toString()),
                                                .tabKind = value["kind"].toInt(1),
                                                .issuerIds = FromQt(value["issuers"].toString()),
                                                .totalCap = value["totalCap"].toInt(),
                                                .singleCap = value["singleCap"].toInt(),
                                                .priceLevels = value["levels"].toInt(1)};
        else if (key == "stockFilter" && value.isObject())
            screen.stockFilter = StockFilterChoice{.underlying = FromQt(value["underlying"].toString()),
                                                   .kind = value["kind"].toInt(1),
                                                   .liquidity = value["liquidity"].toBool(),
                                                   .issuers = FromQt(value["issuers"].toString()),
                                                   .totalCap = value["totalCap"].toInt(),
                                                   .orderCap = value["orderCap"].toInt(),
                                                   .levels = value["levels"].toInt(1),
                                                   .withStock = value["withStock"].toBool()};
        else if (key == "expertFilter" && value.isObject())
            screen.expertFilter = ExpertFilterChoice{.underlying = FromQt(value["underlying"].toString()),
                                                     .puts = value["puts"].toBool(),
                                                     .issuers = FromQt(value["issuers"].toString()),
                                                     .totalCap = value["totalCap"].toInt(),
                                                     .singleCap = value["singleCap"].toInt(),
                                                     .levels = value["levels"].toInt(1),
                                                     .spreadHigh = FromQt(value["spreadHigh"].toString())};
        else if (key == "footer" && value.isObject())
            screen.footer = FooterPage{.html = FromQt(value["html"].toString()), .height = value["height"].toInt()};
        else if (key != "class")
            file.Fail(name + ": \"" + key + "\" is unknown or has a value of the wrong type");
    }
}

void ReadScreen(const FamilyFile& file, const QJsonObject& entry, HostSettings& settings)
{
    const QString name = entry["class"].toString();
    // Checked before Screen is called, since that would add an entry for whatever name it gets.
    if (!CRuntimeClass::FromName(FromQt(name)))
        file.Fail("unknown class \"" + name + "\"");
    // The reference points into the screens vector and holds only until another screen is added;
    // ReadEntry adds none.
    ReadEntry(file, entry, name, settings.Screen(FromQt(name)));
}

void ReadTexts(const QJsonObject& entries, std::map<CString, CString>& texts)
{
    for (const QString& key : entries.keys())
        texts[FromQt(key)] = FromQt(entries[key].toString());
}

void ReadFamily(const FamilyFile& file, HostSettings& settings)
{
    for (const QString& key : file.content.keys()) {
        const QJsonValue value = file.content[key];
        if (key == "screens" && value.isArray()) {
            for (const QJsonValue entry : value.toArray())
                ReadScreen(file, entry.toObject(), settings);
        } else if (key == "otherIds" && value.isArray()) {
            // Each entry gets a fresh element, without a search for an equal one, and its footer
            // id stays 0 unless the file gives one.
            for (const QJsonValue entry : value.toArray())
                ReadEntry(file, entry.toObject(), key, settings.otherIds.emplace_back());
        } else if (key == "webParams") {
            // Texts merge key by key, the later file winning. A value that is no object counts as
            // an empty one and adds nothing.
            ReadTexts(value.toObject(), settings.webParams);
        } else if (key == "orderTexts") {
            ReadTexts(value.toObject(), settings.orderTexts);
        } else if (key != "position") {
            // The position is let through because the sort has already used it.
            file.Fail("\"" + key + "\" is unknown or has a value of the wrong type");
        }
    }
}

} // namespace

// The returned reference is good only until the next new screen, which may move the vector's
// elements.
ScreenSettings& HostSettings::Screen(const CString& className)
{
    if (const auto found = std::ranges::find(screens, className, &ScreenSettings::className); found != screens.end())
        return *found;
    // The count of screens makes the id unique as long as none is removed: the first gets 100000,
    // the third 100002. A "footerId" in a file overwrites it later.
    const DWORD footerId = kFirstOwnFooterId + static_cast<DWORD>(screens.size());
    const CRuntimeClass* screen = CRuntimeClass::FromName(className);
    return screens.emplace_back(
        ScreenSettings{.className = className, .name = screen ? screen->GetTitle() : CString(), .footerId = footerId});
}

HostSettings LoadHostSettings(const CString& folder)
{
    // Without this test a missing folder would simply list no files, and the load would succeed
    // with nothing but defaults.
    if (!FolderExists(folder))
        throw std::runtime_error("the configuration folder " + folder + " is missing");
    std::vector<FamilyFile> files;
    for (const QFileInfo& file : QDir(ToQt(folder)).entryInfoList({"*.json"}, QDir::Files, QDir::Name))
        files.push_back(ReadFamilyFile(FromQt(file.filePath())));
    // Stable, so files of equal position stay in name order: a (2), b (none) and c (1) are applied
    // as c, a, b.
    std::ranges::stable_sort(files, {}, &FamilyFile::Position);

    HostSettings settings;
    for (const FamilyFile& file : files)
        ReadFamily(file, settings);
    // Comes after the files so that the screens they name lead the list. Screen returns an
    // existing entry untouched, so this fills gaps only.
    for (const CRuntimeClass* screen : CRuntimeClass::Screens())
        settings.Screen(screen->GetName());
    return settings;
}
