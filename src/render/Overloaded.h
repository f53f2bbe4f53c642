#pragma once

namespace orvane {

// Lambdas combined into one visitor for std::visit.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Spelled out for compilers without class template argument deduction for aggregates (clang 14).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace orvane
