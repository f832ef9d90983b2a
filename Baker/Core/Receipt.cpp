/*
 * Stores receipts as compact JSON files, one for each source, and reads them back through jansson.
 * Loading treats an unreadable file as no receipt: missing parts turn into null pointers and empty
 * texts on the way, and one check on the source decides.
 */
#include "Baker/Core/Receipt.h"

#include <jansson.h>

#include <memory>

#include "Baker/Core/Files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using JsonHandle = std::unique_ptr<json_t, decltype([](json_t* value) { json_decref(value); })>;

// A null pointer or a value of another type gives an empty text, so callers can pass on a failed
// lookup.
std::string textOf(const json_t* value) {
    return json_is_string(value) ? json_string_value(value) : "";
}

}  // namespace

fs::path Receipt::folderIn(const fs::path& data) {
    return data / ".receipts";
}

fs::path Receipt::fileIn(const fs::path& data, const std::string& source) {
    // A source path holds slashes, so its digest serves as a flat file name of fixed length.
    return folderIn(data) / (digestOf(source) + ".json");
}

std::optional<Receipt> Receipt::load(const fs::path& file) {
    const std::string text = readFile(file).value_or("");
    const JsonHandle root(json_loadb(text.data(), text.size(), 0, nullptr));
    const auto field = [&](const char* name) { return json_object_get(root.get(), name); };
    Receipt receipt;
    receipt.source = textOf(field("source"));
    receipt.code = textOf(field("code"));
    // A missing file was read as an empty text, which does not parse, so root and its fields are
    // null and the source is empty.
    if (receipt.source.empty()) return std::nullopt;

    const char* key = nullptr;
    json_t* value = nullptr;
    json_object_foreach(field("inputs"), key, value) receipt.inputs[key] = textOf(value);
    json_object_foreach(field("outputs"), key, value) {
        receipt.outputs[key] = {static_cast<std::uintmax_t>(json_integer_value(json_array_get(value, 0))),
                                textOf(json_array_get(value, 1))};
    }
    std::size_t index = 0;
    json_array_foreach(field("claims"), index, value) receipt.claims.insert(textOf(value));
    return receipt;
}

void Receipt::save(const fs::path& data) const {
    json_t* read = json_object();
    // The _new calls take over the reference they are given, so the values made here need no
    // json_decref of their own.
    for (const auto& [query, digest] : inputs) json_object_set_new(read, query.c_str(), json_string(digest.c_str()));
    json_t* written = json_object();
    for (const auto& [path, output] : outputs) {
        json_object_set_new(written, path.c_str(),
                            json_pack("[Is]", static_cast<json_int_t>(output.size), output.digest.c_str()));
    }
    json_t* names = json_array();
    for (const auto& name : claims) json_array_append_new(names, json_string(name.c_str()));

    // Each o hands its reference to the new object, so the one handle frees the whole tree.
    const JsonHandle root(json_pack("{sssssososo}", "source", source.c_str(), "code", code.c_str(), "inputs", read,
                                    "outputs", written, "claims", names));
    // The first call has no room to write and only returns the length needed; the second fills the
    // text.
    std::string text(json_dumpb(root.get(), nullptr, 0, JSON_COMPACT), '\0');
    json_dumpb(root.get(), text.data(), text.size(), JSON_COMPACT);
    writeFile(fileIn(data, source), text);
}

}  // namespace baker
