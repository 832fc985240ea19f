#include "xmlmemory.h"

#include <cstdlib>
#include <new>
#include <pugixml.hpp>

namespace rizuzu {

namespace {

thread_local std::uint64_t Failures = 0;

void* CountingAllocate(size_t size) {
  void* p = std::malloc(size);
  if (!p) ++Failures;
  return p;
}

void Deallocate(void* p) { std::free(p); }

// pugixml's own default is malloc and free as well, so memory allocated before this
// runs is released correctly afterwards.
void InstallOnce() {
  static const bool installed = [] {
    pugi::set_memory_management_functions(CountingAllocate, Deallocate);
    return true;
  }();
  (void)installed;
}

}  // namespace

TXmlMemoryCheck::TXmlMemoryCheck() {
  InstallOnce();
  FStart = Failures;
}

bool TXmlMemoryCheck::Failed() const { return Failures != FStart; }

void TXmlMemoryCheck::Check() const {
  if (Failed()) throw std::bad_alloc();
}

}  // namespace rizuzu
