#pragma once
// The members of a saved record, listed once, next to the struct: its name in the files
// and where it lives. The class layout, the codec, the JSON form and the catalogue all
// walk this table, so a new member is added to the struct and its table and nowhere else;
// what a member is on the wire follows from its C++ type.
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace game {

template <class Record, class T>
struct Member {
  using Type = T;
  std::string_view name;
  T Record::*pointer;
};

template <class Record, class... T>
struct MemberTable {
  std::string_view className;
  std::tuple<Member<Record, T>...> members = {};

  static constexpr std::size_t size = sizeof...(T);

  // The table with one more member at the end.
  template <class U>
  constexpr MemberTable<Record, T..., U> add(std::string_view name, U Record::*pointer) const {
    return {className, std::tuple_cat(members, std::tuple{Member<Record, U>{name, pointer}})};
  }

  // f(member) for each member, in file order.
  template <class F>
  constexpr void forEach(F&& f) const {
    std::apply([&f](const auto&... m) { (f(m), ...); }, members);
  }
};

// The table of a record: Record::members().
template <class Record>
inline constexpr auto membersOf = Record::members();

// f(value) for each member of the record, in file order.
template <class Record, class F>
constexpr void forEachValue(Record& record, F&& f) {
  membersOf<std::remove_const_t<Record>>.forEach([&](const auto& m) { f(record.*m.pointer); });
}

namespace detail {

// Stands for a value of any member type, so that aggregate initialisation can count the
// members of a struct. Only ever named in unevaluated checks.
struct AnyMember {
  template <class T>
  operator T() const;
};

template <class Record, std::size_t... I>
constexpr bool initialisesFrom(std::index_sequence<I...>) {
  return requires { Record{(void(I), AnyMember{})...}; };
}

template <class Record, class... T>
constexpr bool initialisesInOrder(const MemberTable<Record, T...>&) {
  return requires { Record{std::declval<const T&>()...}; };
}

template <class A, class B>
constexpr bool sameMember(const A& a, const B& b) {
  if constexpr (std::is_same_v<A, B>) {
    return a.pointer == b.pointer;
  } else {
    return false;
  }
}

// Each member and each name once: every pair compared, each equal only to itself.
template <class Record, class... T>
constexpr bool eachMemberOnce(const MemberTable<Record, T...>& table) {
  return std::apply(
      [](const auto&... m) {
        std::size_t equalPairs = 0;
        const auto countEqual = [&](const auto& a) {
          ((equalPairs += (sameMember(a, m) || a.name == m.name) ? 1 : 0), ...);
        };
        (countEqual(m), ...);
        return equalPairs == sizeof...(m);
      },
      table.members);
}

}  // namespace detail

// Whether the table lists every member of the record once, in declaration order as far
// as their types tell. The record is an aggregate, so brace initialisation counts its
// members: with one initialiser more than the table has members, it must fail, whatever the
// members' types, padding or defaults (comparing sizes would miss a bool added into
// padding). Initialising from the table's types in table order must compile, which refuses
// a member of another type at a place (an int where a float or a bool stands narrows).
// Distinct member pointers and names make the table name each member once.
template <class Record>
constexpr bool tableCoversRecord() {
  constexpr auto& table = membersOf<Record>;
  constexpr std::size_t n = std::remove_cvref_t<decltype(table)>::size;
  return std::is_aggregate_v<Record> &&
         detail::initialisesFrom<Record>(std::make_index_sequence<n>{}) &&
         !detail::initialisesFrom<Record>(std::make_index_sequence<n + 1>{}) &&
         detail::initialisesInOrder(table) && detail::eachMemberOnce(table);
}

}  // namespace game
