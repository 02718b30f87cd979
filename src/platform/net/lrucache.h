/*
 * Holds a bounded number of values and drops the least recently used one when a new key needs
 * room. The list is ordered by use, latest first, and the map leads from a key to its list item;
 * between calls both hold the same keys.
 */
#pragma once

#include <list>
#include <optional>
#include <unordered_map>

namespace platform {

template <typename K, typename V>
class LRUCache
{
public:
    explicit LRUCache(std::size_t capacity) : _capacity(capacity) {}

    std::optional<V> TryGet(const K &key)
    {
        const auto found = _cacheMap.find(key);
        if (found == _cacheMap.end())
            return std::nullopt;
        // Splicing moves the item without invalidating iterators, so the map needs no update.
        _lruList.splice(_lruList.begin(), _lruList, found->second);
        return found->second->Value;
    }

    void Add(const K &key, V value)
    {
        if (const auto found = _cacheMap.find(key); found != _cacheMap.end()) {
            _lruList.erase(found->second);
        } else if (_cacheMap.size() >= _capacity) {
            // The map goes first, because the key is read from the item that pop_back destroys.
            _cacheMap.erase(_lruList.back().Key);
            _lruList.pop_back();
        }
        _lruList.push_front({key, std::move(value)});
        _cacheMap[key] = _lruList.begin();
    }

private:
    struct CacheItem {
        K Key;
        V Value;
    };

    std::size_t _capacity;
    std::list<CacheItem> _lruList;
    std::unordered_map<K, typename std::list<CacheItem>::iterator> _cacheMap;
};

} // namespace platform
