// Rows that a reply brings more than once, known by a key of their own: a fill's number, a transaction's sequence, an
// order's number with its sequence. Such a row is one row, listed and counted once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace once_per_key {

// A key of several parts is hashed by its first, the row's own number, which tells rows apart nearly always: the rest
// is only compared, so that a long reply's keys cost one hash each.
struct KeyHash
{
    template <class Key>
    std::size_t operator()(const Key& key) const
    {
        if constexpr (requires { std::tuple_size<Key>::value; })
            return std::hash<std::decay_t<std::tuple_element_t<0, Key>>>()(std::get<0>(key));
        else
            return std::hash<Key>()(key);
    }
};

} // namespace once_per_key

// Keeps one row of each key, in the place where the key came first, holding the record that came last: a later word
// of the server on the same fill or transaction stands for it. `keyOf(row)` gives a std::optional key; a row without
// one (nullopt) is always kept, as nothing says it is the same as another. The key may view into the row.
template <class Row, class KeyOf>
void KeepOncePerKey(std::vector<Row>& rows, KeyOf keyOf)
{
    using Key = typename std::invoke_result_t<KeyOf, const Row&>::value_type;
    // Open addressing in one small block, with the places of the rows in its slots and their keys read again from the
    // rows: a long reply's rows are keyed without a node or a copied key each.
    constexpr std::uint32_t kEmpty = UINT32_MAX;
    std::size_t slotCount = 1;
    while (slotCount * 2 < rows.size() * 3)
        slotCount *= 2;
    const std::size_t mask = slotCount - 1;
    std::vector<std::uint32_t> table(slotCount, kEmpty);    // the first place of a key
    std::vector<std::pair<std::size_t, std::size_t>> again; // a later place, and the first place of its key
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const std::optional<Key> key = keyOf(std::as_const(rows[place]));
        if (!key)
            continue;
        for (std::size_t slot = once_per_key::KeyHash()(*key) & mask;; slot = (slot + 1) & mask) {
            if (table[slot] == kEmpty) {
                table[slot] = static_cast<std::uint32_t>(place);
                break;
            }
            if (keyOf(std::as_const(rows[table[slot]])) == key) {
                again.emplace_back(place, table[slot]);
                break;
            }
        }
    }
    if (again.empty())
        return;
    std::vector<bool> dropped(rows.size());
    for (const auto& [later, earlier] : again) {
        rows[earlier] = std::move(rows[later]);
        dropped[later] = true;
    }
    std::size_t kept = 0;
    for (std::size_t place = 0; place < rows.size(); ++place) {
        if (!dropped[place]) {
            if (kept != place)
                rows[kept] = std::move(rows[place]);
            ++kept;
        }
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kept), rows.end());
}

// The key of a row that a number of its own names, within what the other parts say (its day, its order): nothing
// when the row has no such number.
template <class... Parts>
std::optional<std::tuple<std::string_view, Parts...>> NumberedKey(std::string_view number, Parts... parts)
{
    if (number.empty())
        return std::nullopt;
    return std::tuple<std::string_view, Parts...>(number, parts...);
}

// The same for rows of texts, such as a reply's rows: one is known by the text at `numbered` (a sequence), within the
// texts at `within` (its day).
template <class Row, class... Places>
void KeepOncePerField(std::vector<Row>& rows, int numbered, Places... within)
{
    KeepOncePerKey(rows, [numbered, within...](const Row& row) {
        return NumberedKey(std::string_view(row[numbered]), std::string_view(row[within])...);
    });
}
