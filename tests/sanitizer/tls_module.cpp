// A module loaded with dlopen whose one thread-local variable is a pointer: its block of
// thread-local storage is made by the C library's __tls_get_addr, with malloc, on first use.
thread_local void* held = nullptr;

extern "C" __attribute__((visibility("default"))) void** tls_slot() { return &held; }
