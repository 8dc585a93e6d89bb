/*
 * Reads JSON text into a document under limits on size and nesting, and refuses duplicate keys.
 * Read checks and loads a file, then hands its text to Parse, which runs nlohmann's SAX parser
 * over a StrictDocumentBuilder. The builder inserts each value into the innermost open container
 * and keeps a stack of those containers. On an error, Fail turns the stack into a path, and Parse
 * throws it with the message as a LoadError.
 */
#include "Platform/Scene/JsonFile.h"

#include <fstream>
#include <string>
#include <vector>

#include "Platform/Scene/JsonLocation.h"
#include "Platform/Scene/LoadError.h"

namespace Platform {
namespace {

using nlohmann::json;

// Builds the document like nlohmann's own DOM parser, refusing what a level file must
// not contain and keeping the path to the value being read for messages.
class StrictDocumentBuilder {
public:
    explicit StrictDocumentBuilder(json& root) : root_(root) {}

    // In all these callbacks true lets the parser go on and false stops it; Insert does not return
    // null, so a plain value is always accepted.
    bool null() { return Insert(nullptr) != nullptr; }
    bool boolean(bool value) { return Insert(value) != nullptr; }
    bool number_integer(json::number_integer_t value) { return Insert(value) != nullptr; }
    bool number_unsigned(json::number_unsigned_t value) { return Insert(value) != nullptr; }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return Insert(value) != nullptr; }
    bool string(json::string_t& value) { return Insert(std::move(value)) != nullptr; }
    // Required by the SAX interface, although JSON text has no binary values.
    bool binary(json::binary_t& /*value*/) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t /*size*/) { return Open(json::object()); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) { return Open(json::array()); }
    bool end_array() { return Close(); }

    bool key(json::string_t& key) {
        Frame& top = stack_.back();
        top.key = key;
        top.hasKey = true;
        // Checked here because the emplace in Insert would silently keep the first value and drop
        // the second.
        if (top.value->contains(key)) return Fail("duplicate key " + LoadError::Quote(key));
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const json::exception& error) {
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." without the tag.
        std::string message = error.what();
        if (const std::size_t tag = message.find("] "); tag != std::string::npos) message.erase(0, tag + 2);
        // It quotes the token it read last, which may be a whole unterminated string.
        return Fail(LoadError::Cut(message, 2 * LoadError::kPointerLimit));
    }

    const std::string& Pointer() const { return pointer_; }
    const std::string& Message() const { return message_; }

private:
    struct Frame {
        // Stays valid while the frame is open: the parent container gets no further element until
        // this one is closed.
        json* value;
        std::size_t count = 0;  // elements so far (arrays)
        std::string key;        // the key being read (objects)
        bool hasKey = false;
    };

    template <class V>
    json* Insert(V&& value) {
        // An empty stack means this is the document's top-level value.
        if (stack_.empty()) {
            root_ = json(std::forward<V>(value));
            return &root_;
        }
        Frame& top = stack_.back();
        if (top.value->is_array()) {
            ++top.count;
            top.value->get_ref<json::array_t&>().emplace_back(std::forward<V>(value));
            return &top.value->back();
        }
        // The key now has its value, so an error before the next key points to the object. The key
        // text is kept, because Fail needs it if the value is itself a container.
        top.hasKey = false;
        auto& object = top.value->get_ref<json::object_t&>();
        return &object.emplace(top.key, json(std::forward<V>(value))).first->second;
    }

    bool Open(json&& container) {
        // Tested before inserting: kMaxDepth containers may be open at once, and the next one is
        // refused.
        if (stack_.size() >= JsonFile::kMaxDepth) {
            return Fail("nested deeper than " + std::to_string(JsonFile::kMaxDepth) + " levels");
        }
        json* value = Insert(std::move(container));
        stack_.push_back(Frame{value, 0, {}, false});
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    bool Fail(std::string message) {
        message_ = std::move(message);
        std::vector<JsonLocation> steps;
        // One root and at most one step for each frame, so the vector never reallocates while its
        // own last element is passed as the parent of the next.
        steps.reserve(stack_.size() + 1);
        steps.emplace_back();
        for (std::size_t i = 0; i < stack_.size(); ++i) {
            const Frame& frame = stack_[i];
            const bool inner = i + 1 < stack_.size();
            // The step into the next frame, or into the value being read in the last one.
            if (frame.value->is_array()) {
                // The count already includes the open element, hence the minus one. For {"a": [1,
                // {"b": 1, "b": 2}]} the array's count is 2, and the steps are a, 1, b. If the
                // array is the innermost container, the path ends at the array itself.
                if (inner) steps.emplace_back(steps.back(), frame.count - 1);
            } else if (frame.hasKey || inner) {
                steps.emplace_back(steps.back(), std::string_view(frame.key));
            }
        }
        pointer_ = steps.back().Pointer();
        return false;
    }

    json& root_;
    std::vector<Frame> stack_;
    std::string pointer_;
    std::string message_;
};

}  // namespace

nlohmann::json JsonFile::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) {
        throw LoadError(JsonLocation(), "larger than " + std::to_string(kMaxBytes >> 20) + " MiB");
    }
    json document;
    StrictDocumentBuilder builder(document);
    bool parsed = false;
    try {
        parsed = json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // For exceptions that leave the parser instead of arriving through parse_error. The path
        // is set only by Fail, so here it is normally empty.
        throw LoadError(builder.Pointer(), std::string("unreadable JSON: ") + e.what());
    }
    // A false result means that a callback refused the input, so Fail has already set both the
    // path and the message.
    if (!parsed) throw LoadError(builder.Pointer(), builder.Message());
    return document;
}

nlohmann::json JsonFile::Read(const std::filesystem::path& file) {
    std::error_code error;
    // A directory or other special file is reported this way too. The error_code overload keeps
    // filesystem exceptions from escaping in place of a LoadError.
    if (!std::filesystem::is_regular_file(file, error)) throw LoadError(JsonLocation(), "no such file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw LoadError(JsonLocation(), "cannot read the file: " + error.message());
    // Parse checks the size as well, but testing here avoids allocating and reading a huge file
    // first.
    if (size > kMaxBytes) {
        throw LoadError(JsonLocation(), "larger than " + std::to_string(kMaxBytes >> 20) + " MiB");
    }
    // Binary mode, so that line-ending translation cannot make the text shorter than the size on
    // disk, which the read below expects in full.
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A file that shrank after its size was taken gives a short read and ends up here as well.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
        throw LoadError(JsonLocation(), "cannot read the file");
    }
    return Parse(text);
}

}  // namespace Platform
