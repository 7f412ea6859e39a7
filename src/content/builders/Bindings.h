#pragma once
// Operations of components bound to widgets, the way a scene binds a button to a method.
#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace game::content {

// An operation of one component with its fixed arguments; a widget's own value (a
// toggle's state, a slider's value) comes after them. The component is held by a weak
// handle: once it is destroyed a call throws MissingReferenceError, which the widget logs.
template <class C, class Op, class... A>
class Call {
  static_assert(std::is_base_of_v<engine::Object, C>, "operations belong to components");

 public:
  Call(C& target, Op op, A... args) : target_(&target), op_(op), args_(std::move(args)...) {}

  template <class... V>
  requires std::invocable<const Op&, C&, const A&..., V...>
  void operator()(V&&... values) const {
    C& target = *target_;
    std::apply(
        [&](const A&... fixed) { std::invoke(op_, target, fixed..., std::forward<V>(values)...); },
        args_);
  }

 private:
  engine::Ref<C> target_;
  Op op_;
  std::tuple<A...> args_;
};

// call(hud, &HudMenuManager::GameOver), call(menu, &MainMenuManager::showMenu, VEHICLE_MENU).
template <class C, class Op, class... A>
Call<C, Op, std::decay_t<A>...> call(C& target, Op op, A&&... args) {
  static_assert(std::is_member_function_pointer_v<Op>, "call binds an operation of target");
  return {target, op, std::forward<A>(args)...};
}

}  // namespace game::content
