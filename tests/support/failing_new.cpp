// SPDX-License-Identifier: LGPL-2.1-or-later
// A C++ allocator to preload (LD_PRELOAD) in front of the C++ runtime's:
// every operator new fails while failing_new_armed is non-zero, as it does
// when memory runs out, and counts the allocations it refused in
// failing_new_refused. The host finds both with dlsym. Unarmed it is malloc
// and free.
#include <cstdlib>
#include <new>

extern "C" {
__attribute__((visibility("default"))) int failing_new_armed = 0;
__attribute__((visibility("default"))) int failing_new_refused = 0;
}

namespace {

void* allocate(std::size_t size) noexcept {
  if (failing_new_armed != 0) {
    ++failing_new_refused;
    return nullptr;
  }
  return std::malloc(size != 0 ? size : 1);
}

void* allocate_or_throw(std::size_t size) {
  void* block = allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

void* operator new(std::size_t size) { return allocate_or_throw(size); }
void* operator new[](std::size_t size) { return allocate_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
