#pragma once

#include <type_traits>

namespace framework {

// The numbers that a view and its model exchange, as the model's contract names them. A contract
// header gathers its enums in one struct, and may leave any of them out:
//
//   namespace contract::notes {
//   enum class Action { kSave = 1 };
//   enum class Property { kText = 320100 };
//   struct Contract {
//     using Action = notes::Action;
//     using Property = notes::Property;
//   };
//   }  // namespace contract::notes
//
// The view (`ViewOf`) and the model (`demo::ModelOf`) of that contract then take these enums and no
// other number.

// Stands for what a contract leaves out: no value of it can be written.
enum class Nothing {};

namespace detail {

template <class Contract>
struct ActionOf {
  using type = Nothing;
};
template <class Contract>
  requires requires { typename Contract::Action; }
struct ActionOf<Contract> {
  using type = typename Contract::Action;
};

template <class Contract>
struct PropertyOf {
  using type = Nothing;
};
template <class Contract>
  requires requires { typename Contract::Property; }
struct PropertyOf<Contract> {
  using type = typename Contract::Property;
};

template <class Contract>
struct StateOf {
  using type = Nothing;
};
template <class Contract>
  requires requires { typename Contract::State; }
struct StateOf<Contract> {
  using type = typename Contract::State;
};

}  // namespace detail

template <class Contract>
using ActionOf = typename detail::ActionOf<Contract>::type;
template <class Contract>
using PropertyOf = typename detail::PropertyOf<Contract>::type;
template <class Contract>
using StateOf = typename detail::StateOf<Contract>::type;

}  // namespace framework
