#pragma once
// Counted sharing for the engine's small shared parts (subscription nodes, observable
// cells): the object counts its holders itself and the last holder frees it, so that the
// headers that hold one (every component's) need no standard header.
/// Game-thread only: the count is not atomic.

namespace Platform {

/// Base of what Shared<T> holds.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    /// Shared<T> use: one more holder; the last one to let go frees the object.
    void Retain() const { ++holders_; }
    void Release() const {
        if (--holders_ == 0) delete this;
    }
    int Holders() const { return holders_; }

private:
    mutable int holders_ = 0;
};

/// A counted hold on a Counted object.
template <class T>
class Shared {
public:
    Shared() = default;
    /// Holds `object`, typically just made with new.
    explicit Shared(T* object) : object_(object) { Hold(); }
    Shared(const Shared& other) : object_(other.object_) { Hold(); }
    Shared(Shared&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    template <class U>
    Shared(const Shared<U>& other) : object_(other.Get()) {  // NOLINT: converts like a pointer
        Hold();
    }
    template <class U>
    Shared(Shared<U>&& other) noexcept : object_(other.object_) {  // NOLINT: converts like a pointer
        other.object_ = nullptr;
    }
    Shared& operator=(Shared other) noexcept {
        T* held = object_;
        object_ = other.object_;
        other.object_ = held;
        return *this;
    }
    ~Shared() {
        if (object_ != nullptr) object_->Release();
    }

    /// Lets go of the object.
    void Reset() { *this = Shared(); }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    /// How many holds the object has (this one included); 0 when empty.
    int UseCount() const { return object_ != nullptr ? object_->Holders() : 0; }

private:
    template <class U>
    friend class Shared;

    void Hold() {
        if (object_ != nullptr) object_->Retain();
    }

    T* object_ = nullptr;
};

/// A new object held once.
template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>(new T(static_cast<Args&&>(args)...));
}

}  // namespace Platform
