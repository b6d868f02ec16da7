// SPDX-License-Identifier: LGPL-2.1-or-later
// A C allocator to preload (LD_PRELOAD) in front of the C library's: while
// armed, it counts the allocations (malloc, calloc and realloc) that the
// thread that armed it makes, and fails the one whose number is
// failing_malloc_fail_at, once, as it fails when memory runs out. The host
// finds the switches with dlsym. Unarmed it is the C library's allocator.
#include <pthread.h>

#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

__attribute__((visibility("default"))) int failing_malloc_armed = 0;
__attribute__((visibility("default"))) long failing_malloc_fail_at = 0;  // 0: fail none
__attribute__((visibility("default"))) long failing_malloc_count = 0;
__attribute__((visibility("default"))) pthread_t failing_malloc_thread;
}

namespace {

// True for the allocation to refuse.
bool refuse() {
  if (failing_malloc_armed == 0 || !pthread_equal(pthread_self(), failing_malloc_thread)) return false;
  return ++failing_malloc_count == failing_malloc_fail_at;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* malloc(std::size_t size) {
  return refuse() ? nullptr : __libc_malloc(size);
}

__attribute__((visibility("default"))) void* calloc(std::size_t count, std::size_t size) {
  return refuse() ? nullptr : __libc_calloc(count, size);
}

__attribute__((visibility("default"))) void* realloc(void* block, std::size_t size) {
  // A realloc to nothing frees, and cannot fail.
  if (block != nullptr && size == 0) return __libc_realloc(block, size);
  return refuse() ? nullptr : __libc_realloc(block, size);
}

}  // extern "C"
