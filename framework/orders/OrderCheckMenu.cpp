/*
 * Gives a menu four commands, each of which passes checkWhere its own test of an order.
 */
#include "framework/orders/OrderCheckMenu.h"

#include "resources/common/Strings.h"

void AddOrderCheckCommands(CMenuDropButton& menu, const OrderCheck& checkWhere)
{
    for (const auto& [command, side] :
         {std::pair{IDS_MENU_CHECK_BUYS, Side::Buy}, {IDS_MENU_CHECK_SELLS, Side::Sell}}) {
        // Captured by value, since the handler may run after this call has returned and its locals
        // are gone.
        menu.AddCommand(command, [checkWhere, wanted = side] {
            checkWhere([wanted](const COrder& order) { return order.side == wanted; });
        });
    }
    menu.AddCommand(IDS_MENU_CHECK_ALL, [checkWhere] { checkWhere([](const COrder&) { return true; }); });
    menu.AddCommand(IDS_MENU_UNCHECK_ALL, [checkWhere] { checkWhere([](const COrder&) { return false; }); });
}
