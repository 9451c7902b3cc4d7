/*
 * Turns the manifest's JSON text into checked records and back. Reading takes the directories
 * first, then each bundle, then runs the cycle check over the finished list. That order is needed:
 * asset entries are checked against the number of directories, and the cycle walk uses dependency
 * numbers as indices without testing them again. Any check that fails throws a format failure with
 * the file name, so a caller gets a whole manifest or none.
 */
#include "client/assets/AssetsManifest.h"

#include "base/Failure.h"
#include "content/ResourceLoaders.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace
{
using Json = nlohmann::json;

// Never returns, which is why `As` and `AsInt` can end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& fileName, const std::string& what)
{
    throw Engine::FormatFailure(fileName + ": " + what);
}

// The result refers into `object` and is valid only as long as that value lives. `where` serves
// only the error message.
const Json& Member(const Json& object, const char* name, const std::string& where, const std::string& fileName)
{
    if (!object.is_object() || !object.contains(name))
        Fail(fileName, where + " has no '" + name + "'");
    return object.at(name);
}

// Turns the JSON library's exception into a format failure that names the file and the place. For
// a list, one element of the wrong kind fails the whole list.
template <class T>
T As(const Json& value, const std::string& where, const std::string& fileName)
{
    try
    {
        return value.get<T>();
    }
    catch (const Json::exception&)
    {
        Fail(fileName, where + " has the wrong kind of value");
    }
}

// Only whole numbers that fit: a fraction or a huge number is a damaged file, not a number to round or cut.
int AsInt(const Json& value, const std::string& where, const std::string& fileName)
{
    // The parser stores non-negative whole numbers as unsigned, so they are tested here:
    // 3000000000 is over the int limit of 2147483647 and is refused. A value written as 2.0 is a
    // floating-point number and matches neither branch.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max())
        return static_cast<int>(value.get<std::uint64_t>());
    // `is_number_integer` is true for unsigned values too, so they are shut out here. Otherwise
    // 18446744073709551615, read as signed, would become -1 and pass the range test.
    if (value.is_number_integer() && !value.is_number_unsigned() &&
        value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
        value.get<std::int64_t>() <= std::numeric_limits<int>::max())
        return static_cast<int>(value.get<std::int64_t>());
    Fail(fileName, where + " is not a whole number in range");
}

// Depth-first walk over `depends`; a node met again while still on the path closes a cycle.
void CheckAcyclic(const std::vector<AssetsManifest::Bundle>& bundles, const std::string& fileName)
{
    enum Mark : char
    {
        Unseen,
        OnPath,
        Done
    };
    std::vector<Mark> marks(bundles.size(), Unseen);
    // Each entry is a node and the position in its `depends` to look at next. The explicit stack
    // keeps a long dependency chain from using up the call stack.
    std::vector<std::pair<std::size_t, std::size_t>> stack;
    for (std::size_t start = 0; start < bundles.size(); ++start)
    {
        if (marks[start] != Unseen)
            continue;
        stack.emplace_back(start, 0);
        marks[start] = OnPath;
        while (!stack.empty())
        {
            // These refer into the top entry. A push may move the stack's storage, so `next` is
            // advanced before it and neither name is used after it.
            auto& [node, next] = stack.back();
            if (next == bundles[node].depends.size())
            {
                marks[node] = Done;
                stack.pop_back();
                continue;
            }
            const auto target = static_cast<std::size_t>(bundles[node].depends[next++]);
            // If 0 needs 1 and 1 needs 0, the walk from 0 reaches 1 and finds 0 still on the path.
            // An archive that names itself is caught the same way. A dependency shared by two
            // archives is already `Done` at the second visit and is no cycle.
            if (marks[target] == OnPath)
                Fail(fileName, "the archives '" + bundles[node].name + "' and '" + bundles[target].name +
                                   "' depend on each other in a cycle");
            if (marks[target] == Unseen)
            {
                marks[target] = OnPath;
                stack.emplace_back(target, 0);
            }
        }
    }
}

// `count` is the number of all bundles in the file, not of those read so far, so a bundle may
// depend on one listed after it.
AssetsManifest::Bundle ReadBundle(const Json& json, std::size_t position, std::size_t count, std::size_t directories,
                                  const std::string& fileName)
{
    const std::string where = "bundle " + std::to_string(position);
    AssetsManifest::Bundle bundle;
    bundle.name = As<std::string>(Member(json, "name", where, fileName), where + " name", fileName);
    if (bundle.name.empty())
        Fail(fileName, where + " has an empty name");
    for (const Json& asset : As<Json::array_t>(Member(json, "assets", where, fileName), where, fileName))
    {
        AssetsManifest::Asset entry;
        entry.path = As<std::string>(Member(asset, "path", where, fileName), where + " asset path", fileName);
        entry.index = asset.contains("index") ? AsInt(asset.at("index"), where + " asset index", fileName) : 0;
        if (entry.path.empty())
            Fail(fileName, where + " lists an asset with an empty path");
        // Equal to the count is allowed because the index is 1-based: with two directories 0, 1
        // and 2 pass and 3 fails. Dependencies below are 0-based, so there a number equal to the
        // count is refused.
        if (entry.index < 0 || static_cast<std::size_t>(entry.index) > directories)
            Fail(fileName, where + " asset '" + entry.path + "' has a directory index out of range");
        bundle.assets.push_back(std::move(entry));
    }
    if (json.contains("scenes"))
        bundle.scenes = As<std::vector<std::string>>(json.at("scenes"), where + " scenes", fileName);
    if (json.contains("depends"))
        for (const Json& index : As<Json::array_t>(json.at("depends"), where + " depends", fileName))
            bundle.depends.push_back(AsInt(index, where + " depends", fileName));
    for (int index : bundle.depends)
        if (index < 0 || static_cast<std::size_t>(index) >= count)
            Fail(fileName, where + " depends on archive " + std::to_string(index) + ", which is out of range");
    if (json.contains("dependents"))
        bundle.dependents = AsInt(json.at("dependents"), where + " dependents", fileName);
    return bundle;
}
} // namespace

Engine::Ref<AssetsManifest> AssetsManifest::Read(std::string_view text, const std::string& fileName)
{
    // With exceptions switched off, broken text comes back as a discarded value, which the next
    // test turns into a format failure.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        Fail(fileName, "not a manifest (broken JSON)");
    auto manifest = Engine::MakeRef<AssetsManifest>();
    if (json.contains("directories"))
        manifest->directories = As<std::vector<std::string>>(json.at("directories"), "directories", fileName);
    const auto bundles = As<Json::array_t>(Member(json, "bundles", "the manifest", fileName), "bundles", fileName);
    for (std::size_t i = 0; i < bundles.size(); ++i)
        manifest->bundles.push_back(ReadBundle(bundles[i], i, bundles.size(), manifest->directories.size(), fileName));
    CheckAcyclic(manifest->bundles, fileName);
    return manifest;
}

// Writes the optional fields even when they are empty or zero. The final argument of 1 indents
// nested levels by one space.
std::string AssetsManifest::Write() const
{
    Json bundleList = Json::array();
    for (const Bundle& bundle : bundles)
    {
        Json assetList = Json::array();
        for (const Asset& asset : bundle.assets)
            assetList.push_back({{"path", asset.path}, {"index", asset.index}});
        bundleList.push_back({{"name", bundle.name},
                              {"assets", assetList},
                              {"scenes", bundle.scenes},
                              {"depends", bundle.depends},
                              {"dependents", bundle.dependents}});
    }
    Json json = {{"bundles", bundleList}, {"directories", directories}};
    return json.dump(1) + "\n";
}

void AssetsManifest::RegisterKind()
{
    // A static local is initialised once, even when threads race to call this, so the kind is
    // registered a single time.
    static const bool registered = []
    {
        Engine::ResourceLoaders::Register<AssetsManifest>("manifest", {".manifest"},
                                                          [](const std::string& bytes, const std::string& fileName)
                                                          { return Read(bytes, fileName); });
        return true;
    }();
    (void)registered;
}
