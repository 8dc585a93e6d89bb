#pragma once
// The browser's save lives in a folder of the page's memory mounted over IndexedDB
// (Browser.js mounts /save and reads it in before the game starts). After every save
// point the folder is copied to IndexedDB, so the save survives reloads and restarts.

#include "SaveListener.h"

class IndexedDbSaves final : public SaveListener {
public:
    /// Starts the copy; one asked for while another runs follows it (Browser.js).
    void Saved() override;
};
