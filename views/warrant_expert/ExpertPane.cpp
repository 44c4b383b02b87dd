/*
 * Holds the fixed differences between the two expert tabs as two constants, so that one view class
 * can serve both sides by reading its pane.
 */
#include "views/warrant_expert/ExpertPane.h"

#include "resources/warrant_expert/Forms.h"
#include "resources/warrant_expert/Strings.h"
#include "views/warrant_expert/ExpertColumns.h"
#include "views/warrant_expert/ExpertMessages.h"

// The span takes just the address and length of the column table, so it does not matter which
// source file's constants are initialised first.
const ExpertPane kExpertBuyPane{.side = ExpertSide::Buy,
                                .logSource = kExpertBuyPaneClass,
                                .columns = ExpertBuyColumns(),
                                .service = "eWBuyQuery",
                                .recomputeText = "重新計算",
                                .firstLevelButton = IDC_EXPERT_PRICE_ASK,
                                .hiddenPriceButton = IDC_EXPERT_PRICE_BID,
                                .limitText = IDS_PRICE_LIMIT_UP};

// The two price buttons change places against the buy pane, since selling takes its first-level
// price from the bids and buying from the asks.
const ExpertPane kExpertSellPane{.side = ExpertSide::Sell,
                                 .logSource = kExpertSellPaneClass,
                                 .columns = ExpertSellColumns(),
                                 .service = "eWSellQuery",
                                 .recomputeText = "重新查詢",
                                 .firstLevelButton = IDC_EXPERT_PRICE_BID,
                                 .hiddenPriceButton = IDC_EXPERT_PRICE_ASK,
                                 .limitText = IDS_PRICE_LIMIT_DOWN};
