// The ad-keys document, as the app reads it from the network: any text gives the record or a
// JsonReadError, and the record says what the text says.
//
// Checked against nlohmann-json's document parser as a second opinion:
// - a text that was read is one JSON object, and each of the six members that it holds as a
//   string (once) came out with that value; members it lacks came out empty; members it holds
//   as anything else (once) came out with the fallback's value and are named as bad;
// - a JSON object within the reader's limits is read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ads/settings/AdmobKeys.h"
#include "platform/posix/JsonRecordReader.h"

namespace {

using AD::Settings::AdmobKeys;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "ad keys: %s\n", what.c_str());
    std::abort();
}

std::size_t Depth(const nlohmann::json& j) {
    std::size_t deepest = 0;
    if (j.is_object() || j.is_array())
        for (const auto& child : j) deepest = std::max(deepest, Depth(child));
    return (j.is_object() || j.is_array()) ? deepest + 1 : 0;
}

// Counts how often each wanted name occurs as a member of the top-level object.
struct MemberCounter : nlohmann::json_sax<nlohmann::json> {
    std::map<std::string, int> counts;
    int depth = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return ++depth, true; }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return ++depth, true; }
    bool end_array() override { return --depth, true; }
    bool key(string_t& k) override {
        if (depth == 1) ++counts[k];
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Platform::JsonRecordReader reader;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::pair<const char*, std::string AdmobKeys::*> fields[] = {
        {"Version", &AdmobKeys::Version},
        {"AppId", &AdmobKeys::AppId},
        {"BannerId", &AdmobKeys::BannerId},
        {"InterstitialAdId", &AdmobKeys::InterstitialAdId},
        {"RewardedAdId", &AdmobKeys::RewardedAdId},
        {"NativeAdId", &AdmobKeys::NativeAdId},
    };

    static const AdmobKeys fallback{"v0", "a0", "b0", "i0", "r0", "n0"};
    std::optional<AdmobKeys> keys;
    std::vector<std::string> bad;
    try {
        keys = AdmobKeys::FromJson(reader, text, fallback, &bad);
    } catch (const Platform::JsonReadError&) {
    } catch (const std::exception& e) {
        Fail(std::string("reading raised something other than JsonReadError: ") + e.what());
    }

    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    MemberCounter counter;
    nlohmann::json::sax_parse(text, &counter);
    if (keys) {
        if (document.is_discarded() || !document.is_object())
            Fail("a text that is no JSON object was read");
        for (const auto& [name, field] : fields) {
            const auto member = document.find(name);
            const bool named = std::find(bad.begin(), bad.end(), name) != bad.end();
            if (member == document.end()) {
                if (!((*keys).*field).empty())
                    Fail(std::string("a missing member came out filled: ") + name);
                if (named) Fail(std::string("a missing member was named bad: ") + name);
            } else if (counter.counts[name] == 1) {
                if (member->is_string()) {
                    if (named) Fail(std::string("a text member was named bad: ") + name);
                    if (member->get<std::string>() != (*keys).*field)
                        Fail(std::string("a member came out with another value: ") + name);
                } else {
                    if (!named)
                        Fail(std::string("a member that is no string was not named bad: ") + name);
                    if ((*keys).*field != fallback.*field)
                        Fail(std::string("a member that is no string lost the fallback: ") + name);
                }
            }
        }
    } else if (!document.is_discarded() && document.is_object() && Depth(document) <= 64 &&
               size <= (1u << 20)) {
        Fail("a JSON object within the limits was refused");
    }
    return 0;
}
