/*
 * Finds installed copies of the game by turning each place of a table into folders and searching
 * each folder in the way its kind asks for. Walks go through searchTree, while games named by a
 * launcher's records are looked at one by one in searchRecordedGame; both hand what they find to
 * report. They share m_entered, so the first to take a folder settles which source its copy is
 * given. Paths are put into the system's form with systemPath before they are compared, and a
 * drive is judged by its path before anything on it is opened, an order that new code must keep.
 */
#include "CopySearch.h"

#include "GameLibrary.h"
#include "KeyValue.h"
#include "LauncherRecords.h"
#include "LibraryName.h"
#include "SteamLibraries.h"

#include <algorithm>
#include <deque>

namespace gamesearch {

CopySearch::CopySearch(const SearchSystem& system, const std::atomic<bool>& stop, SearchLimits limits,
                       CopyFound found)
    : m_system(system)
    , m_stop(stop)
    , m_limits(limits)
    , m_found(std::move(found))
{
}

SearchResult CopySearch::search(const platform::BaseFolders& bases, const std::vector<SearchPlace>& places)
{
    m_result = {};
    m_result.folderLimit = m_limits.foldersPerPlace;
    m_otherHomes.clear();
    for (const std::string& home : bases.otherHomes)
        m_otherHomes.push_back(systemPath(home));
    // Two rows may name one folder on this system, as XDG's data folder
    // does the home's .local/share where the environment names no other.
    std::set<std::pair<PlaceKind, std::string>> searched;
    for (const SearchPlace& place : places)
        for (const std::string& folder : placeFolders(place, bases)) {
            // This leaves the inner loop only; the places after it still come by, but none of
            // their folders is searched once the stop is set.
            if (stopped())
                break;
            // The kind is part of the key, as one folder can be searched in different ways: as a
            // prefix and as a folder of programs, say.
            if (searched.insert({place.kind, systemPath(folder)}).second)
                searchPlace(folder, place, bases);
        }
    // A member is not moved on return by itself, so without the move the whole result would be
    // copied. The next search starts it afresh.
    return std::move(m_result);
}

std::vector<std::string> CopySearch::placeFolders(const SearchPlace& place, const platform::BaseFolders& bases)
{
    switch (place.base) {
    case PlaceBase::RegistryValue:
        if (std::optional<std::string> folder = m_system.registryText(place.registry))
            return {std::move(*folder)};
        return {};
    case PlaceBase::RegistryEntries: {
        std::vector<std::string> folders;
        const platform::RegistryValue& key = place.registry;
        for (const std::string& entry : m_system.registrySubkeys(key.root, key.key)) {
            if (stopped())
                break;
            // Each subkey that has the value gives one folder: for key A\B and entry 12 the value
            // is read from A\B\12. A subkey without it is passed over.
            if (std::optional<std::string> folder = m_system.registryText({key.root, key.key + '\\' + entry, key.name}))
                folders.push_back(std::move(*folder));
        }
        return folders;
    }
    default:
        break;
    }
    const std::optional<std::string> base = baseFolder(place.base, bases);
    if (!base)
        return {};
    // With nothing below it the base stands for itself; joining an empty name would leave a
    // separator at its end.
    return {place.below.empty() ? *base : below(*base, place.below)};
}

std::optional<std::string> CopySearch::baseFolder(PlaceBase base, const platform::BaseFolders& bases) const
{
    switch (base) {
    case PlaceBase::Home:
        return bases.home;
    case PlaceBase::DataHome:
        return bases.dataHome;
    case PlaceBase::ConfigHome:
        return bases.configHome;
    case PlaceBase::WinePrefix:
        return bases.winePrefix;
    case PlaceBase::ProgramFilesX86:
        return bases.programFilesX86;
    case PlaceBase::ProgramFiles:
        return bases.programFiles;
    // placeFolders answers both registry kinds itself, before it asks for a base.
    case PlaceBase::RegistryValue:
    case PlaceBase::RegistryEntries:
        break;
    }
    return std::nullopt;
}

void CopySearch::searchPlace(const std::string& folder, const SearchPlace& place, const platform::BaseFolders& bases)
{
    switch (place.kind) {
    case PlaceKind::SteamFolder:
        searchSteam(folder, place);
        break;
    case PlaceKind::Programs:
        searchTree(folder, place.depth, place.source, place.drives);
        break;
    case PlaceKind::Prefix:
        searchPrefix(folder, place);
        break;
    case PlaceKind::Prefixes: {
        const std::string parent = systemPath(folder);
        std::vector<std::string> prefixes;
        if (inOtherHome(parent) || !m_system.searchableDrive(parent, place.drives))
            return;
        m_system.listFolder(parent, [&](const platform::SearchEntry& entry) {
            if (entry.folder && !entry.link)
                prefixes.push_back(entry.name);
        });
        // Sorted so that copies are reported in the same order, however the system happens to list
        // the prefixes.
        std::sort(prefixes.begin(), prefixes.end());
        for (const std::string& prefix : prefixes)
            searchPrefix(below(parent, prefix), place);
        break;
    }
    case PlaceKind::HeroicList:
        searchHeroicList(folder, place, bases);
        break;
    case PlaceKind::LutrisGames:
        searchLutrisGames(folder, place);
        break;
    }
}

void CopySearch::searchSteam(const std::string& steamFolder, const SearchPlace& place)
{
    const std::string steam = systemPath(steamFolder);
    // The drive is judged by the path the links lead to before anything
    // touches it.
    if (stopped() || steam.empty() || inOtherHome(steam)
        || !m_system.searchableDrive(linkEnd(steam), platform::DriveUse::StoreLibrary) || !m_system.folderIdentity(steam))
        return;
    // Every library is a place of its own to searchTree and so has its own share of folders; the
    // depth counts from its "common" folder.
    for (const std::string& library : steamLibraries(steam)) {
        const std::string steamApps = below(systemPath(library), "steamapps");
        // Steam runs a game whose folder is a link it was given; a link
        // no manifest names is passed over like any other.
        searchTree(below(steamApps, "common"), place.depth, place.source, place.drives, installDirs(steamApps));
    }
}

std::vector<std::string> CopySearch::steamLibraries(const std::string& steam)
{
    std::vector<std::string> libraries;
    for (const std::string& list : {below(below(steam, "steamapps"), "libraryfolders.vdf"),
                                    below(below(steam, "config"), "libraryfolders.vdf")}) {
        // The first list that can be read ends the loop; the one below "config" is opened only
        // when the one below "steamapps" is missing or broken.
        const std::optional<std::string> text = m_system.readFileStart(list, m_limits.storeFileBytes);
        // A list cut off at the limit is broken, and read as nothing.
        const std::optional<std::vector<KeyValue>> file = text ? readKeyValues(*text) : std::nullopt;
        if (file) {
            libraries = steamLibraryPaths(*file);
            break;
        }
    }
    // Steam's own folder is its first library. Steam lists it first now, as
    // it writes it (where the registry has it in lower case); older lists
    // left it out, and a list that is lost leaves it alone.
    const std::optional<platform::FolderIdentity> own = m_system.folderIdentity(steam);
    // This has to come before the comparison below, which asks for the identity of each library
    // left and so touches its drive.
    std::erase_if(libraries, [&](const std::string& library) {
        return !m_system.searchableDrive(linkEnd(systemPath(library)), platform::DriveUse::StoreLibrary);
    });
    // Compared by identity and not by text, as one folder may be written in several ways. A
    // library that is not there has no identity and so never passes for Steam's own.
    if (std::none_of(libraries.begin(), libraries.end(),
                     [&](const std::string& library) { return m_system.folderIdentity(systemPath(library)) == own; }))
        libraries.insert(libraries.begin(), steam);
    return libraries;
}

std::set<std::string> CopySearch::installDirs(const std::string& steamApps)
{
    std::set<std::string> folders;
    if (inOtherHome(steamApps) || !m_system.searchableDrive(linkEnd(steamApps), platform::DriveUse::StoreLibrary))
        return folders;
    std::vector<std::string> manifests;
    m_system.listFolder(steamApps, [&](const platform::SearchEntry& entry) {
        const std::string& n = entry.name;
        if (!entry.folder && n.starts_with("appmanifest_") && n.ends_with(".acf"))
            manifests.push_back(n);
    });
    for (const std::string& manifest : manifests) {
        const std::optional<std::string> text =
            m_system.readFileStart(below(steamApps, manifest), m_limits.storeFileBytes);
        const std::optional<std::vector<KeyValue>> file = text ? readKeyValues(*text) : std::nullopt;
        // A manifest that cannot be read or names no folder adds nothing here; its game is still
        // met by the walk unless its folder is a link.
        if (const std::optional<std::string> folder = file ? manifestInstallDir(*file) : std::nullopt)
            folders.insert(*folder);
    }
    return folders;
}

void CopySearch::searchPrefix(const std::string& prefix, const SearchPlace& place)
{
    const std::string driveC = below(systemPath(prefix), "drive_c");
    // Each program folder is walked as a separate place, so a crowded one does not use up the
    // share of the next.
    for (const char* programs : PrefixProgramFolders)
        searchTree(below(driveC, programs), place.depth, place.source, place.drives);
}

// Works through a queue from the front, adding the folders below to its end, which gives the
// level-by-level order. The depth is how many levels may still be opened: with 2, the root waits
// at 2, its folders at 1 and theirs at 0, where the library is still looked for but nothing
// further is queued.
void CopySearch::searchTree(const std::string& root, std::size_t depth, GameSource source,
                            platform::DriveUse use, const std::set<std::string>& followed)
{
    const std::string place = systemPath(root);
    if (place.empty() || inOtherHome(place))
        return;
    struct Waiting {
        std::string folder;
        std::size_t depth;
        // The path its drive is judged by: where the links followed to it
        // lead, as a drive may never answer once touched.
        std::string drivePath;
    };
    std::deque<Waiting> waiting{{place, depth, linkEnd(place)}};
    std::size_t entered = 0;
    while (!waiting.empty() && !stopped()) {
        // Tested only while a folder waits: with a limit of 3, a place of exactly three folders
        // ends with an empty queue and is not listed as cut short. Folders passed over below do
        // not count towards the limit.
        if (entered == m_limits.foldersPerPlace) {
            m_result.cutShort.push_back(place);
            return;
        }
        const Waiting next = std::move(waiting.front());
        waiting.pop_front();
        // A drive mounted below a place is judged when the walk comes to it.
        if (!m_system.searchableDrive(next.drivePath, use))
            continue;
        const std::optional<platform::FolderIdentity> identity = m_system.folderIdentity(next.folder);
        // A folder taken earlier, by this walk or another place's, is skipped together with
        // everything below it, which also ends any loop of folders.
        if (!identity || m_entered.count(*identity))
            continue;
        // Marked before it is listed, so a folder that cannot be read uses one of the share and is
        // not tried again.
        m_entered.insert(*identity);
        ++entered;
        bool holdsLibrary = false;
        std::vector<std::string> folders;
        std::set<std::string> links;
        // Only links directly in the place can be followed; a link further down is passed over
        // even when a manifest's name matches it.
        const bool atPlace = next.folder == place;
        const bool listed = m_system.listFolder(next.folder, [&](const platform::SearchEntry& entry) {
            if (entry.name == rules::LibraryName && !entry.folder)
                holdsLibrary = true;
            else if (entry.folder && next.depth > 0 && !entry.link)
                folders.push_back(entry.name);
            else if (entry.folder && next.depth > 0 && atPlace && followed.count(entry.name))
                links.insert(entry.name);
        });
        if (!listed)
            continue;
        // A copy's own folders hold the game's data, not further copies.
        if (holdsLibrary) {
            // A file with the library's name may still be no copy, for instance when it is too
            // short for the name field; the walk then goes on into the folders below.
            if (std::optional<GameCopy> copy = copyAt(next.folder, m_system)) {
                report(std::move(*copy), source);
                continue;
            }
        }
        // Links join before the sort, so they wait in name order among the other folders.
        folders.insert(folders.end(), links.begin(), links.end());
        std::sort(folders.begin(), folders.end());
        for (const std::string& name : folders) {
            const std::string folder = below(next.folder, name);
            // The depth cannot wrap below zero, as names are gathered only while it is above zero.
            // If common/Game links to /mnt/b/Game, it is opened under its own path but judged by
            // /mnt/b/Game, and its folder "data" by /mnt/b/Game/data, with no link read again.
            waiting.push_back({folder, next.depth - 1, links.count(name) ? linkEnd(folder) : below(next.drivePath, name)});
        }
    }
}

void CopySearch::searchHeroicList(const std::string& list, const SearchPlace& place,
                                  const platform::BaseFolders& bases)
{
    const std::optional<std::string> base = baseFolder(place.base, bases);
    // Stays empty when the system has no home folder to look below.
    std::vector<std::string> prefixFolders;
    if (bases.home)
        for (const char* prefixes : HeroicPrefixFolders)
            prefixFolders.push_back(below(*bases.home, prefixes));
    // The records' reader is given the same drive test that searchRecordedGame applies to the
    // folders it returns.
    const LauncherRecords records(
        m_system, [this, &place](const std::string& path) { return reachable(path, place.drives); },
        m_limits.storeFileBytes, m_limits.foldersPerPlace);
    for (const RecordedGame& game : records.heroicGames(list, below(base.value_or(""), place.settings), prefixFolders))
        searchRecordedGame(game, place);
}

void CopySearch::searchLutrisGames(const std::string& folder, const SearchPlace& place)
{
    const LauncherRecords records(
        m_system, [this, &place](const std::string& path) { return reachable(path, place.drives); },
        m_limits.storeFileBytes, m_limits.foldersPerPlace);
    for (const RecordedGame& game : records.lutrisGames(folder))
        searchRecordedGame(game, place);
}

// The prefix is tested apart from the folder: one that is empty or may not be touched goes to
// copyAt as an empty text, and the save place is then told from the folder alone.
void CopySearch::searchRecordedGame(const RecordedGame& game, const SearchPlace& place)
{
    const std::string folder = systemPath(game.folder);
    if (stopped() || !reachable(folder, place.drives))
        return;
    const std::optional<platform::FolderIdentity> identity = m_system.folderIdentity(folder);
    if (!identity || m_entered.count(*identity))
        return;
    // A folder that holds no copy is left to the walks, which may find
    // one below it.
    std::optional<GameCopy> copy =
        copyAt(folder, m_system, reachable(game.prefix, place.drives) ? systemPath(game.prefix) : "");
    if (!copy)
        return;
    // Marked only now that a copy is certain. A later walk that meets the folder skips it, so the
    // copy keeps this source and the save place its prefix gave.
    m_entered.insert(*identity);
    report(std::move(*copy), place.source);
}

bool CopySearch::reachable(const std::string& path, platform::DriveUse use) const
{
    const std::string place = systemPath(path);
    return !place.empty() && !inOtherHome(place) && m_system.searchableDrive(linkEnd(place), use);
}

void CopySearch::report(GameCopy copy, GameSource source)
{
    copy.source = source;
    // The function may be empty, and calling an empty one would throw. It has to run before the
    // move below, which leaves the copy without its texts.
    if (m_found)
        m_found(copy);
    m_result.copies.push_back(std::move(copy));
}

std::string CopySearch::linkEnd(std::string path) const
{
    // As many links in a row as Linux itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        // Only the last part of the path is asked about; a link among its parent folders stays as
        // written. A ring of links ends with the hops, at whatever path was reached.
        const std::optional<std::string> target = m_system.linkTarget(path);
        if (!target || target->empty())
            break;
        const bool absolute = target->front() == m_system.separator || target->front() == '/'
                              || (target->size() > 1 && (*target)[1] == ':');
        const std::size_t last = path.find_last_of(m_system.separator);
        // A relative target starts from the folder that holds the link: /a/b/link to ../c becomes
        // /a/b/../c, with the dots left in. For /link the part before the separator is empty, and
        // below puts the root back.
        path = absolute || last == std::string::npos ? *target : below(path.substr(0, last), *target);
    }
    return path;
}

bool CopySearch::stopped() const
{
    // Relaxed order is enough, as the flag is the only thing read here and no other data depends
    // on it.
    return m_stop.load(std::memory_order_relaxed);
}

bool CopySearch::inOtherHome(const std::string& path) const
{
    // Windows' paths differ in letter case alone when Steam writes them.
    const bool anyCase = m_system.separator == '\\';
    const auto same = [anyCase](char a, char b) {
        // Only A to Z are folded, whatever the locale; other letters have to match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return anyCase ? lower(a) == lower(b) : a == b;
    };
    return std::any_of(m_otherHomes.begin(), m_otherHomes.end(), [&](const std::string& home) {
        // The home must end where a path part ends: /home/b covers /home/b and /home/b/x but not
        // /home/bc. An empty home would match every path that starts with a separator, and the
        // size test keeps the comparison from reading past the path's end.
        return !home.empty() && path.size() >= home.size() && std::equal(home.begin(), home.end(), path.begin(), same)
               && (path.size() == home.size() || path[home.size()] == m_system.separator);
    });
}

std::string CopySearch::below(const std::string& folder, const std::string& name) const
{
    if (!folder.empty() && folder.back() == m_system.separator)
        return folder + name;
    return folder + m_system.separator + name;
}

std::string CopySearch::systemPath(std::string path) const
{
    // Steam writes its folder on Windows with forward slashes.
    if (m_system.separator == '\\')
        std::replace(path.begin(), path.end(), '/', '\\');
    // Strips every separator at the end, so /games// becomes /games, but keeps / and C:\, which
    // would name something else without it. The comparisons in search and inOtherHome count on
    // this form.
    while (path.size() > 1 && path.back() == m_system.separator && path[path.size() - 2] != ':')
        path.pop_back();
    return path;
}

} // namespace gamesearch
