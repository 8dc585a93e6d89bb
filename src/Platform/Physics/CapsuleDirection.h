#pragma once
// The local axis a CapsuleCollider's height runs along.

namespace Platform {

class EnumInfo;

enum class CapsuleDirection { X, Y, Z };

const EnumInfo& EnumInfoOf(CapsuleDirection);

}  // namespace Platform
