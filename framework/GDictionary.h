#pragma once

#include <nlohmann/ordered_map.hpp>

// A dictionary that enumerates its entries in insertion order: the order the stored texts of
// dictionaries follow.
template <typename Key, typename Value>
using GDictionary = nlohmann::ordered_map<Key, Value>;
