// The books and rows of warrants that the warrant screens' tests set and look up.
#pragma once

#include "tests/support/ScreenTest.h"

#include <vector>

// One level of a book: its price and its volume in lots.
struct BookLevel
{
    double price;
    int volume;
};

// Gives the feed the warrant's book, best level first, with its last price at the best bid (at the best ask when
// nobody bids), and lets the screen take it in.
void SetWarrantBook(ScreenTest& test, const CString& id, const std::vector<BookLevel>& bids,
                    const std::vector<BookLevel>& asks);

// The buy query, "eWBuyQuery", answers the first sample warrants, one for each issuer given, each row naming the
// warrant and its issuer and carrying the attributes given. Returns the warrants' ids, in the rows' order.
std::vector<CString> AnswerWarrants(ScreenTest& test, const std::vector<int>& issuers, const CString& attributes);

// The row of the grid whose 商品 cell names the warrant, or -1.
int WarrantRowOf(ScreenTest& test, const CString& id);
