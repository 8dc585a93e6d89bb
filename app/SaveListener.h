#pragma once
// Hears of each save point once it has gone into the save file. On the desktop the file
// is lasting storage already; the browser's lives in memory and is copied to IndexedDB.

class SaveListener {
public:
    virtual ~SaveListener() = default;
    virtual void Saved() = 0;
};
