/*
 * Gives std::vector an int-indexed interface, with named types for common elements. Element access
 * by GetAt, ElementAt, SetAt and the index operators is checked and throws std::out_of_range, also
 * for a negative index. InsertAt and RemoveAt work on iterators, so their callers must pass
 * positions inside the array.
 */
#pragma once
// The class library's containers that the code uses: CStringArray, CUIntArray, CDWordArray,
// CArray, CPtrArray, CMap-like maps are plain std types where no Part names them.

#include "base/String.h"

#include <vector>

template <typename T> class CArray
{
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    // Gives -1 for an empty array, so a loop up to and including it does not run.
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    // A negative size counts as 0. New elements are value-initialised: zero for numbers, null for
    // pointers.
    void SetSize(int size) { m_items.resize(static_cast<size_t>(size > 0 ? size : 0)); }
    void RemoveAll() { m_items.clear(); }
    const T& GetAt(int index) const { return m_items.at(static_cast<size_t>(index)); }
    T& ElementAt(int index) { return m_items.at(static_cast<size_t>(index)); }
    void SetAt(int index, const T& value) { m_items.at(static_cast<size_t>(index)) = value; }
    const T& operator[](int index) const { return GetAt(index); }
    T& operator[](int index) { return ElementAt(index); }
    int Add(const T& value)
    {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    // Returns the index of the first appended element: adding 2 items to 3 gives 3.
    int Append(const CArray& other)
    {
        const int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CArray& other) { m_items = other.m_items; }
    void InsertAt(int index, const T& value, int count = 1)
    {
        m_items.insert(m_items.begin() + index, static_cast<size_t>(count), value);
    }
    void RemoveAt(int index, int count = 1)
    {
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    void SetAtGrow(int index, const T& value)
    {
        // Writing index 5 of a 2-element array grows it to 6 and leaves 2 to 4 at their default
        // value.
        if (index >= GetSize())
            SetSize(index + 1);
        m_items[static_cast<size_t>(index)] = value;
    }
    // The pointer is valid only until the array next reallocates.
    T* GetData() { return m_items.data(); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};

class CStringArray : public CArray<CString>
{
};
class CUIntArray : public CArray<UINT>
{
};
class CDWordArray : public CArray<DWORD>
{
};
// Holds bare pointers: removing entries does not free what they point to.
class CPtrArray : public CArray<void*>
{
};
