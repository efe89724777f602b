// A palette: 1-based colour entries that map a view's colour indexes into its owner's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class TPalette {
  public:
    TPalette() = default;
    TPalette(std::initializer_list<uint8_t> entries) : entries_(entries) {}
    // base followed by extra (a program appending its own entries to a standard palette).
    TPalette(const TPalette& base, std::initializer_list<uint8_t> extra) : entries_(base.entries_) {
        entries_.insert(entries_.end(), extra);
    }

    // Entry index (1-based); the caller keeps 1 <= index <= size().
    uint8_t operator[](size_t index) const { return entries_[index - 1]; }
    uint8_t& operator[](size_t index) { return entries_[index - 1]; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

  private:
    std::vector<uint8_t> entries_;
};
