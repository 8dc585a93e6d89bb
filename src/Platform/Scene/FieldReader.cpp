/*
 * Turns JSON members into the fields of components, assets and records, finding each field by name
 * in the type's description and writing through its type-erased address. ReadComponent and
 * ReadAsset both lead to ReadMembers, which hands each unreserved member to ReadValue; arrays and
 * records come back through those two for what they contain. References are queued in references_
 * instead of resolved, with pointers into the JSON and the owner, so both must stay in place until
 * the queue is worked off. The first bad value throws a LoadError, and fields written before it
 * keep their new values.
 */
#include "Platform/Scene/FieldReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/EnumInfo.h"
#include "Platform/Scene/FieldInfo.h"
#include "Platform/Scene/LoadError.h"
#include "Platform/Scene/TypeInfo.h"

namespace Platform {
namespace {

using nlohmann::json;

std::string Describe(const json& value) {
    switch (value.type()) {
        case json::value_t::string: return "a string";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        case json::value_t::null: return "null";
        default: return value.dump();  // numbers and booleans
    }
}

[[noreturn]] void Expected(const JsonLocation& at, const std::string& what, const json& got) {
    throw LoadError(at, "expected " + what + ", got " + Describe(got));
}

/// A bound as a file would write it: 1000, 0.05, 1e+30.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

/// The bound of a field, for messages: "from 0 to 1000", "at least 0", "at most 10".
std::string Bound(double minimum, double maximum) {
    // Callers come here only after a bound was broken, so at least one is finite; with neither,
    // the last line would say "at most inf".
    const bool low = minimum > -std::numeric_limits<double>::infinity();
    const bool high = maximum < std::numeric_limits<double>::infinity();
    if (low && high) return "from " + Number(minimum) + " to " + Number(maximum);
    return low ? "at least " + Number(minimum) : "at most " + Number(maximum);
}

int ReadInt(const json& value, const JsonLocation& at, const FieldInfo* bounds = nullptr) {
    if (!value.is_number_integer()) Expected(at, "an integer", value);
    // Unsigned JSON numbers are compared as unsigned: 18446744073709551615 read as int64 would
    // wrap to -1 and pass. Other integers can be negative and need both limits.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                          : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    // Tested before the plain int limits, so 5000000000 for a field of 0 to 10 is answered with
    // that range. A range with only a minimum would let 3000000000 through, hence fits.
    if (bounds != nullptr && bounds->HasRange()) {
        const double number = value.get<double>();
        if (!fits || number < bounds->minimum || number > bounds->maximum) {
            Expected(at, "an integer " + Bound(bounds->minimum, bounds->maximum), value);
        }
    }
    if (!fits) Expected(at, "an integer from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX), value);
    return static_cast<int>(value.get<std::int64_t>());
}

double ReadDouble(const json& value, const JsonLocation& at, const FieldInfo* bounds = nullptr) {
    if (!value.is_number()) Expected(at, "a number", value);
    const double number = value.get<double>();
    if (bounds != nullptr && (number < bounds->minimum || number > bounds->maximum)) {
        Expected(at, "a number " + Bound(bounds->minimum, bounds->maximum), value);
    }
    return number;
}

float ReadFloat(const json& value, const JsonLocation& at, const FieldInfo* bounds = nullptr) {
    const double number = ReadDouble(value, at, bounds);
    // The field's range was tested on the double, before rounding. Past FLT_MAX, as with 1e39, the
    // cast below would be undefined, so the value is refused first.
    if (std::fabs(number) > FLT_MAX) Expected(at, "a number within the range of a float", value);
    return static_cast<float>(number);
}

/// `count` floats from a JSON array of exactly that many numbers, each within the field's bound.
void ReadFloats(const json& value, const JsonLocation& at, float* out, std::size_t count, const char* shape,
                const FieldInfo* bounds = nullptr) {
    if (!value.is_array() || value.size() != count) Expected(at, shape, value);
    for (std::size_t i = 0; i < count; ++i) out[i] = ReadFloat(value[i], JsonLocation(at, i), bounds);
}

// Must run before the caller reserves or resizes by value.size(), so that a huge array is refused
// before memory is taken for it.
void CheckCount(const json& value, const FieldInfo& field, const JsonLocation& at) {
    if (value.size() > field.maxCount) {
        throw LoadError(at, "expected at most " + std::to_string(field.maxCount) + " elements, got " +
                                std::to_string(value.size()));
    }
}

// Accepts an exact, case-sensitive name or a number that has a name. Other values fall through to
// the error that lists the names, except integers outside int, which ReadInt refuses.
int ReadEnum(const EnumInfo& info, const json& value, const JsonLocation& at) {
    if (value.is_string()) {
        if (const auto number = info.ValueOf(value.get_ref<const std::string&>())) return *number;
    } else if (value.is_number_integer()) {
        const int number = ReadInt(value, at);
        if (info.NameOf(number) != nullptr) return number;
    }
    std::string names;
    for (const auto& [name, number] : info.Values()) names += (names.empty() ? "" : ", ") + name;
    const std::string got = value.is_string() ? LoadError::Quote(value.get_ref<const std::string&>()) : Describe(value);
    throw LoadError(at, "expected a " + info.Name() + " (" + names + ") or its number, got " + got);
}

AnimationCurve ReadCurve(const json& value, const FieldInfo& field, const JsonLocation& at) {
    static constexpr const char* kShape =
        "an array of curve keys [time, value] or [time, value, inTangent, outTangent]";
    if (!value.is_array()) Expected(at, kShape, value);
    CheckCount(value, field, at);
    std::vector<CurveKey> keys;
    keys.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const JsonLocation keyAt(at, i);
        const json& key = value[i];
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
            Expected(keyAt, "[time, value] or [time, value, inTangent, outTangent]", key);
        // A key of two numbers leaves both tangents at 0: [1, 5] becomes time 1, value 5, tangents
        // 0 and 0. Keys are passed on in file order, unsorted.
        float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (std::size_t n = 0; n < key.size(); ++n) numbers[n] = ReadFloat(key[n], JsonLocation(keyAt, n));
        keys.push_back(CurveKey{numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return AnimationCurve(std::move(keys));
}

/// The field called `name` of `type` or its bases (the most derived first), and the type declaring it.
const FieldInfo* FindField(const TypeInfo& type, std::string_view name, const TypeInfo** declaring) {
    // Walking from the type up to its bases lets a derived field hide a base field of the same
    // name. The declaring type matters because the field's address function expects the owner as
    // that type.
    for (const TypeInfo* t = &type; t != nullptr; t = t->Base()) {
        for (const FieldInfo& field : t->OwnFields()) {
            if (field.name == name) {
                *declaring = t;
                return &field;
            }
        }
    }
    return nullptr;
}

std::string FieldNames(const TypeInfo& type) {
    std::string names;
    for (const TypeInfo* t : type.Chain()) {
        for (const FieldInfo& field : t->OwnFields()) names += (names.empty() ? "" : ", ") + field.name;
    }
    return names.empty() ? "it has none" : "its fields: " + names;
}

}  // namespace

void FieldReader::ReadComponent(const TypeInfo& type, Component& component, const json& object, const JsonLocation& at,
                                std::initializer_list<std::string_view> reserved) {
    ReadMembers(
        type, [&component](const TypeInfo& t) { return t.OwnerOf(&component); }, object, at, reserved);
}

void FieldReader::ReadAsset(const TypeInfo& type, Asset& asset, const json& object, const JsonLocation& at,
                            std::initializer_list<std::string_view> reserved) {
    ReadMembers(
        type, [&asset](const TypeInfo& t) { return t.OwnerOf(&asset); }, object, at, reserved);
}

template <class OwnerOf>
void FieldReader::ReadMembers(const TypeInfo& type, const OwnerOf& ownerOf, const json& object, const JsonLocation& at,
                              std::initializer_list<std::string_view> reserved) {
    if (!object.is_object()) Expected(at, "an object with the fields of " + type.Name(), object);
    // nlohmann::json keeps members sorted by key, so fields are read in that order, not the
    // file's. The value is bound by reference because ReadValue may queue its address.
    for (const auto& [key, value] : object.get_ref<const json::object_t&>()) {
        // Reserved keys belong to the caller; looked up here they would be refused as unknown
        // fields. Fields the object does not mention are left as they were.
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        const JsonLocation fieldAt(at, std::string_view(key));
        const TypeInfo* declaring = nullptr;
        const FieldInfo* field = FindField(type, key, &declaring);
        if (field == nullptr) {
            throw LoadError(fieldAt, "unknown field " + LoadError::Quote(key) + " of " + type.Name() + " (" +
                                         FieldNames(type) + ")");
        }
        ReadValue(*field, field->address(ownerOf(*declaring)), value, fieldAt);
    }
}

glm::vec3 FieldReader::ReadVec3(const json& value, const JsonLocation& at) {
    glm::vec3 v;
    ReadFloats(value, at, glm::value_ptr(v), 3, "[x, y, z]");
    return v;
}

glm::quat FieldReader::ReadRotation(const json& value, const JsonLocation& at) {
    static constexpr const char* kShape = "[x, y, z] in degrees or {\"quat\": [w, x, y, z]}";
    if (value.is_array() && value.size() == 3) {
        const glm::vec3 degrees = ReadVec3(value, at);
        const glm::vec3 r = glm::radians(degrees);
        // Turns about z first, then x, then y, since the rightmost factor acts first. [90, 90, 0]
        // therefore takes +Z to -Y; with y before x it would end at +X.
        return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
               glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    }
    if (!value.is_object() || value.size() != 1 || !value.contains("quat")) Expected(at, kShape, value);
    float wxyz[4];
    ReadFloats(value["quat"], JsonLocation(at, "quat"), wxyz, 4, "[w, x, y, z]");
    // The numbers pass through wxyz because the file and this constructor put w first, while glm
    // by default stores x first in memory.
    glm::quat q(wxyz[0], wxyz[1], wxyz[2], wxyz[3]);
    const float length = glm::length(q);
    // The negated comparison refuses a NaN length as well. Components such as 1e30 overflow when
    // squared and give an infinite length, and dividing by that would leave zeros.
    if (!(length > 1e-6f) || !std::isfinite(length))
        Expected(JsonLocation(at, "quat"), "a quaternion of non-zero length", value["quat"]);
    // Unit quaternions are kept bit for bit, so that what a dump writes loads back the same.
    if (std::fabs(length - 1.0f) > 1e-5f) q = q / length;
    return q;
}

void FieldReader::ReadValue(const FieldInfo& field, void* address, const json& value, const JsonLocation& at) {
    // Each cast relies on kind matching the C++ type behind address. There is no default case, so
    // a kind added to FieldKind needs its own here or its values are dropped silently.
    switch (field.kind) {
        case FieldKind::Int: *static_cast<int*>(address) = ReadInt(value, at, &field); return;
        case FieldKind::Float: *static_cast<float*>(address) = ReadFloat(value, at, &field); return;
        case FieldKind::Double: *static_cast<double*>(address) = ReadDouble(value, at, &field); return;
        case FieldKind::Bool:
            if (!value.is_boolean()) Expected(at, "true or false", value);
            *static_cast<bool*>(address) = value.get<bool>();
            return;
        case FieldKind::String:
            if (!value.is_string()) Expected(at, "a string", value);
            *static_cast<std::string*>(address) = value.get_ref<const std::string&>();
            return;
        case FieldKind::Enum: *static_cast<int*>(address) = ReadEnum(*field.enumInfo, value, at); return;
        case FieldKind::Vec2:
            ReadFloats(value, at, glm::value_ptr(*static_cast<glm::vec2*>(address)), 2, "[x, y]", &field);
            return;
        case FieldKind::Vec3:
            ReadFloats(value, at, glm::value_ptr(*static_cast<glm::vec3*>(address)), 3, "[x, y, z]", &field);
            return;
        case FieldKind::Color:
            ReadFloats(value, at, glm::value_ptr(*static_cast<glm::vec4*>(address)), 4, "[r, g, b, a]");
            return;
        case FieldKind::Quat: *static_cast<glm::quat*>(address) = ReadRotation(value, at); return;
        case FieldKind::Curve: *static_cast<AnimationCurve*>(address) = ReadCurve(value, field, at); return;
        case FieldKind::Array: {
            if (!value.is_array()) Expected(at, "an array", value);
            CheckCount(value, field, at);
            // Sized once, before any element address is taken: references inside the elements keep
            // those addresses in references_, and a later resize could move the elements and leave
            // them dangling.
            field.resize(address, value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                ReadValue(*field.element, field.at(address, i), value[i], JsonLocation(at, i));
            }
            return;
        }
        case FieldKind::Record:
            // The same address serves whichever type declares the field, so a record's base must
            // begin where the record does. No key is reserved here.
            ReadMembers(*field.record, [address](const TypeInfo&) { return address; }, value, at, {});
            return;
        case FieldKind::ObjectRef:
        case FieldKind::TransformRef:
        case FieldKind::ComponentRef:
        case FieldKind::AssetRef:
            // Only recorded, without checking the value's JSON kind. The place is kept as
            // at.Pointer() because at may be a local of the caller.
            references_.push_back(PendingReference{&field, address, &value, at.Pointer()});
            return;
    }
}

}  // namespace Platform
