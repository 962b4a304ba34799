// Core::ConcurrentDictionary: a hash map that any number of threads may use at once.
//
// The entries are spread over independently locked shards by hash. Lookups take their shard's lock in
// shared mode through a counter of their own thread's cache line, so that concurrent lookups, even of
// one key, write no memory that another reader writes. Every single operation is atomic.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory_resource>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <unordered_map>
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
            if (const auto it = shard.map.find(Probe{hash, key}); it != shard.map.end()) return it->second;
        }
        std::unique_lock lock(shard.mutex);
        return shard.map.try_emplace(HashedKey{hash, key}, value).first->second;
    }
    // Copies the value stored for `key` into `value`; false when there is none.
    bool TryGetValue(const K& key, V& value) const {
        const std::size_t hash = _hash(key);
        const Shard& shard = ShardOf(hash);
        std::shared_lock lock(shard.mutex);
        const auto it = shard.map.find(Probe{hash, key});
        if (it == shard.map.end()) return false;
        value = it->second;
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

private:
    // A reader-writer lock for data read far more often than written: each reader counts itself on one of
    // several cache lines, chosen by thread, so readers do not contend with each other; a writer announces
    // itself and waits until every count is zero.
    class ReadMostlyLock {
    public:
        void lock_shared() noexcept {
            std::atomic<int>& readers = _slots[ThreadSlot()].readers;
            for (;;) {
                readers.fetch_add(1, std::memory_order_seq_cst);
                if (!_writing.load(std::memory_order_seq_cst)) return;
                readers.fetch_sub(1, std::memory_order_release);
                while (_writing.load(std::memory_order_acquire))
                    std::this_thread::yield();
            }
        }
        void unlock_shared() noexcept { _slots[ThreadSlot()].readers.fetch_sub(1, std::memory_order_release); }
        void lock() {
            _writer.lock();
            _writing.store(true, std::memory_order_seq_cst);
            for (const Slot& slot : _slots) {
                while (slot.readers.load(std::memory_order_seq_cst) != 0)
                    std::this_thread::yield();
            }
        }
        void unlock() noexcept {
            _writing.store(false, std::memory_order_release);
            _writer.unlock();
        }

    private:
        static constexpr std::size_t SlotCount = 16;
        struct alignas(64) Slot {
            std::atomic<int> readers{0};
        };
        // Threads take slots in turn, so the first SlotCount threads never share one.
        static std::size_t ThreadSlot() noexcept {
            static std::atomic<std::size_t> next{0};
            thread_local const std::size_t slot = next.fetch_add(1, std::memory_order_relaxed) % SlotCount;
            return slot;
        }

        std::array<Slot, SlotCount> _slots;
        alignas(64) std::atomic<bool> _writing{false};
        std::mutex _writer;
    };

    static constexpr std::size_t ShardCount = 16;

    // A key with its hash code, kept in the node: walking a bucket then compares stored codes and
    // reads no other key, whose memory another thread may be writing (a shared text's reference count).
    struct HashedKey {
        std::size_t hash;
        K key;
    };
    // A lookup without a copy of the key.
    struct Probe {
        std::size_t hash;
        const K& key;
    };
    struct StoredHash {
        using is_transparent = void;
        std::size_t operator()(const HashedKey& k) const noexcept { return k.hash; }
        std::size_t operator()(const Probe& k) const noexcept { return k.hash; }
    };
    struct KeyEqual {
        using is_transparent = void;
        [[no_unique_address]] Equal equal;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.hash == b.hash && equal(a.key, b.key);
        }
    };

    // Each shard on cache lines of its own, so that threads on different shards do not share one. Its
    // nodes come from a memory pool of its own rather than from among the keys' and values' own
    // allocations: a lookup that walks past a node then reads no line that holds another thread's data.
    struct alignas(64) Shard {
        mutable ReadMostlyLock mutex;
        std::pmr::unsynchronized_pool_resource nodes;
        std::pmr::unordered_map<HashedKey, V, StoredHash, KeyEqual> map{&nodes};
    };

    // The bucket of a shard's map uses the low bits of the hash, so the shard is chosen by mixed high bits.
    static std::size_t ShardIndex(std::size_t hash) noexcept {
        const std::uint64_t mixed = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> 60) & (ShardCount - 1);
    }
    Shard& ShardOf(std::size_t hash) noexcept { return _shards[ShardIndex(hash)]; }
    const Shard& ShardOf(std::size_t hash) const noexcept { return _shards[ShardIndex(hash)]; }

    std::vector<Shard> _shards;
    [[no_unique_address]] Hash _hash;
};

}  // namespace Core
