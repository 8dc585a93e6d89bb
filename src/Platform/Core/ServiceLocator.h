#pragma once
// A process-wide slot for the function that finds one service: a lower layer declares the
// interface it needs and asks here; a higher layer provides the finder once at start-up.
/// The finder is asked on every Get (it may resolve the current engine); ask when starting,
/// never per frame.

namespace Platform {

template <class Service>
class ServiceLocator {
public:
    using Finder = Service* (*)();

    static void Provide(Finder finder) { finder_ = finder; }
    /// The service, or null when nothing is provided or the finder finds none.
    static Service* Get() { return finder_ != nullptr ? finder_() : nullptr; }

private:
    static inline Finder finder_ = nullptr;
};

}  // namespace Platform
