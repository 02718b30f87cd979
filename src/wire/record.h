/*
 * Converts C++ values to JSON and back by choosing a Codec from the static type. For a record it
 * pairs two parallel sequences, the key texts cut from the stringized WIRE_RECORD list and the
 * tuple of references from members(); both come from the same macro arguments, so position alone
 * links a key to its member. Optionals, lists and nested records recurse through toJson and
 * fromJson. The key tables are built once per record type, on first use.
 */
#pragma once

#include "wire/json.h"
#include "wire/text.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>
#include <vector>

/// Names a struct's members once, which gives it JSON in both directions with those keys in that order.
#define WIRE_RECORD(...)                                                                                     \
    static constexpr std::string_view memberNames = #__VA_ARGS__;                                            \
    auto members()                                                                                           \
    {                                                                                                        \
        return std::tie(__VA_ARGS__);                                                                        \
    }                                                                                                        \
    auto members() const                                                                                     \
    {                                                                                                        \
        return std::tie(__VA_ARGS__);                                                                        \
    }

namespace wire {

/// How one type is written and read. Reading never fails: what does not fit becomes empty or 0.
template <typename T>
struct Codec;

template <typename T>
Json toJson(const T &value)
{
    return Codec<T>::write(value);
}

template <typename T>
T fromJson(const Json &json)
{
    return Codec<T>::read(json);
}

// The reader is a template argument, so the plain types differ only in the conversion function
// they name.
template <typename T, auto reader>
struct PlainCodec {
    static Json write(const T &value) { return Json(value); }
    static T read(const Json &json) { return reader(json); }
};

template <>
struct Codec<int> : PlainCodec<int, toInt> {
};
template <>
struct Codec<double> : PlainCodec<double, toDouble> {
};
template <>
struct Codec<bool> : PlainCodec<bool, toBool> {
};
template <>
struct Codec<std::string> : PlainCodec<std::string, toText> {
};

// Empty is written as null and null is read as empty. Any other JSON goes to T's codec, so a value
// that does not fit gives an optional holding T's fallback, not an empty one.
template <typename T>
struct Codec<std::optional<T>> {
    static Json write(const std::optional<T> &value) { return value ? toJson(*value) : Json(); }
    static std::optional<T> read(const Json &json)
    {
        return json.is_null() ? std::nullopt : std::optional(fromJson<T>(json));
    }
};

template <typename List>
struct ListCodec {
    static Json write(const List &list)
    {
        // Made an array from the start, so that an empty list is written as [] and not as null.
        Json json = Json::array();
        for (const typename List::value_type &item : list)
            json.push_back(toJson(item));
        return json;
    }

    static List read(const Json &json)
    {
        List list;
        // Anything but an array reads as an empty list. An element that does not fit is still
        // added in its fallback form, so positions match those in the JSON.
        if (json.is_array()) {
            for (const Json &item : json)
                list.push_back(fromJson<typename List::value_type>(item));
        }
        return list;
    }
};

template <typename T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
};

/// A record's key is its member's name, unless the record has a static `jsonKey(name)`.
template <typename Record>
requires requires
{
    Record::memberNames;
}
struct Codec<Record> {
    static Json write(const Record &record)
    {
        Json json = Json::object();
        auto key = keys().begin();
        // A fold over the comma operator runs from left to right, which keeps the iterator in step
        // with the members. For WIRE_RECORD(to, text) the first key goes with `to` and the second
        // with `text`.
        std::apply([&](const auto &...values) { ((json[*key++] = toJson(values)), ...); }, record.members());
        return json;
    }

    static Record read(const Json &json)
    {
        // Value-initialized, so a member that the JSON does not give keeps its default
        // initializer, or else zero or empty.
        Record record{};
        auto key = keys().begin();
        auto former = formerKeys().begin();
        // Both iterators advance once for each member, so formerKeys() must be exactly as long as
        // keys(), with blanks where there is no former key.
        std::apply([&](auto &...values) { (readIfPresent(memberOf(json, *key++, *former++), values), ...); },
                   record.members());
        return record;
    }

private:
    template <typename T>
    static void readIfPresent(const Json &json, T &value)
    {
        // Without this test a null would go through the codec and overwrite the member's default
        // with 0 or an empty value.
        if (!json.is_null())
            value = fromJson<T>(json);
    }

    static const Json &memberOf(const Json &json, const std::string &key, const std::string &former)
    {
        const Json &value = member(json, key);
        // The present key wins whenever its value is not null; the former key is tried only after
        // that.
        return value.is_null() && !former.empty() ? member(json, former) : value;
    }

    static std::string keyOf(std::string name)
    {
        if constexpr (requires { Record::jsonKey(name); })
            return Record::jsonKey(name);
        else
            return name;
    }

    static const std::vector<std::string> &keys()
    {
        static const auto all = [] {
            std::vector<std::string> names;
            // The macro's arguments arrive as one text such as "to, text". Splitting at the comma
            // leaves a space before the second name, hence the trimming.
            for (const std::string_view name : split(Record::memberNames, ','))
                names.push_back(keyOf(std::string(trimmed(name))));
            return names;
        }();
        return all;
    }

    /// For each member, the key that earlier versions wrote it under, if a record's `formerNames` pairs its
    /// present name with another; empty for the rest.
    static const std::vector<std::string> &formerKeys()
    {
        static const auto all = [] {
            std::vector<std::string> former(keys().size());
            if constexpr (requires { Record::formerNames; }) {
                for (const auto &[name, before] : Record::formerNames) {
                    // Both names of a pair go through keyOf, so formerNames lists plain member
                    // names and jsonKey rewrites them as it does the present ones.
                    const auto found = std::ranges::find(keys(), keyOf(std::string(name)));
                    // A pair that names no member is a mistake in the record's declaration. It
                    // throws when the record is read, and again on later reads, because a static
                    // whose initializer throws stays uninitialized.
                    if (found == keys().end())
                        throw std::logic_error("No member is named " + std::string(name));
                    former[std::size_t(found - keys().begin())] = keyOf(std::string(before));
                }
            }
            return former;
        }();
        return all;
    }
};

} // namespace wire
