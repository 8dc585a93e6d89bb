/*
 * Loads templates and data assets from JSON files below a root folder and keeps them for later
 * requests. A request passes through State::Fetch, which tries remembered failures, then Locate,
 * then the cache, and only then runs the loader handed in by LoadTemplate or LoadAsset. Each
 * loader caches its resource before resolving references, so files that refer to each other end in
 * a cache hit instead of endless loading. Such loads nest, and a depth counter with a shared undo
 * list lets the outermost one take back what the inner ones added.
 */
#include "Platform/Scene/Resources.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/JsonFile.h"
#include "Platform/Scene/LoadError.h"
#include "Platform/Scene/ReferenceResolver.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/TypeRegistry.h"

namespace Platform {
namespace fs = std::filesystem;
using nlohmann::json;

struct Resources::State {
    struct Template {
        std::string path;
        // Owns the objects that `root` points into, so erasing the map entry ends the life of
        // both.
        std::unique_ptr<Scene> scene;
        GameObject* root = nullptr;
        GameObject* Get() const { return root; }
    };
    struct DataAsset {
        std::string path;
        std::unique_ptr<Asset> asset;
        Asset* Get() const { return asset.get(); }
    };

    World& world;
    // The folder as given, used in messages; files are resolved against canonicalRoot and compared
    // with it.
    fs::path root;
    fs::path canonicalRoot;
    std::string lastError;
    // Keyed by the canonical file, so that two spellings of one file give one object.
    std::map<fs::path, Template> templates;
    std::map<fs::path, DataAsset> assets;
    // Successful lookups only, keyed by the path text as requested.
    std::map<std::string, fs::path, std::less<>> located;
    std::map<std::string, std::string, std::less<>> failedTemplates;
    std::map<std::string, std::string, std::less<>> failedAssets;
    // The files of the templates whose load is under way, innermost last.
    std::vector<fs::path> loadingTemplates;
    // Undoes what the outermost load in progress has added, if it fails.
    int depth = 0;
    // One step for each load that succeeded while the outermost one was still running; it erases
    // that load's entry.
    std::vector<std::function<void()>> undo;

    State(World& w, fs::path r) : world(w) { SetRoot(std::move(r)); }

    // The located files were worked out from the previous root, so they must go with it.
    // weakly_canonical also accepts a folder that does not exist yet.
    void SetRoot(fs::path r) {
        root = std::move(r);
        std::error_code error;
        canonicalRoot = fs::weakly_canonical(fs::absolute(root, error), error);
        located.clear();
    }

    std::string Label(std::string_view path) const { return (root / (std::string(path) + ".json")).generic_string(); }

    /// The cached resource at `path`, or the one `load(file)` makes (it caches it before
    /// resolving its references, so that resources may refer to each other). A failure
    /// is remembered by path and undoes the outermost load.
    template <class Entries, class Load>
    auto Fetch(Resources& self, const char* kind, std::string_view path, Entries& entries,
               std::map<std::string, std::string, std::less<>>& failed, std::string* error, const Load& load)
        -> decltype(load(fs::path())) {
        decltype(load(fs::path())) result = nullptr;
        if (const auto known = failed.find(path); known != failed.end()) {
            *error = known->second;
        } else if (const auto file = self.Locate(path, error); !file) {
            *error = LoadError::OneLine(std::string(kind) + " " + LoadError::Quote(path) + ": " + *error);
            // Later requests for this path stop at the first branch and get this same line,
            // without another look at the disk.
            failed.emplace(std::string(path), *error);
        } else if (const auto cached = entries.find(*file); cached != entries.end()) {
            // The entry may belong to a load still under way, with references not yet set;
            // returning it is what ends a cycle.
            result = cached->second.Get();
        } else {
            ++depth;
            // LoadError has to be caught first: it is a std::exception too, and the general
            // handler would lose its JSON pointer.
            try {
                result = load(*file);
                // The key is copied because `file` is gone by the time the step runs.
                undo.push_back([&entries, key = *file] { entries.erase(key); });
            } catch (const LoadError& e) {
                *error = e.Format(Label(path));
            } catch (const std::exception& e) {
                *error = LoadError::OneLine(Label(path) + ": " + e.what());
            }
            --depth;
            if (result == nullptr) {
                // The loader may have cached the resource before it failed; if it had not, erase
                // does nothing.
                entries.erase(*file);
                failed.emplace(std::string(path), *error);
            }
            // If template A loads asset B and then fails, B's step is still in the list and
            // removes B here, while A was erased above. B is not marked as failed, so it can be
            // loaded again later.
            if (depth == 0) {
                if (result == nullptr) {
                    for (const auto& step : undo) step();
                }
                // Needed after a success as well, or a later failing load would erase resources
                // that this one loaded.
                undo.clear();
            }
        }
        if (result == nullptr) lastError = *error;
        return result;
    }
};

Resources::Resources(World& world, fs::path root) : state_(std::make_unique<State>(world, std::move(root))) {}

// Defined here because destroying the unique_ptr needs the complete State, which the header only
// declares.
Resources::~Resources() = default;

void Resources::SetRoot(fs::path root) { state_->SetRoot(std::move(root)); }

World& Resources::GetWorld() const { return state_->world; }

const std::string& Resources::LastError() const { return state_->lastError; }

std::optional<fs::path> Resources::Locate(std::string_view path, std::string* reason) {
    // A known path skips the checks and the disk until SetRoot clears the map; `*reason` is then
    // left untouched.
    if (const auto known = state_->located.find(path); known != state_->located.end()) return known->second;
    if (path.empty()) {
        *reason = "expected a resource path such as \"Data/Database\", got an empty one";
        return std::nullopt;
    }
    // The test for '/' is needed besides is_absolute(), which is false on Windows for a path
    // without a drive.
    if (path.front() == '/' || fs::path(path).is_absolute()) {
        *reason = "expected a path relative to the resource folder, got an absolute one";
        return std::nullopt;
    }
    // As the bound is "<=", "Data/" gets a second pass with start 5 and an empty part, which is
    // refused. Whole parts are compared, so a name such as "a..b" is allowed.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part == "..") {
            *reason = "leaves the resource folder";
            return std::nullopt;
        }
        // The explicit length 2 keeps the NUL in the set of refused characters; without it the
        // view would end after the backslash.
        if (part.empty() || part == "." || part.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
            *reason = "expected a plain path (names separated by single '/', no \".\", '\\' or NUL)";
            return std::nullopt;
        }
        start = slash + 1;
    }
    std::error_code error;
    // weakly_canonical resolves links but accepts a missing file, so that case is left to the
    // is_regular_file test below.
    const fs::path file = fs::weakly_canonical(state_->canonicalRoot / (std::string(path) + ".json"), error);
    if (error) {
        *reason = "cannot be resolved: " + error.message();
        return std::nullopt;
    }
    // Links may lead out of the root even when the path itself does not.
    const fs::path& root = state_->canonicalRoot;
    if (std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end()) {
        *reason = "leaves the resource folder (through a link)";
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, error)) {
        *reason = "no such file " + state_->Label(path);
        return std::nullopt;
    }
    state_->located.emplace(std::string(path), file);
    return file;
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    std::string error;
    // Must be read before the load, because a failing load adds the path itself; read afterwards,
    // it would suppress the first log entry as well.
    const bool failedBefore = state_->failedTemplates.contains(path);
    GameObject* root = LoadTemplate(path, &error);
    if (root == nullptr && !failedBefore) Log::Error(error);
    return root;
}

Asset* Resources::LoadAsset(std::string_view path) {
    std::string error;
    const bool failedBefore = state_->failedAssets.contains(path);
    Asset* asset = LoadAsset(path, &error);
    if (asset == nullptr && !failedBefore) Log::Error(error);
    return asset;
}

GameObject* Resources::LoadTemplate(std::string_view path, std::string* error) {
    State& s = *state_;
    return s.Fetch(*this, "template", path, s.templates, s.failedTemplates, error, [&](const fs::path& file) {
        const json document = JsonFile::Read(file);
        s.loadingTemplates.push_back(file);
        // Its destructor takes the file off the list on a throw as well as on a return, so a
        // failed template does not go on counting as loading.
        const struct Loaded {
            std::vector<fs::path>& loading;
            ~Loaded() { loading.pop_back(); }
        } loaded{s.loadingTemplates};
        auto scene = std::make_unique<Scene>(s.world, "template " + std::string(path), false);
        SceneLoader loader(*this);
        loader.CreateObjects(document, *scene, true);
        // Has to come before ResolveReferences: a reference back to this template then finds the
        // entry instead of loading the file again. Moving the unique_ptr leaves the Scene at its
        // address.
        s.templates.emplace(file, State::Template{std::string(path), std::move(scene), loader.TemplateRoot()});
        loader.ResolveReferences();
        return loader.TemplateRoot();
    });
}

// Compares canonical files, so another spelling of the same file is recognised. A path that cannot
// be located gives false.
bool Resources::IsLoadingTemplate(std::string_view path) {
    std::string reason;
    const auto file = Locate(path, &reason);
    const std::vector<fs::path>& loading = state_->loadingTemplates;
    return file && std::find(loading.begin(), loading.end(), *file) != loading.end();
}

Asset* Resources::LoadAsset(std::string_view path, std::string* error) {
    State& s = *state_;
    return s.Fetch(*this, "asset", path, s.assets, s.failedAssets, error, [&](const fs::path& file) {
        const json document = JsonFile::Read(file);
        const JsonLocation root;
        if (!document.is_object()) throw LoadError(root, "expected an object {\"type\": ...} (a data asset)");
        const auto typeName = document.find("type");
        if (typeName == document.end() || !typeName->is_string()) {
            throw LoadError(root, "expected the key \"type\" naming a data asset type");
        }
        const std::string& name = typeName->get_ref<const std::string&>();
        const JsonLocation typeAt(root, "type");
        const TypeInfo* type = GetWorld().Types().Find(name);
        if (type == nullptr) throw LoadError(typeAt, "unknown data asset type " + LoadError::Quote(name));
        if (type->Category() != TypeCategory::Asset)
            throw LoadError(typeAt, "expected a data asset type, " + name + " is not one");
        // Checked before CreateAsset below, which is called only for a concrete data asset type.
        if (type->IsAbstract())
            throw LoadError(typeAt, "expected a concrete data asset type, " + name + " is abstract");
        if (const auto schema = document.find("$schema"); schema != document.end() && !schema->is_string()) {
            throw LoadError(JsonLocation(root, "$schema"), "expected a string");
        }
        std::unique_ptr<Asset> created = type->CreateAsset();
        created->SetOwner(type, GetWorld());
        // Taken before `created` is moved into the cache; the asset itself stays where it is, so
        // the reference remains valid.
        Asset& asset = *created;
        s.assets.emplace(file, State::DataAsset{std::string(path), std::move(created)});
        FieldReader fields;
        fields.ReadAsset(*type, asset, document, root, {"$schema", "type"});
        // With neither a scene nor a template root, Resolve refuses plain path strings and accepts
        // only resources or null.
        const ReferenceResolver resolver(*this, nullptr, nullptr);
        for (const PendingReference& reference : fields.References()) resolver.Resolve(reference);
        // Runs once this asset's own references are set. In a cycle where A refers to B and B to
        // A, B gets here first, while A may still have references to resolve. A std::exception
        // thrown here makes the load fail.
        asset.OnLoaded();
        return &asset;
    });
}

// Found by the scene's address. The result points into the cache entry and is valid only as long
// as that entry exists.
const std::string* Resources::TemplatePathOf(const Scene& scene) const {
    for (const auto& [file, entry] : state_->templates) {
        if (entry.scene.get() == &scene) return &entry.path;
    }
    return nullptr;
}

const std::string* Resources::AssetPathOf(const Asset& asset) const {
    for (const auto& [file, entry] : state_->assets) {
        if (entry.asset.get() == &asset) return &entry.path;
    }
    return nullptr;
}

// Lists canonical files, templates before assets, including entries whose references are still
// being resolved.
std::vector<fs::path> Resources::Files() const {
    std::vector<fs::path> files;
    for (const auto& [file, entry] : state_->templates) files.push_back(file);
    for (const auto& [file, entry] : state_->assets) files.push_back(file);
    return files;
}

}  // namespace Platform
