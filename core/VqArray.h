#pragma once
// VqArray: the maker's growable array of plain elements, copied bytewise. Used for callback lists,
// command stacks and child lists; every element is a pointer or a small integer.

#include "maker/base/VQMemoryManager.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <type_traits>

template <class T> class VqArray
{
    static_assert(std::is_trivially_copyable_v<T>, "VqArray copies its elements bytewise");

public:
    explicit VqArray(int initPhysicalLength = 0, int growLength = 8) : m_growLength(growLength)
    {
        if (initPhysicalLength > 0) {
            m_data = Allocate(initPhysicalLength);
            if (m_data)
                m_physicalLength = initPhysicalLength;
        }
    }

    VqArray(const VqArray& other)
        : m_physicalLength(other.m_physicalLength), m_logicalLength(other.m_logicalLength),
          m_growLength(other.m_growLength)
    {
        if (m_physicalLength > 0) {
            m_data = Allocate(m_physicalLength);
            if (!m_data) {
                m_physicalLength = 0;
                m_logicalLength = 0;
                return;
            }
            CopyElements(m_data, other.m_data, m_logicalLength);
        }
    }

    VqArray& operator=(const VqArray& other)
    {
        if (this == &other)
            return *this;
        if (m_physicalLength < other.m_logicalLength) {
            delete[] m_data;
            m_data = Allocate(other.m_logicalLength);
            if (!m_data) {
                m_physicalLength = 0;
                m_logicalLength = 0;
                return *this;
            }
            m_physicalLength = other.m_logicalLength;
        }
        CopyElements(m_data, other.m_data, other.m_logicalLength);
        m_logicalLength = other.m_logicalLength;
        return *this;
    }

    ~VqArray() { delete[] m_data; }

    int length() const { return m_logicalLength; }
    int physicalLength() const { return m_physicalLength; }
    int growLength() const { return m_growLength; }
    bool isEmpty() const { return m_logicalLength == 0; }
    const T* asArrayPtr() const { return m_data; }

    T& at(int index)
    {
        assert(index >= 0 && index < m_logicalLength);
        return m_data[index];
    }
    const T& at(int index) const
    {
        assert(index >= 0 && index < m_logicalLength);
        return m_data[index];
    }
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }

    // Appends the value and gives its index, or -1 when the array could not grow.
    int append(const T& value) { return insertAt(m_logicalLength, value) ? m_logicalLength - 1 : -1; }

    VqArray& append(const VqArray& other)
    {
        if (other.m_logicalLength == 0)
            return *this;
        const int total = m_logicalLength + other.m_logicalLength;
        if (total > m_physicalLength && !Reallocate(total))
            return *this;
        // Copy through a pointer to the source's first element so that appending an array to itself
        // reads the elements it had before the copy.
        std::memmove(m_data + m_logicalLength, other.m_data, sizeof(T) * other.m_logicalLength);
        m_logicalLength = total;
        return *this;
    }

    // An index outside 0..length() is refused rather than moving memory outside the buffer.
    bool insertAt(int index, const T& value)
    {
        if (index < 0 || index > m_logicalLength)
            return false;
        if (m_logicalLength >= m_physicalLength &&
            !Reallocate(m_logicalLength + std::max(m_growLength, GrowthTerm(m_logicalLength))))
            return false;
        std::memmove(m_data + index + 1, m_data + index, sizeof(T) * (m_logicalLength - index));
        std::memcpy(m_data + index, &value, sizeof(T));
        ++m_logicalLength;
        return true;
    }

    bool removeAt(int index)
    {
        if (index < 0 || index >= m_logicalLength)
            return false;
        std::memmove(m_data + index, m_data + index + 1, sizeof(T) * (m_logicalLength - index - 1));
        --m_logicalLength;
        return true;
    }

    int find(const T& value, int start = 0) const
    {
        for (int i = std::max(start, 0); i < m_logicalLength; ++i) {
            if (m_data[i] == value)
                return i;
        }
        return -1;
    }

    bool remove(const T& value, int start = 0)
    {
        const int index = find(value, start);
        return index >= 0 && removeAt(index);
    }

    bool swap(int i, int j)
    {
        if (i < 0 || j < 0 || i >= m_logicalLength || j >= m_logicalLength)
            return false;
        std::swap(m_data[i], m_data[j]);
        return true;
    }

    VqArray& setLogicalLength(int n)
    {
        if (n > m_physicalLength) {
            const int grown = m_physicalLength + std::max(m_growLength, GrowthTerm(m_physicalLength));
            if (!Reallocate(std::max(grown, n)))
                return *this;
        }
        const int newLength = std::max(n, 0);
        if (newLength > m_logicalLength)
            std::memset(static_cast<void*>(m_data + m_logicalLength), 0,
                        sizeof(T) * (newLength - m_logicalLength));
        m_logicalLength = newLength;
        return *this;
    }

    VqArray& setPhysicalLength(int n)
    {
        if (n == m_physicalLength || n < 0)
            return *this;
        if (n == 0) {
            delete[] m_data;
            m_data = nullptr;
            m_physicalLength = 0;
            m_logicalLength = 0;
            return *this;
        }
        Reallocate(n);
        return *this;
    }

    // For arrays of pointers that own what they point to: every element was registered with the
    // memory tracker when it was made.
    void FreeAll()
    {
        static_assert(std::is_pointer_v<T>, "FreeAll frees the objects that the elements point to");
        for (int i = 0; i < m_logicalLength; ++i) {
            CVQMemoryManager::RemoveMemoryInfo(m_data[i]);
            delete m_data[i];
        }
        setLogicalLength(0);
    }

private:
    static T* Allocate(int count) { return new (std::nothrow) T[static_cast<size_t>(count)]; }

    static void CopyElements(T* to, const T* from, int count)
    {
        if (count > 0)
            std::memcpy(static_cast<void*>(to), from, sizeof(T) * count);
    }

    // Doubles while the array is below 64 KB, then grows by 64 KB at a time.
    static int GrowthTerm(int length)
    {
        if (static_cast<long long>(length) * sizeof(T) < 0x10000)
            return length;
        return static_cast<int>(0x10000 / sizeof(T));
    }

    // A failed allocation keeps the old buffer and both lengths, so no element is lost.
    bool Reallocate(int newPhysicalLength)
    {
        T* data = Allocate(newPhysicalLength);
        if (!data)
            return false;
        const int kept = std::min(newPhysicalLength, m_logicalLength);
        CopyElements(data, m_data, kept);
        delete[] m_data;
        m_data = data;
        m_physicalLength = newPhysicalLength;
        m_logicalLength = kept;
        return true;
    }

    T* m_data = nullptr;
    int m_physicalLength = 0;
    int m_logicalLength = 0;
    int m_growLength = 8;
};
