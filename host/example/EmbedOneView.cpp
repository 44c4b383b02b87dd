// The least that a host does to show one view, here on the simulated broker: build/release/bin/qvembed.
//
// The simulated broker describes its trade service to the deal manager and plugs in its quote feed; a host of a real
// broker does that itself. The host's frame answers the views' questions and its configuration their settings;
// qvhost's own, host/core/HostFrame.cpp and host/core/HostConfig.cpp, serve here. README.md quotes the lines between
// the two marks.
#include "framework/Library.h"
#include "framework/view/ViewBase.h"
#include "host/core/ConfigFolder.h"
#include "host/core/HostFrame.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/Application.h"
#include "simulator/SimulatedBroker.h"

#include <QApplication>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    // embedding: begin
    PrepareApplication();
    QApplication application(argc, argv);
    ApplyApplicationLook();
    qvTradeViewInit();
    // In place of DealMgr()->AddTradeService(service) and SetQuoteFeed(feed):
    CSimulatedBroker broker({.movingQuotes = true, .automaticFills = true});
    DealMgr()->LoadSetting();

    const HostSettings settings = LoadHostSettings(ConfigFolder());
    CHostFrame host(settings, broker);    // a CQvtViewInterface
    CHostConfig config(settings, broker); // an IActReportConfig
    auto* layout = new QVBoxLayout(host.GetWidget());

    std::unique_ptr<CFormView> object = CRuntimeClass::FromName("CViewVorlQueryOrder")->CreateObject();
    auto& view = dynamic_cast<CViewBase&>(*object);
    view.SetQvtViewFace(&host);
    view.SetActiveConfigFace(&config);
    view.SetViewData(0);
    view.Create(&host);
    layout->addWidget(view.GetWidget());
    view.ShowWindow(true);
    view.OnInitialUpdate();
    // embedding: end

    host.GetWidget()->show();
    const int status = QApplication::exec();

    // Whenever the connection changes, each view hears of it:
    //   view.EnableDeal(DealMgr()->GetActServiceTSID(), connected);
    CWnd::CloseAndDelete(std::move(object)); // safe even from inside the view's own handlers
    return status;
}
