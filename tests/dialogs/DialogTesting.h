// Runs a dialog as its opener would, with the test acting inside it.
#pragma once

#include "platform/base/Text.h"
#include "platform/trade/Order.h"
#include "resources/dialogs/Forms.h"
#include "tests/support/ScreenTest.h"

#include <dlfcn.h>

class DialogTest : public ScreenTest
{
protected:
    static constexpr int kMinute = 60'000;

    // The action starts once the first answer has come.
    void Inside(std::function<void()> action)
    {
        OnDialog([this, action] {
            Settle();
            action();
        });
    }

    DialogResult Run(CDialog& dialog, std::function<void()> action)
    {
        Inside(std::move(action));
        return dialog.DoModal();
    }

    // The sample day's first order of that symbol, as an order screen holds it.
    COrder SampleOrder(const CString& symbol)
    {
        const auto& orders = Broker().Book().GetOrders();
        return OrderOf(*std::ranges::find(orders, symbol, &BookOrder::symbol));
    }

    static COrder OrderOf(const BookOrder& booked)
    {
        COrder order{.accountText = Customer::FindAccount(booked.accountId)->displayText, .priceDecimals = 2};
        if (booked.marketKind == MarketKind::FutOpt)
            order.ImportQueryFutOptData(booked.FutOptRecord());
        else
            order.ImportQueryResData(booked.StockRecord());
        return order;
    }

    template <class Info>
    Info LastInfo()
    {
        const Info* info = LastRequest().GetInfo<Info>();
        return info ? *info : throw std::logic_error("the last request is " + LastService());
    }

    // By its plain name, as a host finds it.
    template <class Function>
    static Function* Exported(const char* name)
    {
        void* library = dlopen("libqvTradeView.so", RTLD_NOW | RTLD_NOLOAD);
        void* address = library ? dlsym(library, name) : nullptr;
        return address ? reinterpret_cast<Function*>(address) : throw std::logic_error(CString(name) + " is missing");
    }
};
