/*
 * Keeps each entry in two chains at once: a doubly linked list in insertion order, and a singly
 * linked one for its bucket. Append and Unlink update both and raise the version, by which
 * iterators notice a change. The caller sets the hash before Append and checks for duplicates
 * itself.
 */
#include "base/LinkedTable.h"

#include "base/Error.h"

#include <algorithm>

namespace Base::Detail {

void LinkedTable::Append(TableLink& link)
{
    if (m_size == m_buckets.size()) {
        // Bucket counts run 4, 8, 16 and so on, because BucketIndex masks with the count less one
        // and needs a power of two. The insertion list survives the reset and refills the buckets.
        m_buckets.assign(std::max<size_t>(4, 2 * m_size), nullptr);
        for (TableLink* each = m_first; each; each = each->next)
            PutInBucket(*each);
    }
    PutInBucket(link);
    link.previous = m_last;
    (m_last ? m_last->next : m_first) = &link;
    m_last = &link;
    ++m_size;
    ++m_version;
}

void LinkedTable::PutInBucket(TableLink& link)
{
    TableLink*& head = m_buckets[BucketIndex(link.hash)];
    link.nextInBucket = head;
    head = &link;
}

void LinkedTable::Unlink(TableLink& link)
{
    // The entry must be in this table, as the search has no other end.
    TableLink** place = &m_buckets[BucketIndex(link.hash)];
    while (*place != &link)
        place = &(*place)->nextInBucket;
    *place = link.nextInBucket;
    (link.previous ? link.previous->next : m_first) = link.next;
    (link.next ? link.next->previous : m_last) = link.previous;
    --m_size;
    ++m_version;
}

void LinkedTable::Swap(LinkedTable& other) noexcept
{
    std::swap(m_buckets, other.m_buckets);
    std::swap(m_first, other.m_first);
    std::swap(m_last, other.m_last);
    std::swap(m_size, other.m_size);
    ++m_version;
    ++other.m_version;
}

void LinkedTable::FailOnChange()
{
    Fail("the collection was changed while it was walked");
}

void LinkedTable::FailOnMissingKey()
{
    Fail("the key is not in the map");
}

void LinkedTable::FailOnDuplicateKey()
{
    Fail("the key is already in the map");
}

} // namespace Base::Detail
