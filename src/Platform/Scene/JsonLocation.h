#pragma once
// Where a value sits in a JSON document, as a chain of keys and indices kept on the
// stack while a loader walks the document; the JSON pointer text ("/objects/12/name")
// is built only when a message needs it.
/// A location refers to its parent and to its key's characters: both must outlive it.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

class JsonLocation {
public:
    /// The document itself.
    JsonLocation() = default;
    JsonLocation(const JsonLocation& parent, std::string_view key) : parent_(&parent), key_(key), isKey_(true) {}
    JsonLocation(const JsonLocation& parent, std::size_t index) : parent_(&parent), index_(index) {}

    /// The JSON pointer of this location ("" for the document).
    std::string Pointer() const {
        if (parent_ == nullptr) return {};
        std::string pointer = parent_->Pointer();
        pointer.push_back('/');
        if (!isKey_) return pointer + std::to_string(index_);
        for (const char c : key_) {
            if (c == '~')
                pointer += "~0";
            else if (c == '/')
                pointer += "~1";
            else
                pointer.push_back(c);
        }
        return pointer;
    }

private:
    const JsonLocation* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isKey_ = false;
};

}  // namespace Platform
