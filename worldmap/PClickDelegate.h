#pragma once

#include <functional>
#include <tuple>
#include <variant>

// A click handler that carries the values of its parameters: a row's button bound to the row's
// handler together with the row's own arguments. Calling it calls the method with the values it
// holds at that moment.
template <class... Args>
class PClickDelegate {
 public:
  using Method = std::function<void(Args...)>;

  // The parameter values start as their types' defaults.
  explicit PClickDelegate(Method method) : m_method(std::move(method)) {}
  PClickDelegate(Method method, Args... values) requires(sizeof...(Args) > 0)
      : values(std::move(values)...), m_method(std::move(method)) {}

  std::tuple<Args...> values;

  void operator()() const { std::apply(m_method, values); }

 private:
  Method m_method;
};

// The type of a delegate's parameter I, or an empty type when it has fewer parameters.
template <std::size_t I, class... Args>
using PClickDelegateParam =
    std::tuple_element_t<I, std::tuple<Args..., std::monostate, std::monostate>>;
