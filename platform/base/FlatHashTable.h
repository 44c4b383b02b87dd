// Hash tables whose slots lie in one block. A quote is looked up by its symbol several times on its way to a screen,
// among thousands of symbols, and sent to windows found by their handles: where a table of nodes follows pointers
// through memory that the last quotes have pushed out of the cache, a look-up here reads one slot, mostly the first
// that it tries.
#pragma once

#include "platform/base/Types.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// Values that hold their own keys, such as pointers to listings that know their ids: `KeyOf()(value)` gives the key.
// A slot is a value and its key's hash, and a look-up reads the key from the value that it finds, which its caller
// reads next anyway; so the slots of thousands of symbols stay few enough to be kept in the cache.
template <class Key, class Value, class KeyOf, class Hash = std::hash<Key>>
class CFlatHashTable
{
public:
    // Null when no value has the key. Adding or taking away a value may move every value.
    Value* Find(const Key& key)
    {
        if (m_count == 0)
            return nullptr;
        Slot& slot = m_slots[SlotOf(key, HashOf(key))];
        return slot.hash == kEmpty ? nullptr : &slot.value;
    }
    const Value* Find(const Key& key) const { return const_cast<CFlatHashTable&>(*this).Find(key); }

    // The value of the key; one made by `make()`, which must have the key, when there is none.
    template <class Make>
    Value& FindOrAdd(const Key& key, Make make)
    {
        const size_t hash = HashOf(key);
        if ((m_count + 1) * kMostFilledPart > m_slots.size())
            Grow();
        Slot& slot = m_slots[SlotOf(key, hash)];
        if (slot.hash == kEmpty) {
            slot.value = make();
            slot.hash = hash;
            ++m_count;
        }
        return slot.value;
    }

    void Erase(const Key& key)
    {
        if (m_count == 0)
            return;
        size_t hole = SlotOf(key, HashOf(key));
        if (m_slots[hole].hash == kEmpty)
            return;
        // The values after it that would not be found past an empty slot move back into it.
        const size_t mask = m_slots.size() - 1;
        for (size_t next = (hole + 1) & mask; m_slots[next].hash != kEmpty; next = (next + 1) & mask) {
            const size_t home = m_slots[next].hash & mask;
            const bool foundBeforeHole = hole <= next ? hole < home && home <= next : hole < home || home <= next;
            if (!foundBeforeHole) {
                m_slots[hole] = std::move(m_slots[next]);
                hole = next;
            }
        }
        m_slots[hole] = Slot();
        --m_count;
    }

    // Takes away the values for which `remove(value)` holds.
    template <class Remove>
    void EraseIf(Remove remove)
    {
        std::vector<Slot> kept(m_slots.size());
        m_slots.swap(kept);
        m_count = 0;
        for (Slot& slot : kept) {
            if (slot.hash != kEmpty && !remove(std::as_const(slot.value)))
                Place(std::move(slot));
        }
    }

    void clear()
    {
        m_slots.clear();
        m_count = 0;
    }
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    struct Slot
    {
        size_t hash = kEmpty;
        Value value = {};
    };

    // A slot is empty while its hash is this; a key whose hash it is takes the next.
    static constexpr size_t kEmpty = 0;
    // The table is at most half full, so that a look-up mostly reads its first slot.
    static constexpr size_t kMostFilledPart = 2;
    static constexpr size_t kFirstSize = 16;

    static size_t HashOf(const Key& key)
    {
        const size_t hash = Hash()(key);
        return hash == kEmpty ? kEmpty + 1 : hash;
    }

    // The key's slot, or the empty one where it would go. The table has slots, and is never full.
    size_t SlotOf(const Key& key, size_t hash) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t index = hash & mask;; index = (index + 1) & mask) {
            const Slot& slot = m_slots[index];
            if (slot.hash == kEmpty || (slot.hash == hash && Key(KeyOf()(slot.value)) == key))
                return index;
        }
    }

    void Place(Slot&& entry)
    {
        const size_t mask = m_slots.size() - 1;
        size_t index = entry.hash & mask;
        while (m_slots[index].hash != kEmpty)
            index = (index + 1) & mask;
        m_slots[index] = std::move(entry);
        ++m_count;
    }

    void Grow()
    {
        std::vector<Slot> old(std::max(kFirstSize, m_slots.size() * 2));
        m_slots.swap(old);
        m_count = 0;
        for (Slot& slot : old) {
            if (slot.hash != kEmpty)
                Place(std::move(slot));
        }
    }

    std::vector<Slot> m_slots = {}; // a power of two of them, or none
    size_t m_count = 0;
};

// The hash of a short text such as a symbol id, eight bytes at a step: a quote hashes its symbol once in each table on
// its way, and the library's hash, made for texts of any length, cost more than the rest of a look-up. Every bit of
// the text moves the low bits that choose a slot.
struct ShortTextHash
{
    std::size_t operator()(std::string_view text) const noexcept
    {
        constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15;
        constexpr std::uint64_t kMix = 0xFF51AFD7ED558CCD;
        constexpr std::uint64_t kFinal = 0xC4CEB9FE1A85EC53;
        constexpr std::size_t kWord = sizeof(std::uint64_t);
        constexpr int kHalfShift = 32;
        constexpr int kFoldShift = 29;
        constexpr int kByteBits = 8;
        std::uint64_t hash = kSeed ^ text.size();
        const char* at = text.data();
        std::size_t left = text.size();
        for (; left >= kWord; at += kWord, left -= kWord) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, kWord);
            hash = (hash ^ word) * kMix;
            hash ^= hash >> kHalfShift;
        }
        if (left > 0) {
            std::uint64_t word = 0;
            for (std::size_t byte = 0; byte < left; ++byte)
                word |= std::uint64_t{static_cast<unsigned char>(at[byte])} << (kByteBits * byte);
            hash = (hash ^ word) * kMix;
        }
        hash ^= hash >> kFoldShift;
        hash *= kFinal;
        hash ^= hash >> kHalfShift;
        return static_cast<std::size_t>(hash);
    }
};

// Found by a text, such as a symbol id, without making a string of it.
template <class Value, class KeyOf>
using CFlatTextTable = CFlatHashTable<std::string_view, Value, KeyOf, ShortTextHash>;

// A hash map from texts to values, each value in its slot with its key.
template <class Value>
class CFlatTextMap
{
public:
    Value* Find(std::string_view key)
    {
        Entry* entry = m_entries.Find(key);
        return entry ? &entry->value : nullptr;
    }
    const Value* Find(std::string_view key) const { return const_cast<CFlatTextMap&>(*this).Find(key); }

    // Adds the key, with a value made by default, when it has none.
    Value& operator[](std::string_view key)
    {
        return m_entries.FindOrAdd(key, [key] { return Entry{CString(key), Value()}; }).value;
    }

    // Takes away the entries for which `remove(key, value)` holds.
    template <class Remove>
    void EraseIf(Remove remove)
    {
        m_entries.EraseIf([&](const Entry& entry) { return remove(entry.key, entry.value); });
    }

    void clear() { m_entries.clear(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    struct Entry
    {
        CString key;
        Value value;
    };
    struct KeyOfEntry
    {
        const CString& operator()(const Entry& entry) const { return entry.key; }
    };

    CFlatTextTable<Entry, KeyOfEntry> m_entries;
};
