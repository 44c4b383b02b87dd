// Strings of the order-entry bar.
#pragma once

#include "platform/base/StringTable.h"

QV_STRING(IDS_BAR_ORDER, 8230, "下單");
QV_STRING(IDS_BAR_ACCOUNT, 8231, "帳號");
QV_STRING(IDS_BAR_SYMBOL, 8232, "商品");
QV_STRING(IDS_BAR_SYMBOL_CUE, 8233, "代號");
QV_STRING(IDS_BAR_PRICE, 8234, "價格");
QV_STRING(IDS_BAR_VOLUME, 8235, "數量");
QV_STRING(IDS_BAR_SEND, 8236, "送出");

// The kinds of trade on offer
QV_STRING(IDS_BAR_KIND_STOCK, 8237, "證券");
QV_STRING(IDS_BAR_KIND_EMERGING, 8238, "興櫃");
QV_STRING(IDS_BAR_KIND_FUTURES, 8239, "期貨");
QV_STRING(IDS_BAR_KIND_OPTIONS, 8240, "選擇權");
QV_STRING(IDS_BAR_KIND_HONG_KONG, 8260, "港股");

QV_STRING(IDS_BAR_PRICE_LIMIT, 8241, "限價");
// The symbol's name, then its last, bid and ask prices
QV_STRING(IDS_BAR_QUOTE, 8242, "%s　成交 %s　買價 %s　賣價 %s");
QV_STRING(IDS_BAR_NO_SYMBOL, 8243, "查無此商品");
// What a cash order would cost, or bring in, fee and tax included
QV_STRING(IDS_BAR_ESTIMATE_PAY, 8244, "預估應付 %s");
QV_STRING(IDS_BAR_ESTIMATE_RECEIVE, 8245, "預估應收 %s");
QV_STRING(IDS_BAR_ODD_LOT_TOO_LARGE, 8246, "零股委託數量須少於一張");
// What the server refused: the instruction (委託, 刪單, 改價 ...), then its code and reason
QV_STRING(IDS_ORDER_REFUSED, 8248, "%s失敗：%s");
// What the server took: the instruction (委託, 刪單, 改價 ...), then the order's number and its terms
QV_STRING(IDS_ORDER_TAKEN, 8249, "%s成功：%s");
QV_STRING(IDS_ORDER_NUMBER, 8250, "書號 %s");
// A batch's answer: the instruction, how many were in it, how many the server took and how many it refused
QV_STRING(IDS_SEND_COUNTS, 8251, "%s %d 筆：成功 %d 筆，失敗 %d 筆");
// One refused order of a batch: its place in the batch, its symbol, the server's code and reason
QV_STRING(IDS_SEND_REFUSED_LINE, 8252, "第 %d 筆 %s：%s");
// What became of the order that the bar sent, as the server now has it: its status, then its number and terms
QV_STRING(IDS_ORDER_NOW, 8253, "%s：%s");
