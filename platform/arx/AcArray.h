/*
 * Wraps std::vector behind an interface indexed by int, so sizes are cast on the way in and out.
 * Lookup by value goes through find, and removal through removeAt. An out-of-range index is caught
 * by assert alone, so builds with NDEBUG do no range check.
 */
#pragma once
// AcArray: the host API's growable array. Indexes are ints; the grow length is kept for the callers
// that read it but storage follows std::vector.

#include <algorithm>
#include <cassert>
#include <vector>

template <class T> class AcArray
{
public:
    explicit AcArray(int physicalLength = 0, int growLength = 8)
        : m_growLength(growLength > 0 ? growLength : 8)
    {
        // Reserves space without adding items: AcArray(16) has length 0.
        m_items.reserve(static_cast<size_t>(physicalLength > 0 ? physicalLength : 0));
    }

    int length() const { return static_cast<int>(m_items.size()); }
    int logicalLength() const { return length(); }
    int physicalLength() const { return static_cast<int>(m_items.capacity()); }
    int growLength() const { return m_growLength; }
    bool isEmpty() const { return m_items.empty(); }

    T& operator[](int index)
    {
        assert(index >= 0 && index < length());
        return m_items[static_cast<size_t>(index)];
    }
    const T& operator[](int index) const
    {
        assert(index >= 0 && index < length());
        return m_items[static_cast<size_t>(index)];
    }
    T& at(int index) { return (*this)[index]; }
    const T& at(int index) const { return (*this)[index]; }
    T& first() { return at(0); }
    // On an empty array this asks for index -1, so test isEmpty first.
    T& last() { return at(length() - 1); }

    int append(const T& value)
    {
        m_items.push_back(value);
        return length() - 1;
    }
    AcArray& insertAt(int index, const T& value)
    {
        // An index equal to length() is allowed and appends.
        assert(index >= 0 && index <= length());
        m_items.insert(m_items.begin() + index, value);
        return *this;
    }
    AcArray& removeAt(int index)
    {
        assert(index >= 0 && index < length());
        m_items.erase(m_items.begin() + index);
        return *this;
    }
    bool remove(const T& value)
    {
        // Removes the first match; later duplicates stay.
        const int index = find(value);
        if (index < 0)
            return false;
        removeAt(index);
        return true;
    }
    AcArray& removeLast() { return removeAt(length() - 1); }
    AcArray& removeAll()
    {
        m_items.clear();
        return *this;
    }
    // Growing adds value-initialised items, shrinking drops items from the end, and a negative
    // count empties the array.
    AcArray& setLogicalLength(int count)
    {
        m_items.resize(static_cast<size_t>(count > 0 ? count : 0));
        return *this;
    }
    bool contains(const T& value) const { return find(value) >= 0; }
    int find(const T& value) const
    {
        const auto it = std::find(m_items.begin(), m_items.end(), value);
        return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
    }

    // The pointer holds until the storage is reallocated, for instance by an append beyond
    // physicalLength.
    T* asArrayPtr() { return m_items.data(); }
    const T* asArrayPtr() const { return m_items.data(); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
    int m_growLength;
};
