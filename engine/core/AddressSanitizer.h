#pragma once
// MARBELON_ADDRESS_SANITIZER is 1 when AddressSanitizer instruments this build. GCC announces
// it with __SANITIZE_ADDRESS__; clang 14 only through __has_feature, and code that replaces
// malloc behind its back crashes before main.
#if defined(__SANITIZE_ADDRESS__)
#define MARBELON_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MARBELON_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef MARBELON_ADDRESS_SANITIZER
#define MARBELON_ADDRESS_SANITIZER 0
#endif
