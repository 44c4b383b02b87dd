// What the customer has done so far today.
#pragma once

class COrderBook;

// Needs the sample market to be plugged in as the quote feed.
void EnterSampleDay(COrderBook& book);
