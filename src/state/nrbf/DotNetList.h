#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game::nrbf {

// A list that saves like .NET's List<T>: besides its entries it carries the change
// counter (_version) and the capacity (the length of _items), so a list read from a file
// and saved unchanged gives back the same bytes. Changing an entry in place through
// operator[] is not a change of the list, as in .NET.
template <class T>
class DotNetList {
 public:
  DotNetList() = default;

  // As read from a file.
  DotNetList(std::vector<T> items, std::int32_t version, std::int32_t capacity)
      : items_(std::move(items)), version_(version), capacity_(capacity) {
    if (capacity_ < 0 || static_cast<std::size_t>(capacity_) < items_.size()) {
      throw std::invalid_argument("list capacity below its size");
    }
  }

  // Grows as List<T>.Add does: capacity 0, then 4, then doubling.
  void add(T item) {
    if (items_.size() == static_cast<std::size_t>(capacity_)) {
      constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
      capacity_ = capacity_ == 0 ? 4 : (capacity_ > kMax / 2 ? kMax : capacity_ * 2);
    }
    items_.push_back(std::move(item));
    version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1U);
  }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  std::int32_t version() const { return version_; }
  std::int32_t capacity() const { return capacity_; }

  T& operator[](std::size_t index) { return items_[index]; }
  const T& operator[](std::size_t index) const { return items_[index]; }
  T& at(std::size_t index) { return items_.at(index); }
  const T& at(std::size_t index) const { return items_.at(index); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  const std::vector<T>& items() const { return items_; }

  bool operator==(const DotNetList&) const = default;

 private:
  std::vector<T> items_;
  std::int32_t version_ = 0;
  std::int32_t capacity_ = 0;
};

// The entry type of a DotNetList; no type for anything else.
template <class T>
struct ListEntry {};
template <class T>
struct ListEntry<DotNetList<T>> {
  using type = T;
};

template <class T>
concept IsDotNetList = requires {
  typename ListEntry<T>::type;
};

}  // namespace game::nrbf
