#pragma once
// Pictures made on the CPU for drawing (turned or shifted copies of
// sprites), kept while they are drawn: one goes when it has not been drawn
// for a while, and all of them together stay within a bound of bytes, the
// longest unused going first. `Value` lets go of its images in `unref()`.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace ff::sdl {

template <class Key, class Hash, class Value>
class KeptImages {
  public:
    KeptImages(long long keepFrames, std::size_t maxBytes)
        : keepFrames_(keepFrames), maxBytes_(maxBytes) {}
    ~KeptImages() { clear(); }
    KeptImages(const KeptImages&) = delete;
    KeptImages& operator=(const KeptImages&) = delete;

    // The value kept under `key`, now counted as drawn; nullptr: none.
    const Value* find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second.value;
    }
    // Keeps `value` (its images are the cache's now) of `bytes` under
    // `key`; nullptr when the bound took it at once, being over it alone.
    const Value* keep(const Key& key, Value value, std::size_t bytes) {
        entries_[key] = {std::move(value), bytes, frame_};
        bytes_ += bytes;
        while (bytes_ > maxBytes_ && !entries_.empty())
            drop(std::min_element(entries_.begin(), entries_.end(),
                                  [](const auto& a, const auto& b) {
                                      return a.second.lastUsed < b.second.lastUsed;
                                  }));
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second.value;
    }

    // Once per frame: drops what has not been drawn for a while.
    void nextFrame() {
        ++frame_;
        for (auto it = entries_.begin(); it != entries_.end();) {
            auto next = std::next(it);
            if (frame_ - it->second.lastUsed > keepFrames_) drop(it);
            it = next;
        }
    }
    // Drops everything.
    void clear() {
        while (!entries_.empty()) drop(entries_.begin());
    }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        Value value;
        std::size_t bytes = 0;
        long long lastUsed = 0;
    };
    void drop(typename std::unordered_map<Key, Entry, Hash>::iterator it) {
        bytes_ -= it->second.bytes;
        it->second.value.unref();
        entries_.erase(it);
    }

    std::unordered_map<Key, Entry, Hash> entries_;
    long long keepFrames_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    long long frame_ = 0;
};

}  // namespace ff::sdl
