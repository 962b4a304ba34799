// Core::ConcurrentDictionary: a hash map that any number of threads may use at once.
//
// The entries are spread over independently locked shards by hash, so lookups of different keys rarely
// meet on one lock, and a lookup takes its shard's lock only shared. Every single operation is atomic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core {

template <typename K, typename V, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class ConcurrentDictionary {
public:
    ConcurrentDictionary() : _shards(ShardCount) {}
    ConcurrentDictionary(const ConcurrentDictionary&) = delete;
    ConcurrentDictionary& operator=(const ConcurrentDictionary&) = delete;

    // The value stored for `key`; when there is none, stores `value` and returns it.
    V GetOrAdd(const K& key, const V& value) {
        const std::size_t hash = _hash(key);
        Shard& shard = ShardOf(hash);
        {
            std::shared_lock lock(shard.mutex);
            if (const auto it = shard.map.find(key); it != shard.map.end()) return it->second;
        }
        std::unique_lock lock(shard.mutex);
        return shard.map.try_emplace(key, value).first->second;
    }
    // Stores `value` for `key` unless the key is present; true when it was stored.
    bool TryAdd(const K& key, const V& value) {
        Shard& shard = ShardOf(_hash(key));
        std::unique_lock lock(shard.mutex);
        return shard.map.try_emplace(key, value).second;
    }
    // Copies the value stored for `key` into `value`; false when there is none.
    bool TryGetValue(const K& key, V& value) const {
        const Shard& shard = ShardOf(_hash(key));
        std::shared_lock lock(shard.mutex);
        const auto it = shard.map.find(key);
        if (it == shard.map.end()) return false;
        value = it->second;
        return true;
    }
    // Whether `key` is present.
    bool ContainsKey(const K& key) const {
        const Shard& shard = ShardOf(_hash(key));
        std::shared_lock lock(shard.mutex);
        return shard.map.contains(key);
    }
    // Removes `key`, moving its value into `value`; false when it was absent.
    bool TryRemove(const K& key, V& value) {
        Shard& shard = ShardOf(_hash(key));
        std::unique_lock lock(shard.mutex);
        const auto it = shard.map.find(key);
        if (it == shard.map.end()) return false;
        value = std::move(it->second);
        shard.map.erase(it);
        return true;
    }
    // Removes every entry present when each shard is reached; entries added to a shard already
    // cleared stay.
    void Clear() {
        for (Shard& shard : _shards) {
            std::unique_lock lock(shard.mutex);
            shard.map.clear();
        }
    }
    // Number of entries, counted shard by shard.
    std::size_t Count() const {
        std::size_t count = 0;
        for (const Shard& shard : _shards) {
            std::shared_lock lock(shard.mutex);
            count += shard.map.size();
        }
        return count;
    }

private:
    static constexpr std::size_t ShardCount = 64;

    // Each shard on a cache line of its own, so that threads on different shards do not share one.
    struct alignas(64) Shard {
        mutable std::shared_mutex mutex;
        std::unordered_map<K, V, Hash, Equal> map;
    };

    // The bucket of a shard's map uses the low bits of the hash, so the shard is chosen by mixed high bits.
    static std::size_t ShardIndex(std::size_t hash) noexcept {
        const std::uint64_t mixed = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> 58) & (ShardCount - 1);
    }
    Shard& ShardOf(std::size_t hash) noexcept { return _shards[ShardIndex(hash)]; }
    const Shard& ShardOf(std::size_t hash) const noexcept { return _shards[ShardIndex(hash)]; }

    std::vector<Shard> _shards;
    [[no_unique_address]] Hash _hash;
};

}  // namespace Core
