// Memory for the map's squares. A block of a megabyte or more is taken straight from the system
// and marked for huge pages: a 4096 x 4096 map is 670 MB, and faulting that in as 170 000 small
// pages costs seconds on a virtual machine, where 330 huge pages cost a fraction of it. Smaller
// blocks (small maps, tests) come from the ordinary allocator.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>

namespace skyring {

template <typename T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) {}

    T* allocate(size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes < LargeBlock) return std::allocator<T>().allocate(count);
        void* block = ::mmap(nullptr, Rounded(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        // Only advice: without huge pages the block works the same.
        ::madvise(block, Rounded(bytes), MADV_HUGEPAGE);
        return static_cast<T*>(block);
    }

    void deallocate(T* block, size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes < LargeBlock)
            std::allocator<T>().deallocate(block, count);
        else
            ::munmap(block, Rounded(bytes));
    }

    template <typename U>
    bool operator==(const HugePageAllocator<U>&) const {
        return true;
    }

private:
    static constexpr size_t LargeBlock = size_t(1) << 20;
    static constexpr size_t HugePage = size_t(2) << 20;
    static size_t Rounded(size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }
};

}  // namespace skyring
