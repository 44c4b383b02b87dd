/*
 * Turns the program's arguments into HostOptions and refuses unusable ones before a window or a
 * broker exists. ParseCommandLine lets Qt split the words, reads the options that take text
 * through ValueOf, and hands the result to Check for the rules that Qt cannot know. Each refusal
 * is a std::invalid_argument, which main prints and turns into exit status 2.
 */
#include "host/app/CommandLine.h"

#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "platform/ui/FormView.h"

#include <QCommandLineParser>
#include <stdexcept>

namespace {

// An option that was not given yields an empty string, which the rest of the program reads as
// absent. One given as --screen= would look the same, so it is refused here. If an option is
// repeated, Qt returns its last value.
CString ValueOf(const QCommandLineParser& parser, const char* option)
{
    if (parser.isSet(option) && parser.value(option).isEmpty())
        throw std::invalid_argument(CString("--") + option + " needs a value");
    return FromQt(parser.value(option));
}

void Check(const HostOptions& options)
{
    // A registered class without a family is refused like an unknown one. The lookup also runs for
    // an empty name, but its result then does not count.
    if (const CRuntimeClass* screen = CRuntimeClass::FromName(options.screen);
        !options.screen.empty() && (!screen || screen->GetFamily().empty()))
        throw std::invalid_argument("unknown screen class '" + options.screen + "'; --list names them all");
    if (!options.dataFolder.empty() && !FolderExists(options.dataFolder))
        throw std::invalid_argument("no such folder '" + options.dataFolder + "'");
    if (options.IsUnattended() && options.screen.empty())
        throw std::invalid_argument("--screenshot and --dump need --screen CLASS");
    // Only the folder is tested, before any query runs; the file need not exist. A path without a
    // folder part passes.
    if (const CString folder = FolderOf(options.screenshot); !folder.empty() && !FolderExists(folder))
        throw std::invalid_argument("no such folder '" + folder + "'");
}

} // namespace

HostOptions ParseCommandLine(const std::vector<CString>& arguments)
{
    QCommandLineParser parser;
    // An option with a value name, such as CLASS, takes a value; the others are flags. The
    // descriptions stay empty because HelpText supplies the help.
    parser.addOptions({QCommandLineOption(QStringList{"h", "help"}), QCommandLineOption("list"),
                       QCommandLineOption("dump"), QCommandLineOption("screen", "", "CLASS"),
                       QCommandLineOption("screenshot", "", "FILE"), QCommandLineOption("data", "", "DIR")});
    QStringList words;
    for (const CString& argument : arguments)
        words << ToQt(argument);
    // Unlike process(), parse() reports a mistake to the caller instead of ending the program, and
    // needs no application object. It skips the first word as the program's name.
    if (!parser.parse(words))
        throw std::invalid_argument(FromQt(parser.errorText()) + " Try --help.");
    if (!parser.positionalArguments().isEmpty())
        throw std::invalid_argument("unexpected argument '" + FromQt(parser.positionalArguments().first()) + "'");

    const HostOptions options{.help = parser.isSet("help"),
                              .list = parser.isSet("list"),
                              .dump = parser.isSet("dump"),
                              .screen = ValueOf(parser, "screen"),
                              .screenshot = ValueOf(parser, "screenshot"),
                              .dataFolder = ValueOf(parser, "data")};
    Check(options);
    return options;
}

const char* HelpText()
{
    return R"(Usage: qvhost [OPTIONS]
Shows the screens of qvTradeView on a simulated broker. No order reaches a real market.

  --list             Print the screens' class names, one a line.
  --screen CLASS     Open that screen.
  --screenshot FILE  With --screen: query its first account, save a picture of the window and exit.
  --dump             With --screen: query its first account, print its requests, grids, lists,
                     messages and page as JSON and exit.
  --data DIR         Reply files in DIR take the place of the sample ones.
  -h, --help         Print this text.

--list, --screenshot and --dump need no display and touch none of your files.
Exit status: 0 on success, 2 for an unknown class, option or folder, 1 for any other failure.
)";
}
