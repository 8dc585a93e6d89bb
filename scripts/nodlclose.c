/* Preloaded into the sanitized runs only: libraries stay loaded at dlclose, so that a leak
   reported at exit inside the GL driver names its module (and scripts/lsan.supp can match
   it) instead of an unloaded address. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
