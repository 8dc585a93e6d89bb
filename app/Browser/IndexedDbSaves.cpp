/*
 * Hands each save point to the page's script for copying.
 */
#include "IndexedDbSaves.h"

#include <emscripten.h>

namespace {

EM_JS(void, CopySaveToIndexedDb, (), { Module['sandforgeFlushSave'](); });

}  // namespace

void IndexedDbSaves::Saved() { CopySaveToIndexedDb(); }
