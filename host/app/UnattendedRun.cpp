#include "host/app/UnattendedRun.h"

#include "host/app/HostWindow.h"
#include "host/app/ScreenDump.h"
#include "host/core/ConfigFolder.h"
#include "host/core/LiveScreen.h"
#include "host/core/PopupWatcher.h"
#include "resources/common/Forms.h"
#include "simulator/SimulatedBroker.h"

#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

// Long enough for the timers with which screens put work off, and too short for those that refresh them.
constexpr int kSettleMilliseconds = 1000;
// Some screens keep their query button off for a while after a query.
constexpr int kMaxButtonWaits = 30;

void Settle(const CSimulatedBroker& broker)
{
    bool idle = RunUntilIdle(broker);
    if (idle) {
        Clock::Advance(kSettleMilliseconds);
        idle = RunUntilIdle(broker);
    }
    if (!idle)
        throw std::runtime_error("the screen does not settle");
}

} // namespace

QJsonObject RunUnattended(const HostOptions& options)
{
    // A clock that stands still makes a run the same on a fast machine and on a slow one.
    Clock::Freeze(Clock::Now());
    CSimulatedBroker broker({.dataFolder = options.dataFolder});
    const CPopupWatcher popups;
    HostSettings settings = LoadHostSettings(ConfigFolder());
    CHostWindow window(settings, broker);
    window.Widget().show();

    const QWidget& view = *window.OpenScreen(options.screen).GetWidget();
    Settle(broker);
    SelectCustomerAccount(view);
    Settle(broker);

    const ScreenSettings& screen = settings.Screen(options.screen);
    if (auto* symbolBox = view.findChild<QLineEdit*>(QString::number(static_cast<int>(IDC_SYMBOL))))
        symbolBox->insert(QString::fromStdString(screen.sampleSymbol));
    if (QPushButton* query = FindQueryButton(view, screen.queryButton)) {
        for (int wait = 0; wait < kMaxButtonWaits && !query->isEnabled(); ++wait)
            Settle(broker);
        query->click();
        Settle(broker);
    }

    if (!options.screenshot.empty() && !SaveScreenshot(window.Widget(), options.screenshot))
        throw std::runtime_error("cannot write " + options.screenshot);
    return DumpScreen(view, broker, popups.messages);
}
