#include "base/config/config.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <utility>

namespace zorvconfig
{

const char *const config_t::CommentName = "COMMENT";

namespace
{

using entry_t = std::pair<std::string, std::string>;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One line of the file as an entry. Comment, empty and malformed lines all
// become comment text; a malformed line keeps its whole text.
entry_t parseLine(const std::string &line)
{
    if (!line.empty() && line[0] == '#')
        return {config_t::CommentName, line.substr(1)};

    const std::string::size_type equals = line.find('=');
    if (equals != std::string::npos) {
        const std::string name = line.substr(0, equals);
        const bool nameOk = std::none_of(name.begin(), name.end(), isBlank);
        const std::string::size_type open = equals + 1;
        const std::string::size_type close = line.rfind('\'');
        if (nameOk && open < line.size() && line[open] == '\'' && close != std::string::npos && close > open)
            return {name, line.substr(open + 1, close - open - 1)};
    }
    return {config_t::CommentName, line};
}

} // namespace

struct config_t::private_t {
    std::string filename;
    // Few entries, looked up linearly, kept in file order.
    std::vector<entry_t> entries;

    std::vector<entry_t>::iterator find(const std::string &name)
    {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const entry_t &e) { return e.first == name; });
    }
    std::vector<entry_t>::const_iterator find(const std::string &name) const
    {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const entry_t &e) { return e.first == name; });
    }
};

config_t::config_t(const std::string &filename) : d(std::make_unique<private_t>())
{
    d->filename = filename;
}

config_t::config_t(const config_t &other) : d(std::make_unique<private_t>(*other.d)) {}

config_t &config_t::operator=(const config_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

config_t::~config_t() = default;

std::string config_t::filename() const
{
    return d->filename;
}

void config_t::filename(const std::string &filename)
{
    d->filename = filename;
}

bool config_t::read(const std::string &filename)
{
    // A folder opens as a stream on Linux but is no file to read.
    std::error_code ec;
    if (std::filesystem::is_directory(filename, ec))
        return false;
    std::ifstream in(filename, std::ios::in | std::ios::binary);
    if (!in)
        return false;
    // The entries' places by name for this read only: a search from the
    // first entry per line would make a file of many keys take quadratic
    // time. The merge is setValue's: an existing name takes the new value in
    // its place, a new one is appended.
    std::unordered_map<std::string, std::size_t> places;
    places.reserve(d->entries.size());
    for (std::size_t i = 0; i < d->entries.size(); ++i)
        places.emplace(d->entries[i].first, i);
    std::string line;
    while (std::getline(in, line)) {
        // Files written on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        entry_t entry = parseLine(line);
        const auto [place, isNew] = places.emplace(entry.first, d->entries.size());
        if (isNew)
            d->entries.push_back(std::move(entry));
        else
            d->entries[place->second].second = std::move(entry.second);
    }
    return true;
}

bool config_t::read()
{
    if (d->filename.empty())
        return false;
    return read(d->filename);
}

bool config_t::write(const std::string &filename) const
{
    std::ofstream out(filename, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out)
        return false;
    for (const entry_t &entry : d->entries) {
        if (entry.first == CommentName)
            out << '#' << entry.second << '\n';
        else
            out << entry.first << "='" << entry.second << "'\n";
    }
    // A full disk must not pass for a saved file.
    out.close();
    return !out.fail();
}

bool config_t::write() const
{
    if (d->filename.empty())
        return false;
    return write(d->filename);
}

bool config_t::exists(const std::string &name) const
{
    return d->find(name) != d->entries.end();
}

bool config_t::remove(const std::string &name)
{
    const auto it = d->find(name);
    if (it == d->entries.end())
        return false;
    d->entries.erase(it);
    return true;
}

std::vector<std::string> config_t::getNames() const
{
    std::vector<std::string> names;
    names.reserve(d->entries.size());
    for (const entry_t &entry : d->entries)
        names.push_back(entry.first);
    return names;
}

config_t &config_t::operator+=(const config_t &other)
{
    if (this == &other)
        return *this;
    for (const entry_t &entry : other.d->entries)
        setValue(entry.first, entry.second);
    return *this;
}

bool config_t::getValue(const std::string &name, std::string &value) const
{
    const auto it = d->find(name);
    if (it == d->entries.end())
        return false;
    value = it->second;
    return true;
}

bool config_t::setValue(const std::string &name, const std::string &value)
{
    const auto it = d->find(name);
    if (it != d->entries.end()) {
        it->second = value;
        return true;
    }
    d->entries.emplace_back(name, value);
    return false;
}

} // namespace zorvconfig
