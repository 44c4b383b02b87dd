/*
 * Sorts row commands by whether they start the pipeline and by the server action they ask for.
 * Detail and Edit do start it, yet have no action.
 */
#include "framework/orders/OrderPipeline.h"

bool IsOrderCommand(RowCommand command)
{
    // An enumerator inserted between Cancel and Amend would count as an order command too.
    return (command >= RowCommand::Cancel && command <= RowCommand::Amend) || command == RowCommand::Detail ||
           command == RowCommand::CancelStanding || command == RowCommand::Edit;
}

std::optional<OrderAction> ActionOfCommand(RowCommand command)
{
    switch (command) {
    case RowCommand::Send:
        return OrderAction::New;
    case RowCommand::Cancel:
    case RowCommand::CancelApplication:
        return OrderAction::Cancel;
    case RowCommand::Change:
        return OrderAction::ChangePrice;
    case RowCommand::Reduce:
        return OrderAction::Reduce;
    case RowCommand::Amend:
        return OrderAction::Amend;
    case RowCommand::CancelStanding:
        return OrderAction::CancelStanding;
    default:
        return std::nullopt;
    }
}
