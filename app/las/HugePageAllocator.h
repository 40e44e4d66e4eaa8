#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace orqlog {

// Gives blocks of a few megabytes and more in huge pages where the system offers them: a large
// log's curves are hundreds of megabytes written once, front to back, and taking them in 4 KiB
// pages costs a page fault for every 512 values, about a tenth of reading the file. Smaller
// blocks come from the ordinary allocator; the size alone decides, so a block goes back where it
// came from.
template <class T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (!IsLarge(count)) return std::allocator<T>().allocate(count);
        const std::size_t bytes = RoundedBytes(count);
        void* const block = std::aligned_alloc(kHugePageBytes, bytes);
        if (!block) throw std::bad_alloc();
        // Only advice: where huge pages are off or used up, the block simply keeps small ones.
        ::madvise(block, bytes, MADV_HUGEPAGE);
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t count) noexcept
    {
        if (IsLarge(count)) {
            std::free(block);
        } else {
            std::allocator<T>().deallocate(block, count);
        }
    }

    template <class U>
    bool operator==(const HugePageAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

    static bool IsLarge(std::size_t count) { return count >= kHugePageBytes / sizeof(T); }
    static std::size_t RoundedBytes(std::size_t count)
    {
        return (count * sizeof(T) + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    }
};

}  // namespace orqlog
